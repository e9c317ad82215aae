#include "shape/convert/TopoDS_EdgeAdaptor.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "host/basis/Double.h"
#include "host/linalg/SMat.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TShapeChildren.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/convert/TopoDS_VertexAdaptor.h"

namespace QV {
namespace {

// Parameter value of a missing vertex parameter.
constexpr double kNoParameter = -1e307;
// Bounds that MakeEdge trims unbounded curves to.
constexpr double kTrimBound = 100000.0;

const BRep_TEdge* TEdgeOf(const TopoDS_Edge& edge) {
  return edge.IsNull() ? nullptr : dynamic_cast<const BRep_TEdge*>(edge.TShape().get());
}

BRep_TEdge* ChangeTEdgeOf(const TopoDS_Edge& edge) {
  return edge.IsNull() ? nullptr : dynamic_cast<BRep_TEdge*>(edge.TShape().get());
}

bool HasCurve3D(const TopoDS_Edge& edge) { return !TopoDS_EdgeAdaptor::GetCurve(edge).IsNull(); }

// The curve parameter of an end: the first parameter for the start of a FORWARD edge and for the
// end of any other, the last otherwise.
double EndParameter(const TopoDS_Edge& edge, unsigned char end, double first, double last) {
  const bool forward = edge.Orientation() == TopAbs_FORWARD;
  return (end == 0) == forward ? first : last;
}

// The period of a periodic curve, or of the periodic curve a trimmed curve is cut from (OCCT
// evaluates a trimmed curve beyond its trim, and edges use that); 0 for any other curve.
double PeriodOf(const Handle(Geom_Curve) & c) {
  const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(c);
  const Handle(Geom_Curve) basis = trimmed.IsNull() ? c : trimmed->BasisCurve();
  return basis->IsPeriodic() ? basis->Period() : 0.0;
}

// A point where a curve meets itself has several parameters: a periodic curve's repeat every
// period, and the two ends of a curve whose end points coincide within `tol` (a full turn of a
// trimmed circle counts as neither closed nor periodic). The one nearest `own`, the edge's current
// limit at that end, is taken; with `other`, the limit of the other end, it is kept on its side of
// it (index 0 below, index 1 above) and within one period of it, so that the two ends make a range.
double OrderedParameter(const Handle(Geom_Curve) & c, int index, double t, double own, const double* other,
                        double tol) {
  const double eps = Precision::PConfusion();
  if (const double p = PeriodOf(c)) {
    t += p * std::round((own - t) / p);
    if (other && index == 0) {
      if (t >= *other)
        t -= p;
      else if (*other - t > p + eps)
        t += p;
    } else if (other) {
      if (t <= *other)
        t += p;
      else if (t - *other > p + eps)
        t -= p;
    }
    return t;
  }
  const double f = c->FirstParameter(), l = c->LastParameter();
  const bool atFirst = std::fabs(t - f) <= eps;
  if ((atFirst || std::fabs(t - l) <= eps) && !Precision::IsInfinite(f) && !Precision::IsInfinite(l) &&
      c->Value(f).Distance(c->Value(l)) <= tol) {
    const double alt = atFirst ? l : f;
    const bool keepsOrder = !other || (index == 0 ? alt < *other : alt > *other);
    if (keepsOrder && std::fabs(alt - own) < std::fabs(t - own)) return alt;
  }
  return t;
}

// Whether a representation holds c as its first p-curve, or as its second on a closed surface.
bool HoldsPCurve(const Handle(BRep_CurveRepresentation) & rep, const Handle(Geom2d_Curve) & c) {
  if (rep->IsCurveOnSurface() && rep->PCurve() == c) return true;
  return rep->IsCurveOnClosedSurface() && rep->PCurve2() == c;
}

// Whether t lies within the curve's own parameter range (1e-10), as a range limit must. A
// periodic curve (PeriodOf) is defined at every parameter: the edges on a circle run past 2 pi as
// often as not.
bool InCurveRange(const Handle(Geom_Curve) & c, double t) {
  return PeriodOf(c) > 0.0 || Range(c->FirstParameter(), c->LastParameter()).In(t, 1e-10);
}

// The point of the located 3D curve at t; false without a 3D curve.
bool CurvePoint(const TopoDS_Edge& edge, double t, gp_Pnt& p) {
  Handle(Geom_Curve) c = TopoDS_EdgeAdaptor::GetCurve(edge);
  if (c.IsNull()) return false;
  c->D0(t, p);
  return true;
}

// The parameter of the edge's vertex at the start (index 0) or end (1) of the curve's range,
// placed as OrderedParameter places it; -1e307 without a curve or without that vertex. The vertex
// takes a curve end's parameter only within its own tolerance (at most 0.01): a coarser precision
// puts both vertices of a short edge at the curve's start.
double VertexParameter(const TopoDS_Edge& edge, const Handle(Geom_Curve) & c, int index, double own,
                       const double* other) {
  if (c.IsNull()) return kNoParameter;
  TopoDS_Vertex v;
  TopoDS_EdgeAdaptor::GetVertex(edge, index, v);
  if (v.IsNull()) return kNoParameter;
  SMat p;
  TopoDS_VertexAdaptor::ToPt(v, p);
  const double tol = std::min(0.01, BRep_Tool::Tolerance(v));
  // A vertex within its tolerance of the curve's point at the current limit lies there already.
  if (!Precision::IsInfinite(own) && BRep_Tool::Pnt(v).Distance(c->Value(own)) <= BRep_Tool::Tolerance(v)) return own;
  const double t = CurveAdaptor::GetParameter(c, p, tol);
  return OrderedParameter(c, index, t, own, other, std::max(tol, Precision::Confusion()));
}

}  // namespace

// ---- Curve and range ---------------------------------------------------------------------------

Handle(Geom_Curve) TopoDS_EdgeAdaptor::GetCurve(const TopoDS_Edge& edge) {
  double range[2];
  return GetCurve(edge, range);
}

Handle(Geom_Curve) TopoDS_EdgeAdaptor::GetCurve(const TopoDS_Edge& edge, double range[2]) {
  range[0] = range[1] = 0.0;
  if (TEdgeOf(edge) == nullptr) return Handle(Geom_Curve)();
  return BRep_Tool::Curve(edge, range[0], range[1]);
}

Handle(Geom_Curve) TopoDS_EdgeAdaptor::GetCurveLocal(const TopoDS_Edge& edge) {
  if (TEdgeOf(edge) == nullptr) return Handle(Geom_Curve)();
  TopLoc_Location location;
  double first = 0.0, last = 0.0;
  return BRep_Tool::Curve(edge, location, first, last);
}

Handle(BRep_GCurve) TopoDS_EdgeAdaptor::Get3DCurve(const TopoDS_Edge& edge) {
  const BRep_TEdge* te = TEdgeOf(edge);
  if (te == nullptr) return Handle(BRep_GCurve)();
  Handle(BRep_CurveRepresentation) last;
  for (BRep_ListIteratorOfListOfCurveRepresentation it(te->Curves()); it.More(); it.Next()) {
    last = it.Value();
    Handle(BRep_GCurve) g = Handle(BRep_GCurve)::DownCast(last);
    if (!g.IsNull() && g->IsCurve3D()) return g;
  }
  return Handle(BRep_GCurve)::DownCast(last);
}

Range TopoDS_EdgeAdaptor::GetRange(const TopoDS_Edge& edge) {
  if (TEdgeOf(edge) == nullptr) return Range();
  double first = 0.0, last = 0.0;
  BRep_Tool::Range(edge, first, last);
  return Range(first, last);
}

// ---- Points along the edge ---------------------------------------------------------------------

void TopoDS_EdgeAdaptor::GetEnd(const TopoDS_Edge& edge, unsigned char end, gp_Pnt& p) {
  double range[2];
  Handle(Geom_Curve) c = GetCurve(edge, range);
  if (c.IsNull()) return;
  c->D0(EndParameter(edge, end, range[0], range[1]), p);
}

void TopoDS_EdgeAdaptor::GetEndTangent(const TopoDS_Edge& edge, unsigned char end, gp_Pnt& p, gp_Vec& d1) {
  double range[2];
  Handle(Geom_Curve) c = GetCurve(edge, range);
  if (c.IsNull()) return;
  c->D1(EndParameter(edge, end, range[0], range[1]), p, d1);
}

void TopoDS_EdgeAdaptor::GetPoint(const TopoDS_Edge& edge, double t, gp_Pnt& p) { CurvePoint(edge, t, p); }

void TopoDS_EdgeAdaptor::GetPointAt(const TopoDS_Edge& edge, double s, gp_Pnt& p) {
  double range[2];
  Handle(Geom_Curve) c = GetCurve(edge, range);
  if (c.IsNull()) return;
  c->D0(Range::GetPoint(s, range[0], range[1]), p);
}

double TopoDS_EdgeAdaptor::GetChordLength(const TopoDS_Edge& edge) {
  if (!HasCurve3D(edge)) return 0.0;
  gp_Pnt a, b;
  GetEnd(edge, 0, a);
  GetEnd(edge, 1, b);
  return a.Distance(b);
}

double TopoDS_EdgeAdaptor::GetSizeEstim(const TopoDS_Edge& edge) {
  gp_Pnt a, b;
  GetEnd(edge, 0, a);
  GetEnd(edge, 1, b);
  const double chord = a.Distance(b);
  double range[2];
  Handle(Geom_Curve) c = GetCurve(edge, range);
  if (c.IsNull() || !(range[0] > -1e306 && range[1] < 1e306)) return chord;
  const double d = a.Distance(c->Value(0.5 * (range[0] + range[1])));
  return d > chord ? d : chord;
}

// ---- Vertices ----------------------------------------------------------------------------------

TopoDS_Vertex TopoDS_EdgeAdaptor::GetVertex(const TopoDS_Edge& edge, unsigned char end) {
  if (edge.IsNull()) return TopoDS_Vertex();
  ShapeAnalysis_Edge sae;
  return end == 0 ? sae.FirstVertex(edge) : sae.LastVertex(edge);
}

void TopoDS_EdgeAdaptor::GetVertex(const TopoDS_Edge& edge, int index, TopoDS_Vertex& v) {
  if (edge.IsNull() || index < 0 || index > 1) return;
  const TopAbs_Orientation wanted = index == 0 ? TopAbs_FORWARD : TopAbs_REVERSED;
  // Explored from the FORWARD edge, a vertex keeps its stored orientation: the vertex at the start
  // (index 0) or the end (index 1) of the curve's range, whatever the edge's own orientation.
  for (TopExp_Explorer ex(edge.Oriented(TopAbs_FORWARD), TopAbs_VERTEX); ex.More(); ex.Next()) {
    if (ex.Current().Orientation() == wanted) {
      v = TopoDS::Vertex(ex.Current());
      return;
    }
  }
}

TopoDS_Vertex* TopoDS_EdgeAdaptor::GetVertexRef(const TopoDS_Edge& edge, unsigned char end) {
  if (edge.IsNull()) return nullptr;
  const TopAbs_Orientation wanted = end == 0 ? TopAbs_FORWARD : TopAbs_REVERSED;
  for (TopoDS_ListIteratorOfListOfShape it(TShapeChildren::Of(edge)); it.More(); it.Next()) {
    TopoDS_Shape& stored = it.ChangeValue();
    if (stored.ShapeType() == TopAbs_VERTEX && stored.Orientation() == wanted) return &TopoDS::Vertex(stored);
  }
  return nullptr;
}

void TopoDS_EdgeAdaptor::GetEndFromVertex(const TopoDS_Edge& edge, unsigned char end, SMat& p) {
  TopoDS_Vertex v;
  GetVertex(edge, end == 0 ? 0 : 1, v);
  if (!v.IsNull()) TopoDS_VertexAdaptor::ToPt(v, p);
}

double TopoDS_EdgeAdaptor::GetParamFromVertex(const TopoDS_Edge& edge, unsigned char end) {
  double range[2];
  const Handle(Geom_Curve) c = GetCurve(edge, range);
  const int index = end == 0 ? 0 : 1;
  return VertexParameter(edge, c, index, range[index], &range[1 - index]);
}

Range TopoDS_EdgeAdaptor::GetRangeFromVertices(const TopoDS_Edge& edge) {
  double range[2];
  const Handle(Geom_Curve) c = GetCurve(edge, range);
  // Both ends move: the lower is placed freely, the upper after it.
  const double lower = VertexParameter(edge, c, 0, range[0], nullptr);
  const double upper = VertexParameter(edge, c, 1, range[1], lower > kNoParameter ? &lower : &range[0]);
  return Range(lower, upper);
}

// ---- P-curves ----------------------------------------------------------------------------------

Handle(Geom2d_Curve) TopoDS_EdgeAdaptor::GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face) {
  double first = 0.0, last = 0.0;
  return GetPCurve(edge, face, first, last);
}

