/*
 * Gathers the vertex nodes under a B-rep root into a point set with its own style. The root comes
 * from the attached geometry, and the entity passed in supplies only the appearance. The static
 * builder needs no attached geometry, so it can be given a node directly.
 */
#include "shape/mesh/VertexTriangulator.h"

#include <memory>

#include "host/model/Entity.h"
#include "host/planar/StyleBase.h"
#include "host/tessel/Triangulation.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

namespace {

void AddPoint(PointSetTriangulation& set, const VertexQv& vertex) {
  SMat p;
  vertex.Get(p);
  set.AddPoint(float(p[0]), float(p[1]), float(p[2]));
}

// A new point style for the set, copying the appearance when there is one.
void Style(PointSetTriangulation& set, const Appearance* appearance) {
  auto style = std::make_shared<StyleBase>();
  if (appearance) style->Copy(*appearance);
  set.SetStyle(std::move(style));
}

}  // namespace

VertexTriangulator::VertexTriangulator(Geometry* geometry) { AttachGeometry(geometry); }

Triangulation* VertexTriangulator::CreateTriangulation(Entity* entity) {
  // The cast gives null both for no attached geometry and for one that is not a B-rep, so one test
  // covers both.
  auto* geometry = dynamic_cast<BRepGeometry*>(GetGeometry());
  if (!geometry || !entity) return nullptr;
  return CreatePointSet(geometry->GetShapeQv(), entity);
}

PointSetTriangulation* VertexTriangulator::CreatePointSet(ShapeQv* node, Entity* entity) {
  if (!node) return nullptr;
  if (auto* vertex = dynamic_cast<VertexQv*>(node)) {
    auto* set = new PointSetTriangulation;
    AddPoint(*set, *vertex);
    Style(*set, entity ? entity->GetAppearance(0) : nullptr);
    return set;
  }
  if (node->GetType() != ShapeType_Compound) return nullptr;
  std::vector<ShapeQv*> found;
  node->ListSubShapes(ShapeType_Vertex, found);
  // Held by a smart pointer so that the early return for an empty set frees it.
  std::unique_ptr<PointSetTriangulation> set(new PointSetTriangulation);
  for (ShapeQv* n : found)
    if (auto* vertex = dynamic_cast<VertexQv*>(n)) AddPoint(*set, *vertex);
  // Tested before styling, so a compound without vertices does not make the entity create a point
  // appearance.
  if (set->GetPointCount() == 0) return nullptr;
  Style(*set, entity ? entity->GetAppearenceDim(0, true) : nullptr);
  return set.release();
}

}  // namespace QV
