// OCCT's checks must be live: the wrappers rely on OCCT raising, both in its inline headers
// (compiled into our code) and in its compiled libraries.
#include <exception>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include <NCollection_Array1.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Trsf.hxx>

// OCCT failures are not standard exceptions: catch-alls must be catch (...).
static_assert(!std::is_base_of_v<std::exception, Standard_Failure>);

TEST(OcctChecks, InlineRangeCheckRaises) {
  NCollection_Array1<int> array(1, 2);
  try {
    (void)array.Value(5);
    FAIL() << "no exception";
  } catch (const Standard_OutOfRange& e) {
    EXPECT_EQ(std::string(e.GetMessageString()), "NCollection_Array1::Value");
  }
  EXPECT_THROW((void)array.Value(0), Standard_OutOfRange);
  EXPECT_NO_THROW((void)array.Value(2));
}

TEST(OcctChecks, LibraryCheckRaises) {
  gp_Trsf t;
  // The third row repeats the first: a singular vectorial part.
  EXPECT_THROW(t.SetValues(1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0), Standard_ConstructionError);
  EXPECT_NO_THROW(t.SetValues(1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7));
  EXPECT_DOUBLE_EQ(t.TranslationPart().X(), 5.0);
}
