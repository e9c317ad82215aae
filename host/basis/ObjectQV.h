#pragma once
// RefObj plus the host's string-command protocol.
#include <string>

#include "host/basis/OpC.h"
#include "host/basis/RefObj.h"
#include "host/basis/ThreeState_QV.h"
#include "platform/com/IUnknown.h"

namespace QV {
class Dictionary;

class QV_API ObjectQV : public RefObj {
 public:
  ObjectQV() = default;
  ObjectQV(const ObjectQV& o) : RefObj(o) {}
  ObjectQV& operator=(const ObjectQV&) { return *this; }

  virtual bool Get(char* what, Dictionary* dict);
  // 1 when other is this object, else -1.
  virtual ThreeState_QV IsSame(ObjectQV* other, Dictionary* dict);
  virtual bool Execute(OpC& context);
  virtual bool Execute(const char* command, Dictionary* dict);
  virtual bool Copy(ObjectQV* source, Dictionary* dict);
  virtual ObjectQV* Clone();

  // The "OiType" answer of the object's IObject_QV::Execute("GetOiType"); "" when none.
  static std::string GetOiType(IUnknown* p);
};

// An ObjectQV made for a caller, with the count rule of WrapperObj: 0 after construction, in a
// copy too; assignment keeps the target's count.
class QV_API WrapperObjectQV : public ObjectQV {
 protected:
  WrapperObjectQV() { Construct(); }
  WrapperObjectQV(const WrapperObjectQV& other) : ObjectQV(other) { Construct(); }
  WrapperObjectQV& operator=(const WrapperObjectQV&) = default;
};

}  // namespace QV
