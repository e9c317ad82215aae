// The composite-solid node's product interface IBRepCompositeSolid_QV, its QueryInterface and
// statics. Solid arguments are read through IBRepSolid_QV; a null or foreign one answers
// DISP_E_PARAMNOTOPTIONAL.
#include <BRep_Builder.hxx>
#include <TopoDS_Solid.hxx>

#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/SolidQv.h"

namespace QV {

HRESULT CompositeSolidQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<CompositeSolidQv> table{
      QiPart<&CompositeSolidQv::m_xBRepCompositeSolid_QV>(IID_IBRepCompositeSolid_QV),
      QiPart<&CompositeSolidQv::m_xBRepCompositeSolid_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

CompositeSolidQv* CompositeSolidQv::GetInverse(IBRepCompositeSolid_QV* p) {
  return NodeBehind<CompositeSolidQv>(p, IID_IBRepCompositeSolid_QV);
}

HRESULT CompositeSolidQv::XBRepCompositeSolid_QV::GetCount(int* out) {
  if (out) *out = int(m_outer->m_solids.size());
  return S_OK;
}

HRESULT CompositeSolidQv::XBRepCompositeSolid_QV::Get(int i, IUnknown** out) {
  if (i < 0 || size_t(i) >= m_outer->m_solids.size()) return DISP_E_PARAMNOTOPTIONAL;
  return QueryAs(m_outer->m_solids[size_t(i)], IID_IBRepSolid_QV, out);
}

HRESULT CompositeSolidQv::XBRepCompositeSolid_QV::Add(IUnknown* solid) {
  SolidQv* node = NodeBehind<SolidQv>(solid, IID_IBRepSolid_QV);
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->AddSolid(node);
  return S_OK;
}

HRESULT CompositeSolidQv::XBRepCompositeSolid_QV::AddNew(IUnknown** out) {
  if (!out) return S_OK;
  auto created = ComPtr<SolidQv>::Attach(new SolidQv);
  TopoDS_Solid solid;
  BRep_Builder().MakeSolid(solid);
  created->AttachShape(solid);
  m_outer->AddSolid(created.Get());
  // As for every new node handed out, the creation reference goes back: the composite solid
  // and the caller hold one reference each.
  return QueryAs(created.Get(), IID_IBRepSolid_QV, out);
}

HRESULT CompositeSolidQv::XBRepCompositeSolid_QV::Remove(IUnknown* solid) {
  SolidQv* node = NodeBehind<SolidQv>(solid, IID_IBRepSolid_QV);
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->RemoveSolid(node);
  return S_OK;
}

}  // namespace QV
