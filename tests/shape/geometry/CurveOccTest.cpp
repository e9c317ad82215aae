// The framework curve over OCCT curves: points, ends, tangents, length, box and sampling
// parameters, the "Sample" command into a host curve sampling, the curve objects it hands out and
// a host curve geometry that holds it.
#include <cmath>

#include <gtest/gtest.h>

#include <GC_MakeSegment.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax2.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/model/CurveGeometry.h"
#include "host/tessel/Triangulation.h"
#include "interfaces/ICurve_QV.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "platform/com/ComPtr.h"
#include "shape/geometry/CurveOcc.h"

using namespace QV;

namespace {

// A counted curve held for the test's scope.
struct HeldCurve {
  explicit HeldCurve(const Handle(Geom_Curve) & c) : curve(new CurveOcc(c)) {}
  ~HeldCurve() { curve->Release(); }
  // Two holders of one curve would release it twice, so copying is ruled out.
  HeldCurve(const HeldCurve&) = delete;
  HeldCurve& operator=(const HeldCurve&) = delete;
  CurveOcc* operator->() const { return curve; }
  CurveOcc* curve;
};

// GC_MakeSegment parametrises by length, so the range runs from 0 to the distance between the two
// points.
Handle(Geom_Curve) Segment(const gp_Pnt& a, const gp_Pnt& b) { return Handle(Geom_TrimmedCurve)(GC_MakeSegment(a, b)); }

Handle(Geom_Curve) LineAlongX() { return new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)); }

// The points of a "Sample" run, with the command's answer.
struct Sampled {
  bool answer = false;
  int strips = 0;
  int points = 0;
  // The limits start inverted: the first point replaces both, and a run without points leaves minX
  // above maxX.
  double minX = 1e300, maxX = -1e300;
};

// Runs the command the way a host would, passing everything through the dictionary. The sampling
// and the box travel as bare pointers and have to outlive the call; a null box leaves its key out
// altogether.
Sampled Sample(CurveOcc* c, double deviation, Box* box) {
  CurveSampling sampling;
  Dictionary d;
  d.SetPointer("CurveSampling", &sampling);
  d.SetDouble("Deviation", deviation);
  if (box) d.SetPointer("m_vvLocal", box);
  Sampled s;
  s.answer = c->Execute("Sample", d);
  s.strips = sampling.GetStripCount();
  for (int i = 0; i < s.strips; ++i) {
    const LinkedStrip* strip = sampling.GetStrip(i);
    s.points += strip->GetPointCount();
    for (int k = 0; k < strip->GetPointCount(); ++k) {
      s.minX = std::min(s.minX, double(strip->GetPoint(k)[0]));
      s.maxX = std::max(s.maxX, double(strip->GetPoint(k)[0]));
    }
  }
  return s;
}

}  // namespace

TEST(CurveOcc_Geometry, PointsEndsTangentsAndLength) {
  // Centre (1,0,0) and radius 3: a quarter turn lies at (1,3,0), the start at (4,0,0), and half
  // the range, at pi, at (-2,0,0).
  HeldCurve circle(new Geom_Circle(gp_Ax2(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), 3.0));
  SMat p;
  circle->GetPoint(M_PI / 2, p);
  EXPECT_LT(p.Dist(SMat(1, 3, 0)), 1e-12);
  circle->GetEnd(0, p);
  EXPECT_LT(p.Dist(SMat(4, 0, 0)), 1e-12);
  circle->GetPointRatio(0.5, p);
  EXPECT_LT(p.Dist(SMat(-2, 0, 0)), 1e-12);
  EXPECT_TRUE(circle->IsClosed());
  EXPECT_NEAR(circle->GetLength(), 6 * M_PI, 1e-9);
  Ray tangent;
  circle->GetTangent(0.0, tangent);
  EXPECT_LT(tangent.origin.Dist(SMat(4, 0, 0)), 1e-12);
  // The first derivative as it is: its length is the radius.
  EXPECT_LT(tangent.direction.Dist(SMat(0, 3, 0)), 1e-12);

  // The length is sqrt(4 + 4 + 1) = 3, which is also the upper end of the range, so the ratio 0.25
  // falls at parameter 0.75.
  HeldCurve segment(Segment(gp_Pnt(0, 0, 0), gp_Pnt(2, 2, 1)));
  segment->GetEnd(1, p);
  EXPECT_LT(p.Dist(SMat(2, 2, 1)), 1e-12);
  EXPECT_FALSE(segment->IsClosed());
  EXPECT_NEAR(segment->GetLength(), 3.0, 1e-12);
  const Range r = segment->GetParameterRange();
  EXPECT_DOUBLE_EQ(r.lower, 0.0);
  EXPECT_DOUBLE_EQ(r.upper, 3.0);
  EXPECT_DOUBLE_EQ(segment->GetParamAtRatio(0.25), 0.75);
}

