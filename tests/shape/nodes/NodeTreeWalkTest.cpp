#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/linalg/SMat.h"
#include "host/planar/StyleBase.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/ShapeNode.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShapeQvArray.h"

using namespace QV;

namespace {

struct Plain {
  explicit Plain(const TopoDS_Shape& s = TopoDS_Shape()) : node(new ShapeQv) {
    if (!s.IsNull()) node->AssignShape(s);
  }
  ~Plain() { node->Release(); }
  Plain(const Plain&) = delete;
  Plain& operator=(const Plain&) = delete;
  ShapeQv* operator->() const { return node; }
  ShapeQv* node;
};

TopoDS_Shape Box10x20x30() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

TopoDS_Shape FirstFace(const TopoDS_Shape& s) { return TopExp_Explorer(s, TopAbs_FACE).Current(); }

TopoDS_Face SquareFace(double z) {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(0, 0, z), gp_Pnt(10, 0, z), gp_Pnt(10, 10, z), gp_Pnt(0, 10, z), true);
  return BRepBuilderAPI_MakeFace(p.Wire(), true).Face();
}

bool IsUnitAxis(const SMat& n, const std::vector<SMat>& allowed) {
  for (const SMat& a : allowed)
    if (n.Dist(a) < 1e-9) return true;
  return false;
}

}  // namespace

// ---- Walker and paths --------------------------------------------------------------------------

TEST(ShapeNodeWalk, AChildlessNodeHasNoPaths) {
  Plain node(Box10x20x30());
  ShapeNode tree(node.node);
  EXPECT_EQ(tree.GetNode(), node.node);
  EXPECT_TRUE(tree.Children()->empty());
  EXPECT_EQ(node->GetSubShape(MultiIndex()), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("0")), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("-1")), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("0 0 0")), nullptr);
}

TEST(ShapeNodeWalk, AddSkipsADirectChildAlreadyThere) {
  Plain a, b;
  ShapeNode tree(nullptr);
  tree.Add(a.node);
  tree.Add(b.node);
  tree.Add(a.node);
  EXPECT_TRUE(tree.IsIn(a.node));
  EXPECT_EQ(*tree.Children(), (std::vector<ShapeQv*>{a.node, b.node}));
  tree.Clear();
  EXPECT_TRUE(tree.Children()->empty());
}

TEST(ShapeNodeWalk, AnEdgeAlwaysHasTwoChildren) {
  auto* edge = new EdgeQv;
  ShapeNode tree(edge);
  EXPECT_EQ(*tree.Children(), (std::vector<ShapeQv*>{nullptr, nullptr})) << "both end slots, empty or not";
  EXPECT_EQ(edge->GetSubShape(MultiIndex("0")), nullptr);
  EXPECT_EQ(edge->GetSubShape(MultiIndex("1 0")), nullptr) << "no walk below an empty slot";
  edge->Release();
}

TEST(ShapeNodeWalk, ArrayDuplicates) {
  Plain a, b;
  EXPECT_TRUE(ShapeQvArray().CheckDuplicates());
  EXPECT_TRUE(ShapeQvArray({a.node, b.node}).CheckDuplicates());
  EXPECT_FALSE(ShapeQvArray({a.node, b.node, a.node}).CheckDuplicates());
  ShapeQvArray moved = ShapeQvArray({a.node, a.node});
  EXPECT_FALSE(moved.CheckDuplicates());
}

// ---- "BuldMultiIndexMap" -----------------------------------------------------------------------

TEST(ShapeNodeMap, AFaceRootIsEnteredAtZero) {
  Plain face(FirstFace(Box10x20x30()));
  Dictionary d;
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  auto* map = static_cast<MultiIndexToShapeMap*>(d.GetPointer("MultiIndexToShapeMap"));
  auto* path = static_cast<MultiIndex*>(d.GetPointer("MultiIndex"));
  ASSERT_NE(map, nullptr) << "made for the caller";
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(map->size(), 1u);
  EXPECT_EQ(map->begin()->first, MultiIndex("0"));
  EXPECT_EQ(map->begin()->second, face.node);
  EXPECT_EQ(path->GetLength(), 0);
  EXPECT_FALSE(d.Has("MultiIndexLevel_Top"));
  delete map;
  delete path;
}

