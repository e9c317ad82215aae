#pragma once
// One character of a font as B-rep geometry: outline wires, a flat face or a prism solid, in a
// new entity. Usually built on its creator's stack: it marks itself by-value, and counting never
// deletes it. Of IRV_Standard_Object it answers the type name; Copy and Assign are not offered.
#include "objects/core/ByValueWrapperObj.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API BRepCharAlg : public ByValueWrapperObj {
 public:
  static constexpr char kTypeName[] = "BRepCharAlg";
  static constexpr char kClassName[] = "BRepCharAlg";

  BRepCharAlg() = default;

  // An identifier it does not answer leaves the out-pointer as it was.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  static BRepCharAlg* GetInverse(IUnknown* p) { return InverseOf<BRepCharAlg>(p); }

 private:
  StandardObjectPart<BRepCharAlg, kTypeName> m_xRV_Standard_Object{this};
};

}  // namespace QV
