#pragma once
// The host's entity extension. Of it, the modelling layer's test of boolean command codes.
#include "platform/com/Export.h"

namespace QV {

class QV_API EntityEx {
 public:
  // True for the host's boolean command codes 1 to 6 (1 cut, 2 fuse, 3 common, 5 section; 4 and
  // 6 are host codes of its own).
  static bool IsBooolOpCommand(int code) { return code >= 1 && code <= 6; }
};

}  // namespace QV
