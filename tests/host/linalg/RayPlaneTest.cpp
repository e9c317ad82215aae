/*
 * Tests lines and planes stored as a point and a direction that need not have unit length.
 * Parameters along a line count in lengths of its direction, while distances and tolerances are
 * true lengths, so most cases use directions longer than one to keep the two apart. Lines are
 * treated as infinite both ways. The location and orientation codes are also checked through their
 * mapping to the interface's enumerations.
 */
#include <gtest/gtest.h>

#include "host/linalg/Plane.h"
#include "host/linalg/Ray.h"
#include "tests/host/linalg/LinalgTestSupport.h"

using QV::Plane;
using QV::Ray;
using QV::SMat;
using qvtest::ExpectNear;

TEST(Ray, PointsSlideAndRecordsUseTheDirectionsUnits) {
  Ray def;
  ExpectNear(def.origin, SMat(), 0);
  ExpectNear(def.direction, SMat(0, 0, 1), 0);

  Ray r(SMat(1, 0, 0), SMat(0, 2, 0));
  ExpectNear(r.GetPoint(1.5), SMat(1, 3, 0));
  // One step back is a whole direction vector, so y goes from 0 to -2.
  r.Slide(-1);
  ExpectNear(r.origin, SMat(1, -2, 0));

  Line_QV rec{{1, 2, 3}, {4, 5, 6}};
  Ray c;
  c.Copy(rec);
  ExpectNear(c.origin, SMat(1, 2, 3), 0);
  ExpectNear(c.direction, SMat(4, 5, 6), 0);
  Line_QV back{};
  c.CopyTo(back);
  EXPECT_EQ(back.dir.y, 5.0);
  EXPECT_EQ(back.point.z, 3.0);
}

TEST(Ray, DistancesAndProjections) {
  const Ray r(SMat(0, 0, 0), SMat(2, 0, 0));
  SMat foot;
  EXPECT_DOUBLE_EQ(r.Dist(SMat(3, 4, 0), foot), 4.0);
  ExpectNear(foot, SMat(3, 0, 0));
  // The foot at x = 3 is 1.5 direction lengths of 2 from the origin.
  EXPECT_DOUBLE_EQ(r.FindPtToLineProjection(SMat(3, 4, 0)), 1.5);

  // Skew lines: the common perpendicular joins (1, 0, 0) and (1, 0, 5).
  double t1 = 0, t2 = 0;
  const Ray skew(SMat(1, -3, 5), SMat(0, 1, 0));
  // x = 1 is half of this direction, so t1 = 0.5; the other line climbs from y = -3 to 0 in 3 unit
  // steps, so t2 = 3.
  EXPECT_DOUBLE_EQ(r.Dist(skew, t1, t2), 5.0);
  EXPECT_DOUBLE_EQ(t1, 0.5);
  EXPECT_DOUBLE_EQ(t2, 3.0);

  // Parallel lines: tHere 0, tOther the parameter of this origin's foot on the other.
  const Ray parallel(SMat(7, 0, 1), SMat(-1, 0, 0));
  // Parallel lines have no single closest pair, so this line's origin is used: 7 - t = 0 gives t2
  // = 7, and the gap is the 1 in z.
  EXPECT_DOUBLE_EQ(r.Dist(parallel, t1, t2), 1.0);
  EXPECT_EQ(t1, 0.0);
  EXPECT_DOUBLE_EQ(t2, 7.0);
}

TEST(Ray, ComplanarLines) {
  const Ray x(SMat(0, 0, 0), SMat(1, 0, 0));
  EXPECT_TRUE(x.IsComplanar(Ray(SMat(5, 1, 0), SMat(0, 3, 0))));   // crossing
  EXPECT_TRUE(x.IsComplanar(Ray(SMat(0, 4, 4), SMat(-2, 0, 0))));  // parallel
  EXPECT_FALSE(x.IsComplanar(Ray(SMat(0, 0, 1), SMat(0, 1, 0))));  // skew
}

TEST(Ray, PointLocationCodes) {
  const Ray r(SMat(0, 0, 0), SMat(2, 0, 0));
  struct Case {
    SMat p;
    int code;
  } cases[] = {
      {SMat(0, 0, 0), Ray::AtOrigin}, {SMat(2, 0.05, 0), Ray::AtEnd}, {SMat(1, 0, 0), Ray::Between},
      {SMat(3, 0, 0), Ray::OnLine},   {SMat(-1, 0, 0), Ray::OnLine},  {SMat(1, 0.2, 0), Ray::OffLine},
  };
  // The tolerance 0.1 decides the sideways cases: 0.05 off the end still counts as the end, and
  // 0.2 off the middle is off the line.
  for (const Case& c : cases) EXPECT_EQ(r.GetPointLocation(c.p, 0.1), c.code) << c.p.ToStdString(2, true);
  // A direction this short defines no line, so even its own origin gets no location.
  EXPECT_EQ(Ray(SMat(), SMat(1e-13, 0, 0)).GetPointLocation(SMat(), 0.1), Ray::Undetermined);

  const PointVsLineLocation_QV mapped[] = {PointVsLine_On, PointVsLine_On,           PointVsLine_On,
                                           PointVsLine_On, PointVsLine_Undetermined, PointVsLine_Off};
  // The table is indexed by the code itself, so renumbering the location codes would break it.
  // Four codes merge into On.
  for (int code = 0; code <= 5; ++code) EXPECT_EQ(Ray::ELocationToPointVsLineLocation_QV(code), mapped[code]);
}

