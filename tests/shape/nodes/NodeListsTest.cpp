#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Trsf.hxx>

#include "shape/nodes/NodeLists.h"
#include "shape/nodes/VertexQv.h"

using namespace QV;

namespace {

// Vertex nodes over the eight vertices of a box; the fixture holds their creation references.
struct BoxVertices : ::testing::Test {
  BoxVertices() {
    TopExp::MapShapes(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_VERTEX, map);
    for (int i = 1; i <= map.Extent(); ++i) {
      auto* v = new VertexQv;
      v->AssignShape(map(i));
      nodes.push_back(v);
    }
  }
  ~BoxVertices() override {
    for (VertexQv* v : nodes) v->Release();
  }
  TopTools_IndexedMapOfShape map;
  std::vector<VertexQv*> nodes;
};

}  // namespace

TEST_F(BoxVertices, DuplicatePairs) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  VertexQv* c = nodes[2];
  struct Row {
    std::vector<VertexQv*> list;
    NPair pair;
  };
  const Row rows[] = {
      {{a, b, a, b}, NPair(0, 2)},    {{a, b, c}, NPair(-1, -1)}, {{a, a}, NPair(0, 1)},
      {{a, b, c, b, a}, NPair(0, 4)}, {{}, NPair(-1, -1)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FindDuplicatePair(r.list), r.pair) << r.list.size();
    EXPECT_EQ(HasNoDuplicates(r.list), r.pair.first < 0);
  }
}

TEST_F(BoxVertices, AddingAndRemovingCountReferences) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  std::vector<VertexQv*> list;
  AddUniqueRef(list, a);
  AddUniqueRef(list, a);
  AddUniqueRef(list, static_cast<VertexQv*>(nullptr));
  AddUniqueRef(list, b);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, b}));
  EXPECT_EQ(a->GetRefCount(), 2) << "a node already listed takes no second reference";
  std::vector<VertexQv*> more{b, nodes[2]};
  AddAllRef(list, more);
  EXPECT_EQ(list, (std::vector<VertexQv*>{a, b, nodes[2]}));
  EXPECT_EQ(b->GetRefCount(), 2);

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

TEST_F(BoxVertices, ReleasingTheOnlyHolderDestroysTheNodes) {
  const int64_t live = RefObj::LiveCount();
  std::vector<VertexQv*> list{new VertexQv, new VertexQv};  // creation references pass to the list
  EXPECT_EQ(RefObj::LiveCount(), live + 2);
  ReleaseAll(list);
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST_F(BoxVertices, ReplaceAssignAndEnds) {
  VertexQv* a = nodes[0];
  VertexQv* b = nodes[1];
  VertexQv* c = nodes[2];
  std::vector<VertexQv*> list{a, b, a};
  EXPECT_TRUE(ReplaceNode(list, a, c));
  EXPECT_EQ(list, (std::vector<VertexQv*>{c, b, a})) << "the first entry only";
  EXPECT_EQ(a->GetRefCount(), 1) << "no reference changes";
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
  const Row rows[] = {
      {{}, 0, nullptr}, {{}, 1, nullptr}, {{a}, 0, a}, {{a}, 1, nullptr}, {{a, b, c}, 0, a}, {{a, b, c}, 1, c},
  };
  for (const Row& r : rows) EXPECT_EQ(GetEndNode(r.list, r.end), r.node) << r.list.size() << " " << r.end;
}

TEST_F(BoxVertices, FindByShapeIgnoresOrientationNotLocation) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(1, 0, 0));
  const std::vector<VertexQv*>& list = nodes;
  for (int i = 1; i <= map.Extent(); ++i) {
    EXPECT_EQ(FindNodeByShape(list, map(i)), nodes[size_t(i - 1)]);
    EXPECT_EQ(FindNodeByShape(list, map(i).Reversed()), nodes[size_t(i - 1)]);
    EXPECT_EQ(FindNodeByShape(list, map(i).Moved(TopLoc_Location(t))), nullptr);
    EXPECT_EQ(FindNodeByVertex(list, nodes[size_t(i - 1)]), nodes[size_t(i - 1)]);
  }
  EXPECT_EQ(FindNodeByVertex(list, static_cast<VertexQv*>(nullptr)), nullptr);
  auto* copy = new VertexQv;
  copy->AssignShape(map(3));
  std::vector<VertexQv*> withCopy{nodes[0], copy, nodes[2]};
  EXPECT_EQ(FindNodeByShape(withCopy, map(3)), copy) << "the first listed node with the shape";
  copy->Release();
}
