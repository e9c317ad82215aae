/*
 * Checks small value types that do not depend on each other: colours and their packed form,
 * reduction into a cyclic group, comparisons within an absolute tolerance, address hashes and
 * index pairs.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "host/basis/Color.h"
#include "host/basis/Double.h"
#include "host/basis/NPair.h"
#include "host/basis/WXHash.h"
#include "host/basis/ZGroup.h"

using QV::Color;

// Red is in the lowest byte, then green, then blue. For the first row 0.78 * 255 = 198.9 rounds to
// 199 = C7, and 0.98 * 255 = 249.9 to 250 = FA. NaN becomes 0.
TEST(Color, ToColorrefRoundsAndClampsEachChannel) {
  struct Case {
    Color c;
    uint32_t ref;
  } cases[] = {
      {Color(0.78f, 0.98f, 1.0f), 0x00FFFAC7u},  // the options file's default colour
      {Color(1.0f, 0.0f, 0.0f), 0x000000FFu},
      {Color(0.0f, 0.0f, 1.0f), 0x00FF0000u},
      {Color(2.0f, -1.0f, 0.5f), 0x008000FFu},  // clamped; 127.5 rounds up
      {Color(NAN, 1.0f / 255.0f, 0.499f / 255.0f), 0x00000100u},
  };
  for (const auto& row : cases) EXPECT_EQ(row.c.ToColorref(), row.ref) << std::hex << row.ref;
}

TEST(Color, ValidityAlphaAndConversionBack) {
  EXPECT_FALSE(Color().IsValid());
  EXPECT_TRUE(Color(true).IsValid());
  Color c(0.2f, 0.4f, 0.6f);
  EXPECT_TRUE(c.IsValid());
  EXPECT_EQ(c.GetAlpha(), 1.0f);
  c.SetAlpha(2.0f);  // stored unclamped
  c.SetRed(0.1f);
  float rgba[4];
  c.GetRGBA(rgba);
  EXPECT_EQ(rgba[0], 0.1f);
  EXPECT_EQ(rgba[2], 0.6f);
  EXPECT_EQ(rgba[3], 2.0f);
  const Color back = Color::FromColorref(0x00FFFAC7u);
  EXPECT_TRUE(back.IsValid());
  // The packed value's top byte is zero here and is not taken as alpha: a converted colour is
  // opaque.
  EXPECT_EQ(back.GetAlpha(), 1.0f);
  EXPECT_EQ(back.ToColorref(), 0x00FFFAC7u);
}

// The result lies in 0 to n - 1 for negative k too: -6 % 5 is -1 in C++, and 5 more gives 4. An
// order of zero or below gives 0, which avoids dividing by zero.
TEST(ZGroup, FactorizeReducesIntoTheGroup) {
  struct Case {
    int n, k, r;
  } cases[] = {
      {5, -1, 4}, {5, 5, 0}, {5, 7, 2}, {5, -6, 4}, {5, 3, 3}, {1, 9, 0}, {0, 3, 0}, {-2, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(QV::ZGroup::Factorize(c.n, c.k), c.r) << c.n << " " << c.k;
}

TEST(Double, AbsoluteToleranceTests) {
  EXPECT_TRUE(QV::Double::IsEqual(1.0, 1.0 + 1e-10, 1e-9));
  EXPECT_FALSE(QV::Double::IsEqual(1e6, 1e6 + 1e-3, 1e-9));  // not relative
  EXPECT_TRUE(QV::Double::IsZero(-1e-11, 1e-10));
  EXPECT_FALSE(QV::Double::IsZero(2e-10, 1e-10));
}

TEST(WXHash, EqualForTheSameAddressAndZeroForNull) {
  int a = 0, b = 0;
  EXPECT_EQ(QV::WXHash::Hash(&a), QV::WXHash::Hash(&a));
  EXPECT_NE(QV::WXHash::Hash(&a), QV::WXHash::Hash(&b));
  EXPECT_EQ(QV::WXHash::Hash(nullptr), 0u);
}

TEST(NPair, DefaultIsAbsent) {
  // Zero is a usable index, so -1 marks absence. The order of the two values counts in
  // comparisons.
  const QV::NPair p;
  EXPECT_EQ(p.first, -1);
  EXPECT_EQ(p.second, -1);
  EXPECT_EQ(QV::NPair(2, 3), QV::NPair(2, 3));
  EXPECT_NE(QV::NPair(2, 3), QV::NPair(3, 2));
}
