/*
 * Checks SMat, a vector of three doubles, against values worked out by hand, and its choice of an
 * orthogonal direction against gp_Ax2 of Open CASCADE. Operations that can refuse their input
 * return a bool, and the tests then look at what is left in the object, since that differs between
 * them. Tolerances are tried on both sides of their limit, along with zero, parallel and very
 * short vectors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "host/linalg/SMat.h"
#include "tests/host/linalg/LinalgTestSupport.h"

using QV::SMat;
using qvtest::ExpectNear;

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

TEST(SMat, ConstructionAccessAndRecords) {
  const double d[3] = {1, 2, 3};
  SMat a(d);
  EXPECT_EQ(a.GetElem(2), 3.0);
  a.SetAll(4);
  ExpectNear(a, SMat(4, 4, 4), 0);
  a.Initze();
  ExpectNear(a, SMat(), 0);
  WXPoint r{7, 8, 9};
  a.Copy(r);
  double out[3];
  a.GetDataCopy(out);
  EXPECT_EQ(out[1], 8.0);
  // The product is a new vector: `back` receives 2 * 9 = 18 while `a` keeps 9, which the reversed
  // values below confirm.
  WXVect back{};
  (a * 2.0).CopyTo(back);
  EXPECT_EQ(back.z, 18.0);
  a.SwapDirection();
  ExpectNear(a, SMat(-7, -8, -9), 0);
}

// A length equal to the tolerance passes: (0, 2, 0) is accepted with 2.0 and refused with 2.5. The
// zero vector is refused even with tolerance 0, where a plain "length < tolerance" test would let
// it through to a division by zero.
TEST(SMat, NormalizeRefusesLengthsBelowTheTolerance) {
  struct Case {
    SMat v;
    double tol;
    bool ok;
  } cases[] = {
      {SMat(3, 0, 4), 1e-10, true}, {SMat(1e-11, 0, 0), 1e-10, false}, {SMat(0, 0, 0), 0.0, false},
      {SMat(0, 2, 0), 2.0, true},   {SMat(0, 2, 0), 2.5, false},
  };
  for (const Case& c : cases) {
    SMat v = c.v;
    EXPECT_EQ(v.Normalize(c.tol), c.ok) << c.v.ToStdString(3, true);
    if (c.ok)
      EXPECT_NEAR(v.Length(), 1.0, 1e-15);
    else
      ExpectNear(v, c.v, 0);  // unchanged
  }
}

TEST(SMat, CrossProdNormalizedLeavesThisUnchangedForParallelVectors) {
  SMat n(9, 9, 9);
  EXPECT_TRUE(n.CrossProdNormalized(SMat(2, 0, 0), SMat(0, 3, 0)));
  ExpectNear(n, SMat(0, 0, 1), 1e-15);

  // The last vector is not exactly parallel: its cross product with (1, 0, 0) is (0, 0, 1e-11),
  // which still counts as zero.
  for (const SMat& b : {SMat(4, 0, 0), SMat(-1, 0, 0), SMat(0, 0, 0), SMat(1, 1e-11, 0)}) {
    SMat m(9, 9, 9);
    EXPECT_FALSE(m.CrossProdNormalized(SMat(1, 0, 0), b)) << b.ToStdString(12, true);
    ExpectNear(m, SMat(9, 9, 9), 0);
  }
  // The limit is absolute: short vectors at right angles also give a zero cross product.
  SMat m(9, 9, 9);
  EXPECT_FALSE(m.CrossProdNormalized(SMat(1e-6, 0, 0), SMat(0, 1e-5, 0)));
  // The result may be written into one of the arguments.
  SMat a(0, 1, 0);
  // The raw product is (5, 0, 0). Writing x = 5 into `a` before y is computed would give y = 0 * 0
  // - 5 * 5 = -25, so all components must be read first.
  EXPECT_TRUE(a.CrossProdNormalized(a, SMat(0, 0, 5)));
  ExpectNear(a, SMat(1, 0, 0), 1e-15);
}

TEST(SMat, MakeOrthoRemovesTheComponentAlongTheOther) {
  SMat v(1, 1, 0);
  // The part along (3, 0, 0) is 3 / 9 of it, that is (1, 0, 0), which leaves (0, 1, 0).
  EXPECT_TRUE(v.MakeOrtho(SMat(3, 0, 0), 1e-13));
  ExpectNear(v, SMat(0, 1, 0), 1e-15);

  SMat collinear(2, 0, 0);
  EXPECT_FALSE(collinear.MakeOrtho(SMat(-1, 0, 0), 1e-13));
  EXPECT_LT(collinear.Length(), 1e-13);  // the remainder is kept

  SMat untouched(1, 2, 3);
  // With a zero vector there is no direction to remove, so nothing is written. A false result
  // alone therefore does not tell whether the vector was changed.
  EXPECT_FALSE(untouched.MakeOrtho(SMat(), 1e-13));
  ExpectNear(untouched, SMat(1, 2, 3), 0);
}

TEST(SMat, GetAnyOrthoVectChoosesOcctsXDirection) {
  // Vectors with components of equal size, such as (1, 1, 1) and (7, 0, 7), are included because
  // there the choice depends on how ties are broken.
  const SMat cases[] = {SMat(0, 0, 1),  SMat(0, 0, -1), SMat(1, 0, 0), SMat(0, 1, 0),      SMat(1, 2, 3),
                        SMat(-3, 1, 2), SMat(2, -5, 1), SMat(1, 1, 1), SMat(0.5, -0.5, 0), SMat(7, 0, 7)};
  for (const SMat& v : cases) {
    const gp_Dir x = gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(v[0], v[1], v[2])).XDirection();
    const SMat o = v.GetAnyOrthoVect();
    ExpectNear(o, SMat(x.X(), x.Y(), x.Z()), 1e-15);
    EXPECT_NEAR(o.Prod(v), 0.0, 1e-15);
  }
  ExpectNear(SMat(0, 0, 1).GetAnyOrthoVect(), SMat(1, 0, 0), 0);
  // Kept out of the loop because gp_Dir cannot be built from a zero vector.
  ExpectNear(SMat().GetAnyOrthoVect(), SMat(), 0);
}

TEST(SMat, AngleCollinearOrthoSameAndOrient) {
  EXPECT_NEAR(SMat::Angle(SMat(1, 0, 0), SMat(0, 5, 0), 1e-10), kPi / 2, 1e-15);
  EXPECT_NEAR(SMat::Angle(SMat(1, 0, 0), SMat(-2, 0, 0), 1e-10), kPi, 1e-15);
  // The cosine of 1e-9 differs from 1 by 5e-19, which a double cannot hold, so acos would return 0
  // here.
  EXPECT_NEAR(SMat::Angle(SMat(1, 0, 0), SMat(1, 1e-9, 0), 1e-10), 1e-9, 1e-20);  // no acos loss
  // A vector shorter than the tolerance gives angle 0, the same answer as for parallel vectors.
  EXPECT_EQ(SMat::Angle(SMat(1e-11, 0, 0), SMat(0, 1, 0), 1e-10), 0.0);

  EXPECT_TRUE(SMat::IsCollinear(SMat(1, 2, 3), SMat(-2, -4, -6), 1e-12));
  EXPECT_FALSE(SMat::IsCollinear(SMat(1, 0, 0), SMat(1, 1e-6, 0), 1e-10));
  EXPECT_FALSE(SMat::IsCollinear(SMat(), SMat(1, 0, 0), 1e-10));
  EXPECT_TRUE(SMat::IsOrtho(SMat(1, 0, 0), SMat(0, 0, 3), 1e-12));
  EXPECT_FALSE(SMat::IsOrtho(SMat(1, 0, 0), SMat(1, 1, 0), 0.5));

  // The points lie 1.0 apart, while their largest coordinate difference is 0.8. The last argument
  // selects that difference instead of the distance, and both limits are inclusive.
  EXPECT_TRUE(SMat::IsSame(SMat(0, 0, 0), SMat(0.6, 0.8, 0), 1.0, false));
  EXPECT_FALSE(SMat::IsSame(SMat(0, 0, 0), SMat(0.6, 0.8, 0), 0.9, false));
  EXPECT_TRUE(SMat::IsSame(SMat(0, 0, 0), SMat(0.6, 0.8, 0), 0.8, true));
  EXPECT_EQ(SMat(1, 5, 2).DistMax(SMat(0, 1, 3)), 4.0);
  EXPECT_EQ(SMat(1, 5, 2).SquareDist(SMat(0, 1, 3)), 18.0);

  // The answer follows the sign of (a x b) * z: x cross y gives +2, the reverse gives -2. In the
  // fourth case the product (0, -1, 0) is not zero but is perpendicular to z, so no side can be
  // named.
  const SMat z(0, 0, 2);
  EXPECT_EQ(SMat::GetOrient(SMat(1, 0, 0), SMat(0, 1, 0), z), QV::ETri_True);
  EXPECT_EQ(SMat::GetOrient(SMat(0, 1, 0), SMat(1, 0, 0), z), QV::ETri_False);
  EXPECT_EQ(SMat::GetOrient(SMat(1, 0, 0), SMat(3, 0, 0), z), QV::ETri_Undetermined);
  EXPECT_EQ(SMat::GetOrient(SMat(1, 0, 0), SMat(0, 0, 1), z), QV::ETri_Undetermined);
  EXPECT_EQ(SMat::GetOrient(SMat(), SMat(0, 1, 0), z), QV::ETri_Undetermined);
}

TEST(SMat, ToStdStringIsFixedNotation) {
  EXPECT_EQ(SMat(1, 2, 3).ToStdString(4, false), "1.0000, 2.0000, 3.0000");
  // 2.25 is exact in binary, so one decimal is a true tie, and it goes to the even digit: 2.2.
  EXPECT_EQ(SMat(-0.5, 1e6, 2.25).ToStdString(1, true), "(-0.5, 1000000.0, 2.2)");
  EXPECT_EQ(SMat(1, 2, 3).ToStdString(0, false), "1, 2, 3");
  const std::string huge = SMat(1e300, 0, 0).ToStdString(2, false);  // no fixed-size buffer
  EXPECT_GT(huge.size(), 300u);
  EXPECT_EQ(huge.substr(huge.size() - 12), ", 0.00, 0.00");
}
