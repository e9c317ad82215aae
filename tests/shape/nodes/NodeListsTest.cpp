/*
 * Checks the functions that work on plain vectors of node pointers: searching, adding, removing
 * and replacing entries, and for edges also grouping into chains and sampling into point geometry.
 * The vectors own nothing by themselves, so much of the checking is about reference counts. A
 * fixture keeps the creation reference of its nodes, so a count of 1 means the fixture alone and 2
 * means that a list holds one as well. A test that puts counted references into a list has to give
 * them back before the fixture's destructor runs, or the nodes outlive it.
 */
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_Circle.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/SMat.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/VertexQv.h"

using namespace QV;

namespace {

// The node lists over vertex nodes of the eight vertices of a box; the fixture holds their
// creation references.
struct NodeLists_BoxVertices : ::testing::Test {
  NodeLists_BoxVertices() {
    TopExp::MapShapes(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_VERTEX, map);
    // MapShapes enters a vertex shared by several edges once, and the map counts from 1, so
    // nodes[k] carries map(k + 1).
    for (int i = 1; i <= map.Extent(); ++i) {
      auto* v = new VertexQv;
      v->AssignShape(map(i));
      nodes.push_back(v);
    }
  }
  ~NodeLists_BoxVertices() override {
    for (VertexQv* v : nodes) v->Release();
  }
  TopTools_IndexedMapOfShape map;
  std::vector<VertexQv*> nodes;
};

}  // namespace

TEST_F(NodeLists_BoxVertices, DuplicatePairs) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  VertexQv* c = nodes[2];
  struct Row {
    std::vector<VertexQv*> list;
    NPair pair;
  };
  // The pair with the lowest first index wins, not the one that closes first: in {a, b, c, b, a}
  // the two b's at 1 and 3 lie inside, yet the answer is (0, 4). Without a duplicate, and for an
  // empty list, both indices are -1.
  const Row rows[] = {
      {{a, b, a, b}, NPair(0, 2)},    {{a, b, c}, NPair(-1, -1)}, {{a, a}, NPair(0, 1)},
      {{a, b, c, b, a}, NPair(0, 4)}, {{}, NPair(-1, -1)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FindDuplicatePair(r.list), r.pair) << r.list.size();
    EXPECT_EQ(HasNoDuplicates(r.list), r.pair.first < 0);
  }
}

TEST_F(NodeLists_BoxVertices, AddingAndRemovingCountReferences) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  std::vector<VertexQv*> list;
  AddUniqueRef(list, a);
  AddUniqueRef(list, a);
  // A null node is skipped, so it never becomes an entry that ReleaseAll would have to deal with.
  AddUniqueRef(list, static_cast<VertexQv*>(nullptr));
  AddUniqueRef(list, b);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, b}));
  EXPECT_EQ(a->GetRefCount(), 2) << "a node already listed takes no second reference";
  std::vector<VertexQv*> more{b, nodes[2]};
  // b is listed already and is skipped without a second reference, so its count stays at 2;
  // nodes[2] is the one entry added.
  AddAllRef(list, more);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, b, nodes[2]}));
  EXPECT_EQ(b->GetRefCount(), 2);

  // The result is the index the entry had, or -1 when the node is not listed; in that case no
  // reference is given back, which matters here because b's last one belongs to the fixture.
  EXPECT_EQ(RemoveAndRelease(list, b), 1);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, nodes[2]}));
  EXPECT_EQ(b->GetRefCount(), 1);
  EXPECT_EQ(RemoveAndRelease(list, b), -1);
  EXPECT_EQ(FindNodeIndex(list, nodes[2]), 1);
  EXPECT_EQ(FindNodeIndex(list, b), -1);

  ReleaseAll(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(a->GetRefCount(), 1);
  EXPECT_EQ(nodes[2]->GetRefCount(), 1);
}

