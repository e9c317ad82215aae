// The face node's product interface IBRepFace_QV, its QueryInterface, its construction from a
// wire node or a surface object, and its statics. Surface objects are read and made through the
// wrapper registry, node arguments through their own node interfaces.
#include <vector>

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopAbs_Orientation.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "host/basis/NPair.h"
#include "host/basis/Range.h"
#include "host/model/StateGeom.h"
#include "host/planar/PointArray2dOI.h"
#include "host/planar/Range2D.h"
#include "interfaces/IBRepEdge_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/IBRepWire_QV.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// The pair holds the wire's number first and the place within that wire second, while the
// interface methods name the place first. A position (1, 2) therefore writes 1 to wireIndex and 2
// to indexInWire. Either pointer may be null when the caller wants only the other number.
void WritePosition(const NPair& position, int* indexInWire, int* wireIndex) {
  if (wireIndex) *wireIndex = position.first;
  if (indexInWire) *indexInWire = position.second;
}

void WritePoint(const gp_Pnt& p, double out[3]) {
  out[0] = p.X();
  out[1] = p.Y();
  out[2] = p.Z();
}

}  // namespace

// A wire node is tried before a surface object, and each path ends in the Init overload for what
// the source holds, so the wires get their nodes at once.
FaceQv::FaceQv(IUnknown* source) : ShapeQv(ShapeType_Face) {
  if (!source) return;
  // A wire node gives the face its wire; otherwise a surface object its surface. A source that
  // holds nothing (a wire node without wire, a surface object without surface) leaves the face
  // empty.
  if (WireQv* wire = NodeBehind<WireQv>(source, IID_IBRepWire_QV)) {
    if (!wire->IsNull()) Init(wire->WireOc());
    // Returned also when the wire node holds no wire, so that a wire node is not tried as a
    // surface object as well.
    return;
  }
  // Declared outside the cast so that whatever the cast stores in it lives as long as the surface
  // pointer is used.
  ComPtr<IUnknown> keep;
  if (Geom_SurfaceOI* surface = WrapperCast<Geom_SurfaceOI>(source, IID_IUVSurface_QV, keep)) {
    Handle(Geom_Surface) s = surface->Val();
    if (!s.IsNull()) Init(s);
  }
}

