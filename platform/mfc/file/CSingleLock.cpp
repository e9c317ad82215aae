/*
 * Pairs one successful take with one release through m_locked.
 */
#include "platform/mfc/file/CSingleLock.h"

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object) {
  if (initialLock) Lock();
}

CSingleLock::~CSingleLock() { Unlock(); }

BOOL CSingleLock::Lock(DWORD timeout) {
  // Taking a recursive mutex twice would need two releases.
  if (m_locked) return TRUE;
  if (!m_object) return FALSE;
  m_locked = m_object->Lock(timeout);
  return m_locked;
}

BOOL CSingleLock::Unlock() {
  if (!m_locked || !m_object) return FALSE;
  // If the object refuses, m_locked stays set and the destructor tries again.
  m_locked = !m_object->Unlock();
  return TRUE;
}
