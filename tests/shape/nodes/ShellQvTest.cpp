#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/RefObj.h"
#include "host/linalg/Ray.h"
#include "host/model/StateGeom.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/OcctDataFiles.h"
#include "tests/support/TestShapes.h"

using namespace QV;

namespace {

using qvtest::CreateTree;
using qvtest::Held;
using qvtest::SkipUnbuilt;

TopoDS_Shell ShellOf(const TopoDS_Shape& s) { return TopoDS::Shell(TopExp_Explorer(s, TopAbs_SHELL).Current()); }

// A shell of the given faces of a shape, in that order.
TopoDS_Shell ShellOfFaces(const std::vector<TopoDS_Shape>& faces) {
  TopoDS_Shell shell;
  BRep_Builder b;
  b.MakeShell(shell);
  for (const TopoDS_Shape& f : faces) b.Add(shell, f);
  return shell;
}

// A closed cylinder of radius 5 and height 10 whose side face has no seam edge (as some files hold
// it), closed by two discs on the side's circles: its shell.
TopoDS_Shell SeamlessCylinderShell() {
  const TopoDS_Face side = qvtest::CylinderSideWithoutSeam();
  std::vector<TopoDS_Shape> faces{side};
  for (TopExp_Explorer ex(side, TopAbs_WIRE); ex.More(); ex.Next()) {
    const TopoDS_Wire& circle = TopoDS::Wire(ex.Current());
    const double z = BRep_Tool::Pnt(TopoDS::Vertex(TopExp_Explorer(circle, TopAbs_VERTEX).Current())).Z();
    faces.push_back(
        BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1)), TopoDS::Wire(circle.Reversed()), true)
            .Face());
  }
  return ShellOfFaces(faces);
}

std::vector<ShapeQv*> SubShapes(ShapeQv* node, ShapeType_QV type) {
  std::vector<ShapeQv*> out;
  node->ListSubShapes(type, out);
  return out;
}

int FaceCount(const TopoDS_Shape& s) { return ShapeAdaptor::GetCount(s, TopAbs_FACE); }

TopLoc_Location Shifted(double dx) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(dx, 0, 0));
  return TopLoc_Location(t);
}

std::vector<TopoDS_Shape> Distinct(const TopoDS_Shape& s, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(s, kind, map);
  std::vector<TopoDS_Shape> out;
  for (int i = 1; i <= map.Extent(); ++i) out.push_back(map(i));
  return out;
}

// Nodes made by the test over given shapes; the test's creation references are given back at the
// end, so that what the lists still hold shows in the counts.
template <class Node>
struct Made {
  ~Made() {
    for (Node* n : nodes) n->Release();
  }
  Node* Add(const TopoDS_Shape& s) {
    auto* n = new Node;
    n->AssignShape(s);
    nodes.push_back(n);
    return n;
  }
  std::vector<Node*> nodes;
};

template <class T>
T* ScanPartner(const std::vector<T*>& list, const TopoDS_Shape& s) {
  for (T* n : list)
    if (n->Shape().TShape() == s.TShape()) return n;
  return nullptr;
}

// Every shape of the pool is answered by the shell's look-ups exactly as a scan of its lists
// answers it.
void ExpectLookUpsAsScan(const ShellQv& shell, const std::vector<TopoDS_Shape>& pool, const std::string& step) {
  for (const TopoDS_Shape& s : pool) {
    if (s.ShapeType() == TopAbs_EDGE) {
      const TopoDS_Edge& e = TopoDS::Edge(s);
      EXPECT_EQ(shell.FindEdge(e, false), FindNodeByShape(shell.GetEdges(), e)) << step;
      EXPECT_EQ(shell.FindEdge(e, true), ScanPartner(shell.GetEdges(), e)) << step;
    } else {
      const TopoDS_Vertex& v = TopoDS::Vertex(s);
      EXPECT_EQ(shell.FindVertex(v), FindNodeByShape(shell.GetVertices(), v)) << step;
    }
  }
}

}  // namespace

// The look-ups by shape answer the first listed node with the shape, as a scan would, after each
// operation that changes the edge list or a listed node's shape.
TEST(ShellQv_SharedLists, EdgeLookUpsFollowEveryListOperation) {
  const TopoDS_Shape box = Box10x20x30();
  const std::vector<TopoDS_Shape> edges = Distinct(box, TopAbs_EDGE);
  std::vector<TopoDS_Shape> pool = edges;
  for (int i = 0; i < 3; ++i) pool.push_back(edges[size_t(i)].Moved(Shifted(5.0)));

  Made<EdgeQv> made;
  for (const TopoDS_Shape& s : pool) made.Add(s);
  EdgeQv* plain0 = made.nodes[0];
  EdgeQv* moved0 = made.nodes[12];
  EdgeQv* plain1 = made.nodes[1];
  EdgeQv* plain2 = made.nodes[2];

  ShellQv* shell = new ShellQv;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"list every edge, moved copies last",
       [&] {
         for (EdgeQv* e : made.nodes) shell->ListEdge(e, true);
       }},
      {"listing again is refused",
       [&] {
         shell->ListEdge(plain0, true);
         EXPECT_EQ(shell->GetEdges().size(), pool.size());
       }},
      {"the first of a TShape removed: its partner in another place answers",
       [&] {
         EXPECT_TRUE(shell->RemoveEdge(plain0));
         EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[0]), true), moved0);
         EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[0]), false), nullptr);
       }},
      {"forgotten through RemoveSubShape",
       [&] {
         EXPECT_TRUE(shell->RemoveSubShape(plain1));
         EXPECT_FALSE(shell->RemoveSubShape(plain1));
       }},
      {"a listed node takes another TShape",
       [&] {
         plain2->AssignShape(edges[0]);
         EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[0]), false), plain2);
         EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[2]), false), nullptr);
       }},
      {"listed again at the end",
       [&] {
         shell->ListEdge(plain0, true);
         EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[0]), false), plain2);
       }},
      {"RemoveAll", [&] { shell->RemoveAll(); }},
      {"refilled after RemoveAll",
       [&] {
         shell->ListEdge(moved0, false);
         moved0->AddRef();  // the list took the caller's reference: the test keeps its own
         shell->ListEdge(plain1, true);
       }},
  };
  for (const auto& [name, run] : steps) {
    run();
    ExpectLookUpsAsScan(*shell, pool, name);
  }
  EXPECT_EQ(shell->FindEdge(plain1), 1);
  EXPECT_EQ(shell->FindEdge(plain0), -1);
  shell->Release();
}

