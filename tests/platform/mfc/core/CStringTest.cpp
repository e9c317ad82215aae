/*
 * Checks CString mostly through tables of inputs and expected results, covering trimming,
 * searching, extraction, formatting, direct buffer access, replacement, case and comparison.
 * Several tests pass a string its own text as an argument, where a method must not overwrite or
 * free what it is still reading. Others pin down what null, empty and out-of-range arguments give.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CString.h"

namespace {

struct TrimCase {
  const char* text;
  const char* both;
  const char* left;
  const char* right;
};

TEST(CStringTest, TrimRemovesEveryWhiteSpaceCharacterAtTheEnds) {
  const TrimCase cases[] = {
      {" \t\r\n\v\fa b\f\v\n\r\t ", "a b", "a b\f\v\n\r\t ", " \t\r\n\v\fa b"},
      {"x", "x", "x", "x"},
      {"", "", "", ""},
      {" \t\n ", "", "", ""},
      {"\xC2\xA0y", "\xC2\xA0y", "\xC2\xA0y", "\xC2\xA0y"},  // a no-break space is not white space
  };
  for (const TrimCase& c : cases) {
    CString both(c.text), left(c.text), right(c.text);
    // Trimming changes the string in place, as the length check below shows, so each of the three
    // variants starts from its own copy.
    EXPECT_STREQ(both.Trim(), c.both) << '"' << c.text << '"';
    EXPECT_STREQ(left.TrimLeft(), c.left) << '"' << c.text << '"';
    EXPECT_STREQ(right.TrimRight(), c.right) << '"' << c.text << '"';
    EXPECT_EQ(both.GetLength(), static_cast<int>(std::strlen(c.both)));
  }
}

struct FindCase {
  const char* sub;  // null: search the character `ch`
  char ch;
  int start;
  int expected;
};

TEST(CStringTest, FindAnswersTheFirstIndexAtOrAfterTheStartOrMinusOne) {
  const CString s("abcabc");
  // The text has length 6. The empty text is found at 6, the very end, while 'c' from 6 has
  // nothing left to match. A start of -1 is not clamped to 0: it answers -1 although 'a' stands at
  // index 0.
  const FindCase cases[] = {
      {nullptr, 'c', 0, 2},  {nullptr, 'c', 3, 5}, {nullptr, 'c', 5, 5}, {nullptr, 'c', 6, -1}, {nullptr, 'a', -1, -1},
      {nullptr, 'z', 0, -1}, {"bc", 0, 0, 1},      {"bc", 0, 2, 4},      {"bc", 0, 5, -1},      {"abcabc", 0, 0, 0},
      {"abcabcd", 0, 0, -1}, {"", 0, 0, 0},        {"", 0, 6, 6},        {"a", 0, 7, -1},       {"a", 0, -1, -1},
  };
  for (const FindCase& c : cases) {
    // A null sub selects the character overload; in the text rows ch is 0 and goes unused.
    const int got = c.sub ? s.Find(c.sub, c.start) : s.Find(c.ch, c.start);
    EXPECT_EQ(got, c.expected) << (c.sub ? c.sub : std::string(1, c.ch)) << " from " << c.start;
  }
  EXPECT_EQ(s.Find(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(CString().Find('a'), -1);
}

TEST(CStringTest, ReverseFindAnswersTheLastIndex) {
  EXPECT_EQ(CString("a/b/c").ReverseFind('/'), 3);
  EXPECT_EQ(CString("/").ReverseFind('/'), 0);
  EXPECT_EQ(CString("abc").ReverseFind('/'), -1);
  EXPECT_EQ(CString().ReverseFind('/'), -1);
}

TEST(CStringTest, ExtractionClampsPositionsAndCounts) {
  const CString s("hello");
  // A start below 0 counts as 0 and leaves the count whole, so Mid(-1, 2) gives "he" and not "h".
  // A count past the end is cut, so Mid(3, 9) gives "lo", and a negative count gives nothing.
  struct Case {
    CString got;
    const char* expected;
  } cases[] = {
      {s.Left(2), "he"},    {s.Left(0), ""},     {s.Left(-3), ""},       {s.Left(99), "hello"},
      {s.Mid(2), "llo"},    {s.Mid(5), ""},      {s.Mid(9), ""},         {s.Mid(-2), "hello"},
      {s.Mid(1, 3), "ell"}, {s.Mid(3, 9), "lo"}, {s.Mid(1, -1), ""},     {s.Mid(-1, 2), "he"},
      {s.Mid(7, 2), ""},    {s.Right(2), "lo"},  {s.Right(99), "hello"}, {s.Right(-1), ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got, c.expected);
  EXPECT_STREQ(s, "hello");
}

TEST(CStringTest, FormatWritesLongTextsAndMayReadItsOwnText) {
  CString s;
  s.Format("%d|%s|%.2f|%c", -7, "ab", 3.14159, 'z');
  EXPECT_STREQ(s, "-7|ab|3.14|z");

  const std::string wide(5000, 'w');
  s.Format("<%s>", wide.c_str());
  // 5000 letters and the two brackets.
  EXPECT_EQ(s.GetLength(), 5002);
  EXPECT_EQ(std::string(s), "<" + wide + ">");

  s = "self";
  // Both arguments point into the text that Format is about to replace, so the result must be
  // complete before the old text goes.
  s.Format("[%s][%s]", static_cast<const char*>(s), static_cast<const char*>(s));
  EXPECT_STREQ(s, "[self][self]");

  s.Format("%s", "");
  EXPECT_TRUE(s.IsEmpty());
}

// A class derived from CString, as path classes are.
struct PathText : CString {
  using CString::CString;
};

TEST(CStringTest, FormatPassesCStringArgumentsAsTheirText) {
  const CString name("part");
  const PathText path("/tmp/a.brep");
  CString s;
  // The objects are passed without a cast, so Format itself has to turn both a CString and a class
  // derived from it into the text that %s reads.
  s.Format("%s:%d:%s:%s", name, 42, path, "lit");
  EXPECT_STREQ(s, "part:42:/tmp/a.brep:lit");
  s = "again";
  s.Format("%s+%s", s, s);  // this string itself
  EXPECT_STREQ(s, "again+again");
}

TEST(CStringTest, ReleaseBufferTakesTheWrittenLength) {
  CString s;
  // GetBuffer hands out writable characters, and the string's length is stale until ReleaseBuffer.
  // Without an argument that call measures up to the terminator, here 7.
  char* p = s.GetBuffer(16);
  std::strcpy(p, "written");
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "written");
  EXPECT_EQ(s.GetLength(), 7);

  std::strcpy(s.GetBuffer(10), "0123456789");
  s.ReleaseBuffer(4);
  EXPECT_STREQ(s, "0123");

  // A smaller request keeps the text; a length past the buffer is cut to the buffer.
  s = "keep";
  EXPECT_STREQ(s.GetBuffer(1), "keep");
  s.ReleaseBuffer(100);
  EXPECT_STREQ(s, "keep");
  EXPECT_EQ(s.GetLength(), 4);

  // A terminator in first place makes the measured length 0.
  s.GetBuffer(8)[0] = '\0';
  s.ReleaseBuffer();
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, ReplaceCountsNonOverlappingOccurrences) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
    int count;
  } cases[] = {
      {"aaa", "aa", "b", "ba", 1},    {"a.b.c", ".", "::", "a::b::c", 2}, {"abc", "b", "", "ac", 1},
      {"abc", "b", nullptr, "ac", 1}, {"abc", "", "x", "abc", 0},         {"abc", nullptr, "x", "abc", 0},
      {"abc", "z", "x", "abc", 0},    {"xx", "x", "xx", "xxxx", 2},
  };
  // In "aaa" the pair "aa" matches at 0 and the search goes on at 2, where one letter is left: one
  // replacement, "ba". "xx" growing to "xxxx" with a count of 2 shows that inserted text is not
  // searched again.
  for (const Case& c : cases) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
    EXPECT_STREQ(s, c.expected) << c.text;
  }
  CString s("a\\b\\c");
  EXPECT_EQ(s.Replace('\\', '/'), 2);
  EXPECT_STREQ(s, "a/b/c");

  CString self("abab");
  EXPECT_EQ(self.Replace(self, "x"), 1);  // the pattern is this string's own text
  EXPECT_STREQ(self, "x");
}

TEST(CStringTest, CaseChangesOnlyAsciiLetters) {
  // The bytes from 0x80 up form two accented letters in UTF-8 and must pass through unchanged;
  // only the plain t between them changes case.
  CString lower("MiXeD 1-\xC3\x89t\xC3\xA9"), upper("MiXeD 1-\xC3\x89t\xC3\xA9");
  EXPECT_STREQ(lower.MakeLower(), "mixed 1-\xC3\x89t\xC3\xA9");
  EXPECT_STREQ(upper.MakeUpper(), "MIXED 1-\xC3\x89T\xC3\xA9");
}

TEST(CStringTest, ComparisonAndConcatenation) {
  const CString abc("abc");
  EXPECT_TRUE(abc == "abc");
  EXPECT_TRUE("abc" == abc);
  EXPECT_TRUE(abc == CString("abc"));
  EXPECT_TRUE(abc != "abd");
  EXPECT_TRUE("ab" != abc);
  EXPECT_TRUE(abc != CString("ab"));
  EXPECT_FALSE(abc != "abc");
  EXPECT_LT(abc.Compare("abd"), 0);
  EXPECT_GT(abc.Compare("ab"), 0);
  EXPECT_EQ(abc.Compare("abc"), 0);
  // 0xE9 is 233 unsigned but -23 as a signed char, which would sort it before 'e' at 101.
  EXPECT_GT(CString("\xE9").Compare("e"), 0);  // bytes compare unsigned

  // A null text reads as the empty string.
  const char* none = nullptr;
  EXPECT_TRUE(CString(none).IsEmpty());
  EXPECT_TRUE(CString() == none);
  CString s("x");
  s += none;
  EXPECT_STREQ(s, "x");

  EXPECT_STREQ(abc + "d", "abcd");
  EXPECT_STREQ("z" + abc, "zabc");
  EXPECT_STREQ(abc + abc, "abcabc");
  EXPECT_STREQ(abc + '!', "abc!");
  EXPECT_STREQ('!' + abc, "!abc");
  s = abc;
  s += abc;
  s += '/';
  // The text "abcabc/" is doubled from its own buffer, so growing that buffer must not lose the
  // source.
  s += static_cast<const char*>(s);  // this string's own text
  EXPECT_STREQ(s, "abcabc/abcabc/");

  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetLength(), 0);
}

TEST(CStringTest, GetAtChecksTheIndex) {
  const CString s("ab");
  EXPECT_EQ(s.GetAt(0), 'a');
  EXPECT_EQ(s.GetAt(1), 'b');
  EXPECT_EQ(s.GetAt(2), '\0');
  // For length 2, index 2 still reads the terminator, so 3 is the first index refused at the upper
  // end.
  for (int bad : {-1, 3}) {
    try {
      s.GetAt(bad);
      ADD_FAILURE() << "no exception for " << bad;
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
}

}  // namespace
