// The version key, the install folder, the module's files and names, and the log's set-up.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "module/app/AppState.h"
#include "module/app/LogFile.h"
#include "module/app/WXFolders.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::AppState;
using QV::WXASMGeom;
using QV::test::TestFolder;

// Tests AppState against a registry, module file names and folders that the fixture controls. The
// state works on the WXASMGeom object beside it: version numbers and executable name come from
// there, and messages go to that object's log. Most tests therefore check two things, the returned
// value and the numbered lines found in the log file. They name the log first, because Logged
// recognises the end of a line by that name. S turns a CString into a std::string, so that
// failures print readable text.
std::string S(const CString& s) { return static_cast<const char*>(s); }
// Ends in 7.5 because `sm` below is built with 7 and 5.
constexpr const char* kKey = "SOFTWARE\\Wexlan\\Morvane\\7.5";

class AppState_Host : public QV::test::AppFixture {
 protected:
  // The base set-up comes first: it empties the registry and clears the current module handle, so
  // that the null handle used below means the executable.
  void SetUp() override {
    AppFixture::SetUp();
    // The executable stands for the current module unless a test says otherwise.
    TestFolder::Write(dir.Native("morvane.exe"), "");
    // The file is written under its native path but announced under its drive path, the form the
    // code under test works with.
    QV::SetModuleFileOverride(nullptr, dir.Drive("morvane.exe").c_str());
  }
  // The texts of the log's lines, without time stamp and without the name, level and value.
  std::vector<std::string> Logged() const {
    std::vector<std::string> texts;
    std::stringstream in(TestFolder::Read(LogNative()));
    for (std::string l; std::getline(in, l);) {
      // The stamp "09:08:07 05.03.24  " is 19 characters long. A shorter line would make substr
      // throw.
      std::string text = l.substr(19);
      // Searching from the end keeps the same words inside the text itself. "57 SOFTWARE morvane 0
      // 9" becomes "57 SOFTWARE"; a line without this ending is kept whole.
      texts.push_back(text.substr(0, text.rfind(" morvane 0 9")));
    }
    return texts;
  }
  WXASMGeom sm{1, 9, 7, 5, nullptr, const_cast<char*>("Morvane.exe")};
  // Declared after `sm`, since members are built in order of declaration and this one needs it.
  AppState state{sm};
};

TEST_F(AppState_Host, VersionKeyPath) {
  sm.GetLog().SetName("morvane");
  EXPECT_EQ(S(state.GetVersionKeyPath()), kKey);
  WXASMGeom other(1, 9, 12, 3, nullptr, nullptr);
  EXPECT_EQ(S(AppState(other).GetVersionKeyPath()), "SOFTWARE\\Wexlan\\Morvane\\12.3");
  // With version 0.0 the path stops after the backslash, and number 62 is logged.
  WXASMGeom none(1, 9, 0, 0, nullptr, nullptr);
  none.GetLog().SetName("morvane");
  EXPECT_EQ(S(AppState(none).GetVersionKeyPath()), "SOFTWARE\\Wexlan\\Morvane\\");
  EXPECT_TRUE(TestFolder::Exists(LogNative()));
  std::string line = TestFolder::Read(LogNative());
  EXPECT_EQ(line.substr(19, 3), "62 ");
}

