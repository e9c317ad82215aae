#pragma once
// Raised for an invalid argument: a null position while walking a list, an index out of range.
#include "platform/com/Export.h"
#include "platform/mfc/core/CException.h"

class QV_API CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  CInvalidArgException();
  ~CInvalidArgException() override;
};

// Throws a new CInvalidArgException by pointer.
[[noreturn]] QV_API void AfxThrowInvalidArgException();
