// The wire node's product interface IBRepWire_QV, its QueryInterface, its construction from a
// curve object and its statics. Node arguments are read through their own node interfaces; the
// polygon maker, the wire it builds and curve objects are reached through the wrapper registry.
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include "host/linalg/PointArray.h"
#include "host/linalg/PointArrayOI.h"
#include "host/model/StateGeom.h"
#include "interfaces/IBRepEdge_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/IRV_BRepBuilderAPI_MakePolygon.h"
#include "interfaces/IRV_TopoDS_Wire.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// The open polygon through the points in order; for two points the single edge between them. A
// null wire when the points make no edge (they all coincide).
TopoDS_Wire OpenPolygon(const PointArray& points) {
  BRepBuilderAPI_MakePolygon polygon;
  for (int i = 0; i < points.GetSize(); ++i) {
    const double* p = points.GetPointDataAt(i);
    polygon.Add(gp_Pnt(p[0], p[1], p[2]));
  }
  return polygon.IsDone() ? polygon.Wire() : TopoDS_Wire();
}

}  // namespace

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

// ---- IBRepWire_QV ------------------------------------------------------------------------------

HRESULT WireQv::XBRepWire_QV::GetVertexCount(int* out) {
  if (out) *out = m_outer->GetVertexCount();
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::GetVertex(int i, IBRepVertex_QV** out) {
  if (!out) return S_OK;
  if (i < 0 || i >= m_outer->GetVertexCount()) return DISP_E_PARAMNOTOPTIONAL;
  return QueryAs(m_outer->GetVertex(i), IID_IBRepVertex_QV, out);
}

HRESULT WireQv::XBRepWire_QV::GetEdgeCount(int* out) {
  if (out) *out = m_outer->GetEdgeCount();
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::GetEdge(int i, IBRepEdge_QV** out) {
  if (!out) return S_OK;
  if (i < 0 || i >= m_outer->GetEdgeCount()) return DISP_E_PARAMNOTOPTIONAL;
  return QueryAs(m_outer->GetEdge(i), IID_IBRepEdge_QV, out);
}

HRESULT WireQv::XBRepWire_QV::HandOutNewEdge(EdgeQv* edge, IBRepEdge_QV** out) {
  if (!edge) return S_OK;
  edge->Init(m_outer);
  return out ? QueryAs(edge, IID_IBRepEdge_QV, out) : S_OK;
}

HRESULT WireQv::XBRepWire_QV::AddNewEdge(VARIANT_BOOL atEnd, IBRepEdge_QV** out) {
  return HandOutNewEdge(m_outer->AddNewEdge(atEnd != 0), out);
}

HRESULT WireQv::XBRepWire_QV::AddEdge(IBRepEdge_QV* p, VARIANT_BOOL* ok) {
  EdgeQv* edge = NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV);
  if (!edge) return DISP_E_PARAMNOTOPTIONAL;
  theState.ClearErrors();
  const bool added = m_outer->AddEdge(edge, true);
  if (ok) *ok = added ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::AddVertex(IBRepVertex_QV* p, IBRepEdge_QV** out) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // A foreign object counts as no vertex: nothing is made.
  return HandOutNewEdge(m_outer->AddVertex(NodeBehind<VertexQv>(p, IID_IBRepVertex_QV)), out);
}

HRESULT WireQv::XBRepWire_QV::IsClosed(VARIANT_BOOL* out) {
  if (out) *out = m_outer->IsClosed() ? 1 : 0;
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::CloseWire(IBRepEdge_QV** out) {
  EdgeQv* edge = m_outer->CloseWire();
  if (!edge) return S_OK;
  edge->InitEx(m_outer, false);
  return out ? QueryAs(edge, IID_IBRepEdge_QV, out) : S_OK;
}

HRESULT WireQv::XBRepWire_QV::InitPolygon(IPointArray_QV* points, VARIANT_BOOL closed) {
  if (!points) return S_OK;
  ComPtr<IRV_BRepBuilderAPI_MakePolygon> maker;
  if (BRepBuilderAPI_MakePolygonOI* fresh = NewWrapper<BRepBuilderAPI_MakePolygonOI>())
    maker = HandOutAs<IRV_BRepBuilderAPI_MakePolygon>(fresh);
  ComPtr<IUnknown> keep;
  PointArrayOI* arrayObject = ImplCast<PointArrayOI>(points, IID_IPointArray_QV, keep);
  const PointArray* array = arrayObject ? arrayObject->GetArr() : nullptr;
  if (!maker || !array) return E_UNEXPECTED;

  const int n = array->GetSize();
  if (n < 2) return S_OK;
  for (int i = 0; i < n; ++i) maker->Add(array->GetPointDataAt(i));

  TopoDS_Wire wire;
  if (n >= 3 && closed) {
    IRV_TopoDS_Wire* handedOut = nullptr;
    // Points that make no polygon (they all coincide) make OCCT's maker raise: no wire object.
    HRESULT hr = E_UNEXPECTED;
    try {
      hr = maker->Build(VARIANT_FALSE, &handedOut);
    } catch (const Standard_Failure&) {
      return E_UNEXPECTED;
    }
    const ComPtr<IRV_TopoDS_Wire> built = ComPtr<IRV_TopoDS_Wire>::Attach(handedOut);
    ComPtr<IUnknown> keepWire;
    TopoDS_WireOI* wireObject =
        hr == S_OK ? WrapperCast<TopoDS_WireOI>(built.Get(), IID_IRV_TopoDS_Wire, keepWire) : nullptr;
    if (!wireObject || wireObject->Val().TShape().IsNull()) return E_UNEXPECTED;
    wire = wireObject->Val();
  } else {
    // An open polygon keeps every point in order, as the closed one does. Points that make no
    // edge are treated as fewer than two points: nothing changes.
    wire = OpenPolygon(*array);
    if (wire.IsNull()) return S_OK;
  }
  m_outer->Copy(wire, nullptr);
  m_outer->Init(nullptr);
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::IsEdgeReversed(int i, ThreeState_QV* out) {
  if (out) *out = TriStateAlg::ToQv(m_outer->IsEdgeReversed(i));
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::FindVertex(IBRepVertex_QV* p, int* index) {
  if (!index) return S_OK;
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  *index = m_outer->FindVertex(v);
  return S_OK;
}

HRESULT WireQv::XBRepWire_QV::FindEdge(IBRepEdge_QV* p, int* index) {
  if (!index) return S_OK;
  EdgeQv* e = NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV);
  if (!e) return DISP_E_PARAMNOTOPTIONAL;
  *index = m_outer->FindEdge(e);
  return S_OK;
}

}  // namespace QV
