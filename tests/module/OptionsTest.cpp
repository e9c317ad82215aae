// The application options file on real files, and the application classes around it.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "host/basis/StateBaseLib.h"
#include "module/app/AppState.h"
#include "module/app/LogFile.h"
#include "module/app/UserOptionsFile.h"
#include "module/app/WXApp.h"
#include "module/app/WXAppBase.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::WXApp;
using QV::WXAppBase;
using QV::test::AppFolders;
using QV::test::FilesIn;
using QV::test::GivenAway;
using QV::test::kStamp;
using QV::test::Lines;
using QV::test::TestFolder;

// Copies the characters into a std::string, so that EXPECT_EQ compares the text itself and prints
// it when a check fails.
std::string S(const CString& s) { return static_cast<const char*>(s); }

// An application whose options are named `name`.
class NamedApp : public QV::WXAppBase {
 public:
  // The name has to be in place before InitInstance, because start-up reads the options file that
  // this name leads to.
  explicit NamedApp(const char* name) { m_optionsName = name; }
  // Lets a test ask after start-up whether the options file was left open.
  QV::UserOptionsFile& Options() { return m_options; }
};

// 46 bytes: 0, colour, Boolean (16 bits), parameters 4 3 7 6 5, precision, parameters 9 10, count.
std::string Stored(uint32_t p9, uint32_t p10, int32_t count, uint16_t flag = 1) {
  std::string b;
  auto put = [&](uint32_t v, int n) {
    // Writes the n low bytes of v, lowest first, whatever the byte order of the host: 0x00112233
    // with n = 4 becomes 33 22 11 00.
    for (int i = 0; i < n; ++i) b.push_back(char(v >> (8 * i)));
  };
  put(0, 4);
  put(0x00112233, 4);
  put(flag, 2);
  // Parameters 4, 3, 7, 6 and 5 each hold their own number, in file order; the second 7 is the
  // precision, not a parameter.
  for (uint32_t v : {4u, 3u, 7u, 6u, 5u, 7u}) put(v, 4);
  put(p9, 4);
  put(p10, 4);
  // A negative count goes in as its two's complement, so -1 becomes four FF bytes and the loader
  // has to cope with it.
  put(uint32_t(count), 4);
  return b;
}

// Maps an options name to its file on the host and can put such a file there before an application
// starts.
class UserOptionsFile_SaveLoad : public QV::test::AppFixture {
 protected:
  // The name is used twice, for the folder and for the file: "Morvane" gives Morvane/Morvane.opt
  // below the user data folder.
  std::string OptNative(const std::string& name) const { return UserData() + "/" + name + "/" + name + ".opt"; }
  void Store(const std::string& name, const std::string& bytes) {
    // mkdir makes one level at a time, so the folders go from the outside in. A folder that is
    // already there only makes mkdir fail, which is ignored, so Store can be called repeatedly.
    // Mode 0700 matters because a user folder that others may write is passed over by the
    // application.
    for (std::string folder : {dir.Native("user"), UserData(), UserData() + "/" + name}) ::mkdir(folder.c_str(), 0700);
    TestFolder::Write(OptNative(name), bytes);
  }
};

