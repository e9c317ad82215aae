/*
 * Checks who deletes the elements of a pointer list. An owning list, the default, deletes them on
 * removal and destruction and copies them one by one; a non-owning list shares the pointers and
 * leaves deletion to others. The instance counter of Item makes both visible.
 */
#include <gtest/gtest.h>

#include "host/basis/WXPtrListBase2.h"

namespace {
// Counts the instances alive, to see which list deletes what.
struct Item {
  static int alive;
  int value;
  explicit Item(int v) : value(v) { ++alive; }
  // Deep copies come through here; uncounted, their destructors would drive the counter below
  // zero.
  Item(const Item& o) : value(o.value) { ++alive; }
  ~Item() { --alive; }
};
int Item::alive = 0;
}  // namespace

using List = QV::WXPtrListBase2<Item>;

TEST(WXPtrListBase2, AnOwningListDeletesRemovedElementsAndCopiesDeeply) {
  // The counter is static and shared between the tests, so each starts it afresh.
  Item::alive = 0;
  {
    List list;
    EXPECT_TRUE(list.OwnsElements());
    Item* a = new Item(1);
    list.Add(a);
    list.Add(new Item(2));
    list.Add(new Item(3));
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(Item::alive, 2);
    Item stranger(9);
    EXPECT_FALSE(list.Remove(&stranger));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->value, 2);

    List copy;
    copy.Add(new Item(7));  // replaced by the copy
    copy.Copy(list);
    EXPECT_EQ(Item::alive, 5);  // 2 + 2 copies + stranger
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.GetAt(0), list.GetAt(0));
    int sum = 0;
    for (Item* p : copy) sum += p->value;
    EXPECT_EQ(sum, 5);
    copy.Copy(copy);  // copying onto itself changes nothing
    EXPECT_EQ(copy.GetCount(), 2);
  }
  EXPECT_EQ(Item::alive, 0);
}

TEST(WXPtrListBase2, ANonOwningListNeverDeletes) {
  Item::alive = 0;
  // These live on the stack and outlast both lists; a delete by either list would be invalid.
  Item a(1), b(2);
  {
    List list(10, false);
    list.Add(&a);
    list.Add(&b);
    List shallow(10, false);
    shallow.Copy(list);
    EXPECT_EQ(shallow.GetAt(1), &b);
    EXPECT_TRUE(list.Remove(&a));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
  }
  EXPECT_EQ(Item::alive, 2);
}
