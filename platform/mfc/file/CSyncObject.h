#pragma once
// Base of the synchronisation objects. Lock waits at most `timeout` milliseconds (INFINITE: no
// limit); tests may replace every finite timeout by a short one.
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"

constexpr DWORD INFINITE = 0xFFFFFFFFu;

class QV_API CSyncObject : public CObject {
  DECLARE_DYNAMIC(CSyncObject)
 public:
  ~CSyncObject() override;
  virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
  virtual BOOL Unlock() = 0;

 protected:
  CSyncObject() = default;
};

namespace QV {
// Every finite lock timeout becomes `ms` from now on; INFINITE returns to the timeouts as asked.
QV_API void SetLockTimeoutOverride(DWORD ms);
// The timeout a lock asked for `requested` milliseconds waits.
QV_API DWORD EffectiveLockTimeout(DWORD requested);
}  // namespace QV
