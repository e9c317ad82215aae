/*
 * Implements the lock with a recursive timed mutex, blocking for INFINITE and otherwise giving up
 * after the effective timeout.
 */
#include "platform/mfc/file/CMutex.h"

#include <chrono>

IMPLEMENT_DYNAMIC(CMutex, CSyncObject)

CMutex::CMutex(BOOL initiallyOwn, const char* name, SECURITY_ATTRIBUTES*) : m_name(name) {
  if (initiallyOwn) m_mutex.lock();
}

CMutex::~CMutex() = default;

BOOL CMutex::Lock(DWORD timeout) {
  DWORD ms = QV::EffectiveLockTimeout(timeout);
  if (ms == INFINITE) {
    m_mutex.lock();
    return TRUE;
  }
  return m_mutex.try_lock_for(std::chrono::milliseconds(ms)) ? TRUE : FALSE;
}

BOOL CMutex::Unlock() {
  // The calling thread must own the mutex; otherwise the behaviour is undefined.
  m_mutex.unlock();
  return TRUE;
}
