#pragma once
#include <cstdint>

namespace QV {
// A pair of 32-bit integers; (-1, -1) means absent.
struct NPair {
  int32_t first = -1;
  int32_t second = -1;

  NPair() = default;
  NPair(int32_t a, int32_t b) : first(a), second(b) {}
  bool operator==(const NPair& o) const { return first == o.first && second == o.second; }
  bool operator!=(const NPair& o) const { return !(*this == o); }
};
}  // namespace QV
