#pragma once
// A counted base of wrapper objects that may keep an owner alive: the owner gets one reference
// from this object, given back when the object dies. Every constructor leaves the count at 0.
#include "host/basis/RefObj.h"

namespace QV {

class QV_API OIObj : public RefObj {
 public:
  OIObj();
  explicit OIObj(RefObj* owner);
  // Refers to the same owner and takes its own reference on it.
  OIObj(const OIObj& other);
  // Takes a reference on other's owner and gives back the one it held before.
  OIObj& operator=(const OIObj& other);
  ~OIObj() override;

  RefObj* GetOwner() const { return m_owner; }

 private:
  RefObj* m_owner = nullptr;
};

}  // namespace QV
