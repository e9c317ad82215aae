// The edge node's product interface IBRepEdge_QV, its QueryInterface, its construction from a
// curve object and its statics. Curve and surface objects are read through the wrapper registry,
// vertex and face nodes through their own node interfaces.
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "host/basis/Range.h"
#include "host/linalg/SMat.h"
#include "interfaces/IBRepFace_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/ICurve2d_QV.h"
#include "interfaces/ICurve_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/geometry/Geom2d_CurveOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/VertexQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// Ends and sides share the indices 0 and 1. The test comes before the int is narrowed to unsigned
// char, where 256 would turn into 0 and pass for a real end.
bool IsEnd(int i) { return i == 0 || i == 1; }

// The curve object behind an ICurve_QV argument; null for null or a foreign object. `keep` holds
// the object while its handle is read.
Geom_CurveOI* CurveObject(IUnknown* p, ComPtr<IUnknown>& keep) {
  // The raw pointer returned is usable only as long as `keep` lives, so callers declare `keep` in
  // their own scope, ahead of the cast.
  return WrapperCast<Geom_CurveOI>(p, IID_ICurve_QV, keep);
}

void WritePoint(const SMat& p, double* out) { p.GetDataCopy(out); }

}  // namespace

EdgeQv::EdgeQv(IUnknown* curveObject) : ShapeQv(ShapeType_Edge) {
  ComPtr<IUnknown> keep;
  if (Geom_CurveOI* curve = CurveObject(curveObject, keep)) {
    // Init may replace the handle it is given; the curve object keeps its own.
    Handle(Geom_Curve) c = curve->Val();
    Init(c);
  }
}

