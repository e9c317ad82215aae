#pragma once
#include <cstdint>

namespace QV {
// An unsigned 32-bit hash of an address: the two halves folded together, 0 for null.
struct WXHash {
  static uint32_t Hash(const void* p) {
    const uint64_t v = uint64_t(reinterpret_cast<uintptr_t>(p));
    return uint32_t(v ^ (v >> 32));
  }
};
}  // namespace QV
