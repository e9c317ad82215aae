#pragma once
// The look of a model item: a type and a colour. Point and line styles, surface materials and
// textures derive from it. Answers IAppearance_QV and IUnknown with one part and the
// implementation-pointer identifier with itself. The count starts at 1, the creation reference of
// the item that owns it.
#include "host/basis/RefObj.h"
#include "host/planar/IAppearance_QV.h"

namespace QV {

class TextureBase;

class QV_API Appearance : public RefObj {
 public:
  // Values of GetType.
  enum Type { PointStyleType = 0, LineStyleType = 1, SurfaceMaterialType = 2, TextureType = 3 };

  // Colour opaque black.
  explicit Appearance(int type);
  // A new object with the other's type and colour.
  Appearance(const Appearance& other);
  // The colour; the type and the counting state stay.
  Appearance& operator=(const Appearance& other);

  HRESULT QueryInterface(REFIID iid, void** out) override;

  int GetType() const { return m_type; }
  virtual void GetColor(float rgba[4]) const;
  virtual void SetColor(float r, float g, float b, float a);
  // The texture of the given index; none for a plain appearance.
  virtual TextureBase* GetTexture(int /*index*/) const { return nullptr; }
  // Takes over the other's colour (the type stays).
  virtual void Copy(const Appearance& other);

  IAppearance_QV* Interface() { return &m_xAppearance; }

 private:
  struct XAppearance_QV : IAppearance_QVStubs<Appearance> {
    using IAppearance_QVStubs::IAppearance_QVStubs;
    HRESULT GetType(int* out) override;
    HRESULT GetColor(float rgba[4]) override;
    HRESULT SetColor(float r, float g, float b, float a) override;
  };

  int m_type;
  float m_color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  XAppearance_QV m_xAppearance{this};
};

}  // namespace QV
