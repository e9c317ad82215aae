#pragma once
#include <cstdint>

// Where a point lies against a surface or a solid.
enum PointVsSurfaceLocation_QV : int32_t {
  PointVsSurfaceLocation_Undetermined = 0,
  PointVsSurfaceLocation_Beside = 1,
  PointVsSurfaceLocation_Inside = 2,
  PointVsSurfaceLocation_Outside = 3,
  PointVsSurfaceLocation_On = 4,
};
