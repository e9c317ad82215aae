#include "host/model/GeometricItem.h"

#include "host/model/Entity.h"
#include "host/model/Geometry.h"

namespace QV {

IMPLEMENT_DYNAMIC(GeometricItem, ModelItemOriented)

GeometricItem::~GeometricItem() {
  // An entity detaches its geometry in its own destructor; this covers items that are not entities.
  if (Geometry* g = m_geometry) {
    m_geometry = nullptr;
    g->Release();
  }
}

std::string GeometricItem::GetGeometryType() const {
  return m_geometry ? m_geometry->GetGeometryType() : std::string();
}

void GeometricItem::AttachGeometry(Geometry* geometry) {
  if (geometry == m_geometry) return;
  Entity* self = dynamic_cast<Entity*>(this);
  if (geometry) geometry->AddRef();
  Geometry* old = m_geometry;
  m_geometry = geometry;
  if (old) {
    if (self) old->OnOwnerDelete(self);
    old->Release();
  }
  if (geometry && self) geometry->AttachEntity(self);
}

}  // namespace QV
