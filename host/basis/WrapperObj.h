#pragma once
// The base of objects made for a caller: wrappers, result arrays, host value objects, geometries.
// The count starts at 0, in a copy too, so the first QueryInterface gives the caller its one
// reference (HandOut); no class sets the count by hand. Assignment keeps the target's count.
#include "host/basis/RefObj.h"

namespace QV {

class QV_API WrapperObj : public RefObj {
 protected:
  WrapperObj() { Construct(); }
  WrapperObj(const WrapperObj& other) : RefObj(other) { Construct(); }
  WrapperObj& operator=(const WrapperObj&) = default;
};

}  // namespace QV
