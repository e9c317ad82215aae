#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "shape/nodes/ShapeQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/OcctDataFiles.h"

using namespace QV;

namespace {

// The OCCT sub-shapes of one kind that the node tree must stand for, by index in the map. Every
// face. Every edge but the degenerated ones and the seams, which the wire nodes leave out: an
// edge has a node when it is not degenerated and some wire holds it exactly once, or no wire
// holds it; no other edge has one. Every vertex of such an edge, the vertex of a wire of
// degenerated edges only (an apex wire) and every vertex on no edge; a vertex that only a seam or
// a degenerated edge uses (a pole) may keep a node in its wire too.
std::vector<bool> ShapesWithNodes(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind,
                                  const TopTools_IndexedMapOfShape& map) {
  std::vector<bool> with(size_t(map.Extent()) + 1, kind == TopAbs_FACE);
  with[0] = false;
  if (kind == TopAbs_FACE) return with;
  TopTools_IndexedMapOfShape edges, wires;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_WIRE, wires);
  std::vector<bool> inWire(size_t(edges.Extent()) + 1, false), onceInAWire(inWire);
  TopTools_IndexedMapOfShape apexVertices;
  for (int w = 1; w <= wires.Extent(); ++w) {
    std::map<int, int> count;
    bool onlyDegenerated = true;
    for (TopoDS_Iterator it(wires(w)); it.More(); it.Next()) {
      ++count[edges.FindIndex(it.Value())];
      onlyDegenerated = onlyDegenerated && BRep_Tool::Degenerated(TopoDS::Edge(it.Value()));
    }
    for (const auto& c : count) {
      inWire[size_t(c.first)] = true;
      if (c.second == 1) onceInAWire[size_t(c.first)] = true;
    }
    if (onlyDegenerated && !count.empty())
      apexVertices.Add(TopExp::FirstVertex(TopoDS::Edge(edges(count.begin()->first))));
  }
  auto edgeHasNode = [&](int e) {
    return !BRep_Tool::Degenerated(TopoDS::Edge(edges(e))) && (onceInAWire[size_t(e)] || !inWire[size_t(e)]);
  };
  if (kind == TopAbs_EDGE) {
    for (int i = 1; i <= map.Extent(); ++i) with[size_t(i)] = edgeHasNode(edges.FindIndex(map(i)));
    return with;
  }
  TopTools_IndexedDataMapOfShapeListOfShape vertexEdges;
  TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, vertexEdges);
  for (int i = 1; i <= map.Extent(); ++i) {
    const int j = vertexEdges.FindIndex(map(i));
    bool has = j == 0 || vertexEdges(j).IsEmpty() || apexVertices.Contains(map(i));
    if (j != 0)
      for (const TopoDS_Shape& e : vertexEdges(j)) has = has || edgeHasNode(edges.FindIndex(e));
    with[size_t(i)] = has;
  }
  return with;
}

}  // namespace

// Every BREP, STEP and IGES file of OCCT's data folder that OCCT reads becomes a node tree: one
// face node per OCCT face, and an edge and vertex node per OCCT edge and vertex (same TShape and
// location) in each assembly shell that uses it, seams and degenerated edges left out. Faces in
// one shell share their edge and vertex nodes; only loose faces of a compound, each with a shell
// of its own, have nodes of their own for the edges they share. Releasing the root frees the
// tree but for the nodes the counting rules keep.
TEST(ShapeQv_DataFiles, EveryDataFileBecomesATreeOfItsOwnShapes) {
  const std::vector<qvtest::DataFile> files = qvtest::ReadableDataFiles(true);
  ASSERT_GE(files.size(), 40u);
  int iges = 0;
  for (const qvtest::DataFile& file : files) {
    SCOPED_TRACE(file.name);
    iges += qvtest::IsIges(file.name) ? 1 : 0;
    qvtest::Held<> root(ShapeQv::Create(file.shape, nullptr, nullptr));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetType(), ShapeType_QV(file.shape.ShapeType()));
    // Faces that own their assembly shell: loose faces of a compound.
    std::vector<ShapeQv*> faces;
    root->ListSubShapes(ShapeType_Face, faces);
    bool looseFaces = false;
    for (ShapeQv* f : faces) looseFaces = looseFaces || f->OwnsAssembly();
    for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
      TopTools_IndexedMapOfShape occt;
      TopExp::MapShapes(file.shape, kind, occt);
      const std::vector<bool> withNode = ShapesWithNodes(file.shape, kind, occt);
      std::vector<ShapeQv*> nodes;
      root->ListSubShapes(ShapeType_QV(kind), nodes);
      std::set<int> covered;
      std::set<std::pair<ShapeQv*, int>> perAssembly;
      for (ShapeQv* n : nodes) {
        const int i = occt.FindIndex(n->Shape());
        ASSERT_GT(i, 0) << "a node of kind " << kind << " whose shape is not in the file's shape";
        if (kind != TopAbs_VERTEX) {
          EXPECT_TRUE(withNode[size_t(i)]) << "a node of kind " << kind << " for a seam or degenerated edge";
        }
        covered.insert(i);
        EXPECT_TRUE(perAssembly.insert({n->GetAssembly(), i}).second)
            << "two nodes of kind " << kind << " for one shape in one assembly";
      }
      size_t expected = 0;
      for (int i = 1; i <= occt.Extent(); ++i) {
        if (!withNode[size_t(i)]) continue;
        ++expected;
        EXPECT_EQ(covered.count(i), 1u) << "an OCCT shape of kind " << kind << " without node";
      }
      if (kind == TopAbs_FACE) {
        EXPECT_EQ(nodes.size(), size_t(occt.Extent()));
      }
      if (!looseFaces) {
        EXPECT_EQ(nodes.size(), kind == TopAbs_VERTEX ? covered.size() : expected)
            << "one node per shape of kind " << kind;
      }
    }
    qvtest::ReleaseKeepingOnlyTheKeptNodes(root.Detach());
  }
  EXPECT_EQ(iges, 2) << "both IGES files are read";
}