TEST(Ray, LineOrientationCodes) {
  const Ray x(SMat(0, 0, 0), SMat(1, 0, 0));
  struct Case {
    Ray other;
    int code;
  } cases[] = {
      {Ray(SMat(0, 0, 0), SMat(0, 0, 0)), Ray::PosUndetermined},
      {Ray(SMat(0, 1, 0), SMat(-3, 0, 0)), Ray::PosParallel},
      {Ray(SMat(5, 0.01, 0), SMat(2, 0, 0)), Ray::PosCoincident},
      {Ray(SMat(4, 3, 0.01), SMat(0, 1, 0)), Ray::PosIntersecting},
      {Ray(SMat(4, 3, 1), SMat(0, 1, 0)), Ray::PosSkew},
  };
  for (const Case& c : cases) {
    // With tolerance 0.1, a gap of 0.01 still counts as meeting or coinciding, while a gap of 1
    // makes the crossing lines skew.
    const int code = x.GetLineOrientation(c.other, 0.1);
    EXPECT_EQ(code, c.code);
    // The interface's values equal the internal codes number for number, so the two lists must
    // change together.
    EXPECT_EQ(int(Ray::ELinePosnToLineVsLineLocation_QV(code)), c.code);
  }
}

TEST(Plane, LineIntersectionAndItsParameter) {
  const Plane p(SMat(0, 0, 2), SMat(0, 0, 5));
  SMat hit;
  double t = 0;
  // The ray climbs 4 per unit of t, so it reaches z = 2 at t = 0.5; the plane's normal of length 5
  // must not affect that.
  EXPECT_TRUE(p.GetInfLineIntersection(Ray(SMat(1, 1, 0), SMat(0, 0, 4)), hit, &t, 1e-10));
  ExpectNear(hit, SMat(1, 1, 2));
  EXPECT_DOUBLE_EQ(t, 0.5);  // in the ray's units
  // 10 + t = 2 gives t = -8, so a hit behind the ray's origin counts. The parameter pointer may be
  // null.
  EXPECT_TRUE(p.GetInfLineIntersection(Ray(SMat(0, 0, 10), SMat(1, 0, 1)), hit, nullptr, 1e-10));
  ExpectNear(hit, SMat(-8, 0, 2));

  // The marker 99 shows that a line parallel to the plane leaves t unwritten.
  t = 99;
  EXPECT_FALSE(p.GetInfLineIntersection(Ray(SMat(0, 0, 1), SMat(1, 1, 0)), hit, &t, 1e-10));
  EXPECT_EQ(t, 99.0);
}

TEST(Plane, PlaneIntersectionAndMirrors) {
  Plane_QV rec{{0, 0, 3}, {0, 0, 1}};
  const Plane horizontal(rec);
  const Plane vertical(SMat(5, 0, 0), SMat(2, 0, 0));
  Ray line;
  // The planes z = 3 and x = 5 meet in a line along Y, and the normals' cross product (0, 2, 0)
  // comes back as a unit vector.
  ASSERT_TRUE(horizontal.GetPlaneIntersection(vertical, line));
  ExpectNear(line.origin, SMat(5, 0, 3));  // nearest to (0, 0, 3)
  ExpectNear(line.direction, SMat(0, 1, 0));
  EXPECT_FALSE(horizontal.GetPlaneIntersection(Plane(SMat(1, 1, 1), SMat(0, 0, -2)), line));

  // A tilted pair: the origin is still the point of the line nearest this plane's point.
  const Plane a(SMat(1, 2, 3), SMat(1, 1, 0));
  const Plane b(SMat(-1, 0, 4), SMat(0, 1, 2));
  ASSERT_TRUE(a.GetPlaneIntersection(b, line));
  // The point lies in both planes, and its offset from a's point is square to the line; together
  // these make it the nearest one.
  EXPECT_NEAR((line.origin - a.origin).Prod(a.direction), 0.0, 1e-12);
  EXPECT_NEAR((line.origin - b.origin).Prod(b.direction), 0.0, 1e-12);
  EXPECT_NEAR((line.origin - a.origin).Prod(line.direction), 0.0, 1e-12);

  SMat p(1, 2, 7);
  // The height 7 is 4 above the plane at 3, so it lands 4 below, at -1.
  horizontal.Mirror(p);
  ExpectNear(p, SMat(1, 2, -1));
  SMat v(1, 2, 7);
  // A vector has no position, so the plane's height drops out and only the sign along the normal
  // flips.
  horizontal.MirrorVector(v);
  ExpectNear(v, SMat(1, 2, -7));
  Ray r(SMat(0, 0, 4), SMat(0, 1, 1));
  horizontal.MirrorRay(r);
  ExpectNear(r.origin, SMat(0, 0, 2));
  ExpectNear(r.direction, SMat(0, 1, -1));
}
