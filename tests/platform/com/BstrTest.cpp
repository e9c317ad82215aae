/*
 * Exercises length-prefixed UTF-16 strings: allocation from terminated or counted text, the byte
 * count ahead of the characters, null handling, and conversion to and from UTF-8. Each test frees
 * what it allocates, and the first checks this against a live count taken at its start.
 */
#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/com/Bstr.h"

TEST(Bstr, IsLengthPrefixedUtf16WithTrailingZero) {
  const int64_t before = BstrLiveCount();
  const char16_t text[] = u"abc";
  BSTR s = SysAllocString(text);
  ASSERT_NE(s, nullptr);
  uint32_t prefix;
  // The four bytes before the pointer count bytes without the terminator: 3 units of 2 bytes give
  // 6.
  std::memcpy(&prefix, reinterpret_cast<unsigned char*>(s) - 4, 4);
  EXPECT_EQ(prefix, 6u);
  EXPECT_EQ(SysStringLen(s), 3u);
  EXPECT_EQ(SysStringByteLen(s), 6u);
  EXPECT_EQ(s[3], 0);
  EXPECT_EQ(BstrLiveCount(), before + 1);
  SysFreeString(s);
  EXPECT_EQ(BstrLiveCount(), before);
}

TEST(Bstr, KeepsEmbeddedZeroUnitsAndZeroFillsWithoutSource) {
  const char16_t text[] = {u'a', 0, u'b'};
  BSTR s = SysAllocStringLen(text, 3);
  EXPECT_EQ(SysStringLen(s), 3u);
  EXPECT_EQ(s[2], u'b');
  SysFreeString(s);
  BSTR z = SysAllocStringLen(nullptr, 4);
  EXPECT_EQ(SysStringLen(z), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(z[i], 0);
  SysFreeString(z);
}

TEST(Bstr, NullCountsAsEmpty) {
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(Utf8FromBstr(nullptr), "");
  SysFreeString(nullptr);
}

TEST(Bstr, Utf8RoundTripAndLatin1Fallback) {
  BSTR s = BstrFromUtf8(
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC");  // "Grüße €"
  // Nine characters' worth of bytes do not matter here: ü, ß and € take 2, 2 and 3 bytes in UTF-8
  // but one unit each, so the length is 7.
  ASSERT_EQ(SysStringLen(s), 7u);
  EXPECT_EQ(s[2], char16_t(0xFC));
  EXPECT_EQ(s[6], char16_t(0x20AC));
  EXPECT_EQ(Utf8FromBstr(s),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x82\xAC");
  SysFreeString(s);
  // A byte that starts no valid sequence is its Latin-1 code point.
  BSTR l = BstrFromUtf8("a\xE9z");
  ASSERT_EQ(SysStringLen(l), 3u);
  EXPECT_EQ(l[1], char16_t(0xE9));
  SysFreeString(l);
}

TEST(Bstr, SurrogateUnitsRefuseConversionToUtf8) {
  BSTR s = BstrFromUtf8("\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair
  EXPECT_EQ(SysStringLen(s), 2u);
  // Even a well-formed pair is refused, so text outside the 16-bit range does not survive a round
  // trip.
  EXPECT_THROW(Utf8FromBstr(s), std::range_error);
  SysFreeString(s);
}
