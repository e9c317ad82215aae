/*
 * Finds the file behind a module handle and gives it in drive form. GetModuleFileNameA consults
 * the overrides first and asks the dynamic loader only when the handle has no entry.
 * ModuleHandleOf yields the image base address, the same value NativeFile later demands of a
 * handle.
 */
#include "platform/win/fs/ModuleFile.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

namespace {
std::mutex g_mutex;
// An entry without a value forces failure, whereas a missing entry means the real lookup; a null
// key stands for the executable.
std::map<HMODULE, std::optional<std::string>> g_overrides;

std::string Executable() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink writes no terminating zero, so the string is built from the returned length.
  if (n <= 0) return std::string();
  return std::string(buf, size_t(n));
}

// The native file of a module, or empty when the handle is not the start of a loaded image.
std::string NativeFile(HMODULE module) {
  if (!module) return Executable();
  Dl_info info;
  // dladdr accepts an address anywhere inside an image; comparing with the base rejects those that
  // are not handles.
  if (!::dladdr(reinterpret_cast<const void*>(module), &info) || info.dli_fbase != reinterpret_cast<void*>(module))
    return std::string();
  std::string file = info.dli_fname ? info.dli_fname : "";
  if (file.empty()) return Executable();
  char resolved[PATH_MAX];
  if (::realpath(file.c_str(), resolved)) return resolved;
  // The main program may be named as it was started, found through PATH.
  return file[0] == '/' ? file : Executable();
}
}  // namespace

DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD size) {
  std::optional<std::string> answer;
  bool overridden = false;
  {
    // The lock covers only the map lookup; the answer is copied out before the loader and file
    // system are asked.
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_overrides.find(module);
    if (it != g_overrides.end()) {
      overridden = true;
      answer = it->second;
    }
  }
  if (!overridden) {
    std::string native = NativeFile(module);
    // An empty native path leaves the answer unset, which becomes ERROR_MOD_NOT_FOUND below.
    if (!native.empty()) answer = QV::ToReturnedPath(native);
  }
  if (!answer) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (!out || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // For the 6 characters of "Z:\a\b", size 7 fits and answers 6; size 4 stores "Z:\" with its zero
  // and answers 4. An answer equal to size therefore means the text was cut.
  if (answer->size() + 1 > size) {
    std::memcpy(out, answer->c_str(), size - 1);
    out[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(out, answer->c_str(), answer->size() + 1);
  return static_cast<DWORD>(answer->size());
}

namespace QV {
HMODULE ModuleHandleOf(const void* address) {
  Dl_info info;
  if (!address || !::dladdr(address, &info)) return nullptr;
  return reinterpret_cast<HMODULE>(info.dli_fbase);
}

void SetModuleFileOverride(HMODULE module, const char* path) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (path)
    g_overrides[module] = std::string(path);
  else
    g_overrides[module] = std::nullopt;
}

void ClearModuleFileOverrides() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_overrides.clear();
}
}  // namespace QV
