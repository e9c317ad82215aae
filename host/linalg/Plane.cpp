/*
 * Intersects a plane with lines and other planes, and reflects points, vectors and rays in it. The
 * methods work on normalised copies of the normal, so its stored length does not affect the
 * geometry, and they give up early when it is zero.
 */
#include "host/linalg/Plane.h"

#include <cmath>

namespace QV {

bool Plane::GetInfLineIntersection(const Ray& ray, SMat& point, double* param, double tol) const {
  SMat n = direction, d = ray.direction;
  if (!n.Normalize(0.0) || !d.Normalize(0.0)) return false;
  if (std::fabs(d.Prod(n)) < tol) return false;
  const double dn = ray.direction.Prod(n);
  // With tol = 0 a parallel line passes the test above, and would divide by zero below.
  if (dn == 0.0) return false;
  // dn uses the ray's own direction, not the unit copy, so t is in the ray's units: from z = 0
  // along (0, 0, 2) to the plane z = 6, t = 6 / 2 = 3.
  const double t = (origin - ray.origin).Prod(n) / dn;
  point = ray.GetPoint(t);
  if (param) *param = t;
  return true;
}

bool Plane::GetPlaneIntersection(const Plane& other, Ray& out) const {
  SMat n1 = direction, n2 = other.direction;
  if (!n1.Normalize(0.0) || !n2.Normalize(0.0)) return false;
  const SMat cross = n1.Cross(n2);
  const double len = cross.Length();
  if (len < 1e-10) return false;
  // The nearest point is origin + a n1 + b n2 with n1 . (X - origin) = 0 and n2 . (X - other) = 0.
  const double c = n1.Prod(n2);
  const double h = n2.Prod(other.origin - origin);
  const double b = h / (len * len);  // 1 - c^2 for unit normals
  // The first condition reads a + b c = 0; put into the second, a c + b = h, it gives b (1 - c^2)
  // = h.
  const double a = -c * b;
  out.origin = origin + n1 * a + n2 * b;
  out.direction = cross * (1.0 / len);
  return true;
}

void Plane::Mirror(SMat& point) const {
  SMat n = direction;
  if (!n.Normalize(0.0)) return;
  point -= n * (2.0 * (point - origin).Prod(n));
}

void Plane::MirrorVector(SMat& v) const {
  SMat n = direction;
  if (!n.Normalize(0.0)) return;
  v -= n * (2.0 * v.Prod(n));
}

void Plane::MirrorRay(Ray& r) const {
  Mirror(r.origin);
  MirrorVector(r.direction);
}

}  // namespace QV
