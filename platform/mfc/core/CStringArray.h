#pragma once
// Growable array of CString. An index out of range throws CInvalidArgException*.
#include <cstddef>
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"

class QV_API CStringArray : public CObject {
  DECLARE_DYNAMIC(CStringArray)
 public:
  CStringArray();
  ~CStringArray() override;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  // Appends and answers the new element's index.
  INT_PTR Add(const char* text);
  const CString& GetAt(INT_PTR index) const;
  void SetAt(INT_PTR index, const char* text);
  void RemoveAll();

 private:
  std::vector<CString> m_items;
};
