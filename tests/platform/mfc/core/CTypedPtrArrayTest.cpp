/*
 * Checks that CTypedPtrArray over CObArray returns each pointer at its original address. Item has
 * its CObject part behind Named, so storing it as a CObject pointer shifts the address, and
 * reading it back must undo the shift.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CObArray.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/core/CTypedPtrArray.h"

namespace {

// A polymorphic first base, so that an Item's CObject part does not start the object.
struct Named {
  explicit Named(const char* n) : name(n) {}
  virtual ~Named() = default;
  std::string Name() const { return static_cast<const char*>(name); }
  CString name;
};

class Item : public Named, public CObject {
  DECLARE_DYNAMIC(Item)
 public:
  explicit Item(const char* n) : Named(n) {}
};
IMPLEMENT_DYNAMIC(Item, CObject)

TEST(CTypedPtrArrayTest, ElementsComeBackAtTheAddressesTheyWentInWith) {
  Item a("a"), b("b"), c("c");
  // Guards the premise: were the two addresses equal, the checks below could not notice a missing
  // conversion.
  ASSERT_NE(static_cast<void*>(&a), static_cast<void*>(static_cast<CObject*>(&a)));

  CTypedPtrArray<CObArray, Item*> items;
  items.SetSize(2);
  // A slot made by SetSize is null and must come back as null, not as a shifted address.
  EXPECT_EQ(items.GetAt(0), nullptr);
  items[0] = &a;
  items.SetAt(1, &b);
  EXPECT_EQ(items.Add(&c), 2);
  EXPECT_EQ(items.GetSize(), 3);

  const CTypedPtrArray<CObArray, Item*>& view = items;
  EXPECT_EQ(view[0], &a);
  EXPECT_EQ(items.GetAt(1), &b);
  Item* third = items[2];
  EXPECT_EQ(third, &c);
  EXPECT_EQ(items[1]->Name(), "b");
  items[2] = items[0];
  EXPECT_EQ(view[2], &a);

  // Seen as its base, the array holds the objects' CObject parts.
  CObArray& base = items;
  EXPECT_EQ(base.GetAt(1), static_cast<CObject*>(&b));
  EXPECT_TRUE(base[1]->IsKindOf(RUNTIME_CLASS(Item)));

  items.RemoveAll();  // not owned: the items live on
  EXPECT_EQ(items.GetSize(), 0);
  EXPECT_EQ(b.Name(), "b");
}

TEST(CTypedPtrArrayTest, IndicesAreChecked) {
  CObArray array;
  array.SetSize(1);
  // With one element only index 0 is valid, so both neighbours must throw.
  for (INT_PTR bad : {INT_PTR(-1), INT_PTR(1)}) {
    try {
      array.GetAt(bad);
      ADD_FAILURE() << "no exception for " << bad;
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
}

}  // namespace
