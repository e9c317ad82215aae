/*
 * Carries out folder and file calls with POSIX functions on the native form of a path. The calls
 * that change the disk ask CallMustFail first, then translate the path, then act. A path that
 * translates to nothing is reported as ENOENT, and a failed system call hands its errno to the
 * last error.
 */
#include "platform/win/fs/FileSystem.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

namespace {
BOOL Fail(int err) {
  QV::SetLastErrorFromErrno(err);
  return FALSE;
}
}  // namespace

BOOL CreateDirectoryA(const char* path, SECURITY_ATTRIBUTES*) {
  // CallMustFail has already set the planned error, so Fail must not overwrite it.
  if (QV::CallMustFail("CreateDirectoryA")) return FALSE;
  std::string native = QV::ToNativePath(path);
  if (native.empty()) return Fail(ENOENT);
  if (::mkdir(native.c_str(), 0777) != 0) return Fail(errno);
  return TRUE;
}

BOOL RemoveDirectoryA(const char* path) {
  if (QV::CallMustFail("RemoveDirectoryA")) return FALSE;
  std::string native = QV::ToNativePath(path);
  if (native.empty()) return Fail(ENOENT);
  if (::rmdir(native.c_str()) != 0) return Fail(errno);
  return TRUE;
}

DWORD GetFileAttributesA(const char* path) {
  std::string native = QV::ToNativePath(path);
  struct stat st;
  // stat follows links, so a link that leads nowhere counts as absent here, while EntryExists
  // reports it.
  if (native.empty() || ::stat(native.c_str(), &st) != 0) {
    QV::SetLastErrorFromErrno(native.empty() ? ENOENT : errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  return S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL DeleteFileA(const char* path) {
  if (QV::CallMustFail("DeleteFileA")) return FALSE;
  std::string native = QV::ToNativePath(path);
  if (native.empty()) return Fail(ENOENT);
  struct stat st;
  // lstat looks at the link itself, so a link to a folder passes on to unlink and only a real
  // folder is refused.
  if (::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(EACCES);
  if (::unlink(native.c_str()) != 0) return Fail(errno);
  return TRUE;
}

namespace QV {
bool EntryExists(const char* path) {
  std::string native = ToNativePath(path);
  struct stat st;
  return !native.empty() && ::lstat(native.c_str(), &st) == 0;
}
}  // namespace QV
