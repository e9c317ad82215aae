// The wire node's QueryInterface, its construction from a curve object and its statics. The slots
// of IBRepWire_QV answer E_NOTIMPL through their stub base.
#include "objects/geometry/Geom_CurveOI.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/WireQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

WireQv::WireQv(IUnknown* curveObject) : ShapeQv(ShapeType_Wire) {
  ComPtr<IUnknown> keep;
  if (Geom_CurveOI* curve = WrapperCast<Geom_CurveOI>(curveObject, IID_ICurve_QV, keep)) Init(curve->Val());
}

HRESULT WireQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<WireQv> table{
      QiPart<&WireQv::m_xBRepWire_QV>(IID_IBRepWire_QV),
      QiPart<&WireQv::m_xBRepWire_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

WireQv* WireQv::GetInverse(IBRepWire_QV* p) { return NodeBehind<WireQv>(p, IID_IBRepWire_QV); }

const TopoDS_Wire& WireQv::Oc(IBRepWire_QV* p) {
  return RequireNode<WireQv>(p, IID_IBRepWire_QV, "WireQv::Oc: not a wire node").WireOc();
}

}  // namespace QV
