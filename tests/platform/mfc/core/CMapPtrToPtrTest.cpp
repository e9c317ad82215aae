#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CMapPtrToPtr.h"

namespace {

using Entries = std::vector<std::pair<void*, void*>>;

Entries Walk(const CMapPtrToPtr& map) {
  Entries seen;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    void* key = nullptr;
    void* value = nullptr;
    map.GetNextAssoc(pos, key, value);
    seen.emplace_back(key, value);
  }
  return seen;
}

TEST(CMapPtrToPtrTest, IteratesInTheOrderKeysWereFirstSet) {
  static int k[200];
  static int v[200];
  CMapPtrToPtr map;
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  // Keys set in descending address order, so no hash or address order can pass for it.
  for (int i = 199; i >= 0; --i) map.SetAt(&k[i], &v[i]);
  EXPECT_EQ(map.GetCount(), 200);
  Entries expected;
  for (int i = 199; i >= 0; --i) expected.emplace_back(&k[i], &v[i]);
  EXPECT_EQ(Walk(map), expected);

  // Replacing a value keeps the key's place.
  map.SetAt(&k[199], &v[0]);
  expected.front().second = &v[0];
  EXPECT_EQ(map.GetCount(), 200);
  EXPECT_EQ(Walk(map), expected);

  // Removal in the middle, at the head and at the tail; a key set again goes to the end.
  EXPECT_TRUE(map.RemoveKey(&k[100]));
  EXPECT_TRUE(map.RemoveKey(&k[199]));
  EXPECT_TRUE(map.RemoveKey(&k[0]));
  EXPECT_FALSE(map.RemoveKey(&k[0]));
  map.SetAt(&k[199], &v[199]);
  Entries after;
  for (int i = 198; i >= 1; --i)
    if (i != 100) after.emplace_back(&k[i], &v[i]);
  after.emplace_back(&k[199], &v[199]);
  EXPECT_EQ(Walk(map), after);
  EXPECT_EQ(map.GetCount(), 198);

  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapPtrToPtrTest, LookupAnswersPresentKeysOnly) {
  int a = 0, b = 0, x = 0;
  CMapPtrToPtr map;
  map.SetAt(&a, &x);
  map.SetAt(nullptr, &b);  // a null key is a key like any other
  void* value = &b;
  EXPECT_TRUE(map.Lookup(&a, value));
  EXPECT_EQ(value, &x);
  EXPECT_TRUE(map.Lookup(nullptr, value));
  EXPECT_EQ(value, &b);
  value = &a;
  EXPECT_FALSE(map.Lookup(&b, value));
  EXPECT_EQ(value, &a);  // untouched
}

TEST(CMapPtrToPtrTest, RemovingTheEntryJustReturnedKeepsTheWalk) {
  int k[5] = {};
  CMapPtrToPtr map;
  for (int& key : k) map.SetAt(&key, nullptr);
  std::vector<void*> visited;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    void* key = nullptr;
    void* value = nullptr;
    map.GetNextAssoc(pos, key, value);
    visited.push_back(key);
    map.RemoveKey(key);
  }
  EXPECT_EQ(visited, (std::vector<void*>{&k[0], &k[1], &k[2], &k[3], &k[4]}));
  EXPECT_EQ(map.GetCount(), 0);
}

TEST(CMapPtrToPtrTest, NextAssocOfANullPositionThrowsInvalidArgument) {
  CMapPtrToPtr map;
  POSITION pos = nullptr;
  void* key = nullptr;
  void* value = nullptr;
  try {
    map.GetNextAssoc(pos, key, value);
    ADD_FAILURE() << "no exception";
  } catch (CInvalidArgException* e) {
    e->Delete();
  }
}

}  // namespace
