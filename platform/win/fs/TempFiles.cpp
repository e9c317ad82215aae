/*
 * Answers the temporary folder and builds numbered file names. GetTempPathA uses the override if
 * one is set, else the system folder, and shapes it into drive form with one separator at the end.
 * GetTempFileNameA either formats the number it is given or tries numbers from a random start
 * until it manages to create a file. The override is the only state shared between threads and is
 * copied out under the mutex; each thread has its own random engine.
 */
#include "platform/win/fs/TempFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

namespace {
std::mutex g_mutex;
std::optional<std::string> g_tempPath;

unsigned RandomStart() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<unsigned>(1, 0xFFFF)(engine);
}
}  // namespace

DWORD GetTempPathA(DWORD size, char* buffer) {
  std::optional<std::string> chosen;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    chosen = g_tempPath;
  }
  if (chosen && chosen->empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  std::string native = chosen ? QV::ToNativePath(*chosen) : QV::SystemTempFolder();
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  std::string path = QV::ToReturnedPath(native);
  if (path.back() != '\\') path += '\\';
  // The size needed counts the terminating zero, but the length answered on success doesn't, so a
  // result below the given size means the buffer was filled.
  if (!buffer || size < path.size() + 1) return static_cast<DWORD>(path.size() + 1);
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

UINT GetTempFileNameA(const char* folder, const char* prefix, UINT unique, char* out) {
  if (!out) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  *out = 0;
  if (QV::CallMustFail("GetTempFileNameA")) return 0;
  std::string base = folder ? folder : "";
  if (!base.empty() && base.back() != '\\' && base.back() != '/') base += '\\';
  base += prefix ? prefix : "";
  auto nameFor = [&](unsigned n) {
    char digits[8];
    // Only the low 16 bits reach the name: 0x1ABCD gives "ABCD", although the caller gets the full
    // number back.
    std::snprintf(digits, sizeof digits, "%04X", n & 0xFFFFu);
    return base + digits + ".tmp";
  };
  if (unique != 0) {
    std::string name = nameFor(unique);
    if (name.size() + 1 > MAX_PATH) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    std::memcpy(out, name.c_str(), name.size() + 1);
    return unique;
  }
  unsigned start = RandomStart();
  for (unsigned i = 0; i < 0xFFFF; ++i) {
    // Visits each number from 1 to 0xFFFF once and skips 0, which would read as failure. From a
    // start of 0xFFFF the first number is 0xFFFF and the next is 1.
    unsigned n = (start + i - 1) % 0xFFFF + 1;
    std::string name = nameFor(n);
    if (name.size() + 1 > MAX_PATH) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    std::string native = QV::ToNativePath(name);
    // O_EXCL makes the existence check and the creation one step, so two callers can't both get
    // the same name.
    int fd = ::open(native.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      std::memcpy(out, name.c_str(), name.size() + 1);
      return n;
    }
    // Only a name already taken is worth another try; other errors would likely repeat for each
    // number.
    if (errno != EEXIST) {
      QV::SetLastErrorFromErrno(errno);
      return 0;
    }
  }
  SetLastError(ERROR_ALREADY_EXISTS);
  return 0;
}

namespace QV {
void SetTempPathOverride(const char* folder) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (folder)
    g_tempPath = folder;
  else
    g_tempPath.reset();
}
}  // namespace QV
