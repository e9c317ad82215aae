#pragma once
#include <cstdint>

#include "host/basis/ETri.h"

// The interface three-state: the same values as the host's ETri.
enum ThreeState_QV : int32_t { ThreeState_Undetermined = -1, ThreeState_False = 0, ThreeState_True = 1 };

namespace QV {
struct TriStateAlg {
  static ThreeState_QV ToQv(ETri v) { return ThreeState_QV(int32_t(v)); }
  static ETri ToETri(ThreeState_QV v) { return ETri(int8_t(v)); }
};
}  // namespace QV
