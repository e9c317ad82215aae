#pragma once
// A query that the model sends to the geometries of its entities. The kinds and what a geometry
// writes belong to the geometry kinds; the model only carries them and reads `param` and `handled`.
#include <cstdint>

namespace QV {
struct ObjectContext {
  explicit ObjectContext(int32_t kind_, intptr_t param_ = 0) : kind(kind_), param(param_) {}

  int32_t kind;
  intptr_t param;
  intptr_t result = 0;  // a number or a pointer, by kind
  bool handled = false;
};
}  // namespace QV
