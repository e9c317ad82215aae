// The debug dumps of edge, wire and face nodes on a box and on a sphere: the entity trees, their
// names, the edge strips and the face meshes.
#include <string>

#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/model/Entity.h"
#include "host/model/MeshGeometry.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/Dump.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Dump;
using qvtest::Held;

namespace {

// Builds the name expected of a dump: the kind, a space, the node's address as %p prints it, and a
// trailing space that the comparison needs. Because the address is included, a match ties the
// entity to that very node, not just to one of its kind.
std::string Named(const char* kind, const ShapeQv* node) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %p ", kind, static_cast<const void*>(node));
  return text;
}

// Sums the areas of the simplices in the entity's mesh, so flat faces can be compared exactly and
// curved ones only within bounds.
double MeshArea(Entity* e) {
  double area = 0.0;
  for (Simplex* s : MeshGeometry::GetMesh(e, nullptr)->ListSimplices()) area += s->GetArea();
  return area;
}

}  // namespace

TEST(NodeDumps, AFaceDumpIsItsMeshWithTheDumpsOfItsWiresAndEdges) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  std::vector<FaceQv*> faces;
  box->ListFaces(faces);
  ASSERT_EQ(faces.size(), 6u);
  for (FaceQv* face : faces) {
    Dump dump(face->CreateDump());
    ASSERT_TRUE(dump.entity);
    EXPECT_EQ(dump.entity->GetName(), Named("FaceQv", face));
    EXPECT_EQ(dump.entity->GetGeometryType(), "Mesh");
    // The faces are flat, so triangles cover them without loss: a 10 by 20 side must sum to 200,
    // within rounding.
    EXPECT_NEAR(MeshArea(dump.entity), FaceArea(face->FaceOc()), 1e-6);
    ASSERT_EQ(dump.entity->GetChildCount(), 1);
    Entity* wire = dump.entity->GetChild(0);
    WireQv* wireNode = face->GetWire(0);
    EXPECT_EQ(wire->GetName(), Named("WireQv", wireNode));
    EXPECT_EQ(wire->GetGeometryType(), "SegmentStrip");
    ASSERT_EQ(wire->GetChildCount(), 4);
    // Child i of the wire's dump must belong to edge i of the wire node, so the order is checked
    // too.
    for (int i = 0; i < 4; ++i) {
      Entity* edge = wire->GetChild(i);
      EdgeQv* edgeNode = wireNode->GetEdge(i);
      EXPECT_EQ(edge->GetName(), Named("EdgeQv", edgeNode));
      // Even a straight box edge is sampled at 30 points.
      EXPECT_EQ(dynamic_cast<PointArrayGeometry*>(edge->GetGeometry())->GetPointCount(), 30);
      float rgba[4] = {0, 0, 0, 0};
      edge->GetAppearance(1)->GetColor(rgba);
      EXPECT_EQ(rgba[0], 1.0f);
      EXPECT_EQ(rgba[1], 0.0f);
      EXPECT_EQ(rgba[2], 0.0f);
    }
  }
}

// A bare face or edge yields a null dump, while a bare wire still yields an entity, only without
// children.
TEST(NodeDumps, DumpsOfNodesWithoutShapeOrCurve) {
  Held<FaceQv> face(new FaceQv);
  EXPECT_EQ(face->CreateDump(), nullptr);
  Held<EdgeQv> edge(new EdgeQv);
  EXPECT_EQ(edge->CreateDump(), nullptr);
  Held<WireQv> wire(new WireQv);
  Dump empty(wire->CreateDump());
  ASSERT_TRUE(empty.entity);
  EXPECT_EQ(empty.entity->GetChildCount(), 0);
}

TEST(NodeDumps, ASphereFaceIsMeshedForItsDumpAndGoesToTheDebugger) {
  Held<> sphere(CreateTree(BRepPrimAPI_MakeSphere(5).Shape()));
  std::vector<FaceQv*> faces;
  sphere->ListFaces(faces);
  ASSERT_EQ(faces.size(), 1u);
  // The debugger's list is global state, so it is emptied first; otherwise earlier dumps would
  // upset the count of 1.
  theState.Dbg().ClearDumps();
  faces[0]->Dp();
  ASSERT_EQ(theState.Dbg().GetDumpCount(), 1);
  const StateGeomDbg::Record& r = theState.Dbg().GetDump(0);
  EXPECT_EQ(r.entity->GetName(), Named("FaceQv", faces[0]));
  EXPECT_EQ(r.a, 1);
  EXPECT_EQ(r.b, 0);
  // A mesh inscribed in the sphere, at the dump's coarse angle.
  const double area = MeshArea(r.entity);
  // The exact area is 4 * pi * 25, about 314.16, so the mesh must exceed about 282.74.
  EXPECT_GT(area, 0.9 * 4 * M_PI * 25);
  EXPECT_LE(area, 4 * M_PI * 25);
  theState.Dbg().ClearDumps();
}