// The references the edge list holds: each row is one operation on an edge and the count it leaves
// on the node.
TEST(ShellQv_SharedLists, EdgeReferencesPerOperation) {
  const std::vector<TopoDS_Shape> edges = Distinct(Box10x20x30(), TopAbs_EDGE);
  struct Row {
    const char* operation;
    std::function<void(ShellQv&, EdgeQv*)> run;
    int count;  // on the node, the test's creation reference included
    bool listed;
  };
  const std::vector<Row> rows = {
      {"ListEdge with a reference", [](ShellQv& s, EdgeQv* e) { s.ListEdge(e, true); }, 2, true},
      {"ListEdge twice",
       [](ShellQv& s, EdgeQv* e) {
         s.ListEdge(e, true);
         s.ListEdge(e, true);
       },
       2, true},
      {"ListEdgeEx without vertices", [](ShellQv& s, EdgeQv* e) { s.ListEdgeEx(e, false, true); }, 2, true},
      {"RemoveEdge gives it back",
       [](ShellQv& s, EdgeQv* e) {
         s.ListEdge(e, true);
         EXPECT_TRUE(s.RemoveEdge(e));
         EXPECT_FALSE(s.RemoveEdge(e));
       },
       1, false},
      {"RemoveSubShape forgets it",
       [](ShellQv& s, EdgeQv* e) {
         s.ListEdge(e, true);
         EXPECT_TRUE(s.RemoveSubShape(e));
       },
       2, false},
      {"RemoveAll forgets it",
       [](ShellQv& s, EdgeQv* e) {
         s.ListEdge(e, true);
         s.RemoveAll();
       },
       2, false},
      {"Clear gives it back",
       [](ShellQv& s, EdgeQv* e) {
         s.ListEdge(e, true);
         s.Clear();
       },
       1, false},
      {"RemoveEdge of an unlisted edge", [](ShellQv& s, EdgeQv* e) { EXPECT_FALSE(s.RemoveEdge(e)); }, 1, false},
  };
  for (const Row& row : rows) {
    Made<EdgeQv> made;
    EdgeQv* e = made.Add(edges[0]);
    ShellQv* shell = new ShellQv;
    row.run(*shell, e);
    EXPECT_EQ(e->GetRefCount(), row.count) << row.operation;
    EXPECT_EQ(shell->FindEdge(e) >= 0, row.listed) << row.operation;
    EXPECT_EQ(shell->FindEdge(TopoDS::Edge(edges[0]), false) == e, row.listed) << row.operation;
    const int before = e->GetRefCount();
    shell->Release();
    // Destroying the shell gives back exactly the list's reference.
    EXPECT_EQ(e->GetRefCount(), before - (row.listed ? 1 : 0)) << row.operation;
    // Forgotten entries keep the list's reference (kept as the lists define it): give it back.
    while (e->GetRefCount() > 1) e->Release();
  }
  // Null arguments change nothing.
  ShellQv* shell = new ShellQv;
  shell->ListEdge(nullptr, true);
  shell->ListEdgeEx(nullptr, true, true);
  EXPECT_FALSE(shell->RemoveEdge(nullptr));
  EXPECT_FALSE(shell->RemoveSubShape(nullptr));
  EXPECT_TRUE(shell->GetEdges().empty());
  shell->Release();
}

// "GetRayProjection" answers true and says that a shell projects nothing.
TEST(ShellQv_Commands, GetRayProjectionWritesNoProjection) {
  ShellQv* shell = new ShellQv;
  Dictionary dict;
  dict.SetBool("Result", true);
  EXPECT_TRUE(shell->Execute("GetRayProjection", &dict));
  EXPECT_TRUE(dict.HasBool("Result"));
  EXPECT_FALSE(dict.GetBool("Result"));
  EXPECT_TRUE(shell->Execute("GetRayProjection", nullptr));
  EXPECT_FALSE(shell->Execute("NoSuchCommand", &dict));
  shell->Release();
}