TEST(ShapeNodeMap, TheCallersMapPathAndFilter) {
  Plain face(FirstFace(Box10x20x30()));
  MultiIndexToShapeMap map;
  MultiIndex path("3 1");
  Dictionary d;
  d.SetPointer("MultiIndexToShapeMap", &map);
  d.SetPointer("MultiIndex", &path);
  d.SetBool("Appearance", true);
  d.SetBool("Include", true);
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  EXPECT_TRUE(map.empty()) << "the filter leaves out a node without appearance";
  auto* style = new StyleBase;
  face->AttachAppearance(style);
  style->Release();
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->first, MultiIndex("3 1 0"));
  EXPECT_EQ(d.GetPointer("MultiIndex"), &path);

  // With the top-level key present the face is walked like any node: a plain node has no
  // children, and the key the caller set stays.
  map.clear();
  d.SetBool("MultiIndexLevel_Top", true);
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(d.Has("MultiIndexLevel_Top"));
  EXPECT_EQ(d.GetPointer("MultiIndex"), &path);
  EXPECT_EQ(path, MultiIndex("3 1"));

  EXPECT_TRUE(face->Execute("BuldMultiIndexMap", nullptr));
}

// ---- Nearest point -----------------------------------------------------------------------------

TEST(ShapeNodeNearest, OnTheBoxByFaceEdgeAndVertex) {
  Plain box(Box10x20x30());
  const SMat untouched(7, 7, 7);
  struct Row {
    const char* where;
    SMat point;
    double distance;
    SMat nearest;
    std::vector<SMat> normals;  // the normal is one of these
  };
  const Row rows[] = {
      {"above the top face", SMat(5, 10, 40), 10.0, SMat(5, 10, 30), {SMat(0, 0, 1)}},
      {"on the top face", SMat(5, 10, 30), 0.0, SMat(5, 10, 30), {SMat(0, 0, 1)}},
      {"beside an edge", SMat(-1, -1, 15), std::sqrt(2.0), SMat(0, 0, 15), {SMat(-1, 0, 0), SMat(0, -1, 0)}},
      {"off a corner",
       SMat(-1, -1, -1),
       std::sqrt(3.0),
       SMat(0, 0, 0),
       {SMat(-1, 0, 0), SMat(0, -1, 0), SMat(0, 0, -1)}},
  };
  for (const Row& r : rows) {
    SMat nearest = untouched, normal = untouched;
    EXPECT_NEAR(box->GetDist(r.point, &nearest, &normal), r.distance, 1e-7) << r.where;
    EXPECT_LT(nearest.Dist(r.nearest), 1e-7) << r.where;
    EXPECT_TRUE(IsUnitAxis(normal, r.normals)) << r.where << " " << normal.ToStdString(4, false);
    EXPECT_NEAR(box->GetDist(r.point, nullptr, nullptr), r.distance, 1e-7) << "the outputs are optional";
  }
}

TEST(ShapeNodeNearest, InsideASolidThePointItselfWithoutNormal) {
  Plain box(Box10x20x30());
  SMat nearest, normal(7, 7, 7);
  EXPECT_NEAR(box->GetDist(SMat(5, 10, 15), &nearest, &normal), 0.0, 1e-12);
  EXPECT_LT(nearest.Dist(SMat(5, 10, 15)), 1e-12);
  EXPECT_EQ(normal.Dist(SMat(7, 7, 7)), 0.0) << "the probe vertex has no face";
}

TEST(ShapeNodeNearest, TwoSolutionsOrNoShapeAnswerMinusOne) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  b.Add(c, SquareFace(0));
  b.Add(c, SquareFace(2));
  Plain two(c);
  SMat nearest(7, 7, 7);
  EXPECT_EQ(two->GetDist(SMat(5, 5, 1), &nearest, nullptr), -1.0);
  EXPECT_EQ(nearest.Dist(SMat(7, 7, 7)), 0.0) << "nothing written";
  Plain empty;
  EXPECT_EQ(empty->GetDist(SMat(0, 0, 0), &nearest, nullptr), -1.0);
}

TEST(ShapeNodeNearest, OnARealFile) {
  TopoDS_Shape bottle;
  BRep_Builder b;
  ASSERT_TRUE(BRepTools::Read(bottle, QV_OCCT_DATA_DIR "/occ/bottle.brep", b));
  Plain node(bottle);
  SMat nearest, normal;
  const double d = node->GetDist(SMat(0, 0, 1000), &nearest, &normal);
  ASSERT_GT(d, 0.0);
  EXPECT_NEAR(nearest.Dist(SMat(0, 0, 1000)), d, 1e-6);
  EXPECT_NEAR(normal.Length(), 1.0, 1e-9);
}
