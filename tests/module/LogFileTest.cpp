// The application log on real files: line format, numbered lines, rotation, side files, and
// several processes writing one log.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/basis/wxGetErrorMessage.h"
#include "module/app/LogFile.h"
#include "platform/mfc/file/CSingleLock.h"
#include "platform/win/fs/LastError.h"
#include "tests/module/AppFixture.h"

namespace {
using QV::LogFile;
using QV::test::FilesIn;
using QV::test::kStamp;
using QV::test::Lines;
using QV::test::TestFolder;

std::string S(const CString& s) { return static_cast<const char*>(s); }

// Holds a lock from another thread for the life of this object.
class ThreadHolder {
 public:
  explicit ThreadHolder(CSyncObject& lock)
      : m_thread([this, &lock] {
          CSingleLock held(&lock, TRUE);
          std::unique_lock<std::mutex> g(m_mutex);
          m_held = true;
          m_changed.notify_all();
          m_changed.wait(g, [this] { return m_release; });
        }) {
    std::unique_lock<std::mutex> g(m_mutex);
    m_changed.wait(g, [this] { return m_held; });
  }
  ~ThreadHolder() {
    {
      std::lock_guard<std::mutex> g(m_mutex);
      m_release = true;
    }
    m_changed.notify_all();
    m_thread.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_held = false;
  bool m_release = false;
  std::thread m_thread;
};

// How many descriptors of this process have the file at `native` open.
int OpenCount(const std::string& native) {
  int count = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent* e = ::readdir(d)) {
      char target[4096];
      std::string fd = std::string("/proc/self/fd/") + e->d_name;
      ssize_t n = ::readlink(fd.c_str(), target, sizeof target - 1);
      if (n > 0 && std::string(target, size_t(n)) == native) ++count;
    }
    ::closedir(d);
  }
  return count;
}

// The side files in `folder`: each must be named "Wexlan_XXXX.log" and be owner-only.
std::vector<std::string> SideFiles(const std::string& folder) {
  std::vector<std::string> sides;
  for (const std::string& name : FilesIn(folder)) {
    if (name == "Wexlan.log") continue;
    EXPECT_TRUE(std::regex_match(name, std::regex("Wexlan_[0-9A-F]{4}\\.log"))) << name;
    EXPECT_EQ(TestFolder::Mode(folder + "/" + name), 0600u) << name;
    sides.push_back(folder + "/" + name);
  }
  return sides;
}

class LogFile_Write : public QV::test::AppFixture {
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
  // A log of `count` lines "NNNNN" padded with `fill` to `width` bytes with their line end.
  static std::string Filled(int count, int width, char fill = 'x') {
    std::string text;
    for (int i = 0; i < count; ++i) {
      char head[16];
      std::snprintf(head, sizeof head, "%05d", i);
      text += std::string(head) + std::string(size_t(width - 6), fill) + "\n";
    }
    return text;
  }
  LogFile log;
};

