// The application log on real files: line format, numbered lines, rotation, side files.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>

#include "host/basis/wxGetErrorMessage.h"
#include "module/app/LogFile.h"
#include "platform/mfc/file/CSingleLock.h"
#include "platform/win/fs/LastError.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::LogFile;
using QV::test::TestFolder;

std::string S(const CString& s) { return static_cast<const char*>(s); }

const std::string kStamp = "09:08:07 05.03.24  ";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

class Log : public QV::test::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    log.SetName("app");
    log.SetLevel(5);
    log.SetValue(3);
  }
  void TearDown() override {
    QV::SetLastErrorText(nullptr);
    AppFixture::TearDown();
  }
  // A log of `count` lines "NNNNN" padded with 'x' to `width` bytes with their line end.
  static std::string Filled(int count, int width) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      char head[16];
      std::snprintf(head, sizeof head, "%05d", i);
      text += std::string(head) + std::string(size_t(width - 6), 'x') + "\n";
    }
    return text;
  }
  LogFile log;
};

TEST_F(Log, LinesCarryTimeTextNameLevelAndValue) {
  EXPECT_FALSE(log.IsLogOpen());
  EXPECT_EQ(S(log.Write("hello")), "");
  EXPECT_TRUE(log.IsLogOpen());
  EXPECT_EQ(S(log.GetPath()), dir.Drive("common\\Wexlan\\7.5\\Wexlan.log"));
  EXPECT_EQ(S(log.Write("second")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "hello app 5 3\n" + kStamp + "second app 5 3\n");
  EXPECT_FALSE(log.IsOpen());  // closed after each line
}

TEST_F(Log, NumberedAndErrorLines) {
  QV::SetLastErrorText("boom");
  log.LogError("ctx");
  log.LogError(nullptr);
  log.LogNumbered(57, "SOFTWARE\\Wexlan\\Morvane\\7.5", false);
  log.LogNumbered(8, "x", true);
  SetLastError(ERROR_FILE_NOT_FOUND);
  log.LogSystemError("62");
  SetLastError(ERROR_ACCESS_DENIED);
  log.LogSystemError(nullptr);
  std::vector<std::string> expected = {
      kStamp + "ctx boom app app 5 3",
      kStamp + "Error: boom app app 5 3",
      kStamp + "57 SOFTWARE\\Wexlan\\Morvane\\7.5 app 5 3",
      kStamp + "8 x boom app app 5 3",
      kStamp + "62 The system cannot find the file specified. app 5 3",
      kStamp + "149 Access is denied. app 5 3",
  };
  EXPECT_EQ(Lines(TestFolder::Read(LogNative())), expected);
}

TEST_F(Log, RotationKeepsTheWholeLinesAfterTheMiddleWithinHalfTheLimit) {
  log.Open();
  log.SetLimit(1000);
  TestFolder::Write(LogNative(), Filled(20, 60));  // 1200 bytes
  EXPECT_EQ(S(log.Write("new")), "");
  // Byte 500 lies in line 8; 40 bytes of it are skipped, then lines 9 to 15 fit below 500 bytes read.
  std::string kept = Filled(20, 60).substr(9 * 60, 7 * 60);
  EXPECT_EQ(TestFolder::Read(LogNative()), kept + kStamp + "new app 5 3\n");
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
  // Below the limit nothing is cut.
  EXPECT_EQ(S(log.Write("more")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kept + kStamp + "new app 5 3\n" + kStamp + "more app 5 3\n");
}

TEST_F(Log, RotationCopiesAtMost1001Lines) {
  log.Open();
  log.SetLimit(500000);
  TestFolder::Write(LogNative(), Filled(60000, 10));  // 600000 bytes
  log.Write("new");
  std::vector<std::string> lines = Lines(TestFolder::Read(LogNative()));
  ASSERT_EQ(lines.size(), 1002u);
  EXPECT_EQ(lines.front(), "25001xxxx");  // line 25000 starts at byte 250000 and is skipped
  EXPECT_EQ(lines[1000], "26001xxxx");
  EXPECT_EQ(lines.back(), kStamp + "new app 5 3");
}

TEST_F(Log, FailedRenameKeepsTheOldLogAndSaysSo) {
  log.Open();
  log.SetLimit(1000);
  std::string old = Filled(20, 60);
  TestFolder::Write(LogNative(), old);
  QV::FailCall("CFile::Rename");
  EXPECT_EQ(S(log.Write("after")), "");
  std::string text = TestFolder::Read(LogNative());
  ASSERT_EQ(text.compare(0, old.size(), old), 0);
  EXPECT_EQ(text.substr(old.size()),
            kStamp + "122 " + S(log.GetPath()) + " Access is denied. app 5 3\n" + kStamp + "after app 5 3\n");
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
  // The next write rotates.
  log.Write("later");
  EXPECT_LT(TestFolder::Read(LogNative()).size(), 1000u);
}

TEST_F(Log, AFileErrorEndsTheCopy) {
  log.Open();
  log.SetLimit(1000);
  TestFolder::Write(LogNative(), Filled(20, 60));
  QV::FailCall("CStdioFile::ReadString", 2);  // the first line after the skipped one
  EXPECT_EQ(S(log.Write("new")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "new app 5 3\n");
}

TEST_F(Log, StaleRotationFileIsReplacedNotFollowed) {
  log.Open();
  log.SetLimit(1000);
  TestFolder::Write(LogNative(), Filled(20, 60));
  TestFolder::Write(dir.Native("victim"), "keep");
  ASSERT_EQ(::symlink(dir.Native("victim").c_str(), (LogFolder() + "/WexlanTmp.log").c_str()), 0);
  log.Write("new");
  EXPECT_EQ(TestFolder::Read(dir.Native("victim")), "keep");
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
  EXPECT_LT(TestFolder::Read(LogNative()).size(), 1000u);
}

TEST_F(Log, BusyLockSendsTheLineToASideFile) {
  log.Write("first");
  QV::SetLockTimeoutOverride(50);
  std::mutex m;
  std::condition_variable cv;
  bool held = false, release = false;
  std::thread holder([&] {
    CSingleLock lock(&log.GetLock(), TRUE);
    std::unique_lock<std::mutex> g(m);
    held = true;
    cv.notify_all();
    cv.wait(g, [&] { return release; });
  });
  {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return held; });
  }
  EXPECT_EQ(S(log.Write("while busy")), "");
  {
    std::lock_guard<std::mutex> g(m);
    release = true;
  }
  cv.notify_all();
  holder.join();

  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "first app 5 3\n");
  std::vector<std::string> files = FilesIn(LogFolder());
  ASSERT_EQ(files.size(), 2u);
  std::string side = files[0] == "Wexlan.log" ? files[1] : files[0];
  EXPECT_TRUE(std::regex_match(side, std::regex("Wexlan_[0-9A-F]{4}\\.log"))) << side;
  EXPECT_EQ(TestFolder::Read(LogFolder() + "/" + side), kStamp + "while busy app 5 3\n");
  EXPECT_EQ(TestFolder::Mode(LogFolder() + "/" + side), 0600u);
}

TEST_F(Log, NothingWrittenAnswers121AndNeverRaises) {
  QV::FailCall("CFile::Open", 1, -1);
  EXPECT_EQ(S(log.Write("lost")), "121" + dir.Drive("common\\Wexlan\\7.5\\Wexlan.log"));
  EXPECT_FALSE(TestFolder::Exists(LogNative()));
  QV::ClearCallFailures();
  EXPECT_EQ(S(log.Write("found")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "found app 5 3\n");
}

TEST_F(Log, StaysClosedWhileItsFolderCannotBeMade) {
  QV::FailCall("CreateDirectoryA", 1, -1);
  EXPECT_EQ(S(log.Write("lost")), "121");
  EXPECT_FALSE(log.IsLogOpen());
  QV::ClearCallFailures();
  EXPECT_EQ(S(log.Write("found")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "found app 5 3\n");
}
}  // namespace