TEST_F(NodeLists_BoxVertices, ForgettingKeepsTheReferences) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  VertexQv* c = nodes[2];
  std::vector<VertexQv*> list;
  // Takes the three counts from 1 to 2, one for the fixture and one for the list.
  for (VertexQv* v : {a, b, c}) AddUniqueRef(list, v);
  // Forgetting drops the entry without a Release. The count stays at 2 although the list no longer
  // knows the node, so whoever forgets an entry takes over its reference.
  ForgetAt(list, 1);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, c}));
  ForgetAll(list);
  EXPECT_TRUE(list.empty());
  for (VertexQv* v : {a, b, c}) {
    EXPECT_EQ(v->GetRefCount(), 2) << "the forgotten reference stays with the node";
    v->Release();  // the test holds it now
  }
}

TEST_F(NodeLists_BoxVertices, ReleasingTheOnlyHolderDestroysTheNodes) {
  // Read after the fixture has made its own nodes, so that those cancel out and the difference is
  // the two nodes of this test.
  const int64_t live = RefObj::LiveCount();
  std::vector<VertexQv*> list{new VertexQv, new VertexQv};  // creation references pass to the list
  EXPECT_EQ(RefObj::LiveCount(), live + 2);
  ReleaseAll(list);
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST_F(NodeLists_BoxVertices, ReplaceAssignAndEnds) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  VertexQv* c = nodes[2];
  // Filled directly, without AddUniqueRef: the entries carry no references, and so this list must
  // not go to ReleaseAll.
  std::vector<VertexQv*> list{a, b, a};
  EXPECT_TRUE(ReplaceNode(list, a, c));
  EXPECT_EQ(list, (std::vector<VertexQv*>{c, b, a})) << "the first entry only";
  EXPECT_EQ(a->GetRefCount(), 1) << "no reference changes";
  // A node that is not listed, a null node to replace and a null replacement all answer false.
  EXPECT_FALSE(ReplaceNode(list, nodes[5], c));
  EXPECT_FALSE(ReplaceNode(list, nullptr, c));
  EXPECT_FALSE(ReplaceNode(list, a, static_cast<VertexQv*>(nullptr)));

  std::vector<VertexQv*> other{b};
  AssignNodes(list, other);
  EXPECT_EQ(list, other);

  struct Row {
    std::vector<VertexQv*> list;
    int end;
    VertexQv* node;
  };
  // End 0 is the first entry and end 1 the last. A list with one entry has only its first end: {a}
  // answers a for end 0 but null for end 1, so the same node is not reported at both ends.
  const Row rows[] = {
      {{}, 0, nullptr}, {{}, 1, nullptr}, {{a}, 0, a}, {{a}, 1, nullptr}, {{a, b, c}, 0, a}, {{a, b, c}, 1, c},
  };
  for (const Row& r : rows) EXPECT_EQ(GetEndNode(r.list, r.end), r.node) << r.list.size() << " " << r.end;
}

TEST_F(NodeLists_BoxVertices, FindByShapeIgnoresOrientationNotLocation) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(1, 0, 0));
  const std::vector<VertexQv*>& list = nodes;
  // Reversed keeps the TShape and the location, so the node is still found; Moved keeps the TShape
  // but changes the location, and the look-up misses.
  for (int i = 1; i <= map.Extent(); ++i) {
    EXPECT_EQ(FindNodeByShape(list, map(i)), nodes[size_t(i - 1)]);
    EXPECT_EQ(FindNodeByShape(list, map(i).Reversed()), nodes[size_t(i - 1)]);
    EXPECT_EQ(FindNodeByShape(list, map(i).Moved(TopLoc_Location(t))), nullptr);
    EXPECT_EQ(FindNodeByVertex(list, nodes[size_t(i - 1)]), nodes[size_t(i - 1)]);
  }
  EXPECT_EQ(FindNodeByVertex(list, static_cast<VertexQv*>(nullptr)), nullptr);
  auto* copy = new VertexQv;
  copy->AssignShape(map(3));
  // copy and nodes[2] both carry map(3), at indices 1 and 2, so the answer shows which of them the
  // search meets first.
  std::vector<VertexQv*> withCopy{nodes[0], copy, nodes[2]};
  EXPECT_EQ(FindNodeByShape(withCopy, map(3)), copy) << "the first listed node with the shape";
  copy->Release();
}

// ---- Edge lists --------------------------------------------------------------------------------

