#include "shape/mesh/BRepSampler.h"

#include <limits>

#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/planar/Circle2D.h"
#include "host/planar/LineStyle.h"
#include "host/tessel/Triangulation.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

constexpr double kLeastDeviation = 1e-10;
constexpr double kLeastInterval = 1e-8;
constexpr double kLeastSize = 1e-8;

void Append(LinkedStrip& strip, const gp_Pnt& p) { strip.AddPoint(float(p.X()), float(p.Y()), float(p.Z())); }

// The sampling of a curve over [first, last] into a strip the caller has appended: OCCT's sample
// points for a line; otherwise n + 1 points at equal parameter steps, n the size divided by the arc
// whose chord deviates by a hundredth of the deviation from a circle of the size as diameter.
// `size` is asked only for curves other than lines.
template <class Size>
bool FillStrip(LinkedStrip& strip, const Handle(Geom_Curve) & curve, double first, double last, double deviation,
               Size size) {
  if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
    TColgp_SequenceOfPnt points;
    const bool ok = ShapeAnalysis_Curve::GetSamplePoints(curve, first, last, points);
    for (const gp_Pnt& p : points) Append(strip, p);
    return ok;
  }
  if (curve->LastParameter() - curve->FirstParameter() < kLeastInterval) return false;
  const double s = size();
  if (!(s > kLeastSize)) return false;
  const double arc = Circle2D(s * 0.5).ChordDeviationToArcLength(deviation * 0.01);
  // The count is the size over the arc truncated; a count beyond int is held at the largest int.
  const double ratio = s / arc;
  int n = ratio < double(std::numeric_limits<int>::max()) ? int(ratio) : std::numeric_limits<int>::max();
  if (n > BRepSampler::kWideStripSegments && strip.GetStyle() &&
      strip.GetStyle()->GetWidth() > BRepSampler::kWideStripWidth)
    n = BRepSampler::kWideStripSegments;
  Append(strip, curve->Value(first));
  if (n == 0) return true;
  const double step = (last - first) / n;
  double t = first;
  for (int i = 1; i <= n; ++i) {
    t += step;
    Append(strip, curve->Value(t));
  }
  return true;
}

}  // namespace

BRepSampler::BRepSampler(Geometry* geometry) { AttachGeometry(geometry); }

bool BRepSampler::Sample(CurveSampling* sampling) {
  auto* geometry = dynamic_cast<BRepGeometry*>(GetGeometry());
  if (!sampling || !geometry || !geometry->GetShapeQv()) return false;
  return SampleShape(geometry->GetShapeQv(), GetDeviation(), sampling);
}

bool BRepSampler::SampleShape(ShapeQv* node, double deviation, CurveSampling* sampling) {
  if (!node || !sampling) return false;
  EdgeListQv edges;
  node->ListEdges(edges);
  bool any = false;
  try {
    for (EdgeQv* edge : edges) any = GetEdgeSampling(edge, deviation, sampling) || any;
  } catch (...) {
    ReleaseAll(edges);
    throw;
  }
  ReleaseAll(edges);
  return any;
}

bool BRepSampler::GetEdgeSampling(EdgeQv* edge, double deviation, CurveSampling* sampling) {
  return edge && GetEdgeSampling(edge->EdgeOc(), deviation, sampling);
}

bool BRepSampler::GetWireSampling(const TopoDS_Wire& wire, double deviation, CurveSampling* sampling) {
  if (!sampling) return false;
  for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next())
    GetEdgeSampling(TopoDS::Edge(it.Current()), deviation, sampling);
  return true;
}

bool BRepSampler::GetEdgeSampling(const TopoDS_Edge& edge, double deviation, CurveSampling* sampling) {
  if (!sampling || !(deviation > kLeastDeviation)) return false;
  LinkedStrip& strip = *sampling->AddLinkedStrip();
  const TopoDS_Edge unplaced = TopoDS::Edge(edge.Located(TopLoc_Location()));
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(unplaced, first, last);
  if (curve.IsNull()) return false;
  return FillStrip(strip, curve, first, last, deviation, [&] { return TopoDS_EdgeAdaptor::GetSizeEstim(edge); });
}

bool BRepSampler::GetCurveSampling(const Handle(Geom_Curve) & curve, double first, double last, double deviation,
                                   double size, CurveSampling* sampling) {
  // The deviation is checked as for an edge: a deviation of 0 would ask for endless points.
  if (!sampling || curve.IsNull() || !(deviation > kLeastDeviation)) return false;
  LinkedStrip& strip = *sampling->AddLinkedStrip();
  // A range whose first parameter lies beyond its last is empty (the bounds of an empty host range
  // are +-1e307): nothing to sample, where a line would be given points at those bounds.
  if (first > last) return false;
  return FillStrip(strip, curve, first, last, deviation, [&] { return size; });
}

}  // namespace QV
