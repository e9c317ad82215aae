/*
 * Wraps a POSIX file descriptor in a class that reports failures as Windows error numbers.
 * OpenDescriptor turns the open flags into a checked descriptor, which Open stores in m_fd;
 * reading, writing, seeking and locking then work on it until Close or Abort sets it back to -1.
 * System failures pass from errno to the last error, and ThrowLastError builds the exception from
 * that, so the last error must be set before it is called. Open and LockAcrossProcesses answer
 * FALSE instead of throwing.
 */
#include "platform/mfc/file/CFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mfc/file/CSyncObject.h"
#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace QV {
int FileExceptionCause(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
      return CFileException::badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_ALREADY_EXISTS:
      return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE:
      return CFileException::invalidFile;
    default:
      return CFileException::genericException;
  }
}
}  // namespace QV

namespace {
[[noreturn]] void ThrowFor(const char* path) {
  DWORD error = GetLastError();
  throw new CFileException(QV::FileExceptionCause(error), static_cast<LONG>(error), path);
}
}  // namespace

CFile::CFile() = default;

CFile::CFile(const char* path, UINT flags) {
  CFileException error;
  if (!Open(path, flags, &error)) throw new CFileException(error.m_cause, error.m_lOsError, path);
}

CFile::~CFile() {
  // A derived class that owns the descriptor in another way must have set m_fd to -1 by now, or it
  // would be closed twice.
  if (m_fd >= 0) ::close(m_fd);
}

int CFile::OpenDescriptor(const char* path, UINT flags, bool append, CFileException* error) {
  auto fail = [&](int err) {
    // An err of 0 means that the last error is already set and must be kept.
    if (err) QV::SetLastErrorFromErrno(err);
    if (error) {
      error->m_cause = QV::FileExceptionCause(GetLastError());
      error->m_lOsError = static_cast<LONG>(GetLastError());
      error->m_strFileName = path;
    }
    return -1;
  };
  if (QV::CallMustFail("CFile::Open")) return fail(0);
  std::string native = QV::ToNativePath(path);
  if (native.empty()) return fail(ENOENT);
  int access = flags & 3;
  // Access is the low two bits; a value of 3 falls through to read-only. O_CLOEXEC keeps the
  // descriptor out of programs started by exec.
  int oflags = O_CLOEXEC | (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
  const bool checked = (flags & modeNoFollow) != 0;
  bool truncate = false;
  mode_t perm = 0666;
  // Takes precedence over modeCreate when both are given. O_EXCL makes the existence test and the
  // creation one step, so no other process can slip a file in between.
  if (flags & modeCreateNew) {
    oflags |= O_CREAT | O_EXCL | O_NOFOLLOW;
    perm = 0600;
  } else if (flags & modeCreate) {
    oflags |= O_CREAT;
    truncate = !(flags & modeNoTruncate);
    // With modeNoFollow the truncation waits for the ftruncate below, after the file's type is
    // known.
    if (truncate && !checked) oflags |= O_TRUNC;
  }
  // Non-blocking only until the file is known to be regular: opening a FIFO would wait for its
  // other end.
  if (checked) oflags |= O_NOFOLLOW | O_NONBLOCK;
  if (append) oflags |= O_APPEND;
  int fd = ::open(native.c_str(), oflags, perm);
  if (fd < 0) {
    // ELOOP: a link at the path; ENXIO: a FIFO without a reader.
    int err = errno;
    return fail(checked && (err == ELOOP || err == ENXIO) ? EACCES : err);
  }
  // The error number is passed by value, so the close here cannot overwrite the errno being
  // reported.
  auto refuse = [&](int err) {
    ::close(fd);
    return fail(err);
  };
  struct stat st;
  if (::fstat(fd, &st) != 0) return refuse(errno);
  // A read-only open of a directory succeeds on POSIX systems, so it has to be turned down here.
  if (S_ISDIR(st.st_mode)) return refuse(EISDIR);
  if (checked) {
    if (!S_ISREG(st.st_mode)) return refuse(EACCES);
    int status = ::fcntl(fd, F_GETFL);
    // Clears only O_NONBLOCK and keeps the other status flags, such as O_APPEND.
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return refuse(errno);
    if (truncate && ::ftruncate(fd, 0) != 0) return refuse(errno);
  }
  return fd;
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
  // The old file is closed even if the new one then fails to open; the path and flags are replaced
  // only on success.
  Abort();
  int fd = OpenDescriptor(path, flags, false, error);
  if (fd < 0) return FALSE;
  m_fd = fd;
  m_path = path;
  m_openFlags = flags;
  return TRUE;
}

void CFile::Close() {
  if (m_fd < 0) return;
  int fd = m_fd;
  // Cleared before closing, so that a failed close is not tried again by the destructor on a
  // number that may already belong to another file.
  m_fd = -1;
  if (::close(fd) != 0) {
    QV::SetLastErrorFromErrno(errno);
    ThrowLastError();
  }
}

void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (QV::CallMustFail("CFile::Read")) ThrowLastError();
  if (m_fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    ThrowLastError();
  }
  UINT done = 0;
  // One read may return fewer bytes than asked, so it repeats until the count is reached or the
  // file ends. An interrupted call is simply retried.
  while (done < count) {
    ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      QV::SetLastErrorFromErrno(errno);
      ThrowLastError();
    }
    if (n == 0) break;
    done += UINT(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (QV::CallMustFail("CFile::Write")) ThrowLastError();
  if (m_fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    ThrowLastError();
  }
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that makes no progress sets no errno, so it is reported as a full disk, which also
      // keeps the loop from spinning.
      QV::SetLastErrorFromErrno(n < 0 ? errno : ENOSPC);
      ThrowLastError();
    }
    done += UINT(n);
  }
}

