/*
 * Splits and joins Windows path text in memory. Splitting takes the drive off first, then cuts the
 * folder at the last separator and the extension at the last dot, and hands each part to Put with
 * its own buffer size. Joining first decides which input supplies the root, then lets Canonical
 * resolve the steps, and copies the result only if it fits.
 */
#include "platform/win/fs/PathApi.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {
bool HasDrive(const std::string& p) {
  return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

// "." steps dropped, ".." steps resolved against the step before them (never above the root).
std::string Canonical(const std::string& path) {
  // The root is held apart from the steps, so ".." can't remove it: for "C:\a\..\..\b" the prefix
  // is "C:\", "a" is pushed and popped, the second ".." finds nothing to pop, and the result is
  // "C:\b".
  std::string prefix;
  std::string rest = path;
  if (HasDrive(rest)) {
    prefix = rest.substr(0, 2);
    rest = rest.substr(2);
  }
  if (rest.compare(0, 2, "\\\\") == 0 && prefix.empty()) {
    prefix = "\\\\";
    rest = rest.substr(2);
  } else if (!rest.empty() && rest[0] == '\\') {
    prefix += "\\";
    rest = rest.substr(1);
  }
  bool trailing = !rest.empty() && rest.back() == '\\';
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (part != "." && !part.empty()) {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = prefix;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  // With no steps left, a rooted prefix already ends in its separator, so "C:\" must not gain a
  // second one.
  if (trailing && !parts.empty()) out += '\\';
  return out;
}

errno_t Put(char* out, size_t size, const std::string& text) {
  // A null output means the caller doesn't want this part, which counts as success.
  if (!out) return 0;
  if (text.size() + 1 > size) return ERANGE;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return 0;
}
}  // namespace

errno_t _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* name,
                     size_t nameSize, char* ext, size_t extSize) {
  auto clear = [&] {
    if (drive && driveSize) *drive = 0;
    if (dir && dirSize) *dir = 0;
    if (name && nameSize) *name = 0;
    if (ext && extSize) *ext = 0;
  };
  // Each comparison is true when exactly one of pointer and size is missing; both missing is
  // allowed.
  if (!path || (!drive != !driveSize) || (!dir != !dirSize) || (!name != !nameSize) || (!ext != !extSize)) {
    clear();
    return EINVAL;
  }
  std::string p(path);
  std::string d;
  if (HasDrive(p)) {
    d = p.substr(0, 2);
    p = p.substr(2);
  }
  size_t sep = p.find_last_of("\\/");
  std::string folder = sep == std::string::npos ? std::string() : p.substr(0, sep + 1);
  std::string file = sep == std::string::npos ? p : p.substr(sep + 1);
  // Only the file part is searched, so a dot in a folder name doesn't count. "x.tar.gz" gives
  // "x.tar" and ".gz".
  size_t dot = file.rfind('.');
  std::string n = dot == std::string::npos ? file : file.substr(0, dot);
  std::string e = dot == std::string::npos ? std::string() : file.substr(dot);
  // Parts are written in turn, so earlier outputs may already be filled when a later one doesn't
  // fit; clear empties them again.
  if (Put(drive, driveSize, d) || Put(dir, dirSize, folder) || Put(name, nameSize, n) || Put(ext, extSize, e)) {
    clear();
    return ERANGE;
  }
  return 0;
}

char* PathCombineA(char* out, const char* folder, const char* file) {
  if (!out) return nullptr;
  *out = 0;
  if (!folder && !file) return nullptr;
  std::string dir = folder ? folder : "";
  std::string name = file ? file : "";
  std::string joined;
  if (HasDrive(name) || name.compare(0, 2, "\\\\") == 0) {
    joined = name;
  } else if (!name.empty() && name[0] == '\\') {
    joined = (HasDrive(dir) ? dir.substr(0, 2) : std::string()) + name;
  } else if (dir.empty()) {
    joined = name;
  } else if (name.empty()) {
    joined = dir;
  } else {
    joined = dir + (dir.back() == '\\' ? "" : "\\") + name;
  }
  std::string result = Canonical(joined);
  if (result.size() + 1 > MAX_PATH) return nullptr;
  std::memcpy(out, result.c_str(), result.size() + 1);
  return out;
}
