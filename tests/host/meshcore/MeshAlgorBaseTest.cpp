#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshAlgorBase.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"

using QV::Mesh;
using QV::MeshAlgorBase;
using QV::RefObj;
using QV::SMat;
using QV::Vertex;

namespace {

// A square pyramid whose apex (listed in the mesh) has no normal and whose base corners have
// normals pointing out of the pyramid ((-1, -1, 1) at the origin): four side simplices facing
// outwards.
Mesh* Pyramid(Vertex*& apex) {
  auto* mesh = new Mesh;
  apex = new Vertex(0.5, 0.5, 1);
  mesh->AddVertex(apex);
  Vertex* base[4] = {new Vertex(0, 0, 0), new Vertex(1, 0, 0), new Vertex(1, 1, 0), new Vertex(0, 1, 0)};
  for (Vertex* v : base) v->SetNormal(0, 2 * v->GetPoint()[0] - 1, 2 * v->GetPoint()[1] - 1, 1);
  for (int i = 0; i < 4; ++i) mesh->AddSimplex(new QV::Simplex(base[i], base[(i + 1) % 4], apex));
  return mesh;
}

}  // namespace

TEST(MeshAlgorBase, AZeroNormalBecomesOneVertexPerSimplexWithItsFaceNormal) {
  const int64_t live = RefObj::LiveCount();
  Vertex* apex = nullptr;
  Mesh* mesh = Pyramid(apex);
  MeshAlgorBase(*mesh).BifurcateZeroNormals(0.001);
  std::set<Vertex*> apexes;
  for (QV::Simplex* s : mesh->ListSimplices()) {
    Vertex* top = s->GetVertex(2);
    apexes.insert(top);
    EXPECT_TRUE(SMat::IsSame(top->GetNormal(0), s->GetFaceNormal(), 1e-12));
    EXPECT_TRUE(SMat::IsSame(top->GetPoint(), SMat(0.5, 0.5, 1), 0.0));
    EXPECT_TRUE(mesh->IsListed(top));                                        // copies of a listed vertex are listed too
    EXPECT_DOUBLE_EQ(s->GetVertex(0)->GetNormal(0)[2], 1 / std::sqrt(3.0));  // untouched
  }
  EXPECT_EQ(apexes.size(), 4u);
  EXPECT_TRUE(apexes.count(apex));
  EXPECT_EQ(mesh->GetVertexCount(), 4);
  mesh->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(MeshAlgorBase, NormalsPointingAwayFromTheirFacesAreTurned) {
  Vertex* apex = nullptr;
  Mesh* mesh = Pyramid(apex);
  apex->SetNormal(0, 0, 0, -1);  // into the pyramid
  Vertex* origin = mesh->ListSimplices()[0]->GetVertex(0);
  origin->SetNormal(0, 1, 1, -1);  // into the pyramid
  MeshAlgorBase(*mesh).NormalsWrtFaceFixup();
  EXPECT_DOUBLE_EQ(apex->GetNormal(0)[2], 1.0);
  EXPECT_TRUE(SMat::IsSame(origin->GetNormal(0), SMat(-1, -1, 1) * (1 / std::sqrt(3.0)), 1e-12));
  // The other corners already pointed out of the pyramid.
  for (QV::Simplex* s : mesh->ListSimplices()) {
    if (s->GetVertex(0) != origin) {
      EXPECT_DOUBLE_EQ(s->GetVertex(0)->GetNormal(0)[2], 1 / std::sqrt(3.0));
    }
  }
  mesh->Release();
}
