/*
 * Tests a path of integers that serves as a sorted map key and has a text form. Paths are built
 * item by item or parsed from text, and both routes must give equal keys. Copies must not share
 * storage.
 */
#include <map>

#include <gtest/gtest.h>

#include "host/basis/MultiIndex.h"

using QV::MultiIndex;

namespace {
MultiIndex Path(std::initializer_list<int> items) {
  MultiIndex m;
  for (int i : items) m.Append(i);
  return m;
}
}  // namespace

TEST(MultiIndex, APathComesBeforeItsExtensions) {
  // Sorted order: [] < [0] < [0 0] < [0 1] < [1] < [1 0 5] < [2].
  const MultiIndex sorted[] = {Path({}), Path({0}), Path({0, 0}), Path({0, 1}), Path({1}), Path({1, 0, 5}), Path({2})};
  const int n = int(sizeof(sorted) / sizeof(sorted[0]));
  // All 49 ordered pairs are checked, including each path with itself. This proves the strict
  // ordering that std::map relies on.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) EXPECT_EQ(sorted[i] < sorted[j], i < j) << i << " " << j;
  std::map<MultiIndex, int> map;
  map[Path({0, 1})] = 1;
  map[Path({0})] = 2;
  map[MultiIndex("0 1")] = 3;  // the same key
  EXPECT_EQ(map.size(), 2u);
  // The parsed "0 1" overwrote the value 1 with 3, and [0] sorts first although it was inserted
  // second.
  EXPECT_EQ(map.begin()->second, 2);
}

TEST(MultiIndex, TextFormRoundTrip) {
  struct Case {
    const char* text;
    std::vector<int> path;
    const char* canonical;
  } cases[] = {
      {"", {}, ""},        {"0", {0}, "0"}, {"0 1", {0, 1}, "0 1"}, {"  3\t 12   7 ", {3, 12, 7}, "3 12 7"},
      {"4 x 5", {4}, "4"},  // reading stops at a piece that is not a number
      {"4 5x", {4}, "4"},
  };
  for (const Case& c : cases) {
    // A piece such as "5x" is dropped whole and not read as 5, so "4 5x" has length 1.
    const MultiIndex m(c.text);
    ASSERT_EQ(m.GetLength(), int(c.path.size())) << c.text;
    for (int i = 0; i < m.GetLength(); ++i) EXPECT_EQ(m[i], c.path[size_t(i)]) << c.text;
    EXPECT_EQ(m.ToString(), c.canonical) << c.text;
    EXPECT_EQ(MultiIndex(m.ToString().c_str()), m) << c.text;
  }
  EXPECT_EQ(MultiIndex(nullptr).GetLength(), 0);
}

TEST(MultiIndex, ACopyIsIndependent) {
  MultiIndex a = Path({1, 2});
  MultiIndex b = a;
  b.Append(3);
  b[0] = 9;
  EXPECT_EQ(a.ToString(), "1 2");
  EXPECT_EQ(b.ToString(), "9 2 3");
}
