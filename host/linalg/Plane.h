#pragma once
// A plane read as a ray: origin is a point of the plane, direction its normal.
#include "host/linalg/Ray.h"

namespace QV {

class QV_API Plane : public Ray {
 public:
  Plane() = default;
  explicit Plane(const Plane_QV& r) { Copy(r); }
  explicit Plane(const Ray& r) : Ray(r) {}
  Plane(const SMat& point, const SMat& normal) : Ray(point, normal) {}

  // Intersection with the infinite line of the ray; false when the line is parallel to the plane
  // (|unit(d) . unit(n)| < tol). param, when given, receives the ray parameter (in the ray's units).
  bool GetInfLineIntersection(const Ray& ray, SMat& point, double* param, double tol) const;
  // The line common to both planes; false for parallel planes (|unit(n1) x unit(n2)| < 1e-10).
  // out.direction = unit(n1 x n2), out.origin = the point of the line nearest this plane's point.
  bool GetPlaneIntersection(const Plane& other, Ray& out) const;

  // Reflections in the plane, in place. A zero normal leaves them unchanged.
  void Mirror(SMat& point) const;
  void MirrorVector(SMat& v) const;
  void MirrorRay(Ray& r) const;
};

}  // namespace QV
