#pragma once
#include <cstdint>

namespace QV {
// Dimension of a geometry: what its elements are.
enum EDim : int32_t { EDim_Points = 0, EDim_Curves = 1, EDim_Surfaces = 2, EDim_Mixed = 4 };
}  // namespace QV
