/*
 * Stores its own CString for each text, so the caller's buffer may go away after Add or SetAt. A
 * null text is kept as an empty string.
 */
#include "platform/mfc/core/CStringArray.h"

#include "platform/mfc/core/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CStringArray, CObject)

CStringArray::CStringArray() = default;

CStringArray::~CStringArray() = default;

INT_PTR CStringArray::Add(const char* text) {
  m_items.emplace_back(text);
  return GetSize() - 1;
}

// The reference points into the vector; a later Add or RemoveAll can invalidate it.
const CString& CStringArray::GetAt(INT_PTR index) const {
  if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
  return m_items[static_cast<size_t>(index)];
}

void CStringArray::SetAt(INT_PTR index, const char* text) {
  if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
  m_items[static_cast<size_t>(index)] = text;
}

void CStringArray::RemoveAll() { m_items.clear(); }
