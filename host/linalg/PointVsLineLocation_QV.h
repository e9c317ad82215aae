#pragma once
// Where a point lies against a line, as interfaces report it (32-bit).
enum PointVsLineLocation_QV : int {
  PointVsLine_Undetermined = 0,
  PointVsLine_Off = 1,
  PointVsLine_On = 2,
};
static_assert(sizeof(PointVsLineLocation_QV) == 4);
