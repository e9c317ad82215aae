/*
 * Pairs a hash index with a doubly linked list over the same nodes: the index finds a key's node,
 * the list keeps the order of iteration. Each change must update both together, or a lookup or a
 * walk would reach a deleted node.
 */
#include "platform/mfc/core/CMapPtrToPtr.h"

#include "platform/mfc/core/CInvalidArgException.h"

struct CMapPtrToPtr::Node {
  Node* prev;
  Node* next;
  void* key;
  void* value;
};

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

CMapPtrToPtr::CMapPtrToPtr(INT_PTR) {}

CMapPtrToPtr::~CMapPtrToPtr() { RemoveAll(); }

BOOL CMapPtrToPtr::Lookup(void* key, void*& value) const {
  const auto it = m_index.find(key);
  if (it == m_index.end()) return FALSE;
  value = it->second->value;
  return TRUE;
}

void CMapPtrToPtr::SetAt(void* key, void* value) {
  // Indexing creates a null slot for a new key, so a null slot means that no node exists yet.
  Node*& slot = m_index[key];
  if (slot) {
    slot->value = value;
    return;
  }
  slot = new Node{m_tail, nullptr, key, value};
  if (m_tail)
    m_tail->next = slot;
  else
    m_head = slot;
  m_tail = slot;
}

BOOL CMapPtrToPtr::RemoveKey(void* key) {
  const auto it = m_index.find(key);
  if (it == m_index.end()) return FALSE;
  Node* node = it->second;
  // A node without a neighbour on one side is the head or tail there, so that end pointer is moved
  // instead.
  m_index.erase(it);
  (node->prev ? node->prev->next : m_head) = node->next;
  (node->next ? node->next->prev : m_tail) = node->prev;
  delete node;
  return TRUE;
}

void CMapPtrToPtr::RemoveAll() {
  for (Node* node = m_head; node;) {
    Node* next = node->next;
    delete node;
    node = next;
  }
  m_head = m_tail = nullptr;
  m_index.clear();
}

POSITION CMapPtrToPtr::GetStartPosition() const { return reinterpret_cast<POSITION>(m_head); }

void CMapPtrToPtr::GetNextAssoc(POSITION& pos, void*& key, void*& value) const {
  if (!pos) AfxThrowInvalidArgException();
  const Node* node = reinterpret_cast<const Node*>(pos);
  // Advanced before the entry is handed out, so the caller may remove that key at once.
  pos = reinterpret_cast<POSITION>(node->next);
  key = node->key;
  value = node->value;
}
