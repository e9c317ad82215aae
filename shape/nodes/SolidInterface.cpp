// The solid node's product interface IBRepSolid_QV, its QueryInterface and statics.
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"

namespace QV {

HRESULT SolidQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<SolidQv> table{
      QiPart<&SolidQv::m_xBRepSolid_QV>(IID_IBRepSolid_QV),
      QiPart<&SolidQv::m_xBRepSolid_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

SolidQv* SolidQv::GetInverse(IBRepSolid_QV* p) { return NodeBehind<SolidQv>(p, IID_IBRepSolid_QV); }

const TopoDS_Solid& SolidQv::Oc(IBRepSolid_QV* p) {
  return RequireNode<SolidQv>(p, IID_IBRepSolid_QV, "SolidQv::Oc: not a solid node").SolidOc();
}

HRESULT SolidQv::XBRepSolid_QV::HandOutNewShell(IBRepShell_QV** out) {
  SolidQv* solid = m_outer;
  if (solid->IsNull()) return E_UNEXPECTED;
  TopoDS_Shape shell;
  ShapeAdaptor::AddNewChild(solid->Shape(), shell);
  // The list takes the creation reference; the node has the solid's entity as its parent's.
  auto* node = static_cast<ShellQv*>(Create(shell, nullptr, solid));
  solid->m_shells.push_back(node);
  solid->SetModifiedNow();
  return QueryAs(node, IID_IBRepShell_QV, out);
}

HRESULT SolidQv::XBRepSolid_QV::GetOuterShell(VARIANT_BOOL create, IBRepShell_QV** out) {
  if (!out) return S_OK;
  if (ShellQv* outer = m_outer->GetOuterShell()) return QueryAs(outer, IID_IBRepShell_QV, out);
  if (!create) {
    *out = nullptr;
    return S_OK;
  }
  return HandOutNewShell(out);
}

HRESULT SolidQv::XBRepSolid_QV::SetOuterShell(IBRepShell_QV* p) {
  ShellQv* shell = NodeBehind<ShellQv>(p, IID_IBRepShell_QV);
  if (!shell || shell->IsNull()) return DISP_E_PARAMNOTOPTIONAL;
  SolidQv* solid = m_outer;
  std::vector<ShellQv*>& shells = solid->m_shells;
  Entity* entity = solid->GetEntity();
  const int old = solid->FindShell(shell);
  if (old == 0) {
    // Already the outer shell: replacing it by itself changes neither list nor solid.
    if (entity) shell->AttachEntity(entity);
    solid->SetModifiedNow();
    return S_OK;
  }
  // The OCCT solid first: a solid without shape, or a shell that holds the solid, raises here
  // with nothing changed.
  ShapeAdaptor::AddChild(solid->Shape(), shell->Shape());
  shell->AddRef();
  if (entity) shell->AttachEntity(entity);
  if (old > 0) {
    // A shell the solid already holds leaves its old place first, so that it is held once.
    ShapeAdaptor::RemoveSubShape(solid->Shape(), shell->Shape());
    shells.erase(shells.begin() + old);
    shell->Release();
  }
  if (shells.empty()) {
    shells.push_back(shell);
  } else {
    ShellQv* outer = shells.front();
    ShapeAdaptor::RemoveSubShape(solid->Shape(), outer->Shape());
    shells.front() = shell;
    outer->Release();
  }
  solid->SetModifiedNow();
  return S_OK;
}

HRESULT SolidQv::XBRepSolid_QV::GetInnerShellCount(int* out) {
  if (out) *out = m_outer->m_shells.empty() ? 0 : int(m_outer->m_shells.size()) - 1;
  return S_OK;
}

HRESULT SolidQv::XBRepSolid_QV::GetInnerShell(int i, IBRepShell_QV** out) {
  const std::vector<ShellQv*>& shells = m_outer->m_shells;
  if (i < 0 || size_t(i) + 1 >= shells.size()) return DISP_E_PARAMNOTOPTIONAL;
  return QueryAs(shells[size_t(i) + 1], IID_IBRepShell_QV, out);
}

HRESULT SolidQv::XBRepSolid_QV::AddInnerShell(IBRepShell_QV* p) {
  ShellQv* shell = NodeBehind<ShellQv>(p, IID_IBRepShell_QV);
  if (!shell) return DISP_E_PARAMNOTOPTIONAL;
  SolidQv* solid = m_outer;
  // A shell the solid already holds is not held twice.
  if (solid->FindShell(shell) >= 0) return S_OK;
  ShapeAdaptor::AddChild(solid->Shape(), shell->Shape());
  shell->AddRef();
  solid->m_shells.push_back(shell);
  if (Entity* entity = solid->GetEntity()) shell->AttachEntity(entity);
  solid->SetModifiedNow();
  return S_OK;
}

HRESULT SolidQv::XBRepSolid_QV::AddNewInnerShell(IBRepShell_QV** out) { return out ? HandOutNewShell(out) : S_OK; }

HRESULT SolidQv::XBRepSolid_QV::RemoveShell(IBRepShell_QV* p) {
  ShellQv* shell = NodeBehind<ShellQv>(p, IID_IBRepShell_QV);
  if (!shell) return DISP_E_PARAMNOTOPTIONAL;
  SolidQv* solid = m_outer;
  ShapeAdaptor::RemoveSubShape(solid->Shape(), shell->Shape());
  const int i = solid->FindShell(shell);
  if (i >= 0) {
    solid->m_shells.erase(solid->m_shells.begin() + i);
    shell->Release();
    solid->SetModifiedNow();
  }
  return S_OK;
}

}  // namespace QV
