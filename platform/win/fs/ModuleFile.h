#pragma once
// The files of loaded modules. A module's handle is the base address of its loaded image.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// The file of module `module` in drive form, or of the executable for a null handle, into `out`.
// Answers the length; a text that does not fit is cut to size - 1 characters and `size` is
// answered (last error ERROR_INSUFFICIENT_BUFFER). An unknown handle answers 0 (last error
// ERROR_MOD_NOT_FOUND).
QV_API DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD size);

namespace QV {
// The handle of the loaded module that holds `address` (a function or variable of it), or null.
QV_API HMODULE ModuleHandleOf(const void* address);
// GetModuleFileNameA answers `path` (as given) for `module`; a null path makes it fail as for an
// unknown handle.
QV_API void SetModuleFileOverride(HMODULE module, const char* path);
QV_API void ClearModuleFileOverrides();
}  // namespace QV
