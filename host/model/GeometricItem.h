#pragma once
// A placed model item with an optional geometry, on which it holds one reference.
#include <string>

#include "host/model/ModelItemOriented.h"

namespace QV {
class Geometry;

class QV_API GeometricItem : public ModelItemOriented {
  DECLARE_DYNAMIC(GeometricItem)
 public:
  GeometricItem() = default;
  // Gives back the geometry reference.
  ~GeometricItem() override;

  Geometry* GetGeometry() const { return m_geometry; }
  // The geometry's type name; "" without geometry.
  std::string GetGeometryType() const;
  // Takes a new reference on `geometry`, gives up the previous geometry (which forgets this item
  // as its owner) and attaches the new one to this item when the item is an entity. Null detaches.
  void AttachGeometry(Geometry* geometry);

 protected:
  // Gives up the geometry without attaching another.
  void DetachGeometry() { AttachGeometry(nullptr); }

 private:
  Geometry* m_geometry = nullptr;
};

}  // namespace QV
