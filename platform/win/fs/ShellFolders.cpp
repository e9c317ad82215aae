/*
 * Answers the application-data folders and the user name, with hooks that replace the real
 * answers. Both shell calls go through Folder, which picks a native path, has it made and checked,
 * and turns it into drive form; Put then copies it out or reports failure. The hooks and the
 * overrides they set share one mutex, which is held only while a setting is read or changed, not
 * during file system work.
 */
#include "platform/win/fs/ShellFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

namespace {
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);

std::mutex g_mutex;
std::map<int, QV::ShellFolderAnswer> g_answers;
std::optional<std::string> g_userName;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The folder in drive form, or empty (with the last error set) when the id is not served, the
// hook says so or the folder is not the current user's own.
std::string Folder(int csidl) {
  // An id without an entry in the map keeps the normal answer.
  QV::ShellFolderAnswer answer = QV::ShellFolderAnswer::Normal;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_answers.find(csidl);
    if (it != g_answers.end()) answer = it->second;
  }
  // This answer returns before any folder is looked up or made.
  if (answer == QV::ShellFolderAnswer::OneCharacter) return "\\";
  std::string native;
  // A Fail answer or an id not served matches neither branch, so the path stays empty and ends in
  // ERROR_FILE_NOT_FOUND below.
  if (answer == QV::ShellFolderAnswer::Normal && csidl == CSIDL_APPDATA) {
    native = Env("QV_APPDATA");
    if (native.empty()) native = QV::UserBaseFolder("XDG_CONFIG_HOME", ".config");
  } else if (answer == QV::ShellFolderAnswer::Normal && csidl == CSIDL_COMMON_APPDATA) {
    native = Env("QV_COMMON_APPDATA");
    if (native.empty()) {
      std::string base = QV::UserBaseFolder("XDG_STATE_HOME", ".local/state");
      if (!base.empty()) native = base + "/qv-common";
    }
  }
  if (!native.empty()) native = QV::ToNativePath(native);
  if (native.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return std::string();
  }
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  // This runs on every normal query, so asking for a folder can also create it.
  if (!QV::MakeOwnFolder(native)) return std::string();
  return QV::ToReturnedPath(native);
}

// Empty text is the failure signal from Folder. The last error is left alone in that case, so the
// caller sees the reason Folder met.
bool Put(char* out, const std::string& text) {
  if (!out) return false;
  *out = 0;
  if (text.empty()) return false;
  if (text.size() + 1 > MAX_PATH) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}
}  // namespace

BOOL SHGetSpecialFolderPathA(HWND, char* out, int csidl, BOOL) { return Put(out, Folder(csidl)) ? TRUE : FALSE; }

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, char* out) { return Put(out, Folder(csidl)) ? S_OK : kFail; }

// A successful call also stores the size with the terminating zero: the name "user" needs and
// reports 5.
BOOL GetUserNameA(char* buffer, DWORD* size) {
  if (!size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // An override is kept apart from its text, because an empty override must fail rather than fall
  // back to the login name.
  std::optional<std::string> chosen;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    chosen = g_userName;
  }
  std::string name;
  if (chosen)
    name = *chosen;
  else if (const passwd* pw = ::getpwuid(::geteuid()))
    name = pw->pw_name;
  if (name.empty()) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  DWORD needed = static_cast<DWORD>(name.size() + 1);
  if (!buffer || *size < needed) {
    *size = needed;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, name.c_str(), needed);
  *size = needed;
  return TRUE;
}

namespace QV {
void SetShellFolderAnswer(int csidl, ShellFolderAnswer answer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_answers[csidl] = answer;
}
void SetUserNameOverride(const char* name) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (name)
    g_userName = name;
  else
    g_userName.reset();
}
void ResetShellFolderHooks() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_answers.clear();
  g_userName.reset();
}
}  // namespace QV
