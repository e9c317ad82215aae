/*
 * Checks the array's handling of element lifetimes and bounds. A string element that counts its
 * instances shows that growing, shrinking and clearing construct and destroy exactly the elements
 * concerned, and a numeric array covers zero initialisation and rejected indices.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/mfc/core/CArray.h"
#include "tests/platform/mfc/core/ThrowsInvalidArg.h"

namespace {

// A string element that counts its live instances.
struct Tracked {
  static int live;
  std::string text;
  Tracked() { ++live; }
  Tracked(const char* t) : text(t) { ++live; }  // NOLINT: implicit for the tests
  Tracked(const Tracked& o) : text(o.text) { ++live; }
  // A moved-from element is still destroyed later, so a move has to count as a new instance.
  Tracked(Tracked&& o) noexcept : text(std::move(o.text)) { ++live; }
  Tracked& operator=(const Tracked&) = default;
  Tracked& operator=(Tracked&&) = default;
  ~Tracked() { --live; }
};
int Tracked::live = 0;

TEST(CArrayTest, ElementsWithConstructorsAreConstructedAndDestroyed) {
  {
    CArray<Tracked, const Tracked&> array;
    array.SetSize(5);
    EXPECT_EQ(array.GetSize(), 5);
    EXPECT_EQ(Tracked::live, 5);
    array[0].text = "first";
    array.SetAt(4, Tracked("last"));
    // The argument refers into the array's own storage, so growth must not destroy that element
    // before it has been copied. Five elements plus 100 additions make 105.
    for (int i = 0; i < 100; ++i) array.Add(array[0]);  // an element of the array itself, across growth
    EXPECT_EQ(array.GetSize(), 105);
    EXPECT_EQ(array.GetAt(104).text, "first");
    EXPECT_EQ(array.GetAt(4).text, "last");
    EXPECT_EQ(Tracked::live, 105);

    array.SetSize(2);
    EXPECT_EQ(Tracked::live, 2);
    EXPECT_EQ(array[0].text, "first");
    array.SetSize(4);
    EXPECT_TRUE(array[3].text.empty());
    EXPECT_EQ(Tracked::live, 4);

    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(Tracked::live, 0);
    // Leaves one element in place so that the count after the scope also proves the array's
    // destructor.
    array.Add("again");
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(CArrayTest, NumbersStartAtZeroAndIndicesAreChecked) {
  CArray<double, double> values;
  values.SetSize(3, 16);
  for (INT_PTR i = 0; i < values.GetSize(); ++i) EXPECT_EQ(values[i], 0.0);
  EXPECT_EQ(values.Add(2.5), 3);
  const CArray<double, double>& view = values;
  EXPECT_EQ(view[3], 2.5);
  EXPECT_EQ(view.GetAt(3), 2.5);

  EXPECT_TRUE(ThrowsInvalidArg([&] { values[4]; }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { view.GetAt(-1); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { values.SetAt(4, 1.0); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { values.SetSize(-1); }));
  // The rejected calls changed nothing: three initial elements plus the one added make 4.
  EXPECT_EQ(values.GetSize(), 4);
}

}  // namespace
