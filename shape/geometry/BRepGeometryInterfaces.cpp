// The B-rep geometry's QueryInterface, its two nested parts and the wrappers it hands out. The
// wrapper classes live in the layers above; they are made through the wrapper registry.
#include <TopoDS.hxx>

#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "interfaces/IRV_Geom_Curve.h"
#include "interfaces/IRV_TopExp_Explorer.h"
#include "interfaces/IRV_TopoDS_Shape.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

bool HasRoot(const BRepGeometry* g) { return g->GetShapeQv() != nullptr; }

HRESULT GeometricView(BRepGeometry* g, REFIID iid, void** out) {
  GeometricObjectOI* view = NewWrapper<GeometricObjectOI>();
  if (view) view->SetBRepGeometry(g);
  return HandOutWrapper(view, iid, out);
}

// The shape in global coordinates with the owner entity's interface as outer object, or the
// root's shape as it is without an owner.
HRESULT ShapeView(BRepGeometry* g, REFIID iid, void** out) {
  TopoDS_ShapeOI* wrapper = NewWrapper<TopoDS_ShapeOI>();
  if (!wrapper) return E_NOINTERFACE;
  if (Entity* entity = g->GetOwner()) {
    wrapper->AssignValue(ShapeAdaptor::ToGlobal(entity->GetFrame(), g->TDS()));
    IUnknown* outer = nullptr;
    if (QueryAs(entity, IID_IEntity, &outer) == S_OK) {
      wrapper->SetOuter(outer);  // the wrapper's own reference
      outer->Release();
    }
  } else {
    wrapper->AssignValue(g->TDS());
  }
  return HandOut(wrapper, iid, out);
}

// An edge root's 3D curve (with the edge's location); nothing for another root or an edge
// without curve.
HRESULT CurveView(BRepGeometry* g, REFIID iid, void** out) {
  const TopoDS_Shape& shape = g->TDS();
  if (shape.IsNull() || shape.ShapeType() != TopAbs_EDGE) return E_NOINTERFACE;
  Handle(Geom_Curve) curve = TopoDS_EdgeAdaptor::GetCurve(TopoDS::Edge(shape));
  if (curve.IsNull()) return E_NOINTERFACE;
  Geom_CurveOI* wrapper = NewWrapper<Geom_CurveOI>();
  if (wrapper) wrapper->Val() = curve;
  return HandOutWrapper(wrapper, iid, out);
}

// The explorer keeps the root node as owner and reads the node's own shape, so the shape lives as
// long as the explorer, even when the geometry replaces its root meanwhile.
HRESULT ExplorerView(BRepGeometry* g, REFIID iid, void** out) {
  TopExp_ExplorerOI* explorer = NewWrapper<TopExp_ExplorerOI>();
  ShapeQv* root = g->GetShapeQv();
  if (explorer) explorer->SetShape(&root->Shape(), root);
  return HandOutWrapper(explorer, iid, out);
}

}  // namespace

HRESULT BRepGeometry::QueryInterface(REFIID iid, void** out) {
  static const QiTable<BRepGeometry> table{
      QiBaseClass<Geometry>(),
      QiPart<&BRepGeometry::m_xBRepGeometry_QV>(IID_IBRepGeometry_QV),
      // Everything below needs a root.
      QiTearOff(IID_IGeometricObject_QV, &GeometricView).When(&HasRoot),
      QiPart<&BRepGeometry::m_xRV_Standard_Object>(IID_IRV_Standard_Object).When(&HasRoot),
      QiTearOff(IID_IRV_TopoDS_Shape, &ShapeView).When(&HasRoot),
      QiDelegateTo<&BRepGeometry::m_root>(),
      QiTearOff(IID_IRV_Geom_Curve, &CurveView).When(&HasRoot),
      QiTearOff(IID_IRV_TopExp_Explorer, &ExplorerView).When(&HasRoot),
      QiBaseClass<Geometry>(),
  };
  return table.Query(this, iid, out);
}

HRESULT BRepGeometry::XRV_Standard_Object::GetTypeName(BSTR* out) {
  if (!out) return S_OK;
  *out = BstrFromUtf8("BRepGeometry");
  return S_OK;
}

HRESULT BRepGeometry::XBRepGeometry_QV::GetShape(IBRepShape_QV** out) {
  if (!out) return S_OK;
  theState.ClearErrors();
  *out = nullptr;
  BRepGeometry* g = m_outer;
  if (!g->m_root) g->InitFromTags();
  if (g->m_root) return QueryAs(g->m_root.Get(), IID_IBRepShape_QV, out);
  theState.PushError(
      "Geometry has no shape. Use IBRepGeometry_QV.SetShape(), CreateShape() or other ways to create a valid "
      "geometry",
      false, false);
  return S_OK;
}

HRESULT BRepGeometry::XBRepGeometry_QV::SetShape(IBRepShape_QV* shape) {
  BRepGeometry* g = m_outer;
  if (!shape) {
    if (g->m_root) g->m_root->DetachShape();
    return S_OK;
  }
  ShapeQv* node = ShapeQv::GetInverse(shape);
  if (!node) return E_UNEXPECTED;  // not a node: nothing changed
  g->AttachShape(node->Shape());
  return S_OK;
}

HRESULT BRepGeometry::XBRepGeometry_QV::CreateShape(int type, IBRepShape_QV** out) {
  if (!out) return S_OK;
  BRepGeometry* g = m_outer;
  g->Clear();
  g->CreateOccShape(ShapeType_QV(type));
  if (!g->m_root) return E_UNEXPECTED;
  return QueryAs(g->m_root.Get(), IID_IBRepShape_QV, out);
}

HRESULT BRepGeometry::XBRepGeometry_QV::Clear() {
  m_outer->Clear();
  return S_OK;
}

}  // namespace QV
