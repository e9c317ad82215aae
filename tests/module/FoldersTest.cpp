// The maker's data folders, temporary file names and the last error's text.
#include <regex>
#include <set>
#include <string>

#include "module/app/WXFolders.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::WXFolders;
using QV::test::TestFolder;

// Tests the WXFolders functions on real directories, with hooks that make shell folders, the user
// name or directory creation fail. A folder function is asked first for a path alone and then to
// create it, and its flags tell what happened on the way. Folders made by one call remain for the
// next, so the order of calls and the removals in between decide which flags appear. S converts
// results for comparison.
std::string S(const CString& s) { return static_cast<const char*>(s); }

class WXFolders_Paths : public QV::test::AppFixture {};

TEST_F(WXFolders_Paths, UserDataFolderAndItsFallBacks) {
  // With false the path is only worked out, as the next check shows; with true the folder is made
  // as well.
  EXPECT_EQ(S(WXFolders::GetUserDataFolder(false)), dir.Drive("user\\Wexlan"));
  EXPECT_FALSE(TestFolder::Exists(UserData()));
  EXPECT_EQ(S(WXFolders::GetUserDataFolder(true)), dir.Drive("user\\Wexlan"));
  EXPECT_TRUE(TestFolder::IsDir(UserData()));

  QV::SetShellFolderAnswer(CSIDL_APPDATA, QV::ShellFolderAnswer::Fail);
  QV::SetUserNameOverride("tester");
  EXPECT_EQ(S(WXFolders::GetUserDataFolder(true)), "C:\\Documents and Settings\\tester\\Application Data\\Wexlan");
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("c/Documents and Settings/tester/Application Data/Wexlan")));
  QV::SetUserNameOverride(std::string(60, 'u').c_str());  // longer than the 50 characters asked for
  // The fallback path contains the user name, so without one there is no path at all.
  EXPECT_EQ(S(WXFolders::GetUserDataFolder(true)), "");
}

TEST_F(WXFolders_Paths, CommonAndVersionFoldersWithTheirFlags) {
  const std::string fallback = "C:\\Documents and Settings\\All Users\\Application Data\\Wexlan";
  struct Case {
    QV::ShellFolderAnswer answer;
    bool failCreate;
    std::string folder;
    DWORD flags;
  } cases[] = {
      {QV::ShellFolderAnswer::Normal, false, dir.Drive("common\\Wexlan"), 8},
      {QV::ShellFolderAnswer::Normal, false, dir.Drive("common\\Wexlan"), 0},  // made the first time
      {QV::ShellFolderAnswer::Fail, false, fallback, 4 | 8},
      {QV::ShellFolderAnswer::OneCharacter, false, fallback, 2},
      {QV::ShellFolderAnswer::Normal, true, dir.Drive("common\\Wexlan"), 0},
  };
  for (const Case& k : cases) {
    QV::SetShellFolderAnswer(CSIDL_COMMON_APPDATA, k.answer);
    if (k.failCreate) QV::FailCall("CreateDirectoryA", 1, -1);
    DWORD flags = 0;
    EXPECT_EQ(S(WXFolders::GetCommonDataFolder(true, &flags)), k.folder);
    EXPECT_EQ(flags, k.flags) << k.folder;
    QV::ClearCallFailures();
  }
  QV::ResetShellFolderHooks();
  ::rmdir(dir.Native("common/Wexlan").c_str());
  // The folder was just removed, so this time the failing creation counts and gives 16.
  QV::FailCall("CreateDirectoryA", 1, -1);
  DWORD flags = 0;
  WXFolders::GetCommonDataFolder(true, &flags);
  EXPECT_EQ(flags, 16u);
}

TEST_F(WXFolders_Paths, VersionFolderIsSevenFiveUnderTheCommonFolder) {
  DWORD flags = 0;
  EXPECT_EQ(S(WXFolders::GetVersionFolder(false, &flags)), dir.Drive("common\\Wexlan\\7.5"));
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(S(WXFolders::GetVersionFolder(true, &flags)), dir.Drive("common\\Wexlan\\7.5"));
  // 8 for making the common folder and 32 for finding the version folder absent, 40 together.
  EXPECT_EQ(flags, 8u | 32u);
  EXPECT_TRUE(TestFolder::IsDir(LogFolder()));
  flags = 0;
  WXFolders::GetVersionFolder(true, &flags);
  EXPECT_EQ(flags, 0u);

  ::rmdir(LogFolder().c_str());
  // Only one call fails, and with the parent in place that is the one for the version folder.
  QV::FailCall("CreateDirectoryA");
  flags = 0;
  WXFolders::GetVersionFolder(true, &flags);
  EXPECT_EQ(flags, 32u | 64u);  // the parent exists, making the folder failed

  ::rmdir(dir.Native("common/Wexlan").c_str());
  // Here creation keeps failing, so the parent is lost too: 16 + 32 + 128 = 176.
  QV::FailCall("CreateDirectoryA", 1, -1);
  flags = 0;
  WXFolders::GetVersionFolder(true, &flags);
  EXPECT_EQ(flags, 16u | 32u | 128u);  // no parent
}

TEST_F(WXFolders_Paths, TempFileNamesAreQvkAGuidAndTheExtension) {
  const std::string folder = dir.Drive("tmp") + "\\";
  // The form of a random GUID: the third group starts with 4, the fourth with 8, 9, A or B.
  const std::regex guid("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
  struct Case {
    const char* extension;
    const char* suffix;
  } cases[] = {{"twtemp", ".twtemp"}, {".step", ".step"}, {nullptr, ".tmp"}, {"", ".tmp"}};
  std::set<std::string> names;
  for (const Case& k : cases) {
    std::string name = S(WXFolders::MakeTempFileName(false, k.extension));
    ASSERT_EQ(name.compare(0, folder.size() + 3, folder + "qvk"), 0) << name;
    // 36 is 32 hex digits and 4 hyphens; with the 3 letters of "qvk" the suffix starts 39 after
    // the folder.
    std::string middle = name.substr(folder.size() + 3, 36);
    EXPECT_TRUE(std::regex_match(middle, guid)) << name;
    EXPECT_EQ(name.substr(folder.size() + 39), k.suffix) << name;
    EXPECT_FALSE(TestFolder::Exists(QV::ToNativePath(name)));
    names.insert(name);
  }
  // Two cases end in ".tmp", so only their GUIDs keep them apart.
  EXPECT_EQ(names.size(), 4u);

  std::string made = S(WXFolders::MakeTempFileName(true, "twtemp"));
  std::string native = QV::ToNativePath(made);
  EXPECT_EQ(TestFolder::Read(native), "");
  EXPECT_TRUE(TestFolder::Exists(native));
  EXPECT_EQ(TestFolder::Mode(native), 0600u);

  QV::SetTempPathOverride(dir.Drive("missing").c_str());
  EXPECT_EQ(S(WXFolders::MakeTempFileName(true, "twtemp")), "");
}

TEST_F(WXFolders_Paths, LastErrorText) {
  SetLastError(0);
  EXPECT_EQ(S(WXFolders::GetLastErrorText()), "");
  SetLastError(ERROR_FILE_NOT_FOUND);
  // The expected text ends at the full stop, without the line break that Windows puts after its
  // messages.
  EXPECT_EQ(S(WXFolders::GetLastErrorText()), "The system cannot find the file specified.");
  // A code without a text of its own is reported by its number.
  SetLastError(4711);
  EXPECT_EQ(S(WXFolders::GetLastErrorText()), "Unknown error 4711.");
}
}  // namespace
