#pragma once
// The one exception type of the COM layer: carries the failing status.
#include <exception>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"

class QV_API com_error : public std::exception {
 public:
  explicit com_error(HRESULT hr) : m_hr(hr) {}
  HRESULT Error() const { return m_hr; }
  const char* what() const noexcept override { return "com_error"; }

 private:
  HRESULT m_hr;
};
