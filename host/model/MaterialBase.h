#pragma once
// A surface material (appearance type 2): a colour, an owner, the material's textures and the
// surface textures it gives to particular faces. The material holds one reference on each
// texture; a texture only borrows its material.
#include <map>
#include <vector>

#include "host/basis/Color.h"
#include "host/planar/Appearance.h"

namespace QV {
class TextureBase;

class QV_API MaterialBase : public Appearance {
 public:
  // Count 1; the colour is the default colour.
  MaterialBase();
  MaterialBase(const MaterialBase&) = delete;
  MaterialBase& operator=(const MaterialBase&) = delete;
  // Gives back the texture references.
  ~MaterialBase() override;

  // (0.7, 0.7, 0.7, 1).
  Color GetDefaultColor() const { return Color(0.7f, 0.7f, 0.7f, 1.0f); }

  // Records the owner (a node or entity; no reference is added). Nothing for a null material.
  static void AttachOwner(MaterialBase* material, void* owner);
  void* GetOwner() const { return m_owner; }

  // The texture that the material gives to `node` (a reference is taken; null removes it).
  // Nothing for a null material or node.
  static void SetSurfaceTexture(MaterialBase* material, void* node, TextureBase* texture);
  // The texture given to `node`; index 0 is the only one. Null when none.
  static TextureBase* GetSurfaceTexture(MaterialBase* material, void* node, int index);

  // Adds a texture to the material's own list (a reference is taken; null and repeats are
  // ignored).
  void AttachTexture(TextureBase* texture);
  // Texture i of the material's own list; null for a bad index.
  TextureBase* GetTexture(int index) const override;
  int GetTextureCount() const { return int(m_textures.size()); }

 private:
  void* m_owner = nullptr;
  std::vector<TextureBase*> m_textures;
  std::map<void*, TextureBase*> m_surfaceTextures;
};

}  // namespace QV
