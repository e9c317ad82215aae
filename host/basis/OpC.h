#pragma once
#include <cstdint>

namespace QV {
class Dictionary;
// An opaque operation context: only the parameter type of ObjectQV::Execute(OpC&).
struct OpC {
  int32_t code = 0;
  Dictionary* args = nullptr;
};
}  // namespace QV