TEST_F(AppState_Host, VersionKeyOpenAndCreate) {
  sm.GetLog().SetName("morvane");
  struct Case {
    // Whether the key is there beforehand, whether full access is refused, the argument passed,
    // and whether a handle is expected. A missing key is made only when opened for writing;
    // read-only opening logs 57 instead. When access is refused, the number tells a failed
    // creation (276) from a failed opening (277).
    bool exists, deny, readOnly, opens;
    std::vector<std::string> logged;
  } cases[] = {
      {true, false, true, true, {}},
      {true, false, false, true, {}},
      {false, false, true, false, {std::string("57 ") + kKey}},
      {false, false, false, true, {}},  // made
      {false, true, false, false, {std::string("276 ") + kKey}},
      {true, true, false, false, {std::string("277 ") + kKey}},
  };
  for (const Case& k : cases) {
    QV::RegistryReset();
    ::unlink(LogNative().c_str());
    if (k.exists) QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps");
    QV::RegistryDenyFullAccess(k.deny);
    HKEY key = state.OpenVersionKey(k.readOnly);
    EXPECT_EQ(key != nullptr, k.opens) << k.exists << k.deny << k.readOnly;
    if (key) RegCloseKey(key);
    // Holds for failed openings too, so no handle may be left behind on an error path.
    EXPECT_EQ(QV::RegistryOpenHandles(), 0);
    // A case that logs nothing leaves no file, because the log was deleted before it.
    std::vector<std::string> logged = TestFolder::Exists(LogNative()) ? Logged() : std::vector<std::string>{};
    EXPECT_EQ(logged, k.logged) << k.exists << k.deny << k.readOnly;
  }
  // Opening asks for exactly the access the caller named.
  QV::RegistryReset();
  QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps");
  RegCloseKey(state.OpenVersionKey(false));
  RegCloseKey(state.OpenVersionKey(true));
  std::vector<QV::RegistryAccess> accesses = QV::RegistryAccesses();
  // Guards the indexing below. It also relies on the reset having emptied the record, since the
  // six cases above made requests of their own.
  ASSERT_EQ(accesses.size(), 2u);
  EXPECT_EQ(accesses[0].access, KEY_ALL_ACCESS);
  EXPECT_EQ(accesses[1].access, KEY_READ);
}

TEST_F(AppState_Host, InstallFolderFromTheKeyOrTheModulesFolder) {
  sm.GetLog().SetName("morvane");
  // The fallback folder ends in a backslash, while a folder from the registry is returned as
  // stored.
  const std::string moduleFolder = dir.Drive() + "\\";
  struct Case {
    const char* value;  // null: no key; "": a key without the value
    std::string folder;
    std::vector<std::string> logged;
  } cases[] = {
      {"C:\\Apps\\Morvane", "C:\\Apps\\Morvane", {}},
      {"C:\\", moduleFolder, {}},  // shorter than 4 characters
      {"", moduleFolder, {"55 The system cannot find the file specified."}},
      {nullptr, moduleFolder, {std::string("57 ") + kKey, "54 The system cannot find the file specified."}},
  };
  for (const Case& k : cases) {
    QV::RegistryReset();
    ::unlink(LogNative().c_str());
    if (k.value && *k.value) QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", k.value);
    if (k.value && !*k.value) QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "Other", "x");
    EXPECT_EQ(S(state.GetInstallDir()), k.folder) << (k.value ? k.value : "no key");
    std::vector<std::string> logged = TestFolder::Exists(LogNative()) ? Logged() : std::vector<std::string>{};
    EXPECT_EQ(logged, k.logged) << (k.value ? k.value : "no key");
  }
}

TEST_F(AppState_Host, ModulePathIsCachedUntilRefreshed) {
  sm.GetLog().SetName("morvane");
  EXPECT_EQ(S(state.GetModulePath(false)), dir.Drive("morvane.exe"));
  // The path is stored in `sm`, not only returned.
  EXPECT_EQ(sm.GetModulePath(), dir.Drive("morvane.exe"));
  QV::SetModuleFileOverride(nullptr, "Z:\\elsewhere\\other.exe");
  EXPECT_EQ(S(state.GetModulePath(false)), dir.Drive("morvane.exe"));
  EXPECT_EQ(S(state.GetModulePath(true)), "Z:\\elsewhere\\other.exe");
  // A null path makes the lookup fail; it does not bring the real file name back.
  QV::SetModuleFileOverride(nullptr, nullptr);
  EXPECT_EQ(S(state.GetModulePath(true)), "");
  EXPECT_EQ(Logged(), std::vector<std::string>{"367 The specified module could not be found."});
}

