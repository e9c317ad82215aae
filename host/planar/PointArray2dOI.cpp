/*
 * Gives counted access to a heap-held PointArray2D that may be absent. The constructor decides
 * whether there is an array and the destructor deletes it, so a pointer from GetArr must not
 * outlive this object. The part's methods check the pointer argument first, then the array, then
 * any index, and return the error of the first check that fails.
 */
#include "host/planar/PointArray2dOI.h"

namespace QV {

PointArray2dOI::PointArray2dOI(bool own) : m_array(own ? new PointArray2D : nullptr) {}

PointArray2dOI::~PointArray2dOI() { delete m_array; }

HRESULT PointArray2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<PointArray2dOI> table{
      QiPart<&PointArray2dOI::m_xPointArray>(IID_I2DPointArray_QV),
      QiPart<&PointArray2dOI::m_xPointArray>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT PointArray2dOI::X2DPointArray_QV::GetCount(int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  PointArray2D* a = m_outer->m_array;
  // An object built with own == false reports an error here, which keeps it distinct from an empty
  // array with count 0.
  if (!a) return E_UNEXPECTED;
  *out = a->GetSize();
  return S_OK;
}

HRESULT PointArray2dOI::X2DPointArray_QV::GetPoint(int index, QV2D* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  PointArray2D* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  // PointArray2D does not check indices, so this must come first: with 3 points, 0 to 2 pass,
  // while -1 and 3 are refused.
  if (index < 0 || index >= a->GetSize()) return DISP_E_BADINDEX;
  (*a)[index].CopyTo(*out);
  return S_OK;
}

HRESULT PointArray2dOI::X2DPointArray_QV::SetPoint(int index, const QV2D* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  PointArray2D* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  // An index equal to the size is refused as well; only Add makes the array longer.
  if (index < 0 || index >= a->GetSize()) return DISP_E_BADINDEX;
  (*a)[index].Copy(*p);
  return S_OK;
}

HRESULT PointArray2dOI::X2DPointArray_QV::Add(const QV2D* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  PointArray2D* a = m_outer->m_array;
  if (!a) return E_UNEXPECTED;
  a->Add(p->x, p->y);
  return S_OK;
}

}  // namespace QV
