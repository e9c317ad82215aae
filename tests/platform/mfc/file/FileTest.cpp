// Binary and text files, archives and folder listings on real files.
#include <functional>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/mfc/file/CArchive.h"
#include "platform/mfc/file/CFile.h"
#include "platform/mfc/file/CFileFind.h"
#include "platform/mfc/file/CStdioFile.h"
#include "platform/mfc/file/CSyncObject.h"
#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LastError.h"
#include "tests/support/TestFolder.h"

namespace {
using QV::test::TestFolder;

// True when `action` raises a CFileException*, which is then deleted.
template <class F>
bool RaisesFileException(F action) {
  try {
    action();
  } catch (CFileException* e) {
    // The exception is thrown by pointer, so whoever catches it must delete it. Other exception
    // types pass through to the test framework.
    e->Delete();
    return true;
  }
  return false;
}

// Gives each test a folder to work in. Path answers the drive form of a name, which the file
// classes take, while dir.Native answers the form for direct system calls.
class Files : public ::testing::Test {
 protected:
  // Forced failures and the lock timeout are set through free functions and outlast the test body,
  // so they are reset here even when an ASSERT ends a test early.
  void TearDown() override {
    QV::ClearCallFailures();
    QV::SetLockTimeoutOverride(INFINITE);
  }
  std::string Path(const std::string& name) const { return dir.Drive(name); }
  TestFolder dir;
};

TEST_F(Files, OpenModesOnExistingAndMissingFiles) {
  TestFolder::Write(dir.Native("f.bin"), "abcdef");
  struct Case {
    UINT flags;
    bool existing;
    bool opens;
    std::string after;  // the file after writing "XY"
  } cases[] = {
      {CFile::modeWrite, true, true, "XYcdef"},  // from the start, not truncated
      {CFile::modeWrite, false, false, ""},
      {CFile::modeCreate | CFile::modeWrite, true, true, "XY"},
      {CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true, true, "XYcdef"},
      {CFile::modeCreate | CFile::modeWrite, false, true, "XY"},
      {CFile::modeCreateNew | CFile::modeWrite, false, true, "XY"},
      {CFile::modeCreateNew | CFile::modeWrite, true, false, "abcdef"},
  };
  for (const Case& k : cases) {
    std::string native = dir.Native("f.bin");
    // The rows share one path, so each first puts the file into the state it needs, whatever the
    // row before left behind.
    if (k.existing)
      TestFolder::Write(native, "abcdef");
    else
      ::unlink(native.c_str());
    CFile file;
    CFileException error;
    // With an error object to fill, Open reports failure by its result and does not throw.
    BOOL opened = file.Open(Path("f.bin").c_str(), k.flags | CFile::shareDenyWrite, &error);
    ASSERT_EQ(bool(opened), k.opens) << std::hex << k.flags << " existing " << k.existing;
    if (opened) {
      EXPECT_EQ(file.GetOpenFlags(), k.flags | CFile::shareDenyWrite);
      // Over "abcdef" these two bytes give "XYcdef" when the old content is kept and "XY" when it
      // is cut.
      file.Write("XY", 2);
      file.Close();
    } else {
      EXPECT_EQ(error.m_strFileName, Path("f.bin").c_str());
      EXPECT_NE(error.m_cause, int(CFileException::none));
    }
    // A missing file reads as the empty text here, which the row that fails to open one relies on.
    EXPECT_EQ(TestFolder::Read(native), k.after) << std::hex << k.flags;
  }
}

TEST_F(Files, CreateNewIsOwnerOnlyAndNeverFollowsALink) {
  CFile file;
  ASSERT_TRUE(file.Open(Path("new.tmp").c_str(), CFile::modeCreateNew | CFile::modeReadWrite));
  file.Close();
  EXPECT_EQ(TestFolder::Mode(dir.Native("new.tmp")), 0600u);

  TestFolder::Write(dir.Native("victim"), "keep");
  ASSERT_EQ(::symlink(dir.Native("victim").c_str(), dir.Native("planted").c_str()), 0);
  // Creating a new file must fail on any name already taken, and a link counts as taken even when
  // its target is missing. The victim's text and the absence of "nowhere" show that neither link
  // was followed.
  EXPECT_FALSE(file.Open(Path("planted").c_str(), CFile::modeCreateNew | CFile::modeWrite));
  ASSERT_EQ(::symlink(dir.Native("nowhere").c_str(), dir.Native("dangling").c_str()), 0);
  EXPECT_FALSE(file.Open(Path("dangling").c_str(), CFile::modeCreateNew | CFile::modeWrite));
  EXPECT_EQ(TestFolder::Read(dir.Native("victim")), "keep");
  EXPECT_FALSE(TestFolder::Exists(dir.Native("nowhere")));
}

// A file whose descriptor tests can look at.
class Descriptor : public CFile {
 public:
  int Fd() const { return m_fd; }
};

// These empty classes share the fixture and only give their tests separate suite names.
class CFile_Links : public Files {};
class CFile_ProcessLock : public Files {};

TEST_F(CFile_Links, NoFollowOpensOnlyARegularFileAtThePathItself) {
  TestFolder::Write(dir.Native("victim"), "keep");
  using Plant = std::function<void(const std::string&)>;
  Plant file = [](const std::string& at) { TestFolder::Write(at, "abc"); };
  Plant nothing = [](const std::string&) {};
  // Builds the action that plants a link to the named file. It keeps the bare pointer, so the name
  // must outlive the table, as the literals below do.
  auto link = [this](const char* to) -> Plant {
    return [this, to](const std::string& at) { ::symlink(dir.Native(to).c_str(), at.c_str()); };
  };
  Plant fifo = [](const std::string& at) { ::mkfifo(at.c_str(), 0600); };
  struct Case {
    const char* name;
    Plant plant;
    UINT flags;
    bool opens;
    const char* after;  // the file at the path after opening (not read from a FIFO)
  } cases[] = {
      {"a file, read", file, CFile::modeRead, true, "abc"},
      {"a file, made again", file, CFile::modeCreate | CFile::modeWrite, true, ""},
      {"a file, kept", file, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true, "abc"},
      {"nothing, made", nothing, CFile::modeCreate | CFile::modeWrite, true, ""},
      {"a link to a file, read", link("victim"), CFile::modeRead, false, "keep"},
      {"a link to a file, made again", link("victim"), CFile::modeCreate | CFile::modeWrite, false, "keep"},
      {"a dangling link, made", link("nowhere"), CFile::modeCreate | CFile::modeWrite, false, ""},
      {"a FIFO, read", fifo, CFile::modeRead, false, nullptr},
      {"a FIFO, written", fifo, CFile::modeWrite, false, nullptr},
  };
  int row = 0;
  for (const Case& k : cases) {
    // Each row gets a fresh name, so nothing planted by an earlier row is in the way.
    std::string at = dir.Native("row" + std::to_string(row++));
    k.plant(at);
    Descriptor f;
    // A blocking open of a FIFO waits for its other end, which nobody opens here, so the refusal
    // has to come without that wait.
    ASSERT_EQ(bool(f.Open(TestFolder::ToDrive(at).c_str(), k.flags | CFile::modeNoFollow)), k.opens) << k.name;
    if (k.opens) {
      EXPECT_EQ(::fcntl(f.Fd(), F_GETFL) & O_NONBLOCK, 0) << k.name;  // blocking again
      f.Close();
    } else {
      // Links and FIFOs are refused with the same error, the dangling link included, so it does
      // not show up as a missing file.
      EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED)) << k.name;
    }
    // Reading a FIFO with no writer would wait, so those rows skip the check.
    if (k.after) {
      // This read does follow links: the refused link rows see the victim's "keep", and the
      // dangling one reads as empty.
      EXPECT_EQ(TestFolder::Read(at), k.after) << k.name;
    }
  }
  EXPECT_EQ(TestFolder::Read(dir.Native("victim")), "keep");
  EXPECT_FALSE(TestFolder::Exists(dir.Native("nowhere")));
}

