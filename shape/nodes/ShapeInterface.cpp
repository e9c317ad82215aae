// The interfaces every node answers: IBRepShape_QV and the node side of IObject_QV, the node's
// QueryInterface, its geometric view and the statics that read a node behind an interface.
#include <vector>

#include "host/basis/Dictionary.h"
#include "host/basis/WXHash.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// IGeometricObject_QV: a new view on the node (which it borrows), asked for the identifier.
HRESULT GeometricView(ShapeQv* node, REFIID iid, void** out) {
  // The view is created anew for each query, so two queries for the geometric interface give two
  // different objects over one node.
  GeometricObjectOI* view = NewWrapper<GeometricObjectOI>();
  if (!view) return E_NOINTERFACE;
  view->SetNode(node);
  return HandOut(view, iid, out);
}

// VARIANT_TRUE is -1, not 1, so a plain bool would fail a caller's comparison with VARIANT_TRUE.
VARIANT_BOOL Bool(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

ShapeArrayOI* NewNodeArray(const std::vector<ShapeQv*>& nodes) {
  ShapeArrayOI* array = NewWrapper<ShapeArrayOI>();
  if (!array) return nullptr;
  for (ShapeQv* node : nodes) {
    // The array takes over the reference of the query; a refused duplicate gives it back.
    ComPtr<IBRepShape_QV> p = QueryAs<IBRepShape_QV>(node);
    if (array->Add(p.Get(), false)) p.Detach();
  }
  return array;
}

// The table is built once, on the first call. IUnknown and IBRepShape_QV lead to the same part,
// which gives the node one stable IUnknown address; IsSameObject relies on that.
HRESULT ShapeQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ShapeQv> table{
      QiPart<&ShapeQv::m_xBRepShape_QV>(IID_IBRepShape_QV), QiPart<&ShapeQv::m_xBRepShape_QV>(IID_IUnknown),
      QiPart<&ShapeQv::m_xObject_QV>(IID_IObject_QV),       QiSelf(),
      QiTearOff(IID_IGeometricObject_QV, &GeometricView),   QiBaseClass<ObjectQV>(),
  };
  return table.Query(this, iid, out);
}

ShapeQv* ShapeQv::GetInverse(IBRepShape_QV* p) { return NodeBehind<ShapeQv>(p, IID_IBRepShape_QV); }

// The look-up names IBRepShape_QV although an IObject_QV comes in, because that is the interface
// by which a topology node is recognised.
ShapeQv* ShapeQv::GetInverse(IObject_QV* p) { return NodeBehind<ShapeQv>(p, IID_IBRepShape_QV); }

// The result refers to the shape inside the node and is no copy: it must not outlive the node, and
// it shows later changes of the node's shape.
const TopoDS_Shape& ShapeQv::Oc(IBRepShape_QV* p) {
  return RequireNode<ShapeQv>(p, IID_IBRepShape_QV, "ShapeQv::Oc: not a topology node").Shape();
}

void ShapeQv::AttachShape(IBRepShape_QV* p, const TopoDS_Shape& shape) {
  RequireNode<ShapeQv>(p, IID_IBRepShape_QV, "ShapeQv::AttachShape: not a topology node").AttachShape(shape);
}

// ---- IBRepShape_QV -----------------------------------------------------------------------------

