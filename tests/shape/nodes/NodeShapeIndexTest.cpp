/*
 * Checks an index that finds listed nodes by shape against a plain scan of the same list. A small
 * helper applies an edit to both a vector and the index, so that their answers can be compared.
 * The index takes no references but follows its nodes: it has to notice their shape changes and
 * their destruction, and must itself be able to go away before them. Fixed cases come first, then
 * a long run of random edits.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Trsf.hxx>

#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NodeShapeIndex.h"
#include "shape/nodes/ShapeQv.h"

using namespace QV;

namespace {

TopLoc_Location Translation(double x) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(x, 0, 0));
  return TopLoc_Location(t);
}

// The vertices of a box, each also in a second placement: 16 shapes on 8 TShapes.
std::vector<TopoDS_Shape> BoxVertexShapes() {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_VERTEX, map);
  std::vector<TopoDS_Shape> out;
  for (int i = 1; i <= map.Extent(); ++i) {
    // Original and moved copy alternate: shapes[2k] and shapes[2k + 1] share a TShape and differ
    // in location. The tests rely on this, for example with 0 and 1 or 4 and 5.
    out.push_back(map(i));
    out.push_back(map(i).Moved(Translation(5)));
  }
  return out;
}

// A node list with its index beside it, as the shell keeps them.
struct IndexedList {
  std::vector<ShapeQv*> list;
  NodeShapeIndex index;

  void Append(ShapeQv* n) {
    list.push_back(n);
    index.Append(n);
  }
  void Erase(ShapeQv* n) {
    // Both sides must drop the first entry of a node listed twice; otherwise the order differs and
    // with it the first match.
    const int i = FindNodeIndex(list, n);
    if (i >= 0) list.erase(list.begin() + i);
    index.EraseFirst(n);
  }
  void Replace(ShapeQv* old, ShapeQv* n) {
    ReplaceNode(list, old, n);
    index.Replace(old, n);
  }
  // The reference answer for FindPartner: it compares TShapes alone, so a null shape matches the
  // first node that has no shape.
  ShapeQv* ScanPartner(const TopoDS_Shape& s) const {
    for (ShapeQv* n : list)
      if (n->Shape().TShape() == s.TShape()) return n;
    return nullptr;
  }
};

// Holds the creation references. Tests declare it before the IndexedList, so the index is
// destroyed first, while its nodes are still alive.
struct Nodes {
  explicit Nodes(int n) {
    for (int i = 0; i < n; ++i) all.push_back(new ShapeQv);
  }
  ~Nodes() {
    for (ShapeQv* n : all) n->Release();
  }
  std::vector<ShapeQv*> all;
};

}  // namespace

TEST(NodeShapeIndex, AnswersTheFirstListedNodeAsTheScanDoes) {
  const std::vector<TopoDS_Shape> shapes = BoxVertexShapes();
  Nodes nodes(6);
  ShapeQv* a = nodes.all[0];
  ShapeQv* b = nodes.all[1];
  ShapeQv* c = nodes.all[2];
  a->AssignShape(shapes[0]);
  b->AssignShape(shapes[0].Reversed());  // the same shape under another orientation
  c->AssignShape(shapes[1]);             // the same TShape elsewhere
  // Listed as c, a, b: c has the right TShape but the wrong location for shapes[0], so FindSame
  // passes it over and answers a, while FindPartner stops at c.
  IndexedList l;
  l.Append(c);
  l.Append(a);
  l.Append(b);
  EXPECT_EQ(l.index.FindSame(shapes[0]), a);
  EXPECT_EQ(l.index.FindSame(shapes[0].Reversed()), a) << "orientation is not compared";
  EXPECT_EQ(l.index.FindSame(shapes[1]), c);
  EXPECT_EQ(l.index.FindPartner(shapes[0]), c) << "the partner look-up ignores the location";
  EXPECT_EQ(l.index.FindSame(shapes[2]), nullptr);
  EXPECT_EQ(l.index.FindSame(shapes[0].Moved(Translation(1))), nullptr);

  l.Erase(a);
  EXPECT_EQ(l.index.FindSame(shapes[0]), b);
  // a still carries shapes[0], so with c gone shapes[1] has a partner but no equal shape in the
  // list.
  l.Replace(c, a);
  EXPECT_EQ(l.list, (std::vector<ShapeQv*>{a, b}));
  EXPECT_EQ(l.index.FindPartner(shapes[1]), a) << "the replacement takes the replaced entry's place";
  EXPECT_EQ(l.index.FindSame(shapes[1]), nullptr);
  EXPECT_EQ(l.index.GetSize(), 2u);
}

TEST(NodeShapeIndex, FollowsShapeChangesOfListedNodes) {
  const std::vector<TopoDS_Shape> shapes = BoxVertexShapes();
  Nodes nodes(2);
  ShapeQv* a = nodes.all[0];
  ShapeQv* b = nodes.all[1];
  a->AssignShape(shapes[2]);
  b->AssignShape(shapes[4]);
  IndexedList l;
  l.Append(a);
  l.Append(b);

  // From here on only the nodes are changed and no method of the index is called, so its answers
  // are right only if it follows the nodes.
  a->AttachShape(shapes[4]);  // a new TShape: a is now first for b's shape
  EXPECT_EQ(l.index.FindSame(shapes[2]), nullptr);
  EXPECT_EQ(l.index.FindSame(shapes[4]), a);

  b->AssignShape(shapes[5]);  // the same TShape in another placement: read at look-up time
  a->AssignShape(shapes[5]);
  EXPECT_EQ(l.index.FindSame(shapes[5]), a);
  EXPECT_EQ(l.index.FindSame(shapes[4]), nullptr);

  a->DetachShape();
  EXPECT_EQ(l.index.FindSame(shapes[5]), b);
  EXPECT_EQ(l.index.FindSame(TopoDS_Shape()), a) << "a node without shape is found by the null shape, as a scan";
  // The node leaves the null shape's entries and is found under its new shape; b has a shape too,
  // so the null shape finds nothing.
  a->MakeShape(TopAbs_VERTEX);
  EXPECT_EQ(l.index.FindSame(a->Shape()), a);
  EXPECT_EQ(l.index.FindSame(TopoDS_Shape()), nullptr);
}

TEST(NodeShapeIndex, CountsEntriesOfANodeListedTwice) {
  const std::vector<TopoDS_Shape> shapes = BoxVertexShapes();
  Nodes nodes(2);
  ShapeQv* a = nodes.all[0];
  ShapeQv* b = nodes.all[1];
  a->AssignShape(shapes[0]);
  b->AssignShape(shapes[0]);
  IndexedList l;
  l.Append(a);
  l.Append(b);
  // The list is now a, b, a; erasing a once leaves b, a, and erasing it again leaves b.
  l.Append(a);
  EXPECT_EQ(l.index.CountOf(a), 2);
  l.Erase(a);  // the first entry: b comes first now
  EXPECT_EQ(l.index.FindSame(shapes[0]), b);
  EXPECT_TRUE(l.index.Contains(a));
  l.Erase(a);
  EXPECT_FALSE(l.index.Contains(a));
  EXPECT_FALSE(l.index.EraseFirst(a));
  EXPECT_FALSE(l.index.Replace(a, b)) << "a node that is not indexed";
  EXPECT_FALSE(l.index.Replace(b, nullptr));
  // Goes to the index directly, because the vector beside it would store the null. The size stays
  // at 1, for b.
  l.index.Append(nullptr);
  EXPECT_EQ(l.index.GetSize(), 1u);
}

TEST(NodeShapeIndex, LifetimesOfIndexAndNodes) {
  const std::vector<TopoDS_Shape> shapes = BoxVertexShapes();
  ShapeQv* kept = new ShapeQv;
  kept->AssignShape(shapes[0]);
  {
    NodeShapeIndex index;
    index.Append(kept);
    ShapeQv* dying = new ShapeQv;
    dying->AssignShape(shapes[0]);
    index.Append(dying);
    // The index holds no reference, so this is the last one, and the entry has to vanish with the
    // node or the look-up below would read freed memory.
    dying->Release();  // destroyed while indexed
    EXPECT_EQ(index.GetSize(), 1u);
    EXPECT_EQ(index.FindSame(shapes[0]), kept);
  }
  kept->AssignShape(shapes[2]);  // the destroyed index must not be told
  NodeShapeIndex cleared;
  cleared.Append(kept);
  // Clearing also ends the tie to the node: its next shape change must not bring it back into the
  // index.
  cleared.Clear();
  kept->AssignShape(shapes[3]);
  EXPECT_EQ(cleared.FindSame(shapes[3]), nullptr);
  kept->Release();
}

// Random edits of a list and its index: after each one, every look-up answers what the scan of
// the list answers.
TEST(NodeShapeIndex, StaysExactUnderRandomEdits) {
  const std::vector<TopoDS_Shape> shapes = BoxVertexShapes();
  Nodes nodes(12);
  // The fixed seed repeats the same edits on each run, so the step printed with a failure can be
  // reached again.
  std::mt19937 random(20240611);
  auto pick = [&](size_t n) { return size_t(random() % n); };
  for (ShapeQv* n : nodes.all) n->AssignShape(shapes[pick(shapes.size())]);
  std::vector<TopoDS_Shape> asked = shapes;
  // Some nodes lose their shape during the run, and the null shape is the query that finds them.
  asked.push_back(TopoDS_Shape());
  IndexedList l;
  for (int step = 0; step < 3000; ++step) {
    ShapeQv* n = nodes.all[pick(nodes.all.size())];
    // Two of five cases append and one erases, so the list tends to grow and nodes get listed
    // several times.
    switch (pick(5)) {
      case 0:
      case 1:
        l.Append(n);
        break;
      case 2:
        l.Erase(n);
        break;
      case 3:
        // The replacement may be n itself or a node listed already, so duplicates arise this way
        // too.
        if (FindNodeIndex(l.list, n) >= 0) l.Replace(n, nodes.all[pick(nodes.all.size())]);
        break;
      case 4:
        // About one assignment in eight takes the shape away.
        n->AssignShape(pick(8) == 0 ? TopoDS_Shape() : shapes[pick(shapes.size())]);
        break;
    }
    // Sizes are compared first, since a lost or surplus entry could stay hidden behind an earlier
    // match in the look-ups.
    ASSERT_EQ(l.index.GetSize(), l.list.size()) << step;
    for (const TopoDS_Shape& s : asked) {
      ASSERT_EQ(l.index.FindSame(s), FindNodeByShape(l.list, s)) << step;
      ASSERT_EQ(l.index.FindPartner(s), l.ScanPartner(s)) << step;
    }
  }
}
