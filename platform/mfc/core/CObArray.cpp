/*
 * Keeps the pointers in a vector and sends indexed access through Checked, which turns a valid
 * signed index into a vector subscript. Shrinking or clearing drops pointers without deleting
 * their objects.
 */
#include "platform/mfc/core/CObArray.h"

#include "platform/mfc/core/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CObArray, CObject)

CObArray::CObArray() = default;

CObArray::~CObArray() = default;

size_t CObArray::Checked(INT_PTR index) const {
  // Tested while still signed, since a negative index cast to size_t would become a huge one.
  if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
  return static_cast<size_t>(index);
}

void CObArray::SetSize(INT_PTR newSize, INT_PTR) {
  if (newSize < 0) AfxThrowInvalidArgException();
  m_items.resize(static_cast<size_t>(newSize), nullptr);
}

INT_PTR CObArray::Add(CObject* element) {
  m_items.push_back(element);
  return GetSize() - 1;
}

CObject* CObArray::GetAt(INT_PTR index) const { return m_items[Checked(index)]; }

void CObArray::SetAt(INT_PTR index, CObject* element) { m_items[Checked(index)] = element; }

// The reference is into the vector, so growing the array can invalidate it.
CObject*& CObArray::operator[](INT_PTR index) { return m_items[Checked(index)]; }

CObject* CObArray::operator[](INT_PTR index) const { return m_items[Checked(index)]; }

void CObArray::RemoveAll() { m_items.clear(); }
