// The in-memory registry: keys, string values, access records and denied full access.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/fs/LastError.h"
#include "platform/win/reg/Registry.h"

namespace {
constexpr const char* kKey = "SOFTWARE\\Wexlan\\Morvane\\7.5";

// The registry is shared by the whole process, so each test starts and ends with a reset. The
// handle count is checked before the last reset and makes a test fail if it leaves a key open.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override { QV::RegistryReset(); }
  void TearDown() override {
    EXPECT_EQ(QV::RegistryOpenHandles(), 0);
    QV::RegistryReset();
  }
};

TEST_F(Registry, SeededValuesReadBackWhateverTheCaseAndTrailingSeparator) {
  QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps\\Morvane");
  for (const char* path : {"SOFTWARE\\Wexlan\\Morvane\\7.5", "software\\WEXLAN\\morvane\\7.5\\"}) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_SUCCESS) << path;
    char value[64];
    DWORD size = sizeof value, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "installdir", nullptr, &type, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "C:\\Apps\\Morvane");
    EXPECT_EQ(type, REG_SZ);
    // Sizes count the terminating zero: 15 characters give 16.
    EXPECT_EQ(size, DWORD(std::strlen("C:\\Apps\\Morvane") + 1));
    RegCloseKey(key);
  }
}

TEST_F(Registry, ValueSizesAndMissingValues) {
  QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD size = 0;
  // A null data pointer asks only for the size: seven characters and the zero make 8.
  EXPECT_EQ(RegQueryValueExA(key, "InstallDir", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 8u);
  char small[4];
  // The size is read as the buffer's capacity and written back as the value's size, so it must be
  // set again before each call. Here 4 goes in and 8 comes out along with ERROR_MORE_DATA.
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key, "InstallDir", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 8u);
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key, "Other", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
            ERROR_FILE_NOT_FOUND);
  // The key was opened with KEY_READ, which does not allow writing.
  EXPECT_EQ(RegSetValueExA(key, "Other", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
}

TEST_F(Registry, MissingKeysAreMadeWithTheirParentsByCreate) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  // The failure is reported twice, as the return value and through GetLastError.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, kKey, &key), ERROR_SUCCESS);
  // The 5 bytes are the four characters of D:\x and the zero.
  ASSERT_EQ(RegSetValueExA(key, "InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>("D:\\x"), 5), ERROR_SUCCESS);
  RegCloseKey(key);
  HKEY parent = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Wexlan", 0, KEY_READ, &parent), ERROR_SUCCESS);
  HKEY child = nullptr;
  // Subkey paths are taken relative to the handle given, so this reaches the key created above
  // through its parent.
  ASSERT_EQ(RegOpenKeyExA(parent, "Morvane\\7.5", 0, KEY_READ, &child), ERROR_SUCCESS);
  char value[16];
  DWORD size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(child, "InstallDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(value, "D:\\x");
  RegCloseKey(child);
  RegCloseKey(parent);
  // A closed handle is no longer valid, and closing it again reports an error instead of
  // disturbing the open-handle count that TearDown checks.
  EXPECT_EQ(RegCloseKey(child), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, DeniedFullAccessAndTheRecordOfAccesses) {
  QV::RegistrySeed(HKEY_LOCAL_MACHINE, kKey, "InstallDir", "C:\\Apps");
  QV::RegistryDenyFullAccess(true);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_ALL_ACCESS, &key), ERROR_ACCESS_DENIED);
  // RegCreateKeyA has no access parameter and asks for full access, so the denial hits it as well;
  // log[1] below shows this.
  EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", &key), ERROR_ACCESS_DENIED);
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);

  std::vector<QV::RegistryAccess> log = QV::RegistryAccesses();
  // Failed attempts are logged like successful ones: the refused open, the refused create and the
  // read-only open. Seeding and closing leave no record.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].path, kKey);
  EXPECT_EQ(log[0].access, KEY_ALL_ACCESS);
  EXPECT_EQ(log[0].result, ERROR_ACCESS_DENIED);
  EXPECT_EQ(log[1].access, KEY_ALL_ACCESS);
  EXPECT_EQ(log[2].access, KEY_READ);
  EXPECT_EQ(log[2].result, ERROR_SUCCESS);

  QV::RegistryReset();
  EXPECT_TRUE(QV::RegistryAccesses().empty());
  // The create refused above now succeeds, since the reset lifts the denial along with emptying
  // the log.
  EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", &key), ERROR_SUCCESS);
  RegCloseKey(key);
}
}  // namespace