Handle(Geom2d_Curve) TopoDS_EdgeAdaptor::GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, double& first,
                                                   double& last) {
  if (TEdgeOf(edge) == nullptr || face.IsNull()) return Handle(Geom2d_Curve)();
  return BRep_Tool::CurveOnSurface(edge, face, first, last);
}

Handle(Geom2d_Curve) TopoDS_EdgeAdaptor::GetPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, double range[2]) {
  return GetPCurve(edge, face, range[0], range[1]);
}

Handle(BRep_GCurve) TopoDS_EdgeAdaptor::GetPCurveReperesentation(const TopoDS_Edge& edge,
                                                                 const Handle(Geom2d_Curve) & c) {
  const BRep_TEdge* te = TEdgeOf(edge);
  if (te == nullptr || c.IsNull()) return Handle(BRep_GCurve)();
  for (BRep_ListIteratorOfListOfCurveRepresentation it(te->Curves()); it.More(); it.Next()) {
    if (HoldsPCurve(it.Value(), c)) return Handle(BRep_GCurve)::DownCast(it.Value());
  }
  return Handle(BRep_GCurve)();
}

bool TopoDS_EdgeAdaptor::HasPCurve(const TopoDS_Edge& edge) { return HasPCurve(edge, 0) || HasPCurve(edge, 1); }

