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