// The first application writes the file in ExitInstance and is destroyed at the end of its block;
// a second one with the same name then has to get the same values from disk alone.
TEST_F(UserOptionsFile_SaveLoad, SavedFileHasTheExactBytesAndReloadsEqual) {
  {
    NamedApp app("Morvane");
    ASSERT_TRUE(app.InitInstance());
    app.SetPersistParam(PersistParam1, 0x00112233);
    app.SetPersistParamBOOL(PersistParam2, TRUE);
    // Each parameter gets its own number as value, so two fields swapped in the file or on reload
    // would show.
    for (EPersistParam p :
         {PersistParam3, PersistParam4, PersistParam5, PersistParam6, PersistParam7, PersistParam9, PersistParam10})
      app.SetPersistParam(p, DWORD(p));
    // The file holds just the number of view points: three of them are saved as 03 00 00 00, and
    // the reload has to end up with three again.
    for (int i = 0; i < 3; ++i) app.GetViewPoints().Add(new QV::ViewPointQv());
    // The precision is static state shared by the whole process, so it has to be set before
    // ExitInstance for the save to pick it up.
    QV::StateBaseLib::SetPrecision(7);
    app.ExitInstance();
  }
  // The length has to be given, because the text starts with a zero byte and a string built from
  // the pointer alone would be empty.
  const std::string expected(
      "\x00\x00\x00\x00"
      "\x33\x22\x11\x00"
      "\x01\x00"
      "\x04\x00\x00\x00\x03\x00\x00\x00\x07\x00\x00\x00\x06\x00\x00\x00\x05\x00\x00\x00"
      "\x07\x00\x00\x00"
      "\x09\x00\x00\x00\x0A\x00\x00\x00"
      "\x03\x00\x00\x00",
      46);
  EXPECT_EQ(TestFolder::Read(OptNative("Morvane")), expected);

  // Moves the shared precision away from 7, so that the 7 checked at the end can only have come
  // from the file.
  QV::StateBaseLib::SetPrecision(6);
  NamedApp again("Morvane");
  again.InitInstance();
  EXPECT_EQ(again.GetPersistParamDW(PersistParam1), 0x00112233u);
  EXPECT_EQ(again.GetPersistParamBOOL(PersistParam2), TRUE);
  for (EPersistParam p :
       {PersistParam3, PersistParam4, PersistParam5, PersistParam6, PersistParam7, PersistParam9, PersistParam10})
    EXPECT_EQ(again.GetPersistParamDW(p), DWORD(p));
  EXPECT_EQ(again.GetViewPoints().GetSize(), 3);
  EXPECT_EQ(QV::StateBaseLib::GetPrecision(), 7u);
}

// No file was stored for this name, so the values read here are the ones an options object starts
// with.
TEST_F(UserOptionsFile_SaveLoad, DefaultsAndSelectorsThatSelectNothing) {
  NamedApp app("Fresh");
  app.InitInstance();
  EXPECT_EQ(app.GetPersistParamDW(PersistParam1), 0x00FFFAC7u);
  EXPECT_EQ(app.GetPersistParamBOOL(PersistParam2), TRUE);
  EXPECT_EQ(app.GetPersistParamDW(PersistParam4), 0u);
  EXPECT_EQ(app.GetPersistParamBOOL(PersistParam3), FALSE);
  // The value 8 selects no parameter: setting it is dropped without an error and reading it gives
  // 0, not the 5 just passed in.
  app.SetPersistParam(EPersistParam(8), 5);
  EXPECT_EQ(app.GetPersistParamDW(EPersistParam(8)), 0u);
  app.SetPersistParam(PersistParam5, 77);
  // Reset does not act on parameter 5, so the 77 survives it.
  app.Reset(PersistParam5);
  EXPECT_EQ(app.GetPersistParamDW(PersistParam5), 77u);
  EXPECT_EQ(app.GetViewPoints().GetSize(), 0);
}

// Parameters 9 and 10 and the count are accepted up to 10000, and anything above, or a negative
// count, reads as 0. Each field is judged on its own: in the first row parameter 10 is 10001 and
// drops to 0, while 10000 and the count of 3 beside it are kept. The Boolean is TRUE for any
// non-zero 16 bits, which 0x100 tests with a low byte of zero.
TEST_F(UserOptionsFile_SaveLoad, OutOfRangeValuesReadAsZero) {
  struct Case {
    uint32_t p9, p10;
    int32_t count;
    uint16_t flag;
    DWORD p9Read, p10Read;
    INT_PTR countRead;
    BOOL flagRead;
  } cases[] = {
      {10000, 10001, 3, 1, 10000, 0, 3, TRUE},   {10001, 10000, -1, 2, 0, 10000, 0, TRUE},
      {0xFFFFFFFF, 0, 10001, 0, 0, 0, 0, FALSE}, {1, 2, INT_MAX, 0x100, 1, 2, 0, TRUE},
      {1, 2, INT_MIN, 1, 1, 2, 0, TRUE},         {1, 2, 10000, 1, 1, 2, 10000, TRUE},
  };
  // Each row overwrites the same file and starts a new application, so no value is left over from
  // the row before.
  for (const Case& k : cases) {
    Store("Morvane", Stored(k.p9, k.p10, k.count, k.flag));
    NamedApp app("Morvane");
    app.InitInstance();
    EXPECT_EQ(app.GetPersistParamDW(PersistParam9), k.p9Read) << k.p9;
    EXPECT_EQ(app.GetPersistParamDW(PersistParam10), k.p10Read) << k.p10;
    EXPECT_EQ(app.GetViewPoints().GetSize(), k.countRead) << k.count;
    EXPECT_EQ(app.GetPersistParamBOOL(PersistParam2), k.flagRead) << k.flag;
  }
}

