#pragma once
#include <cstdint>

// Where a 2D point lies against a 2D curve. The "on" values 5, 6 and 7 say where the foot
// parameter lies in the curve's range: at its start, at its end, strictly inside.
enum PointVs2dCurveLocation_QV : int32_t {
  PointVs2dCurveLocation_Undefined = 0,
  PointVs2dCurveLocation_Left = 2,
  PointVs2dCurveLocation_Right = 3,
  PointVs2dCurveLocation_On = 4,
  PointVs2dCurveLocation_OnStart = 5,
  PointVs2dCurveLocation_OnEnd = 6,
  PointVs2dCurveLocation_OnInside = 7,
};
