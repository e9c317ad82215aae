#pragma once
// The process environment as the C run-time of Windows offers it. Values are kept exactly as
// given in an overlay that getenv_s reads first; names not in the overlay are read from the
// process environment. _putenv also sets the process environment (so that OCCT finds its
// variables there), with two differences: "PATH" stays in the overlay only (a Windows search
// path would corrupt the process's own), and the values of "CASROOT" and of the "CSF_"
// variables, which are folders and files, reach the process in native form (ToNativePath).
#include <cstddef>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// "NAME=value" sets the variable, "NAME=" removes it. 0, or -1 (nothing changed) for a null
// text, one without "=" or one with an empty name.
QV_API int _putenv(const char* assignment);

// The value of `name` into `buffer` (`size` characters, the terminating zero included), its
// size with the zero into `*length`. An absent variable answers 0 with `*length` 0 and an empty
// buffer; a null buffer with size 0 asks for the size only (0, `*length` = size needed, or 0 when
// absent). A buffer too small answers ERANGE with `*length` = size needed and an empty buffer.
// EINVAL for a null `length` or `name`, or a buffer that does not match its size.
QV_API errno_t getenv_s(size_t* length, char* buffer, size_t size, const char* name);

namespace QV {
// Forgets every value of the overlay; the process environment keeps what it holds.
QV_API void ResetEnvironmentOverlay();
}  // namespace QV
