#pragma once
// Path text functions of the C run-time and of the shell's path helpers. Pure text: nothing here
// touches the file system.
#include <cstddef>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// Splits `path` into drive ("X:" or empty), folder (with its trailing separator), name and
// extension (with its dot: the text from the last "." after the last separator). Any output may
// be null with a size of 0. EINVAL for a null path or a null output with a size, ERANGE (every
// output emptied) when a part does not fit.
QV_API errno_t _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* name,
                            size_t nameSize, char* ext, size_t extSize);

// Joins `folder` and `file` with "\" and resolves "." and ".." steps into `out` (MAX_PATH
// characters). A `file` with a drive or a network prefix wins; a `file` that begins with "\" is
// joined to the root of the folder's drive. Answers `out`, or null (out emptied) when the result
// does not fit or both inputs are null.
QV_API char* PathCombineA(char* out, const char* folder, const char* file);
