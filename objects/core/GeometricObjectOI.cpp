#include "objects/core/GeometricObjectOI.h"

#include "objects/core/HeldModelObject.h"
#include "objects/core/ObjOrientOccOI.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(GeometricObjectOI)

namespace QV {

namespace {

// A new frame companion on the object, asked for the identifier.
HRESULT FrameCompanion(GeometricObjectOI* o, REFIID iid, void** out) {
  return HandOut(new ObjOrientOccOI(o), iid, out);
}

}  // namespace

GeometricObjectOI::GeometricObjectOI(const GeometricObjectOI* other) {
  if (other) CopyOI(*other);
}

HRESULT GeometricObjectOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<GeometricObjectOI> table{
      QiPart<&GeometricObjectOI::m_xGeometricObject_QV>(IID_IGeometricObject_QV),
      QiPart<&GeometricObjectOI::m_xGeometricObject_QV>(IID_IUnknown),
      QiSelf(),
      QiTearOff(IID_IObjectOriented_QV, &FrameCompanion),
      QiDelegate(&AskHeldNode<GeometricObjectOI>),
      QiDelegate(&AskHeldBRepGeometry<GeometricObjectOI>),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* GeometricObjectOI::Clone() {
  if (m_geometry) return nullptr;
  auto* clone = new GeometricObjectOI;
  if (m_node) {
    // The cloned node (count 0) belongs to the clone alone.
    ShapeQv* node = m_node->Clone();
    clone->m_node = node;
    clone->m_ownedNode = RefPtr<RefObj>(node);
  }
  return clone;
}

Handle(Geom_Geometry) GeometricObjectOI::GetH() { return {}; }

void GeometricObjectOI::AttachGeometry(const Handle(Geom_Geometry) &) {}

GeometricObjectOI* GeometricObjectOI::GetInverse(IGeometricObject_QV* p) { return InverseOf<GeometricObjectOI>(p); }

bool GeometricObjectOI::IsValid() { return m_geometry || m_node || !GetH().IsNull(); }

void GeometricObjectOI::CopyOI(const GeometricObjectOI& other) {
  m_geometry = other.m_geometry;
  m_node = other.m_node;
  m_ownedNode = other.m_ownedNode;
}

void GeometricObjectOI::AttachShape(const TopoDS_Shape& shape) {
  if (m_node) m_node->Copy(shape, nullptr);
}

}  // namespace QV
