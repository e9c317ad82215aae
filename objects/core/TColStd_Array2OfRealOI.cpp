/*
 * Exposes a grid of doubles through the mirror interfaces and, on request, as a host matrix. Item
 * calls go through m_outer to the grid base, while a matrix query runs MatrixView, which builds a
 * separate object.
 */
#include "objects/core/TColStd_Array2OfRealOI.h"

#include <memory>

#include "host/linalg/MatrixOI.h"
#include "shape/convert/CollectionsAdaptor.h"

namespace QV {

HRESULT TColStd_Array2OfRealOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColStd_Array2OfRealOI> table{
      QiPart<&TColStd_Array2OfRealOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColStd_Array2OfRealOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColStd_Array2OfRealOI::m_xRV_TColStd_Array2>(IID_IRV_TColStd_Array2),
      QiPart<&TColStd_Array2OfRealOI::m_xRV_TColStd_Array2OfReal>(IID_IRV_TColStd_Array2OfReal),
      QiTearOff(IID_IMatrix_QV, &MatrixView).When(&HoldsArray),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// Each query for IMatrix_QV makes another matrix, so two queries give two different pointers and
// the wrapper keeps neither.
HRESULT TColStd_Array2OfRealOI::MatrixView(TColStd_Array2OfRealOI* self, REFIID iid, void** out) {
  // Held until it is handed out: the conversion may raise.
  auto matrix = std::make_unique<MatrixOI>();
  // Val() is dereferenced unchecked: the HoldsArray condition in the table keeps a wrapper without
  // an array from getting here.
  CollectionsAdaptor::TColStd_Array2OfReal_to_Mat(matrix->GetMat(), *self->Val());
  return HandOut(matrix.release(), iid, out);
}

HRESULT TColStd_Array2OfRealOI::XRV_TColStd_Array2OfReal::Init(int rowLower, int rowUpper, int colLower, int colUpper) {
  return m_outer->Create(rowLower, rowUpper, colLower, colUpper);
}

HRESULT TColStd_Array2OfRealOI::XRV_TColStd_Array2OfReal::SetValue(int row, int col, double value) {
  return m_outer->WriteItem(value, row, col);
}

HRESULT TColStd_Array2OfRealOI::XRV_TColStd_Array2OfReal::Value(int row, int col, double* out) {
  return m_outer->ReadItem(out, kAsIs, row, col);
}

}  // namespace QV