TEST_F(AppState_Host, ModuleFilePathFallsBackStageByStage) {
  sm.GetLog().SetName("morvane");
  // This library's own file comes first.
  std::string own = S(state.GetModuleFilePath());
  EXPECT_TRUE(std::regex_search(own, std::regex(R"(^Z:\\.*\\libderezizo\.so$)"))) << own;
  EXPECT_FALSE(TestFolder::Exists(LogNative()));

  // The address of a function inside the library identifies the library's own module.
  HMODULE self = QV::ModuleHandleOf(reinterpret_cast<const void*>(&QV::WXFolders::GetTempFolder));
  ASSERT_NE(self, nullptr);
  QV::SetModuleFileOverride(self, "Z:\\gone\\libderezizo.so");
  EXPECT_EQ(S(state.GetModuleFilePath()), dir.Drive("morvane.exe"));  // the application's file
  EXPECT_EQ(Logged(),
            std::vector<std::string>{"392 Z:\\gone\\libderezizo.so The system cannot find the file specified."});

  // Its address serves only as a handle value different from the others; nothing reads through it.
  int marker = 0;
  HINSTANCE current = reinterpret_cast<HINSTANCE>(&marker);
  QV::SetAfxInstanceHandle(current);
  TestFolder::Write(dir.Native("current.dll"), "");
  QV::SetModuleFileOverride(current, dir.Drive("current.dll").c_str());
  QV::SetModuleFileOverride(nullptr, "Z:\\gone\\app.exe");
  ::unlink(LogNative().c_str());
  // Without this refresh a path cached earlier could answer instead of current.dll.
  state.GetModulePath(true);
  EXPECT_EQ(S(state.GetModuleFilePath()), dir.Drive("current.dll"));  // the module path
  ASSERT_EQ(Logged().size(), 2u);
  EXPECT_EQ(Logged()[1].substr(0, 3), "393");

  QV::SetModuleFileOverride(current, "Z:\\gone\\current.dll");
  state.GetModulePath(true);
  QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps\\Morvane");
  ::unlink(LogNative().c_str());
  // This file is never created, so the last stage returns its path without requiring it to exist.
  // The lines now run through all three failed stages.
  EXPECT_EQ(S(state.GetModuleFilePath()), "C:\\Apps\\Morvane\\Bin\\Morvane.exe");
  std::vector<std::string> logged = Logged();
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[2].substr(0, 3), "394");

  WXASMGeom unnamed(1, 9, 7, 5, nullptr, nullptr);
  QV::SetModuleFileOverride(nullptr, "Z:\\gone\\app.exe");
  EXPECT_EQ(S(AppState(unnamed).GetModuleFilePath()), "");
}

TEST_F(AppState_Host, ApplicationName) {
  // The capital letter comes from the "Morvane.exe" given to `sm`; without a name the result is
  // lower case, like the executable's file.
  EXPECT_EQ(S(state.GetAppName()), "Morvane");
  WXASMGeom unnamed;
  EXPECT_EQ(S(AppState(unnamed).GetAppName()), "morvane");
}

TEST_F(AppState_Host, PrepareAndRemoveTheLog) {
  // Has to precede PrepareLog, which hands the level on to the log.
  sm.SetLogLevel(5);
  state.PrepareLog();
  QV::LogFile& log = sm.GetLog();
  EXPECT_TRUE(log.IsLogOpen());
  EXPECT_EQ(log.GetLimit(), AppState::kLogLimit);
  EXPECT_EQ(S(log.GetName()), "morvane");
  EXPECT_EQ(log.GetLevel(), 5);
  EXPECT_EQ(log.GetValue(), 9);
  log.Write("x");
  EXPECT_EQ(TestFolder::Read(LogNative()).substr(19), "x morvane 5 9\n");
  state.RemoveLog();
  EXPECT_FALSE(TestFolder::Exists(LogNative()));
  state.RemoveLog();  // nothing left to remove
}
}  // namespace
