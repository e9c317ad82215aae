#pragma once
// Growable array of TYPE over std::vector, so that element types with constructors and
// destructors (OCCT shapes, std::string) are constructed and destroyed properly. ARG_TYPE is the
// type in which Add and SetAt take an element. An index out of range or a negative size throws
// CInvalidArgException*.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CObject.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
  static_assert(!std::is_same<TYPE, bool>::value, "elements must be addressable");

 public:
  CArray() = default;
  ~CArray() override = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }

  // New elements are value-initialised (0 for numbers); elements past the new size are
  // destroyed. The growth hint is not needed over std::vector.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) AfxThrowInvalidArgException();
    m_items.resize(static_cast<size_t>(newSize));
  }

  // Appends and answers the new element's index; the element may be one of this array's.
  INT_PTR Add(ARG_TYPE element) {
    m_items.push_back(element);
    return GetSize() - 1;
  }

  TYPE& GetAt(INT_PTR index) { return m_items[Checked(index)]; }
  const TYPE& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
  TYPE& operator[](INT_PTR index) { return m_items[Checked(index)]; }
  const TYPE& operator[](INT_PTR index) const { return m_items[Checked(index)]; }
  void SetAt(INT_PTR index, ARG_TYPE element) { m_items[Checked(index)] = element; }

  void RemoveAll() { m_items.clear(); }

 private:
  size_t Checked(INT_PTR index) const {
    if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(index);
  }

  std::vector<TYPE> m_items;
};
