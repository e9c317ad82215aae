#pragma once
// A nested interface part: one member object per implemented interface, initialised with the
// object it belongs to (`XFoo m_xFoo{this};`). Slots 0 to 2 forward to that outer object; the
// interface's own operations are written by a subclass per class, usually on the interface's stub
// base, which answers E_NOTIMPL for every slot the class does not build.
//
// Parts are copied with their outer object: a copy forwards to the new object (the one it is a
// member of, at the same place as in the source), never to the source, so the outer class can
// leave its copy constructor and assignment to the compiler. Assigning a part changes nothing.
// A part that forwards to an object it is not a member of cannot be copied so: copying one stops
// the program, and its class writes its own copy constructor (or deletes it).
#include <cstdint>
#include <exception>

#include "platform/com/IUnknown.h"

template <class Outer, class Iface>
class InterfacePart : public Iface {
 public:
  using Interface = Iface;

  explicit InterfacePart(Outer* outer) : m_outer(outer) {}
  InterfacePart(const InterfacePart& source) : m_outer(SameOffset(source)) {}
  InterfacePart& operator=(const InterfacePart&) { return *this; }

  HRESULT QueryInterface(REFIID iid, void** out) override { return m_outer->QueryInterface(iid, out); }
  ULONG AddRef() override { return m_outer->AddRef(); }
  ULONG Release() override { return m_outer->Release(); }

  Outer* GetOuter() const { return m_outer; }

 protected:
  Outer* m_outer;

 private:
  // The outer object of a copy: the object that holds this part where the source's outer object
  // holds the source part.
  Outer* SameOffset(const InterfacePart& source) const {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(&source) - reinterpret_cast<uintptr_t>(source.m_outer);
    if (offset >= sizeof(Outer)) std::terminate();
    return reinterpret_cast<Outer*>(reinterpret_cast<uintptr_t>(this) - offset);
  }
};
