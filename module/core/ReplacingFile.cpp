/*
 * The constructor makes a temporary file beside the target, Write or an outside writer fills it,
 * and Commit renames it over the target. The non-empty m_fresh ties these together: it marks a
 * file still to be removed. Only a successful Commit clears it, so the destructor cleans up after
 * every other outcome.
 */
#include "module/core/ReplacingFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/base/WinTypes.h"
#include "platform/win/fs/NativePath.h"
#include "platform/win/fs/TempFiles.h"

namespace QV {

namespace {

// The folder part of a path in either form, without its separator; "" for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t end = path.find_last_of("\\/");
  return end == std::string::npos ? std::string() : path.substr(0, end);
}

// The permissions a new file gets under the process's file mode mask.
mode_t NewFileMode() {
  // umask can be read only by setting it, so the second call restores it. A mask of 022 gives 0666
  // & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(const char* target) {
  if (!target || !*target) return;
  m_target = ToNativePath(target);
  if (m_target.empty()) return;
  char fresh[MAX_PATH];
  if (GetTempFileNameA(FolderOf(target).c_str(), "qvnew", 0, fresh) != 0) m_fresh = fresh;
}

ReplacingFile::~ReplacingFile() {
  if (IsOpen()) ::unlink(ToNativePath(m_fresh).c_str());
}

bool ReplacingFile::Write(const std::string& bytes) {
  if (!IsOpen()) return false;
  const int fd = ::open(ToNativePath(m_fresh).c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  return ::close(fd) == 0 && ok;
}

bool ReplacingFile::Commit() {
  if (!IsOpen()) return false;
  const std::string fresh = ToNativePath(m_fresh);
  struct stat st;
  const mode_t mode = ::stat(m_target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
  // The mode is set before the rename, so the target never appears with the temporary file's
  // permissions.
  if (::chmod(fresh.c_str(), mode) != 0 || std::rename(fresh.c_str(), m_target.c_str()) != 0) return false;
  m_fresh.clear();
  return true;
}

}  // namespace QV