TEST(CurveOcc_Geometry, BoxesOfBoundedAndUnboundedCurves) {
  HeldCurve circle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), 2.0));
  Box box;
  circle->GetDims(box);
  ASSERT_FALSE(box.IsEmpty());
  // 16 points of the circle: the box lies inside the circle's own and touches x = 2.
  EXPECT_NEAR(box.GetUpper(0), 2.0, 1e-12);
  // The samples need not hit the top of the circle exactly, so y is held between 1.9 and 2 instead
  // of being compared with 2.
  EXPECT_LE(box.GetUpper(1), 2.0);
  EXPECT_GT(box.GetUpper(1), 1.9);
  EXPECT_NEAR(box.GetLower(2), 5.0, 1e-12);

  HeldCurve line(LineAlongX());
  line->GetDims(box);
  // An unbounded line gets finite limits of 1e10 either way. The y extent back at 0 shows that the
  // circle's box was replaced, not extended.
  EXPECT_DOUBLE_EQ(box.GetLower(0), -1e10);
  EXPECT_DOUBLE_EQ(box.GetUpper(0), 1e10);
  EXPECT_DOUBLE_EQ(box.GetUpper(1), 0.0);
}

TEST(CurveOcc_Geometry, SamplingParametersFollowTheDeviation) {
  HeldCurve unit(Segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  struct Row {
    double deviation;
    unsigned count;
  };
  // On a curve of length 1 the counts agree with length over deviation, 1 / 0.1 = 10 and 1 / 0.25
  // = 4, but with no fewer than 2, so that both ends are present at a deviation of 5.
  for (const Row& row : {Row{0.1, 10}, Row{5.0, 2}, Row{0.25, 4}}) {
    SCOPED_TRACE(row.deviation);
    CArray<double, double> params;
    ASSERT_EQ(unit->GetSamplingArray(row.deviation, params), row.count);
    ASSERT_EQ(params.GetSize(), INT_PTR(row.count));
    // Dividing by count - 1 puts the first parameter at 0 and the last at 1; four of them lie at
    // 0, 1/3, 2/3 and 1.
    for (unsigned i = 0; i < row.count; ++i) EXPECT_NEAR(params[INT_PTR(i)], double(i) / (row.count - 1), 1e-12);
  }
  CArray<double, double> untouched;
  untouched.SetSize(3);
  // So small a deviation would call for about 1e9 parameters. The request is refused with 0 and
  // the caller's array keeps its size.
  EXPECT_EQ(unit->GetSamplingArray(1e-9, untouched), 0u);
  EXPECT_EQ(untouched.GetSize(), 3);
}

TEST(CurveOcc_Sample, BoundedCurvesOverTheirRangeUnboundedOnesOverTheBox) {
  HeldCurve segment(Segment(gp_Pnt(-3, 0, 0), gp_Pnt(7, 0, 0)));
  const Sampled s = Sample(segment.curve, 0.01, nullptr);
  EXPECT_TRUE(s.answer);
  ASSERT_EQ(s.strips, 1);
  EXPECT_DOUBLE_EQ(s.minX, -3.0);
  EXPECT_DOUBLE_EQ(s.maxX, 7.0);

  // Without a box an unbounded line is sampled over nothing; with one, over the part that covers
  // the box scaled by 2.5 about its centre.
  HeldCurve line(LineAlongX());
  const Sampled none = Sample(line.curve, 0.01, nullptr);
  EXPECT_TRUE(none.answer);
  EXPECT_EQ(none.points, 0);
  Box box;
  // The box spans x from 0 to 4: centre 2, half width 2. Scaled by 2.5 the half width is 5, so the
  // line is sampled from -3 to 7.
  box.Include(SMat(0, -1, -1));
  box.Include(SMat(4, 1, 1));
  const Sampled covered = Sample(line.curve, 0.01, &box);
  EXPECT_GT(covered.points, 1);
  EXPECT_NEAR(covered.minX, -3.0, 1e-6);
  EXPECT_NEAR(covered.maxX, 7.0, 1e-6);
  Box empty;
  // An empty box has no extent to cover and counts the same as no box.
  EXPECT_EQ(Sample(line.curve, 0.01, &empty).points, 0);

  // No sampling: nothing done, still handled; another command is not.
  Dictionary d;
  EXPECT_TRUE(segment->Execute("Sample", d));
  EXPECT_FALSE(segment->Execute("Other", d));
}

TEST(CurveOcc_Objects, EachQueryHandsOutANewCurveObjectOnTheSameCurve) {
  const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(), 1.0);
  HeldCurve c(circle);
  ComPtr<ICurve_QV> a, b;
  ASSERT_EQ(c->QueryInterface(IID_ICurve_QV, a.Out()), S_OK);
  ASSERT_EQ(c->QueryInterface(IID_ICurve_QV, b.Out()), S_OK);
  EXPECT_NE(a.Get(), b.Get());
  // The two objects differ, yet both wrap the very handle the framework curve was built on.
  EXPECT_EQ(Geom_CurveOI::GetInverse(a.Get())->Val(), circle);
  EXPECT_EQ(Geom_CurveOI::GetInverse(b.Get())->Val(), circle);
  ComPtr<IUnknown> u;
  EXPECT_EQ(c->QueryInterface(IID_IUnknown, u.Out()), S_OK);
  EXPECT_TRUE(u);
  // A non-null start value makes it visible that the refused query clears the out pointer.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(c->QueryInterface(IID_ImplPointer, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(c->QueryInterface(IID_ICurve_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);

  // The curve is shared: a change made through the object is seen by the framework curve.
  Handle(Geom_Circle)::DownCast(Geom_CurveOI::GetInverse(a.Get())->Val())->SetRadius(4.0);
  EXPECT_NEAR(c->GetLength(), 8 * M_PI, 1e-9);
}

