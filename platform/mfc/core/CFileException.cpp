/*
 * Fills the exception's fields and registers its class record; a null file name is stored as empty
 * text.
 */
#include "platform/mfc/core/CFileException.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

CFileException::~CFileException() = default;
