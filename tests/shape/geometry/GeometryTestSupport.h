#pragma once
// Helpers of the B-rep geometry tests: "BRep" entities made through the host's geometry factory,
// as the host makes them, over real OCCT shapes.
#include <TopoDS_Shape.hxx>

#include "host/basis/Dictionary.h"
#include "host/model/Entity.h"
#include "shape/geometry/BRepGeometry.h"

namespace qvtest {

// Registers the B-rep kind with the host's geometry factory, as module start-up does.
inline void RegisterBRep() {
  QV::Geometry::Register("BRep", [](QV::Dictionary* d) -> QV::Geometry* { return new QV::BRepGeometry(d); });
}

inline QV::BRepGeometry* BRepOf(QV::Entity* e) { return dynamic_cast<QV::BRepGeometry*>(e->GetGeometry()); }

// A new "BRep" entity (count 1, the caller's) whose geometry holds the shape.
inline QV::Entity* BRepEntity(const TopoDS_Shape& shape) {
  RegisterBRep();
  auto* e = new QV::Entity("BRep");
  BRepOf(e)->AttachShapeEnt(shape, e);
  return e;
}

}  // namespace qvtest

#include <vector>

#include "shape/nodes/ShapeQv.h"

namespace qvtest {

// The vertex nodes of a tree, watched while the tree goes: the counting rules keep vertex nodes
// alive (edge ends and a shell's vertex list give no reference back), so a released tree may
// leave exactly these behind.
class KeptVertices {
 public:
  void Watch(QV::ShapeQv* root) {
    std::vector<QV::ShapeQv*> v;
    if (root) root->ListSubShapes(ShapeType_Vertex, v);
    m_vertices.insert(m_vertices.end(), v.begin(), v.end());
  }
  int64_t Alive() const {
    int64_t n = 0;
    for (QV::ShapeQv* v : m_vertices) n += QV::RefObj::IsLive(static_cast<const QV::RefObj*>(v)) ? 1 : 0;
    return n;
  }

 private:
  std::vector<QV::ShapeQv*> m_vertices;
};

}  // namespace qvtest
