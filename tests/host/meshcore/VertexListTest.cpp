/*
 * Checks the list of counted vertices and the simplex list that gathers its vertices into one.
 * Line supplies six vertices whose x equals their starting position, so expected positions can be
 * read off the coordinates. A vertex lives as long as something holds a reference to it; the tests
 * follow this through the counts, and use an inner scope where LiveCount is to be compared after
 * the destructors have run.
 */
#include <gtest/gtest.h>

#include "host/meshcore/Simplex.h"
#include "host/meshcore/SimplexList.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexList.h"

using QV::PointArray;
using QV::RefObj;
using QV::SMat;
using QV::Vertex;
using QV::VertexList;

namespace {
// Six vertices along the X axis at x = 0 .. 5.
VertexList Line() {
  VertexList list;
  for (int i = 0; i < 6; ++i) list.Add(new Vertex(i, 0, 0));
  return list;
}
}  // namespace

TEST(VertexList, HoldsAReferencePerEntryAndCopies) {
  const int64_t live = RefObj::LiveCount();
  {
    VertexList list = Line();
    EXPECT_EQ(list.GetAt(0)->GetRefCount(), 1);
    VertexList copy = list;
    EXPECT_EQ(list.GetAt(0)->GetRefCount(), 2);
    copy = copy;  // self-assignment keeps the references
    EXPECT_EQ(list.GetAt(0)->GetRefCount(), 2);
    EXPECT_TRUE(copy.RemoveAt(0));
    EXPECT_EQ(list.GetAt(0)->GetRefCount(), 1);
    // The copy is down to five entries, so 5 is one past its last position.
    EXPECT_FALSE(copy.RemoveAt(5));
    EXPECT_EQ(list.Find(list.GetAt(3)), 3);
    EXPECT_EQ(list.FindByVal(SMat(2.00005, 0, 0), 1e-4), 2);
    EXPECT_EQ(list.FindByVal(SMat(2.5, 0, 0), 1e-4), -1);
    EXPECT_EQ(list.GetAt(6), nullptr);
    list.Add(nullptr);
    EXPECT_EQ(list.GetCount(), 6);
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(VertexList, SetHeadRotatesCyclically) {
  VertexList list = Line();
  Vertex* third = list.GetAt(3);
  // The x values now run 3, 4, 5, 0, 1, 2.
  ASSERT_TRUE(list.SetHead(3));
  EXPECT_EQ(list.GetAt(0), third);
  EXPECT_DOUBLE_EQ(list.GetAt(2)->GetPoint()[0], 5.0);
  EXPECT_DOUBLE_EQ(list.GetAt(3)->GetPoint()[0], 0.0);
  EXPECT_FALSE(list.SetHead(6));
}

TEST(VertexList, SortPointsGivesTheListPositionsOfThePointsInOrderAlongTheList) {
  const VertexList list = Line();
  struct Case {
    std::vector<SMat> points;
    std::vector<int> positions;
  } cases[] = {
      {{SMat(4, 0, 0), SMat(0, 0, 0), SMat(2, 0, 0)}, {0, 2, 4}},
      {{SMat(3.00005, 0, 0), SMat(1, 0.00009, 0)}, {1, 3}},       // within 1e-4
      {{SMat(3, 0, 0), SMat(7, 0, 0), SMat(1, 0.0002, 0)}, {3}},  // points on no vertex are left out
      {{SMat(5, 0, 0), SMat(5, 0, 0)}, {5, 5}},
      {{}, {}},
  };
  // The positions come out ascending whatever the order of the points: x = 4, 0, 2 gives 0, 2, 4.
  // A repeated point repeats its position.
  for (const Case& c : cases) {
    PointArray points;
    for (const SMat& p : c.points) points.Add(p);
    EXPECT_EQ(VertexList::SortPoints(list, points), c.positions);
  }
  // Two vertices within the tolerance: the nearer one.
  VertexList close;
  close.Add(new Vertex(0, 0, 0));
  close.Add(new Vertex(0.00008, 0, 0));
  PointArray p;
  p.Add(0.00006, 0, 0);
  // The point is 0.00006 from the first vertex and 0.00002 from the second.
  EXPECT_EQ(VertexList::SortPoints(close, p), std::vector<int>{1});
}

TEST(SimplexList, ListsTheDistinctVerticesInOrderOfFirstAppearance) {
  const int64_t live = RefObj::LiveCount();
  {
    VertexList v = Line();
    QV::Simplex s1(v[0], v[1], v[2]), s2(v[2], v[1], v[3]), s3(v[4], v[0], v[3]);
    QV::SimplexList list;
    list.Add(&s1);
    list.Add(&s2);
    list.Add(&s3);
    VertexList out;
    out.Add(v[4]);  // already there: not added again
    // s1 brings vertices 0, 1 and 2, s2 adds 3, and s3 adds nothing new because 4 was there
    // beforehand.
    list.ListVerticies(out, nullptr);
    ASSERT_EQ(out.GetCount(), 5);
    EXPECT_EQ(out[0], v[4]);
    EXPECT_EQ(out[1], v[0]);
    EXPECT_EQ(out[2], v[1]);
    EXPECT_EQ(out[3], v[2]);
    EXPECT_EQ(out[4], v[3]);
    EXPECT_EQ(v[0]->GetRefCount(), 4);  // the line, s1, s3 and out
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}
