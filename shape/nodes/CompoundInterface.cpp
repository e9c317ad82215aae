// The compound node's product interface IBRepCompound_QV, its QueryInterface and statics. Node
// arguments are read through IBRepShape_QV; a null or foreign one answers DISP_E_PARAMNOTOPTIONAL.
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/NodeInterfaces.h"

namespace QV {

HRESULT CompoundQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<CompoundQv> table{
      QiPart<&CompoundQv::m_xBRepCompound_QV>(IID_IBRepCompound_QV),
      QiPart<&CompoundQv::m_xBRepCompound_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

CompoundQv* CompoundQv::GetInverse(IBRepCompound_QV* p) { return NodeBehind<CompoundQv>(p, IID_IBRepCompound_QV); }

TopoDS_Compound& CompoundQv::Oc(IBRepCompound_QV* p) {
  return RequireNode<CompoundQv>(p, IID_IBRepCompound_QV, "CompoundQv::Oc: not a compound node").CompoundOc();
}

HRESULT CompoundQv::XBRepCompound_QV::GetCount(int* out) {
  if (out) *out = m_outer->GetShapeCount();
  return S_OK;
}

HRESULT CompoundQv::XBRepCompound_QV::Get(int i, IUnknown** out) {
  if (i < 0 || i >= m_outer->GetShapeCount()) return DISP_E_PARAMNOTOPTIONAL;
  return QueryAs(m_outer->m_children[size_t(i)], IID_IBRepShape_QV, out);
}

HRESULT CompoundQv::XBRepCompound_QV::Add(IUnknown* shape) {
  ShapeQv* node = NodeBehind<ShapeQv>(shape, IID_IBRepShape_QV);
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->Add(node);
  return S_OK;
}

HRESULT CompoundQv::XBRepCompound_QV::AddNew(int type, IUnknown** out) {
  if (!out) return S_OK;
  // A type outside 0 to 7 makes no node: nothing is added.
  auto created = ComPtr<ShapeQv>::Attach(CreateShape(ShapeType_QV(type)));
  if (!created) return E_UNEXPECTED;
  m_outer->Add(created.Get());
  // The compound and the caller hold one reference each; the creation reference goes back.
  return QueryAs(created.Get(), IID_IBRepShape_QV, out);
}

HRESULT CompoundQv::XBRepCompound_QV::Remove(IUnknown* shape) {
  ShapeQv* node = NodeBehind<ShapeQv>(shape, IID_IBRepShape_QV);
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->Remove(node);
  return S_OK;
}

}  // namespace QV
