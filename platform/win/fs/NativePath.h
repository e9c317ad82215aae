#pragma once
// Paths at the boundary between the module's Windows form and the Linux file system.
//
// Into the OS: ToNativePath turns "\" into "/" and maps a leading drive "X:" to a folder: "Z:" is
// the root "/", any other letter is $QV_DRIVE_<X> when set, else the folder "qv-drive-<x>" in the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share). That folder is the current user's
// own (see MakeOwnFolder); when it is not, the path maps to "" and every file call on it fails.
// Within such a drive "." and ".." steps are resolved by name and never lead above its folder. A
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
// Makes the native folder `native` and its missing parents owner-only (0700) when it is missing
// (not where a link leads). True when it is then a folder (links are followed) that belongs to
// the current user and that neither its group nor others may write, and when no one but the user
// and root can change any folder on the way to it (each belongs to one of them and may be written
// by others only when it is sticky, by its group only when that is the user's own group with no
// one else in it; a link on the way belongs to one of them too); otherwise false, with the last
// error set (ERROR_ACCESS_DENIED for a folder that someone else may change).
QV_API bool MakeOwnFolder(const std::string& native);
}  // namespace QV
