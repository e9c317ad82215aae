// Folders, attributes, the last error, forced failures, temporary files, shell folders, the
// user name, module files and the clock.
#include <cstdio>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>

#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/FileSystem.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/LocalTime.h"
#include "platform/win/fs/ModuleFile.h"
#include "platform/win/fs/NativePath.h"
#include "platform/win/fs/ShellFolders.h"
#include "platform/win/fs/TempFiles.h"
#include "tests/support/TestFolder.h"

namespace {
using QV::test::GivenAway;
using QV::test::ScopedEnv;
using QV::test::TestFolder;

class FileSystem : public ::testing::Test {
 protected:
  // These hooks outlive a single test, so they are undone here, which also covers a test that an
  // ASSERT ends early. The user name override is not among them; its test undoes it itself.
  void TearDown() override {
    QV::ClearCallFailures();
    QV::ResetShellFolderHooks();
    QV::SetTempPathOverride(nullptr);
    QV::ClearModuleFileOverrides();
    QV::SetFixedLocalTime(nullptr);
  }
  TestFolder dir;
};

TEST_F(FileSystem, FoldersAndFilesWithTheirErrors) {
  std::string sub = dir.Drive("sub");
  EXPECT_EQ(GetFileAttributesA(sub.c_str()), INVALID_FILE_ATTRIBUTES);
  // Read right after the failing call, before another call can replace it.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
  EXPECT_EQ(GetFileAttributesA(sub.c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(CreateDirectoryA(sub.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  // Only the last folder of a path is made; a missing parent is an error, not something to create.
  EXPECT_FALSE(CreateDirectoryA(dir.Drive("no\\parent").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

  TestFolder::Write(dir.Native("sub/f.txt"), "x");
  EXPECT_EQ(GetFileAttributesA((sub + "\\f.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(RemoveDirectoryA(sub.c_str()));  // not empty
  EXPECT_FALSE(DeleteFileA(sub.c_str()));       // a folder
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(DeleteFileA((sub + "/f.txt").c_str()));
  EXPECT_TRUE(RemoveDirectoryA(sub.c_str()));
  EXPECT_FALSE(TestFolder::Exists(dir.Native("sub")));
}

TEST_F(FileSystem, DeleteFileRemovesALinkNotItsTarget) {
  TestFolder::Write(dir.Native("target"), "keep");
  ASSERT_EQ(::symlink(dir.Native("target").c_str(), dir.Native("link").c_str()), 0);
  EXPECT_TRUE(DeleteFileA(dir.Drive("link").c_str()));
  EXPECT_EQ(TestFolder::Read(dir.Native("target")), "keep");
}

// A link that leads nowhere is not a file, yet something is there.
TEST_F(FileSystem, AnEntryIsThereEvenAsALinkThatLeadsNowhere) {
  // The target is never created. GetFileAttributesA follows the link and finds nothing, while
  // EntryExists sees the link itself.
  ASSERT_EQ(::symlink(dir.Native("nowhere").c_str(), dir.Native("link").c_str()), 0);
  EXPECT_EQ(GetFileAttributesA(dir.Drive("link").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(QV::EntryExists(dir.Drive("link").c_str()));
  EXPECT_FALSE(QV::EntryExists(dir.Drive("nowhere").c_str()));
  EXPECT_FALSE(QV::EntryExists(""));
}

TEST_F(FileSystem, ForcedFailuresHitTheNthCallsOnly) {
  // Fails two calls starting with the second: d0 is made, d1 and d2 fail, d3 is made. A forced
  // failure does no work, so d1 must not exist afterwards.
  QV::FailCall("CreateDirectoryA", 2, 2, ERROR_GEN_FAILURE);
  bool made[4];
  for (int i = 0; i < 4; ++i) made[i] = CreateDirectoryA(dir.Drive("d" + std::to_string(i)).c_str(), nullptr);
  EXPECT_TRUE(made[0]);
  EXPECT_FALSE(made[1]);
  EXPECT_FALSE(made[2]);
  EXPECT_TRUE(made[3]);
  EXPECT_FALSE(TestFolder::Exists(dir.Native("d1")));

  // Counting starts anew here, so 1 is the next call; -1 keeps failing until the failures are
  // cleared. Without an error argument the last error is ERROR_ACCESS_DENIED.
  QV::FailCall("CreateDirectoryA", 1, -1);
  EXPECT_FALSE(CreateDirectoryA(dir.Drive("e1").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(CreateDirectoryA(dir.Drive("e2").c_str(), nullptr));
  QV::ClearCallFailures();
  EXPECT_TRUE(CreateDirectoryA(dir.Drive("e3").c_str(), nullptr));
}

TEST_F(FileSystem, SystemTextsOfErrorNumbers) {
  char buffer[256];
  struct Case {
    DWORD code;
    const char* text;
  } cases[] = {
      {2, "The system cannot find the file specified.\r\n"},
      {5, "Access is denied.\r\n"},
      {183, "Cannot create a file when that file already exists.\r\n"},
      {4711, "Unknown error 4711.\r\n"},
  };
  for (const Case& k : cases) {
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, k.code, 0, buffer,
                             sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, k.text);
    // The count leaves out the terminator but includes the closing line break.
    EXPECT_EQ(n, DWORD(std::strlen(k.text)));
  }
  // The text does not fit in 10 bytes, so the call fails with 0 instead of cutting it.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 2, 0, buffer, 10, nullptr), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
}

TEST_F(FileSystem, TempFileNamesAreNewOwnerOnlyFilesWithTheWholePrefix) {
  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) {
    char out[MAX_PATH];
    // Number 0 asks for an unused number and creates the file. The files are not removed between
    // rounds, so all twenty names must differ.
    UINT n = GetTempFileNameA(dir.Drive().c_str(), "Wexlan_", 0, out);
    ASSERT_NE(n, 0u);
    std::string name = out;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", n);
    // The returned number is the one in the name, as at least four upper-case hex digits after the
    // full prefix.
    EXPECT_EQ(name, dir.Drive() + "\\Wexlan_" + digits + ".tmp");
    std::string native = QV::ToNativePath(name);
    EXPECT_EQ(TestFolder::Read(native), "");
    EXPECT_EQ(TestFolder::Mode(native), 0600u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20u);

  char out[MAX_PATH];
  // A given number is used as it is: 0xAB becomes 00AB and no file is created. The folder's
  // closing backslash is not doubled.
  EXPECT_EQ(GetTempFileNameA((dir.Drive() + "\\").c_str(), "p", 0xAB, out), 0xABu);
  EXPECT_EQ(std::string(out), dir.Drive() + "\\p00AB.tmp");
  EXPECT_FALSE(TestFolder::Exists(dir.Native("p00AB.tmp")));

  EXPECT_EQ(GetTempFileNameA(dir.Drive("missing").c_str(), "p", 0, out), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileSystem, TempPathFromTmpdirOrTheOverride) {
  // The closing slash tests that the answer ends in exactly one backslash.
  ScopedEnv t("TMPDIR", dir.Native() + "/");
  char out[MAX_PATH];
  DWORD n = GetTempPathA(sizeof out, out);
  EXPECT_EQ(std::string(out), dir.Drive() + "\\");
  EXPECT_EQ(n, DWORD(dir.Drive().size() + 1));
  // Success answers the length without the terminator, a short buffer the size with it, hence n +
  // 1.
  EXPECT_EQ(GetTempPathA(3, out), n + 1);  // the size needed

  QV::SetTempPathOverride("Z:\\elsewhere");
  GetTempPathA(sizeof out, out);
  EXPECT_STREQ(out, "Z:\\elsewhere\\");
  // An empty override makes the call fail, unlike a null one, which TearDown uses to remove the
  // override.
  QV::SetTempPathOverride("");
  EXPECT_EQ(GetTempPathA(sizeof out, out), 0u);
}

TEST_F(FileSystem, ShellFoldersFromTheEnvironmentAndTheirForcedAnswers) {
  // Neither user nor config exists yet; asking for the folder creates both levels.
  ScopedEnv user("QV_APPDATA", dir.Native("user/config"));
  ScopedEnv common("QV_COMMON_APPDATA", dir.Native("common/"));
  char out[MAX_PATH];
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, out, CSIDL_APPDATA, FALSE));
  EXPECT_EQ(std::string(out), dir.Drive("user\\config"));
  EXPECT_TRUE(TestFolder::IsDir(dir.Native("user/config")));
  ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, out), S_OK);
  EXPECT_EQ(std::string(out), dir.Drive("common"));
  EXPECT_NE(SHGetFolderPathA(nullptr, 99, nullptr, 0, out), S_OK);

  QV::SetShellFolderAnswer(CSIDL_COMMON_APPDATA, QV::ShellFolderAnswer::Fail);
  EXPECT_NE(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, out), S_OK);
  EXPECT_STREQ(out, "");
  // A path of a single character is a successful answer, so callers that cut or inspect its end
  // can be tried with it.
  QV::SetShellFolderAnswer(CSIDL_APPDATA, QV::ShellFolderAnswer::OneCharacter);
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, out, CSIDL_APPDATA, FALSE));
  EXPECT_STREQ(out, "\\");
  QV::SetShellFolderAnswer(CSIDL_APPDATA, QV::ShellFolderAnswer::Fail);
  EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, out, CSIDL_APPDATA, FALSE));
}

class ShellFolders_Own : public FileSystem {};

TEST_F(ShellFolders_Own, WithoutTheirVariablesTheyAreTheUsersXdgFolders) {
  ScopedEnv home("HOME", dir.Native("home"));
  // Empty values count as not set, so the lookup goes on to the XDG variables and then to the home
  // folder.
  ScopedEnv user("QV_APPDATA", ""), common("QV_COMMON_APPDATA", "");
  struct Case {
    int csidl;
    const char* variable;
    std::string withVariable, withoutVariable;
  } cases[] = {
      {CSIDL_APPDATA, "XDG_CONFIG_HOME", dir.Native("xdg"), dir.Native("home/.config")},
      {CSIDL_COMMON_APPDATA, "XDG_STATE_HOME", dir.Native("xdg/qv-common"), dir.Native("home/.local/state/qv-common")},
  };
  // The common folder gets a level of its own below the XDG folder: with XDG_STATE_HOME at xdg the
  // answer is xdg/qv-common, while XDG_CONFIG_HOME is used as it stands.
  for (const Case& k : cases) {
    char out[MAX_PATH];
    {
      ScopedEnv set(k.variable, dir.Native("xdg"));
      ASSERT_EQ(SHGetFolderPathA(nullptr, k.csidl, nullptr, 0, out), S_OK) << k.variable;
      EXPECT_EQ(std::string(out), TestFolder::ToDrive(k.withVariable));
    }
    ScopedEnv relative(k.variable, "xdg");  // not an absolute path: ignored
    ASSERT_EQ(SHGetFolderPathA(nullptr, k.csidl, nullptr, 0, out), S_OK) << k.variable;
    EXPECT_EQ(std::string(out), TestFolder::ToDrive(k.withoutVariable));
    // The last folder was just created by the call, so its mode shows that new folders are for the
    // owner alone.
    EXPECT_EQ(TestFolder::Mode(k.withoutVariable), 0700u);
  }
}

// True when no one but the current user is listed in the user's own group.
bool OwnGroupHoldsNoOneElse() {
  const passwd* me = ::getpwuid(::geteuid());
  const group* own = me ? ::getgrgid(me->pw_gid) : nullptr;
  // Without a user or group entry nothing can be shown about the group, so the row that depends on
  // it is skipped.
  if (!own) return false;
  for (char** m = own->gr_mem; *m; ++m)
    if (std::strcmp(*m, me->pw_name) != 0) return false;
  return true;
}

// The folders the stand-ins hand out: made owner-only, and refused unless they are the current
// user's own, nobody else may write them, and nobody else may change the folders that lead to
// them. Rows that need another owner run as root only.
TEST_F(ShellFolders_Own, MadeOwnerOnlyAndRefusedWhenOthersMayWriteThem) {
  ::mkdir(dir.Native("mine").c_str(), 0700);
  ::mkdir(dir.Native("theirs").c_str(), 0700);
  ::mkdir(dir.Native("open").c_str(), 0700);
  ::mkdir(dir.Native("open/mine").c_str(), 0700);
  ::chmod(dir.Native("open").c_str(), 0777);
  using Plant = std::function<void(const std::string&, GivenAway&)>;
  auto parentOf = [](const std::string& at) { return at.substr(0, at.rfind('/')); };
  auto folder = [](mode_t mode) -> Plant {
    // The umask can take bits away from the mode given to mkdir, so chmod sets the exact mode
    // afterwards.
    return [mode](const std::string& at, GivenAway&) {
      ::mkdir(at.c_str(), 0700);
      ::chmod(at.c_str(), mode);
    };
  };
  auto parent = [&](mode_t mode) -> Plant {
    // Captures by copy, because the plant runs after this call has returned and its mode parameter
    // is gone.
    return [=](const std::string& at, GivenAway&) { ::chmod(parentOf(at).c_str(), mode); };
  };
  auto link = [&](const char* to) -> Plant {
    // symlink does not check its target, so the same helper makes both good and dangling links.
    return [this, to](const std::string& at, GivenAway&) { ::symlink(dir.Native(to).c_str(), at.c_str()); };
  };
  // What a row requires of the machine: nothing, the right to give files to another owner, or a
  // group in which no other user is listed.
  enum Needs { Anyone, Root, OwnGroupAlone };
  struct Case {
    const char* name;
    Needs needs;
    Plant plant;
    DWORD error;  // 0: accepted
  } cases[] = {
      {"missing", Anyone, [](const std::string&, GivenAway&) {}, 0},
      {"owner only", Anyone, folder(0700), 0},
      {"readable by others", Anyone, folder(0755), 0},
      {"writable by its group", Anyone, folder(0770), ERROR_ACCESS_DENIED},
      {"writable by others", Anyone, folder(0707), ERROR_ACCESS_DENIED},
      {"a file", Anyone, [](const std::string& at, GivenAway&) { TestFolder::Write(at, ""); }, ERROR_ACCESS_DENIED},
      {"a dangling link", Anyone, link("nowhere"), ERROR_FILE_NOT_FOUND},
      {"a link to an own folder", Anyone, link("mine"), 0},
      {"someone else's", Root,
       [](const std::string& at, GivenAway& given) {
         ::mkdir(at.c_str(), 0700);
         // Only the owner changes; the mode stays 0700, so ownership alone must cause the refusal.
         given.Give(at);
       },
       ERROR_ACCESS_DENIED},
      {"a link to someone else's", Root,
       [this](const std::string& at, GivenAway& given) {
         given.Give(dir.Native("theirs"));
         ::symlink(dir.Native("theirs").c_str(), at.c_str());
       },
       ERROR_ACCESS_DENIED},
      {"missing, in a folder others may write", Anyone, parent(0777), ERROR_ACCESS_DENIED},
      {"missing, in a folder others may write but not rename in", Anyone, parent(01777), 0},
      {"missing, in a folder its owner's own group may write", OwnGroupAlone, parent(0770), 0},
      {"an own folder in a folder of someone else's", Root,
       [&](const std::string& at, GivenAway& given) {
         ::mkdir(at.c_str(), 0700);
         // The folder itself is the user's and closed to others, but whoever owns its parent could
         // rename it and put another in its place.
         given.Give(parentOf(at));
       },
       ERROR_ACCESS_DENIED},
      {"an own folder in a folder a group of others may write", Root,
       [&](const std::string& at, GivenAway& given) {
         ::mkdir(at.c_str(), 0700);
         ::chmod(parentOf(at).c_str(), 0770);
         // The owner stays the same and the mode is 0770, as in the accepted row for the user's
         // own group; only the foreign group makes the difference.
         given.Give(parentOf(at), GivenAway::GroupOnly);
       },
       ERROR_ACCESS_DENIED},
      {"a link to an own folder, in a folder others may write", Anyone,
       [&](const std::string& at, GivenAway&) {
         ::symlink(dir.Native("mine").c_str(), at.c_str());
         ::chmod(parentOf(at).c_str(), 0777);
       },
       ERROR_ACCESS_DENIED},
      {"a link to an own folder in a folder others may write", Anyone, link("open/mine"), ERROR_ACCESS_DENIED},
      {"a link of someone else's to an own folder, in a folder others may write but not rename in", Root,
       [&](const std::string& at, GivenAway& given) {
         ::symlink(dir.Native("mine").c_str(), at.c_str());
         // The link itself changes hands, not its target. The sticky bit stops others from
         // renaming entries they do not own, but a link's owner can still replace it, so this is
         // refused although a missing folder under the same mode is accepted.
         given.Give(at);
         ::chmod(parentOf(at).c_str(), 01777);
       },
       ERROR_ACCESS_DENIED},
  };
  int skipped = 0;
  int row = 0;
  for (const Case& k : cases) {
    // Rows that cannot be set up here are counted, not failed, and the rest still run.
    if ((k.needs == Root && !GivenAway::Possible()) || (k.needs == OwnGroupAlone && !OwnGroupHoldsNoOneElse())) {
      ++skipped;
      continue;
    }
    // Each row gets a fresh parent, so mode and owner changes do not affect the next row. The
    // number advances only for rows that run; the first row needs nothing, so it is always row0.
    std::string parentFolder = dir.Native("row" + std::to_string(row++));
    ::mkdir(parentFolder.c_str(), 0700);
    std::string at = parentFolder + "/own";
    // Lives for one row only; a plant hands it the entries that should belong to someone else.
    GivenAway given;
    k.plant(at, given);
    // Cleared after planting, so an error from the setup or an earlier row cannot pass for one
    // from MakeOwnFolder.
    SetLastError(0);
    EXPECT_EQ(QV::MakeOwnFolder(at), k.error == 0) << k.name;
    if (k.error == 0)
      EXPECT_TRUE(TestFolder::IsDir(at)) << k.name;
    else
      EXPECT_EQ(GetLastError(), k.error) << k.name;
  }
  // row0 is the missing folder, the one whose mode was chosen by MakeOwnFolder itself and not by a
  // plant.
  EXPECT_EQ(TestFolder::Mode(dir.Native("row0/own")), 0700u);  // made
  // The dangling link was refused without creating a folder at its target.
  EXPECT_FALSE(TestFolder::Exists(dir.Native("nowhere")));
  // Comes last, so that the rows that could run have been checked before the test is reported as
  // skipped.
  if (skipped) GTEST_SKIP() << skipped << " rows need root or a group of the user's alone";
}

TEST_F(FileSystem, UserNameFitsOrAsksForMore) {
  QV::SetUserNameOverride("alice");
  char name[50];
  DWORD size = sizeof name;
  ASSERT_TRUE(GetUserNameA(name, &size));
  EXPECT_STREQ(name, "alice");
  // Five letters and the terminator. The same 6 is reported when the buffer is too small, so a
  // caller can retry with it.
  EXPECT_EQ(size, 6u);
  size = 3;
  EXPECT_FALSE(GetUserNameA(name, &size));
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  QV::SetUserNameOverride("");
  size = sizeof name;
  EXPECT_FALSE(GetUserNameA(name, &size));
  // Null brings back the real user name. This has to happen in the test, as TearDown does not
  // reset it.
  QV::SetUserNameOverride(nullptr);
  size = sizeof name;
  EXPECT_TRUE(GetUserNameA(name, &size));
  EXPECT_GT(std::strlen(name), 0u);
}

TEST_F(FileSystem, ModuleFilesOfTheExecutableALibraryAndUnknownHandles) {
  char out[MAX_PATH];
  char exe[4096];
  // readlink adds no terminator, so one byte is kept free and the end is set by hand.
  ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(len, 0);
  exe[len] = 0;
  DWORD n = GetModuleFileNameA(nullptr, out, sizeof out);
  EXPECT_EQ(std::string(out), TestFolder::ToDrive(exe));
  EXPECT_EQ(n, DWORD(std::strlen(out)));

  // Any address inside a library leads to its handle; another function of the same library gives
  // the same one below.
  HMODULE library = QV::ModuleHandleOf(reinterpret_cast<const void*>(&GetModuleFileNameA));
  ASSERT_NE(library, nullptr);
  ASSERT_GT(GetModuleFileNameA(library, out, sizeof out), 0u);
  EXPECT_TRUE(std::regex_search(std::string(out), std::regex(R"(^Z:\\.*\\libqv_platform_win_fs\.so$)"))) << out;
  EXPECT_EQ(QV::ModuleHandleOf(reinterpret_cast<const void*>(&QV::SystemTempFolder)), library);

  char small[8];
  // A short buffer gets a cut, terminated path: 7 characters fit in 8 bytes. The answer equals the
  // buffer size, which together with the last error tells a cut path from a whole one.
  EXPECT_EQ(GetModuleFileNameA(library, small, sizeof small), DWORD(sizeof small));
  EXPECT_EQ(std::strlen(small), sizeof small - 1);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));

  // A stack address lies in no loaded module, so it serves as an unknown handle.
  int local = 0;
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(&local), out, sizeof out), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));

