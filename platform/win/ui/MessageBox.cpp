/*
 * Keeps a record of message box calls and a queue of scripted answers, with one mutex guarding
 * both and the echo flag, so scripting, showing and reading may come from different threads.
 */
#include "platform/win/ui/MessageBox.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<QV::MessageBoxCall> g_calls;
std::deque<int> g_answers;
bool g_echo = true;
}  // namespace

int MessageBoxA(HWND, const char* text, const char* caption, UINT type) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls.push_back({text ? text : "", caption ? caption : "", type});
  if (g_echo) std::fprintf(stderr, "[message box] %s: %s\n", caption ? caption : "", text ? text : "");
  int answer = IDOK;
  // Each box uses up one scripted answer, passed on unchecked even if it is neither IDOK nor
  // IDCANCEL.
  if (!g_answers.empty()) {
    answer = g_answers.front();
    g_answers.pop_front();
  }
  return answer;
}

namespace QV {
std::vector<MessageBoxCall> MessageBoxCalls() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_calls;
}
void ClearMessageBoxes() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls.clear();
  g_answers.clear();
}
void ScriptMessageBoxAnswer(int answer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_answers.push_back(answer);
}
void SetMessageBoxEcho(bool echo) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_echo = echo;
}
}  // namespace QV
