#include "shape/geometry/ShapeRayIntersector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Lin.hxx>

#include "host/basis/Range.h"
#include "host/linalg/Ray.h"
#include "host/meshcore/SimplIntersInfoEx.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

constexpr double kNoHit = 1e307;

// The nearest hit among the candidates (a later one only with a strictly smaller parameter); its
// record appended to the list as a new record. True when one hit.
template <class Node, class Hit>
bool AppendNearest(const std::vector<Node*>& candidates, Hit hit, CPtrList* list) {
  double best = kNoHit;
  SimplIntersInfoEx bestRecord;
  for (Node* n : candidates) {
    SimplIntersInfoEx record;
    const double t = hit(n, record);
    if (t > 1e306 || !(t < best)) continue;
    best = t;
    bestRecord.Copy(record);
  }
  if (best > 1e306) return false;
  if (list) list->AddTail(new SimplIntersInfoEx(bestRecord));
  return true;
}

// The edge's curve over the edge's range: the extrema of the whole curve (a line without end, the
// whole circle of an arc) would meet the ray where there is no edge.
Handle(Geom_Curve) EdgePart(const EdgeQv& edge) {
  const Handle(Geom_Curve) curve = edge.GetCurve();
  if (curve.IsNull()) return curve;
  const Range range = edge.GetRange();
  if (range.IsUnlimited() || range.IsEmpty()) return curve;
  double first = range.lower, last = range.upper;
  if (!curve->IsPeriodic()) {
    first = std::max(first, curve->FirstParameter());
    last = std::min(last, curve->LastParameter());
  }
  if (!(last > first)) return curve;
  return new Geom_TrimmedCurve(curve, first, last);
}

}  // namespace

bool ShapeRayIntersector::IntersectShapeWithRay(const Ray& ray, double tol, CPtrList* list) {
  if (!m_node) return false;
  std::vector<FaceQv*> faces;
  m_node->ListFaces(faces);
  if (faces.empty()) return m_node->GetDimension() == EDim_Curves && IntersectEdgesWithRay(ray, tol, list);
  Ray r = ray;  // the faces take the ray by reference
  return AppendNearest(
      faces, [&](FaceQv* f, SimplIntersInfoEx& rec) { return f->GetRayIntersection(r, tol, &rec); }, list);
}

bool ShapeRayIntersector::IntersectEdgesWithRay(const Ray& ray, double tol, CPtrList* list) {
  if (!m_node) return false;
  std::vector<ShapeQv*> nodes;
  m_node->ListSubShapes(ShapeType_Edge, nodes);
  std::vector<EdgeQv*> edges;
  for (ShapeQv* n : nodes)
    if (auto* e = dynamic_cast<EdgeQv*>(n)) edges.push_back(e);
  return AppendNearest(
      edges, [&](EdgeQv* e, SimplIntersInfoEx& rec) { return IntersectEdgeWithRay(e, ray, tol, &rec); }, list);
}

double ShapeRayIntersector::IntersectEdgeWithRay(EdgeQv* edge, const Ray& ray, double tol, SimplIntersInfoEx* record) {
  if (!edge) return kNoHit;
  gp_Lin lin;
  MatrOCCAdaptor::RayToOc(ray, lin);
  const Handle(Geom_Curve) line = new Geom_Line(lin);
  const Handle(Geom_Curve) curve = EdgePart(*edge);
  std::vector<std::pair<double, double>> pairs;
  const double d = CurveAdaptor::Dist(line, curve, &pairs);
  if (d > tol || pairs.empty()) return kNoHit;
  // The pair where the curves come nearest: OCCT lists every extremum, in no order.
  std::pair<double, double> nearest = pairs.front();
  double nearestGap = kNoHit;
  for (const auto& p : pairs) {
    const double gap = line->Value(p.first).Distance(curve->Value(p.second));
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = p;
    }
  }
  const double t = nearest.first;
  if (record) {
    record->element = edge;
    record->hit = true;
    record->elementKind = SimplIntersInfoEx::EdgeElement;
    record->u = nearest.second;
    record->point = ray.GetPoint(t);
    record->t = t;
  }
  return t;
}

}  // namespace QV