uint64_t CFile::Seek(int64_t offset, UINT from) {
  // Any other value of from counts from the beginning.
  int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
  off_t at = m_fd < 0 ? -1 : ::lseek(m_fd, offset, whence);
  if (at < 0) {
    QV::SetLastErrorFromErrno(m_fd < 0 ? EBADF : errno);
    ThrowLastError();
  }
  return uint64_t(at);
}

uint64_t CFile::GetLength() const {
  struct stat st;
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
    QV::SetLastErrorFromErrno(m_fd < 0 ? EBADF : errno);
    ThrowLastError();
  }
  return uint64_t(st.st_size);
}

uint64_t CFile::GetPosition() const {
  off_t at = m_fd < 0 ? -1 : ::lseek(m_fd, 0, SEEK_CUR);
  if (at < 0) {
    QV::SetLastErrorFromErrno(m_fd < 0 ? EBADF : errno);
    ThrowLastError();
  }
  return uint64_t(at);
}

void CFile::Flush() {}

BOOL CFile::LockAcrossProcesses(DWORD timeout) {
  if (m_fd < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  const DWORD ms = QV::EffectiveLockTimeout(timeout);
  // The steady clock is unaffected by changes to the system time. For INFINITE the deadline is
  // never looked at.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms == INFINITE ? 0 : ms);
  for (;;) {
    // Without a limit flock itself blocks. With one it is polled about every millisecond; a
    // timeout of 0 still gets one try, because the deadline is tested only after a failure.
    if (::flock(m_fd, ms == INFINITE ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) return TRUE;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      QV::SetLastErrorFromErrno(errno);
      return FALSE;
    }
    if (ms != INFINITE && errno == EWOULDBLOCK) {
      if (std::chrono::steady_clock::now() >= deadline) {
        SetLastError(ERROR_LOCK_VIOLATION);
        return FALSE;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

BOOL CFile::IsStillAtPath() const {
  if (m_fd < 0) return FALSE;
  std::string native = QV::ToNativePath(m_path);
  struct stat mine, there;
  // The lstat looks at the path itself, so a file that was opened through a symbolic link answers
  // FALSE: the link has its own inode.
  if (native.empty() || ::fstat(m_fd, &mine) != 0 || ::lstat(native.c_str(), &there) != 0) return FALSE;
  // Inode numbers are unique only within one device, so both must agree.
  return mine.st_dev == there.st_dev && mine.st_ino == there.st_ino ? TRUE : FALSE;
}

CString CFile::GetFileName() const {
  // Ends as the index of the last separator: 4 for C:\a\b.txt, which leaves b.txt. Without a
  // separator it stays -1 and the whole path is returned.
  int at = -1;
  for (int i = 0; i < m_path.GetLength(); ++i)
    if (m_path.GetAt(i) == '\\' || m_path.GetAt(i) == '/') at = i;
  return m_path.Mid(at + 1);
}

void CFile::ThrowLastError() const { ThrowFor(m_path); }

void CFile::Remove(const char* path) {
  if (QV::CallMustFail("CFile::Remove")) ThrowFor(path);
  std::string native = QV::ToNativePath(path);
  struct stat st;
  // Directories are refused with EACCES. A symbolic link to a directory is not one for lstat, so
  // the link itself is removed.
  if (native.empty() || (::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
    QV::SetLastErrorFromErrno(native.empty() ? ENOENT : EACCES);
    ThrowFor(path);
  }
  if (::unlink(native.c_str()) != 0) {
    QV::SetLastErrorFromErrno(errno);
    ThrowFor(path);
  }
}

void CFile::Rename(const char* from, const char* to) {
  if (QV::CallMustFail("CFile::Rename")) ThrowFor(from);
  std::string a = QV::ToNativePath(from);
  std::string b = QV::ToNativePath(to);
  if (a.empty() || b.empty() || ::rename(a.c_str(), b.c_str()) != 0) {
    // With an empty path rename never ran and errno means nothing, hence ENOENT.
    QV::SetLastErrorFromErrno(a.empty() || b.empty() ? ENOENT : errno);
    ThrowFor(from);
  }
}
