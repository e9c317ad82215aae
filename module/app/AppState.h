#pragma once
// What the application library does with the host state object: the version key in the
// registry, the install folder, the module's files, the application's name and the log's set-up.
// Failures become numbered lines in the state object's log.
#include "host/basis/WXASMGeom.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/win/base/WinTypes.h"

namespace QV {
class LogFile;

class QV_API AppState {
 public:
  // The maker's product folder in the version key.
  static const char* const kProductFolder;  // "Morvane"
  static constexpr DWORD kLogLimit = 500000;

  explicit AppState(WXASMGeom& state) : m_state(state) {}

  // "SOFTWARE\Wexlan\Morvane\" and the version "major.minor"; without a version (0.0) the
  // version part is empty and the line "62" is logged.
  CString GetVersionKeyPath();
  // The version key under HKEY_LOCAL_MACHINE, read-only or with full access (made when missing);
  // null on failure (lines 57, 276, 277). The caller closes it.
  HKEY OpenVersionKey(bool readOnly);
  // Makes the version key when it cannot be opened for reading.
  bool CreateVersionKey();
  // The "InstallDir" value of the version key when it has at least 4 characters, else the drive
  // and folder of the module path (lines 54 for a missing key, 55 for a failed query).
  CString GetInstallDir();
  // The file of the current module, with short names resolved, cached in the state object;
  // `refresh` looks again. "" when there is none (line 367).
  CString GetModulePath(bool refresh);
  // The first that exists of: this module's own file (line 392 when not), the application's
  // file (393), the module path (394); then the install folder's "Bin\" + the product's file name.
  CString GetModuleFilePath();
  // The product's name without folder and extension, else the title of the module path.
  CString GetAppName();
  // Names the log after the module's file, opens it with the size limit 500000 when it is not
  // open yet, and gives it the state object's log level.
  void PrepareLog();
  // Prepares the log, then deletes its file.
  void RemoveLog();

  LogFile& Log();

 private:
  WXASMGeom& m_state;
};

}  // namespace QV
