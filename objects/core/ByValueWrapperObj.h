#pragma once
// The base of wrappers that their creators usually build on the stack or inside another object:
// every construction marks the object by-value, so counting never deletes it, also when a creator
// makes one with new (that creator deletes it itself). The count starts at 0 as in WrapperObj.
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API ByValueWrapperObj : public WrapperObj {
 protected:
  ByValueWrapperObj() { SetByVal(); }
  ByValueWrapperObj(const ByValueWrapperObj& other) : WrapperObj(other) { SetByVal(); }
  ByValueWrapperObj& operator=(const ByValueWrapperObj&) = default;
};

}  // namespace QV