TEST_F(LogFile_Write, LinesCarryTimeTextNameLevelAndValue) {
  EXPECT_FALSE(log.IsLogOpen());
  EXPECT_EQ(S(log.Write("hello")), "");
  EXPECT_TRUE(log.IsLogOpen());
  EXPECT_EQ(S(log.GetPath()), dir.Drive("common\\Wexlan\\7.5\\Wexlan.log"));
  EXPECT_EQ(S(log.Write("second")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "hello app 5 3\n" + kStamp + "second app 5 3\n");
  EXPECT_FALSE(log.IsOpen());  // closed after each line
}

TEST_F(LogFile_Write, NumberedAndErrorLines) {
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

TEST_F(LogFile_Write, FailedRenameKeepsTheOldLogAndSaysSo) {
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

TEST_F(LogFile_Write, AFileErrorEndsTheCutAndKeepsTheLogWhole) {
  log.Open();
  log.SetLimit(1000);
  std::string old = Filled(20, 60);
  TestFolder::Write(LogNative(), old);
  QV::FailCall("CStdioFile::ReadString", 2);  // the first line after the skipped one
  EXPECT_EQ(S(log.Write("new")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()),
            old + kStamp + "122 " + S(log.GetPath()) + " Access is denied. app 5 3\n" + kStamp + "new app 5 3\n");
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
}

TEST_F(LogFile_Write, StaleRotationFileIsReplacedNotFollowed) {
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

TEST_F(LogFile_Write, BusyLockSendsTheLineToASideFile) {
  log.Write("first");
  QV::SetLockTimeoutOverride(50);
  {
    ThreadHolder holder(log.GetLock());
    EXPECT_EQ(S(log.Write("while busy")), "");
  }

  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "first app 5 3\n");
  std::vector<std::string> files = FilesIn(LogFolder());
  ASSERT_EQ(files.size(), 2u);
  std::string side = files[0] == "Wexlan.log" ? files[1] : files[0];
  EXPECT_TRUE(std::regex_match(side, std::regex("Wexlan_[0-9A-F]{4}\\.log"))) << side;
  EXPECT_EQ(TestFolder::Read(LogFolder() + "/" + side), kStamp + "while busy app 5 3\n");
  EXPECT_EQ(TestFolder::Mode(LogFolder() + "/" + side), 0600u);
}

TEST_F(LogFile_Write, NothingWrittenAnswers121AndNeverRaises) {
  QV::FailCall("CFile::Open", 1, -1);
  EXPECT_EQ(S(log.Write("lost")), "121" + dir.Drive("common\\Wexlan\\7.5\\Wexlan.log"));
  EXPECT_FALSE(TestFolder::Exists(LogNative()));
  QV::ClearCallFailures();
  EXPECT_EQ(S(log.Write("found")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "found app 5 3\n");
}

TEST_F(LogFile_Write, StaysClosedWhileItsFolderCannotBeMade) {
  QV::FailCall("CreateDirectoryA", 1, -1);
  EXPECT_EQ(S(log.Write("lost")), "121");
  EXPECT_FALSE(log.IsLogOpen());
  QV::ClearCallFailures();
  EXPECT_EQ(S(log.Write("found")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "found app 5 3\n");
}

class LogFile_Rotate : public LogFile_Write {};

TEST_F(LogFile_Rotate, KeepsTheNewestWholeLinesWithinHalfTheLimitAndAtMost1001) {
  struct Case {
    DWORD limit;
    int count, width;  // the log: `count` lines of `width` bytes
    int first, kept;   // the lines kept
    char fill = 'x';
  } cases[] = {
      {1000, 20, 60, 12, 8},             // 500 bytes before the end lie inside line 11
      {1000, 25, 50, 15, 10},            // 500 bytes before the end a line begins: it is kept whole
      {500000, 14286, 35, 13285, 1001},  // the real limit: 1001 lines, far below 250000 bytes
      {1000, 20, 60, 12, 8, '\0'},       // zero bytes, as a crash can leave them, are kept as they are
  };
  log.Open();
  for (const Case& k : cases) {
    log.SetLimit(k.limit);
    const std::string text = Filled(k.count, k.width, k.fill);
    const std::string kept = text.substr(size_t(k.first) * size_t(k.width), size_t(k.kept) * size_t(k.width));
    TestFolder::Write(LogNative(), text);
    log.Rotate();
    EXPECT_EQ(TestFolder::Read(LogNative()), kept) << k.limit << " " << k.width;
    // A write cuts first and then appends.
    TestFolder::Write(LogNative(), text);
    EXPECT_EQ(S(log.Write("new")), "");
    EXPECT_EQ(TestFolder::Read(LogNative()), kept + kStamp + "new app 5 3\n") << k.limit << " " << k.width;
    EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
  }
  // Within the limit nothing is cut.
  const std::string within = TestFolder::Read(LogNative());
  log.Rotate();
  EXPECT_EQ(TestFolder::Read(LogNative()), within);
  EXPECT_EQ(S(log.Write("more")), "");
  EXPECT_EQ(TestFolder::Read(LogNative()), within + kStamp + "more app 5 3\n");
}

// While another thread holds the log's lock, or another process the file's lock, nothing is cut
// and a line goes to a side file.
TEST_F(LogFile_Rotate, NothingIsCutWhileEitherLockIsHeldElsewhere) {
  log.Open();
  log.SetLimit(1000);
  QV::SetLockTimeoutOverride(50);
  struct Case {
    const char* holder;
    std::function<std::shared_ptr<void>()> hold;
  } cases[] = {
      {"another thread", [this] { return std::make_shared<ThreadHolder>(log.GetLock()); }},
      {"another process",
       [this] {
         auto file = std::make_shared<CFile>();
         EXPECT_TRUE(file->Open(log.GetPath(), CFile::modeRead));
         EXPECT_TRUE(file->LockAcrossProcesses(INFINITE));
         return file;
       }},
  };
  const std::string old = Filled(20, 60);
  for (const Case& k : cases) {
    TestFolder::Write(LogNative(), old);
    {
      std::shared_ptr<void> held = k.hold();
      log.Rotate();
      EXPECT_EQ(TestFolder::Read(LogNative()), old) << k.holder;
      EXPECT_EQ(S(log.Write("while busy")), "") << k.holder;
      EXPECT_EQ(TestFolder::Read(LogNative()), old) << k.holder;
    }
    std::vector<std::string> sides = SideFiles(LogFolder());
    ASSERT_EQ(sides.size(), 1u) << k.holder;
    EXPECT_EQ(TestFolder::Read(sides[0]), kStamp + "while busy app 5 3\n");
    ::unlink(sides[0].c_str());
    log.Rotate();  // free again
    EXPECT_LT(TestFolder::Read(LogNative()).size(), 500u) << k.holder;
  }
}

class LogFile_SideFile : public LogFile_Write {};

TEST_F(LogFile_SideFile, WhenTheLogCannotBeOpenedOrItsPathIsBeingDecided) {
  QV::SetLockTimeoutOverride(50);
  struct Case {
    const char* name;
    // Prepares `fresh` and answers what must be held while it writes.
    std::function<std::shared_ptr<void>(LogFile& fresh)> arrange;
    bool logExists;
  } cases[] = {
      {"the log exists and cannot be opened",
       [](LogFile& fresh) {
         fresh.Write("first");
         QV::FailCall("CFile::Open", 1, 2);  // opening it and making it
         return std::shared_ptr<void>();
       },
       true},
      {"the path is being decided by another thread",
       [](LogFile& fresh) { return std::make_shared<ThreadHolder>(fresh.GetLock()); }, false},
  };
  for (const Case& k : cases) {
    LogFile fresh;
    fresh.SetName("app");
    {
      std::shared_ptr<void> held = k.arrange(fresh);
      EXPECT_EQ(S(fresh.Write("beside")), "") << k.name;
    }
    std::vector<std::string> sides = SideFiles(LogFolder());
    ASSERT_EQ(sides.size(), 1u) << k.name;
    EXPECT_EQ(TestFolder::Read(sides[0]), kStamp + "beside app 0 0\n") << k.name;
    if (k.logExists)
      EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "first app 0 0\n") << k.name;
    else
      EXPECT_FALSE(TestFolder::Exists(LogNative())) << k.name;
    ::unlink(sides[0].c_str());
    ::unlink(LogNative().c_str());
    QV::ClearCallFailures();
  }
}

TEST_F(LogFile_SideFile, WithoutASideFileNameTheLineIsAppendedToTheLogItself) {
  log.Write("first");
  QV::SetLockTimeoutOverride(50);
  QV::FailCall("GetTempFileNameA", 1, -1);
  {
    ThreadHolder holder(log.GetLock());
    EXPECT_EQ(S(log.Write("second")), "");
  }
  EXPECT_EQ(TestFolder::Read(LogNative()), kStamp + "first app 5 3\n" + kStamp + "second app 5 3\n");
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
}

// Several processes write one log through their own LogFile, started at once on a log that does
// not exist yet.
class LogFile_Processes : public LogFile_Write {
 protected:
  // True when each of `writers` processes wrote its `lines` lines "w<writer> <n>" without a failure.
  bool RunWriters(int writers, int lines, DWORD limit) {
    int start[2];
    if (::pipe(start) != 0) return false;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
      pid_t pid = ::fork();
      if (pid == 0) {
        ::close(start[1]);
        char c;
        (void)!::read(start[0], &c, 1);     // returns when the parent closes its end
        QV::SetLockTimeoutOverride(60000);  // no side file however busy the machine is
        LogFile mine;
        mine.SetName("p");
        mine.SetLimit(limit);
        int failed = 0;
        for (int n = 0; n < lines; ++n) {
          char text[32];
          std::snprintf(text, sizeof text, "w%d %d", w, n);
          if (!mine.Write(text).IsEmpty()) ++failed;
        }
        ::_exit(failed ? 1 : 0);
      }
      if (pid > 0) children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool ok = int(children.size()) == writers;
    for (pid_t pid : children) {
      int status = -1;
      ok = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
  }
  // The numbers each writer's lines carry, in the log's order; a line of another form fails.
  std::map<int, std::vector<int>> Written() {
    std::map<int, std::vector<int>> numbers;
    const std::regex form(kStamp + "w([0-9]+) ([0-9]+) p 0 0");
    for (const std::string& line : Lines(TestFolder::Read(LogNative()))) {
      std::smatch m;
      if (!std::regex_match(line, m, form)) {
        ADD_FAILURE() << "line of another form: " << line;
        continue;
      }
      numbers[std::stoi(m[1])].push_back(std::stoi(m[2]));
    }
    return numbers;
  }
};

TEST_F(LogFile_Processes, EveryLineOfEveryWriterArrivesOnce) {
  const int writers = 8, lines = 200;
  ASSERT_TRUE(RunWriters(writers, lines, 0));
  std::map<int, std::vector<int>> written = Written();
  std::vector<int> all(lines);
  for (int n = 0; n < lines; ++n) all[size_t(n)] = n;
  ASSERT_EQ(int(written.size()), writers);
  for (const auto& [writer, numbers] : written) EXPECT_EQ(numbers, all) << "writer " << writer;
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
}

// A cut keeps the newest lines of the whole log, so what is left of each writer is its own
// newest lines, each once and none missing in between. The log (about 64000 bytes) is cut once,
// while every writer is busy, and what is written after the cut stays below the limit: a line
// lost in the cut shows.
TEST_F(LogFile_Processes, CutsKeepEachWritersNewestLines) {
  const int writers = 8, lines = 250;
  const DWORD limit = 48000;
  ASSERT_TRUE(RunWriters(writers, lines, limit));
  std::map<int, std::vector<int>> written = Written();
  size_t left = 0;
  for (const auto& [writer, numbers] : written) {
    ASSERT_FALSE(numbers.empty());
    std::vector<int> newest;
    for (int n = numbers.front(); n < lines; ++n) newest.push_back(n);
    EXPECT_EQ(numbers, newest) << "writer " << writer;
    left += numbers.size();
  }
  EXPECT_LT(left, size_t(writers * lines));  // it was cut
  EXPECT_LE(TestFolder::Read(LogNative()).size(), size_t(limit) + 64);
  EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"});
}

// Other processes cut the log, once or many times in a row, while a writer waits for the file's
// lock: the writer's line goes to the log now at the path, neither to an old one nor to a side
// file.
TEST_F(LogFile_Processes, ALogReplacedWhileAWriterWaitsIsOpenedAgain) {
  log.Write("first");
  QV::SetLockTimeoutOverride(60000);
  for (int cuts : {1, 40}) {
    TestFolder::Write(LogNative(), "first\n");
    auto held = std::make_unique<CFile>();
    ASSERT_TRUE(held->Open(log.GetPath(), CFile::modeRead));
    ASSERT_TRUE(held->LockAcrossProcesses(INFINITE));
    std::atomic<bool> done{false};
    std::thread writer([&] {
      EXPECT_EQ(S(log.Write("after")), "") << cuts;
      done = true;
    });
    for (int n = 0; n < cuts; ++n) {
      // The writer has the log at the path open and waits; the cutter locks the cut log before
      // it takes the log's place, then lets the old one go.
      while (!done && OpenCount(LogNative()) < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      TestFolder::Write(LogNative() + ".cut", "cut " + std::to_string(n) + "\n");
      auto next = std::make_unique<CFile>();
      ASSERT_TRUE(next->Open(log.GetPath() + ".cut", CFile::modeRead));
      ASSERT_TRUE(next->LockAcrossProcesses(INFINITE));
      ASSERT_EQ(::rename((LogNative() + ".cut").c_str(), LogNative().c_str()), 0);
      held = std::move(next);
    }
    held.reset();
    writer.join();
    EXPECT_EQ(TestFolder::Read(LogNative()), "cut " + std::to_string(cuts - 1) + "\n" + kStamp + "after app 5 3\n")
        << cuts;
    EXPECT_EQ(FilesIn(LogFolder()), std::vector<std::string>{"Wexlan.log"}) << cuts;
  }
}
}  // namespace
