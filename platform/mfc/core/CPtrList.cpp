/*
 * Keeps a singly linked list with head and tail pointers and a count, and hands out node addresses
 * as positions. The const accessors reuse the non-const ones, so the null checks live in one
 * place.
 */
#include "platform/mfc/core/CPtrList.h"

#include "platform/mfc/core/CInvalidArgException.h"

struct CPtrList::Node {
  Node* next;
  void* data;
};

IMPLEMENT_DYNAMIC(CPtrList, CObject)

CPtrList::CPtrList(INT_PTR) {}

CPtrList::~CPtrList() { RemoveAll(); }

// Only null is detected; a position whose node was deleted must not be passed.
CPtrList::Node* CPtrList::NodeAt(POSITION pos) {
  if (!pos) AfxThrowInvalidArgException();
  return reinterpret_cast<Node*>(pos);
}

void*& CPtrList::GetHead() {
  if (!m_head) AfxThrowInvalidArgException();
  return m_head->data;
}

void* CPtrList::GetHead() const { return const_cast<CPtrList*>(this)->GetHead(); }

POSITION CPtrList::AddTail(void* element) {
  Node* node = new Node{nullptr, element};
  // An empty list has no tail, so the new node becomes the head as well.
  if (m_tail)
    m_tail->next = node;
  else
    m_head = node;
  m_tail = node;
  ++m_count;
  return reinterpret_cast<POSITION>(node);
}

void CPtrList::AddTail(CPtrList* other) {
  if (!other) AfxThrowInvalidArgException();
  // Counted first, so that appending a list to itself ends.
  const Node* node = other->m_head;
  // With A, B appended to itself, n runs 2, 1 and the list ends as A, B, A, B.
  for (INT_PTR n = other->m_count; n > 0; --n, node = node->next) AddTail(node->data);
}

POSITION CPtrList::GetHeadPosition() const { return reinterpret_cast<POSITION>(m_head); }

void*& CPtrList::GetNext(POSITION& pos) {
  Node* node = NodeAt(pos);
  // The position is a reference to the caller's variable, so it is moved before the element is
  // returned.
  pos = reinterpret_cast<POSITION>(node->next);
  return node->data;
}

void* CPtrList::GetNext(POSITION& pos) const { return const_cast<CPtrList*>(this)->GetNext(pos); }

void*& CPtrList::GetAt(POSITION pos) { return NodeAt(pos)->data; }

void* CPtrList::GetAt(POSITION pos) const { return NodeAt(pos)->data; }

void CPtrList::RemoveAll() {
  for (Node* node = m_head; node;) {
    // Read before the delete, as the node's link is gone afterwards.
    Node* next = node->next;
    delete node;
    node = next;
  }
  m_head = m_tail = nullptr;
  m_count = 0;
}
