#pragma once
#include <cstdint>

namespace QV {
// Host three-state: 1 true, 0 false, -1 undetermined. As a parameter direction: 1 U, 0 V, -1 either.
enum ETri : int8_t { ETri_Undetermined = -1, ETri_False = 0, ETri_True = 1 };
}  // namespace QV