HRESULT FaceQv::QueryInterface(REFIID iid, void** out) {
  // Built once, on the first call. IBRepFace_QV and IUnknown map to the same member, so a client
  // that compares IUnknown pointers to tell objects apart, as COM prescribes, sees one identity
  // for the node.
  static const QiTable<FaceQv> table{
      QiPart<&FaceQv::m_xBRepFace_QV>(IID_IBRepFace_QV),
      QiPart<&FaceQv::m_xBRepFace_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

FaceQv* FaceQv::GetInverse(IBRepFace_QV* p) { return NodeBehind<FaceQv>(p, IID_IBRepFace_QV); }

const TopoDS_Face& FaceQv::Oc(IBRepFace_QV* p) {
  return RequireNode<FaceQv>(p, IID_IBRepFace_QV, "FaceQv::Oc: not a face node").FaceOc();
}

// ---- IBRepFace_QV ------------------------------------------------------------------------------

HRESULT FaceQv::XBRepFace_QV::GetSurface(IUVSurface_QV** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  Geom_SurfaceOI* surface = NewWrapper<Geom_SurfaceOI>();
  // A face without surface still hands out a surface object, one that holds a null handle.
  // GetNormalAtRatios therefore tests the node's surface before it comes here.
  if (surface) surface->Val() = m_outer->GetSurface();
  return HandOutWrapperAs<IUVSurface_QV>(surface, out);
}

HRESULT FaceQv::XBRepFace_QV::SetSurface(IUVSurface_QV* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  Geom_SurfaceOI* surface = WrapperCast<Geom_SurfaceOI>(p, IID_IUVSurface_QV, keep);
  // A surface object of another implementation is refused; a null handle inside one of our own is
  // passed on as it is.
  if (!surface) return E_UNEXPECTED;
  Handle(Geom_Surface) s = surface->Val();
  m_outer->SetSurface(s);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::IsReversed(VARIANT_BOOL* out) {
  // Tells the orientation flag of the node's shape, the one SwapExternalSide toggles. A node
  // without shape is not TopAbs_REVERSED and so answers false.
  if (out) *out = m_outer->Shape().Orientation() == TopAbs_REVERSED ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::SwapExternalSide() {
  m_outer->SwapExternalSide();
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetWireCount(int* out) {
  if (out) *out = m_outer->GetWireCount();
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetWire(int i, IBRepWire_QV** out) {
  // Checked here because the node's GetWire raises std::out_of_range for a bad index, while a
  // client expects an HRESULT.
  if (i < 0 || i >= m_outer->GetWireCount()) return DISP_E_BADINDEX;
  return QueryAs(m_outer->GetWire(i), IID_IBRepWire_QV, out);
}

HRESULT FaceQv::XBRepFace_QV::AddWire(IBRepWire_QV* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  WireQv* wire = NodeBehind<WireQv>(p, IID_IBRepWire_QV);
  if (!wire) return E_UNEXPECTED;
  // A listed wire is not added a second time, neither to the list nor to the OCCT face; a wire
  // node without wire has nothing to add.
  if (m_outer->FindWire(wire) >= 0) return S_OK;
  if (wire->IsNull()) return E_UNEXPECTED;
  if (TopoDS_FaceAdaptor::FindWire(m_outer->FaceOc(), wire->WireOc()) < 0) {
    // The OCCT face gets the wire before the node does: BuildCurves3d below walks the face's own
    // edges, so the wire has to be in it by then. The node's AddWire afterwards finds the wire in
    // place and does not add it twice.
    m_outer->UpdateWireShape(wire, false);
    BRep_Builder().NaturalRestriction(m_outer->FaceOc2(), false);
  }
  // Edges built in the parameter plane get their 3D curves from the face.
  const std::vector<EdgeQv*>& edges = wire->GetEdges();
  // The first edge stands for the whole wire: if it has a 3D curve, none is built for the others
  // either.
  if (!edges.empty() && edges.front()->GetCurve().IsNull()) BRepLib::BuildCurves3d(m_outer->FaceOc());
  m_outer->AddWire(wire);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::AddWireUV(I2DPointArray_QV* points, IBRepWire_QV** out) {
  if (!points) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  PointArray2dOI* array = ImplCast<PointArray2dOI>(points, IID_I2DPointArray_QV, keep);
  if (!array || !array->GetArr()) return E_UNEXPECTED;
  // The points become a closed polygon in the face's parameter plane. The face holds the new
  // wire's node, so a caller that passes no out pointer still gets the wire added.
  WireQv* wire = m_outer->AddWire(*array->GetArr());
  if (!wire) return E_UNEXPECTED;
  return out ? QueryAs(wire, IID_IBRepWire_QV, out) : S_OK;
}

HRESULT FaceQv::XBRepFace_QV::CreateWire(IBRepWire_QV** out) {
  WireQv* wire = m_outer->CreateWire();
  if (!wire) return E_UNEXPECTED;
  return out ? QueryAs(wire, IID_IBRepWire_QV, out) : S_OK;
}

HRESULT FaceQv::XBRepFace_QV::RemoveWire(IBRepWire_QV* p) {
  WireQv* wire = NodeBehind<WireQv>(p, IID_IBRepWire_QV);
  if (!wire) return E_UNEXPECTED;
  // Both calls are needed: UpdateWireShape takes the wire out of the OCCT face, RemoveWire takes
  // the node out of the list. With only the second, the OCCT face would keep a wire that no listed
  // node stands for.
  m_outer->UpdateWireShape(wire, true);
  m_outer->RemoveWire(wire);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::ListWires(IShapeArray_QV** out) {
  const std::vector<WireQv*>& wires = m_outer->GetWires();
  return HandOutNodes(std::vector<ShapeQv*>(wires.begin(), wires.end()), out);
}

HRESULT FaceQv::XBRepFace_QV::ListEdges(IShapeArray_QV** out) {
  return HandOutSubShapes(*m_outer, ShapeType_Edge, out);
}

HRESULT FaceQv::XBRepFace_QV::ListVertices(IShapeArray_QV** out) {
  return HandOutSubShapes(*m_outer, ShapeType_Vertex, out);
}

// Trimmed is the opposite of OCCT's natural-restriction flag, not a geometric test. The methods
// that add a wire clear that flag, so a face counts as trimmed afterwards even if the wire runs
// along the surface's natural bounds.
HRESULT FaceQv::XBRepFace_QV::IsTrimmed(VARIANT_BOOL* out) {
  if (!out) return S_OK;
  // A node without face has no restriction to tell.
  if (m_outer->IsNull()) return ERROR_INVALID_STATE;
  *out = BRep_Tool::NaturalRestriction(m_outer->FaceOc()) ? 0 : 1;
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetRange(VARIANT_BOOL isU, double* min, double* max) {
  if (!min || !max) return S_OK;
  // These are the bounds of the face, not of its whole surface; a face without surface gives the
  // empty rectangle.
  const Range2D bounds = m_outer->GetRanges();
  const Range& r = isU ? bounds.u : bounds.v;
  *min = r.lower;
  *max = r.upper;
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetRanges(double ranges[4]) {
  if (!ranges) return S_OK;
  // The layout is u min, u max, v min, v max: a face over u 2 to 5 and v 0 to 1 gives 2, 5, 0, 1.
  GetRange(VARIANT_TRUE, &ranges[0], &ranges[1]);
  GetRange(VARIANT_FALSE, &ranges[2], &ranges[3]);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetPoint(const double uv[2], double out[3]) {
  if (!out) return S_OK;
  if (!uv) return DISP_E_PARAMNOTOPTIONAL;
  // A face without surface has no point: nothing is written.
  if (!m_outer->IsSurface()) return ERROR_INVALID_STATE;
  gp_Pnt p;
  TopoDS_FaceAdaptor::GetPoint(m_outer->FaceOc(), uv[0], uv[1], p);
  WritePoint(p, out);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetNormal(const double uv[2], double out[3]) {
  if (!out) return S_OK;
  if (!uv) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsSurface()) return ERROR_INVALID_STATE;
  gp_Pnt p;
  gp_Dir n;
  TopoDS_FaceAdaptor::GetNormal(m_outer->FaceOc(), uv, p, n);
  out[0] = n.X();
  out[1] = n.Y();
  out[2] = n.Z();
  return S_OK;
}

// Ratios are measured within the face's own bounds, u and v separately. Each output is written
// after its own input has been read, so uv and out may be the same array.
HRESULT FaceQv::XBRepFace_QV::ParamsToRatios(const double uv[2], double out[2]) {
  if (!uv || !out) return DISP_E_PARAMNOTOPTIONAL;
  double u[2], v[2];
  GetRange(VARIANT_TRUE, &u[0], &u[1]);
  GetRange(VARIANT_FALSE, &v[0], &v[1]);
  out[0] = Range::GetRatio(uv[0], u[0], u[1]);
  out[1] = Range::GetRatio(uv[1], v[0], v[1]);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::RatiosToParams(const double ratios[2], double out[2]) {
  if (!ratios || !out) return DISP_E_PARAMNOTOPTIONAL;
  double u[2], v[2];
  GetRange(VARIANT_TRUE, &u[0], &u[1]);
  GetRange(VARIANT_FALSE, &v[0], &v[1]);
  out[0] = Range::GetPoint(ratios[0], u[0], u[1]);
  out[1] = Range::GetPoint(ratios[1], v[0], v[1]);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetPointAtRatios(const double ratios[2], double out[3]) {
  if (!ratios || !out) return DISP_E_PARAMNOTOPTIONAL;
  theState.ClearErrors();
  const Handle(Geom_Surface) surface = m_outer->GetSurface();
  if (surface.IsNull()) {
    theState.PushError("IBRepFace_QV::GetPointAtRatios(): The face has no surface attached", false, false);
    return ERROR_INVALID_STATE;
  }
  double uv[2];
  RatiosToParams(ratios, uv);
  // The surface is evaluated, not the trimmed face: a ratio pair inside the bounds can still give
  // a point in a hole or outside the outer wire.
  WritePoint(surface->Value(uv[0], uv[1]), out);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetNormalAtRatios(const double ratios[2], double out[3]) {
  if (!ratios || !out) return DISP_E_PARAMNOTOPTIONAL;
  theState.ClearErrors();
  if (m_outer->GetSurface().IsNull()) {
    theState.PushError("IBRepFace_QV::GetNormalAtRatios(): The face has no surface attached", false, false);
    return ERROR_INVALID_STATE;
  }
  double uv[2];
  RatiosToParams(ratios, uv);
  // The normal of the face's surface as the surface object that slot 3 hands out gives it.
  IUVSurface_QV* handedOut = nullptr;
  const HRESULT hr = GetSurface(&handedOut);
  if (hr != S_OK) return hr;
  // Attach takes over the reference that GetSurface handed out, so it is given back on each return
  // below without a second Release.
  const ComPtr<IUVSurface_QV> surface = ComPtr<IUVSurface_QV>::Attach(handedOut);
  WXVect n{0.0, 0.0, 0.0};
  const HRESULT got = surface->GetNormal(uv, &n);
  if (got != S_OK) return got;
  // The surface object knows nothing of the face's orientation, so a reversed face turns the
  // result here: a surface normal of (0, 0, 1) is written as (0, 0, -1).
  const double sign = m_outer->Shape().Orientation() == TopAbs_REVERSED ? -1.0 : 1.0;
  out[0] = sign * n.x;
  out[1] = sign * n.y;
  out[2] = sign * n.z;
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetVertexUV(IBRepVertex_QV* p, double out[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  const QV2D uv = m_outer->GetVertexUV(v);
  out[0] = uv.x;
  out[1] = uv.y;
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::GetEdgeUV(IBRepEdge_QV* p, double ratio, double out[2]) {
  if (!out) return S_OK;
  EdgeQv* e = NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV);
  if (!e) return DISP_E_PARAMNOTOPTIONAL;
  // The ratio runs in the edge's own direction, so for a reversed edge 0 is the end of its curve,
  // not the start.
  const QV2D uv = m_outer->GetEdgeUV(e, ratio);
  out[0] = uv.x;
  out[1] = uv.y;
  return S_OK;
}

// A wire node that the face does not list is no error: the answer is S_OK with a negative index.
// Only something that is not a wire node is refused.
HRESULT FaceQv::XBRepFace_QV::FindWire(IBRepWire_QV* p, int* index) {
  if (!index) return S_OK;
  WireQv* wire = NodeBehind<WireQv>(p, IID_IBRepWire_QV);
  if (!wire) return DISP_E_PARAMNOTOPTIONAL;
  *index = m_outer->FindWire(wire);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::FindEdge(IBRepEdge_QV* p, int* indexInWire, int* wireIndex) {
  EdgeQv* e = NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV);
  if (!e) return DISP_E_PARAMNOTOPTIONAL;
  // An edge that is in none of the wires also gives S_OK; the caller tells it by the negative wire
  // number.
  WritePosition(m_outer->FindEdge(e), indexInWire, wireIndex);
  return S_OK;
}

HRESULT FaceQv::XBRepFace_QV::FindVertex(IBRepVertex_QV* p, int* indexInWire, int* wireIndex) {
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  WritePosition(m_outer->FindVertex(v), indexInWire, wireIndex);
  return S_OK;
}

}  // namespace QV
