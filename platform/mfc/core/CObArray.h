#pragma once
// Growable array of CObject pointers. It never owns the objects. An index out of range or a
// negative size throws CInvalidArgException*.
#include <cstddef>
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"

class QV_API CObArray : public CObject {
  DECLARE_DYNAMIC(CObArray)
 public:
  CObArray();
  ~CObArray() override;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  // New elements are null.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
  // Appends and answers the new element's index.
  INT_PTR Add(CObject* element);
  CObject* GetAt(INT_PTR index) const;
  void SetAt(INT_PTR index, CObject* element);
  CObject*& operator[](INT_PTR index);
  CObject* operator[](INT_PTR index) const;
  void RemoveAll();

 private:
  size_t Checked(INT_PTR index) const;

  std::vector<CObject*> m_items;
};
