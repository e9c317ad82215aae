/*
 * Manages the texture references of a material, held in two separate stores: an own list and a map
 * keyed by node. A texture present in both is counted once for each, and the destructor releases
 * both stores entry by entry.
 */
#include "host/model/MaterialBase.h"

#include <algorithm>

#include "host/model/TextureBase.h"

namespace QV {

MaterialBase::MaterialBase() : Appearance(SurfaceMaterialType) {
  const Color c = GetDefaultColor();
  SetColor(c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha());
}

MaterialBase::~MaterialBase() {
  // The stores are emptied into locals first, so code reached from a Release finds no entry for a
  // texture already given back.
  std::vector<TextureBase*> textures;
  textures.swap(m_textures);
  for (TextureBase* t : textures) t->Release();
  std::map<void*, TextureBase*> surface;
  surface.swap(m_surfaceTextures);
  for (auto& e : surface) e.second->Release();
}

void MaterialBase::AttachOwner(MaterialBase* material, void* owner) {
  if (material) material->m_owner = owner;
}

void MaterialBase::SetSurfaceTexture(MaterialBase* material, void* node, TextureBase* texture) {
  if (!material || !node) return;
  // The new reference is taken before the old one is released; setting the same texture again
  // could otherwise destroy it in between.
  if (texture) texture->AddRef();
  auto it = material->m_surfaceTextures.find(node);
  TextureBase* old = it == material->m_surfaceTextures.end() ? nullptr : it->second;
  if (texture)
    material->m_surfaceTextures[node] = texture;
  else if (it != material->m_surfaceTextures.end())
    material->m_surfaceTextures.erase(it);
  if (old) old->Release();
}

TextureBase* MaterialBase::GetSurfaceTexture(MaterialBase* material, void* node, int index) {
  if (!material || index != 0) return nullptr;
  auto it = material->m_surfaceTextures.find(node);
  return it == material->m_surfaceTextures.end() ? nullptr : it->second;
}

void MaterialBase::AttachTexture(TextureBase* texture) {
  // A repeat leaves before AddRef, which keeps one reference per list entry.
  if (!texture || std::find(m_textures.begin(), m_textures.end(), texture) != m_textures.end()) return;
  texture->AddRef();
  m_textures.push_back(texture);
}

TextureBase* MaterialBase::GetTexture(int index) const {
  return index >= 0 && index < GetTextureCount() ? m_textures[size_t(index)] : nullptr;
}

}  // namespace QV
