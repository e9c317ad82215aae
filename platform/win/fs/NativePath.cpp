#include "platform/win/fs/NativePath.h"

#include <cctype>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace QV {
namespace {
std::string DriveRoot(char letter) {
  std::string variable = std::string("QV_DRIVE_") + letter;
  if (const char* set = std::getenv(variable.c_str()); set && *set) return set;
  std::string root = SystemTempFolder() + "/qv-drive-" + char(std::tolower(static_cast<unsigned char>(letter)));
  ::mkdir(root.c_str(), 0700);
  return root;
}
}  // namespace

std::string SystemTempFolder() {
  std::string folder;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
    folder = tmp;
  else
    folder = "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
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
    if (!root.empty() && root.back() == '/') root.pop_back();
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
