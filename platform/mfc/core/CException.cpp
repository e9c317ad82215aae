/*
 * Keeps the auto-delete flag and frees the object in Delete only when that flag is set.
 */
#include "platform/mfc/core/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

CException::~CException() = default;

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}
