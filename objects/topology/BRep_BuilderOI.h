#pragma once
// The B-rep construction object: IBRepBuilder_QV makes and edits topology nodes, IRV_BRep_Builder
// applies OCCT's builder to the shapes of topology wrappers; both use the one embedded builder,
// which holds no state. Does not answer the implementation-pointer identifier, so it cannot be
// passed as a wrapper argument.
#include <BRep_Builder.hxx>

#include "interfaces/IBRepBuilder_QV.h"
#include "interfaces/IRV_BRep_Builder.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API BRep_BuilderOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "BRep_BuilderOI";

  BRep_BuilderOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  IRV_BRep_BuilderStubs<BRep_BuilderOI> m_xRV_BRep_Builder{this};
  IBRepBuilder_QVStubs<BRep_BuilderOI> m_xBRepBuilder_QV{this};
  BRep_Builder m_builder;
};

}  // namespace QV