TEST_F(UserOptionsFile_SaveLoad, TruncatedFileIsClosedAndStartUpGoesOn) {
  // The cuts fall at an empty file, inside the colour, right before the precision, and one byte
  // short of the end of the count.
  for (size_t length : {size_t(0), size_t(5), size_t(30), size_t(45)}) {
    Store("Morvane", Stored(1, 2, 3).substr(0, length));
    // The stored precision is 7, so a 9 afterwards proves that the file's value was not applied.
    QV::StateBaseLib::SetPrecision(9);
    NamedApp app("Morvane");
    EXPECT_EQ(app.InitInstance(), TRUE) << length;
    EXPECT_FALSE(app.Options().IsOpen()) << length;
    // Nothing is taken from a damaged file, not even the values before the damage.
    EXPECT_EQ(QV::StateBaseLib::GetPrecision(), 9u) << length;
    EXPECT_EQ(app.GetViewPoints().GetSize(), 0) << length;
    // The colour is complete in the 30 and 45 byte files, yet the default has to stand: values are
    // taken over only once the whole file has been read.
    EXPECT_EQ(app.GetPersistParamDW(PersistParam1), QV::UserOptionsFile::DefaultColor()) << length;
    for (EPersistParam p : {PersistParam3, PersistParam4, PersistParam5, PersistParam6, PersistParam7})
      EXPECT_EQ(app.GetPersistParamDW(p), 0u) << length << " " << p;
  }
}

// The limit of 16 holds in both directions, when a loaded precision is applied to the host and
// when the host's precision is saved.
TEST_F(UserOptionsFile_SaveLoad, PrecisionIsAppliedBelowSixteenOnly) {
  std::string bytes = Stored(1, 2, 0);
  bytes[30] = 16;  // the precision's low byte
  Store("Morvane", bytes);
  QV::StateBaseLib::SetPrecision(6);
  NamedApp app("Morvane");
  app.InitInstance();
  // The stored 16 is not below the limit, so the host stays at 6.
  EXPECT_EQ(QV::StateBaseLib::GetPrecision(), 6u);
  QV::StateBaseLib::SetPrecision(20);
  app.ExitInstance();  // a host precision of 16 or more is not stored
  // Byte 30 still holds the 16 from the file: neither the host's 20 nor its earlier 6 has replaced
  // it.
  EXPECT_EQ(TestFolder::Read(OptNative("Morvane"))[30], char(16));
}

TEST_F(UserOptionsFile_SaveLoad, UsageTypeKeepsExitFromWriting) {
  NamedApp app("Kept");
  app.InitInstance();
  // ExitInstance saves while the usage type is left alone; with this type set it has to leave the
  // disk as it is.
  app.SetUsageType(EAppUsage(1));
  app.ExitInstance();
  EXPECT_FALSE(TestFolder::Exists(OptNative("Kept")));
}

// Without a name there is no path, so Load and Save answer false and not even the user data folder
// is made.
TEST_F(UserOptionsFile_SaveLoad, EmptyNameTouchesNoFile) {
  QV::UserOptionsFile options;
  EXPECT_EQ(S(options.GetPath()), "");
  EXPECT_FALSE(options.Load());
  EXPECT_FALSE(options.Save());
  EXPECT_FALSE(TestFolder::Exists(UserData()));
}

