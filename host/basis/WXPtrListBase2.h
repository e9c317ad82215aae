#pragma once
// An ordered list of pointers. An owning list deletes its elements when they are removed and
// when the list dies, and copies them deeply; a non-owning list only holds the pointers.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace QV {

template <class T>
class WXPtrListBase2 {
 public:
  using iterator = typename std::vector<T*>::iterator;
  using const_iterator = typename std::vector<T*>::const_iterator;

  explicit WXPtrListBase2(int blockSize = 10, bool owns = true) : m_owns(owns) {
    if (blockSize > 0) m_items.reserve(size_t(blockSize));
  }
  // Copying would share (and twice delete) owned elements; use Copy.
  WXPtrListBase2(const WXPtrListBase2&) = delete;
  WXPtrListBase2& operator=(const WXPtrListBase2&) = delete;
  ~WXPtrListBase2() { RemoveAll(); }

  bool OwnsElements() const { return m_owns; }
  void Add(T* p) { m_items.push_back(p); }
  int GetCount() const { return int(m_items.size()); }
  T* GetAt(int i) const { return m_items.at(size_t(i)); }

  // Takes p out of the list (deleting it when the list owns it); false when p is not listed.
  bool Remove(T* p) {
    auto it = std::find(m_items.begin(), m_items.end(), p);
    if (it == m_items.end()) return false;
    m_items.erase(it);
    if (m_owns) delete p;
    return true;
  }
  void RemoveAll() {
    std::vector<T*> items;
    items.swap(m_items);
    if (m_owns)
      for (T* p : items) delete p;
  }

  // Replaces the content by other's: new copies of the elements when this list owns its
  // elements, the same pointers otherwise.
  void Copy(const WXPtrListBase2& other) {
    if (&other == this) return;
    RemoveAll();
    m_items.reserve(other.m_items.size());
    for (T* p : other.m_items) m_items.push_back(m_owns && p ? new T(*p) : p);
  }

  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }

 private:
  std::vector<T*> m_items;
  bool m_owns;
};

}  // namespace QV
