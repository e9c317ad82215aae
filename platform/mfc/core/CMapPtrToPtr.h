#pragma once
// Map from pointer to pointer. It never owns keys or values. Iteration runs in the order in
// which the keys were first set; a POSITION is the node of the next entry, so removing the entry
// just returned by GetNextAssoc leaves the walk intact.
#include <unordered_map>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/Position.h"

class QV_API CMapPtrToPtr : public CObject {
  DECLARE_DYNAMIC(CMapPtrToPtr)
 public:
  explicit CMapPtrToPtr(INT_PTR blockSize = 10);
  ~CMapPtrToPtr() override;

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_index.size()); }

  // TRUE with the key's value in `value`; FALSE (value untouched) for a missing key.
  BOOL Lookup(void* key, void*& value) const;
  // Sets the value of a new key (appended to the order) or replaces that of an existing one
  // (its place in the order is kept).
  void SetAt(void* key, void* value);
  // FALSE when the key was missing.
  BOOL RemoveKey(void* key);
  void RemoveAll();

  // Null for an empty map.
  POSITION GetStartPosition() const;
  // The entry at `pos`, moving `pos` to the next one (null after the last). A null `pos` throws
  // CInvalidArgException*.
  void GetNextAssoc(POSITION& pos, void*& key, void*& value) const;

 private:
  struct Node;

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  std::unordered_map<void*, Node*> m_index;
};
