#pragma once
// Every application-support test runs in a fresh folder: the user's and the common
// application-data folders, the temporary folder and the drive "C:" all point into it, and every
// hook is back to normal afterwards.
#include <string>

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
#include "tests/platform/win/fs/TestFolder.h"

namespace QV {
namespace test {

class AppFixture : public ::testing::Test {
 protected:
  AppFixture()
      : m_user("QV_APPDATA", dir.Native("user")),
        m_common("QV_COMMON_APPDATA", dir.Native("common")),
        m_tmp("TMPDIR", dir.Native("tmp")),
        m_drive("QV_DRIVE_C", dir.Native("c")) {
    ::mkdir(dir.Native("tmp").c_str(), 0700);
    ::mkdir(dir.Native("c").c_str(), 0700);
  }
  void SetUp() override {
    SYSTEMTIME t{2024, 3, 2, 5, 9, 8, 7, 0};
    SetFixedLocalTime(&t);
    RegistryReset();
    StateBaseLib::SetPrecision(6);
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

  // Native folders the application support uses here.
  std::string UserData() const { return dir.Native("user/Wexlan"); }
  std::string LogFolder() const { return dir.Native("common/Wexlan/7.5"); }
  std::string LogNative() const { return LogFolder() + "/Wexlan.log"; }

  TestFolder dir;

 private:
  ScopedEnv m_user, m_common, m_tmp, m_drive;
};

}  // namespace test
}  // namespace QV
