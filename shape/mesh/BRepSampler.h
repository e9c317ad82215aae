#pragma once
// The edge sampler of B-rep geometries: turns edges into the polylines of a host CurveSampling,
// one linked strip per edge, its points equally spaced in the curve's parameter with a spacing
// derived from the chord deviation and the edge's size; straight edges get OCCT's sample points
// only. Edges are sampled without their own location: the host places the sampling by the
// entity's frame.
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include "host/tessel/CurveSampler.h"

namespace QV {
class EdgeQv;
class Geometry;
class ShapeQv;

class QV_API BRepSampler : public CurveSampler {
 public:
  // Strips that already carry a line style wider than this get at most kWideStripSegments
  // segments.
  static constexpr double kWideStripWidth = 1.5;
  static constexpr int kWideStripSegments = 65;

  BRepSampler() = default;
  // Attached to the geometry (one reference).
  explicit BRepSampler(Geometry* geometry);
  BRepSampler(const BRepSampler& other) = default;
  BRepSampler& operator=(const BRepSampler& other) = default;

  // 13: the edges of the attached B-rep geometry's root node at the triangulator's deviation;
  // false without sampling, geometry or root node.
  bool Sample(CurveSampling* sampling) override;

  // Every edge node below the node, in list order; true when at least one edge gave points.
  // False without node or sampling.
  static bool SampleShape(ShapeQv* node, double deviation, CurveSampling* sampling);
  // The edge node's edge; false for a null node.
  static bool GetEdgeSampling(EdgeQv* edge, double deviation, CurveSampling* sampling);
  // Each edge of the wire (every occurrence); the edges' answers are not looked at. False
  // without sampling.
  static bool GetWireSampling(const TopoDS_Wire& wire, double deviation, CurveSampling* sampling);
  // A new strip of the edge's points (without the edge's location). False, adding no strip, for
  // a null sampling or a deviation not above 1e-10; false with the strip left empty for an edge
  // without 3D curve, a curve of a parameter interval below 1e-8 or a size not above 1e-8.
  static bool GetEdgeSampling(const TopoDS_Edge& edge, double deviation, CurveSampling* sampling);
  // The same for a curve over [first, last] whose size the caller gives; an empty range (first
  // beyond last) leaves its strip empty and answers false.
  static bool GetCurveSampling(const Handle(Geom_Curve) & curve, double first, double last, double deviation,
                               double size, CurveSampling* sampling);
};

}  // namespace QV
