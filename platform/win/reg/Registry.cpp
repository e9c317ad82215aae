/*
 * Keeps registry keys in one flat map from root and normalised path to values, so the tree exists
 * only in the path text. Opening or creating a key resolves the given handle and sub-path to such
 * a pair, records the attempt and allocates a Handle; the value calls then look the key up again
 * through that handle. One mutex guards all the state. It isn't recursive, so the helpers rely on
 * the caller holding it and must not lock it themselves.
 */
#include "platform/win/reg/Registry.h"

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/win/fs/LastError.h"

namespace {
struct Value {
  DWORD type;
  std::string data;  // bytes as stored
};
struct Key {
  std::map<std::string, Value> values;  // by lower-case name
};
// Refers to its key by path rather than by pointer, so the key can vanish while the handle is
// open; the value calls then answer ERROR_FILE_NOT_FOUND.
struct Handle {
  HKEY root;
  std::string path;  // normalised: lower case, no trailing separator
  REGSAM access;
};

std::mutex g_mutex;
std::map<std::pair<HKEY, std::string>, Key> g_keys;
std::set<Handle*> g_handles;
std::vector<QV::RegistryAccess> g_accesses;
bool g_deny = false;

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Keys are stored and searched in this form, so "\Software\App\" and "software\app" name the same
// key. Null counts as the empty path.
std::string Normal(const char* path) {
  std::string p = path ? path : "";
  while (!p.empty() && p.back() == '\\') p.pop_back();
  while (!p.empty() && p.front() == '\\') p.erase(p.begin());
  return Lower(p);
}

bool IsRoot(HKEY key) { return key == HKEY_LOCAL_MACHINE; }

// The root and the full path that `key` + `sub` name, or false for an unknown handle.
bool Resolve(HKEY key, const char* sub, HKEY& root, std::string& path) {
  if (IsRoot(key)) {
    root = key;
    path = Normal(sub);
    return true;
  }
  auto* h = reinterpret_cast<Handle*>(key);
  // Membership is tested by address alone, before the pointer is followed, so a closed or foreign
  // handle isn't dereferenced.
  if (!g_handles.count(h)) return false;
  root = h->root;
  std::string s = Normal(sub);
  // Joins without a stray separator when either side is empty, as for a handle opened on the root
  // itself.
  path = h->path.empty() ? s : (s.empty() ? h->path : h->path + "\\" + s);
  return true;
}

// The root counts as present even when the map holds no entry for it.
bool Exists(HKEY root, const std::string& path) { return path.empty() || g_keys.count({root, path}); }

// For "a\b\c" the loop stores "a", "a\b" and, once no separator is left, the whole path. Indexing
// the map creates a missing key and leaves an existing one with its values.
void MakeChain(HKEY root, const std::string& path) {
  size_t at = 0;
  while (at != std::string::npos) {
    at = path.find('\\', at + 1);
    g_keys[{root, path.substr(0, at)}];
  }
}

HKEY NewHandle(HKEY root, const std::string& path, REGSAM access) {
  auto* h = new Handle{root, path, access};
  g_handles.insert(h);
  return reinterpret_cast<HKEY>(h);
}

// Success is stored too, so a good call overwrites an older last error.
LONG Done(LONG result) {
  SetLastError(static_cast<DWORD>(result));
  return result;
}
}  // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* out) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (out) *out = nullptr;
  HKEY root;
  std::string path;
  LONG result = ERROR_SUCCESS;
  if (!out || !Resolve(key, subKey, root, path))
    result = ERROR_INVALID_HANDLE;
  else if (g_deny && IsRoot(root) && (access & ~KEY_READ))
    result = ERROR_ACCESS_DENIED;
  else if (!Exists(root, path))
    result = ERROR_FILE_NOT_FOUND;
  else
    *out = NewHandle(root, path, access);
  // Failed attempts are recorded as well, with the path as the caller wrote it.
  g_accesses.push_back({subKey ? subKey : "", access, result});
  return Done(result);
}

