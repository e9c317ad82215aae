#pragma once
// Failure of a file operation: the cause, the system's error number and the file's name.
#include "platform/com/Export.h"
#include "platform/mfc/core/CException.h"
#include "platform/mfc/core/CString.h"

class QV_API CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);
  ~CFileException() override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};
