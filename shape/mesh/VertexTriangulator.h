#pragma once
// The triangulator of point-like B-rep geometries: presents the vertices of a vertex or compound
// shape as a point set.
#include "host/tessel/Triangulator.h"

namespace QV {
class Entity;
class Geometry;
class PointSetTriangulation;
class ShapeQv;

class QV_API VertexTriangulator : public Triangulator {
 public:
  // Attached to the geometry (one reference).
  explicit VertexTriangulator(Geometry* geometry);

  // 5: the point set of the attached B-rep geometry's root node; null without geometry, entity
  // or root node.
  Triangulation* CreateTriangulation(Entity* entity) override;

  // A vertex node: its point, styled by the entity's point appearance when it has one. A compound
  // node: the points of its vertices in list order, styled by the entity's point appearance
  // (made when missing); null when it has none. Null for a null node or any other kind. The
  // result is the caller's; its style is a new point style held by the result.
  static PointSetTriangulation* CreatePointSet(ShapeQv* node, Entity* entity);
};

}  // namespace QV
