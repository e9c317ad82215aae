#pragma once
// A fresh folder for one test, removed with everything in it at the end; its name holds no dot.
// Helpers read and write whole files by native path.
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QV {
namespace test {

class TestFolder {
 public:
  TestFolder() {
    char pattern[] = "/tmp/qvtest-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    m_path = made ? made : "";
  }
  ~TestFolder() { RemoveAll(m_path); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Native path of the folder, or of `name` in it.
  const std::string& Native() const { return m_path; }
  std::string Native(const std::string& name) const { return m_path + "/" + name; }
  // The same in drive form ("Z:\tmp\qvtest-...").
  std::string Drive() const { return ToDrive(m_path); }
  std::string Drive(const std::string& name) const { return ToDrive(Native(name)); }

  static std::string ToDrive(const std::string& native) {
    std::string p = native;
    for (char& c : p)
      if (c == '/') c = '\\';
    return "Z:" + p;
  }
  static std::string Read(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& native, const std::string& bytes) {
    std::ofstream out(native, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static bool Exists(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0;
  }
  static bool IsDir(const std::string& native) {
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  static unsigned Mode(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
  }

 private:
  static void RemoveAll(const std::string& path) {
    if (path.empty()) return;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
      if (DIR* d = ::opendir(path.c_str())) {
        while (dirent* e = ::readdir(d)) {
          std::string n = e->d_name;
          if (n != "." && n != "..") RemoveAll(path + "/" + n);
        }
        ::closedir(d);
      }
      ::rmdir(path.c_str());
    } else {
      ::unlink(path.c_str());
    }
  }
  std::string m_path;
};

// Sets an environment variable for the life of this object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = ::getenv(name)) {
      m_had = true;
      m_old = old;
    }
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (m_had)
      ::setenv(m_name.c_str(), m_old.c_str(), 1);
    else
      ::unsetenv(m_name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::string m_old;
  bool m_had = false;
};

// Files and folders given to another user (uid and gid 4242), or only to that user's group, for
// the life of this object, then given back to their owners. Only root can give files away (Possible).
class GivenAway {
 public:
  static constexpr unsigned kOther = 4242;
  static bool Possible() { return ::geteuid() == 0; }

  GivenAway() = default;
  ~GivenAway() {
    for (auto it = m_given.rbegin(); it != m_given.rend(); ++it)
      (void)::lchown(std::get<0>(*it).c_str(), std::get<1>(*it), std::get<2>(*it));
  }
  GivenAway(const GivenAway&) = delete;
  GivenAway& operator=(const GivenAway&) = delete;

  enum Part { OwnerAndGroup, GroupOnly };

  // False when `native` could not be given away.
  bool Give(const std::string& native, Part part = OwnerAndGroup) {
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0 ||
        ::lchown(native.c_str(), part == GroupOnly ? st.st_uid : kOther, kOther) != 0)
      return false;
    m_given.emplace_back(native, st.st_uid, st.st_gid);
    return true;
  }

 private:
  std::vector<std::tuple<std::string, uid_t, gid_t>> m_given;
};

}  // namespace test
}  // namespace QV
