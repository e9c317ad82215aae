#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "host/planar/LineStyle.h"
#include "host/tessel/Triangulation.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/mesh/BRepSampler.h"
#include "tests/shape/mesh/MeshTestSupport.h"

using QV::BRepSampler;
using QV::CurveSampling;
using QV::LinkedStrip;
using qvtest::BRepEntity;
using qvtest::BRepOf;
using qvtest::EntityHolder;

namespace {

TopoDS_Edge Arc(double radius, double from, double to) {
  return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), radius), from, to).Edge();
}

// The count of segments the sampling makes on a curve edge of the given size at the deviation:
// the size over the arc whose chord deviates by a hundredth of the deviation from a circle of the
// size as diameter.
int Segments(double size, double deviation) {
  const double r = size / 2;
  const double dev = deviation / 100;
  const double arc = dev < r ? 2 * r * std::acos(1 - dev / r) : M_PI * r;
  return int(size / arc);
}

gp_Pnt PointOf(const LinkedStrip& strip, int i) {
  const float* p = strip.GetPoint(i);
  return gp_Pnt(p[0], p[1], p[2]);
}

}  // namespace

TEST(BRepSampler, EdgesBecomeOneStripEachOfEquallySpacedPoints) {
  TopoDS_Edge placed = Arc(10, 0, M_PI / 2);
  gp_Trsf move;
  move.SetTranslation(gp_Vec(0, 0, 100));
  placed.Move(TopLoc_Location(move));
  // An edge on a plane known only by its parameter-plane curve.
  TopoDS_Edge without3d =
      BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), new Geom_Plane(gp_Pln()), 0, 1).Edge();

  struct Case {
    const char* name;
    TopoDS_Edge edge;
    double deviation;
    bool answer;
    int strips;  // added to the sampling
    int points;  // on the strip, -1: the segments of the edge's size plus one
  };
  const Case cases[] = {
      {"segment, fine", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)).Edge(), 1e-6, true, 1, 2},
      {"segment, coarse", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)).Edge(), 100, true, 1, 2},
      {"half circle of radius 10", Arc(10, 0, M_PI), 1, true, 1, -1},
      {"whole circle of radius 10", Arc(10, 0, 2 * M_PI), 0.2, true, 1, -1},
      {"arc shorter than one step", Arc(1e-3, 0, 0.5), 1, true, 1, 1},
      {"placed quarter circle", placed, 0.5, true, 1, -1},
      {"deviation too small", Arc(10, 0, M_PI), 1e-11, false, 0, 0},
      {"no 3D curve", without3d, 1, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveSampling sampling;
    EXPECT_EQ(BRepSampler::GetEdgeSampling(c.edge, c.deviation, &sampling), c.answer);
    ASSERT_EQ(sampling.GetStripCount(), c.strips);
    if (c.strips == 0) continue;
    const LinkedStrip& strip = *sampling.GetStrip(0);
    const int n = c.points >= 0 ? c.points : Segments(QV::TopoDS_EdgeAdaptor::GetSizeEstim(c.edge), c.deviation) + 1;
    ASSERT_EQ(strip.GetPointCount(), n);
    if (n == 0) continue;
    // The ends at the ends of the range, without the edge's own location.
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(c.edge.Located(TopLoc_Location())), first, last);
    EXPECT_LT(PointOf(strip, 0).Distance(curve->Value(first)), 1e-5);
    if (n > 1) {
      EXPECT_LT(PointOf(strip, n - 1).Distance(curve->Value(last)), 1e-5);
    }
    // Equally spaced along the curve: equal chords.
    for (int i = 2; i < n; ++i)
      EXPECT_NEAR(PointOf(strip, i).Distance(PointOf(strip, i - 1)), PointOf(strip, 1).Distance(PointOf(strip, 0)),
                  1e-4);
  }
  EXPECT_FALSE(BRepSampler::GetEdgeSampling(Arc(10, 0, 1), 1, static_cast<CurveSampling*>(nullptr)));
  EXPECT_FALSE(BRepSampler::GetEdgeSampling(static_cast<QV::EdgeQv*>(nullptr), 1, nullptr));
}