TEST_F(CFile_ProcessLock, HeldAgainstEveryOtherOpeningUntilClosed) {
  TestFolder::Write(dir.Native("log"), "x");
  // Shortens the waits of 2000 asked for below, so that the expected refusals come quickly.
  QV::SetLockTimeoutOverride(20);
  CFile first(Path("log").c_str(), CFile::modeRead);
  CFile second(Path("log").c_str(), CFile::modeRead);
  ASSERT_TRUE(first.LockAcrossProcesses(2000));
  // Both openings are in one process and still conflict, so the lock belongs to the opening and
  // not to the process.
  EXPECT_FALSE(second.LockAcrossProcesses(2000));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_LOCK_VIOLATION));
  pid_t child = ::fork();
  // The child opens the file anew, because the descriptors it inherited share the parent's
  // openings. It leaves through _exit, which skips the destructors and exit handlers copied from
  // the parent.
  if (child == 0) {
    CFile other;
    ::_exit(other.Open(Path("log").c_str(), CFile::modeRead) && !other.LockAcrossProcesses(2000) ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Exit code 0 means that the child opened the file and was refused the lock. WIFEXITED rules out
  // a child ended by a signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the lock";
  first.Close();
  // The opening refused above now succeeds, since closing the first one gave the lock back.
  EXPECT_TRUE(second.LockAcrossProcesses(2000));
  CFile closed;
  EXPECT_FALSE(closed.LockAcrossProcesses(2000));
}

TEST_F(CFile_ProcessLock, StillAtPathUntilReplacedOrRemoved) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
    bool still;
  } cases[] = {
      {"untouched", [](const std::string&) {}, true},
      {"written to", [](const std::string& at) { TestFolder::Write(at, "more"); }, true},
      {"renamed over",
       [](const std::string& at) {
         // The replacement is made beside the file and renamed over it, so the path leads to
         // another file without ever being empty.
         TestFolder::Write(at + ".new", "");
         ::rename((at + ".new").c_str(), at.c_str());
       },
       false},
      {"removed", [](const std::string& at) { ::unlink(at.c_str()); }, false},
      {"removed and made again",
       [](const std::string& at) {
         ::unlink(at.c_str());
         // The old file is still open, so its inode cannot be reused for this one and the two stay
         // distinguishable.
         TestFolder::Write(at, "");
       },
       false},
      {"moved, a link to it in its place",
       [](const std::string& at) {
         ::rename(at.c_str(), (at + ".moved").c_str());
         ::symlink((at + ".moved").c_str(), at.c_str());
       },
       false},
  };
  int row = 0;
  for (const Case& k : cases) {
    std::string at = dir.Native("row" + std::to_string(row++));
    TestFolder::Write(at, "x");
    // The file is opened before the change, so the object keeps the original while the path may
    // come to mean something else.
    CFile file(TestFolder::ToDrive(at).c_str(), CFile::modeRead);
    k.change(at);
    // In the last row the path still leads to the same file, but through a link, and the answer is
    // no: the file itself must stand at the path.
    EXPECT_EQ(bool(file.IsStillAtPath()), k.still) << k.name;
  }
  EXPECT_FALSE(CFile().IsStillAtPath());
}

