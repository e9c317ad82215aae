#pragma once
// The local time, read from a clock that tests can fix.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1-12
  WORD wDayOfWeek;  // 0 Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

QV_API void GetLocalTime(SYSTEMTIME* time);

namespace QV {
// GetLocalTime answers `time` from now on; null returns to the real clock.
QV_API void SetFixedLocalTime(const SYSTEMTIME* time);
}  // namespace QV
