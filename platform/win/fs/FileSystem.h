#pragma once
// Folders and file attributes. Paths may use either separator and drive form (see NativePath.h);
// failures set the last error.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

struct SECURITY_ATTRIBUTES;

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// Makes one folder; its parent must exist. The security attributes are ignored.
QV_API BOOL CreateDirectoryA(const char* path, SECURITY_ATTRIBUTES* security);
// Removes an empty folder.
QV_API BOOL RemoveDirectoryA(const char* path);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for anything else that exists,
// INVALID_FILE_ATTRIBUTES when nothing is there. Links are followed.
QV_API DWORD GetFileAttributesA(const char* path);
// Removes a file (a link itself, never its target); not a folder.
QV_API BOOL DeleteFileA(const char* path);

namespace QV {
// True when anything is at `path` itself, a link included even when it leads nowhere (not
// followed).
QV_API bool EntryExists(const char* path);
}  // namespace QV
