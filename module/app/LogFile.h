#pragma once
// The application log: one text file in the version folder of the common application-data
// folder, named "Wexlan.log". Each line is the local time, the text, and the log's name, level and
// value. Writers take the log's lock for at most 2000 ms; a writer that does not get it writes
// its line into a new side file ("Wexlan_XXXX.log") in the log's folder instead. A log longer than
// its size limit is cut, under the lock, to whole lines from its middle. Writing never raises.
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
  // Cuts a log longer than its limit to the whole lines that follow its middle: at most half the
  // limit read and at most 1001 lines kept. The cut log replaces the log in one step; when that
  // fails the log stays as it was and a line "122 <path> <error>" says so.
  void Rotate();
  // The host's last error message, preceded by `text` and a blank or by "Error: ", then a blank
  // and the log's name.
  CString LogError(const char* text);
  // "<number> <text>", through LogError when `withError`, else written as it is.
  CString LogNumbered(int number, const char* text, bool withError);
  // `text`, a blank and the system's text for the last error; "149 " and that text without `text`.
  CString LogSystemError(const char* text);

 private:
  CString WriteUnderLock(const CString& line);
  CString WriteSideFile(const CString& line);
  // Cuts the log; answers the failure note, or "".
  CString RotateUnderLock();
  // " <name> <level> <value>", which ends every line's text.
  CString Tail() const;
  // The time stamp, the line and its end.
  CString Stamped(const CString& line) const;

  CString m_name;
  std::atomic<bool> m_open{false};
  DWORD m_limit = 0;
  int m_level = 0;
  int m_value = 0;
  CString m_path;
  CMutex m_lock;
};

}  // namespace QV
