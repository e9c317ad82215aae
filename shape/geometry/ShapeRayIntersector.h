#pragma once
// Ray hits on a node's shape: the nearest hit of the node's faces, or of its edges for a node of
// curves without faces. Borrows the node; made on the stack for one command.
#include "platform/com/Export.h"

class CPtrList;

namespace QV {

class EdgeQv;
class Ray;
class ShapeQv;
class SimplIntersInfoEx;

class QV_API ShapeRayIntersector {
 public:
  explicit ShapeRayIntersector(ShapeQv* node) : m_node(node) {}

  // The nearest face hit (a later face only with a strictly smaller ray parameter), its record
  // appended to `list` (a new record, the caller's; nothing appended without a list). Without
  // faces a node of dimension 1 tries its edges. True when something was hit.
  bool IntersectShapeWithRay(const Ray& ray, double tol, CPtrList* list);
  // The same over the node's edges.
  bool IntersectEdgesWithRay(const Ray& ray, double tol, CPtrList* list);
  // The ray parameter at which the ray passes the edge (its curve over its range) within tol, at
  // the pair of parameters of their nearest approach, filling the record when one is given; 1e307
  // when it does not.
  static double IntersectEdgeWithRay(EdgeQv* edge, const Ray& ray, double tol, SimplIntersInfoEx* record);

 private:
  ShapeQv* m_node;
};

}  // namespace QV
