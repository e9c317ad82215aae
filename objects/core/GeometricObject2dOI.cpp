#include "objects/core/GeometricObject2dOI.h"

#include "objects/core/HeldModelObject.h"

namespace QV {

GeometricObject2dOI::GeometricObject2dOI(const GeometricObject2dOI* other) {
  if (other) CopyOI(*other);
}

HRESULT GeometricObject2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<GeometricObject2dOI> table{
      QiPart<&GeometricObject2dOI::m_xGeometricObject2d_QV>(IID_IGeometricObject2d_QV),
      QiPart<&GeometricObject2dOI::m_xGeometricObject2d_QV>(IID_IUnknown),
      QiSelf(),
      QiDelegate(&AskHeldNode<GeometricObject2dOI>),
      QiDelegate(&AskHeldBRepGeometry<GeometricObject2dOI>),
  };
  return table.Query(this, iid, out);
}

GeometricObject2dOI* GeometricObject2dOI::Clone() {
  if (m_geometry || m_node) return nullptr;
  return new GeometricObject2dOI;
}

bool GeometricObject2dOI::GetGeomLocation(Ray2D&) { return false; }

Handle(Geom2d_Geometry) GeometricObject2dOI::GetH() { return {}; }

void GeometricObject2dOI::AttachGeometry(const Handle(Geom2d_Geometry) &) {}

bool GeometricObject2dOI::IsValid() { return m_geometry || m_node || !GetH().IsNull(); }

void GeometricObject2dOI::CopyOI(const GeometricObject2dOI& other) {
  m_geometry = other.m_geometry;
  m_node = other.m_node;
}

}  // namespace QV