namespace {

// Vertex nodes A, B, C, D, E, F at six points, and the edges between them that a test asks for;
// the fixture holds every creation reference.
struct NodeLists_Edges : ::testing::Test {
  NodeLists_Edges() {
    // The order gives the names: A to D are the corners of a square of side 10, and E and F lie 10
    // further along x than B and C.
    const double points[][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
    for (const auto& p : points) {
      auto* v = new VertexQv;
      v->Set(p[0], p[1], p[2]);
      vertices.push_back(v);
    }
  }
  ~NodeLists_Edges() override {
    for (EdgeQv* e : edges) e->Release();
    for (VertexQv* v : vertices) v->Release();
  }
  // 'C' - 'A' is 2, so V('C') is vertices[2]. The name must be one of 'A' to 'F', as the index is
  // used unchecked.
  VertexQv* V(char name) const { return vertices[size_t(name - 'A')]; }
  // The edge from a to b, made with its ends and a straight 3D curve. Its end slots take
  // references on the two vertices that they never give back.
  EdgeQv* E(char a, char b) {
    V(a)->MarkKept();
    V(b)->MarkKept();
    auto* e = new EdgeQv(V(a), V(b));
    e->Init(nullptr);
    edges.push_back(e);
    return e;
  }
  std::vector<VertexQv*> vertices;
  std::vector<EdgeQv*> edges;
};

}  // namespace

TEST_F(NodeLists_Edges, FindAndAddByEnds) {
  EdgeQv* ab = E('A', 'B');
  EdgeQv* bc = E('B', 'C');
  std::vector<EdgeQv*> list;  // holds a reference on each entry
  AddUniqueRef(list, ab);
  AddUniqueRef(list, bc);
  // The last argument asks for the direction to match: with true the edge A-B is not found as B-A,
  // with false it is.
  EXPECT_EQ(FindEdgeByEnds(list, V('A'), V('B'), true), ab);
  EXPECT_EQ(FindEdgeByEnds(list, V('B'), V('A'), true), nullptr);
  EXPECT_EQ(FindEdgeByEnds(list, V('B'), V('A'), false), ab);
  EXPECT_EQ(FindEdgeByEnds(list, V('C'), V('B'), false), bc);
  EXPECT_EQ(FindEdgeByEnds(list, V('A'), V('C'), false), nullptr);

  // Starts as true so that the false expected for a found edge must have been written by the call.
  bool isNew = true;
  EXPECT_EQ(FindOrAddEdge(list, V('A'), V('B'), isNew), ab);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(ab->GetRefCount(), 2) << "a found edge takes no reference";
  // B-A differs from the listed A-B, so a new edge is appended. The fixture does not know it; the
  // list holds its only reference.
  EdgeQv* ba = FindOrAddEdge(list, V('B'), V('A'), isNew);
  ASSERT_TRUE(isNew) << "the look-up is oriented";
  EXPECT_EQ(list.back(), ba);
  EXPECT_EQ(ba->GetRefCount(), 1) << "the creation reference goes to the list";
  EXPECT_TRUE(ba->IsEnds(V('B'), V('A')));
  TopoDS_Vertex stored0;
  TopoDS_EdgeAdaptor::GetVertex(ba->EdgeOc(), 0, stored0);
  EXPECT_TRUE(V('B')->IsSame(stored0)) << "the OCCT edge holds its ends";

  EdgeQv* fresh = AppendNewEdge(list);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back(), fresh);
  EXPECT_TRUE(fresh->IsEmpty());
  EXPECT_EQ(fresh->GetRefCount(), 1);

  // The vertex is exchanged at whichever end it stands: A-B becomes A-D, B-C becomes D-C and B-A
  // becomes D-A.
  ReplaceVertexInEdges(list, V('B'), V('D'));
  EXPECT_TRUE(ab->IsEnds(V('A'), V('D')));
  EXPECT_TRUE(bc->IsEnds(V('D'), V('C')));
  EXPECT_TRUE(ba->IsEnds(V('D'), V('A')));
  EXPECT_EQ(V('D')->GetRefCount(), 1) << "replaced ends take no reference";
  // ab and bc fall from 2 to 1 and stay with the fixture, while ba and fresh lose their only
  // reference here.
  ReleaseAll(list);
  EXPECT_EQ(ab->GetRefCount(), 1) << "the fixture's reference";
}

