// The quaternion value wrapper's mirror, IRV_gp_Quaternion. Its QueryInterface order and counting
// are checked in the protocol table.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_QuaternionOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_QuaternionOI;

// Hands out a new wrapper holding the four components as given, without normalizing them; several
// tests rely on (1, 2, 3, 4) staying as it is.
ComPtr<IRV_gp_Quaternion> Q(double x, double y, double z, double w) {
  return Holding<IRV_gp_Quaternion, gp_QuaternionOI>(gp_Quaternion(x, y, z, w));
}

::testing::AssertionResult Is(IUnknown* p, double x, double y, double z, double w) {
  // A reference to the value inside the wrapper, good only while the caller keeps p alive.
  const gp_Quaternion& q = ValueOf<gp_QuaternionOI>(p);
  if (std::abs(q.X() - x) < 1e-12 && std::abs(q.Y() - y) < 1e-12 && std::abs(q.Z() - z) < 1e-12 &&
      std::abs(q.W() - w) < 1e-12)
    return ::testing::AssertionSuccess();
  // Prints the components found, since the failed check itself would only say false.
  return ::testing::AssertionFailure() << "(" << q.X() << ", " << q.Y() << ", " << q.Z() << ", " << q.W() << ")";
}

// The vector v turned by q.
gp_XYZ Turned(IRV_gp_Quaternion* q, const gp_XYZ& v) {
  // Multiply turns the record in place, so w is both the argument and the result.
  WXVect w{v.X(), v.Y(), v.Z()};
  EXPECT_EQ(q->Multiply(&w), S_OK);
  return XYZ(w);
}

}  // namespace

