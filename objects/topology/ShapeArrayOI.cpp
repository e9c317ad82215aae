/*
 * Serves the reading side of a reference-holding list of topology nodes. Interface calls arrive at
 * the embedded part, which reaches the list through m_outer; the class's own Get yields the OCCT
 * shape instead of the node.
 */
#include "objects/topology/ShapeArrayOI.h"

#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(ShapeArrayOI)

namespace QV {

HRESULT ShapeArrayOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ShapeArrayOI> table{
      QiPart<&ShapeArrayOI::m_xShapeArray_QV>(IID_IShapeArray_QV),
      QiPart<&ShapeArrayOI::m_xShapeArray_QV>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

const TopoDS_Shape& ShapeArrayOI::Get(int i) const { return ShapeQv::Oc(m_shapes.at(size_t(i)).Get()); }

ShapeArrayOI* ShapeArrayOI::GetInverse(IUnknown* p) { return InverseOf<ShapeArrayOI>(p); }

// --- IShapeArray_QV

HRESULT ShapeArrayOI::XShapeArray_QV::GetCount(int* out) {
  if (out) *out = int(m_outer->m_shapes.size());
  return S_OK;
}

// A null out-pointer is accepted with S_OK, as in GetCount, whereas Get and IndexOf refuse it.
HRESULT ShapeArrayOI::XShapeArray_QV::IsEmpty(VARIANT_BOOL* out) {
  if (!out) return S_OK;
  int n = 0;
  GetCount(&n);
  *out = n < 1 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT ShapeArrayOI::XShapeArray_QV::Get(int i, IBRepShape_QV** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  // A negative index wraps to a huge one and is refused by the checked access as well.
  IBRepShape_QV* s = m_outer->m_shapes.at(size_t(i)).Get();
  // The caller gets a reference of its own, so the node outlasts a later ReleaseAll.
  s->AddRef();
  *out = s;
  return S_OK;
}

HRESULT ShapeArrayOI::XShapeArray_QV::IndexOf(IBRepShape_QV* shape, int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  // Compares pointers, not geometry; null gives -1, since Add never lists it.
  auto it = m_outer->Find(shape);
  *out = it == m_outer->m_shapes.end() ? -1 : int(it - m_outer->m_shapes.begin());
  return S_OK;
}

}  // namespace QV