bool TopoDS_EdgeAdaptor::HasPCurve(const TopoDS_Edge& edge, const TopoDS_Face& face) {
  if (TEdgeOf(edge) == nullptr || face.IsNull()) return false;
  try {
    TopLoc_Location location;
    const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
    return ShapeAnalysis_Edge().HasPCurve(edge, surface, location);
  } catch (...) {
    return false;
  }
}

bool TopoDS_EdgeAdaptor::HasPCurve(const TopoDS_Edge& edge, int index) {
  const BRep_TEdge* te = TEdgeOf(edge);
  if (te == nullptr || index < 0 || index > 1) return false;
  try {
    for (BRep_ListIteratorOfListOfCurveRepresentation it(te->Curves()); it.More(); it.Next()) {
      const Handle(BRep_CurveRepresentation)& rep = it.Value();
      if (index == 0 && rep->IsCurveOnSurface() && !rep->PCurve().IsNull()) return true;
      if (index == 1 && rep->IsCurveOnClosedSurface() && !rep->PCurve2().IsNull()) return true;
    }
  } catch (...) {
  }
  return false;
}

// ---- Tests -------------------------------------------------------------------------------------

bool TopoDS_EdgeAdaptor::IsDegenerated(const TopoDS_Edge& edge) {
  return TEdgeOf(edge) != nullptr && BRep_Tool::Degenerated(edge);
}

