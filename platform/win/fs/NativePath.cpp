#include "platform/win/fs/NativePath.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/fs/LastError.h"

namespace QV {
namespace {
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return WithoutTrailingSlash(home);
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return WithoutTrailingSlash(found->pw_dir);
  return std::string();
}

// The folder of drive `letter`, or "" when it is not the current user's own.
std::string DriveRoot(char letter) {
  std::string root;
  std::string variable = std::string("QV_DRIVE_") + letter;
  if (const char* set = std::getenv(variable.c_str()); set && *set) {
    root = WithoutTrailingSlash(set);
  } else {
    std::string base = UserBaseFolder("XDG_DATA_HOME", ".local/share");
    if (base.empty()) return std::string();
    root = WithoutTrailingSlash(base) + "/qv-drive-" + char(std::tolower(static_cast<unsigned char>(letter)));
  }
  return MakeOwnFolder(root) ? root : std::string();
}
}  // namespace

std::string SystemTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return WithoutTrailingSlash(tmp && *tmp ? tmp : "/tmp");
}

std::string UserBaseFolder(const char* variable, const char* underHome) {
  if (const char* set = std::getenv(variable); set && set[0] == '/') return set;
  std::string home = HomeFolder();
  if (home.empty()) return std::string();
  return (home == "/" ? std::string() : home) + "/" + underHome;
}

bool MakeOwnFolder(const std::string& native) {
  struct stat st;
  if (native.empty()) {
    SetLastErrorFromErrno(ENOENT);
    return false;
  }
  if (::stat(native.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      SetLastErrorFromErrno(errno);
      return false;
    }
    // Existing parents are left as they are; a failure shows in the check below.
    for (size_t i = 1; i <= native.size(); ++i)
      if (i == native.size() || native[i] == '/') ::mkdir(native.substr(0, i).c_str(), 0700);
    if (::stat(native.c_str(), &st) != 0) {
      SetLastErrorFromErrno(errno);
      return false;
    }
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return true;
}

std::string ToNativePath(const char* path) {
  if (!path || !*path) return std::string();
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    char letter = char(std::toupper(static_cast<unsigned char>(p[0])));
    std::string rest = p.substr(2);
    if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
    if (letter == 'Z') return rest;
    std::string root = DriveRoot(letter);
    if (root.empty()) return std::string();
    if (root == "/") root.clear();
    return root + rest;
  }
  return p;
}

std::string ToReturnedPath(const std::string& nativePath) {
  std::string p = nativePath;
  if (p.empty() || p[0] != '/') {
    char cwd[4096];
    std::string base = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (base.back() != '/') base += '/';
    p = base + p;
  }
  for (char& c : p)
    if (c == '/') c = '\\';
  return "Z:" + p;
}
}  // namespace QV
