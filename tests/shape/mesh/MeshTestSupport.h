#pragma once
// Helpers of the tessellation tests: measures of buffered and host meshes, and the "BRep"
// entities of real shapes that the triangulators work on.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshBufferedFlat.h"
#include "host/meshcore/Simplex.h"
#include "host/model/Entity.h"
#include "tests/shape/geometry/GeometryTestSupport.h"

namespace qvtest {

// Holds the creation reference of an entity.
struct EntityHolder {
  QV::Entity* e;
  explicit EntityHolder(QV::Entity* entity) : e(entity) {}
  EntityHolder(const EntityHolder&) = delete;
  EntityHolder& operator=(const EntityHolder&) = delete;
  ~EntityHolder() { e->Release(); }
  QV::Entity* operator->() const { return e; }
};

// (p1 - p0) x (p2 - p0) of simplex k of a buffered mesh.
inline void CrossOf(const QV::MeshBufferedFlat& m, int k, double out[3]) {
  const int32_t* s = m.GetSimplex(k);
  const float* p0 = m.GetPosition(s[0]);
  const float* p1 = m.GetPosition(s[1]);
  const float* p2 = m.GetPosition(s[2]);
  const double a[3] = {double(p1[0]) - p0[0], double(p1[1]) - p0[1], double(p1[2]) - p0[2]};
  const double b[3] = {double(p2[0]) - p0[0], double(p2[1]) - p0[1], double(p2[2]) - p0[2]};
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

inline double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

inline double Area(const QV::MeshBufferedFlat& m) {
  double area = 0.0;
  for (int k = 0; k < m.GetSimplexCount(); ++k) {
    double c[3];
    CrossOf(m, k, c);
    area += 0.5 * Length(c);
  }
  return area;
}

inline double Area(const QV::Mesh& m) {
  double area = 0.0;
  for (const QV::Simplex* s : m.ListSimplices()) area += s->GetArea();
  return area;
}

// Every simplex with an area faces the side of the normals of its three vertices, which are unit
// vectors (the orientation of the simplices and the normals agree). Degenerate simplices, which
// OCCT's mesher makes at the poles of spheres and the apices of cones, have no side.
inline void ExpectUnitNormalsOnTheSideOfTheirFaces(const QV::MeshBufferedFlat& m, const std::string& what) {
  for (int k = 0; k < m.GetSimplexCount(); ++k) {
    double c[3];
    CrossOf(m, k, c);
    if (Length(c) < 1e-12) continue;
    for (int j = 0; j < 3; ++j) {
      const float* n = m.GetNormal(m.GetSimplex(k)[j]);
      const double v[3] = {n[0], n[1], n[2]};
      ASSERT_NEAR(Length(v), 1.0, 1e-5) << what << ", simplex " << k << " corner " << j;
      ASSERT_GT(c[0] * n[0] + c[1] * n[1] + c[2] * n[2], 0.0) << what << ", simplex " << k << " corner " << j;
    }
  }
}

}  // namespace qvtest
