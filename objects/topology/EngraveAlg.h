#pragma once
// Engraves lines of text into a target entity, or embosses them onto it. The target is borrowed:
// the caller keeps its model alive.
#include "interfaces/IEngrave_QV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class Entity;

class QV_API EngraveAlg : public WrapperObj {
 public:
  static constexpr char kClassName[] = "EngraveAlg";

  // No target.
  EngraveAlg() = default;
  explicit EngraveAlg(Entity* target) : m_target(target) {}

  // A null out-pointer answers S_OK and writes nothing.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The target entity (borrowed; null for none).
  Entity*& Val() { return m_target; }
  Entity* Val() const { return m_target; }

  static EngraveAlg* GetInverse(IUnknown* p) { return InverseOf<EngraveAlg>(p); }

 private:
  IEngrave_QVStubs<EngraveAlg> m_xEngrave_QV{this};
  Entity* m_target = nullptr;
};

}  // namespace QV