TEST(CurveOcc_Objects, WithoutCurve) {
  // The braces matter: with parentheses this line would declare a function instead of a curve with
  // a null handle.
  HeldCurve none{Handle(Geom_Curve)()};
  SMat p(1, 2, 3);
  none->GetPoint(0.5, p);
  none->GetEnd(1, p);
  Ray r(SMat(1, 1, 1), SMat(0, 1, 0));
  none->GetTangent(0.5, r);
  // Distances below 1e-300 amount to exact equality: the calls must leave the caller's point and
  // ray as they were.
  EXPECT_LT(p.Dist(SMat(1, 2, 3)), 0.0 + 1e-300);
  EXPECT_LT(r.direction.Dist(SMat(0, 1, 0)), 1e-300);
  EXPECT_FALSE(none->IsClosed());
  EXPECT_TRUE(none->GetParameterRange().IsEmpty());
  Box box;
  none->GetDims(box);
  EXPECT_TRUE(box.IsEmpty());
  // Length and sampling can't answer without a curve and throw, unlike the point, box and range
  // queries above, which return quietly.
  EXPECT_THROW(none->GetLength(), Standard_NullObject);
  CArray<double, double> params;
  EXPECT_THROW(none->GetSamplingArray(0.1, params), Standard_NullObject);
  CurveSampling sampling;
  Dictionary d;
  d.SetPointer("CurveSampling", &sampling);
  EXPECT_THROW(none->Execute("Sample", d), Standard_NullObject);
  ComPtr<ICurve_QV> object;
  // The query still succeeds; the object it hands out simply wraps a null handle.
  ASSERT_EQ(none->QueryInterface(IID_ICurve_QV, object.Out()), S_OK);
  EXPECT_TRUE(Geom_CurveOI::GetInverse(object.Get())->Val().IsNull());
}

TEST(CurveOcc_Objects, AHostCurveGeometryHoldsIt) {
  auto* geometry = new CurveGeometry;
  geometry->AddRef();
  // The geometry takes over the new curve, so the test doesn't release it.
  geometry->AttachCurve(new CurveOcc(Segment(gp_Pnt(1, 2, 3), gp_Pnt(4, 6, 3))));
  Box box;
  geometry->GetDims(box);
  // Corner 0 has the lower value on each axis and corner 7 the upper one.
  EXPECT_LT(box.GetCorner(0).Dist(SMat(1, 2, 3)), 1e-12);
  EXPECT_LT(box.GetCorner(7).Dist(SMat(4, 6, 3)), 1e-12);
  const int64_t before = RefObj::LiveCount();
  geometry->Release();
  // Two objects go with the last reference: the geometry and the curve it owned.
  EXPECT_EQ(RefObj::LiveCount(), before - 2);
}
