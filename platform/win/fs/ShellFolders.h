#pragma once
// The user's and the common application-data folders, and the user name.
//
// CSIDL_APPDATA is $QV_APPDATA, else $XDG_CONFIG_HOME, else ~/.config; CSIDL_COMMON_APPDATA is
// $QV_COMMON_APPDATA, else the folder "qv-common" in $XDG_STATE_HOME, else in ~/.local/state. Both
// are the current user's own: made owner-only when missing, as the shell's own folders always
// exist, and refused (the call fails, last error ERROR_ACCESS_DENIED) when they belong to someone
// else or their group or others may write them (QV::MakeOwnFolder). They are answered in drive
// form without a trailing separator. Other folder ids fail.
#include <string>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// `out` receives MAX_PATH characters. `create` is accepted and changes nothing.
QV_API BOOL SHGetSpecialFolderPathA(HWND owner, char* out, int csidl, BOOL create);
// S_OK, or E_FAIL (0x80004005) with `out` emptied.
QV_API HRESULT SHGetFolderPathA(HWND owner, int csidl, HANDLE token, DWORD flags, char* out);
// The login name. FALSE (last error ERROR_INSUFFICIENT_BUFFER, *size the size needed) when it
// does not fit into *size characters with its terminating zero.
QV_API BOOL GetUserNameA(char* buffer, DWORD* size);

namespace QV {
enum class ShellFolderAnswer { Normal, Fail, OneCharacter };
// How both shell calls answer for `csidl` from now on (OneCharacter: the folder "\").
QV_API void SetShellFolderAnswer(int csidl, ShellFolderAnswer answer);
// The name GetUserNameA answers in place of the login name ("" makes it fail); null returns to
// the login name.
QV_API void SetUserNameOverride(const char* name);
// Back to the normal answers for every folder and the login name.
QV_API void ResetShellFolderHooks();
}  // namespace QV