// The number tells which step failed: 135 is a load, 133 a save where no file existed yet, and 134
// a save over an existing file.
TEST_F(UserOptionsFile_SaveLoad, FailuresBecomeNumberedLogLines) {
  QV::LogFile log;
  log.SetName("app");
  QV::UserOptionsFile options;
  options.AttachLog(&log);
  options.SetName("Morvane");
  std::string path = S(options.GetPath());
  EXPECT_EQ(path, dir.Drive("user\\Wexlan\\Morvane\\Morvane.opt"));

  EXPECT_FALSE(options.Load());
  // Save uses up this failure, which is why the next Save succeeds without ClearCallFailures.
  QV::FailCall("CFile::Open", 1, 2);
  EXPECT_FALSE(options.Save());
  EXPECT_FALSE(TestFolder::Exists(OptNative("Morvane")));
  // This save has to succeed, since the failure after it is logged as 134 only when a file is
  // already there.
  ASSERT_TRUE(options.Save());
  QV::FailCall("CFile::Open");
  EXPECT_FALSE(options.Save());
  std::string text = TestFolder::Read(LogNative());
  const std::string stamp = "09:08:07 05.03.24  ";
  // The system's message follows the path without a space. The successful save adds no line, so
  // the log has three lines for four calls.
  EXPECT_EQ(text, stamp + "135 " + path + "The system cannot find the file specified. app 0 0\n" + stamp + "133 " +
                      path + "Access is denied. app 0 0\n" + stamp + "134 " + path + "Access is denied. app 0 0\n");
}

// CreateObject makes the application from its run-time class alone, which needs a constructor
// without arguments. Constructing it is enough to make AfxGetApp return it, so it is deleted
// before the next application object is built.
TEST_F(UserOptionsFile_SaveLoad, RunTimeClassesAndDynamicCreation) {
  CObject* made = RUNTIME_CLASS(WXAppBase)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "WXAppBase");
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWinApp)));
  EXPECT_EQ(AfxGetApp(), made);
  delete made;
  QV::WXApp app;
  EXPECT_STREQ(app.GetRuntimeClass()->m_lpszClassName, "WXApp");
  EXPECT_TRUE(app.IsKindOf(RUNTIME_CLASS(WXAppBase)));
  // An application built without arguments has no install folder, and asking for its version key
  // gives null rather than an error.
  EXPECT_EQ(S(app.GetInstallFolder()), "");
  EXPECT_EQ(app.OpenVersionKey(true), nullptr);
  // As in MFC, TRUE asks for another idle call and FALSE ends the idle round.
  EXPECT_EQ(app.OnIdle(0), TRUE);
  EXPECT_EQ(app.OnIdle(2), FALSE);
}

// Install has to leave the log open and ready for lines; Uninstall then takes away what belongs to
// this application and keeps what it shares.
TEST_F(UserOptionsFile_SaveLoad, InstallAndUninstallOfAnApplication) {
  QV::WXApp app(1, 9, 7, 5, nullptr, const_cast<char*>("Morvane.exe"));
  ASSERT_TRUE(app.Install());
  EXPECT_EQ(app.GetSM().GetLogLevel(), 5);
  EXPECT_EQ(app.GetLog().GetLimit(), 500000u);
  EXPECT_TRUE(app.GetLog().IsLogOpen());
  std::string more = " and more";
  CString tail(more.c_str());
  app.Log("joined", tail, false);
  // The two leading spaces are the end of the time stamp and the last one separates the next
  // field, so the match proves that both pieces were joined with nothing between them.
  EXPECT_NE(TestFolder::Read(LogNative()).find("  joined and more "), std::string::npos);

  Store("Morvane", Stored(1, 2, 0));
  app.Uninstall();
  EXPECT_FALSE(TestFolder::Exists(LogNative()));
  EXPECT_FALSE(TestFolder::Exists(OptNative("Morvane")));
  EXPECT_FALSE(TestFolder::Exists(UserData() + "/Morvane"));
  // The application's own folder goes, but the parent stays, because folders of other applications
  // lie next to it.
  EXPECT_TRUE(TestFolder::IsDir(UserData()));
}

