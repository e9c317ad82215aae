/*
 * Throws a heap-made exception with auto-delete on, so the catcher's Delete() frees it.
 */
#include "platform/mfc/core/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

CInvalidArgException::CInvalidArgException() = default;

CInvalidArgException::~CInvalidArgException() = default;

void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
