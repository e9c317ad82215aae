#pragma once
// The host's numeric precision: the number of decimals the host shows (6 at start).
#include "platform/com/Export.h"

namespace QV {
class QV_API StateBaseLib {
 public:
  static void SetPrecision(unsigned precision);
  static unsigned GetPrecision();
};
}  // namespace QV