TEST_F(Files, ReadSeekLengthAndTheThrowingForms) {
  TestFolder::Write(dir.Native("d.bin"), "0123456789");
  CFile file(Path("d.bin").c_str(), CFile::modeRead);
  EXPECT_EQ(file.GetLength(), 10u);
  // Read adds no terminator; the zeros make buf end after the three bytes read, as "456".
  char buf[8] = {0};
  EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
  EXPECT_EQ(file.Read(buf, 3), 3u);
  EXPECT_STREQ(buf, "456");
  EXPECT_EQ(file.SeekToEnd(), 10u);
  // At the end of the file Read answers 0 and does not raise.
  EXPECT_EQ(file.Read(buf, 3), 0u);
  EXPECT_EQ(file.GetFileName(), "d.bin");
  file.Close();
  file.Close();  // closing twice does nothing

  try {
    // A constructor has no result to report failure with, so this form raises where Open would
    // answer FALSE.
    CFile missing(Path("missing").c_str(), CFile::modeRead);
    FAIL() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, int(CFileException::fileNotFound));
    EXPECT_EQ(e->m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(e->m_strFileName, Path("missing").c_str());
    e->Delete();
  }
  CFile folder;
  // The system itself lets a folder be opened for reading, so the refusal has to come from the
  // class.
  EXPECT_FALSE(folder.Open(dir.Drive().c_str(), CFile::modeRead));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
}

TEST_F(Files, RenameReplacesTheTargetAndRemoveDeletes) {
  TestFolder::Write(dir.Native("new"), "fresh");
  TestFolder::Write(dir.Native("old"), "stale");
  CFile::Rename(Path("new").c_str(), Path("old").c_str());
  EXPECT_EQ(TestFolder::Read(dir.Native("old")), "fresh");
  EXPECT_FALSE(TestFolder::Exists(dir.Native("new")));
  CFile::Remove(Path("old").c_str());
  EXPECT_FALSE(TestFolder::Exists(dir.Native("old")));
  // The plus sign turns each lambda into a plain function pointer, giving both the one type that
  // the list needs. The file "old" is gone by now, so both actions must fail.
  for (auto action : {+[](const char* p) { CFile::Remove(p); }, +[](const char* p) { CFile::Rename(p, p); }}) {
    try {
      action(Path("old").c_str());
      FAIL() << "no exception";
    } catch (CFileException* e) {
      EXPECT_EQ(e->m_cause, int(CFileException::fileNotFound));
      e->Delete();
    }
  }
}