bool TopoDS_EdgeAdaptor::IsZeroLength(const TopoDS_Edge& edge, double tol) {
  if (!edge.IsNull()) {
    if (edge.Closed()) return false;
    // OCCT's builders never mark an edge closed; an edge that starts and ends on one vertex (a full
    // circle, say) is closed all the same, unless it is degenerated.
    if (!IsDegenerated(edge) && BRep_Tool::IsClosed(edge)) return false;
    // So is one that runs once round a closed curve on two vertices at one point, as MakeEdge
    // makes a full circle.
    double range[2];
    const Handle(Geom_Curve) c = GetCurve(edge, range);
    if (!c.IsNull() && !IsDegenerated(edge)) {
      if (c->IsPeriodic() && range[1] - range[0] >= c->Period() - 1e-9) return false;
      if (!c->IsPeriodic() && c->IsClosed() && std::fabs(range[0] - c->FirstParameter()) <= 1e-9 &&
          std::fabs(range[1] - c->LastParameter()) <= 1e-9)
        return false;
    }
  }
  return tol > GetChordLength(edge);
}

bool TopoDS_EdgeAdaptor::IsSameGeometry(const TopoDS_Edge& e1, const TopoDS_Edge& e2, double tol) {
  if (e1.TShape() == e2.TShape() && MatrOCCAdaptor::IsSameLocation(e1.Location(), e2.Location(), 0.001)) return true;
  gp_Pnt a, start2, end2;
  GetEnd(e1, 0, a);
  GetEnd(e2, 0, start2);
  GetEnd(e2, 1, end2);
  if (a.Distance(end2) > tol && a.Distance(start2) > tol) return false;
  gp_Pnt m1, m2;
  GetPointAt(e1, 0.5, m1);
  GetPointAt(e2, 0.5, m2);
  return m1.Distance(m2) <= tol;
}

// ---- Adjacent faces ----------------------------------------------------------------------------