TEST(BRepSampler, StripsWiderThanOneAndAHalfGetAtMostSixtyFiveSegments) {
  const TopoDS_Edge circle = Arc(100, 0, 2 * M_PI);
  ASSERT_GT(Segments(200, 0.05), 65);
  struct Case {
    double width;  // of the sampling's line style, which new strips copy; 0: none
    int points;
  };
  const Case cases[] = {{0, Segments(200, 0.05) + 1}, {1.5, Segments(200, 0.05) + 1}, {2, 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CurveSampling sampling;
    if (c.width > 0) {
      auto* style = new QV::LineStyle;
      style->SetWidth(c.width);
      sampling.SetLineStyle(style);
    }
    ASSERT_TRUE(BRepSampler::GetEdgeSampling(circle, 0.05, &sampling));
    EXPECT_EQ(sampling.GetStrip(0)->GetPointCount(), c.points);
  }
}

TEST(BRepSampler, ShapesWiresAndCurvesAreSampledEdgeByEdge) {
  // A face samples its boundary, a solid each of its edges once, a vertex nothing.
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    bool answer;
    int strips;
  };
  const Case cases[] = {
      {"square face", BRepBuilderAPI_MakeFace(gp_Pln(), 0, 2, 0, 3).Face(), true, 4},
      {"box", BRepPrimAPI_MakeBox(1, 2, 3).Shape(), true, 12},
      {"vertex", BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex(), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityHolder e(BRepEntity(c.shape));
    BRepSampler sampler(BRepOf(e.e));
    sampler.SetDeviation(0.1);
    CurveSampling sampling;
    EXPECT_EQ(sampler.Sample(&sampling), c.answer);
    EXPECT_EQ(sampling.GetStripCount(), c.strips);
    EXPECT_FALSE(sampler.Sample(nullptr));
  }
  BRepSampler unattached;
  CurveSampling sampling;
  EXPECT_FALSE(unattached.Sample(&sampling));
  EXPECT_FALSE(BRepSampler::SampleShape(nullptr, 0.1, &sampling));

  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true);
  EXPECT_TRUE(BRepSampler::GetWireSampling(square.Wire(), 0.1, &sampling));
  EXPECT_EQ(sampling.GetStripCount(), 4);
  EXPECT_FALSE(BRepSampler::GetWireSampling(square.Wire(), 0.1, nullptr));

  // A curve over a range with the size the caller gives; a line gives its two ends.
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 10);
  CurveSampling curves;
  EXPECT_TRUE(BRepSampler::GetCurveSampling(circle, 0, M_PI, 1, 20, &curves));
  EXPECT_EQ(curves.GetStrip(0)->GetPointCount(), Segments(20, 1) + 1);
  EXPECT_TRUE(BRepSampler::GetCurveSampling(new Geom_Line(gp_Ax1()), -3, 4, 1, 7, &curves));
  EXPECT_EQ(curves.GetStrip(1)->GetPointCount(), 2);
  EXPECT_FALSE(BRepSampler::GetCurveSampling(circle, 0, M_PI, 1, 1e-9, &curves));  // no size
  EXPECT_EQ(curves.GetStripCount(), 3);
  // A deviation of 0 would ask for endless points: refused like the edge's, without a strip.
  EXPECT_FALSE(BRepSampler::GetCurveSampling(circle, 0, M_PI, 0, 20, &curves));
  EXPECT_FALSE(BRepSampler::GetCurveSampling(circle, 0, M_PI, 1, 20, nullptr));
  EXPECT_EQ(curves.GetStripCount(), 3);

  // A range whose first parameter lies beyond its last (an empty host range has the bounds
  // +-1e307) samples nothing: a strip without points, for a line as for any curve.
  const struct {
    const char* name;
    Handle(Geom_Curve) curve;
    double first, last;
  } empty[] = {
      {"line, empty host range", new Geom_Line(gp_Ax1()), 1e307, -1e307},
      {"line, ends swapped", new Geom_Line(gp_Ax1()), 4, -3},
      {"circle, ends swapped", circle, M_PI, 0},
  };
  for (const auto& c : empty) {
    SCOPED_TRACE(c.name);
    CurveSampling none;
    EXPECT_FALSE(BRepSampler::GetCurveSampling(c.curve, c.first, c.last, 1, 20, &none));
    ASSERT_EQ(none.GetStripCount(), 1);
    EXPECT_EQ(none.GetStrip(0)->GetPointCount(), 0);
  }
}