TEST_F(Files, ForcedFailuresOfOpenRenameAndRemove) {
  TestFolder::Write(dir.Native("a"), "x");
  // A forced failure is used up by one call: the first Open below fails although the file is fine,
  // and the second succeeds.
  QV::FailCall("CFile::Open");
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(Path("a").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, int(CFileException::accessDenied));
  EXPECT_TRUE(file.Open(Path("a").c_str(), CFile::modeRead));
  file.Close();
  // Failures are armed by name and wait independently, so both can be set before either call is
  // made.
  QV::FailCall("CFile::Rename");
  QV::FailCall("CFile::Remove");
  EXPECT_TRUE(RaisesFileException([&] { CFile::Rename(Path("a").c_str(), Path("b").c_str()); }));
  EXPECT_TRUE(RaisesFileException([&] { CFile::Remove(Path("a").c_str()); }));
  QV::FailCall("CFile::Read");
  QV::FailCall("CFile::Write");
  // That this opens shows that neither failed call above moved or deleted the file.
  CFile both(Path("a").c_str(), CFile::modeReadWrite);
  char c = 0;
  EXPECT_TRUE(RaisesFileException([&] { both.Read(&c, 1); }));
  EXPECT_TRUE(RaisesFileException([&] { both.Write("y", 1); }));
  // The file holds a single byte, so reading it now shows that the failed calls did not move the
  // position.
  EXPECT_EQ(both.Read(&c, 1), 1u);
  both.Close();
  EXPECT_EQ(TestFolder::Read(dir.Native("a")), "x");
}