// The same for the vertex list, with the operations that only vertices have.
TEST(ShellQv_SharedLists, VertexLookUpsFollowEveryListOperation) {
  const std::vector<TopoDS_Shape> vertices = Distinct(Box10x20x30(), TopAbs_VERTEX);
  std::vector<TopoDS_Shape> pool = vertices;
  pool.push_back(vertices[0].Moved(Shifted(5.0)));
  pool.push_back(vertices[1].Moved(Shifted(5.0)));

  Made<VertexQv> made;
  for (const TopoDS_Shape& s : pool) made.Add(s);
  VertexQv* v0 = made.nodes[0];
  VertexQv* v1 = made.nodes[1];
  VertexQv* v3 = made.nodes[3];
  VertexQv* twinOf3 = made.Add(vertices[3]);  // another node over v3's shape, listed in `other`
  VertexQv* other0 = made.Add(vertices[0]);

  ShellQv* shell = new ShellQv;
  ShellQv* other = new ShellQv;
  VertexQv* created = nullptr;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"list every vertex",
       [&] {
         for (size_t i = 0; i < pool.size(); ++i) shell->ListVertex(made.nodes[i], true);
         EXPECT_EQ(v0->GetAssembly(), shell);
       }},
      {"listing again is refused",
       [&] {
         shell->ListVertex(v1, true);
         EXPECT_EQ(shell->GetVertices().size(), pool.size());
       }},
      {"a new vertex at a point",
       [&] {
         created = shell->CreateVertex(1.0, 2.0, 3.0);
         pool.push_back(created->Shape());
         EXPECT_EQ(shell->FindVertex(TopoDS::Vertex(created->Shape())), created);
       }},
      {"forgotten through RemoveSubShape",
       [&] {
         EXPECT_TRUE(shell->RemoveSubShape(v1));
         EXPECT_FALSE(shell->IsListed(v1));
         EXPECT_EQ(shell->FindVertex(TopoDS::Vertex(vertices[1])), nullptr);
       }},
      {"replaced in place",
       [&] {
         shell->ReplaceVertex(v0, other0);
         EXPECT_EQ(shell->FindVertex(other0), 0);
         EXPECT_EQ(shell->FindVertex(TopoDS::Vertex(vertices[0])), other0);
       }},
      {"a null replacement changes nothing",
       [&] {
         shell->ReplaceVertex(other0, nullptr);
         EXPECT_TRUE(shell->IsListed(other0));
       }},
      {"vertices the other shell holds by shape are taken from it",
       [&] {
         other->ListVertex(twinOf3, true);
         shell->SwapVertices(other);
         EXPECT_FALSE(shell->IsListed(v3));
         EXPECT_TRUE(shell->IsListed(twinOf3));
         EXPECT_EQ(shell->FindVertex(TopoDS::Vertex(vertices[3])), twinOf3);
         shell->SwapVertices(nullptr);
       }},
  };
  for (const auto& [name, run] : steps) {
    run();
    ExpectLookUpsAsScan(*shell, pool, name);
  }
  EXPECT_EQ(shell->FindVertex(static_cast<const VertexQv*>(nullptr)), -1);

  // The vertex list holds the references its entries took (the list's references are not given
  // back when the shell goes, so the test gives them back).
  other->Release();
  shell->Release();
  EXPECT_EQ(created->GetRefCount(), 1);
  created->Release();
  for (VertexQv* v : made.nodes)
    while (v->GetRefCount() > 1) v->Release();
}

// The references of the vertex list: each row is one operation and the count it leaves on the
// vertex (the test's creation reference included).
TEST(ShellQv_SharedLists, VertexReferencesPerOperation) {
  const std::vector<TopoDS_Shape> vertices = Distinct(Box10x20x30(), TopAbs_VERTEX);
  struct Row {
    const char* operation;
    std::function<void(ShellQv&, VertexQv*)> run;
    int count;
    bool listed;
  };
  const std::vector<Row> rows = {
      {"ListVertex with a reference", [](ShellQv& s, VertexQv* v) { s.ListVertex(v, true); }, 2, true},
      {"RemoveSubShape forgets it",
       [](ShellQv& s, VertexQv* v) {
         s.ListVertex(v, true);
         EXPECT_TRUE(s.RemoveSubShape(v));
       },
       2, false},
      {"Clear forgets the list",
       [](ShellQv& s, VertexQv* v) {
         s.ListVertex(v, true);
         s.Clear();
       },
       2, false},
      {"RemoveAll forgets the list",
       [](ShellQv& s, VertexQv* v) {
         s.ListVertex(v, true);
         s.RemoveAll();
       },
       2, false},
  };
  for (const Row& row : rows) {
    Made<VertexQv> made;
    VertexQv* v = made.Add(vertices[0]);
    ShellQv* shell = new ShellQv;
    row.run(*shell, v);
    EXPECT_EQ(v->GetRefCount(), row.count) << row.operation;
    EXPECT_EQ(shell->IsListed(v), row.listed) << row.operation;
    EXPECT_EQ(shell->FindVertex(TopoDS::Vertex(vertices[0])) == v, row.listed) << row.operation;
    shell->Release();
    EXPECT_EQ(v->GetRefCount(), row.count) << row.operation << ": the shell gives back no vertex reference";
    while (v->GetRefCount() > 1) v->Release();
  }
}

