#pragma once
// A binary file over a file descriptor. Paths may use either separator and drive form; failures
// set the last error. Share modes are kept with the open flags but not enforced: the module's
// exclusion comes from its own locks.
//
// modeWrite without modeCreate opens an existing file without truncating it and writes from its
// start. Two flags are this project's own:
// - modeCreateNew: the file must not exist yet (a link there counts as existing and is never
//   followed), and it is made readable and writable by its owner only; it serves files made in
//   folders that other users share.
// - modeNoFollow: only a regular file at the path itself is opened; a link there is refused, not
//   followed, and a FIFO or device is refused without waiting for its other end (access denied).
//   With modeCreate the file is truncated only once it is known to be such a file.
#include <cstdint>

#include "platform/com/Export.h"
#include "platform/mfc/core/CFileException.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"

class QV_API CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0,
    modeWrite = 0x1,
    modeReadWrite = 0x2,
    shareCompat = 0x0,
    shareExclusive = 0x10,
    shareDenyWrite = 0x20,
    shareDenyRead = 0x30,
    shareDenyNone = 0x40,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    modeCreateNew = 0x01000000,
    modeNoFollow = 0x02000000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile();
  // Opens at once; a failure throws CFileException*.
  CFile(const char* path, UINT flags);
  // Closes without raising.
  ~CFile() override;

  // FALSE on failure, with `error` (when given) filled with the cause, the system's error number
  // and the path. A file that is open is closed first.
  virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
  // Throws CFileException* when the file cannot be closed properly; closed in any case. Nothing
  // happens when no file is open.
  virtual void Close();
  // Closes without raising.
  virtual void Abort();
  // Answers the number of bytes read (0 at the end); throws CFileException* on failure.
  virtual UINT Read(void* buffer, UINT count);
  // Writes every byte or throws CFileException*.
  virtual void Write(const void* buffer, UINT count);
  virtual uint64_t Seek(int64_t offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  uint64_t SeekToEnd() { return Seek(0, end); }
  virtual uint64_t GetLength() const;
  virtual uint64_t GetPosition() const;
  virtual void Flush();

  BOOL IsOpen() const { return m_fd >= 0; }
  // This project's own: takes an advisory lock on the whole open file that every process shares
  // (flock), waiting at most `timeout` ms; FALSE when it is not obtained (last error
  // ERROR_LOCK_VIOLATION). Closing the file gives the lock back.
  BOOL LockAcrossProcesses(DWORD timeout);
  // This project's own: TRUE when the open file is still the one at its path, not replaced or
  // removed since it was opened.
  BOOL IsStillAtPath() const;
  // The path as given to Open, and its last component.
  CString GetFilePath() const { return m_path; }
  CString GetFileName() const;
  // The flags of the last Open.
  UINT GetOpenFlags() const { return m_openFlags; }

  // Both throw CFileException* on failure. Rename replaces an existing `to` in one step.
  static void Remove(const char* path);
  static void Rename(const char* from, const char* to);

 protected:
  // The descriptor for `path` opened as `flags` say (with O_APPEND when `append`), or -1 with
  // the last error set and `error` filled.
  static int OpenDescriptor(const char* path, UINT flags, bool append, CFileException* error);
  // Throws a CFileException* made from the last error for this file.
  [[noreturn]] void ThrowLastError() const;

  int m_fd = -1;
  CString m_path;
  UINT m_openFlags = 0;
};

namespace QV {
// The MFC cause of a Windows error number (fileNotFound, badPath, accessDenied ...).
QV_API int FileExceptionCause(DWORD error);
}  // namespace QV
