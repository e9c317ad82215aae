/*
 * Exposes a Mat held by value through a status-code interface, testing arguments before the matrix
 * is touched.
 */
#include "host/linalg/MatrixOI.h"

namespace QV {

HRESULT MatrixOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<MatrixOI> table{
      QiPart<&MatrixOI::m_xMatrix>(IID_IMatrix_QV),
      QiPart<&MatrixOI::m_xMatrix>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// Mat throws on a bad index, so GetElem and SetElem ask here first and return a status instead. An
// empty matrix has no valid index.
bool MatrixOI::InRange(int i, int j) const {
  int rows = 0, cols = 0;
  m_mat.GetDimensions(rows, cols);
  return i >= 0 && i < rows && j >= 0 && j < cols;
}

HRESULT MatrixOI::XMatrix_QV::GetDimensions(int* rows, int* cols) {
  if (!rows || !cols) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_mat.GetDimensions(*rows, *cols);
  return S_OK;
}

HRESULT MatrixOI::XMatrix_QV::Resize(int rows, int cols) {
  // Mat::Resize would take a negative size as 0 and discard the contents; refusing first keeps
  // them.
  if (rows < 0 || cols < 0) return DISP_E_BADINDEX;
  m_outer->m_mat.Resize(rows, cols);
  return S_OK;
}

HRESULT MatrixOI::XMatrix_QV::GetElem(int i, int j, double* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->InRange(i, j)) return DISP_E_BADINDEX;
  *out = m_outer->m_mat.GetElem(i, j);
  return S_OK;
}

HRESULT MatrixOI::XMatrix_QV::SetElem(int i, int j, double value) {
  if (!m_outer->InRange(i, j)) return DISP_E_BADINDEX;
  m_outer->m_mat.Set(i, j, value);
  return S_OK;
}

}  // namespace QV
