#pragma once
// A nested interface part: one member object per implemented interface. Slots 0 to 2 forward to
// the outer object; the interface's own operations are written by a subclass per class. A part is
// never copied: the outer's copy constructor builds fresh parts that point at the new object.
#include "platform/com/IUnknown.h"

template <class Outer, class Iface>
class InterfacePart : public Iface {
 public:
  explicit InterfacePart(Outer* outer) : m_outer(outer) {}
  InterfacePart(const InterfacePart&) = delete;
  InterfacePart& operator=(const InterfacePart&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override { return m_outer->QueryInterface(iid, out); }
  ULONG AddRef() override { return m_outer->AddRef(); }
  ULONG Release() override { return m_outer->Release(); }

  Outer* GetOuter() const { return m_outer; }

 protected:
  Outer* m_outer;
};
