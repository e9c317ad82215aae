#pragma once
// Linked list of untyped pointers. It never owns its elements. A POSITION is the node of an
// element and stays valid while that node lives (until RemoveAll or the list's end).
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/Position.h"

class QV_API CPtrList : public CObject {
  DECLARE_DYNAMIC(CPtrList)
 public:
  explicit CPtrList(INT_PTR blockSize = 10);
  ~CPtrList() override;

  INT_PTR GetCount() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }

  // The first element; an empty list throws CInvalidArgException*.
  void*& GetHead();
  void* GetHead() const;

  POSITION AddTail(void* element);
  // Appends the elements of `other` in order (`other` may be this list: its elements are then
  // appended once). A null list throws CInvalidArgException*.
  void AddTail(CPtrList* other);

  POSITION GetHeadPosition() const;
  // The element at `pos`, moving `pos` to the next one (null after the last). A null `pos`
  // throws CInvalidArgException*.
  void*& GetNext(POSITION& pos);
  void* GetNext(POSITION& pos) const;
  // The element at `pos`; a null `pos` throws CInvalidArgException*.
  void*& GetAt(POSITION pos);
  void* GetAt(POSITION pos) const;

  void RemoveAll();

 private:
  struct Node;
  static Node* NodeAt(POSITION pos);

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};
