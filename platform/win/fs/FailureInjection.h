#pragma once
// Forced failures of file-system stand-ins, for tests that run where no permission makes a call
// fail. A stand-in asks CallMustFail with its name ("CreateDirectoryA", "CFile::Open",
// "CFile::Read", "CFile::Write", "CFile::Rename", "CFile::Remove", "CStdioFile::ReadString",
// "GetTempFileNameA" ...) on every call.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

namespace QV {
// From the `nth` following call of `name` on (1 is the next one), `count` calls fail with `error`
// (count -1: every call from then on).
QV_API void FailCall(const char* name, int nth = 1, int count = 1, DWORD error = ERROR_ACCESS_DENIED);
// Forgets every planned failure and every call count.
QV_API void ClearCallFailures();
// Counts one call of `name`; true, with the last error set to the planned error, when it must fail.
QV_API bool CallMustFail(const char* name);
}  // namespace QV
