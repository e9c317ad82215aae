#pragma once
// Failure of an archive: the cause and the name of the archive's file.
#include "platform/com/Export.h"
#include "platform/mfc/core/CException.h"
#include "platform/mfc/core/CString.h"

class QV_API CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none = 0,
    genericException = 1,
    readOnly = 2,
    endOfFile = 3,
    writeOnly = 4,
    badIndex = 5,
    badClass = 6,
    badSchema = 7,
    bufferFull = 8,
  };

  explicit CArchiveException(int cause = none, const char* archiveName = nullptr);
  ~CArchiveException() override;

  int m_cause;
  CString m_strFileName;
};
