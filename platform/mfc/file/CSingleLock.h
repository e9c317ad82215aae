#pragma once
// Scoped use of one synchronisation object: what this lock took is given back on Unlock and at
// the end of its life.
#include "platform/com/Export.h"
#include "platform/mfc/file/CSyncObject.h"

class QV_API CSingleLock {
 public:
  explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
  ~CSingleLock();
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  // TRUE when the object was obtained within `timeout` ms (at once when this lock holds it).
  BOOL Lock(DWORD timeout = INFINITE);
  // FALSE when this lock does not hold the object.
  BOOL Unlock();
  BOOL IsLocked() const { return m_locked; }

 private:
  CSyncObject* m_object;
  BOOL m_locked = FALSE;
};