class UserOptionsFile_Errors : public UserOptionsFile_SaveLoad {};

TEST_F(UserOptionsFile_Errors, AFolderThatCannotBeMadeAndAFailedWriteAreLogged) {
  QV::LogFile log;
  log.SetName("app");
  log.Open();  // its folder exists before making folders fails
  QV::UserOptionsFile options;
  options.AttachLog(&log);
  options.SetName("Morvane");
  const std::string path = dir.Drive("user\\Wexlan\\Morvane\\Morvane.opt");

  // The failure lasts over both calls below, so it has to be cleared before a save can succeed.
  QV::FailCall("CreateDirectoryA", 1, -1);
  EXPECT_FALSE(options.Load());
  EXPECT_FALSE(options.Save());  // an empty path answers false without a line
  QV::ClearCallFailures();
  ASSERT_TRUE(options.Save());
  const std::string saved = TestFolder::Read(OptNative("Morvane"));
  // Makes the next save differ from the bytes in `saved`; otherwise a file that was overwritten
  // could not be told from one left alone.
  options.Set(PersistParam5, 77);
  QV::FailCall("CFile::Write");
  EXPECT_FALSE(options.Save());
  EXPECT_FALSE(options.IsOpen());
  // A save that fails while writing must leave the previous file complete, not cut short or half
  // new.
  EXPECT_EQ(TestFolder::Read(OptNative("Morvane")), saved);
  // The two lines come from the Load and from the failed write. The Save in between, with its
  // empty path, would show here as a third one.
  EXPECT_EQ(Lines(TestFolder::Read(LogNative())),
            (std::vector<std::string>{kStamp + "135 " + path + "Access is denied. app 0 0",
                                      kStamp + "134 " + path + "Access is denied. app 0 0"}));
}

class WXAppBase_Start : public UserOptionsFile_SaveLoad {};

// The file itself is complete and valid, so only the failing read can keep its precision of 7 and
// its three view points out. Start-up still has to answer TRUE.
TEST_F(WXAppBase_Start, AReadErrorIsSwallowedLikeADamagedFile) {
  Store("Morvane", Stored(1, 2, 3));
  QV::StateBaseLib::SetPrecision(9);
  QV::FailCall("CFile::Read");
  NamedApp app("Morvane");
  EXPECT_EQ(app.InitInstance(), TRUE);
  EXPECT_FALSE(app.Options().IsOpen());
  EXPECT_EQ(QV::StateBaseLib::GetPrecision(), 9u);
  EXPECT_EQ(app.GetViewPoints().GetSize(), 0);
}

// An application whose options are named after it and whose options lines go to its log.
class OptionsApp : public QV::WXApp {
 public:
  // The base constructor has finished when the body runs, so GetLog() can be used here, and the
  // log is attached before InitInstance makes its first attempt to load.
  OptionsApp() : WXApp(1, 9, 7, 5, nullptr, const_cast<char*>("Morvane.exe")) {
    m_optionsName = "Morvane";
    AttachLogFile(&GetLog());
  }
};

class WXApp_PlantedFiles : public QV::test::AppFixture {
 protected:
  static bool IsRegular(const std::string& native) {
    struct stat st;
    // lstat looks at the entry itself, so a link to a regular file does not count as one; stat
    // would follow it and report the victim. A missing entry answers false as well.
    return ::lstat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }
};

