// Path text functions: the native-path boundary, _splitpath_s and PathCombineA.
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/fs/NativePath.h"
#include "platform/win/fs/PathApi.h"
#include "tests/support/TestFolder.h"

namespace {
using QV::test::ScopedEnv;
using QV::test::TestFolder;

TEST(NativePath, MapsDriveFormAndBackslashesOntoLinuxPaths) {
  TestFolder drive;
  // With this set, the C: rows resolve inside the test's own folder, while the Z: rows need no
  // setting because Z: stands for the Linux root.
  ScopedEnv c("QV_DRIVE_C", drive.Native());
  struct Case {
    const char* given;
    std::string native;
  } cases[] = {
      {"Z:\\home\\u\\x.txt", "/home/u/x.txt"},
      {"z:/home/u/", "/home/u/"},
      {"Z:", "/"},
      {"\\var\\log", "/var/log"},
      {"rel\\sub/x", "rel/sub/x"},
      {"C:\\Temp\\Wexlan.log", drive.Native() + "/Temp/Wexlan.log"},
      {"c:Temp", drive.Native() + "/Temp"},
      {"C:\\..\\..\\x", drive.Native() + "/x"},  // no step leads above a drive's root
      {"C:\\a\\.\\..\\..\\b\\c\\..\\", drive.Native() + "/b/"},
      {"", ""},
  };
  // The longest row, C:\a\.\..\..\b\c\..\, runs like this: a is entered, the single dot changes
  // nothing, the first .. leaves a, the second has nothing left to leave, then c is entered and
  // left again. That gives /b/, with the trailing separator kept.
  for (const Case& k : cases) EXPECT_EQ(QV::ToNativePath(k.given), k.native) << k.given;
  EXPECT_EQ(QV::ToNativePath(static_cast<const char*>(nullptr)), "");
}

TEST(NativePath, UnsetDriveMapsIntoTheUsersOwnDataFolder) {
  TestFolder home;
  // The fallback folder is built from HOME, so pointing HOME at the test folder keeps the real
  // user's data folder untouched.
  ScopedEnv h("HOME", home.Native());
  ::unsetenv("QV_DRIVE_D");
  {
    ScopedEnv data("XDG_DATA_HOME", home.Native("data"));
    // Mapping a path also creates the drive's folder. Nothing else in the test makes it, so this
    // call has to come before the mode check.
    EXPECT_EQ(QV::ToNativePath("D:\\x"), home.Native("data/qv-drive-d/x"));
    EXPECT_EQ(TestFolder::Mode(home.Native("data/qv-drive-d")), 0700u);
  }
  ScopedEnv relative("XDG_DATA_HOME", "data");  // not an absolute path: ignored
  EXPECT_EQ(QV::ToNativePath("D:\\x"), home.Native(".local/share/qv-drive-d/x"));
  // Parents made on the way get mode 0700 as well, not just the last folder.
  for (const char* made : {".local", ".local/share", ".local/share/qv-drive-d"})
    EXPECT_EQ(TestFolder::Mode(home.Native(made)), 0700u) << made;
  // A drive folder that others may write maps nowhere.
  ASSERT_EQ(::chmod(home.Native(".local/share/qv-drive-d").c_str(), 0777), 0);
  // The same input gave a path a few lines up, so the folder's mode is checked on every mapping
  // and not only when the folder is made.
  EXPECT_EQ(QV::ToNativePath("D:\\x"), "");
}

TEST(NativePath, ReturnedFormIsDriveZWithBackslashes) {
  EXPECT_EQ(QV::ToReturnedPath("/home/u/x"), "Z:\\home\\u\\x");
  EXPECT_EQ(QV::ToReturnedPath("/"), "Z:\\");
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  // A relative path is completed from the current directory before it is turned into the drive
  // form.
  EXPECT_EQ(QV::ToReturnedPath("a/b"), TestFolder::ToDrive(std::string(cwd) + "/a/b"));
  // Round trip.
  EXPECT_EQ(QV::ToNativePath(QV::ToReturnedPath("/home/u/x")), "/home/u/x");
}

TEST(SplitPath, FollowsTheRunTimeRules) {
  struct Case {
    const char* path;
    const char *drive, *dir, *name, *ext;
  } cases[] = {
      {"C:\\Program Files\\App\\app.exe", "C:", "\\Program Files\\App\\", "app", ".exe"},
      {"Z:\\a\\b.tar.gz", "Z:", "\\a\\", "b.tar", ".gz"},
      {"dir/sub/file", "", "dir/sub/", "file", ""},
      {"C:file.txt", "C:", "", "file", ".txt"},
      {"C:\\a.b\\c", "C:", "\\a.b\\", "c", ""},
      {"\\\\server\\share\\f.x", "", "\\\\server\\share\\", "f", ".x"},
      {"", "", "", "", ""},
  };
  for (const Case& k : cases) {
    char d[8], dir[260], n[260], e[260];
    ASSERT_EQ(_splitpath_s(k.path, d, sizeof d, dir, sizeof dir, n, sizeof n, e, sizeof e), 0) << k.path;
    EXPECT_STREQ(d, k.drive) << k.path;
    EXPECT_STREQ(dir, k.dir) << k.path;
    EXPECT_STREQ(n, k.name) << k.path;
    EXPECT_STREQ(e, k.ext) << k.path;
  }
}

TEST(SplitPath, NullOutputsAreSkippedAndShortBuffersEmptyEverything) {
  char dir[260];
  EXPECT_EQ(_splitpath_s("C:\\a\\b.c", nullptr, 0, dir, sizeof dir, nullptr, 0, nullptr, 0), 0);
  EXPECT_STREQ(dir, "\\a\\");
  char d[8] = "x", small[3] = "x";
  // "\long\" needs six characters and a terminator but small holds three bytes. "C:" would have
  // fitted in d, yet d is emptied too, so callers never see a partial split.
  EXPECT_EQ(_splitpath_s("C:\\long\\b.c", d, sizeof d, small, sizeof small, nullptr, 0, nullptr, 0), ERANGE);
  EXPECT_STREQ(d, "");
  EXPECT_STREQ(small, "");
  EXPECT_EQ(_splitpath_s(nullptr, d, sizeof d, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);
  // A null buffer is skipped only when its size is 0; null with size 4 is an invalid argument.
  EXPECT_EQ(_splitpath_s("a", nullptr, 4, nullptr, 0, nullptr, 0, nullptr, 0), EINVAL);
}

TEST(PathCombine, JoinsAndResolvesSteps) {
  struct Case {
    const char *folder, *file, *result;
  } cases[] = {
      {"C:\\a", "b.txt", "C:\\a\\b.txt"},
      {"C:\\a\\", "b\\c\\", "C:\\a\\b\\c\\"},
      {"C:\\a\\b", "..\\c", "C:\\a\\c"},
      {"C:\\a\\b", ".\\c\\.\\d", "C:\\a\\b\\c\\d"},
      {"C:\\a", "..\\..\\..\\x", "C:\\x"},
      {"C:\\a\\b", "D:\\other", "D:\\other"},
      {"C:\\a\\b", "\\root\\f", "C:\\root\\f"},
      {"\\\\srv\\share\\a", "..\\b", "\\\\srv\\share\\b"},
      {"", "x\\y", "x\\y"},
      {"C:\\a", "", "C:\\a"},
      {"C:\\a", nullptr, "C:\\a"},
  };
  for (const Case& k : cases) {
    char out[MAX_PATH];
    // Success returns the caller's own buffer.
    ASSERT_EQ(PathCombineA(out, k.folder, k.file), out) << k.folder << " + " << (k.file ? k.file : "null");
    EXPECT_STREQ(out, k.result) << k.folder << " + " << (k.file ? k.file : "null");
  }
}

TEST(PathCombine, RefusesTooLongResultsAndMissingInputs) {
  char out[MAX_PATH] = "x";
  std::string longName(300, 'a');
  // The result would take 3 + 300 characters, more than MAX_PATH (260) can hold.
  EXPECT_EQ(PathCombineA(out, "C:\\", longName.c_str()), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(PathCombineA(out, nullptr, nullptr), nullptr);
}
}  // namespace
