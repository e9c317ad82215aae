#pragma once
// Cursors without a window system: one fixed handle per cursor id, and a record of every cursor
// set, so that the order of wait and arrow cursors can be checked.
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// The handle of a system cursor (IDC_ARROW, IDC_WAIT); null for other ids or with an instance.
QV_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR id);
inline HCURSOR LoadCursor(HINSTANCE instance, LPCSTR id) { return LoadCursorA(instance, id); }
// Makes `cursor` current and answers the previous one (null at start).
QV_API HCURSOR SetCursor(HCURSOR cursor);

namespace QV {
// Every cursor set since the last clear, in order.
QV_API std::vector<HCURSOR> CursorsSet();
// Forgets the record; the current cursor becomes null.
QV_API void ClearCursors();
}  // namespace QV
