#pragma once
// Base of the MFC-style exceptions. They are thrown by pointer (`throw new CFileException(...)`);
// the catcher owns the object and ends it with Delete().
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"

class QV_API CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL autoDelete = TRUE);
  ~CException() override;

  // Destroys the exception when it was made on the heap for throwing (auto-delete); an exception
  // made with autoDelete FALSE is left alone.
  void Delete();

 protected:
  BOOL m_bAutoDelete;
};
