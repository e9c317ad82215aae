#pragma once
// The selectors of the stored application options and the application's usage type.
#include <cstdint>

// 1 the colour, 2 the Boolean, the others unsigned numbers; 8 selects nothing.
enum EPersistParam : int32_t {
  PersistParam1 = 1,
  PersistParam2 = 2,
  PersistParam3 = 3,
  PersistParam4 = 4,
  PersistParam5 = 5,
  PersistParam6 = 6,
  PersistParam7 = 7,
  PersistParam9 = 9,
  PersistParam10 = 10,
};

// Any usage other than AppUsageNormal keeps the options from being saved at exit.
enum EAppUsage : int32_t {
  AppUsageNormal = 0,
};
