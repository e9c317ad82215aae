#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"

using namespace QV;

namespace {

TopoDS_Shape Box10x20x30() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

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
