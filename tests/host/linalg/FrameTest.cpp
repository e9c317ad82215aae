/*
 * Tests the frame value: an origin with three axes that can be set singly, completed by cross
 * product, inverted, moved and stacked. Setters normalise what they are given, but axes may stay
 * slanted or left-handed until orthogonalising is asked for, so several tests build such frames on
 * purpose. Operations that cannot succeed return false and leave the frame as it was, which is
 * checked by comparing with a copy at tolerance 0. The mappings are checked by going to local
 * coordinates and back.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/linalg/Frame.h"
#include "tests/host/linalg/LinalgTestSupport.h"

using QV::Frame;
using QV::Ray;
using QV::SMat;
using qvtest::ExpectNear;

namespace {
// Unit axes at right angles, right-handed.
void ExpectRightHandedOrthonormal(const Frame& f) {
  for (int i = 0; i < 3; ++i) {
    // Stepping to (i + 1) % 3 covers the pairs 0-1, 1-2 and 2-0.
    EXPECT_NEAR(f.GetAxis(i).Length(), 1.0, 1e-12) << "axis " << i;
    EXPECT_NEAR(f.GetAxis(i).Prod(f.GetAxis((i + 1) % 3)), 0.0, 1e-12) << "axes " << i;
  }
  // The triple product is +1 for a right-handed set and -1 for a left-handed one, which the checks
  // above cannot tell apart.
  EXPECT_NEAR(f.GetAxis(0).Cross(f.GetAxis(1)).Prod(f.GetAxis(2)), 1.0, 1e-12);
}
// A frame turned about an oblique axis and moved away from the origin.
Frame Turned() {
  Frame g;
  // The two directions are not at right angles; orthogonalising squares them up, so the result is
  // a pure rotation.
  g.SetAxes(0, SMat(0.3, 0.9, -0.1), 2, SMat(1, 2, 3), true);
  g.SetOrigin(SMat(-4, 7, 11));
  return g;
}
}  // namespace

TEST(Frame, InitCompletesTheThirdAxisRightHanded) {
  for (int k = 0; k < 3; ++k) {
    Frame f;
    f.SetAxis(k, SMat(5, 5, 5));  // to be replaced
    ASSERT_TRUE(f.Init(k, false));
    ExpectNear(f.GetAxis(k), Frame().GetAxis(k));
  }
  // Axes 0 and 1 given at an angle: axis 2 = unit(x cross y); orthogonalise keeps axis 0 exactly.
  Frame f;
  f.SetAxis(0, SMat(1, 0, 0));
  f.SetAxis(1, SMat(1, 1, 0));
  ASSERT_TRUE(f.Init(2, false));
  ExpectNear(f.GetAxis(2), SMat(0, 0, 1));
  SMat y = SMat(1, 1, 0);
  y.Normalize(0);
  ExpectNear(f.GetAxis(1), y);  // untouched without orthogonalise
  ASSERT_TRUE(f.Init(2, true));
  // Tolerance 0: axis 0 must not pick up rounding. Axis 1 is the one that moves, to Z x X = (0, 1,
  // 0).
  ExpectNear(f.GetAxis(0), SMat(1, 0, 0), 0);
  ExpectNear(f.GetAxis(1), SMat(0, 1, 0));
  ExpectRightHandedOrthonormal(f);

  // Axes 2 and 0 given (a left-handed Y): Init(1, true) gives Y = Z x X and keeps Z exactly.
  Frame g;
  g.SetAxis(2, SMat(0, 0, 1));
  g.SetAxis(0, SMat(1, 0, 0.5));
  g.SetAxis(1, SMat(0, -1, 0));
  // Z x X = (0, 0, 1) x (1, 0, 0.5) = (0, 1, 0). X is then squared to Y and Z, which drops its 0.5
  // along Z.
  ASSERT_TRUE(g.Init(1, true));
  ExpectNear(g.GetAxis(2), SMat(0, 0, 1), 0);
  ExpectNear(g.GetAxis(1), SMat(0, 1, 0));
  ExpectNear(g.GetAxis(0), SMat(1, 0, 0));
  ExpectRightHandedOrthonormal(g);
}

TEST(Frame, InitLeavesTheFrameUnchangedWhenTheOtherAxesAreParallel) {
  Frame f;
  f.SetAxis(1, SMat(-2, 0, 0));  // parallel to axis 0
  const Frame before = f;
  EXPECT_FALSE(f.Init(2, true));
  EXPECT_TRUE(Frame::IsSame(f, before, 0));
  // An axis index of 3 is refused with false here, whereas GetAxis throws for it.
  EXPECT_FALSE(f.Init(3, false));
  EXPECT_THROW(f.GetAxis(3), std::out_of_range);
}

TEST(Frame, SetAxisRandChoosesOrKeepsTheNextAxis) {
  Frame f;
  ASSERT_TRUE(f.SetAxisRand(2, SMat(0, 0, 3), -1));
  EXPECT_TRUE(f.IsIdentity(1e-15));  // the next axis is GetAnyOrthoVect: (1, 0, 0)

  const SMat d(1, 2, 2);
  ASSERT_TRUE(f.SetAxisRand(2, d, -1));
  ExpectNear(f.GetAxis(2), d * (1.0 / 3));
  ExpectNear(f.GetAxis(0), d.GetAnyOrthoVect());
  ExpectRightHandedOrthonormal(f);

  // j = 0: axis 0 stays as close as it can to the old (1, 0, 0).
  Frame g;
  // Taking the part along (1, 0, 1) out of the old X leaves (0.5, 0, -0.5), whose unit vector is
  // the expected x.
  ASSERT_TRUE(g.SetAxisRand(2, SMat(1, 0, 1), 0));
  SMat x(1, 0, -1);
  x.Normalize(0);
  ExpectNear(g.GetAxis(0), x);
  ExpectRightHandedOrthonormal(g);

  const Frame before = g;
  EXPECT_FALSE(g.SetAxisRand(1, SMat(), -1));
  EXPECT_TRUE(Frame::IsSame(g, before, 0));
}

TEST(Frame, SetAxesAndSetAxisRay) {
  Frame f;
  // The first axis given keeps its direction and the second gives way: (1, 3, 0) loses its part
  // along X and becomes (0, 1, 0).
  ASSERT_TRUE(f.SetAxes(0, SMat(2, 0, 0), 1, SMat(1, 3, 0), true));
  EXPECT_TRUE(f.IsIdentity(1e-12));
  ASSERT_TRUE(f.SetAxes(2, SMat(0, 1, 0), 0, SMat(0, 1, 5), true));
  ExpectNear(f.GetAxis(2), SMat(0, 1, 0));
  ExpectNear(f.GetAxis(0), SMat(0, 0, 1));
  ExpectRightHandedOrthonormal(f);

  const Frame before = f;
  // Opposite directions span no plane, and the next call names the same axis twice; both must fail
  // without a partial write.
  EXPECT_FALSE(f.SetAxes(0, SMat(1, 1, 0), 1, SMat(-2, -2, 0), true));
  EXPECT_FALSE(f.SetAxes(0, SMat(1, 1, 0), 0, SMat(0, 1, 0), true));
  EXPECT_TRUE(Frame::IsSame(f, before, 0));

  Frame r;
  ASSERT_TRUE(r.SetAxisRay(2, Ray(SMat(1, 2, 3), SMat(0, 0, -4)), true));
  ExpectNear(r.GetOrigin(), SMat(1, 2, 3), 0);
  ExpectNear(r.GetAxis(2), SMat(0, 0, -1));
  ExpectRightHandedOrthonormal(r);
  Frame partial;
  // Without completion only axis 0 changes. It now equals the untouched axis 1, so the frame is
  // not usable as a basis until another axis is set or completed.
  ASSERT_TRUE(partial.SetAxisRay(0, Ray(SMat(5, 0, 0), SMat(0, 2, 0)), false));
  ExpectNear(partial.GetAxis(0), SMat(0, 1, 0));
  ExpectNear(partial.GetAxis(1), SMat(0, 1, 0));  // the others are left for Init
  // The zero direction is refused before the origin is taken, so the earlier (5, 0, 0) stays.
  EXPECT_FALSE(partial.SetAxisRay(0, Ray(SMat(9, 9, 9), SMat()), true));
  ExpectNear(partial.GetOrigin(), SMat(5, 0, 0), 0);

  const Frame fromRay(Ray(SMat(1, 1, 1), SMat(0, 0, 2)));
  ExpectNear(fromRay.GetOrigin(), SMat(1, 1, 1), 0);
  EXPECT_TRUE(Frame::IsSame(
      fromRay,
      [] {
        Frame t;
        t.SetOrigin(SMat(1, 1, 1));
        return t;
      }(),
      1e-15));
}

TEST(Frame, ToLocalAndToGlobalAreExactInversesForPointsVectorsRaysAndFrames) {
  const Frame f = Turned();
  ExpectRightHandedOrthonormal(f);
  for (const SMat& p : {SMat(0, 0, 0), SMat(1, 2, 3), SMat(-100, 50, 0.25), SMat(1e3, -1e3, 7)}) {
    SMat q = p;
    f.ToLocal(q);
    f.ToGlobal(q);
    ExpectNear(q, p, 1e-12);
    SMat v = p;
    f.ToLocalVector(v);
    EXPECT_NEAR(v.Length(), p.Length(), 1e-10);  // rotations keep lengths
    f.ToGlobalVector(v);
    ExpectNear(v, p, 1e-12);
  }
  // A local point maps to origin + x X + y Y + z Z.
  SMat p(1, 2, 3);
  f.ToGlobal(p);
  ExpectNear(p, f.GetOrigin() + f.GetAxis(0) * 1 + f.GetAxis(1) * 2 + f.GetAxis(2) * 3);

  Ray r(SMat(3, -1, 2), SMat(0.5, 0, -2));
  const Ray r0 = r;
  f.ToGlobal(r);
  f.ToLocal(r);
  ExpectNear(r.origin, r0.origin);
  ExpectNear(r.direction, r0.direction);

  Frame g;
  g.SetAxisRand(0, SMat(1, 1, 0), -1);
  g.SetOrigin(SMat(2, 0, -1));
  const Frame g0 = g;
  f.ToLocal(g);
  // Guards the round trip: if both mappings did nothing, the comparison after ToGlobal would pass
  // too.
  EXPECT_FALSE(Frame::IsSame(g, g0, 1e-3));
  f.ToGlobal(g);
  EXPECT_TRUE(Frame::IsSame(g, g0, 1e-12));

  // Also for sheared, left-handed axes.
  Frame skew;
  // These axes are not at right angles, so dot products with them would not undo ToGlobal; ToLocal
  // needs the true inverse.
  skew.SetAxes(0, SMat(1, 0, 0), 1, SMat(1, 1, 0), false);
  skew.SetAxis(2, SMat(0, 1, -3));
  skew.SetOrigin(SMat(4, 5, 6));
  SMat s(7, -8, 9);
  skew.ToLocal(s);
  skew.ToGlobal(s);
  ExpectNear(s, SMat(7, -8, 9), 1e-12);
}

TEST(Frame, InvertTranslateAndCompare) {
  const Frame f = Turned();
  Frame inv = f;
  inv.Invert();
  for (const SMat& p : {SMat(1, 2, 3), SMat(-5, 0, 8)}) {
    SMat a = p, b = p;
    f.ToLocal(a);
    // The inverse frame's ToGlobal must do what the original's ToLocal does.
    inv.ToGlobal(b);
    ExpectNear(a, b);
  }
  inv.Invert();
  EXPECT_TRUE(Frame::IsSame(inv, f, 1e-12));

  Frame t = f;
  t.Translate(0, 0, 2.5);  // along its own Z
  ExpectNear(t.GetOrigin(), f.GetOrigin() + f.GetAxis(2) * 2.5);
  // Steps run along the frame's own axes and add up, so the earlier 2.5 along Z is still in the
  // expected origin.
  t.Translate(1, -1, 0);
  ExpectNear(t.GetOrigin(), f.GetOrigin() + f.GetAxis(2) * 2.5 + f.GetAxis(0) - f.GetAxis(1));

  Frame near;
  near.SetOrigin(SMat(0, 0, 1e-11));
  EXPECT_TRUE(near.IsIdentity(1e-10));
  EXPECT_FALSE(near.IsIdentity(1e-12));
  EXPECT_FALSE(f.IsIdentity(1e-10));
}

TEST(Frame, PushAndPopRestoreTheWholeState) {
  Frame f;
  EXPECT_FALSE(f.Pop());
  f.SetOrigin(SMat(1, 0, 0));
  f.Push();
  f.SetAxisRand(2, SMat(1, 1, 1), -1);
  f.Translate(3, 3, 3);
  // Two states are now saved: the shifted frame and, on top, the turned one. Pop returns them in
  // reverse order, so the first gives the turned frame and the second the shifted one.
  f.Push();
  f.Reset();
  EXPECT_TRUE(f.Pop());
  EXPECT_FALSE(f.IsIdentity(1e-3));
  EXPECT_TRUE(f.Pop());
  Frame expected;
  expected.SetOrigin(SMat(1, 0, 0));
  EXPECT_TRUE(Frame::IsSame(f, expected, 0));
  EXPECT_FALSE(f.Pop());
}
