#include "objects/topology/TopoDS_ShapeOI.h"

#include <TopoDS.hxx>

#include "interfaces/IObject_QV.h"
#include "objects/core/InverseOf.h"
#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"

namespace QV {

namespace {

// The typed identifiers in the order they are tested, each with the kind it stands for.
struct TypedIdentifier {
  const GUID* iid;
  TopAbs_ShapeEnum kind;
};
const TypedIdentifier kTypedIdentifiers[] = {
    {&IID_IRV_TopoDS_Compound, TopAbs_COMPOUND}, {&IID_IRV_TopoDS_CompSolid, TopAbs_COMPSOLID},
    {&IID_IRV_TopoDS_Solid, TopAbs_SOLID},       {&IID_IRV_TopoDS_Shell, TopAbs_SHELL},
    {&IID_IRV_TopoDS_Face, TopAbs_FACE},         {&IID_IRV_TopoDS_Wire, TopAbs_WIRE},
    {&IID_IRV_TopoDS_Edge, TopAbs_EDGE},         {&IID_IRV_TopoDS_Vertex, TopAbs_VERTEX},
};

void Hold(IUnknown*& slot, IUnknown* p) {
  if (p) p->AddRef();
  IUnknown* previous = slot;
  slot = p;
  if (previous) previous->Release();
}

}  // namespace

TopoDS_ShapeOI::TopoDS_ShapeOI() { Construct(); }

TopoDS_ShapeOI::TopoDS_ShapeOI(const TopoDS_Shape& shape) : m_shape(shape) { Construct(); }

TopoDS_ShapeOI::TopoDS_ShapeOI(const TopoDS_ShapeOI& other) : RefObj(other), m_shape(other.m_shape) {
  Hold(m_outer, other.m_outer);
  Hold(m_owner, other.m_owner);
  Construct();
}

TopoDS_ShapeOI& TopoDS_ShapeOI::operator=(const TopoDS_ShapeOI& other) {
  RefObj::operator=(other);
  m_shape = other.m_shape;
  Hold(m_outer, other.m_outer);
  Hold(m_owner, other.m_owner);
  return *this;
}

TopoDS_ShapeOI::~TopoDS_ShapeOI() {
  Hold(m_outer, nullptr);
  Hold(m_owner, nullptr);
}

void TopoDS_ShapeOI::SetOuter(IUnknown* outer) { Hold(m_outer, outer); }

void TopoDS_ShapeOI::SetOwner(IUnknown* owner) { Hold(m_owner, owner); }

TopoDS_ShapeOI* TopoDS_ShapeOI::GetInverse(IUnknown* p) { return InverseOf<TopoDS_ShapeOI>(p); }

HRESULT TopoDS_ShapeOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopoDS_ShapeOI> own{
      QiPart<TopoDS_ShapeOI, &TopoDS_ShapeOI::m_xRV_TopoDS_Shape>(IID_IRV_TopoDS_Shape),
      QiPart<TopoDS_ShapeOI, &TopoDS_ShapeOI::m_xRV_TopoDS_Shape>(IID_IUnknown),
  };
  static const QiTable<TopoDS_ShapeOI> rest{
      QiTearOff<TopoDS_ShapeOI>(IID_IRV_TopExp_Explorer, &TopoDS_ShapeOI::ExplorerView),
      QiPart<TopoDS_ShapeOI, &TopoDS_ShapeOI::m_xObject_TW>(IID_IObject_TW),
      QiSelf<TopoDS_ShapeOI>(),
      // The face-properties view of a face joins here.
      QiDelegate<TopoDS_ShapeOI>(&TopoDS_ShapeOI::AskOwner),
      QiDelegate<TopoDS_ShapeOI>(&TopoDS_ShapeOI::AskOuter),
  };
  const HRESULT hr = own.Query(this, iid, out);
  if (hr == S_OK || !out) return hr;
  // The typed identifiers are tested only while a shape is held; then their answer is final.
  if (!m_shape.IsNull()) {
    for (const TypedIdentifier& t : kTypedIdentifiers)
      if (*t.iid == iid) return TypedView(this, iid, out);
  }
  return rest.Query(this, iid, out);
}

HRESULT TopoDS_ShapeOI::TypedView(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  *out = nullptr;
  const TopAbs_ShapeEnum kind = self->m_shape.ShapeType();
  for (const TypedIdentifier& t : kTypedIdentifiers) {
    if (*t.iid != iid) continue;
    if (t.kind != kind) return E_NOINTERFACE;
    if (kind == TopAbs_WIRE) return HandOut(new TopoDS_WireOI(TopoDS::Wire(self->m_shape)), iid, out);
    // The wrappers of the other kinds are not available yet.
    return E_NOINTERFACE;
  }
  return E_NOINTERFACE;
}

HRESULT TopoDS_ShapeOI::ExplorerView(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  return HandOut(new TopExp_ExplorerOI(&self->m_shape, self), iid, out);
}

HRESULT TopoDS_ShapeOI::AskOwner(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  if (!self->m_owner || iid != IID_IObject_QV) return E_NOINTERFACE;
  return self->m_owner->QueryInterface(iid, out);
}

HRESULT TopoDS_ShapeOI::AskOuter(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  return self->m_outer ? self->m_outer->QueryInterface(iid, out) : E_NOINTERFACE;
}

// --- IRV_TopoDS_Shape: not available yet.

HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Location(IUnknown**) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetLocation(IUnknown*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Orientation(int*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetOrientation(int) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::ShapeType(int*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Free(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetFree(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Modified(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetModified(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Orientable(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetOrientable(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Closed(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetClosed(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Infinite(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetInfinite(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Convex(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::SetConvex(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Move(IUnknown*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Reverse() { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Complement() { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Compose(int) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::IsPartner(IUnknown*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::IsSame(IUnknown*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::IsEqual(IUnknown*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XRV_TopoDS_Shape::Reserved27() { return E_NOTIMPL; }

// --- IObject_TW: not available yet (slots 7 and 8 are reserved).

HRESULT TopoDS_ShapeOI::XObject_TW::IsSame(IUnknown*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XObject_TW::Hash(unsigned int*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XObject_TW::CopyFrom(IUnknown*) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XObject_TW::Clone(IUnknown**) { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XObject_TW::Reserved7() { return E_NOTIMPL; }
HRESULT TopoDS_ShapeOI::XObject_TW::Reserved8() { return E_NOTIMPL; }

}  // namespace QV
