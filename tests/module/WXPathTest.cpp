// The path class: its normal form, appending, the text pieces, short names and folder chains.
#include <string>

#include "module/app/WXPath.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::WXPath;
using QV::test::TestFolder;

std::string S(const CString& s) { return static_cast<const char*>(s); }

// Outer blanks and quotes go, slashes become single backslashes except at the start of a share,
// and "." and ".." are worked out. In the first row "App" and ".." cancel out, leaving Program
// Files\Tools. A ".." at the root is dropped, while one at the start of a relative path stays. A
// last part without a dot counts as a folder and gets a closing backslash; "v7.5" has a dot and
// gets none.
TEST(WXPath_Text, NormalForm) {
  struct Case {
    const char *given, *normal;
  } cases[] = {
      {"  \"C:/Program Files//App/../Tools/\"  ", "C:\\Program Files\\Tools\\"},
      {"C:\\a\\b.txt", "C:\\a\\b.txt"},
      {"C:\\a\\b", "C:\\a\\b\\"},
      {"\\\\server\\share\\x", "\\\\server\\share\\x\\"},
      {"C:\\a\\.\\b", "C:\\a\\b\\"},
      {"C:\\a\\b\\.", "C:\\a\\b\\"},
      {"C:\\a\\.b", "C:\\a\\.b"},
      {"C:\\a\\..\\..\\b", "C:\\b\\"},
      {"..\\x", "..\\x\\"},
      {".\\x\\..\\y.txt", ".\\y.txt"},
      {"C:", "C:\\"},
      {"a/b\\\\c", "a\\b\\c\\"},
      {"Z:\\data\\v7.5", "Z:\\data\\v7.5"},
      {"/home/u/./a/../b.txt", "\\home\\u\\b.txt"},
      {"/home/u/dir", "\\home\\u\\dir\\"},
      {"\"\"", ""},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(S(WXPath(k.given)), k.normal) << k.given;
  WXPath p;
  // Assigning text brings it into normal form just as the constructor does.
  p = "d:/x/";
  EXPECT_EQ(S(p), "d:\\x\\");
  EXPECT_STREQ(p.GetRuntimeClass()->m_lpszClassName, "WXPath");
  EXPECT_TRUE(p.HasSeparator());
  EXPECT_FALSE(p.HasShortName());
  EXPECT_TRUE(WXPath("C:\\PROGRA~1").HasShortName());
}

TEST(WXPath_Text, AppendWalksUpForEachLeadingStep) {
  struct Case {
    const char *base, *relative, *result;
  } cases[] = {
      {"C:\\a\\b\\", "x\\y", "C:\\a\\b\\x\\y\\"}, {"C:\\a\\b\\", "..\\c.txt", "C:\\a\\c.txt"},
      {"C:\\a\\b\\", "..\\..\\z", "C:\\z\\"},     {"C:\\a\\b\\", "\\d", "C:\\a\\b\\d\\"},
      {"C:\\a\\b\\", "f.txt", "C:\\a\\b\\f.txt"},
  };
  for (const Case& k : cases) {
    WXPath p(k.base);
    EXPECT_EQ(S(p.Append(k.relative)), k.result) << k.base << " + " << k.relative;
  }
}

// These functions cut the text as it is given, so forward slashes stay. A folder is returned just
// for paths that start with a drive. The extension follows the last dot of the last part, so the
// dot in "v1.2" does not count, and a path without an extension is not given one.
TEST(WXPath_Text, Pieces) {
  struct Case {
    const char *path, *folder, *name, *title, *ext, *replaced;
  } cases[] = {
      {"C:\\dir\\file.tar.gz", "C:\\dir", "file.tar.gz", "file.tar", "gz", "C:\\dir\\file.tar.step"},
      {"C:/dir/sub/name", "C:/dir/sub", "name", "name", "", "C:/dir/sub/name"},
      {"Z:\\v1.2\\file", "Z:\\v1.2", "file", "file", "", "Z:\\v1.2\\file"},
      {"dir\\x.opt", "", "x.opt", "x", "opt", "dir\\x.step"},
      {"plain", "", "plain", "plain", "", "plain"},
      {"/home/u/x.step", "", "x.step", "x", "step", "/home/u/x.step"},
      {"Z:\\home\\u\\x.step", "Z:\\home\\u", "x.step", "x", "step", "Z:\\home\\u\\x.step"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(S(WXPath::GetFolder(k.path)), k.folder) << k.path;
    EXPECT_EQ(S(WXPath::GetFileName(k.path)), k.name) << k.path;
    EXPECT_EQ(S(WXPath::GetFileTitle(k.path)), k.title) << k.path;
    EXPECT_EQ(S(WXPath::GetExtension(k.path)), k.ext) << k.path;
    EXPECT_EQ(S(WXPath::ReplaceExtension(k.path, ".step")), k.replaced) << k.path;
  }
  // The new extension may come with or without its dot, and an empty one leaves the path
  // unchanged.
  EXPECT_EQ(S(WXPath::ReplaceExtension("C:\\a.tmp", "log")), "C:\\a.log");
  EXPECT_EQ(S(WXPath::ReplaceExtension("C:\\a.tmp", "")), "C:\\a.tmp");

  CString drive, folder, name;
  WXPath::SplitPath("C:\\a//b\\c.txt", drive, folder, name);
  // The drive ends with the root backslash and the folder begins with it, so joining the two
  // directly would double it.
  EXPECT_EQ(S(drive), "C:\\");
  EXPECT_EQ(S(folder), "\\a\\b\\");
  EXPECT_EQ(S(name), "c.txt");
  WXPath::SplitPath("rel\\x", drive, folder, name);
  // The drive left from the call before is cleared, so the outputs can be reused.
  EXPECT_EQ(S(drive), "");
  EXPECT_EQ(S(folder), "rel\\");

  CString first, rest, last;
  // SplitFirst drops the separator it cuts at, while SplitLast below ignores a closing one and
  // leaves the one before the last part on `rest`.
  EXPECT_TRUE(WXPath::SplitFirst("C:\\a\\b", first, rest));
  EXPECT_EQ(S(first), "C:");
  EXPECT_EQ(S(rest), "a\\b");
  EXPECT_TRUE(WXPath::SplitLast("C:\\a\\b\\", rest, last));
  EXPECT_EQ(S(rest), "C:\\a\\");
  EXPECT_EQ(S(last), "b");
  EXPECT_FALSE(WXPath::SplitLast("single", rest, last));
  // Without a separator the answer is false, but `last` still receives the whole text.
  EXPECT_EQ(S(last), "single");
}

class WXPath_Disk : public QV::test::AppFixture {};

TEST_F(WXPath_Disk, FileNameOnDiskAndFolderChains) {
  std::string base = dir.Drive("chain");
  // Both kinds of slash are accepted, and "v7.5" is made although it looks like a file name,
  // because more parts follow it.
  EXPECT_TRUE(WXPath::CreateFolderChain((base + "\\v7.5\\a/b").c_str()));
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("chain/v7.5/a/b")));
  // With false the text alone decides, and the dot makes it a file name; with true the disk is
  // asked and finds the folder made above. "new.txt" is not on disk, so there the text decides
  // again.
  EXPECT_TRUE(WXPath((base + "\\v7.5").c_str()).IsFileName(false));
  EXPECT_FALSE(WXPath((base + "\\v7.5").c_str()).IsFileName(true));
  EXPECT_TRUE(WXPath((base + "\\new.txt").c_str()).IsFileName(true));

  // A component that looks like a file name is not made.
  EXPECT_TRUE(WXPath::CreateFolderChain((base + "\\x\\report.txt").c_str()));
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("chain/x")));
  EXPECT_FALSE(TestFolder::Exists(dir.Native("chain/x/report.txt")));
  // An empty path has nothing to make and counts as success.
  EXPECT_TRUE(WXPath::CreateFolderChain(""));
  EXPECT_TRUE(WXPath::CreateFolderChain(dir.Native("linux/a/b").c_str()));
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("linux/a/b")));

  QV::FailCall("CreateDirectoryA");
  EXPECT_FALSE(WXPath::CreateFolderChain((base + "\\y\\z").c_str()));
  EXPECT_FALSE(TestFolder::Exists(dir.Native("chain/y")));

  // A chain this deep is refused before its first folder is made, so nothing is left behind on
  // disk.
  std::string deep = base;
  for (int i = 0; i < 101; ++i) deep += "\\d";
  EXPECT_FALSE(WXPath::CreateFolderChain(deep.c_str()));
  EXPECT_FALSE(TestFolder::Exists(dir.Native("chain/d")));
}

