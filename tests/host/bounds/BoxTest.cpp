/*
 * Checks axis-aligned boxes, a box with its own frame, and a sphere that grows around points. A
 * box starts empty with inverted bounds, grows through Include or is written bound by bound, and
 * can then be scaled, moved through a Frame or measured. Empty boxes are passed through these
 * steps as well, since their bounds must not be mistaken for real extents.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/bounds/Box.h"
#include "host/bounds/BoxEx.h"
#include "host/bounds/Sphere.h"
#include "host/linalg/Frame.h"
#include "host/planar/Range2D.h"

using QV::Box;
using QV::Frame;
using QV::Range2D;
using QV::SMat;

namespace {
// Starting from the empty box, the first point sets both bounds and the second widens them.
Box Make(const SMat& lo, const SMat& hi) {
  Box b;
  b.Include(lo);
  b.Include(hi);
  return b;
}
// A tolerance of 0 demands exact equality, used where bounds are only copied and not computed.
void ExpectBox(const Box& b, const SMat& lo, const SMat& hi, double tol = 1e-12) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.GetLower(i), lo[i], tol) << "axis " << i;
    EXPECT_NEAR(b.GetUpper(i), hi[i], tol) << "axis " << i;
  }
}
}  // namespace

TEST(Box, EmptyValidAndInclusion) {
  Box b;
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_FALSE(b.IsValid());
  b.Include(SMat(1, 2, 3));
  EXPECT_FALSE(b.IsEmpty());
  EXPECT_TRUE(b.IsValid());  // a point is a valid box
  b.Include(SMat(-1, 5, 0));
  ExpectBox(b, SMat(-1, 2, 0), SMat(1, 5, 3), 0);

  Box other = Make(SMat(0, 0, -4), SMat(2, 1, 1));
  b.Include(other);
  ExpectBox(b, SMat(-1, 0, -4), SMat(2, 5, 3), 0);
  b.Include(Box());  // an empty box adds nothing
  ExpectBox(b, SMat(-1, 0, -4), SMat(2, 5, 3), 0);
  Box fromEmpty;
  fromEmpty.Include(other);
  ExpectBox(fromEmpty, SMat(0, 0, -4), SMat(2, 1, 1), 0);

  b.SetEmpty();
  EXPECT_TRUE(b.IsEmpty());
  b.SetAll(-2, 2);
  ExpectBox(b, SMat(-2, -2, -2), SMat(2, 2, 2), 0);
  // Axes run from 0 to 2; any other index throws instead of reading past the bounds.
  EXPECT_THROW(b.GetUpper(3), std::out_of_range);
}

TEST(Box, OpenSidesAreNotValid) {
  // Bounds are written one by one, and open sides overwritten with unlimited values.
  Box b;
  for (int i = 0; i < 3; ++i) {
    b.SetLower(i, -1);
    b.SetUpper(i, 1);
  }
  EXPECT_TRUE(b.IsValid());
  // An unlimited bound makes the box invalid although it is not empty, so IsEmpty alone does not
  // show that a box has finite extents.
  b.SetUpper(2, 1e100);
  EXPECT_FALSE(b.IsValid());
  EXPECT_FALSE(b.IsEmpty());

  Box partial;
  partial.SetLower(0, 0);  // the other bounds are still those of the empty box
  // One written bound is enough to end emptiness, while validity needs all six.
  EXPECT_FALSE(partial.IsEmpty());
  EXPECT_FALSE(partial.IsValid());
}

TEST(Box, CornersCentreAndScale) {
  const Box b = Make(SMat(0, 10, 100), SMat(1, 20, 200));
  // Bit k of the corner number selects the upper bound on axis k: 4 is binary 100, so only Z is
  // upper, giving (0, 10, 200).
  struct Case {
    int i;
    SMat corner;
  } cases[] = {{0, SMat(0, 10, 100)},
               {1, SMat(1, 10, 100)},
               {2, SMat(0, 20, 100)},
               {4, SMat(0, 10, 200)},
               {7, SMat(1, 20, 200)}};
  for (const Case& c : cases) ExpectBox(Make(b.GetCorner(c.i), b.GetCorner(c.i)), c.corner, c.corner, 0);
  const SMat centre = b.GetCenter();
  EXPECT_EQ(centre[1], 15.0);

  Box s = b;
  // The factor applies about the centre: X has centre 0.5 and half length 0.5 * 3 = 1.5, which
  // gives -1 to 2.
  s.Scale(3, 3);
  ExpectBox(s, SMat(-1, 0, 0), SMat(2, 30, 300));
  Box two = b;
  two.Scale(2, 2);  // only the first two axes
  ExpectBox(two, SMat(-0.5, 5, 100), SMat(1.5, 25, 200));
  Box none;
  none.Scale(2, 3);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(Box, ToGlobalIsTheBoxOfTheTransformedCorners) {
  Box b = Make(SMat(0, 0, 0), SMat(2, 1, 1));
  Frame f;
  f.SetAxis(0, SMat(0, 1, 0));  // a quarter turn about Z
  f.SetAxis(1, SMat(-1, 0, 0));
  f.SetOrigin(SMat(10, 0, 5));
  // Each corner becomes origin + x * axis 0 + y * axis 1 + z * axis 2. Corner (2, 1, 1) goes to
  // (10 - 1, 0 + 2, 5 + 1) = (9, 2, 6).
  b.ToGlobal(f);
  ExpectBox(b, SMat(9, 0, 5), SMat(10, 2, 6));

  Box turned = Make(SMat(-1, -1, 0), SMat(1, 1, 0));
  Frame diag;
  // The given X direction has length sqrt(2) and has to be normalized. Corner (1, 1, 0) then lands
  // on (0, sqrt(2), 0), so the enclosing box grows although the square keeps its size.
  diag.SetAxes(0, SMat(1, 1, 0), 2, SMat(0, 0, 1), true);
  turned.ToGlobal(diag);
  const double r = std::sqrt(2.0);
  ExpectBox(turned, SMat(-r, -r, 0), SMat(r, r, 0));

  Box none;
  none.ToGlobal(f);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(Box, ExtentsAcrossAnAxisAndAsARectangle) {
  const Box b = Make(SMat(0, 0, 0), SMat(3, 4, 12));
  // The axis named is the one left out: across Z the extents are 3 and 4, across X they are 4 and
  // 12. GetCrossDiagonal without an argument leaves out Z, hence hypot(3, 4) = 5.
  EXPECT_EQ(b.GetCrossSizeMin(2), 3.0);
  EXPECT_EQ(b.GetCrossSizeMin(0), 4.0);
  EXPECT_EQ(b.GetCrossDiagonal(), 5.0);
  EXPECT_EQ(b.GetCrossDiagonal(1), std::hypot(3.0, 12.0));
  EXPECT_EQ(Box().GetCrossDiagonal(), 0.0);

  Range2D r;
  // The order of the axes decides the rectangle's sides: Z fills the first range and X the second.
  b.Get2D(2, 0, r);
  EXPECT_TRUE(Range2D::IsSame(r, Range2D(0, 12, 0, 3), 0));
  // The rectangle still holds the earlier result, so an empty box has to overwrite it.
  Box().Get2D(0, 1, r);
  EXPECT_TRUE(r.IsEmpty());
}

TEST(Box, OrientedBoxAndSphere) {
  QV::BoxEx ex;
  ex.Include(SMat(0, 0, 0));
  ex.Include(SMat(1, 1, 1));
  Frame f;
  f.SetOrigin(SMat(5, 5, 5));
  ex.SetFrame(f);
  // The copy takes only the bounds, which are local to the frame; the frame must therefore be
  // passed to ToGlobal separately.
  Box global = ex;
  global.ToGlobal(ex.GetFrame());
  ExpectBox(global, SMat(5, 5, 5), SMat(6, 6, 6));

  QV::Sphere s;
  s.SetCentre(SMat(1, 1, 1));
  // The centre stays fixed and only the radius grows: this point is 3 away, the next only 1.
  s.Include(SMat(1, 1, 4));
  s.Include(SMat(1, 2, 1));  // inside: the radius stays
  EXPECT_EQ(s.radius, 3.0);
  EXPECT_EQ(s.centre[0], 1.0);
}
