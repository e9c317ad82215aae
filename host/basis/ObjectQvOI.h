#pragma once
// A counted base of wrapper objects: every constructor leaves the count at 0, so the first
// QueryInterface hands the caller its one reference.
#include "host/basis/RefObj.h"

namespace QV {

class QV_API ObjectQvOI : public RefObj {
 public:
  ObjectQvOI();
  ObjectQvOI(const ObjectQvOI& other);
  ObjectQvOI& operator=(const ObjectQvOI&) { return *this; }
  ~ObjectQvOI() override;
};

}  // namespace QV
