/*
 * Fills the exception's fields and registers its class record; a null archive name is stored as
 * empty text.
 */
#include "platform/mfc/core/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, const char* archiveName) : m_cause(cause), m_strFileName(archiveName) {}

CArchiveException::~CArchiveException() = default;
