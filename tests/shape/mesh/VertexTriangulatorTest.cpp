/*
 * Turns vertex shapes into point sets and checks the points, their style and the inputs that give
 * null. Results are held in unique_ptr, because the caller owns what CreateTriangulation returns,
 * and are cast to PointSetTriangulation before their points are read. The first entity is
 * triangulated twice, before and after it gets a point colour, so the order of those steps is part
 * of the check.
 */
#include <memory>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "host/planar/StyleBase.h"
#include "host/tessel/Triangulation.h"
#include "shape/mesh/VertexTriangulator.h"
#include "tests/shape/mesh/MeshTestSupport.h"

using QV::PointSetTriangulation;
using QV::Triangulation;
using QV::VertexTriangulator;
using qvtest::BRepEntity;
using qvtest::BRepOf;
using qvtest::EntityHolder;

TEST(VertexTriangulator, VerticesBecomePointsStyledByTheEntitysPointAppearance) {
  EntityHolder vertex(BRepEntity(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex()));
  VertexTriangulator single(BRepOf(vertex.e));
  {
    // Without a point appearance the style keeps its own colour, and the entity gets none.
    std::unique_ptr<Triangulation> result(single.CreateTriangulation(vertex.e));
    auto* set = dynamic_cast<PointSetTriangulation*>(result.get());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetPointCount(), 1);
    EXPECT_FLOAT_EQ(set->GetPoint(0)[1], 2.0f);
    ASSERT_NE(set->GetStyle(), nullptr);
    EXPECT_EQ(vertex->GetAppearenceDim(0, false), nullptr);
  }
  vertex->SetColor("Points", 0.5f, 0, 0, 1);
  // The triangulator was built before the colour was set, so the 0.5 read below shows that the
  // appearance is looked up during the call and not kept from construction.
  std::unique_ptr<Triangulation> result(single.CreateTriangulation(vertex.e));
  auto* set = dynamic_cast<PointSetTriangulation*>(result.get());
  ASSERT_NE(set, nullptr);
  float rgba[4];
  set->GetStyle()->GetColor(rgba);
  EXPECT_FLOAT_EQ(rgba[0], 0.5f);
  EXPECT_NE(set->GetStyle(), vertex->GetAppearenceDim(0, false)) << "a style of the result's own";

  BRep_Builder b;
  TopoDS_Compound points;
  b.MakeCompound(points);
  for (int i = 0; i < 4; ++i) b.Add(points, BRepBuilderAPI_MakeVertex(gp_Pnt(i, 0, 0)).Vertex());
  EntityHolder compound(BRepEntity(points));
  VertexTriangulator many(BRepOf(compound.e));
  std::unique_ptr<Triangulation> all(many.CreateTriangulation(compound.e));
  auto* allSet = dynamic_cast<PointSetTriangulation*>(all.get());
  ASSERT_NE(allSet, nullptr);
  ASSERT_EQ(allSet->GetPointCount(), 4);
  // Vertex i lies at x = i, so this also checks that points keep the order in which the vertices
  // were added.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(allSet->GetPoint(i)[0], float(i));
  EXPECT_NE(compound->GetAppearenceDim(0, false), nullptr) << "a compound's point appearance is made";

  TopoDS_Compound empty;
  b.MakeCompound(empty);
  EntityHolder nothing(BRepEntity(empty));
  EXPECT_EQ(VertexTriangulator(BRepOf(nothing.e)).CreateTriangulation(nothing.e), nullptr);
  EntityHolder box(BRepEntity(BRepPrimAPI_MakeBox(1, 1, 1).Shape()));
  // A box has eight corner vertices and still gives null: vertices that bound edges do not become
  // points.
  EXPECT_EQ(VertexTriangulator(BRepOf(box.e)).CreateTriangulation(box.e), nullptr);
  EXPECT_EQ(single.CreateTriangulation(nullptr), nullptr);
  EXPECT_EQ(VertexTriangulator::CreatePointSet(nullptr, vertex.e), nullptr);
}
