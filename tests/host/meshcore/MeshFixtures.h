#pragma once
// Small meshes for the tests.
#include <functional>
#include <map>
#include <utility>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/Vertex.h"

namespace meshtest {

// A grid of nx x ny unit quads in the plane z = 0, entered with AddQuad (i outer, j inner), each
// quad counter-clockwise seen from +Z. `skip(i, j)` leaves quad (i, j) out. `at` receives the
// vertex at each grid point.
inline QV::Mesh* Grid(int nx, int ny, std::function<bool(int, int)> skip = nullptr,
                      std::map<std::pair<int, int>, QV::Vertex*>* at = nullptr) {
  std::map<std::pair<int, int>, QV::Vertex*> v;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) v[{i, j}] = new QV::Vertex(i, j, 0);
  auto* mesh = new QV::Mesh;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      if (!skip || !skip(i, j)) mesh->AddQuad(v[{i, j}], v[{i + 1, j}], v[{i + 1, j + 1}], v[{i, j + 1}]);
  // Vertices no quad took are nobody's.
  for (auto& e : v)
    if (e.second->GetRefCount() == 0) {
      delete e.second;
      e.second = nullptr;
    }
  if (at) *at = v;
  return mesh;
}

}  // namespace meshtest
