#pragma once
// Message boxes without a window system: each call is recorded, echoed as one line on stderr and
// answered with IDOK or the next scripted answer.
#include <string>
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

QV_API int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

namespace QV {
struct MessageBoxCall {
  std::string text;
  std::string caption;
  UINT type;
};
// Every box shown since the last clear, in order.
QV_API std::vector<MessageBoxCall> MessageBoxCalls();
// Forgets the recorded boxes and the scripted answers.
QV_API void ClearMessageBoxes();
// The next box answers `answer` (answers queue up in order).
QV_API void ScriptMessageBoxAnswer(int answer);
// Whether boxes are echoed on stderr (on at start).
QV_API void SetMessageBoxEcho(bool echo);
}  // namespace QV
