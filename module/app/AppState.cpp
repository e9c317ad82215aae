/*
 * Finds the application's registry key, install folder, module file and name, and sets up or
 * deletes its log. The lookups lean on each other: the install folder falls back to the module
 * path, and the module file falls back to both. An AppState holds only a reference to the host
 * state, which keeps the cached module path and the log, so a short-lived object is enough.
 */
#include "module/app/AppState.h"

#include <cstring>

#include "module/app/LogFile.h"
#include "module/app/WXFolders.h"
#include "module/app/WXPath.h"
#include "platform/mfc/app/CWinApp.h"
#include "platform/mfc/file/CFile.h"
#include "platform/win/fs/FileSystem.h"
#include "platform/win/fs/ModuleFile.h"
#include "platform/win/fs/PathApi.h"
#include "platform/win/reg/Registry.h"

namespace QV {
namespace {
// An address inside this module, for the handle of its own image.
const char g_moduleAnchor = 0;

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// Gives "" on failure and also when the path fills the buffer, since the system has then cut it
// short.
CString ModuleFile(HMODULE module) {
  char buffer[MAX_PATH];
  DWORD n = GetModuleFileNameA(module, buffer, sizeof buffer);
  if (n == 0 || n >= sizeof buffer) return CString();
  return CString(buffer, int(n));
}

void DeleteLog(LogFile* log) { delete log; }
}  // namespace

// The state object's log belongs to this library.
LogFile& WXASMGeom::GetLog() {
  // Threads may ask for the log at the same moment, yet one log is made. m_logValue is copied here
  // once, so a later change does not reach the log through this call.
  std::call_once(m_logOnce, [this] {
    m_log = std::unique_ptr<LogFile, void (*)(LogFile*)>(new LogFile, &DeleteLog);
    m_log->SetValue(int(m_logValue));
  });
  return *m_log;
}

const char* const AppState::kProductFolder = "Morvane";

LogFile& AppState::Log() { return m_state.GetLog(); }

CString AppState::GetVersionKeyPath() {
  CString version;
  if (m_state.GetVersionMajor() == 0 && m_state.GetVersionMinor() == 0) {
    Log().LogSystemError("62");
  } else {
    version.Format("%1u.%1u", unsigned(m_state.GetVersionMajor()), unsigned(m_state.GetVersionMinor()));
  }
  CString path;
  path.Format("SOFTWARE\\%s\\%s\\", WXFolders::kMaker, kProductFolder);
  return path + version;
}

HKEY AppState::OpenVersionKey(bool readOnly) {
  CString path = GetVersionKeyPath();
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, readOnly ? KEY_READ : KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
    return key;
  if (readOnly) {
    Log().LogNumbered(57, path, false);
    return nullptr;
  }
  // CreateVersionKey closes its own handle, so the key is opened again below. A key that may be
  // read but not changed passes this step and fails at the second open, with 277 instead of 276.
  if (!CreateVersionKey()) {
    Log().LogNumbered(276, path, false);
    return nullptr;
  }
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
    Log().LogNumbered(277, path, false);
    return nullptr;
  }
  return key;
}

bool AppState::CreateVersionKey() {
  CString path = GetVersionKeyPath();
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS &&
      RegCreateKeyA(HKEY_LOCAL_MACHINE, path, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

CString AppState::GetInstallDir() {
  if (HKEY key = OpenVersionKey(true)) {
    char value[MAX_PATH + 1] = {0};
    // One byte less than the zeroed buffer, because a registry string may be stored without its
    // ending zero; strlen below still finds one.
    DWORD size = MAX_PATH;
    DWORD type = 0;
    LONG result = RegQueryValueExA(key, "InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    if (result != ERROR_SUCCESS) Log().LogSystemError("55");
    RegCloseKey(key);
    // A bare root such as "C:\" has 3 characters and is passed over; "C:\A" is taken.
    if (result == ERROR_SUCCESS && std::strlen(value) >= 4) return value;
  } else {
    Log().LogSystemError("54");
  }
  char drive[MAX_PATH], folder[MAX_PATH];
  // "D:\App\x.dll" splits into "D:" and "\App\", so this fallback ends in a backslash, which a
  // registry value need not do.
  if (_splitpath_s(GetModulePath(false), drive, sizeof drive, folder, sizeof folder, nullptr, 0, nullptr, 0) != 0)
    return CString();
  return CString(drive) + folder;
}

CString AppState::GetModulePath(bool refresh) {
  if (!refresh && !m_state.GetModulePath().empty()) return m_state.GetModulePath().c_str();
  CString file = ModuleFile(AfxGetInstanceHandle());
  // A failed refresh answers "" but leaves the path cached earlier in place.
  if (file.IsEmpty()) {
    Log().LogSystemError("367");
    return CString();
  }
  // Only a path with short names is rewritten; any other is kept exactly as the system gave it.
  CString path =
      file.Find('~') < 0 ? file : WXPath(file).ResolveShortPath(WXPath::GetFileName(m_state.GetProductName().c_str()));
  m_state.SetModulePath(static_cast<const char*>(path));
  return path;
}

CString AppState::GetModuleFilePath() {
  CString own = ModuleFile(ModuleHandleOf(&g_moduleAnchor));
  if (own.GetLength() >= 4) {
    if (own.Find('~') >= 0) own = WXPath::ExpandShortNames(own);
    if (Exists(own)) return own;
  }
  Log().LogSystemError(CString("392 ") + own);
  CString application = WXPath::ExpandShortNames(ModuleFile(nullptr));
  if (!application.IsEmpty() && Exists(application)) return application;
  Log().LogSystemError("393");
  CString module = GetModulePath(false);
  if (!module.IsEmpty() && Exists(module)) return module;
  Log().LogSystemError("394");
  const std::string& product = m_state.GetProductName();
  if (product.empty()) return product.c_str();
  CString folder = GetInstallDir();
  // The install folder "D:\App" leads to "D:\App\Bin\" and the product's file name. This last
  // choice is returned without a check that it exists.
  if (folder.IsEmpty() || folder.GetAt(folder.GetLength() - 1) != '\\') folder += "\\";
  return folder + "Bin\\" + WXPath::GetFileName(product.c_str());
}

CString AppState::GetAppName() {
  const std::string& product = m_state.GetProductName();
  if (!product.empty()) return WXPath::GetFileTitle(product.c_str());
  return WXPath::GetFileTitle(GetModulePath(false));
}

void AppState::PrepareLog() {
  LogFile& log = Log();
  // The limit comes first: naming the log may already write to it.
  if (!log.IsLogOpen()) log.SetLimit(kLogLimit);
  log.SetName(WXPath::GetFileTitle(GetModulePath(false)));
  if (!log.IsLogOpen()) log.Open();
  log.SetLevel(m_state.GetLogLevel());
}

void AppState::RemoveLog() {
  // Until the log's path is decided GetPath answers "", and a log left by an earlier run would not
  // be found.
  PrepareLog();
  CString path = Log().GetPath();
  if (path.IsEmpty()) return;
  try {
    CFile::Remove(path);
  } catch (CException* e) {
    e->Delete();
  }
}

}  // namespace QV