// Links, FIFOs and folders that are not the user's own, planted where the options file, the log
// and their folders go: the application starts, logs and exits without following a link, waiting
// on a FIFO or writing into a folder of someone else's. Rows that need another owner run as root.
TEST_F(WXApp_PlantedFiles, AreNeitherFollowedNorWaitedOnNorWrittenInto) {
  // The fallback path contains the user name, so it is fixed here instead of depending on who runs
  // the test.
  QV::SetUserNameOverride("tester");
  // These paths are relative to the folder of the row, with "c" standing for drive C:. The two
  // fallbacks are where files have to go when the user or the common folder is refused.
  const std::string options = "user/Wexlan/Morvane/Morvane.opt";
  const std::string logs = "common/Wexlan/7.5";
  const std::string userFallback = "c/Documents and Settings/tester/Application Data/Wexlan/Morvane/Morvane.opt";
  const std::string commonFallback = "c/Documents and Settings/All Users/Application Data/Wexlan/7.5";
  using Plant = std::function<void(AppFolders&, GivenAway&)>;
  // Makes the folders that lead to `rel` owner-only.
  auto parents = [](AppFolders& at, const std::string& rel) {
    // Makes a folder for each part that ends in a slash: "user/Wexlan/Morvane/Morvane.opt" gives
    // user, user/Wexlan and user/Wexlan/Morvane. The last part is left free for the plant.
    for (size_t i = rel.find('/'); i != std::string::npos; i = rel.find('/', i + 1))
      ::mkdir(at.dir.Native(rel.substr(0, i)).c_str(), 0700);
  };
  auto link = [&](std::string rel, std::string to) -> Plant {
    // The plant runs long after this call has returned, so it has to hold copies of `rel` and
    // `to`. The target need not exist, which is how the dangling links are made.
    return [=](AppFolders& at, GivenAway&) {
      parents(at, rel);
      ::symlink(at.dir.Native(to).c_str(), at.dir.Native(rel).c_str());
    };
  };
  // A plain open of a FIFO waits until the other end is opened, which nobody does here, so an
  // application that opens it that way would hang the test.
  auto fifo = [&](std::string rel) -> Plant {
    return [=](AppFolders& at, GivenAway&) {
      parents(at, rel);
      ::mkfifo(at.dir.Native(rel).c_str(), 0600);
    };
  };
  auto othersMayWrite = [](std::vector<std::string> rels) -> Plant {
    return [=](AppFolders& at, GivenAway&) {
      // The umask can take bits away from the mode given to mkdir, so chmod sets it afterwards. It
      // also reaches a folder that was there already, where mkdir fails.
      for (const std::string& rel : rels) {
        ::mkdir(at.dir.Native(rel).c_str(), 0700);
        ::chmod(at.dir.Native(rel).c_str(), 0777);
      }
    };
  };
  // With `linkedFrom` given, a link leads to the folder, so the owner of the target has to be
  // checked and not just that of the link.
  auto theirs = [](std::string rel, std::string linkedFrom) -> Plant {
    return [=](AppFolders& at, GivenAway& given) {
      ::mkdir(at.dir.Native(rel).c_str(), 0700);
      given.Give(at.dir.Native(rel));
      if (!linkedFrom.empty()) ::symlink(at.dir.Native(rel).c_str(), at.dir.Native(linkedFrom).c_str());
    };
  };
  struct Case {
    const char* name;
    bool foreign;
    Plant plant;
    // In the row where both candidates are refused the path is empty, and an empty path fails to
    // save without a line; that is why no 133 or 134 is expected there.
    std::string optionsAt;            // where the options are saved, "" nowhere
    std::string linesAt;              // the folder of the log or the side files with the lines
    bool side;                        // the lines are in side files, one each
    std::vector<std::string> lines;   // the first word of every line that arrives, sorted
    std::vector<std::string> absent;  // what must not exist afterwards
  };
  // The first start finds no options to load, which logs 135, and the test itself logs "probe". A
  // save that works adds nothing.
  const std::vector<std::string> optionLines = {"135", "probe"};
  // clang-format off
  const Case cases[] = {
      {"a link at the options file", false, link(options, "victim"),
       "", logs, false, {"134", "135", "probe"}, {}},
      {"a dangling link at the options file", false, link(options, "nowhere"),
       "", logs, false, {"133", "135", "probe"}, {"nowhere"}},
      {"a FIFO at the options file", false, fifo(options),
       "", logs, false, {"134", "135", "probe"}, {}},
      {"a link at the log", false, link(logs + "/Wexlan.log", "victim"),
       options, logs, true, optionLines, {}},
      {"a dangling link at the log", false, link(logs + "/Wexlan.log", "nowhere"),
       options, logs, true, optionLines, {"nowhere"}},
      {"a FIFO at the log", false, fifo(logs + "/Wexlan.log"),
       options, logs, true, optionLines, {}},
      {"a user folder others may write", false, othersMayWrite({"user"}),
       userFallback, logs, false, optionLines, {"user/Wexlan"}},
      {"a user folder of someone else's", true, theirs("user", ""),
       userFallback, logs, false, optionLines, {"user/Wexlan"}},
      {"a common folder of someone else's", true, theirs("common", ""),
       options, commonFallback, false, optionLines, {"common/Wexlan"}},
      {"a link from the common folder to one of someone else's", true, theirs("elsewhere", "common"),
       options, commonFallback, false, optionLines, {"elsewhere/Wexlan"}},
      {"a user folder and a drive C: others may write", false, othersMayWrite({"user", "c"}),
       "", logs, false, optionLines, {"user/Wexlan", "c/Documents and Settings"}},
  };
  // clang-format on
  int skipped = 0;
  for (const Case& k : cases) {
    if (k.foreign && !GivenAway::Possible()) {
      ++skipped;
      continue;
    }
    AppFolders at;
    // An ordinary file that only its owner can use, so the link in front of it is the one reason
    // to refuse it.
    TestFolder::Write(at.dir.Native("victim"), "keep");
    ::chmod(at.dir.Native("victim").c_str(), 0600);
    // Declared after `at` and therefore destroyed before it, while the row's folders still exist.
    GivenAway given;
    k.plant(at, given);
    {
      // The application is gone at the end of this block, before its files are read. Install comes
      // first because it opens the log, which the failed load in InitInstance already writes to;
      // ExitInstance then tries to save.
      OptionsApp app;
      app.Install();
      app.InitInstance();
      app.Log("probe", false);
      app.ExitInstance();
    }
    EXPECT_EQ(TestFolder::Read(at.dir.Native("victim")), "keep") << k.name;
    if (k.optionsAt.empty()) {
      // The planted link or FIFO may still be there, so the check is that no regular file took its
      // place, not that the path is empty.
      for (const std::string& rel : {options, userFallback}) EXPECT_FALSE(IsRegular(at.dir.Native(rel))) << k.name;
    } else {
      // 46 bytes is one complete options file.
      EXPECT_EQ(TestFolder::Read(at.dir.Native(k.optionsAt)).size(), 46u) << k.name;
    }
    std::vector<std::string> words;
    const std::string folder = at.dir.Native(k.linesAt);
    for (const std::string& file : k.side ? FilesIn(folder) : std::vector<std::string>{"Wexlan.log"}) {
      // This is the planted entry itself: reading it would give the victim's text or could wait on
      // the FIFO.
      if (k.side && file == "Wexlan.log") continue;
      std::vector<std::string> lines = Lines(TestFolder::Read(folder + "/" + file));
      if (k.side) {
        EXPECT_EQ(lines.size(), 1u) << k.name << " " << file;
      }
      // Takes the text between the stamp and the next space, so a line with "135 " after its stamp
      // gives "135". Without such a space the rest of the line is taken.
      for (const std::string& line : lines)
        words.push_back(line.substr(kStamp.size(), line.find(' ', kStamp.size()) - kStamp.size()));
    }
    // Side files need not be listed in the order they were written, so the words are compared
    // sorted, digits before letters.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, k.lines) << k.name;
    for (const std::string& rel : k.absent)
      EXPECT_FALSE(TestFolder::Exists(at.dir.Native(rel))) << k.name << " " << rel;
  }
  // The other rows have run by now, and a failure among them still fails the test in spite of the
  // skip.
  if (skipped) GTEST_SKIP() << "not root: " << skipped << " rows need a folder of another owner";
}
}  // namespace
