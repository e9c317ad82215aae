#include "objects/core/HeldModelObject.h"

#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

HeldModelObject HeldModelObject::Clone() const {
  HeldModelObject clone;
  // What the B-rep geometry's or the node's Clone makes has count 0: the reference taken here is
  // the only one.
  if (m_geometry) {
    Geometry* copy = m_geometry->Clone(nullptr);
    clone.m_owned = RefPtr<RefObj>(copy);
    clone.m_geometry = dynamic_cast<BRepGeometry*>(copy);
  } else if (m_node) {
    ShapeQv* copy = m_node->Clone();
    clone.m_owned = RefPtr<RefObj>(copy);
    clone.m_node = copy;
  }
  return clone;
}

ShapeQv* HeldModelObject::GetShapeQv() const {
  if (m_node) return m_node;
  return m_geometry ? m_geometry->GetShapeQv() : nullptr;
}

void HeldModelObject::AttachShape(const TopoDS_Shape& shape) const {
  if (m_geometry)
    m_geometry->AttachShape(shape);
  else if (m_node)
    m_node->Copy(shape, nullptr);
}

// Through the RefObj base, whose QueryInterface each of them overrides.
HRESULT HeldModelObject::QueryInterface(REFIID iid, void** out) const {
  if (m_node && static_cast<RefObj*>(m_node)->QueryInterface(iid, out) == S_OK) return S_OK;
  if (m_geometry && static_cast<RefObj*>(m_geometry)->QueryInterface(iid, out) == S_OK) return S_OK;
  return E_NOINTERFACE;
}

}  // namespace QV