TEST_F(NodeLists_Edges, ChainLinks) {
  EdgeQv* ab = E('A', 'B');
  EdgeQv* bc = E('B', 'C');
  EdgeQv* cd = E('C', 'D');
  EdgeQv* ef = E('E', 'F');
  EdgeQv* da = E('D', 'A');
  struct Row {
    EdgeListQv chain;
    EdgeQv* e;
    bool linked;
  };
  // An edge is linked when it shares an end vertex with the first or the last edge of the chain.
  // In {ab, cd, ef} the edge bc counts through B of the first edge, and an edge is not linked to
  // itself. The chain need not be connected.
  const Row rows[] = {
      {{}, ab, false},          {{ab}, bc, true},  {{ab, bc}, cd, true},  {{ab, bc, cd}, da, true},
      {{ab, cd, ef}, bc, true}, {{ab}, ab, false}, {{ab, bc}, ef, false}, {{bc, ab, cd}, ef, false},
  };
  for (const Row& r : rows) EXPECT_EQ(IsChainLinked(r.chain, r.e), r.linked) << r.chain.size();
  // Only the first and the last edge of a chain count.
  EXPECT_FALSE(IsChainLinked(EdgeListQv{ef, ab, ef}, bc));
}

TEST_F(NodeLists_Edges, SplitIntoChains) {
  EdgeQv* ab = E('A', 'B');
  EdgeQv* bc = E('B', 'C');
  EdgeQv* cd = E('C', 'D');
  EdgeQv* da = E('D', 'A');
  EdgeQv* be = E('B', 'E');
  EdgeQv* ef = E('E', 'F');
  EdgeQv* fb = E('F', 'B');

  EdgeChainsQv chains;
  EdgeListQv empty;
  // The result tells whether the edges fall into more than one chain, so it is false for an empty
  // list as well as for a single chain.
  EXPECT_FALSE(SplitEdgeChains(empty, false, chains));

  // e3 (C-D) starts a chain of its own; e2 (B-C) links both, and the second chain is merged in.
  EdgeListQv list{ab, cd, bc};
  EXPECT_FALSE(SplitEdgeChains(list, false, chains));
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(*chains[0], (EdgeListQv{ab, bc, cd}));
  EXPECT_EQ(list, (EdgeListQv{ab, cd, bc})) << "without keepFirst the list stays";
  // The chains come as pointers to lists, which the caller frees before using the variable again.
  // The edges themselves are not released, as the count of ab at the end shows.
  FreeEdgeChains(chains);

  // Pieces that share no vertex: the first chain stays in the list, the rest is left in chains.
  EdgeListQv loops{ab, bc, ef};
  EXPECT_TRUE(SplitEdgeChains(loops, true, chains));
  EXPECT_EQ(loops, (EdgeListQv{ab, bc}));
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(*chains[0], (EdgeListQv{ef}));
  FreeEdgeChains(chains);

  // The last edge touches both ends of the chain, at D and at A, and still joins it once.
  EdgeListQv square{ab, bc, cd, da};
  EXPECT_FALSE(SplitEdgeChains(square, true, chains)) << "one chain: nothing left over";
  EXPECT_EQ(square, (EdgeListQv{ab, bc, cd, da}));
  EXPECT_TRUE(chains.empty());

  // Two triangles that meet at B form one chain.
  EdgeListQv bow{ab, be, ef, fb};
  // Without keepFirst even a single chain is delivered in chains, so it has to be freed here,
  // unlike after the square.
  EXPECT_FALSE(SplitEdgeChains(bow, false, chains));
  EXPECT_EQ(chains.size(), 1u);
  FreeEdgeChains(chains);
  EXPECT_EQ(ab->GetRefCount(), 1) << "chains take no references";
}

