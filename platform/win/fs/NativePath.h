#pragma once
// Paths at the boundary between the module's Windows form and the Linux file system.
//
// Into the OS: ToNativePath turns "\" into "/" and maps a leading drive "X:" to a folder: "Z:" is
// the root "/", any other letter is $QV_DRIVE_<X> when set, else the folder "qv-drive-<x>" in the
// system temporary folder (made, owner-only, when missing). A rooted path without a drive and a
// relative path keep their place.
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
}  // namespace QV
