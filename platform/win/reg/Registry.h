#pragma once
// An in-memory registry: a tree of keys with string values, empty at start and never written to
// disk. Key and value names compare case-insensitively; a trailing "\" of a key path is ignored.
// Every open and create records the access asked for. The functions answer Windows error numbers
// and also leave them as the last error.
#include <string>
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;

// ERROR_FILE_NOT_FOUND for a missing key.
QV_API LONG RegOpenKeyExA(HKEY root, const char* subKey, DWORD options, REGSAM access, HKEY* out);
// Opens the key with full access, making it and every missing key above it.
QV_API LONG RegCreateKeyA(HKEY root, const char* subKey, HKEY* out);
// A string value: *size (bytes, with the terminating zero) receives its size; with `data` null
// only the size is answered; ERROR_MORE_DATA when *size is too small; ERROR_FILE_NOT_FOUND when
// the value is missing.
QV_API LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
// Needs a key opened with KEY_SET_VALUE.
QV_API LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
QV_API LONG RegCloseKey(HKEY key);

namespace QV {
struct RegistryAccess {
  std::string path;  // the key path as asked for
  REGSAM access;     // KEY_ALL_ACCESS for RegCreateKeyA
  LONG result;
};
// Makes the key `path` under `root` when missing and sets its string value `name`.
QV_API void RegistrySeed(HKEY root, const char* path, const char* name, const char* value);
// Empties the registry, the access record and the denial switch.
QV_API void RegistryReset();
// While on, asking HKEY_LOCAL_MACHINE for more than KEY_READ (and RegCreateKeyA there) fails with
// ERROR_ACCESS_DENIED, as for a user without administrator rights.
QV_API void RegistryDenyFullAccess(bool deny);
// Every open and create since the last reset, in order.
QV_API std::vector<RegistryAccess> RegistryAccesses();
// Handles open now, for leak checks.
QV_API int RegistryOpenHandles();
}  // namespace QV