TEST_F(WXPath_Disk, ShortNamesAreLookedUpOnDisk) {
  ::mkdir(dir.Native("Program Files").c_str(), 0777);
  ::mkdir(dir.Native("Program Files/LongFolder").c_str(), 0777);
  TestFolder::Write(dir.Native("Program Files/LongFolder/LongFileName.txt"), "");
  std::string shortForm = dir.Drive("PROGRA~1\\LONGFO~1\\LONGFI~1.TXT");
  EXPECT_EQ(S(WXPath::ExpandShortNames(shortForm.c_str())), dir.Drive("Program Files\\LongFolder\\LongFileName.txt"));
  std::string second = dir.Drive("PROGRA~2\\x");
  // A short name that matches nothing on disk leaves the path as it was.
  EXPECT_EQ(S(WXPath::ExpandShortNames(second.c_str())), second);
  EXPECT_EQ(S(WXPath::ExpandShortNames(dir.Drive("plain\\path\\").c_str())), dir.Drive("plain\\path\\"));
  std::string deep = dir.Drive();
  for (int i = 0; i < 101; ++i) deep += "\\d";
  // Too many parts give an empty result, unlike a name that is not found, so callers have to tell
  // the two apart.
  EXPECT_EQ(S(WXPath::ExpandShortNames(deep.c_str())), "");
}

// Both folders match FOLDER~1. The first holds a folder called app.bin, which does not count, so
// the search has to go on to the second instead of stopping at the first match.
TEST_F(WXPath_Disk, ResolveShortPathSearchesEveryMatchingFolderForTheHint) {
  for (const char* f : {"Folder One", "Folder One/sub", "Folder Two", "Folder Two/sub"})
    ::mkdir(dir.Native(f).c_str(), 0777);
  TestFolder::Write(dir.Native("Folder Two/sub/app.bin"), "");
  ::mkdir(dir.Native("Folder One/sub/app.bin").c_str(), 0777);  // a folder is no answer
  WXPath shortPath(dir.Drive("FOLDER~1\\sub\\app.bin").c_str());
  EXPECT_EQ(S(shortPath.ResolveShortPath("app.bin")), dir.Drive("Folder Two\\sub\\app.bin"));
  // An empty hint finds the same file, while a hint that no matching folder holds gives an empty
  // path.
  EXPECT_EQ(S(shortPath.ResolveShortPath("")), dir.Drive("Folder Two\\sub\\app.bin"));
  EXPECT_EQ(S(shortPath.ResolveShortPath("other.bin")), "");
  WXPath longPath(dir.Drive("Folder Two\\sub\\app.bin").c_str());
  // A path without a short name comes back unchanged, and the hint is not looked for.
  EXPECT_EQ(S(longPath.ResolveShortPath("x")), S(longPath));
}
}  // namespace