HRESULT EdgeQv::QueryInterface(REFIID iid, void** out) {
  // The table is built once, on the first query. IID_IUnknown is answered by the same subobject as
  // IBRepEdge_QV, which keeps COM identity: two IUnknown queries on one node give equal pointers.
  static const QiTable<EdgeQv> table{
      QiPart<&EdgeQv::m_xBRepEdge_QV>(IID_IBRepEdge_QV),
      QiPart<&EdgeQv::m_xBRepEdge_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

HRESULT EdgeQv::CreateEdge(const TopoDS_Edge& edge, IBRepEdge_QV** out) {
  // The node is made without an assembly and without a parent, so it stands alone.
  ShapeQv* node = Create(edge, nullptr, nullptr);
  if (!node) return E_UNEXPECTED;
  // The creation reference goes back: a null out-pointer leaves nobody, and the node is freed.
  return HandOutCreated(node, IID_IBRepEdge_QV, out);
}

EdgeQv* EdgeQv::GetInverse(IBRepEdge_QV* p) { return NodeBehind<EdgeQv>(p, IID_IBRepEdge_QV); }

// A reference cannot stand for "no node", so the node is demanded with an error text here, where
// GetInverse hands back a pointer.
TopoDS_Edge& EdgeQv::Oc(IBRepEdge_QV* p) {
  return RequireNode<EdgeQv>(p, IID_IBRepEdge_QV, "EdgeQv::Oc: not an edge node").EdgeOc();
}

// ---- IBRepEdge_QV ------------------------------------------------------------------------------

HRESULT EdgeQv::XBRepEdge_QV::GetCurve(IUnknown** out) {
  if (!out) return S_OK;
  Geom_CurveOI* curve = NewWrapper<Geom_CurveOI>();
  // An edge without a 3D curve still yields a curve object, one that holds a null handle;
  // GetPCurve answers a null pointer in the like case.
  if (curve) curve->Val() = m_outer->GetCurve();
  return HandOutWrapperAs<ICurve_QV>(curve, out);
}

HRESULT EdgeQv::XBRepEdge_QV::SetCurve(IUnknown* p) {
  ComPtr<IUnknown> keep;
  Geom_CurveOI* curve = CurveObject(p, keep);
  if (!curve) return DISP_E_PARAMNOTOPTIONAL;
  // The edge may trim the handle it is given; the curve object keeps its own.
  Handle(Geom_Curve) c = curve->Val();
  // A curve object holding a null handle leaves the edge unchanged, since the edge returns at once
  // for it; the answer is S_OK all the same.
  m_outer->SetCurve(c);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::SetCurveEnds(IUnknown* p, double* start, double* end) {
  if (!start || !end) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  Geom_CurveOI* curve = CurveObject(p, keep);
  if (!curve) return DISP_E_PARAMNOTOPTIONAL;
  Handle(Geom_Curve) c = curve->Val();
  // The two points do more than trim the curve: the edge moves its vertices onto them and takes
  // its range from their projections on the curve.
  SMat a(start), b(end);
  m_outer->SetCurve(c, a, b);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::SetCurveRange(IUnknown* p, double first, double last) {
  // Written as a negation so that a NaN limit is refused too. The range must be longer than
  // 0.0001: 0 to 0.5 passes, 0 to 0.00005 does not.
  if (!(last - 0.0001 > first)) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  Geom_CurveOI* curve = CurveObject(p, keep);
  if (!curve) return DISP_E_PARAMNOTOPTIONAL;
  Handle(Geom_Curve) c = curve->Val();
  double range[2] = {first, last};
  m_outer->SetCurve(c, range);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetVertex(int end, IUnknown** out) {
  if (!out) return S_OK;
  if (!IsEnd(end)) return DISP_E_PARAMNOTOPTIONAL;
  VertexQv* v = m_outer->GetVertex((unsigned char)end);
  // An end without a vertex node is an error here, whereas GetFace reports an empty side as S_OK
  // with a null pointer.
  if (!v) return E_UNEXPECTED;
  return QueryAs(v, IID_IBRepVertex_QV, out);
}

HRESULT EdgeQv::XBRepEdge_QV::SetVertex(int end, IUnknown* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  if (!IsEnd(end)) return DISP_E_BADINDEX;
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  // The edge ignores a vertex that this end already holds, and ignores the call while it has no
  // OCCT shape.
  m_outer->SetEnd((unsigned char)end, v);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetPCurve(int side, double* first, double* last, IUnknown** out) {
  if (!out) return S_OK;
  if (!IsEnd(side)) return ERROR_INVALID_INDEX;
  // The `false` keeps this a pure read: a missing p-curve is reported as null and is not built by
  // an Init of the edge.
  double range[2] = {0.0, 0.0};
  const Handle(Geom2d_Curve) c = m_outer->GetPCurve((unsigned char)side, false, range);
  if (c.IsNull()) {
    *out = nullptr;
    return S_OK;
  }
  Geom2d_CurveOI* curve = NewWrapper<Geom2d_CurveOI>();
  if (!curve) return E_NOINTERFACE;
  curve->Val() = c;
  const HRESULT hr = HandOutWrapperAs<ICurve2d_QV>(curve, out);
  // The limits are written only after the curve has been handed out, so a failed call leaves
  // `first` and `last` as they were.
  if (hr != S_OK) return hr;
  if (first) *first = range[0];
  if (last) *last = range[1];
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::PutPCurve(int side, IUnknown* p, double* uv) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  if (!IsEnd(side)) return DISP_E_BADINDEX;
  // A side without a face, or whose face has no shape or no surface, gives the p-curve no place:
  // a failure, nothing changed.
  Handle(Geom_Surface) surface = m_outer->GetSurface((unsigned char)side);
  if (surface.IsNull()) return E_UNEXPECTED;
  ComPtr<IUnknown> keep;
  Geom2d_CurveOI* curve = WrapperCast<Geom2d_CurveOI>(p, IID_ICurve2d_QV, keep);
  if (!curve || curve->Val().IsNull()) return DISP_E_PARAMNOTOPTIONAL;
  // With `uv` the vertices go to the surface points at those parameters; without it the edge looks
  // for the range itself. The typed null below picks the overload, as a bare nullptr would fit
  // both the Range and the double pointer.
  Handle(Geom2d_Curve) c = curve->Val();
  // The face's stored surface: the edge finds its side by it, also for a placed face.
  if (uv)
    m_outer->SetPCurve(c, surface, uv);
  else
    m_outer->SetPCurve(c, surface, static_cast<Range*>(nullptr));
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::SetPCurve(int side, IUnknown* curve2d) { return PutPCurve(side, curve2d, nullptr); }

HRESULT EdgeQv::XBRepEdge_QV::SetPCurveRange(int side, IUnknown* curve2d, double* uvStart, double* uvEnd) {
  if (!curve2d || !uvStart || !uvEnd) return DISP_E_PARAMNOTOPTIONAL;
  // Order is start u, start v, end u, end v: a start of (0, 1) and an end of (2, 3) give {0, 1, 2,
  // 3}.
  double uv[4] = {uvStart[0], uvStart[1], uvEnd[0], uvEnd[1]};
  return PutPCurve(side, curve2d, uv);
}

HRESULT EdgeQv::XBRepEdge_QV::GetRange(double* first, double* last) {
  const Range range = m_outer->GetRange();
  if (first) *first = range.lower;
  if (last) *last = range.upper;
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::SetRange(double first, double last, VARIANT_BOOL* ok) {
  if (ok) *ok = VARIANT_TRUE;
  // A refused range is told through `ok`, not the result code. Equal limits fail, as 1 > 1 - 1e-8,
  // and then the edge is not touched.
  const bool done = !(first > last - 1e-8) && m_outer->SetRange(first, last);
  if (!done && ok) *ok = VARIANT_FALSE;
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetPoint(double t, double* p) {
  if (!p) return S_OK;
  SMat point;
  m_outer->GetPoint(t, point);
  WritePoint(point, p);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetPointAt(double ratio, double* p) {
  if (!p) return S_OK;
  SMat point;
  m_outer->GetPointAt(ratio, point);
  WritePoint(point, p);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::FindVertex(IUnknown* p, int* end) {
  if (!end) return S_OK;
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  *end = m_outer->FindVertex(v);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetOtherVertex(IUnknown* p, IUnknown** out) {
  if (!out) return S_OK;
  VertexQv* v = NodeBehind<VertexQv>(p, IID_IBRepVertex_QV);
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  *out = nullptr;
  // On a closed edge both ends hold one node, so the vertex is found at end 0 and the "other"
  // vertex is that same node.
  const int end = m_outer->FindVertex(v);
  if (end < 0) return S_OK;
  VertexQv* other = m_outer->GetVertex((unsigned char)(1 - end));
  return other ? QueryAs(other, IID_IBRepVertex_QV, out) : S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetFace(int side, IUnknown** out) {
  if (!out) return S_OK;
  if (!IsEnd(side)) return DISP_E_BADINDEX;
  *out = nullptr;
  FaceQv* f = m_outer->GetFace((unsigned char)side);
  return f ? QueryAs(f, IID_IBRepFace_QV, out) : S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::GetOtherFace(IUnknown* face, IUnknown** out) {
  if (!out) return S_OK;
  *out = nullptr;
  // The -1 survives when the lookup fails, and a face not on this edge also gives -1. In the
  // second case the answer is S_OK with a null face; side 1 leads to side 0.
  int side = -1;
  const HRESULT hr = FindFace(face, &side);
  if (hr != S_OK || !IsEnd(side)) return hr;
  FaceQv* other = m_outer->GetFace((unsigned char)(1 - side));
  return other ? QueryAs(other, IID_IBRepFace_QV, out) : S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::FindFace(IUnknown* p, int* side) {
  if (!side) return S_OK;
  FaceQv* f = NodeBehind<FaceQv>(p, IID_IBRepFace_QV);
  if (!f) return DISP_E_PARAMNOTOPTIONAL;
  *side = m_outer->FindFace(f);
  return S_OK;
}

HRESULT EdgeQv::XBRepEdge_QV::FindSurface(IUnknown* p, int* side) {
  if (!side) return S_OK;
  ComPtr<IUnknown> keep;
  // The match made below is by surface handle, not by geometry: an equal surface held as a
  // separate object answers -1.
  Geom_SurfaceOI* surface = WrapperCast<Geom_SurfaceOI>(p, IID_IUVSurface_QV, keep);
  if (!surface) return DISP_E_PARAMNOTOPTIONAL;
  *side = m_outer->FindSurface(surface->Val());
  return S_OK;
}

}  // namespace QV