// A new vertex is listed with its creation reference and holds a new OCCT vertex at the point.
TEST(ShellQv_SharedLists, CreateVertexListsANewVertex) {
  ShellQv* shell = new ShellQv;
  VertexQv* v = shell->CreateVertex(1.0, 2.0, 3.0);
  VertexQv* w = shell->CreateVertex();
  ASSERT_TRUE(v && w);
  EXPECT_EQ(shell->GetVertices(), (std::vector<VertexQv*>{v, w}));
  EXPECT_EQ(v->GetRefCount(), 1);
  EXPECT_EQ(v->GetAssembly(), shell);
  const TopoDS_Vertex& shape = TopoDS::Vertex(v->Shape());
  EXPECT_TRUE(BRep_Tool::Pnt(shape).IsEqual(gp_Pnt(1.0, 2.0, 3.0), 1e-12));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(shape), 0.01);
  EXPECT_FALSE(w->Shape().IsNull());
  EXPECT_NE(w->Shape().TShape(), v->Shape().TShape());
  shell->Release();
  // The vertex list's references are not given back with the shell.
  v->Release();
  w->Release();
}

// ---- Shells built from OCCT shells -------------------------------------------------------------

// The box's shell through Create: one node per OCCT face, edge and vertex, shared by the faces
// that share the OCCT shape, found by shape through the lists, and all released with the root.
TEST(ShellQv_Tree, TheBoxShellSharesItsEdgesAndVertices) {
  SkipUnbuilt([] {
    const int64_t live = RefObj::LiveCount();
    {
      const TopoDS_Shell box = ShellOf(Box10x20x30());
      Held<ShellQv> shell(CreateTree<ShellQv>(box));
      ASSERT_TRUE(shell);
      EXPECT_EQ(shell->GetType(), ShapeType_Shell);
      EXPECT_TRUE(shell->IsInitOK());
      EXPECT_FALSE(shell->IsEmpty());
      EXPECT_TRUE(shell->IsValid());

      // The faces in the OCCT shell's order, the shared lists without duplicates.
      const std::vector<TopoDS_Shape> faces = Distinct(box, TopAbs_FACE);
      ASSERT_EQ(shell->GetFaces().size(), 6u);
      for (size_t i = 0; i < faces.size(); ++i) EXPECT_TRUE(shell->GetFaces()[i]->IsSame(faces[i])) << i;
      EXPECT_EQ(shell->GetEdges().size(), 12u);
      EXPECT_EQ(shell->GetVertices().size(), 8u);
      EXPECT_TRUE(HasNoDuplicates(shell->GetEdges()));
      EXPECT_TRUE(HasNoDuplicates(shell->GetVertices()));
      EXPECT_EQ(SubShapes(shell.get(), ShapeType_Edge).size(), 12u);
      EXPECT_EQ(SubShapes(shell.get(), ShapeType_Vertex).size(), 8u);
      EXPECT_TRUE(SubShapes(shell.get(), ShapeType_Solid).empty());
      EXPECT_EQ(SubShapes(shell.get(), ShapeType_Shell), std::vector<ShapeQv*>{shell.get()});
      const std::vector<ShapeQv*> all = SubShapes(shell.get(), ShapeType_All);
      ASSERT_EQ(all.size(), 1u + 6u + 6u + 12u + 8u);
      EXPECT_EQ(all.front(), shell.get());

      // Every OCCT edge is one node, used by both faces that hold the edge.
      TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
      TopExp::MapShapesAndAncestors(box, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
      for (int i = 1; i <= edgeFaces.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edgeFaces.FindKey(i));
        EdgeQv* node = shell->FindEdge(e, false);
        ASSERT_TRUE(node) << "edge " << i;
        EXPECT_TRUE(node->IsSame(e));
        std::vector<ShapeQv*> around;
        EXPECT_TRUE(shell->ListAncestors(node, ShapeType_Face, around));
        ASSERT_EQ(around.size(), 2u) << "edge " << i;
        for (const TopoDS_Shape& f : edgeFaces(i)) {
          const bool found = around[0]->IsSame(f) || around[1]->IsSame(f);
          EXPECT_TRUE(found) << "edge " << i;
        }
      }
      TopTools_IndexedDataMapOfShapeListOfShape vertexFaces;
      TopExp::MapShapesAndAncestors(box, TopAbs_VERTEX, TopAbs_FACE, vertexFaces);
      for (int i = 1; i <= vertexFaces.Extent(); ++i) {
        VertexQv* node = shell->FindVertex(TopoDS::Vertex(vertexFaces.FindKey(i)));
        ASSERT_TRUE(node) << "vertex " << i;
        EXPECT_EQ(node->GetAssembly(), shell.get());
        std::vector<ShapeQv*> around;
        EXPECT_TRUE(shell->ListAncestors(node, ShapeType_Face, around));
        EXPECT_EQ(around.size(), 3u) << "vertex " << i;
        std::vector<ShapeQv*> shells;
        EXPECT_TRUE(shell->ListAncestors(node, ShapeType_Shell, shells));
        EXPECT_EQ(shells, std::vector<ShapeQv*>{shell.get()});
      }
      std::vector<ShapeQv*> up;
      EXPECT_TRUE(shell->ListAncestors(shell->GetFaces()[2], ShapeType_Shell, up));
      EXPECT_EQ(up, std::vector<ShapeQv*>{shell.get()});
      EXPECT_FALSE(shell->ListAncestors(shell.get(), ShapeType_Compound, up)) << "a shell has no ancestor here";
      EXPECT_FALSE(shell->ListAncestors(nullptr, ShapeType_Face, up));
    }
    // Only the vertex nodes stay: neither the edges' end slots nor the shell's vertex list give
    // their references back.
    EXPECT_EQ(RefObj::LiveCount(), live + 8) << "releasing the root leaves no other node alive";
  });
}

