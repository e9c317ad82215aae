/*
 * Checks how a node tree is addressed and measured. Small fixtures, mostly a 10x20x30 box or a
 * square face, become either a plain node over the shape or a full node tree. The first group
 * steps through direct children and index paths, the second runs the "BuldMultiIndexMap" command,
 * which passes its map and path through a dictionary, and the third asks nodes for the nearest
 * point, its distance and a normal. The groups lean on each other: paths collected by the command
 * are resolved again by GetSubShape, and nearest points are compared with OCCT's own extrema.
 * Nodes are reference counted, so a holder or an explicit Release ends each one.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/linalg/SMat.h"
#include "host/planar/StyleBase.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeNode.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShapeQvArray.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/OcctDataFiles.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::Held;
using qvtest::Plain;

namespace {

// The shape must have at least one face: the explorer stands on the first one right after
// construction, and Current raises when there is none.
TopoDS_Shape FirstFace(const TopoDS_Shape& s) { return TopExp_Explorer(s, TopAbs_FACE).Current(); }

// The sign counts: (0, 0, -1) is at distance 2 from (0, 0, 1) and does not match it. Several
// directions may be allowed because a point on an edge or corner touches several faces, and which
// of them supplies the normal is left open. An empty list matches nothing.
bool IsUnitAxis(const SMat& n, const std::vector<SMat>& allowed) {
  for (const SMat& a : allowed)
    if (n.Dist(a) < 1e-9) return true;
  return false;
}

}  // namespace

// ---- Walker and paths --------------------------------------------------------------------------

TEST(ShapeNode_Walk, AChildlessNodeHasNoPaths) {
  // The OCCT box has faces and edges, but assigning a shape to a plain node builds no nodes below
  // it, so the walk finds no children.
  Plain node(Box10x20x30());
  ShapeNode tree(node.node);
  EXPECT_EQ(tree.GetNode(), node.node);
  EXPECT_TRUE(tree.Children()->empty());
  // An empty path answers null and not the node itself; the solid's map test relies on the same
  // rule when it expects no entry for the root.
  EXPECT_EQ(node->GetSubShape(MultiIndex()), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("0")), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("-1")), nullptr);
  EXPECT_EQ(node->GetSubShape(MultiIndex("0 0 0")), nullptr);
}

TEST(ShapeNode_Walk, AddSkipsADirectChildAlreadyThere) {
  Plain a, b;
  // A tree node over no shape node starts without children, so the list holds just what Add puts
  // there.
  ShapeNode tree(nullptr);
  tree.Add(a.node);
  tree.Add(b.node);
  // The repeated node is dropped and keeps its first position: adding a, b, a leaves a, b.
  tree.Add(a.node);
  EXPECT_TRUE(tree.IsIn(a.node));
  EXPECT_EQ(*tree.Children(), (std::vector<ShapeQv*>{a.node, b.node}));
  tree.Clear();
  EXPECT_TRUE(tree.Children()->empty());
}

TEST(ShapeNode_Walk, AnEdgeAlwaysHasTwoChildren) {
  // A new edge has no end vertices yet. Its two slots are still listed, as nulls, so that index 1
  // means the second end even when the first is missing. Code that goes through the children of an
  // edge has to expect null.
  auto* edge = new EdgeQv;
  ShapeNode tree(edge);
  EXPECT_EQ(*tree.Children(), (std::vector<ShapeQv*>{nullptr, nullptr})) << "both end slots, empty or not";
  EXPECT_EQ(edge->GetSubShape(MultiIndex("0")), nullptr);
  EXPECT_EQ(edge->GetSubShape(MultiIndex("1 0")), nullptr) << "no walk below an empty slot";
  edge->Release();
}

TEST(ShapeNode_Walk, ArrayDuplicates) {
  Plain a, b;
  // True means that no node occurs twice, so an empty array passes and a, b, a fails.
  EXPECT_TRUE(ShapeQvArray().CheckDuplicates());
  EXPECT_TRUE(ShapeQvArray({a.node, b.node}).CheckDuplicates());
  EXPECT_FALSE(ShapeQvArray({a.node, b.node, a.node}).CheckDuplicates());
  ShapeQvArray moved = ShapeQvArray({a.node, a.node});
  EXPECT_FALSE(moved.CheckDuplicates());
}

TEST(ShapeNode_Walk, TheBoxTreeInChildOrder) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  ASSERT_TRUE(solid);
  ShellQv* shell = solid->GetOuterShell();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(*ShapeNode(solid.get()).Children(), std::vector<ShapeQv*>{shell});
  // Copied into a vector of base pointers so that it can be compared with Children directly. The
  // size checks come before the fixed indexes 2 and 3 used below.
  const std::vector<ShapeQv*> faces(shell->GetFaces().begin(), shell->GetFaces().end());
  ASSERT_EQ(faces.size(), 6u);
  EXPECT_EQ(*ShapeNode(shell).Children(), faces);
  auto* face = static_cast<FaceQv*>(faces[2]);
  WireQv* wire = face->GetWires().front();
  EXPECT_EQ(*ShapeNode(face).Children(), std::vector<ShapeQv*>{wire});
  const std::vector<ShapeQv*> edges(wire->GetEdges().begin(), wire->GetEdges().end());
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(*ShapeNode(wire).Children(), edges);
  auto* edge = static_cast<EdgeQv*>(edges[3]);
  EXPECT_EQ(*ShapeNode(edge).Children(), (std::vector<ShapeQv*>{edge->GetVertex(0), edge->GetVertex(1)}));

  struct Row {
    const char* path;
    ShapeQv* node;
  };
  // A path is read from the root down, one child index per level: "0 2 0 3 1" is shell 0, its face
  // 2, that face's wire 0, edge 3 and its end 1. The null rows leave the tree at different levels:
  // a second child of the solid, a seventh face, a third edge end, a child of a vertex and a
  // negative index.
  const Row rows[] = {
      {"0", shell},
      {"0 2", face},
      {"0 2 0", wire},
      {"0 2 0 3", edge},
      {"0 2 0 3 1", edge->GetVertex(1)},
      {"1", nullptr},
      {"0 6", nullptr},
      {"0 2 0 3 2", nullptr},
      {"0 2 0 3 1 0", nullptr},
      {"0 -1", nullptr},
  };
  for (const Row& r : rows) EXPECT_EQ(solid->GetSubShape(MultiIndex(r.path)), r.node) << r.path;
}

TEST(ShapeNode_Walk, AContainerListsEachMemberNodeOnce) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  b.Add(c, Box10x20x30());
  b.Add(c, SquareFace(50));
  Held<CompoundQv> compound(qvtest::CreateTree<CompoundQv>(c));
  ASSERT_TRUE(compound);
  ShapeQv* solid = compound->GetChildren()[0];
  auto* face = static_cast<FaceQv*>(compound->GetChildren()[1]);
  // The compound's own list now has three entries for two different nodes, while its tree children
  // stay at two.
  compound->Add(face);
  ASSERT_EQ(compound->GetShapeCount(), 3);
  EXPECT_EQ(*ShapeNode(compound.get()).Children(), (std::vector<ShapeQv*>{solid, face}))
      << "the face listed twice is one child tree node";
  // A loose face is a direct child of the compound, so the path goes from face 1 straight to its
  // wire, edge and vertex with no shell level between.
  EXPECT_EQ(compound->GetSubShape(MultiIndex("1 0 0 0")), face->GetWires().front()->GetEdges().front()->GetVertex(0));
  // Indexes count tree children and not list entries, so the second listing of the face has no
  // path of its own.
  EXPECT_EQ(compound->GetSubShape(MultiIndex("2")), nullptr);
}

// ---- "BuldMultiIndexMap" -----------------------------------------------------------------------

TEST(ShapeQv_MultiIndexMap, AFaceRootIsEnteredAtZero) {
  // The node is plain and only its shape is a face, yet that is enough for the root itself to be
  // entered.
  Plain face(FirstFace(Box10x20x30()));
  Dictionary d;
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  // The dictionary came in empty, so the command made both objects and left them there as raw
  // pointers. The test takes them over and deletes them at the end.
  auto* map = static_cast<MultiIndexToShapeMap*>(d.GetPointer("MultiIndexToShapeMap"));
  auto* path = static_cast<MultiIndex*>(d.GetPointer("MultiIndex"));
  ASSERT_NE(map, nullptr) << "made for the caller";
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(map->size(), 1u);
  EXPECT_EQ(map->begin()->first, MultiIndex("0"));
  EXPECT_EQ(map->begin()->second, face.node);
  // The walk puts the path back to the length it had on entry, here 0.
  EXPECT_EQ(path->GetLength(), 0);
  EXPECT_FALSE(d.Has("MultiIndexLevel_Top"));
  delete map;
  delete path;
}

TEST(ShapeQv_MultiIndexMap, TheCallersMapPathAndFilter) {
  Plain face(FirstFace(Box10x20x30()));
  MultiIndexToShapeMap map;
  // A path given by the caller is the prefix of the entries: "3 1" plus the face's own index 0
  // gives "3 1 0".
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
  // Gives back the test's creation reference; from here on the attachment to the face holds the
  // style for the second run.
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

  // A missing dictionary is accepted and still answers true.
  EXPECT_TRUE(face->Execute("BuldMultiIndexMap", nullptr));
}

TEST(ShapeQv_MultiIndexMap, EveryPathOfTheBox) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  ASSERT_TRUE(solid);
  Dictionary d;
  ASSERT_TRUE(solid->Execute("BuldMultiIndexMap", &d));
  auto* map = static_cast<MultiIndexToShapeMap*>(d.GetPointer("MultiIndexToShapeMap"));
  auto* path = static_cast<MultiIndex*>(d.GetPointer("MultiIndex"));
  ASSERT_NE(map, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->GetLength(), 0);
  EXPECT_FALSE(d.Has("MultiIndexLevel_Top"));
  // 1 shell, 6 faces, 6 wires, 4 edges per wire and 2 vertices per edge; shared edges and
  // vertices are entered under every route.
  EXPECT_EQ(map->size(), 1u + 6u + 6u + 24u + 48u);
  // Asked with count, because operator[] adds a null entry for a path that is not in the map. For
  // the same reason the size is checked before the lookups below.
  EXPECT_EQ(map->count(MultiIndex("")), 0u) << "the root is never entered";
  EXPECT_EQ((*map)[MultiIndex("0")], solid->GetOuterShell());
  EXPECT_EQ((*map)[MultiIndex("0 1")], solid->GetOuterShell()->GetFaces()[1]);
  std::set<ShapeQv*> edges, vertices;
  for (const auto& entry : *map) {
    // Resolves each collected path from the root again, which ties the numbering of the command to
    // that of GetSubShape.
    EXPECT_EQ(solid->GetSubShape(entry.first), entry.second) << entry.first.ToString();
    if (entry.second->GetType() == ShapeType_Edge) edges.insert(entry.second);
    if (entry.second->GetType() == ShapeType_Vertex) vertices.insert(entry.second);
  }
  // The 24 edge entries shrink to 12 nodes because each box edge lies in two faces, and the 48
  // vertex entries to 8 because each corner is reached by 6 routes.
  EXPECT_EQ(edges.size(), 12u);
  EXPECT_EQ(vertices.size(), 8u);
  delete map;
  delete path;
}

TEST(ShapeQv_MultiIndexMap, TheFilterKeepsTheNodesWithAppearance) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  ASSERT_TRUE(solid);
  ShapeQv* face = solid->GetOuterShell()->GetFaces()[2];
  std::vector<ShapeQv*> vertices;
  solid->ListSubShapes(ShapeType_Vertex, vertices);
  ShapeQv* corner = vertices.front();
  auto* style = new StyleBase;
  face->AttachAppearance(style);
  corner->AttachAppearance(style);
  style->Release();

  MultiIndexToShapeMap map;
  MultiIndex path("4");
  Dictionary d;
  d.SetPointer("MultiIndexToShapeMap", &map);
  d.SetPointer("MultiIndex", &path);
  d.SetBool("Appearance", true);
  d.SetBool("Include", true);
  // The filter decides what is entered, not where the walk goes: the shell and the wires have no
  // appearance, but the styled face and corner below them are still found.
  ASSERT_TRUE(solid->Execute("BuldMultiIndexMap", &d));
  size_t cornerPaths = 0;
  for (const auto& entry : map) {
    EXPECT_TRUE(entry.second == face || entry.second == corner) << entry.first.ToString();
    EXPECT_EQ(entry.first[0], 4) << "below the caller's path";
    cornerPaths += entry.second == corner ? 1 : 0;
  }
  // The caller's 4, then shell 0 and face 2.
  EXPECT_EQ(map.count(MultiIndex("4 0 2")), 1u);
  EXPECT_EQ(cornerPaths, 6u) << "a corner: 3 faces, 2 edges of each face's wire";
  EXPECT_EQ(d.GetPointer("MultiIndex"), &path);
  EXPECT_EQ(path, MultiIndex("4"));
}

TEST(ShapeQv_MultiIndexMap, AFaceNodeRootIsEnteredAtZero) {
  Held<FaceQv> face(qvtest::CreateTree<FaceQv>(SquareFace(0)));
  ASSERT_TRUE(face);
  MultiIndexToShapeMap map;
  Dictionary d;
  d.SetPointer("MultiIndexToShapeMap", &map);
  ASSERT_TRUE(face->Execute("BuldMultiIndexMap", &d));
  // This face node has a wire, edges and vertices below it, but as the root it is entered alone
  // and nothing under it is listed.
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->first, MultiIndex("0"));
  // The map is the test's own local; only the path was made by the command and has to be deleted.
  delete static_cast<MultiIndex*>(d.GetPointer("MultiIndex"));
}

// ---- Nearest point -----------------------------------------------------------------------------

TEST(ShapeQv_Nearest, OnTheBoxByFaceEdgeAndVertex) {
  Plain box(Box10x20x30());
  // A value that no row expects, so an output that was not written shows up in the comparison.
  const SMat untouched(7, 7, 7);
  struct Row {
    const char* where;
    SMat point;
    double distance;
    SMat nearest;
    std::vector<SMat> normals;  // the normal is one of these
  };
  // The point (-1, -1, 15) is one unit off in x and in y from the edge at (0, 0, 15), hence the
  // square root of 2; off the corner a third unit in z makes it the square root of 3. Edge and
  // corner rows accept the normal of any face that meets there.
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

TEST(ShapeQv_Nearest, InsideASolidThePointItselfWithoutNormal) {
  Plain box(Box10x20x30());
  SMat nearest, normal(7, 7, 7);
  // The box is a solid, so a point within it is at distance 0 and is its own nearest point. The
  // normal keeps the value it had before the call.
  EXPECT_NEAR(box->GetDist(SMat(5, 10, 15), &nearest, &normal), 0.0, 1e-12);
  EXPECT_LT(nearest.Dist(SMat(5, 10, 15)), 1e-12);
  EXPECT_EQ(normal.Dist(SMat(7, 7, 7)), 0.0) << "the probe vertex has no face";
}

TEST(ShapeQv_Nearest, TwoSolutionsOrNoShapeAnswerMinusOne) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  b.Add(c, SquareFace(0));
  b.Add(c, SquareFace(2));
  Plain two(c);
  SMat nearest(7, 7, 7);
  // The point lies midway between the two squares, so both give the same distance. With no single
  // nearest point the answer is -1, which callers must test before using the outputs.
  EXPECT_EQ(two->GetDist(SMat(5, 5, 1), &nearest, nullptr), -1.0);
  EXPECT_EQ(nearest.Dist(SMat(7, 7, 7)), 0.0) << "nothing written";
  Plain empty;
  EXPECT_EQ(empty->GetDist(SMat(0, 0, 0), &nearest, nullptr), -1.0);
}

TEST(ShapeQv_Nearest, OnARealFile) {
  TopoDS_Shape bottle;
  BRep_Builder b;
  ASSERT_TRUE(BRepTools::Read(bottle, QV_OCCT_DATA_DIR "/occ/bottle.brep", b));
  Plain node(bottle);
  SMat nearest, normal;
  const double d = node->GetDist(SMat(0, 0, 1000), &nearest, &normal);
  ASSERT_GT(d, 0.0);
  // No fixed coordinates are expected of the file's shape; the outputs only have to agree with
  // each other, the nearest point lying at the returned distance and the normal having length 1.
  EXPECT_NEAR(nearest.Dist(SMat(0, 0, 1000)), d, 1e-6);
  EXPECT_NEAR(normal.Length(), 1.0, 1e-9);
}

TEST(ShapeQv_Nearest, OnANodeTreeTheEdgeNodeGivesTheNormal) {
  // Beside a box edge the edge node has two faces: no single normal. Beside the edge of a lone
  // face the face's normal.
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  Held<FaceQv> face(qvtest::CreateTree<FaceQv>(SquareFace(0)));
  ASSERT_TRUE(solid && face);
  struct Row {
    const char* what;
    ShapeQv* root;
    SMat point;
    double distance;
    SMat nearest, normal;
  };
  // A zero normal is an expected result here, written over the starting (7, 7, 7). A row whose
  // normal is (7, 7, 7) instead marks that the direction is left open.
  const Row rows[] = {
      {"beside a box edge", solid.get(), SMat(-1, -1, 15), std::sqrt(2.0), SMat(0, 0, 15), SMat(0, 0, 0)},
      {"off a box corner", solid.get(), SMat(-1, -1, -1), std::sqrt(3.0), SMat(0, 0, 0), SMat(7, 7, 7)},
      {"beside the face's edge", face.get(), SMat(5, -1, 0), 1.0, SMat(5, 0, 0), SMat(0, 0, 1)},
  };
  for (const Row& r : rows) {
    SMat nearest, normal(7, 7, 7);
    EXPECT_NEAR(r.root->GetDist(r.point, &nearest, &normal), r.distance, 1e-9) << r.what;
    EXPECT_LT(nearest.Dist(r.nearest), 1e-9) << r.what;
    // The marker row checks only for a unit length, since three faces meet at the corner; the
    // other rows compare the vector itself.
    if (r.normal.Dist(SMat(7, 7, 7)) == 0.0) {
      EXPECT_NEAR(normal.Length(), 1.0, 1e-9) << r.what << ": the first face at the vertex";
    } else {
      EXPECT_LT(normal.Dist(r.normal), 1e-9) << r.what << " " << normal.ToStdString(4, true);
    }
  }
}

// One OCCT edge in two placements (the bottom and top circles of a real file's solid share their
// TEdge; a compound holds a box twice, the second moved up) has two edge nodes or none: the edge
// nearest to the point is the one in its own placement, and the nearest point lies on it, where
// OCCT's own extrema put it.
TEST(ShapeNodeNearest, AnEdgeInTwoPlacementsGivesThePointOfTheNearerOne) {
  const TopoDS_Shape solid = qvtest::DataShape("occ/solid.brep");
  const TopoDS_Shape box = Box10x20x30();
  TopoDS_Compound twice;
  BRep_Builder b;
  b.MakeCompound(twice);
  b.Add(twice, box);
  gp_Trsf up;
  up.SetTranslation(gp_Vec(0, 0, 100));
  // Moved shares the underlying shape and changes only the location, so matching edges of the two
  // boxes differ by placement alone.
  b.Add(twice, box.Moved(TopLoc_Location(up)));
  struct Row {
    const char* what;
    TopoDS_Shape shape;
    SMat point;
  };
  // In the last row the upper box spans the heights 100 to 130, so (-1, -1, 115) is nearest to its
  // edge at (0, 0, 115), while the lower box ends at 30.
  const Row rows[] = {
      {"solid.brep, below the bottom circle", solid, SMat(0, 0, -1)},
      {"solid.brep, above the top circle", solid, SMat(0, 0, 21)},
      {"two boxes, beside an edge of the upper one", twice, SMat(-1, -1, 115)},
  };
  for (const Row& r : rows) {
    ASSERT_FALSE(r.shape.IsNull()) << r.what;
    Held<> root(ShapeQv::Create(r.shape, nullptr, nullptr));
    ASSERT_TRUE(root) << r.what;
    TopoDS_Vertex probe;
    b.MakeVertex(probe, gp_Pnt(r.point[0], r.point[1], r.point[2]), 0.01);
    BRepExtrema_DistShapeShape occt(r.shape, probe);
    // The row is usable only with a single solution, as GetDist answers -1 for a tie, and only
    // when that solution lies on an edge, since the choice between placements of an edge is what
    // is tested.
    ASSERT_TRUE(occt.IsDone() && occt.NbSolution() == 1) << r.what;
    ASSERT_EQ(occt.SupportTypeShape1(1), BRepExtrema_IsOnEdge) << r.what;
    const gp_Pnt expected = occt.PointOnShape1(1);
    SMat nearest;
    EXPECT_NEAR(root->GetDist(r.point, &nearest, nullptr), occt.Value(), 1e-9) << r.what;
    EXPECT_LT(nearest.Dist(SMat(expected.X(), expected.Y(), expected.Z())), 1e-7)
        << r.what << ": " << nearest.ToStdString(4, true);
  }
}
