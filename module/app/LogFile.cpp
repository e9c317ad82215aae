#include "module/app/LogFile.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>

#include "host/basis/wxGetErrorMessage.h"
#include "module/app/WXFolders.h"
#include "module/app/WXPath.h"
#include "platform/mfc/file/CSingleLock.h"
#include "platform/win/fs/FileSystem.h"
#include "platform/win/fs/LocalTime.h"
#include "platform/win/fs/TempFiles.h"

namespace QV {
namespace {
constexpr UINT kReadChunk = 1000;
constexpr size_t kMaxKeptLines = 1001;
constexpr int kSideFileAttempts = 16;
// The log and its side files: text written at the end, never through a link, never a FIFO.
constexpr UINT kLogFlags = CFile::modeWrite | CFile::typeText | CFile::modeNoFollow;

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

CString FolderOf(const CString& path) {
  int at = -1;
  for (int i = 0; i < path.GetLength(); ++i)
    if (path.GetAt(i) == '\\' || path.GetAt(i) == '/') at = i;
  return at < 0 ? CString() : path.Left(at);
}

// The log path with "Tmp" before the extension of its file name.
CString RotationPath(const CString& path) {
  int dot = path.ReverseFind('.');
  int sep = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  if (dot < 0 || dot < sep) return path + "Tmp";
  return path.Left(dot) + "Tmp" + path.Mid(dot);
}

// The log's path in the version folder (made when missing) or in "C:\Temp"; "" when the folder
// cannot be made.
CString LogPath() {
  CString folder = WXFolders::GetVersionFolder(true);
  if (folder.IsEmpty()) folder = "C:\\Temp";
  if (!Exists(folder) && !WXPath::CreateFolderChain(folder)) return CString();
  return folder + "\\" + WXFolders::kMaker + ".log";
}

enum class Opened { Yes, Refused, Failed };

// Opens the log at `path` to append, made when missing. Making it never truncates and also opens
// a log that another process made meanwhile. Refused: something is there that cannot be opened,
// a link that leads nowhere included.
Opened OpenLogFile(CStdioFile& file, const CString& path, bool create) {
  if (file.Open(path, kLogFlags)) return Opened::Yes;
  if (create && file.Open(path, kLogFlags | CFile::modeCreate | CFile::modeNoTruncate)) return Opened::Yes;
  return EntryExists(path) ? Opened::Refused : Opened::Failed;
}

// Writes one line into an open file and closes it: "" on success, "121" + path when it fails.
CString WriteLineTo(CStdioFile& file, const CString& path, const CString& line) {
  try {
    file.WriteString(line);
    file.Close();
    return CString();
  } catch (CException* e) {
    e->Delete();
    return "121" + path;
  }
}

}  // namespace

LogFile::LogFile() = default;
LogFile::~LogFile() = default;

CString LogFile::GetPath() const { return m_open ? m_path : CString(); }

void LogFile::Open() { OpenPath(); }

bool LogFile::OpenPath() {
  if (m_open) return true;
  CSingleLock lock(&m_lock);
  if (!lock.Lock(kLockTimeout)) return false;
  if (m_open) return true;
  try {
    CString path = LogPath();
    if (!path.IsEmpty()) {
      m_path = path;
      m_open = true;
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return true;
}

CString LogFile::Tail() const {
  CString tail;
  tail.Format(" %s %d %d", static_cast<const char*>(m_name), m_level, m_value);
  return tail;
}

CString LogFile::Stamped(const CString& line) const {
  SYSTEMTIME t;
  GetLocalTime(&t);
  CString stamp;
  stamp.Format("%02u:%02u:%02u %02u.%02u.%02u  ", unsigned(t.wHour), unsigned(t.wMinute), unsigned(t.wSecond),
               unsigned(t.wDay), unsigned(t.wMonth), unsigned(t.wYear % 100));
  return stamp + line + "\n";
}

CString LogFile::Write(const char* text) {
  CString path;
  try {
    CString line = CString(text ? text : "") + Tail();
    if (!OpenPath()) {
      // Someone holds the lock while the path is being decided: the line goes beside the log.
      CString planned = LogPath();
      return planned.IsEmpty() ? CString("121") : WriteSideFile(planned, line);
    }
    if (!m_open) return "121";
    path = m_path;
    CSingleLock lock(&m_lock);
    if (lock.Lock(kLockTimeout)) return WriteUnderLock(line);
    return WriteSideFile(m_path, line);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return "121" + path;
}

LogFile::Access LogFile::OpenLocked(bool create) {
  // One wait for the file's lock, however often the log is replaced meanwhile.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(EffectiveLockTimeout(kLockTimeout));
  for (;;) {
    Opened opened = OpenLogFile(*this, m_path, create);
    if (opened != Opened::Yes) return opened == Opened::Refused ? Access::Refused : Access::Failed;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (!LockAcrossProcesses(DWORD(std::max<decltype(left)>(left, 0)))) {
      Abort();
      return Access::Busy;
    }
    if (IsStillAtPath()) return Access::Locked;
    // Another process cut or removed the log while this one waited: again with the file now there.
    Abort();
    if (Clock::now() >= deadline) return Access::Busy;
  }
}

CString LogFile::WriteUnderLock(const CString& line) {
  try {
    Access access = OpenLocked(true);
    CString note;
    if (access == Access::Locked && m_limit && GetLength() > m_limit) {
      note = Cut();
      if (!IsOpen()) access = OpenLocked(true);
    }
    if (access == Access::Busy || access == Access::Refused) return WriteSideFile(m_path, line);
    if (access == Access::Failed) return "121" + m_path;
    SeekToEnd();
    if (!note.IsEmpty()) WriteString(Stamped(note + Tail()));
    WriteString(Stamped(line));
    Close();
    return CString();
  } catch (CException* e) {
    e->Delete();
  }
  Abort();
  return "121" + m_path;
}

CString LogFile::WriteSideFile(const CString& logPath, const CString& line) const {
  CString folder = FolderOf(logPath);
  CString side = logPath;
  for (int attempt = 0; attempt < kSideFileAttempts; ++attempt) {
    char made[MAX_PATH];
    if (!GetTempFileNameA(folder, "Wexlan_", 0, made)) {
      // No name can be made: the line goes to the log itself, as a plain append.
      CStdioFile file;
      if (OpenLogFile(file, logPath, true) != Opened::Yes) return "121" + logPath;
      return WriteLineTo(file, logPath, Stamped(line));
    }
    DeleteFileA(made);
    side = WXPath::ReplaceExtension(made, "log");
    CStdioFile file;
    if (file.Open(side, modeCreateNew | modeWrite | typeText)) return WriteLineTo(file, side, Stamped(line));
    // Only a name that someone else took meanwhile is worth another try.
    if (!EntryExists(side)) break;
  }
  return "121" + side;
}

void LogFile::Rotate() {
  try {
    CSingleLock lock(&m_lock);
    if (!m_open || !lock.Lock(kLockTimeout)) return;
    if (OpenLocked(false) != Access::Locked) return;
    CString note = Cut();
    if (!IsOpen()) return;
    if (!note.IsEmpty()) {
      SeekToEnd();
      WriteString(Stamped(note + Tail()));
    }
    Close();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  Abort();
}

CString LogFile::Cut() {
  const uint64_t length = GetLength();
  if (!m_limit || length <= m_limit) return CString();
  auto failure = [&] {
    CString note;
    note.Format("122 %s %s", static_cast<const char*>(m_path), static_cast<const char*>(WXFolders::GetLastErrorText()));
    return note;
  };
  CStdioFile reader;
  if (!reader.Open(m_path, modeRead | typeText | modeNoFollow)) return failure();
  CString cut = RotationPath(m_path);
  DeleteFileA(cut);  // left by an earlier rotation that failed
  CStdioFile out;
  if (!out.Open(cut, modeCreateNew | modeWrite | shareDenyWrite | typeText)) return failure();
  const uint64_t half = m_limit / 2;
  try {
    // The newest lines: read from half the limit before the end, and cut again from the front
    // as lines come, so that lines added meanwhile count as well.
    std::deque<std::string> kept;
    uint64_t bytes = 0;
    char chunk[kReadChunk];
    // The next piece of a line, zero bytes included (the piece's length is what the position
    // moved, not where its first zero byte stands); false at the end of the log.
    std::string piece;
    auto next = [&] {
      const uint64_t at = reader.GetPosition();
      if (!reader.ReadString(chunk, kReadChunk)) return false;
      piece.assign(chunk, size_t(reader.GetPosition() - at));
      return !piece.empty();
    };
    reader.Seek(int64_t(length - half - 1), CFile::begin);
    // What comes before the first line end belongs to an older line (only the end itself when
    // the kept part begins with a line).
    while (next())
      if (piece.back() == '\n') break;
    for (bool end = false; !end;) {
      std::string line;
      for (;;) {
        if (!next()) {
          end = true;
          break;
        }
        line += piece;
        if (line.back() == '\n') break;
      }
      if (line.empty()) break;
      bytes += line.size();
      kept.push_back(std::move(line));
      while (!kept.empty() && (kept.size() > kMaxKeptLines || bytes > half)) {
        bytes -= kept.front().size();
        kept.pop_front();
      }
    }
    for (const std::string& line : kept) out.Write(line.data(), UINT(line.size()));
    out.Close();
    reader.Abort();
    CFile::Rename(cut, m_path);
  } catch (CException* e) {
    // A file error ends the cut: the log stays whole.
    e->Delete();
    CString note = failure();
    out.Abort();
    DeleteFileA(cut);
    return note;
  }
  Abort();  // the old log, replaced
  return CString();
}

CString LogFile::LogError(const char* text) {
  CString message = text && *text ? CString(text) + " " : CString("Error: ");
  message += wxGetErrorMessage().c_str();
  message += " ";
  message += m_name;
  return Write(message);
}

CString LogFile::LogNumbered(int number, const char* text, bool withError) {
  CString message;
  message.Format("%d %s", number, text ? text : "");
  return withError ? LogError(message) : Write(message);
}

CString LogFile::LogSystemError(const char* text) {
  CString error = WXFolders::GetLastErrorText();
  CString message = text && *text ? CString(text) + " " + error : "149 " + error;
  return Write(message);
}

}  // namespace QV