TEST_F(Files, TextLinesKeepOrDropTheirEnd) {
  TestFolder::Write(dir.Native("t.txt"), "first\n" + std::string(30, 'x') + "\nlast");
  CStdioFile text(Path("t.txt").c_str(), CFile::modeRead | CFile::typeText);
  char buf[16];
  // A buffer of 16 takes at most 15 characters and the terminator. "first\n" fits with its line
  // end, while the line of 30 x's gives 15 now and 15 to the next call.
  ASSERT_NE(text.ReadString(buf, sizeof buf), nullptr);
  EXPECT_STREQ(buf, "first\n");
  ASSERT_NE(text.ReadString(buf, sizeof buf), nullptr);
  EXPECT_STREQ(buf, std::string(15, 'x').c_str());  // a long line comes in pieces
  CString line;
  // The CString form continues in the middle of the long line, takes all that is left of it and
  // drops the line end.
  ASSERT_TRUE(text.ReadString(line));
  EXPECT_EQ(line, std::string(15, 'x').c_str());
  // The last line has no line end and still counts as a line; only the call after it reports the
  // end.
  ASSERT_TRUE(text.ReadString(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(text.ReadString(line));
  EXPECT_EQ(text.ReadString(buf, sizeof buf), nullptr);
}

TEST_F(Files, TextWriteModes) {
  struct Case {
    UINT flags;
    bool existing;
    bool opens;
    std::string after;
  } cases[] = {
      {CFile::modeWrite | CFile::typeText, true, true, "old\nnew\n"},  // appends
      {CFile::modeWrite | CFile::typeText, false, false, ""},
      {CFile::modeCreate | CFile::modeWrite | CFile::typeText, true, true, "new\n"},
      {CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText, true, true, "old\nnew\n"},
      {CFile::modeCreateNew | CFile::modeWrite | CFile::typeText, false, true, "new\n"},
  };
  for (const Case& k : cases) {
    std::string native = dir.Native("w.txt");
    if (k.existing)
      TestFolder::Write(native, "old\n");
    else
      ::unlink(native.c_str());
    CStdioFile file;
    ASSERT_EQ(bool(file.Open(Path("w.txt").c_str(), k.flags)), k.opens) << std::hex << k.flags;
    if (k.opens) {
      // Going to the start makes no difference when the old text was kept: the row still expects
      // "old\nnew\n", so writing always goes to the end.
      file.SeekToBegin();
      file.WriteString("new\n");
      // The file is still open, so the length must include text not yet written out: 8 when
      // appending to "old\n", 4 otherwise.
      EXPECT_EQ(file.GetLength(), k.after.size());
      file.Close();
    }
    EXPECT_EQ(TestFolder::Read(native), k.after) << std::hex << k.flags;
  }
}

TEST_F(Files, ForcedReadStringFailureRaises) {
  TestFolder::Write(dir.Native("t.txt"), "a\nb\n");
  CStdioFile text(Path("t.txt").c_str(), CFile::modeRead | CFile::typeText);
  // The 2 lets the first call through and fails the second.
  QV::FailCall("CStdioFile::ReadString", 2);
  char buf[16];
  EXPECT_NE(text.ReadString(buf, sizeof buf), nullptr);
  EXPECT_TRUE(RaisesFileException([&] { text.ReadString(buf, sizeof buf); }));
}

TEST_F(Files, ArchiveWritesLittleEndianAndRaisesOnShortReads) {
  {
    CFile file(Path("a.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
    // The values take 1 + 2 + 4 + 4 + 4 + 8 = 23 bytes and the loop adds 10, so a buffer of 16 has
    // to be emptied along the way.
    CArchive ar(&file, CArchive::store, 16);
    ar << BYTE(0x01) << WORD(0x0302) << DWORD(0x07060504) << int(-2) << 1.5f << 2.0;
    for (int i = 0; i < 10; ++i) ar << BYTE(0xAA);  // beyond the small buffer
    // The archive must be closed before its file, because bytes may still wait in its buffer.
    ar.Close();
    file.Close();
  }
  std::string bytes = TestFolder::Read(dir.Native("a.bin"));
  // The length is given because the bytes contain zeros, at which a plain literal would end. The
  // int -2 appears as FE FF FF FF and 1.5f as 00 00 C0 3F, lowest byte first.
  std::string expected("\x01\x02\x03\x04\x05\x06\x07\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F", 15);
  expected += std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) + std::string(10, '\xAA');
  EXPECT_EQ(bytes, expected);

  CFile file(Path("a.bin").c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  BYTE b;
  WORD w;
  DWORD d;
  int i;
  float f;
  double g;
  // The file holds bare values without type marks, so they must be read in the order and widths in
  // which they were written.
  ar >> b >> w >> d >> i >> f >> g;
  EXPECT_EQ(b, 1);
  EXPECT_EQ(w, 0x0302);
  EXPECT_EQ(d, 0x07060504u);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(g, 2.0);
  char rest[16];
  // Read answers a short count, 10 of the 16 asked for, whereas the operator below raises when its
  // value is not there.
  EXPECT_EQ(ar.Read(rest, sizeof rest), 10u);
  try {
    ar >> b;
    FAIL() << "no exception";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, int(CArchiveException::endOfFile));
    e->Delete();
  }
}

TEST_F(Files, FindListsMatchesInNameOrderCaseInsensitively) {
  for (const char* name : {"b.TXT", "a.txt", "c.dat", "noext"}) TestFolder::Write(dir.Native(name), "");
  ::mkdir(dir.Native("Sub.txt").c_str(), 0777);
  auto list = [&](const std::string& pattern) {
    std::vector<std::string> names;
    CFileFind find;
    if (!find.FindFile(pattern.c_str())) return names;
    BOOL more = TRUE;
    while (more) {
      // FindFile only starts the search; the first name is available after this call. FALSE means
      // that the entry just fetched is the last, so its name must still be taken before the loop
      // ends.
      more = find.FindNextFile();
      names.push_back(static_cast<const char*>(find.GetFileName()));
    }
    return names;
  };
  using V = std::vector<std::string>;
  // The match ignores case but the order does not: capitals sort before small letters, so
  // "Sub.txt" comes first.
  EXPECT_EQ(list(Path("*.txt")), (V{"Sub.txt", "a.txt", "b.TXT"}));
  // The question mark stands for exactly one character, which leaves out "Sub.txt".
  EXPECT_EQ(list(dir.Native() + "/?.t*"), (V{"a.txt", "b.TXT"}));
  // This pattern also matches "noext", which has no dot, and lists the two dot entries.
  EXPECT_EQ(list(Path("*.*")), (V{".", "..", "Sub.txt", "a.txt", "b.TXT", "c.dat", "noext"}));
  EXPECT_EQ(list(Path("NOEXT")), (V{"noext"}));
  EXPECT_TRUE(list(Path("*.none")).empty());
  EXPECT_TRUE(list(Path("missing\\*.*")).empty());

  CFileFind find;
  ASSERT_TRUE(find.FindFile(Path("s*").c_str()));
  EXPECT_FALSE(find.FindNextFile());  // the only entry is also the last
  EXPECT_EQ(find.GetFileName(), "Sub.txt");
  EXPECT_EQ(find.GetFilePath(), Path("Sub.txt").c_str());
  EXPECT_TRUE(find.IsDirectory());
  EXPECT_FALSE(find.IsDots());
  // Asking past the last entry answers FALSE again and keeps that entry current.
  EXPECT_FALSE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), "Sub.txt");
}
}  // namespace
