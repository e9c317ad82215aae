/*
 * Checks identifiers and status codes at the level of their bits. Text is parsed into the GUID
 * fields, partly at compile time, and printed back; equality, ordering and hashing must then agree
 * with each other. Status codes are compared with their exact 32-bit values.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "platform/com/Guid.h"
#include "platform/com/Status.h"

TEST(Guid, ParsesBracedTextFieldByField) {
  constexpr GUID g = ParseGuid("{6A7F5542-C2BD-480D-97B1-B90F2129774F}");
  static_assert(g.Data1 == 0x6A7F5542u && g.Data2 == 0xC2BD && g.Data3 == 0x480D);
  // The last two text groups are stored byte by byte in written order, unlike the three numeric
  // fields before them.
  const uint8_t tail[8] = {0x97, 0xB1, 0xB9, 0x0F, 0x21, 0x29, 0x77, 0x4F};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Data4[i], tail[i]) << i;
  EXPECT_EQ(ToString(g), "{6A7F5542-C2BD-480D-97B1-B90F2129774F}");
  EXPECT_TRUE(g == IID_ImplPointer);
}

TEST(Guid, ComparesAllSixteenBytes) {
  const GUID a = ParseGuid("{00000000-0000-0000-C000-000000000046}");
  const GUID b = ParseGuid("{00000000-0000-0000-C000-000000000047}");
  EXPECT_TRUE(a == IID_IUnknown);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  // The values differ only in the last byte, and the repeated one is dropped, leaving 2.
  std::unordered_set<GUID> set{a, b, a};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Status, CodesAreThirtyTwoBitWithExactBitPatterns) {
  static_assert(sizeof(HRESULT) == 4);
  struct Row {
    HRESULT code;
    uint32_t bits;
  } rows[] = {
      {S_OK, 0},
      {ERROR_INVALID_STATE, 5023},
      {ERROR_INVALID_INDEX, 1413},
      {DISP_E_PARAMNOTOPTIONAL, 0x8002000Fu},
      {DISP_E_BADINDEX, 0x8002000Bu},
      {E_NOTIMPL, 0x80004001u},
      {E_NOINTERFACE, 0x80004002u},
      {E_UNEXPECTED, 0x8000FFFFu},
  };
  // The cast to unsigned lets codes with the top bit set, which are negative as HRESULT, match
  // their hexadecimal form.
  for (const Row& r : rows) EXPECT_EQ(static_cast<uint32_t>(r.code), r.bits);
  // The plain Windows error numbers are positive: a status test must compare with S_OK exactly.
  EXPECT_GT(ERROR_INVALID_STATE, 0);
  EXPECT_LT(E_NOINTERFACE, 0);
}
