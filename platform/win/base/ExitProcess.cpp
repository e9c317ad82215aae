/*
 * Ends the process through a replaceable hook, which can prevent the exit only by not returning,
 * as the capture does by throwing.
 */
#include "platform/win/base/ExitProcess.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace {
std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}
QV::ExitProcessHook& Hook() {
  static QV::ExitProcessHook hook;
  return hook;
}
}  // namespace

void WINAPI ExitProcess(UINT code) {
  QV::ExitProcessHook hook;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    // The hook is copied and run outside the lock, so it may itself call SetExitProcessHook, which
    // takes the same non-recursive mutex.
    hook = Hook();
  }
  if (hook) hook(code);
  std::exit(static_cast<int>(code));
}

namespace QV {

ExitProcessHook SetExitProcessHook(ExitProcessHook hook) {
  std::lock_guard<std::mutex> lock(HookMutex());
  return std::exchange(Hook(), std::move(hook));
}

ExitProcessCapture::ExitProcessCapture()
    : m_previous(SetExitProcessHook([this](UINT code) {
        m_codes.push_back(code);
        throw ProcessExitRequested{code};
      })) {}

ExitProcessCapture::~ExitProcessCapture() { SetExitProcessHook(std::move(m_previous)); }

}  // namespace QV
