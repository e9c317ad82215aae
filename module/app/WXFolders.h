#pragma once
// The folders where the maker's applications keep their data, temporary file names and the
// system's text for the last error.
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/win/base/WinTypes.h"

namespace QV {

class QV_API WXFolders {
 public:
  // The maker's folder name under the application-data folders.
  static const char* const kMaker;  // "Wexlan"

  // The user's application-data folder + "\Wexlan" (no trailing separator); with `create` it is
  // made when missing. Without a shell folder: "C:\Documents and Settings\<user>\Application
  // Data\Wexlan", or "" without a user name.
  static CString GetUserDataFolder(bool create);
  // The common application-data folder + "\Wexlan". Flags added to *flags (when given): 4 the
  // shell failed, 2 it gave one character or less (both fall back to "C:\Documents and
  // Settings\All Users\Application Data\Wexlan"), 8 the folder was made, 16 making it failed.
  static CString GetCommonDataFolder(bool create, DWORD* flags = nullptr);
  // The common folder + "\7.5". With `create`, a missing folder adds flag 32 and is made when
  // its parent exists (flag 64 when that fails), else flag 128.
  static CString GetVersionFolder(bool create, DWORD* flags = nullptr);
  // The system's temporary folder with a trailing separator; "" on failure.
  static CString GetTempFolder();
  // The temporary folder + "qvk" + a new GUID + "." + the extension (".tmp" without one). With
  // `create` the file is made empty, exclusively and readable by its owner only; "" when that
  // fails.
  static CString MakeTempFileName(bool create, const char* extension = nullptr);
  // The system's text for GetLastError() without its line end; "" when it is 0.
  static CString GetLastErrorText();
};

}  // namespace QV