int TopoDS_EdgeAdaptor::GetFaces(const TopoDS_Edge& edge, const TopoDS_Shape& shape, TopoDS_Face faces[2]) {
  if (edge.IsNull() || shape.IsNull()) return 0;
  TopTools_IndexedDataMapOfShapeListOfShape map;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, map);
  const int index = map.FindIndex(edge);
  if (index == 0) return 0;
  int n = 0;
  for (TopTools_ListIteratorOfListOfShape it(map(index)); it.More() && n < 2; it.Next()) {
    if (n == 1 && faces[0].IsSame(it.Value())) continue;
    faces[n++] = TopoDS::Face(it.Value());
  }
  return n;
}

int TopoDS_EdgeAdaptor::GetAdjacentFaceUV(const TopoDS_Edge& edge, gp_Pnt P, const TopoDS_Shape& shape,
                                          TopoDS_Face faces[2], gp_Pnt2d uv[2]) {
  const int n = GetFaces(edge, shape, faces);
  for (int i = 0; i < n; ++i) uv[i] = TopoDS_FaceAdaptor::GetPointUV(faces[i], P);
  return n;
}

int TopoDS_EdgeAdaptor::GetAdjacentFaceNormals(const TopoDS_Edge& edge, gp_Pnt P, const TopoDS_Shape& shape,
                                               TopoDS_Face faces[2], gp_Vec normals[2]) {
  gp_Pnt2d uv[2];
  const int n = GetAdjacentFaceUV(edge, P, shape, faces, uv);
  for (int i = 0; i < n; ++i) {
    BRepGProp_Face prop(faces[i]);
    gp_Pnt p;
    prop.Normal(uv[i].X(), uv[i].Y(), p, normals[i]);
  }
  return n;
}

// ---- Construction and changes ------------------------------------------------------------------

void TopoDS_EdgeAdaptor::MakeEdge(const Handle(Geom_Curve) & curve, TopoDS_Edge& edge) {
  if (curve.IsNull()) return;
  Handle(Geom_Curve) c = curve;
  double first = curve->FirstParameter();
  double last = curve->LastParameter();
  if (first < -kTrimBound || last > kTrimBound) {
    Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve);
    if (!trimmed.IsNull())
      trimmed->SetTrim(-kTrimBound, kTrimBound, true, true);
    else
      c = new Geom_TrimmedCurve(curve, -kTrimBound, kTrimBound, true, true);
    first = -kTrimBound;
    last = kTrimBound;
  }
  BRep_Builder builder;
  if (edge.IsNull()) builder.MakeEdge(edge);
  edge.TShape()->Free(true);

  TopoDS_Vertex v0, v1;
  builder.MakeVertex(v0);
  builder.UpdateVertex(v0, c->Value(first), 0.01);
  builder.MakeVertex(v1);
  builder.UpdateVertex(v1, c->Value(last), 0.01);
  v0.Orientation(TopAbs_FORWARD);
  v1.Orientation(TopAbs_REVERSED);
  builder.Add(edge, v0);
  builder.Add(edge, v1);
  builder.UpdateEdge(edge, c, TopLoc_Location(), 0.001);

  // A vertex parameter one period back only where the range wraps round the seam.
  double p0 = first;
  if (first > last - 1e-9 && c->IsPeriodic()) p0 = first - c->Period();
  builder.UpdateVertex(v0, p0, edge, 0.01);
  builder.UpdateVertex(v1, last, edge, 0.01);
}

void TopoDS_EdgeAdaptor::SetDegenerated(TopoDS_Edge& edge, bool degenerated) {
  if (TEdgeOf(edge) == nullptr) return;
  BRep_Builder().Degenerated(edge, degenerated);
}

void TopoDS_EdgeAdaptor::Remove3DCurves(TopoDS_Edge& edge) {
  BRep_TEdge* te = ChangeTEdgeOf(edge);
  if (te == nullptr) return;
  BRep_ListOfCurveRepresentation& list = te->ChangeCurves();
  for (BRep_ListIteratorOfListOfCurveRepresentation it(list); it.More();) {
    if (!Handle(BRep_GCurve)::DownCast(it.Value()).IsNull() && it.Value()->IsCurve3D())
      list.Remove(it);
    else
      it.Next();
  }
  te->Modified(true);
}

void TopoDS_EdgeAdaptor::RemovePCurve(TopoDS_Edge& edge, const Handle(Geom2d_Curve) & c) {
  BRep_TEdge* te = ChangeTEdgeOf(edge);
  if (te == nullptr || c.IsNull()) return;
  BRep_ListOfCurveRepresentation& list = te->ChangeCurves();
  for (BRep_ListIteratorOfListOfCurveRepresentation it(list); it.More(); it.Next()) {
    if (HoldsPCurve(it.Value(), c)) {
      list.Remove(it);
      te->Modified(true);
      return;
    }
  }
}

