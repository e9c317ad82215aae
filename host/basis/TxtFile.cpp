#include "host/basis/TxtFile.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/fs/NativePath.h"

namespace QV {

namespace {

bool IsRegularFile(const struct stat& st) { return S_ISREG(st.st_mode); }

// Appends "\n" to the open file when its last byte is another one.
void AddMissingLineBreak(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !IsRegularFile(st) || st.st_size == 0) return;
  char last = 0;
  if (::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n') return;
  const char lineBreak = '\n';
  while (::write(fd, &lineBreak, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool TxtFile::CheckAddNewLineEndFile(const char* path) {
  if (!path || !*path) return false;
  const std::string native = ToNativePath(path);
  struct stat st;
  if (native.empty() || ::lstat(native.c_str(), &st) != 0 || !IsRegularFile(st)) return false;
  // Opened without creating, never through a link (one put in the file's place meanwhile would
  // lead the write into another file), and without waiting on a device; the open file is checked
  // again before anything is written.
  const int fd = ::open(native.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno != ELOOP;
  AddMissingLineBreak(fd);
  ::close(fd);
  return true;
}

}  // namespace QV
