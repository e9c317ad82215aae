/*
 * Keeps a map of environment values in front of the process environment. _putenv updates the
 * process environment first and then records the text as given; getenv_s looks in the map and
 * falls back to std::getenv only for names it lacks. Both hold the overlay's mutex while they
 * touch either store.
 */
#include "platform/win/fs/Environment.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/win/fs/NativePath.h"

namespace {
struct Overlay {
  std::mutex mutex;
  // An empty optional: removed, although the process environment may still hold it (PATH).
  std::map<std::string, std::optional<std::string>> values;
};
Overlay& GetOverlay() {
  // Never deleted, so calls made while static objects are being destroyed still find it.
  static Overlay* o = new Overlay;
  return *o;
}

bool IsPathValued(const std::string& name) { return name == "CASROOT" || name.compare(0, 4, "CSF_") == 0; }
}  // namespace

int _putenv(const char* assignment) {
  if (!assignment) return -1;
  const char* eq = std::strchr(assignment, '=');
  if (!eq || eq == assignment) return -1;
  const std::string name(assignment, eq);
  const std::string value(eq + 1);
  Overlay& o = GetOverlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  if (name != "PATH") {
    const int rc =
        value.empty() ? ::unsetenv(name.c_str())
                      : ::setenv(name.c_str(), IsPathValued(name) ? QV::ToNativePath(value).c_str() : value.c_str(), 1);
    // Returning before the map is touched leaves the overlay unchanged when the process
    // environment refuses the value.
    if (rc != 0) return -1;
  }
  // A removal is stored, not erased: an erased "PATH" would fall through to the process's own
  // value in getenv_s.
  if (value.empty())
    o.values[name] = std::nullopt;
  else
    o.values[name] = value;
  return 0;
}

errno_t getenv_s(size_t* length, char* buffer, size_t size, const char* name) {
  // Past this check a non-null buffer has at least one character, so the zero written to buffer[0]
  // below fits.
  if (!length || !name || (buffer == nullptr) != (size == 0)) return EINVAL;
  std::optional<std::string> value;
  {
    Overlay& o = GetOverlay();
    std::lock_guard<std::mutex> lock(o.mutex);
    auto it = o.values.find(name);
    if (it != o.values.end()) {
      value = it->second;
    } else if (const char* process = std::getenv(name)) {
      // Copied under the lock, as a later _putenv may invalidate the pointer.
      value = std::string(process);
    }
  }
  if (buffer) buffer[0] = 0;
  if (!value) {
    *length = 0;
    return 0;
  }
  *length = value->size() + 1;
  if (!buffer) return 0;
  if (value->size() + 1 > size) return ERANGE;
  std::memcpy(buffer, value->c_str(), value->size() + 1);
  return 0;
}

namespace QV {
void ResetEnvironmentOverlay() {
  Overlay& o = GetOverlay();
  std::lock_guard<std::mutex> lock(o.mutex);
  o.values.clear();
}
}  // namespace QV