void TopoDS_EdgeAdaptor::SetPCurveRange(const TopoDS_Edge& edge, const TopoDS_Face& face, double first, double last) {
  if (face.IsNull()) return;
  Handle(BRep_GCurve) rep = GetPCurveReperesentation(edge, GetPCurve(edge, face));
  if (rep.IsNull()) return;
  rep->SetRange(first, last);
  edge.TShape()->Modified(true);
}

bool TopoDS_EdgeAdaptor::SetLimit(TopoDS_Edge& edge, unsigned char end, double t, bool moveVertex) {
  Handle(Geom_Curve) c = GetCurve(edge);
  if (c.IsNull() || !InCurveRange(c, t)) return false;
  const int index = end == 0 ? 0 : 1;

  BRep_Builder builder;
  Range range = GetRange(edge);
  if (!Double::IsEqual(range.GetLimit(index), t, 1e-10)) {
    range.SetLimit(index, t);
    builder.Range(edge, range.lower, range.upper);
  }

  if (moveVertex && std::fabs(t) < 1e19) {
    const gp_Pnt p = c->Value(t);
    TopoDS_Vertex v;
    GetVertex(edge, index, v);
    if (v.IsNull()) {
      builder.MakeVertex(v);
      v.Orientation(index == 0 ? TopAbs_FORWARD : TopAbs_REVERSED);
      edge.TShape()->Free(true);
      builder.Add(edge, v);
    }
    builder.UpdateVertex(v, p, ShapeAdaptor::GetTolerance(v));
  }
  return true;
}

bool TopoDS_EdgeAdaptor::SetRange(TopoDS_Edge& edge, const Range& range, const bool moveVertex[2]) {
  if (edge.IsNull() || !range.IsValid()) return false;
  // Both limits are checked before either is set: a refused upper limit must not leave the lower
  // one moved, the edge's range inverted.
  const Handle(Geom_Curve) c = GetCurve(edge);
  if (c.IsNull() || !InCurveRange(c, range.lower) || !InCurveRange(c, range.upper)) return false;
  if (!SetLimit(edge, 0, range.lower, moveVertex[0])) return false;
  return SetLimit(edge, 1, range.upper, moveVertex[1]);
}

bool TopoDS_EdgeAdaptor::UpdateCurveLimit(TopoDS_Edge& edge, unsigned char end) {
  const double t = GetParamFromVertex(edge, end);
  if (t < -1e306) return false;
  return SetLimit(edge, end, t, false);
}

bool TopoDS_EdgeAdaptor::UpdateCurveRange(TopoDS_Edge& edge) {
  if (!HasCurve3D(edge)) return false;
  const bool keep[2] = {false, false};
  return SetRange(edge, GetRangeFromVertices(edge), keep);
}

bool TopoDS_EdgeAdaptor::UpdateVertices(TopoDS_Edge& edge) {
  double range[2];
  Handle(Geom_Curve) c = GetCurve(edge, range);
  if (c.IsNull()) return false;
  BRep_Builder builder;
  for (int index = 0; index < 2; ++index) {
    TopoDS_Vertex v;
    GetVertex(edge, index, v);
    if (v.IsNull()) continue;
    builder.UpdateVertex(v, c->Value(range[index]), ShapeAdaptor::GetTolerance(v));
  }
  return true;
}

double* TopoDS_EdgeAdaptor::SampleEdge(const TopoDS_Edge& edge, double deflection, int& n, double* length) {
  n = 0;
  if (TEdgeOf(edge) == nullptr) return nullptr;
  BRepAdaptor_Curve curve(edge);
  GCPnts_QuasiUniformDeflection sampler(curve, deflection, GeomAbs_C1);
  n = sampler.NbPoints();  // raises StdFail_NotDone when the sampler failed
  if (n <= 0) {
    n = 0;
    return nullptr;
  }
  double* xyz = new double[3 * size_t(n)];
  gp_Pnt previous;
  for (int i = 1; i <= n; ++i) {
    const gp_Pnt p = curve.Value(sampler.Parameter(i));
    xyz[3 * (i - 1)] = p.X();
    xyz[3 * (i - 1) + 1] = p.Y();
    xyz[3 * (i - 1) + 2] = p.Z();
    if (length != nullptr && i > 1) *length += previous.Distance(p);
    previous = p;
  }
  return xyz;
}

}  // namespace QV
