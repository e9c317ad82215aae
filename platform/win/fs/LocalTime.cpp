/*
 * Answers the local time from a fixed value when one is set, otherwise from the system clock split
 * by localtime_r.
 */
#include "platform/win/fs/LocalTime.h"

#include <ctime>
#include <mutex>
#include <optional>

#include <sys/time.h>

namespace {
std::mutex g_mutex;
std::optional<SYSTEMTIME> g_fixed;
}  // namespace

void GetLocalTime(SYSTEMTIME* time) {
  if (!time) return;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_fixed) {
      *time = *g_fixed;
      return;
    }
  }
  timeval now;
  ::gettimeofday(&now, nullptr);
  std::tm parts;
  time_t seconds = now.tv_sec;
  ::localtime_r(&seconds, &parts);
  // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
  time->wYear = WORD(parts.tm_year + 1900);
  time->wMonth = WORD(parts.tm_mon + 1);
  time->wDayOfWeek = WORD(parts.tm_wday);
  time->wDay = WORD(parts.tm_mday);
  time->wHour = WORD(parts.tm_hour);
  time->wMinute = WORD(parts.tm_min);
  time->wSecond = WORD(parts.tm_sec);
  // Division cuts down, so 999999 microseconds give 999, never 1000.
  time->wMilliseconds = WORD(now.tv_usec / 1000);
}

namespace QV {
void SetFixedLocalTime(const SYSTEMTIME* time) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (time)
    g_fixed = *time;
  else
    g_fixed.reset();
}
}  // namespace QV
