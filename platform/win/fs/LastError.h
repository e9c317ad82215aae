#pragma once
// The calling thread's last error and the system's texts for error numbers. Every stand-in that
// touches the operating system sets the last error on failure, mapped from errno.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MOD_NOT_FOUND = 126;

QV_API DWORD GetLastError();
QV_API void SetLastError(DWORD code);

// Only FORMAT_MESSAGE_FROM_SYSTEM is served: the English text of `code` followed by "\r\n", or
// "Unknown error N.\r\n". Answers the number of characters written without the terminating zero,
// or 0 (last error ERROR_INSUFFICIENT_BUFFER) when the text does not fit into `size` characters.
QV_API DWORD FormatMessageA(DWORD flags, const void* source, DWORD code, DWORD languageId, char* buffer, DWORD size,
                            void* arguments);

namespace QV {
// The Windows error number for an errno value: ENOENT 2, ENOTDIR 3, EACCES and EPERM 5, EISDIR 5,
// EEXIST 183, anything else 31.
QV_API DWORD ErrorFromErrno(int err);
// SetLastError(ErrorFromErrno(err)).
QV_API void SetLastErrorFromErrno(int err);
}  // namespace QV