TEST_F(NodeLists_Edges, AClosedEdgeJoinsTheChainAtItsVertex) {
  // A circle through B, closed on B's vertex node.
  EdgeQv* loop = new EdgeQv;
  // Hands the creation reference to the fixture, as E() does for the edges it makes.
  edges.push_back(loop);
  // The centre (10, -3, 0) and radius 3 put B at (10, 0, 0) on the circle, so the vertex node fits
  // the curve.
  Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(gp_Pnt(10, -3, 0), gp::DZ()), 3.0);
  loop->SetCurve(circle);
  // Only slot 0 is set; CloseEdge then needs that vertex to close the edge on it.
  loop->SetEnd(0, V('B'));
  loop->CloseEdge();
  ASSERT_TRUE(loop->IsClosed());
  ASSERT_EQ(loop->GetVertex(0), V('B'));
  EdgeQv* ab = E('A', 'B');
  EdgeQv* cd = E('C', 'D');
  // cd stands between the two, so loop has to go back to the chain of ab, which it meets at B. cd
  // shares no vertex with either and remains a second chain.
  EdgeListQv list{ab, cd, loop};
  EdgeChainsQv chains;
  EXPECT_TRUE(SplitEdgeChains(list, false, chains));
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(*chains[0], (EdgeListQv{ab, loop}));
  EXPECT_EQ(*chains[1], (EdgeListQv{cd}));
  FreeEdgeChains(chains);
}

TEST_F(NodeLists_Edges, SampledIntoASegmentStrip) {
  EdgeQv* ab = E('A', 'B');
  EdgeQv* bc = E('B', 'C');
  auto* strip = new SegmentStripGeometry;
  strip->AddRef();
  CPtrList none;
  SampleEdgeListToSegmentStrip(none, strip);
  EXPECT_EQ(strip->GetPointCount(), 0) << "nothing for an empty list";

  CPtrList list;
  // The list stores untyped pointers, so what goes in must be an EdgeQv pointer for the sampling
  // to read it back.
  list.AddTail(ab);
  list.AddTail(bc);
  SampleEdgeListToSegmentStrip(list, strip);
  // An edge gives 45 points, so two give 90.
  ASSERT_EQ(strip->GetPointCount(), 90);
  // GetRefCount means the strip's point references here, not its owners. An edge takes 45 of them
  // plus a closing -1, so two edges take 2 * 46 = 92, at indices 0 to 91.
  ASSERT_EQ(strip->GetRefCount(), 92);
  EXPECT_EQ(strip->GetRef(0), 0);
  EXPECT_EQ(strip->GetRef(44), 44);
  EXPECT_EQ(strip->GetRef(45), -1);
  EXPECT_EQ(strip->GetRef(46), 45) << "the second edge's references start at 46, its points at 45";
  EXPECT_EQ(strip->GetRef(90), 89);
  EXPECT_EQ(strip->GetRef(91), -1);
  EXPECT_LT(strip->GetPointRef(0).Dist(SMat(0, 0, 0)), 1e-12);
  EXPECT_LT(strip->GetPointRef(22).Dist(SMat(5, 0, 0)), 1e-9) << "ratio 22/44";
  EXPECT_LT(strip->GetPointRef(44).Dist(SMat(10, 0, 0)), 1e-9);
  EXPECT_LT(strip->GetPointRef(89).Dist(SMat(10, 10, 0)), 1e-9);
  EXPECT_EQ(strip->GetStripCount(), 2);

  CPtrList holed;
  holed.AddTail(ab);
  holed.AddTail(static_cast<void*>(nullptr));
  bool raised = false;
  try {
    SampleEdgeListToSegmentStrip(holed, strip);
  } catch (CInvalidArgException* e) {
    raised = true;
    // The exception is thrown as a pointer in the MFC manner, so the handler frees it with Delete.
    e->Delete();
  }
  EXPECT_TRUE(raised) << "a missing element raises";
  strip->Release();
}

TEST_F(NodeLists_Edges, VerticesIntoAPointSet) {
  auto* points = new PointArrayGeometry;
  points->AddRef();
  // A size that differs from the list's shows that the copy sets the count to 3 itself; the points
  // then follow the order of the list, C, A, E.
  points->SetPointCount(7);
  CopyVertexListToPointSet(std::vector<VertexQv*>{V('C'), V('A'), V('E')}, points);
  ASSERT_EQ(points->GetPointCount(), 3);
  EXPECT_LT(points->GetPointRef(0).Dist(SMat(10, 10, 0)), 1e-12);
  EXPECT_LT(points->GetPointRef(1).Dist(SMat(0, 0, 0)), 1e-12);
  EXPECT_LT(points->GetPointRef(2).Dist(SMat(20, 0, 0)), 1e-12);
  points->Release();
}
