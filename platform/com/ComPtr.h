#pragma once
// Holds one counted reference for as long as it lives: an interface pointer, or a host object
// (anything with AddRef and Release). Copies take a reference of their own, destruction and Reset
// give it back, moves pass it on without counting.
//
//   ComPtr<IUnknown> held(p);                       // borrows p: takes its own reference
//   ComPtr<IFoo> got = ComPtr<IFoo>::Attach(raw);    // takes over a reference the caller owns
//   ComPtr<IBar> bar = held.As<IBar>();             // asks for IBar by IBar's own identifier
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/com/IUnknown.h"

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Borrows p: the holder takes a reference of its own (none for null).
  explicit ComPtr(T* p) : m_p(p) {
    if (m_p) m_p->AddRef();
  }
  // Takes over a reference the caller already owns.
  static ComPtr Attach(T* p) {
    ComPtr c;
    c.m_p = p;
    return c;
  }
  ComPtr(const ComPtr& o) : ComPtr(o.m_p) {}
  ComPtr(ComPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
  ComPtr& operator=(ComPtr o) noexcept {
    std::swap(m_p, o.m_p);
    return *this;
  }
  ~ComPtr() { Reset(); }

  void Reset() {
    if (T* p = std::exchange(m_p, nullptr)) p->Release();
  }
  T* Get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  T* Detach() { return std::exchange(m_p, nullptr); }

  // Out-parameter of a QueryInterface whose identifier the caller names; releases what was held.
  void** Out() {
    Reset();
    return reinterpret_cast<void**>(&m_p);
  }

  // The held object's answer for interface I, asked by I's own identifier; null when nothing is
  // held or the object does not answer.
  template <class I>
  ComPtr<I> As() const;

 private:
  T* m_p = nullptr;
};

// Asks p for `iid` into a pointer of interface I or of one of its bases: the identifier's type
// must name I, so a pair that disagrees does not compile. p is an interface or a host object.
// The status of p's QueryInterface; *out as QueryInterface leaves it.
template <class P, class I, class Out, std::enable_if_t<std::is_base_of<Out, I>::value, int> = 0>
HRESULT QueryAs(P* p, const Iid<I>& iid, Out** out) {
  return p->QueryInterface(iid, reinterpret_cast<void**>(out));
}

// The answer of p for interface I, asked by I's own identifier; null for a null p or no answer.
template <class I, class P>
ComPtr<I> QueryAs(P* p) {
  ComPtr<I> got;
  if (p) p->QueryInterface(IidOf<I>(), got.Out());
  return got;
}

template <class T>
template <class I>
ComPtr<I> ComPtr<T>::As() const {
  return QueryAs<I>(m_p);
}
