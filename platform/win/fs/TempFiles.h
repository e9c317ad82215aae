#pragma once
// The temporary folder and unique file names in a folder.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// The temporary folder in drive form with a trailing separator: $TMPDIR, else "/tmp". Answers its
// length, or the size needed (with the terminating zero) when `size` is too small; 0 on failure.
QV_API DWORD GetTempPathA(DWORD size, char* buffer);

// `folder` + "\" (when the folder lacks a separator at its end) + the whole `prefix` + four
// upper-case hexadecimal digits + ".tmp" into `out` (MAX_PATH characters). With `unique` 0 the
// digits are chosen so that the file is new, and it is made empty, exclusively (an existing name
// or a link is never opened) and readable by its owner only; the answer is its number. Otherwise
// the digits are those of `unique`, nothing is made and `unique` is answered. 0 on failure.
QV_API UINT GetTempFileNameA(const char* folder, const char* prefix, UINT unique, char* out);

namespace QV {
// The folder GetTempPathA answers (either form) in place of $TMPDIR; "" makes it fail; null
// returns to the normal answer.
QV_API void SetTempPathOverride(const char* folder);
}  // namespace QV
