#include "module/app/LogFile.h"

#include <algorithm>
#include <cstring>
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
constexpr int kMaxCopiedLines = 1001;
constexpr int kSideFileAttempts = 16;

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

void LogFile::Open() {
  if (m_open) return;
  CSingleLock lock(&m_lock);
  if (!lock.Lock(kLockTimeout) || m_open) return;
  try {
    CString folder = WXFolders::GetVersionFolder(true);
    if (folder.IsEmpty()) folder = "C:\\Temp";
    if (!Exists(folder) && !WXPath::CreateFolderChain(folder)) return;
    m_path = folder + "\\" + WXFolders::kMaker + ".log";
    m_open = true;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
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
    if (!m_open) Open();
    if (!m_open) return "121";
    path = m_path;
    CString line = CString(text ? text : "") + Tail();
    CSingleLock lock(&m_lock);
    if (lock.Lock(kLockTimeout)) return WriteUnderLock(line);
    return WriteSideFile(line);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return "121" + path;
}

CString LogFile::WriteUnderLock(const CString& line) {
  try {
    if (!CStdioFile::Open(m_path, modeWrite | typeText)) {
      if (Exists(m_path)) return WriteSideFile(line);
      if (!CStdioFile::Open(m_path, modeCreate | modeWrite | typeText)) return "121" + m_path;
    }
    CString note;
    if (m_limit && GetLength() > m_limit) note = RotateUnderLock();
    if (!IsOpen()) return "121" + m_path;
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

CString LogFile::WriteSideFile(const CString& line) {
  CString folder = FolderOf(m_path);
  CString side = m_path;
  for (int attempt = 0; attempt < kSideFileAttempts; ++attempt) {
    char made[MAX_PATH];
    if (!GetTempFileNameA(folder, "Wexlan_", 0, made)) {
      // No name can be made: the line goes to the log itself, as a plain append.
      CStdioFile file;
      if (!file.Open(m_path, modeWrite | typeText) && !file.Open(m_path, modeCreate | modeWrite | typeText))
        return "121" + m_path;
      return WriteLineTo(file, m_path, Stamped(line));
    }
    DeleteFileA(made);
    side = WXPath::ReplaceExtension(made, "log");
    CStdioFile file;
    if (file.Open(side, modeCreateNew | modeWrite | typeText)) {
      return WriteLineTo(file, side, Stamped(line));
    }
    // Only a name that someone else took meanwhile is worth another try.
    if (!Exists(side)) break;
  }
  return "121" + side;
}

void LogFile::Rotate() {
  try {
    CSingleLock lock(&m_lock);
    if (!m_open || !lock.Lock(kLockTimeout)) return;
    CString note = RotateUnderLock();
    if (note.IsEmpty()) return;
    bool wasOpen = IsOpen();
    if (wasOpen || CStdioFile::Open(m_path, modeWrite | typeText)) {
      SeekToEnd();
      WriteString(Stamped(note + Tail()));
      if (!wasOpen) Close();
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

CString LogFile::RotateUnderLock() {
  bool wasOpen = IsOpen();
  auto reopen = [&] {
    if (wasOpen && !IsOpen()) CStdioFile::Open(m_path, modeWrite | shareDenyWrite | typeText);
  };
  auto failure = [&] {
    CString note;
    note.Format("122 %s %s", static_cast<const char*>(m_path), static_cast<const char*>(WXFolders::GetLastErrorText()));
    return note;
  };
  if (wasOpen) Close();
  CStdioFile reader;
  if (!reader.Open(m_path, modeRead | typeText)) {
    CString note = failure();
    reopen();
    return note;
  }
  uint64_t length = reader.GetLength();
  if (!m_limit || length <= m_limit) {
    reader.Abort();
    reopen();
    return CString();
  }
  CString cut = RotationPath(m_path);
  DeleteFileA(cut);  // left by an earlier rotation that failed
  CStdioFile out;
  if (!out.Open(cut, modeCreateNew | modeWrite | shareDenyWrite | typeText)) {
    CString note = failure();
    reader.Abort();
    reopen();
    return note;
  }
  const uint64_t half = m_limit / 2;
  try {
    char chunk[kReadChunk];
    reader.Seek(int64_t(half), CFile::begin);
    uint64_t read = 0;
    // The first line is only the end of a line cut at the middle.
    while (char* piece = reader.ReadString(chunk, kReadChunk)) {
      size_t n = std::strlen(piece);
      read += n;
      if (n && piece[n - 1] == '\n') break;
    }
    int copied = 0;
    bool end = false;
    while (!end && copied < kMaxCopiedLines) {
      std::string line;
      for (;;) {
        char* piece = reader.ReadString(chunk, kReadChunk);
        if (!piece) {
          end = true;
          break;
        }
        line += piece;
        if (line.back() == '\n') break;
      }
      if (line.empty() || read + line.size() >= half) break;
      read += line.size();
      out.WriteString(line.c_str());
      ++copied;
    }
  } catch (CException* e) {
    // A file error ends the copy.
    e->Delete();
  }
  reader.Abort();
  try {
    out.Close();
    CFile::Rename(cut, m_path);
  } catch (CException* e) {
    e->Delete();
    CString note = failure();
    out.Abort();
    DeleteFileA(cut);
    reopen();
    return note;
  }
  reopen();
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
