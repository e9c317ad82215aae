/*
 * Checks that CStringArray keeps its own copies of texts, reads null as an empty text and throws
 * CInvalidArgException by pointer for an index out of range.
 */
#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CStringArray.h"

namespace {

TEST(CStringArrayTest, HoldsCopiesAddressedByIndex) {
  CStringArray lines;
  char text[] = "one";
  EXPECT_EQ(lines.Add(text), 0);
  EXPECT_EQ(lines.Add(CString("two")), 1);
  EXPECT_EQ(lines.Add(nullptr), 2);
  text[0] = 'X';  // the array holds its own copy
  EXPECT_STREQ(lines.GetAt(0), "one");
  EXPECT_TRUE(lines.GetAt(2).IsEmpty());
  lines.SetAt(1, "deux");
  EXPECT_STREQ(lines.GetAt(1), "deux");
  EXPECT_EQ(lines.GetSize(), 3);

  // With three elements, -1 and 3 are the nearest indices outside 0 to 2.
  for (INT_PTR bad : {INT_PTR(-1), INT_PTR(3)}) {
    try {
      lines.GetAt(bad);
      ADD_FAILURE() << "no exception for " << bad;
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
  lines.RemoveAll();
  EXPECT_EQ(lines.GetSize(), 0);
}

}  // namespace
