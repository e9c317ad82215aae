#pragma once
// Calls slot N of an interface through its table, as a binary client would.
#include <cstddef>

template <class R, class... Args>
R CallSlot(void* iface, std::size_t slot, Args... args) {
  using Fn = R (*)(void*, Args...);
  void** table = *reinterpret_cast<void***>(iface);
  return reinterpret_cast<Fn>(table[slot])(iface, args...);
}