// A copy holds the same faces and edges with references of its own, finds them by shape through
// indexes of its own, and gives back exactly its own references.
TEST(ShellQv_Tree, CopiesHoldTheirOwnReferences) {
  SkipUnbuilt([] {
    const TopoDS_Shell box = ShellOf(Box10x20x30());
    Held<ShellQv> shell(CreateTree<ShellQv>(box));
    ASSERT_TRUE(shell);
    FaceQv* face = shell->GetFaces()[0];
    EdgeQv* edge = shell->GetEdges()[0];
    const int faceCount = face->GetRefCount(), edgeCount = edge->GetRefCount();
    auto* copy = new ShellQv(*shell.get());
    EXPECT_EQ(face->GetRefCount(), faceCount + 1);
    EXPECT_EQ(edge->GetRefCount(), edgeCount + 1);
    EXPECT_EQ(copy->GetVertices(), shell->GetVertices());
    EXPECT_EQ(copy->FindEdge(TopoDS::Edge(edge->Shape()), false), edge);
    EXPECT_TRUE(copy->IsSameGeometricaly(shell.get(), 1e-7));
    shell->RemoveEdge(edge);
    EXPECT_EQ(copy->FindEdge(TopoDS::Edge(edge->Shape()), false), edge) << "the copy's index is its own";
    copy->Release();
    EXPECT_EQ(face->GetRefCount(), faceCount);
    EXPECT_EQ(edge->GetRefCount(), edgeCount - 1);
  });
}

// Geometric sameness: face by face in list order.
TEST(ShellQv_Tree, SamenessFaceByFace) {
  SkipUnbuilt([] {
    const TopoDS_Shape box = Box10x20x30();
    Held<ShellQv> a(CreateTree<ShellQv>(ShellOf(box)));
    Held<ShellQv> b(CreateTree<ShellQv>(ShellOf(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape())));
    Held<ShellQv> other(CreateTree<ShellQv>(ShellOf(BRepPrimAPI_MakeBox(10.0, 20.0, 31.0).Shape())));
    const std::vector<TopoDS_Shape> faces = Distinct(box, TopAbs_FACE);
    Held<ShellQv> fewer(CreateTree<ShellQv>(ShellOfFaces({faces[0], faces[1]})));
    ASSERT_TRUE(a && b && other && fewer);
    EXPECT_TRUE(a->IsSameGeometricaly(a.get(), 0.0));
    EXPECT_TRUE(a->IsSameGeometricaly(b.get(), 1e-7)) << "another box in the same place";
    EXPECT_FALSE(a->IsSameGeometricaly(other.get(), 1e-7));
    EXPECT_FALSE(a->IsSameGeometricaly(fewer.get(), 1e-7));
    EXPECT_FALSE(a->IsSameGeometricaly(a->GetFaces()[0], 1e-7)) << "not a shell";
    EXPECT_FALSE(a->IsSameGeometricaly(nullptr, 1e-7));
  });
}

// Removing and creating faces: the OCCT shell and the node list change together.
TEST(ShellQv_Tree, FacesRemovedAndCreated) {
  SkipUnbuilt([] {
    Held<ShellQv> shell(CreateTree<ShellQv>(ShellOf(Box10x20x30())));
    ASSERT_TRUE(shell);
    FaceQv* f = shell->GetFaces()[1];
    f->AddRef();
    const int held = f->GetRefCount();
    EXPECT_TRUE(shell->RemoveFace(f)) << "the box's shell is frozen: the free flag comes first";
    EXPECT_EQ(FaceCount(shell->Shape()), 5);
    EXPECT_EQ(shell->GetFaces().size(), 5u);
    EXPECT_EQ(f->GetRefCount(), held - 1) << "the list's reference is given back";
    EXPECT_FALSE(shell->RemoveFace(f));
    EXPECT_FALSE(shell->RemoveFace(nullptr));
    f->Release();

    FaceQv* made = shell->CreateFace();
    ASSERT_TRUE(made);
    EXPECT_EQ(shell->GetFaces().back(), made);
    EXPECT_EQ(made->GetAssembly(), shell.get());
    EXPECT_EQ(FaceCount(shell->Shape()), 6);
    EXPECT_TRUE(ShapeAdaptor::IsChild(shell->Shape(), made->Shape()));

    EXPECT_FALSE(shell->AddFace(made)) << "already listed";
    EXPECT_FALSE(shell->AddFaceMin(made));
    EXPECT_FALSE(shell->AddFace(nullptr));
    EXPECT_EQ(shell->GetFaces().size(), 6u);

    // RemoveSubShape forgets the face (no reference given back) and takes it out of the OCCT shell.
    FaceQv* first = shell->GetFaces()[0];
    const int count = first->GetRefCount();
    EXPECT_TRUE(shell->RemoveSubShape(first));
    EXPECT_EQ(first->GetRefCount(), count);
    EXPECT_EQ(FaceCount(shell->Shape()), 5);
    EXPECT_FALSE(shell->RemoveSubShape(first));
    first->Release();  // the forgotten entry's reference
  });
}

