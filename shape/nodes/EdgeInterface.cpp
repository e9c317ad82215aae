// The edge node's QueryInterface, its construction from a curve object and its statics. The slots
// of IBRepEdge_QV answer E_NOTIMPL through their stub base.
#include "objects/geometry/Geom_CurveOI.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

EdgeQv::EdgeQv(IUnknown* curveObject) : ShapeQv(ShapeType_Edge) {
  ComPtr<IUnknown> keep;
  if (Geom_CurveOI* curve = WrapperCast<Geom_CurveOI>(curveObject, IID_ICurve_QV, keep)) {
    // Init may replace the handle it is given; the curve object keeps its own.
    Handle(Geom_Curve) c = curve->Val();
    Init(c);
  }
}

HRESULT EdgeQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<EdgeQv> table{
      QiPart<&EdgeQv::m_xBRepEdge_QV>(IID_IBRepEdge_QV),
      QiPart<&EdgeQv::m_xBRepEdge_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

HRESULT EdgeQv::CreateEdge(const TopoDS_Edge& edge, IBRepEdge_QV** out) {
  ShapeQv* node = Create(edge, nullptr, nullptr);
  if (!node) return E_UNEXPECTED;
  // The creation reference goes back: a null out-pointer leaves nobody, and the node is freed.
  return HandOutCreated(node, IID_IBRepEdge_QV, out);
}

EdgeQv* EdgeQv::GetInverse(IBRepEdge_QV* p) { return NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV); }

TopoDS_Edge& EdgeQv::Oc(IBRepEdge_QV* p) {
  return RequireNode<EdgeQv>(p, IID_IBRepEdge_QV, "EdgeQv::Oc: not an edge node").EdgeOc();
}

}  // namespace QV
