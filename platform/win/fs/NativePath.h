#pragma once
// Paths at the boundary between the module's Windows form and the Linux file system.
//
// Into the OS: ToNativePath turns "\" into "/" and maps a leading drive "X:" to a folder: "Z:" is
// the root "/", any other letter is $QV_DRIVE_<X> when set, else the folder "qv-drive-<x>" in the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share). That folder is the current user's
// own (see MakeOwnFolder); when it is not, the path maps to "" and every file call on it fails. A
// rooted path without a drive and a relative path keep their place.
//
// Out of the OS: every folder or file that a stand-in returns is in drive form, "Z:" followed by
// the absolute native path with "/" turned into "\" ("/home/u/x" is "Z:\home\u\x").
#include <string>

#include "platform/com/Export.h"

namespace QV {
QV_API std::string ToNativePath(const char* path);
inline std::string ToNativePath(const std::string& path) { return ToNativePath(path.c_str()); }
// The drive form of a native path; a relative one is taken from the current folder.
QV_API std::string ToReturnedPath(const std::string& nativePath);
// $TMPDIR when set, else "/tmp"; native, without a trailing "/".
QV_API std::string SystemTempFolder();
// The folder in the environment variable `variable` when it holds an absolute path, else the
// home folder ($HOME, else the account's) + "/" + `underHome`; "" when no home is known.
QV_API std::string UserBaseFolder(const char* variable, const char* underHome);
// Makes the native folder `native` and its missing parents owner-only (0700) when it is missing.
// True when it is then a folder (a final link is followed) that belongs to the current user and
// that neither its group nor others may write; otherwise false, with the last error set
// (ERROR_ACCESS_DENIED for a folder of someone else's).
QV_API bool MakeOwnFolder(const std::string& native);
}  // namespace QV
