/*
 * Keeps one process-wide timeout override: once set to 50, requests for 10 or 5000 both become 50,
 * while INFINITE stays.
 */
#include "platform/mfc/file/CSyncObject.h"

#include <atomic>

IMPLEMENT_DYNAMIC(CSyncObject, CObject)

CSyncObject::~CSyncObject() = default;

namespace QV {
namespace {
std::atomic<DWORD> g_override{INFINITE};
}
void SetLockTimeoutOverride(DWORD ms) { g_override = ms; }
DWORD EffectiveLockTimeout(DWORD requested) {
  DWORD o = g_override;
  return requested == INFINITE || o == INFINITE ? requested : o;
}
}  // namespace QV
