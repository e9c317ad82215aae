#pragma once
// The application log: one text file in the version folder of the common application-data
// folder, named "Wexlan.log", that several processes may share. Each line is the local time, the
// text, and the log's name, level and value. A writer takes the log's lock (its threads) and then
// an advisory lock on the file (other processes), each for at most 2000 ms; a writer that does not
// get one of them writes its line into a new side file ("Wexlan_XXXX.log") in the log's folder
// instead. A log longer than its size limit is cut, under both locks, to its newest whole lines.
// The log is never opened through a link nor as anything but a regular file, and never
// truncated when it is made. Writing never raises.
#include <atomic>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/file/CMutex.h"
#include "platform/mfc/file/CStdioFile.h"

namespace QV {

class QV_API LogFile : public CStdioFile {
 public:
  static constexpr DWORD kLockTimeout = 2000;

  LogFile();
  ~LogFile() override;

  using CStdioFile::Open;
  using CStdioFile::Write;

  void SetName(const char* name) { m_name = name; }
  const CString& GetName() const { return m_name; }
  // 0: no limit.
  void SetLimit(DWORD bytes) { m_limit = bytes; }
  DWORD GetLimit() const { return m_limit; }
  void SetLevel(int level) { m_level = level; }
  int GetLevel() const { return m_level; }
  // The host's second number, written into every line.
  void SetValue(int value) { m_value = value; }
  int GetValue() const { return m_value; }
  // True once the log's path is decided.
  bool IsLogOpen() const { return m_open; }
  CString GetPath() const;
  CMutex& GetLock() { return m_lock; }

  // Decides the log's path (the version folder, made when missing, or "C:\Temp"); the log stays
  // closed when its folder cannot be made, and a later write tries again.
  void Open();
  // Writes one line; answers "" or, when nothing could be written, "121" and the path tried.
  CString Write(const char* text);
  // Cuts a log longer than its limit to its newest whole lines: at most half the limit and at
  // most 1001 lines, counted back from its end. The cut log replaces the log in one step; when
  // cutting fails the log stays as it was and a line "122 <path> <error>" says so. Nothing happens
  // when either lock is not obtained.
  void Rotate();
  // The host's last error message, preceded by `text` and a blank or by "Error: ", then a blank
  // and the log's name.
  CString LogError(const char* text);
  // "<number> <text>", through LogError when `withError`, else written as it is.
  CString LogNumbered(int number, const char* text, bool withError);
  // `text`, a blank and the system's text for the last error; "149 " and that text without `text`.
  CString LogSystemError(const char* text);

 private:
  enum class Access { Locked, Busy, Refused, Failed };

  // Decides the path under the log's lock; false only when the lock was not obtained.
  bool OpenPath();
  CString WriteUnderLock(const CString& line);
  // Opens the log at the decided path as this file (made when missing and `create`) and takes
  // the file's lock. Busy: the lock was not obtained; Refused: something is at the path that
  // cannot be opened as the log; Failed: the log is missing or cannot be made.
  Access OpenLocked(bool create);
  // Cuts the log, open and locked as this file, when it is longer than the limit. When the cut
  // log took its place this file is closed; otherwise it stays open on the log, and the answer is
  // the failure note, or "" when nothing needed cutting.
  CString Cut();
  // " <name> <level> <value>", which ends every line's text.
  CString Tail() const;
  // The time stamp, the line and its end.
  CString Stamped(const CString& line) const;
  // Writes the stamped line into a new side file beside the log at `logPath`.
  CString WriteSideFile(const CString& logPath, const CString& line) const;

  CString m_name;
  std::atomic<bool> m_open{false};
  DWORD m_limit = 0;
  int m_level = 0;
  int m_value = 0;
  CString m_path;
  CMutex m_lock;
};

}  // namespace QV