HRESULT ShapeQv::XBRepShape_QV::GetType(int* out) {
  if (out) *out = m_outer->GetType();
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetLocation(IFrame** out) {
  return MatrOCCAdaptor::OcLocationToIFrame(m_outer->m_shape.Location(), out);
}

HRESULT ShapeQv::XBRepShape_QV::ListSubShapes(int type, IShapeArray_QV** out) {
  return HandOutSubShapes(*m_outer, ShapeType_QV(type), out);
}

HRESULT ShapeQv::XBRepShape_QV::ListAncestors(int type, IShapeArray_QV** out) {
  // Returning early leaves the ancestor search undone when there is nowhere to put its result.
  if (!out) return S_OK;
  std::vector<ShapeQv*> nodes;
  m_outer->ListAncestors(ShapeType_QV(type), nodes);
  return HandOutNodes(nodes, out);
}

HRESULT ShapeQv::XBRepShape_QV::IsPartner(IBRepShape_QV* other, VARIANT_BOOL* out) {
  // True is written as 1 here.
  if (out) *out = m_outer->IsPartner(GetInverse(other)) ? 1 : 0;
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::IsSame(IBRepShape_QV* other, VARIANT_BOOL* out) {
  if (out) *out = Bool(m_outer->IsSame(GetInverse(other)));
  return S_OK;
}

// Compares interface addresses, not nodes: it is true for a pointer obtained from this node as
// IUnknown or IBRepShape_QV.
HRESULT ShapeQv::XBRepShape_QV::IsSameObject(IUnknown* other, VARIANT_BOOL* out) {
  if (out) *out = Bool(other == static_cast<IUnknown*>(this));
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetHash(int* out) {
  if (out) *out = m_outer->GetHash();
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetTolerance(double* out) {
  if (out) *out = ShapeAdaptor::GetTolerance(m_outer->m_shape);
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::IsValid(VARIANT_BOOL* out) {
  if (!out) return S_OK;
  // IsValidEx pushes a message for each failed check, so earlier errors are cleared to leave those
  // of this check.
  theState.ClearErrors();
  *out = Bool(m_outer->IsValidEx(true));
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::RemoveSubShape(IBRepShape_QV* sub) {
  if (!sub) return S_OK;
  ShapeQv* node = GetInverse(sub);
  // A null argument is accepted as nothing to do, but an object that is not a node is reported as
  // a bad parameter.
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->RemoveSubShape(node);
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetDimension(int* out) {
  if (out) *out = m_outer->GetDimension();
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetColor(float rgba[4]) {
  // Without an appearance the four values stay as the caller set them and S_OK is still returned,
  // so the caller should fill in a default first.
  if (rgba && m_outer->m_appearance) m_outer->m_appearance->GetColor(rgba);
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::SetColor(const float rgba[4]) {
  if (!rgba) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->m_appearance) return S_OK;
  m_outer->m_appearance->SetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  // The colour changes inside the appearance object, which the node does not notice by itself, so
  // the node is marked here.
  m_outer->SetModifiedNow();
  return S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::GetAppearance(VARIANT_BOOL create, IUnknown** out) {
  if (!out) return S_OK;
  *out = nullptr;
  // Comparing with 0 accepts both VARIANT_TRUE (-1) and a plain 1 as a request to create.
  Appearance* appearance = m_outer->GetAppearance(create != 0);
  return appearance ? QueryAs(appearance, IID_IAppearance_QV, out) : S_OK;
}

HRESULT ShapeQv::XBRepShape_QV::DetachAppearance() {
  m_outer->DetachAppearance();
  return S_OK;
}

// ---- IObject_QV --------------------------------------------------------------------------------

HRESULT ShapeQv::XObject_QV::IsSame(IUnknown* other, VARIANT_BOOL* result) {
  if (!other || !result) return DISP_E_PARAMNOTOPTIONAL;
  *result = VARIANT_FALSE;
  // Only addresses are compared, so the object behind the pointer is not read.
  void* raw = ImplPointerOf(other);
  if (!raw) return E_UNEXPECTED;
  *result = Bool(raw == static_cast<void*>(static_cast<RefObj*>(m_outer)));
  // The cast goes through RefObj because the implementation pointer is the address of that base,
  // as GetShapeQv also assumes; with several bases the address of the node itself may differ.
  return S_OK;
}

// Writes 1 for geometrically equal within 1e-6, 0 for different, and leaves -1 when both nodes are
// empty and there is nothing to compare. One empty and one filled node give 0.
HRESULT ShapeQv::XObject_QV::IsEqual(IUnknown* other, IDictionary_QV*, int* result) {
  if (!result) return S_OK;
  ComPtr<IUnknown> keep;
  const ShapeQv* node = ImplCast<ShapeQv>(other, IID_IBRepShape_QV, keep);
  if (!node) return DISP_E_PARAMNOTOPTIONAL;
  *result = -1;
  const bool mine = !m_outer->IsNull();
  const bool theirs = !node->IsNull();
  if (mine != theirs)
    *result = 0;
  else if (mine)
    *result = m_outer->IsSameGeometricaly(node, 1e-6) ? 1 : 0;
  return S_OK;
}

HRESULT ShapeQv::XObject_QV::GetHash(unsigned int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = WXHash::Hash(m_outer);
  return S_OK;
}

HRESULT ShapeQv::XObject_QV::CopyFrom(IUnknown* other) {
  ComPtr<IUnknown> keep;
  const ShapeQv* node = ImplCast<ShapeQv>(other, IID_IBRepShape_QV, keep);
  // Kinds are compared by GetKind, so an empty target still accepts a source of its own kind; an
  // empty source is refused before the target loses its shape.
  if (!node || node->GetKind() != m_outer->GetKind() || node->IsNull()) return DISP_E_PARAMNOTOPTIONAL;
  // The copy is made first: the other node may be this one.
  const TopoDS_Shape copy = ShapeAdaptor::Clone(node->Shape());
  m_outer->DetachShape();
  m_outer->Copy(copy, nullptr);
  return S_OK;
}

HRESULT ShapeQv::XObject_QV::Clone(IUnknown** out) {
  if (!out) return S_OK;
  // The clone is held while it is handed out: a stand-alone face, wire or edge tree starts with
  // the reference of its own shell, so it is not deleted as a fresh object when the hand-out
  // fails, only given back.
  ComPtr<ShapeQv> clone(m_outer->Clone());
  // ShapeQv::Clone gives null for a node without shape.
  if (!clone) return E_UNEXPECTED;
  return QueryAs(clone.Get(), IID_IObject_QV, out);
}

HRESULT ShapeQv::XObject_QV::Execute(const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) {
  if (!command) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  // The pointer keep stays in scope until Execute returns, so the object behind d is held while
  // the command uses it.
  Dictionary* d = DictionaryOf(dict, keep);
  const bool done = m_outer->Execute(command, d);
  if (handled) *handled = Bool(done);
  return S_OK;
}

}  // namespace QV
