#pragma once
// The host's counted base of wrapper objects: every constructor leaves the count at 0, so the
// first QueryInterface hands the caller its one reference.
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API ObjectQvOI : public WrapperObj {
 public:
  ObjectQvOI() = default;
  ~ObjectQvOI() override;
};

}  // namespace QV
