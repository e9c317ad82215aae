#pragma once
// Typed view of a pointer array such as CObArray: elements go in and come out as TYPE (a pointer
// to a CObject class). It never owns the objects. The conversions are static casts, so classes
// whose CObject part is not at their start come back at the right address; for the same reason
// the writable operator[] answers an element reference object rather than a raw TYPE&.
#include "platform/win/base/WinTypes.h"

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  // One element of the array: reads as TYPE, assigns through SetAt.
  class ElementRef {
   public:
    ElementRef(CTypedPtrArray& owner, INT_PTR index) : m_owner(owner), m_index(index) {}
    operator TYPE() const { return m_owner.GetAt(m_index); }  // NOLINT: implicit by design
    TYPE operator->() const { return m_owner.GetAt(m_index); }
    ElementRef& operator=(TYPE element) {
      m_owner.SetAt(m_index, element);
      return *this;
    }
    ElementRef& operator=(const ElementRef& other) { return *this = static_cast<TYPE>(other); }

   private:
    CTypedPtrArray& m_owner;
    INT_PTR m_index;
  };

  TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
  void SetAt(INT_PTR index, TYPE element) { BASE_CLASS::SetAt(index, element); }
  INT_PTR Add(TYPE element) { return BASE_CLASS::Add(element); }
  TYPE operator[](INT_PTR index) const { return GetAt(index); }
  ElementRef operator[](INT_PTR index) { return ElementRef(*this, index); }
};