// A face that comes with a shell of its own is merged into this one: the other shell's vertices
// and edges with the same ends give way to this shell's nodes, and each joined edge has a face on
// each side.
TEST(ShellQv_Tree, AddFaceMergesTheFacesShell) {
  SkipUnbuilt([] {
    const TopoDS_Shell box = ShellOf(Box10x20x30());
    const std::vector<TopoDS_Shape> faces = Distinct(box, TopAbs_FACE);
    Held<ShellQv> shell(CreateTree<ShellQv>(ShellOfFaces({faces[0], faces[1], faces[2], faces[3], faces[4]})));
    Held<FaceQv> lone(CreateTree<FaceQv>(faces[5]));
    ASSERT_TRUE(shell && lone);
    EXPECT_EQ(shell->GetEdges().size(), 12u) << "the five faces use every edge of the box";
    EXPECT_NE(lone->GetAssembly(), shell.get());

    EXPECT_TRUE(shell->AddFace(lone.get()));
    EXPECT_EQ(shell->GetFaces().size(), 6u);
    EXPECT_EQ(lone->GetAssembly(), shell.get());
    EXPECT_EQ(shell->GetEdges().size(), 12u) << "the face's edges were joined with the shell's";
    EXPECT_EQ(shell->GetVertices().size(), 8u);
    for (ShapeQv* node : SubShapes(lone.get(), ShapeType_Edge)) {
      auto* e = dynamic_cast<EdgeQv*>(node);
      ASSERT_TRUE(e);
      EXPECT_GE(shell->FindEdge(e), 0) << "the face uses the shell's edge nodes";
      const int side = e->FindFace(lone.get());
      ASSERT_GE(side, 0);
      FaceQv* across = e->GetFace(static_cast<unsigned char>(1 - side));
      EXPECT_TRUE(across && across != lone.get()) << "a face of the shell on the other side";
    }
    for (ShapeQv* node : SubShapes(lone.get(), ShapeType_Vertex))
      EXPECT_TRUE(shell->IsListed(dynamic_cast<VertexQv*>(node))) << "the face uses the shell's vertex nodes";
    EXPECT_FALSE(shell->AddFace(lone.get())) << "a face already listed";
  });
}

// ---- Outward normals ---------------------------------------------------------------------------

// The box's shell faces outward; turned over, the face nodes carry the turned faces and the shell
// answers 0 until EnsureExternalNormals turns it back. An empty shell is undetermined.
TEST(ShellQv_Normals, SwapSidesAndBack) {
  SkipUnbuilt([] {
    Held<ShellQv> shell(CreateTree<ShellQv>(ShellOf(Box10x20x30())));
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->IsExternalNormals(), ETri_True);
    const auto faceOrientations = [&] {
      std::vector<TopAbs_Orientation> out;
      for (FaceQv* f : shell->GetFaces()) out.push_back(f->Shape().Orientation());
      return out;
    };
    const std::vector<TopAbs_Orientation> before = faceOrientations();

    const uint64_t stamp = shell->GetTimeModified();
    shell->SwapSides();
    EXPECT_GT(shell->GetTimeModified(), stamp);
    const std::vector<TopAbs_Orientation> turned = faceOrientations();
    TopExp_Explorer ex(shell->Shape(), TopAbs_FACE);
    for (size_t i = 0; i < before.size(); ++i, ex.Next()) {
      EXPECT_EQ(turned[i], TopAbs::Reverse(before[i])) << "face node " << i << " carries the turned face";
      EXPECT_EQ(ex.Current().Orientation(), turned[i]) << i;
    }
    EXPECT_EQ(shell->IsExternalNormals(), ETri_False);
    EXPECT_TRUE(shell->Execute("EnsureExternalNormals", nullptr));
    EXPECT_EQ(shell->IsExternalNormals(), ETri_True);
    EXPECT_EQ(faceOrientations(), before);
    shell->EnsureExternalNormals();
    EXPECT_EQ(faceOrientations(), before) << "an outward shell stays as it is";

    // The base command turns the tree the same way.
    EXPECT_TRUE(shell->Execute("SwapSides", nullptr));
    EXPECT_EQ(shell->IsExternalNormals(), ETri_False);
  });
  ShellQv* empty = new ShellQv;
  EXPECT_EQ(empty->IsExternalNormals(), ETri_Undetermined);
  Ray r;
  EXPECT_FALSE(empty->GetExternalGeometricNormal(nullptr, r));
  empty->EnsureExternalNormals();
  empty->Release();
}

// Every solid of a real file whose volume is positive answers "outward" for its outer shell, also
// where the middle of a face's parameter ranges lies off the face.
TEST(ShellQv_Normals, OuterShellsOfARealFile) {
  SkipUnbuilt([] {
    TopoDS_Shape chair;
    BRep_Builder b;
    ASSERT_TRUE(BRepTools::Read(chair, QV_OCCT_DATA_DIR "/occ/MODERN_Chair_1.brep", b));
    int solids = 0;
    for (TopExp_Explorer ex(chair, TopAbs_SOLID); ex.More(); ex.Next()) {
      const TopoDS_Solid& solid = TopoDS::Solid(ex.Current());
      GProp_GProps props;
      BRepGProp::VolumeProperties(solid, props);
      if (props.Mass() <= 0) continue;
      ++solids;
      Held<ShellQv> shell(CreateTree<ShellQv>(BRepClass3d::OuterShell(solid)));
      ASSERT_TRUE(shell);
      EXPECT_EQ(shell->IsExternalNormals(), ETri_True) << "solid " << solids << ", volume " << props.Mass();
      shell->EnsureExternalNormals();
      GProp_GProps after;
      BRepGProp::VolumeProperties(solid, after);
      EXPECT_NEAR(after.Mass(), props.Mass(), 1e-6 * props.Mass()) << "solid " << solids << " keeps its sides";
    }
    EXPECT_GE(solids, 2);
  });
}

