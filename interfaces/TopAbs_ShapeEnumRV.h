#pragma once
// A shape type as it crosses the mirror interfaces and the explorer's statics: a 32-bit value in
// OCCT's TopAbs_ShapeEnum numbering (0 compound ... 7 vertex, 8 any shape); 9 stands for "none"
// where the callers' node types use it.
#include <cstdint>

using TopAbs_ShapeEnumRV = int32_t;
