#include "platform/win/fs/ShellFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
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

// Makes every missing folder of a native path.
void MakeFolders(const std::string& native) {
  for (size_t i = 1; i <= native.size(); ++i) {
    if (i == native.size() || native[i] == '/') ::mkdir(native.substr(0, i).c_str(), 0777);
  }
}

// The folder in drive form, or empty when the id is not served or the hook says so.
std::string Folder(int csidl) {
  QV::ShellFolderAnswer answer = QV::ShellFolderAnswer::Normal;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_answers.find(csidl);
    if (it != g_answers.end()) answer = it->second;
  }
  if (answer == QV::ShellFolderAnswer::Fail) return std::string();
  if (answer == QV::ShellFolderAnswer::OneCharacter) return "\\";
  std::string native;
  if (csidl == CSIDL_APPDATA) {
    native = Env("QV_APPDATA");
    if (native.empty()) native = Env("XDG_CONFIG_HOME");
    if (native.empty() && !Env("HOME").empty()) native = Env("HOME") + "/.config";
  } else if (csidl == CSIDL_COMMON_APPDATA) {
    native = Env("QV_COMMON_APPDATA");
    if (native.empty()) native = QV::SystemTempFolder() + "/qv-common";
  }
  if (native.empty()) return std::string();
  native = QV::ToNativePath(native);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  MakeFolders(native);
  return QV::ToReturnedPath(native);
}

bool Put(char* out, const std::string& text) {
  if (!out) return false;
  *out = 0;
  if (text.empty() || text.size() + 1 > MAX_PATH) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}
}  // namespace

BOOL SHGetSpecialFolderPathA(HWND, char* out, int csidl, BOOL) {
  if (Put(out, Folder(csidl))) return TRUE;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, char* out) { return Put(out, Folder(csidl)) ? S_OK : kFail; }

BOOL GetUserNameA(char* buffer, DWORD* size) {
  if (!size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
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
