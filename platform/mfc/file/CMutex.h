#pragma once
// A mutex that its owner thread may take again (each Lock needs its Unlock), as a Windows mutex.
// It serves the threads of this process; a name is accepted and not shared between processes.
#include <mutex>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/file/CSyncObject.h"

struct SECURITY_ATTRIBUTES;

class QV_API CMutex : public CSyncObject {
  DECLARE_DYNAMIC(CMutex)
 public:
  explicit CMutex(BOOL initiallyOwn = FALSE, const char* name = nullptr, SECURITY_ATTRIBUTES* security = nullptr);
  ~CMutex() override;

  BOOL Lock(DWORD timeout = INFINITE) override;
  BOOL Unlock() override;

 private:
  std::recursive_timed_mutex m_mutex;
  CString m_name;
};
