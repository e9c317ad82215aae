/*
 * Checks the text helpers: printf formatting, conversion to BSTR and std::string, splitting and
 * GUID texts. Embedded zero bytes and empty texts recur as cases, because code that relies on a
 * terminator would cut the first and may lose the second.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "host/basis/WXString.h"

using QV::WXString;

TEST(WXString, FormatFollowsPrintf) {
  EXPECT_EQ(WXString::Format("%s-%d-%.2f", "a", 42, 2.5), "a-42-2.50");
  // The long text shows that the result is not cut at some fixed buffer size.
  const std::string longText(500, 'x');
  EXPECT_EQ(WXString::Format("[%s]", longText.c_str()), "[" + longText + "]");
  // The printed form of %p is up to the C library, so the pattern accepts it with or without 0x.
  int v = 0;
  EXPECT_TRUE(std::regex_match(WXString::Format("FaceQv %p ", static_cast<void*>(&v)),
                               std::regex("^FaceQv (0x)?[0-9a-fA-F]+ $")));
}

TEST(WXString, BstrConversionsGiveNewStringsForTheCaller) {
  // The count is taken before the table is built, since building it already allocates the strings.
  // The loop frees each one after comparing it.
  const int64_t before = BstrLiveCount();
  struct Case {
    BSTR b;
    std::u16string expected;
  } cases[] = {
      {WXString::CStringToBSTR("gp_Ax1"), u"gp_Ax1"},
      {WXString::CStringToBSTR(nullptr), u""},
      {WXString::CStringToBSTR("\xC3\xA9t\xC3\xA9"), u"\u00E9t\u00E9"},
      {WXString::StdStringToBSTR(std::string("a\0b", 3)), std::u16string(u"a\0b", 3)},
      {WXString::StdStringToBSTR(""), u""},
      {WXString::CStringToBSTR(CString("gp_Lin")), u"gp_Lin"},
      {WXString::CStringToBSTR(CString()), u""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.b, nullptr);  // an empty text is still a new string
    // A BSTR stores its length, so SysStringLen gives 3 for the text with a zero inside, where a
    // search for the terminator would stop after 1.
    EXPECT_EQ(std::u16string(c.b, SysStringLen(c.b)), c.expected);
    SysFreeString(c.b);
  }
  EXPECT_EQ(BstrLiveCount(), before);
}

// n separators give n + 1 pieces, so "\r\n" alone yields two empty ones and an empty text yields
// one. A lone "\n" does not match "\r\n", and an empty separator leaves the text whole.
TEST(WXString, SplitCutsAtEveryWholeSeparatorAndKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text, sep;
    V pieces;
  } cases[] = {
      {"a\r\nb\r\n\r\nc", "\r\n", V{"a", "b", "", "c"}},
      {"a\nb\r\n", "\r\n", V{"a\nb", ""}},
      {"\r\n", "\r\n", V{"", ""}},
      {"", "\r\n", V{""}},
      {"abc", ",", V{"abc"}},
      {"a,,b", ",", V{"a", "", "b"}},
      {"abc", "", V{"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WXString::Split(c.text, c.sep), c.pieces) << c.text;
}

TEST(WXString, UniqueGuidTextsAreVersion4AndDistinct) {
  // The third group starts with the version digit 4 and the fourth with 8, 9, A or B, the variant
  // bits. Letters are upper case and there are no braces.
  const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string g = WXString::GetUniqueStringGuid();
    ASSERT_TRUE(std::regex_match(g, form)) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(WXString, CStringToStdKeepsEveryByte) {
  EXPECT_EQ(WXString::CStringToStd(CString("C:\\models\\part.stp")), "C:\\models\\part.stp");
  // The explicit length is needed on both sides; built from the bare literal, each would hold only
  // "a".
  EXPECT_EQ(WXString::CStringToStd(CString("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(WXString::CStringToStd(CString()), "");
}
