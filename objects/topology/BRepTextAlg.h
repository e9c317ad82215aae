#pragma once
// A text in a font as B-rep geometry, one child entity per character under one parent entity.
// Usually built on its creator's stack: it marks itself by-value, and counting never deletes it.
// The parent entity is made when first asked for and is never given back by this object, so that
// its pointer stays valid however its other holders count. Of IRV_Standard_Object it answers the
// type name; Copy and Assign are not offered.
#include "interfaces/ITextSection_TW.h"
#include "objects/core/ByValueWrapperObj.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class Entity;

class QV_API BRepTextAlg : public ByValueWrapperObj {
 public:
  static constexpr char kTypeName[] = "BRepTextAlg";
  static constexpr char kClassName[] = "BRepTextAlg";

  // No text, no parent entity.
  BRepTextAlg() = default;

  // The host entity identifier is answered by the parent entity, made (without geometry) when
  // there is none. An identifier it does not answer leaves the out-pointer as it was.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  static BRepTextAlg* GetInverse(IUnknown* p) { return InverseOf<BRepTextAlg>(p); }

 private:
  static HRESULT ParentAnswer(BRepTextAlg* self, REFIID iid, void** out);

  StandardObjectPart<BRepTextAlg, kTypeName> m_xRV_Standard_Object{this};
  ITextSection_TWStubs<BRepTextAlg> m_xTextSection_TW{this};
  Entity* m_parent = nullptr;  // holds the creation reference, never given back
};

}  // namespace QV
