#pragma once
// The host's boolean operation between two entities, as its modelling layer asks for it: the
// kind is the boolean command code (1 cut the tool from the entity, 2 fuse it; other codes are
// carried unchanged).
#include <cstdint>

namespace QV {
struct BoolOpContext {
  explicit BoolOpContext(uint32_t k) : kind(k) {}
  uint32_t kind;
};
}  // namespace QV