LONG RegCreateKeyA(HKEY key, const char* subKey, HKEY* out) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (out) *out = nullptr;
  HKEY root;
  std::string path;
  LONG result = ERROR_SUCCESS;
  if (!out || !Resolve(key, subKey, root, path)) {
    result = ERROR_INVALID_HANDLE;
  } else if (g_deny && IsRoot(root)) {
    result = ERROR_ACCESS_DENIED;
  } else {
    if (!path.empty()) MakeChain(root, path);
    *out = NewHandle(root, path, KEY_ALL_ACCESS);
  }
  g_accesses.push_back({subKey ? subKey : "", KEY_ALL_ACCESS, result});
  return Done(result);
}

// Needs a handle from an open or create call; a predefined root isn't in the handle set and is
// refused.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* h = reinterpret_cast<Handle*>(key);
  if (!g_handles.count(h)) return Done(ERROR_INVALID_HANDLE);
  auto k = g_keys.find({h->root, h->path});
  if (k == g_keys.end()) return Done(ERROR_FILE_NOT_FOUND);
  auto v = k->second.values.find(Lower(name ? name : ""));
  if (v == k->second.values.end()) return Done(ERROR_FILE_NOT_FOUND);
  // The type is given even when the data turns out not to fit.
  if (type) *type = v->second.type;
  DWORD needed = static_cast<DWORD>(v->second.data.size());
  // A size query: a stored "abc" answers 4, its three characters and the zero.
  if (!data) {
    if (size) *size = needed;
    return Done(ERROR_SUCCESS);
  }
  if (!size) return Done(ERROR_INVALID_HANDLE);
  if (*size < needed) {
    *size = needed;
    return Done(ERROR_MORE_DATA);
  }
  std::memcpy(data, v->second.data.data(), needed);
  *size = needed;
  return Done(ERROR_SUCCESS);
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto* h = reinterpret_cast<Handle*>(key);
  if (!g_handles.count(h)) return Done(ERROR_INVALID_HANDLE);
  // The right is the one asked for when the handle was opened, so a key opened without it stays
  // read-only through that handle.
  if (!(h->access & KEY_SET_VALUE)) return Done(ERROR_ACCESS_DENIED);
  auto k = g_keys.find({h->root, h->path});
  if (k == g_keys.end()) return Done(ERROR_FILE_NOT_FOUND);
  std::string bytes(reinterpret_cast<const char*>(data), data ? size : 0);
  // Strings are stored with their terminating zero whether or not the caller counted it: "abc"
  // with size 3 or size 4 both end up as 4 bytes.
  if (type == REG_SZ && (bytes.empty() || bytes.back() != '\0')) bytes.push_back('\0');
  k->second.values[Lower(name ? name : "")] = {type, bytes};
  return Done(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Closing a root does nothing and succeeds. Unlike the other calls, a successful close leaves
  // the last error as it was.
  if (IsRoot(key)) return ERROR_SUCCESS;
  auto* h = reinterpret_cast<Handle*>(key);
  if (!g_handles.erase(h)) return Done(ERROR_INVALID_HANDLE);
  delete h;
  return ERROR_SUCCESS;
}

namespace QV {
void RegistrySeed(HKEY root, const char* path, const char* name, const char* value) {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::string p = Normal(path);
  if (!p.empty()) MakeChain(root, p);
  std::string bytes = value ? value : "";
  bytes.push_back('\0');
  g_keys[{root, p}].values[Lower(name ? name : "")] = {REG_SZ, bytes};
}

// Open handles survive a reset and still count in RegistryOpenHandles; they must still be closed.
void RegistryReset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_keys.clear();
  g_accesses.clear();
  g_deny = false;
}

void RegistryDenyFullAccess(bool deny) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_deny = deny;
}

std::vector<RegistryAccess> RegistryAccesses() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_accesses;
}

int RegistryOpenHandles() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return static_cast<int>(g_handles.size());
}
}  // namespace QV
