#pragma once
// Ending the process. ExitProcess goes to one replaceable hook: std::exit unless a hook is set.
// Tests use QV::ExitProcessCapture, which records the code and throws ProcessExitRequested so
// that the test goes on.
#include <functional>
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// Runs the hook with `code`; when there is none, or the hook returns, the process exits with it.
[[noreturn]] QV_API void WINAPI ExitProcess(UINT code);

namespace QV {

using ExitProcessHook = std::function<void(UINT code)>;

// Replaces the hook and answers the previous one. An empty hook restores std::exit.
QV_API ExitProcessHook SetExitProcessHook(ExitProcessHook hook);

// What the capture throws instead of ending the process. It derives from neither std::exception
// nor Standard_Failure, so that no typed catch on the way swallows it.
struct ProcessExitRequested {
  UINT code;
};

// While it lives, each ExitProcess is recorded and throws ProcessExitRequested. The hook that was
// set before is restored on destruction.
class QV_API ExitProcessCapture {
 public:
  ExitProcessCapture();
  ~ExitProcessCapture();
  ExitProcessCapture(const ExitProcessCapture&) = delete;
  ExitProcessCapture& operator=(const ExitProcessCapture&) = delete;

  // The codes of the requested exits, in order.
  const std::vector<UINT>& Codes() const { return m_codes; }

 private:
  std::vector<UINT> m_codes;
  ExitProcessHook m_previous;
};

}  // namespace QV
