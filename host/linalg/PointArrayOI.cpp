/*
 * Exposes a PointArray through status codes. The constructor's flag alone decides whether m_array
 * points to an array, and the destructor frees it. The interface methods test for a null array
 * before using it, so an object without one still answers QueryInterface but reports E_UNEXPECTED
 * for valid arguments.
 */
#include "host/linalg/PointArrayOI.h"

namespace QV {

PointArrayOI::PointArrayOI(bool own) : m_array(own ? new PointArray : nullptr) {}

PointArrayOI::~PointArrayOI() { delete m_array; }

HRESULT PointArrayOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<PointArrayOI> table{
      QiPart<&PointArrayOI::m_xPointArray>(IID_IPointArray_QV),
      QiPart<&PointArrayOI::m_xPointArray>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT PointArrayOI::XPointArray_QV::GetCount(int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  PointArray* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  *out = a->GetSize();
  return S_OK;
}

HRESULT PointArrayOI::XPointArray_QV::GetPoint(int index, WXVect* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  PointArray* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  // The operator[] used below does no bounds check, so this test is what keeps the access inside
  // the array.
  if (index < 0 || index >= a->GetSize()) return DISP_E_BADINDEX;
  (*a)[index].CopyTo(*out);
  return S_OK;
}

HRESULT PointArrayOI::XPointArray_QV::SetPoint(int index, const WXPoint* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  PointArray* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  // An index equal to the size is refused too; the array grows through Add or SetCount.
  if (index < 0 || index >= a->GetSize()) return DISP_E_BADINDEX;
  (*a)[index].Copy(*p);
  return S_OK;
}

HRESULT PointArrayOI::XPointArray_QV::Add(const WXPoint* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  PointArray* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  a->Add(p->x, p->y, p->z);
  return S_OK;
}

HRESULT PointArrayOI::XPointArray_QV::SetCount(int count) {
  PointArray* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  // PointArray::SetSize would empty the array on a negative count; refusing first keeps the
  // points.
  if (count < 0) return DISP_E_BADINDEX;
  a->SetSize(count);
  return S_OK;
}

HRESULT PointArrayOI::XPointArray_QV::Clear() {
  PointArray* a = m_outer->m_array;
  // Clearing keeps the empty array held, so a later Add still works.
  if (!a) return E_UNEXPECTED;
  a->Clear();
  return S_OK;
}

}  // namespace QV
