// The line-break check of a text file that OCCT is about to read.
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/basis/TxtFile.h"
#include "tests/support/TestFolder.h"

using QV::TxtFile;
using QV::test::TestFolder;

// True means that the check succeeded, not that a byte was added. Only the last byte counts: "a\r"
// gets a "\n" and so ends in a full CRLF. An empty file has no last byte and stays empty.
TEST(TxtFile, ALineBreakIsAddedOnlyWhereTheLastByteIsAnotherOne) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"<doc/>", "<doc/>\n"}, {"<doc/>\n", "<doc/>\n"}, {"a\nb", "a\nb\n"},
      {"a\r\n", "a\r\n"},     {"a\r", "a\r\n"},         {"", ""},
      {"\n", "\n"},
  };
  TestFolder dir;
  for (const Case& c : cases) {
    const std::string native = dir.Native("side.xml");
    TestFolder::Write(native, c.before);
    // The first check uses the drive form of the path and the second the native form, so both must
    // reach the same file.
    EXPECT_TRUE(TxtFile::CheckAddNewLineEndFile(dir.Drive("side.xml").c_str())) << c.before;
    EXPECT_EQ(TestFolder::Read(native), c.after) << c.before;
    // A second check finds nothing more to add.
    EXPECT_TRUE(TxtFile::CheckAddNewLineEndFile(native.c_str()));
    EXPECT_EQ(TestFolder::Read(native), c.after) << c.before;
  }
}

// A link is refused even where its target is a regular file. Opening the dangling one for
// appending could create missing.xml, and following the other would change target.xml.
TEST(TxtFile, WhatIsNoRegularFileIsLeftAloneAndAnswersFalse) {
  TestFolder dir;
  TestFolder::Write(dir.Native("target.xml"), "x");
  ASSERT_EQ(::symlink(dir.Native("missing.xml").c_str(), dir.Native("dangling.xml").c_str()), 0);
  ASSERT_EQ(::symlink(dir.Native("target.xml").c_str(), dir.Native("link.xml").c_str()), 0);
  const std::string cases[] = {"",          dir.Drive("missing.xml"), dir.Drive(), dir.Drive("dangling.xml"),
                               "/dev/null", dir.Drive("link.xml")};
  for (const std::string& path : cases) {
    EXPECT_FALSE(TxtFile::CheckAddNewLineEndFile(path.c_str())) << path;
  }
  EXPECT_FALSE(TxtFile::CheckAddNewLineEndFile(nullptr));
  // Nothing was made or written where the links point.
  EXPECT_FALSE(TestFolder::Exists(dir.Native("missing.xml")));
  // The content has no line break at its end, so a followed link would show up as "x\n".
  EXPECT_EQ(TestFolder::Read(dir.Native("target.xml")), "x");
}
