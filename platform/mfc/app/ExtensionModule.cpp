#include "platform/mfc/app/ExtensionModule.h"

#include <mutex>

#include "platform/mfc/app/CWinApp.h"

namespace {
// Registration runs when a module file is loaded, possibly before this file's own static objects
// are made; the state is made on first use.
struct State {
  std::mutex mutex;
  std::vector<QV::ExtensionModuleCall> calls;
  BOOL answer = TRUE;
};
State& GetState() {
  static State* s = new State;
  return *s;
}
}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  State& s = GetState();
  BOOL answer;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    answer = s.answer;
    s.calls.push_back({true, &state, module, FALSE, answer});
  }
  if (answer) {
    state.bInitialized = TRUE;
    state.hModule = module;
    QV::SetAfxInstanceHandle(module);
  }
  return answer;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
  State& s = GetState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.calls.push_back({false, &state, nullptr, all, TRUE});
}

namespace QV {
void SetAfxInitExtensionModuleAnswer(BOOL answer) {
  State& s = GetState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answer = answer;
}

std::vector<ExtensionModuleCall> ExtensionModuleCalls() {
  State& s = GetState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.calls;
}

void ClearExtensionModuleCalls() {
  State& s = GetState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.calls.clear();
}
}  // namespace QV
