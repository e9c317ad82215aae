#include "platform/win/fs/NativePath.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include <grp.h>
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

constexpr int kMaxLinks = 40;

bool Failed(int err) {
  SetLastErrorFromErrno(err);
  return false;
}

bool Denied() {
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}

// True when the group `gid` is the current user's own and lists no one else.
bool IsOwnGroupAlone(gid_t gid) {
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* me = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &me) != 0 || !me || me->pw_gid != gid)
    return false;
  for (std::vector<char> more(16384);; more.resize(more.size() * 2)) {
    group g;
    group* found = nullptr;
    int err = ::getgrgid_r(gid, &g, more.data(), more.size(), &found);
    if (err == ERANGE && more.size() < (size_t(1) << 24)) continue;
    if (err != 0 || !found) return false;
    for (char** member = found->gr_mem; member && *member; ++member)
      if (std::strcmp(*member, me->pw_name) != 0) return false;
    return true;
  }
}

// True when no one but the current user and root can change what the folder `st` describes
// holds: it belongs to one of them, and neither others nor a group with anyone else in it may
// write it, unless it is sticky (others may add entries there, as in /tmp, but not rename or
// remove those of the user).
bool OnlyUserMayChange(const struct stat& st) {
  const uid_t me = ::geteuid();
  if (!S_ISDIR(st.st_mode) || (st.st_uid != me && st.st_uid != 0)) return false;
  if (st.st_mode & S_ISVTX) return true;
  if (st.st_mode & S_IWOTH) return false;
  return !(st.st_mode & S_IWGRP) || (st.st_uid == me && IsOwnGroupAlone(st.st_gid));
}

// The rooted path `rest` of a drive with its "." steps dropped and its ".." steps resolved by
// name, never above the drive's root, as the drive's paths are read: "/../x" is "/x".
std::string WithinDrive(const std::string& rest) {
  std::vector<std::string> kept;
  for (size_t at = 1; at <= rest.size();) {
    size_t end = rest.find('/', at);
    if (end == std::string::npos) end = rest.size();
    const std::string step = rest.substr(at, end - at);
    if (step == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (!step.empty() && step != ".") {
      kept.push_back(step);
    }
    at = end + 1;
  }
  std::string out;
  for (const std::string& step : kept) out += "/" + step;
  if (out.empty() || rest.back() == '/') out += '/';
  return out;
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
  if (native.empty()) return Failed(ENOENT);
  std::string path = native;
  if (path[0] != '/') {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return Failed(errno);
    path = std::string(cwd) + "/" + path;
  }
  // Walked step by step from the root, links resolved on the way, so that every folder the path
  // passes through is seen; a missing step is made owner-only unless a link leads to it.
  struct Step {
    std::string name;
    bool linked;
  };
  std::deque<Step> todo;
  auto add = [&todo](const std::string& text, bool linked) {
    std::deque<Step> steps;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('/', at);
      if (end == std::string::npos) end = text.size();
      if (end > at) steps.push_back({text.substr(at, end - at), linked});
      at = end + 1;
    }
    todo.insert(todo.begin(), steps.begin(), steps.end());
  };
  add(path, false);
  std::string at;  // the folder reached, without links; "" is the root
  struct stat st;
  auto here = [&] { return ::lstat(at.empty() ? "/" : at.c_str(), &st) == 0; };
  if (!here()) return Failed(errno);
  int links = 0;
  while (!todo.empty()) {
    if (!OnlyUserMayChange(st)) return Denied();
    const Step step = todo.front();
    todo.pop_front();
    if (step.name == ".") continue;
    if (step.name == "..") {
      at = at.substr(0, at.rfind('/') == std::string::npos ? 0 : at.rfind('/'));
      if (!here()) return Failed(errno);
      continue;
    }
    const std::string next = at + "/" + step.name;
    if (::lstat(next.c_str(), &st) != 0) {
      if (errno != ENOENT || step.linked) return Failed(errno);
      if (::mkdir(next.c_str(), 0700) != 0 && errno != EEXIST) return Failed(errno);
      if (::lstat(next.c_str(), &st) != 0) return Failed(errno);
    }
    if (S_ISLNK(st.st_mode)) {
      // Its owner could put another in its place in a folder that others may add to.
      if (st.st_uid != ::geteuid() && st.st_uid != 0) return Denied();
      if (++links > kMaxLinks) return Failed(ELOOP);
      std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : 4095) + 2);
      ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
      if (n < 0) return Failed(errno);
      if (size_t(n) >= target.size()) return Failed(ENAMETOOLONG);
      const std::string to(target.data(), size_t(n));
      if (!to.empty() && to[0] == '/') at.clear();
      add(to, true);
      if (!here()) return Failed(errno);
      continue;
    }
    if (!S_ISDIR(st.st_mode)) return todo.empty() ? Denied() : Failed(ENOTDIR);
    at = next;
  }
  // The folder itself: the user's own, and only the user may write it.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Denied();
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
    return root + WithinDrive(rest);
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
