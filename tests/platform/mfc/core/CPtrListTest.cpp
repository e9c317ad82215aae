/*
 * Checks CPtrList as an ordered list of untyped pointers: walking it by position, refusing null
 * positions and appending one list to another. Walk copies a list into a vector so that a whole
 * order can be compared at once, and ThrowsInvalidArg turns the exception thrown by pointer into a
 * bool.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CPtrList.h"
#include "tests/platform/mfc/core/ThrowsInvalidArg.h"

namespace {

std::vector<void*> Walk(const CPtrList& list) {
  std::vector<void*> seen;
  // GetNext answers the element at pos and moves pos on, to null after the last one. An empty list
  // starts at null, so the vector stays empty.
  for (POSITION pos = list.GetHeadPosition(); pos;) seen.push_back(list.GetNext(pos));
  return seen;
}

TEST(CPtrListTest, PositionsWalkTheElementsInOrderAndStayValidWhileTheNodeLives) {
  int values[300] = {};
  CPtrList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);

  const POSITION first = list.AddTail(&values[0]);
  const POSITION second = list.AddTail(&values[1]);
  for (int i = 2; i < 300; ++i) list.AddTail(&values[i]);  // many more nodes after the positions were taken
  EXPECT_EQ(list.GetCount(), 300);
  EXPECT_FALSE(list.IsEmpty());
  EXPECT_EQ(list.GetAt(first), &values[0]);
  EXPECT_EQ(list.GetAt(second), &values[1]);
  EXPECT_EQ(list.GetHead(), &values[0]);

  POSITION pos = first;
  EXPECT_EQ(list.GetNext(pos), &values[0]);
  EXPECT_EQ(pos, second);

  const std::vector<void*> seen = Walk(list);
  ASSERT_EQ(seen.size(), 300u);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(seen[i], &values[i]);

  // The element references are writable.
  int other = 0;
  list.GetAt(second) = &other;
  pos = list.GetHeadPosition();
  list.GetNext(pos) = &other;
  EXPECT_EQ(list.GetHead(), &other);
  EXPECT_EQ(Walk(list)[1], &other);

  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  EXPECT_EQ(values[0], 0);  // elements are not owned
}

TEST(CPtrListTest, NullPositionsAndAnEmptyHeadThrowInvalidArgumentByPointer) {
  int a = 0;
  CPtrList list;
  EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetHead(); }));
  list.AddTail(&a);
  const CPtrList& view = list;

  POSITION pos = list.GetHeadPosition();
  // With one element, a single step takes pos to null, the state that the checks below need.
  view.GetNext(pos);
  ASSERT_EQ(pos, nullptr);
  EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetNext(pos); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { view.GetNext(pos); }));
  EXPECT_EQ(pos, nullptr);
  EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetAt(nullptr); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { view.GetAt(nullptr); }));
  // The cast picks the overload that appends a list, since a plain null could also be an element.
  EXPECT_TRUE(ThrowsInvalidArg([&] { list.AddTail(static_cast<CPtrList*>(nullptr)); }));

  // Walking for more elements than there are ends in the exception.
  EXPECT_TRUE(ThrowsInvalidArg([&] {
    POSITION p = view.GetHeadPosition();
    // The count is 1, so the loop asks twice: the first step takes the element, the second meets
    // null and throws.
    for (INT_PTR i = 0; i < view.GetCount() + 1; ++i) view.GetNext(p);
  }));
}

TEST(CPtrListTest, AddTailOfAListAppendsItsElementsOnce) {
  int v[4] = {};
  CPtrList a, b;
  a.AddTail(&v[0]);
  b.AddTail(&v[1]);
  b.AddTail(&v[2]);
  a.AddTail(&b);
  EXPECT_EQ(Walk(a), (std::vector<void*>{&v[0], &v[1], &v[2]}));
  EXPECT_EQ(b.GetCount(), 2);

  CPtrList empty;
  a.AddTail(&empty);
  EXPECT_EQ(a.GetCount(), 3);

  // Appending must stop at the three elements present at the start, giving six, or it would chase
  // its own growing tail.
  a.AddTail(&a);
  EXPECT_EQ(Walk(a), (std::vector<void*>{&v[0], &v[1], &v[2], &v[0], &v[1], &v[2]}));
  a.AddTail(&v[3]);  // the tail is right after appending to itself
  EXPECT_EQ(Walk(a).back(), &v[3]);
  EXPECT_EQ(a.GetCount(), 7);
}

}  // namespace