// Sets a rotation, reads it back as axis and angle, and then checks that refused calls leave it
// standing.
TEST(gp_QuaternionOI_Rotation, FromAVectorAndAnAngle) {
  ComPtr<IRV_gp_Quaternion> q = HandOutAs<IRV_gp_Quaternion>(new gp_QuaternionOI);
  // The length 2 plays no part in the rotation: the axis reads back as (0, 0, 1) below. A quarter
  // turn about it takes X to Y.
  const double z[3] = {0, 0, 2};
  ASSERT_EQ(q->SetVectorAndAngle(z, M_PI / 2), S_OK);
  EXPECT_TRUE(Near(Turned(q.Get(), {1, 0, 0}), {0, 1, 0}));

  WXVect axis{};
  double angle = 0;
  ASSERT_EQ(q->GetVectorAndAngle(&axis, &angle), S_OK);
  EXPECT_TRUE(Near(XYZ(axis), {0, 0, 1}));
  EXPECT_NEAR(angle, M_PI / 2, 1e-12);
  ASSERT_EQ(q->GetRotationAngle(&angle), S_OK);
  EXPECT_NEAR(angle, M_PI / 2, 1e-12);

  EXPECT_EQ(q->GetVectorAndAngle(nullptr, &angle), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->GetVectorAndAngle(&axis, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->GetRotationAngle(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->Multiply(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->SetVectorAndAngle(nullptr, 1), DISP_E_PARAMNOTOPTIONAL);
  const double zero[3] = {0, 0, 0};
  EXPECT_THROW(q->SetVectorAndAngle(zero, 1), Standard_ConstructionError);
  // The rotation set at the start still applies after the null arguments and after the exception
  // for a zero axis.
  EXPECT_TRUE(Near(Turned(q.Get(), {1, 0, 0}), {0, 1, 0}));
}

TEST(gp_QuaternionOI_Rotation, FromOneVectorToAnother) {
  ComPtr<IRV_gp_Quaternion> q = HandOutAs<IRV_gp_Quaternion>(new gp_QuaternionOI);
  // The vectors x and y have lengths 2 and 3 on purpose: only their directions decide the
  // rotation, and a unit X still turns into a unit Y.
  const double x[3] = {2, 0, 0}, y[3] = {0, 3, 0}, minusX[3] = {-1, 0, 0}, help[3] = {0, 0, 1};
  ASSERT_EQ(q->SetRotation(x, y), S_OK);
  EXPECT_TRUE(Near(Turned(q.Get(), {1, 0, 0}), {0, 1, 0}));
  // Opposite vectors: the half turn is made about from x help, here the Y axis.
  ASSERT_EQ(q->SetRotation2(x, minusX, help), S_OK);
  // Taking X to -X alone would not tell which axis was used. A half turn about Y keeps Y and sends
  // Z to -Z, whereas one about Z would send Y to -Y and keep Z.
  EXPECT_TRUE(Near(Turned(q.Get(), {0, 1, 0}), {0, 1, 0}, 1e-9));
  EXPECT_TRUE(Near(Turned(q.Get(), {0, 0, 1}), {0, 0, -1}, 1e-9));

  EXPECT_EQ(q->SetRotation(x, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->SetRotation2(x, y, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->SetRotation2(nullptr, y, help), DISP_E_PARAMNOTOPTIONAL);
  // Still the half turn about Y, so the null arguments changed nothing.
  EXPECT_TRUE(Near(Turned(q.Get(), {0, 0, 1}), {0, 0, -1}, 1e-9));
}

// Reads the components by index, where 0, 1, 2 and 3 stand for x, y, z and w, and tries one index
// past either end.
TEST(gp_QuaternionOI_Coord, ComponentsByIndex) {
  ComPtr<IRV_gp_Quaternion> fresh = HandOutAs<IRV_gp_Quaternion>(new gp_QuaternionOI);
  double v = 7;
  ASSERT_EQ(fresh->Coord(3, &v), S_OK);
  EXPECT_EQ(v, 1.0);  // w of the identity

  ComPtr<IRV_gp_Quaternion> q = Q(1, 2, 3, 4);
  const std::pair<int, HRESULT> cases[] = {
      {0, S_OK}, {1, S_OK}, {2, S_OK}, {3, S_OK}, {4, DISP_E_BADINDEX}, {-1, DISP_E_BADINDEX}};
  for (const auto& [index, answer] : cases) {
    SCOPED_TRACE(index);
    v = 7;
    EXPECT_EQ(q->Coord(index, &v), answer);
    // The components are 1 to 4, so index i must give i + 1; index 2 gives 3, for example. A
    // refused index leaves the 7 in place.
    EXPECT_EQ(v, answer == S_OK ? index + 1 : 7);
    EXPECT_EQ(q->Coord(index, nullptr), S_OK);  // a null out is looked at first
  }
}

// Builds quaternions from the same three angles under different orders and compares them with the
// one made under order 25, both when setting and when reading the angles.
TEST(gp_QuaternionOI_Euler, AnOrderOutsideTheRangeIsTheLast) {
  // Returns a new quaternion for each call, so the result depends on the order alone and not on an
  // earlier call.
  auto set = [](int order) {
    ComPtr<IRV_gp_Quaternion> q = HandOutAs<IRV_gp_Quaternion>(new gp_QuaternionOI);
    EXPECT_EQ(q->SetEulerAngles(order, 0.3, 0.5, 0.7), S_OK);
    return q;
  };
  auto get = [](IRV_gp_Quaternion* q, int order) {
    double a = 0, b = 0, c = 0;
    EXPECT_EQ(q->GetEulerAngles(order, &a, &b, &c), S_OK);
    return gp_XYZ(a, b, c);
  };
  ComPtr<IRV_gp_Quaternion> last = set(25);
  VARIANT_BOOL equal = 7;
  ASSERT_EQ(last->IsEqual(set(24).Get(), &equal), S_OK);
  // The loop below needs this: if orders 24 and 25 gave the same quaternion, equality with order
  // 25 would prove nothing about which order was taken.
  ASSERT_EQ(equal, VARIANT_FALSE);  // the angles tell the orders apart
  ASSERT_FALSE(Near(get(last.Get(), 24), get(last.Get(), 25)));
  // Covers a value just past the last order, one far beyond it and a negative one.
  for (int order : {99, 26, -1}) {
    SCOPED_TRACE(order);
    ASSERT_EQ(last->IsEqual(set(order).Get(), &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_TRUE);
    EXPECT_TRUE(Near(get(last.Get(), order), get(last.Get(), 25)));
  }
  double a = 0;
  EXPECT_EQ(last->GetEulerAngles(25, &a, &a, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(last->GetEulerAngles(25, nullptr, &a, &a), DISP_E_PARAMNOTOPTIONAL);
}

// Applies each operation to a new (1, 2, 3, 4) and compares the four components, then checks the
// norm, the dot product and the matrix slots.
TEST(gp_QuaternionOI_Algebra, InPlaceOperations) {
  ComPtr<IRV_gp_Quaternion> ones = Q(1, 1, 1, 1);
  // The norm of (1, 2, 3, 4): 1 + 4 + 9 + 16 = 30 under the root.
  const double n = std::sqrt(30.0);
  struct Case {
    const char* name;
    std::function<HRESULT(IRV_gp_Quaternion*)> apply;
    double x, y, z, w;
  };
  // Reverse flips the signs of x, y and z and keeps w. Invert does the same and also divides by
  // the squared norm, 30, while Normalize divides by the norm itself.
  const Case cases[] = {
      {"Scale", [](IRV_gp_Quaternion* q) { return q->Scale(2); }, 2, 4, 6, 8},
      {"Reverse", [](IRV_gp_Quaternion* q) { return q->Reverse(); }, -1, -2, -3, 4},
      {"Invert", [](IRV_gp_Quaternion* q) { return q->Invert(); }, -1 / 30., -2 / 30., -3 / 30., 4 / 30.},
      {"Normalize", [](IRV_gp_Quaternion* q) { return q->Normalize(); }, 1 / n, 2 / n, 3 / n, 4 / n},
      {"Add", [&](IRV_gp_Quaternion* q) { return q->Add(ones.Get()); }, 2, 3, 4, 5},
      {"Subtract", [&](IRV_gp_Quaternion* q) { return q->Subtract(ones.Get()); }, 0, 1, 2, 3},
      {"Set2", [&](IRV_gp_Quaternion* q) { return q->Set2(ones.Get()); }, 1, 1, 1, 1},
      {"Set", [](IRV_gp_Quaternion* q) { return q->Set(5, 6, 7, 8); }, 5, 6, 7, 8},
      {"SetIdent", [](IRV_gp_Quaternion* q) { return q->SetIdent(); }, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for every case, so that no operation works on the result of the one before.
    ComPtr<IRV_gp_Quaternion> q = Q(1, 2, 3, 4);
    ASSERT_EQ(c.apply(q.Get()), S_OK);
    EXPECT_TRUE(Is(q.Get(), c.x, c.y, c.z, c.w));
  }

  ComPtr<IRV_gp_Quaternion> q = Q(1, 2, 3, 4);
  double v = 7;
  ASSERT_EQ(q->Norm(&v), S_OK);
  EXPECT_NEAR(v, n, 1e-12);
  EXPECT_EQ(q->Norm(nullptr), S_OK);
  ASSERT_EQ(q->Dot(ones.Get(), &v), S_OK);
  // 1 + 2 + 3 + 4 = 10, since the other quaternion is all ones.
  EXPECT_EQ(v, 10);
  EXPECT_EQ(q->SetMatrix(), E_NOTIMPL);
  EXPECT_EQ(q->GetMatrix(), E_NOTIMPL);
}

// Checks IsEqual on values that differ in w alone, then passes unsuitable objects to the five
// slots that take another quaternion.
TEST(gp_QuaternionOI_Algebra, IsEqualAndTheOtherArguments) {
  ComPtr<IRV_gp_Quaternion> q = Q(1, 2, 3, 4);
  VARIANT_BOOL equal = 7;
  ASSERT_EQ(q->IsEqual(Q(1, 2, 3, 4).Get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_TRUE);
  ASSERT_EQ(q->IsEqual(Q(1, 2, 3, 5).Get(), &equal), S_OK);
  EXPECT_EQ(equal, VARIANT_FALSE);
  // IsEqual looks at a null other before the out; Dot at a null out first.
  EXPECT_EQ(q->IsEqual(nullptr, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(q->IsEqual(q.Get(), nullptr), S_OK);
  EXPECT_EQ(q->Dot(nullptr, nullptr), S_OK);

  const gpv::BadArguments bad;
  double v = 7;
  // Reset to 7, which no call writes, so that the checks after the loop show whether a refused
  // call touched either out-value.
  equal = 7;
  for (const gpv::BadArgument& arg : bad.All()) {
    SCOPED_TRACE(arg.what);
    IRV_gp_Quaternion* other = gpv::As<IRV_gp_Quaternion>(arg);
    EXPECT_EQ(q->IsEqual(other, &equal), arg.answer);
    EXPECT_EQ(q->Dot(other, &v), arg.answer);
    EXPECT_EQ(q->Set2(other), arg.answer);
    EXPECT_EQ(q->Add(other), arg.answer);
    EXPECT_EQ(q->Subtract(other), arg.answer);
  }
  EXPECT_EQ(equal, 7);
  EXPECT_EQ(v, 7);
  // Set2, Add and Subtract work in place, so this shows that they refused the argument before
  // changing anything.
  EXPECT_TRUE(Is(q.Get(), 1, 2, 3, 4));
}
