#pragma once
// A counted base of wrapper objects that may keep an owner alive: the owner gets one reference
// from this object (copies included), given back when the object dies. The count starts at 0.
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API OIObj : public WrapperObj {
 public:
  OIObj() = default;
  explicit OIObj(RefObj* owner) : m_owner(owner) {}
  ~OIObj() override;

  RefObj* GetOwner() const { return m_owner.Get(); }

 protected:
  // Takes a reference on the new owner (may be null) and gives back the old one's.
  void SetOwner(RefObj* owner) { m_owner = RefPtr<RefObj>(owner); }

 private:
  RefPtr<RefObj> m_owner;
};

}  // namespace QV
