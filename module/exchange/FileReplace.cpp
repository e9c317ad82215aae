#include "module/exchange/FileReplace.h"

#include <cstdio>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/fs/NativePath.h"
#include "platform/win/fs/TempFiles.h"

namespace QV {

namespace {

// The folder of a native path with its trailing separator; "./" for a bare name.
std::string FolderOf(const std::string& native) {
  const size_t slash = native.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : native.substr(0, slash + 1);
}

// The permissions the replacement gets: those of the file it replaces, else the default of a new
// file under the process's mask.
mode_t ReplacementMode(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteReplacing(const std::string& target, const std::function<bool(const std::string& path)>& write) {
  const std::string native = ToNativePath(target);
  if (native.empty() || native.back() == '/') return false;
  std::vector<char> name(MAX_PATH + 1, '\0');
  if (GetTempFileNameA(FolderOf(native).c_str(), "~qv", 0, name.data()) == 0) return false;
  const std::string fresh = ToNativePath(name.data());
  bool written = false;
  try {
    written = write(fresh);
  } catch (...) {
    std::remove(fresh.c_str());
    throw;
  }
  if (written) written = ::chmod(fresh.c_str(), ReplacementMode(native)) == 0;
  if (written) written = std::rename(fresh.c_str(), native.c_str()) == 0;
  if (!written) std::remove(fresh.c_str());
  return written;
}

}  // namespace QV
