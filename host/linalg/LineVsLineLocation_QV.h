#pragma once
// How two lines lie against each other, as interfaces report it (32-bit).
enum LineVsLineLocation_QV : int {
  LineVsLine_Undetermined = 0,
  LineVsLine_Parallel = 1,
  LineVsLine_Coincident = 2,
  LineVsLine_Intersecting = 3,
  LineVsLine_Skew = 4,
};
static_assert(sizeof(LineVsLineLocation_QV) == 4);
