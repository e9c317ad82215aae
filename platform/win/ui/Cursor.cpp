/*
 * Hands out the addresses of two static objects as cursor handles and logs each cursor that is
 * set. The current cursor and the log change together under one mutex, so the log's order matches
 * the order in which cursors became current.
 */
#include "platform/win/ui/Cursor.h"

#include <cstdint>
#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<HCURSOR> g_set;
HCURSOR g_current = nullptr;

// Fixed, distinct handles: the two system cursors of the module.
QV::HcursorTag g_arrow;
QV::HcursorTag g_wait;
}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR id) {
  if (instance) return nullptr;
  if (id == IDC_ARROW) return &g_arrow;
  if (id == IDC_WAIT) return &g_wait;
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(g_mutex);
  HCURSOR previous = g_current;
  g_current = cursor;
  // Null and repeated cursors are logged too.
  g_set.push_back(cursor);
  return previous;
}

namespace QV {
std::vector<HCURSOR> CursorsSet() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_set;
}
void ClearCursors() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_set.clear();
  g_current = nullptr;
}
}  // namespace QV
