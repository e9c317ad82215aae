#pragma once
// A texture (appearance type 3). It borrows the material it belongs to.
#include "host/planar/Appearance.h"

namespace QV {
class MaterialBase;

class QV_API TextureBase : public Appearance {
 public:
  // Count 1.
  TextureBase() : Appearance(TextureType) {}

  void AttachMaterial(MaterialBase* material) { m_material = material; }
  MaterialBase* GetMaterial() const { return m_material; }

 private:
  MaterialBase* m_material = nullptr;
};

}  // namespace QV