// ---- Validity ----------------------------------------------------------------------------------

// IsValid names the first failing face by its position; a shell without faces is valid.
TEST(ShellQv_Validity, TheFirstFailingFaceByPosition) {
  SkipUnbuilt([] {
    const TopoDS_Shell box = ShellOf(Box10x20x30());
    const std::vector<TopoDS_Shape> faces = Distinct(box, TopAbs_FACE);
    // A face on an open polygon (three sides of a square): OCCT rejects its wire.
    BRepBuilderAPI_MakePolygon open(gp_Pnt(0, 0, 50), gp_Pnt(1, 0, 50), gp_Pnt(1, 1, 50), gp_Pnt(0, 1, 50));
    const TopoDS_Face bad = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1)), open.Wire()).Face();
    struct Row {
      const char* what;
      std::function<TopoDS_Shell()> shape;
      std::function<void(ShellQv&)> spoil;
      const char* message;  // null: valid
    };
    const Row rows[] = {
        {"the box's shell", [&] { return box; }, [](ShellQv&) {}, nullptr},
        {"the third face is invalid",
         [&] {
           return ShellOfFaces({faces[0], faces[1], bad, faces[3]});
         },
         [](ShellQv&) {}, "Invalid face 2"},
        {"the first face taken out of the OCCT shell behind the node",
         [&] {
           return ShellOfFaces({faces[0], faces[1]});
         },
         [](ShellQv& s) {
           s.Shape().TShape()->Free(true);
           TopoDS_Builder().Remove(s.Shape(), s.GetFaces()[0]->Shape());
         },
         "Cant find shape of face 0"},
        {"a face node without shape", [&] { return ShellOfFaces({faces[0]}); },
         [](ShellQv& s) {
           auto* f = new FaceQv;
           s.AddFaceMin(f);
           f->Release();
         },
         "Null shape in face 1"},
    };
    for (const Row& row : rows) {
      Held<ShellQv> shell(CreateTree<ShellQv>(row.shape()));
      ASSERT_TRUE(shell) << row.what;
      row.spoil(*shell.get());
      theState.ClearErrors();
      EXPECT_EQ(shell->IsValid(), row.message == nullptr) << row.what;
      const std::vector<std::string> errors = qvtest::Errors();
      if (row.message) {
        ASSERT_FALSE(errors.empty()) << row.what;
        EXPECT_EQ(errors.back(), qvtest::Message(row.message, "Shell", shell.get())) << row.what;
      } else {
        EXPECT_TRUE(errors.empty()) << row.what;
      }
    }
    theState.ClearErrors();
  });
  ShellQv* empty = new ShellQv;
  EXPECT_TRUE(empty->IsValid());
  empty->Release();
}

// Edges between vertex nodes: AddEdge finds an edge only with the ends in its order, FindEdge in
// either order; new edges are listed and get the shell as assembly.
TEST(ShellQv_SharedLists, EdgesBetweenVertexNodes) {
  ShellQv* shell = new ShellQv;
  VertexQv* a = shell->CreateVertex(0, 0, 0);
  VertexQv* b = shell->CreateVertex(10, 0, 0);
  bool isNew = false;
  EdgeQv* ab = shell->AddEdge(a, b, isNew);
  ASSERT_TRUE(ab);
  EXPECT_TRUE(isNew);
  EXPECT_EQ(shell->FindEdge(ab), 0);
  EXPECT_EQ(ab->GetAssembly(), shell);
  EXPECT_EQ(ab->GetVertex(0), a);
  EXPECT_EQ(ab->GetVertex(1), b);
  EXPECT_EQ(shell->FindEdge(TopoDS::Edge(ab->Shape()), false), ab) << "indexed with its shape";

  EXPECT_EQ(shell->AddEdge(a, b, isNew), ab);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(shell->FindEdge(b, a), ab) << "either order";
  EdgeQv* ba = shell->AddEdge(b, a, isNew);
  EXPECT_TRUE(isNew) << "AddEdge keeps the order of the ends";
  EXPECT_NE(ba, ab);
  EXPECT_EQ(shell->FindEdge(b, a), ab) << "the first listed";
  EXPECT_EQ(shell->FindEdge(a, nullptr), nullptr);

  EdgeQv* fresh = shell->AddNewEdge();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(shell->GetEdges(), (std::vector<EdgeQv*>{ab, ba, fresh}));
  EXPECT_EQ(fresh->GetAssembly(), shell);
  EXPECT_EQ(ab->GetRefCount(), 1) << "the list holds the creation reference";

  // Listing an edge with its ends lists each end once.
  ShellQv* other = new ShellQv;
  ab->AddRef();
  other->ListEdgeEx(ab, true, true);
  EXPECT_EQ(other->GetVertices(), (std::vector<VertexQv*>{a, b}));
  EXPECT_EQ(other->FindEdge(ab), 0);
  other->Release();
  EXPECT_EQ(ab->GetRefCount(), 2);
  ab->Release();

  // The vertices keep the references of the shells' vertex lists and of the edge ends, which the
  // shells and edges do not give back: the test gives them back.
  const int countA = a->GetRefCount(), countB = b->GetRefCount();
  shell->Release();
  for (int i = 0; i < countA; ++i) a->Release();
  for (int i = 0; i < countB; ++i) b->Release();
}

