#pragma once
// Every application-support test runs in a fresh folder: the user's and the common
// application-data folders, the temporary folder and the drive "C:" all point into it, and every
// hook is back to normal afterwards.
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>

#include "host/basis/StateBaseLib.h"
#include "platform/mfc/app/CWinApp.h"
#include "platform/mfc/file/CSyncObject.h"
#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LocalTime.h"
#include "platform/win/fs/ModuleFile.h"
#include "platform/win/fs/ShellFolders.h"
#include "platform/win/fs/TempFiles.h"
#include "platform/win/reg/Registry.h"
#include "tests/support/TestFolder.h"

namespace QV {
namespace test {

// The time stamp of every line written while the fixture's clock is fixed.
inline const std::string kStamp = "09:08:07 05.03.24  ";

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The names in a native folder, "." and ".." left out.
inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// A fresh folder that the user's and the common application-data folders ("user", "common"), the
// temporary folder ("tmp") and the drive "C:" ("c") point into while this object lives.
class AppFolders {
 public:
  AppFolders()
      : m_user("QV_APPDATA", dir.Native("user")),
        m_common("QV_COMMON_APPDATA", dir.Native("common")),
        m_tmp("TMPDIR", dir.Native("tmp")),
        m_drive("QV_DRIVE_C", dir.Native("c")) {
    ::mkdir(dir.Native("tmp").c_str(), 0700);
    ::mkdir(dir.Native("c").c_str(), 0700);
  }

  // Native folders the application support uses here.
  std::string UserData() const { return dir.Native("user/Wexlan"); }
  std::string LogFolder() const { return dir.Native("common/Wexlan/7.5"); }
  std::string LogNative() const { return LogFolder() + "/Wexlan.log"; }

  TestFolder dir;

 private:
  ScopedEnv m_user, m_common, m_tmp, m_drive;
};

class AppFixture : public ::testing::Test, public AppFolders {
 protected:
  void SetUp() override {
    SYSTEMTIME t{2024, 3, 2, 5, 9, 8, 7, 0};
    SetFixedLocalTime(&t);
    RegistryReset();
    StateBaseLib::SetPrecision(6);
    // The module file registered itself as an extension module when it was loaded; these tests
    // start from no module handle, so that the executable stands for the current module.
    SetAfxInstanceHandle(nullptr);
  }
  void TearDown() override {
    ClearCallFailures();
    ResetShellFolderHooks();
    SetTempPathOverride(nullptr);
    ClearModuleFileOverrides();
    SetFixedLocalTime(nullptr);
    SetLockTimeoutOverride(0xFFFFFFFFu);
    SetAfxInstanceHandle(nullptr);
    RegistryReset();
  }
};

}  // namespace test
}  // namespace QV