  // The override is handed out exactly as written, so a short 8.3 name can be tried without such a
  // file.
  QV::SetModuleFileOverride(library, "C:\\PROGRA~1\\app.dll");
  GetModuleFileNameA(library, out, sizeof out);
  EXPECT_STREQ(out, "C:\\PROGRA~1\\app.dll");
  // The first null means the executable, the second makes the lookup of its path fail.
  QV::SetModuleFileOverride(nullptr, nullptr);
  EXPECT_EQ(GetModuleFileNameA(nullptr, out, sizeof out), 0u);
}

TEST_F(FileSystem, FixedLocalTime) {
  // The fields run year, month, day of week, day, hour, minute, second, milliseconds, so the
  // fourth value, 7, is the day and the seventh, also 7, the second.
  SYSTEMTIME fixed{2024, 3, 5, 7, 9, 8, 7, 6};
  QV::SetFixedLocalTime(&fixed);
  SYSTEMTIME t{};
  GetLocalTime(&t);
  EXPECT_EQ(t.wYear, 2024);
  EXPECT_EQ(t.wDay, 7);
  EXPECT_EQ(t.wSecond, 7);
  QV::SetFixedLocalTime(nullptr);
  GetLocalTime(&t);
  // With the fixed time removed, the real clock answers again, so only a lower bound can be
  // checked.
  EXPECT_GE(t.wYear, 2024);
}
}  // namespace