// A cylinder's shell: faces whose OCCT face the face node rebuilds (the seam) are swapped into
// the OCCT shell, which stays valid and holds every face node's face.
TEST(ShellQv_Tree, TheCylinderShellHoldsItsFacesOwnShapes) {
  SkipUnbuilt([] {
    Held<ShellQv> shell(CreateTree<ShellQv>(ShellOf(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape())));
    ASSERT_TRUE(shell);
    ASSERT_EQ(shell->GetFaces().size(), 3u);
    for (FaceQv* f : shell->GetFaces()) EXPECT_TRUE(ShapeAdaptor::IsChild(shell->Shape(), f->Shape()));
    EXPECT_TRUE(BRepCheck_Analyzer(shell->Shape()).IsValid());
    EXPECT_TRUE(shell->IsValid());
    EXPECT_EQ(shell->IsExternalNormals(), ETri_True);
  });
}

// A face that its node rebuilds with its missing seam while the tree is made takes its old place
// in the OCCT shell, and the rebuilt shell, solid or composite solid takes its place in every
// container above it: each container's OCCT shape holds its children's shapes.
TEST(ShellQv_Tree, AFaceRebuiltWithItsSeamTakesItsPlaceInEveryContainer) {
  const TopoDS_Shell shell = SeamlessCylinderShell();
  const TopoDS_Shape side = TopExp_Explorer(shell, TopAbs_FACE).Current();
  BRep_Builder b;
  TopoDS_Solid solid;
  b.MakeSolid(solid);
  b.Add(solid, shell);
  TopoDS_CompSolid composite;
  b.MakeCompSolid(composite);
  b.Add(composite, solid);
  auto compoundOf = [&](const TopoDS_Shape& member) {
    TopoDS_Compound c;
    b.MakeCompound(c);
    b.Add(c, member);
    return c;
  };
  const struct Row {
    const char* what;
    TopoDS_Shape shape;
  } rows[] = {
      {"shell", shell},
      {"solid", solid},
      {"composite solid", composite},
      {"compound of a shell", compoundOf(shell)},
      {"compound of a solid", compoundOf(solid)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Held<> root(ShapeQv::Create(r.shape, nullptr, nullptr));
    ASSERT_TRUE(root);
    const std::vector<ShapeQv*> faces = SubShapes(root.get(), ShapeType_Face);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_FALSE(faces[0]->IsPartner(side)) << "the side face was rebuilt";
    EXPECT_EQ(ShapeAdaptor::GetCount(faces[0]->Shape(), TopAbs_EDGE), 4) << "two circles and the seam twice";
    // Every node's shape lies in the shape of the node above it.
    std::vector<ShapeQv*> all = SubShapes(root.get(), ShapeType_All);
    for (ShapeQv* n : all) {
      if (n->GetType() > ShapeType_Face) continue;
      std::vector<ShapeQv*> children;
      n->ListChildren(children);
      for (ShapeQv* c : children) EXPECT_TRUE(ShapeAdaptor::IsChild(n->Shape(), c->Shape())) << c->GetType();
    }
    EXPECT_EQ(FaceCount(root->Shape()), 3);
    theState.ClearErrors();
    EXPECT_TRUE(root->IsValid()) << (qvtest::Errors().empty() ? "" : qvtest::Errors().front());
  }
}

// The faces around each vertex, mapped in one pass over a shell's faces, are the faces that the
// shell lists as the vertex's ancestors, in the same order, for every vertex of real files with
// seams, apices and several shells.
TEST(ShellQv_Tree, TheFacesAroundEveryVertexInOnePass) {
  for (const char* name : {"occ/Motor-c.brep", "occ/CrankArm.brep", "occ/bottle.brep", "step/screw.step"}) {
    SCOPED_TRACE(name);
    const TopoDS_Shape shape = qvtest::DataShape(name);
    ASSERT_FALSE(shape.IsNull());
    Held<> root(ShapeQv::Create(shape, nullptr, nullptr));
    ASSERT_TRUE(root);
    size_t vertices = 0;
    for (ShapeQv* s : SubShapes(root.get(), ShapeType_Shell)) {
      auto* shell = static_cast<ShellQv*>(s);
      ShellQv::VertexFaces around;
      shell->MapVertexFaces(around);
      for (ShapeQv* v : SubShapes(shell, ShapeType_Vertex)) {
        std::vector<ShapeQv*> faces;
        shell->ListAncestors(v, ShapeType_Face, faces);
        const auto mapped = around.find(static_cast<VertexQv*>(v));
        EXPECT_EQ(mapped == around.end() ? std::vector<ShapeQv*>() : mapped->second, faces);
        ++vertices;
      }
      EXPECT_LE(around.size(), SubShapes(shell, ShapeType_Vertex).size()) << "only vertices of the shell";
    }
    EXPECT_GT(vertices, 10u);
  }
}
