/*
 * Holds one error number for each thread and turns numbers into text. System call failures enter
 * through SetLastErrorFromErrno, which maps errno before storing it. FormatMessageA takes its code
 * as an argument and does not read the stored number, but overwrites it when it fails, so callers
 * fetch GetLastError first.
 */
#include "platform/win/fs/LastError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
thread_local DWORD t_lastError = 0;

const char* SystemText(DWORD code) {
  switch (code) {
    case 0:
      return "The operation completed successfully.";
    case 2:
      return "The system cannot find the file specified.";
    case 3:
      return "The system cannot find the path specified.";
    case 5:
      return "Access is denied.";
    case 6:
      return "The handle is invalid.";
    case 31:
      return "A device attached to the system is not functioning.";
    case 33:
      return "The process cannot access the file because another process has locked a portion of the file.";
    case 122:
      return "The data area passed to a system call is too small.";
    case 126:
      return "The specified module could not be found.";
    case 183:
      return "Cannot create a file when that file already exists.";
    case 234:
      return "More data is available.";
    default:
      // Null tells FormatMessageA to compose the "Unknown error" text from the number.
      return nullptr;
  }
}
}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

DWORD FormatMessageA(DWORD flags, const void*, DWORD code, DWORD, char* buffer, DWORD size, void*) {
  // Flags other than FORMAT_MESSAGE_FROM_SYSTEM are not looked at.
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer) {
    SetLastError(ERROR_GEN_FAILURE);
    return 0;
  }
  std::string text;
  if (const char* known = SystemText(code)) {
    text = known;
  } else {
    text = "Unknown error " + std::to_string(code) + ".";
  }
  text += "\r\n";
  // The terminating zero needs room too: code 5 gives 17 characters plus "\r\n", so size 20
  // succeeds and answers 19, while size 19 fails and leaves the buffer untouched.
  if (text.size() + 1 > size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

namespace QV {
DWORD ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    // Distinct causes such as ENOSPC and ENOTEMPTY become the same number here, so the original
    // errno cannot be recovered from it.
    default:
      return ERROR_GEN_FAILURE;
  }
}
void SetLastErrorFromErrno(int err) { SetLastError(ErrorFromErrno(err)); }
}  // namespace QV
