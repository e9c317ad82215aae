/*
 * Checks a vertex node: reading and setting its point, comparing it with other nodes and points,
 * copying, commands and the average normal of the faces around it. Most cases use single nodes
 * owned by the small Vertex holder, and the last one needs a whole shell tree because the normal
 * comes from neighbouring faces. Setting a point edits the OCCT vertex that other shapes may
 * share, so the tests build a shape of their own before moving anything.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;

namespace {

// A vertex node over a shape, owned by the test.
struct Vertex {
  explicit Vertex(const TopoDS_Shape& s = TopoDS_Shape()) : node(new VertexQv) {
    // Without an argument the node stays without a shape, which is the empty vertex many cases
    // start from. Any other shape is accepted, even a box.
    if (!s.IsNull()) node->AssignShape(s);
  }
  // A new node starts with the creator's reference, and the destructor gives it back, also when an
  // ASSERT leaves the test early.
  ~Vertex() { node->Release(); }
  // A copy of the holder would release the same reference twice, so copying is ruled out.
  Vertex(const Vertex&) = delete;
  Vertex& operator=(const Vertex&) = delete;
  VertexQv* operator->() const { return node; }
  VertexQv* node;
};

}  // namespace

// ---- The point ---------------------------------------------------------------------------------

TEST(VertexQv_Point, GetReadsThePlacedPoint) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(100, 0, 0));
  // The point is stored as (1, 2, 3) and the location adds 100 in x, so reading the bare TShape
  // without its location would give 1 instead of 101.
  Vertex moved(VertexAt(1, 2, 3).Moved(TopLoc_Location(t)));
  SMat p;
  moved->Get(p);
  EXPECT_LT(p.Dist(SMat(101, 2, 3)), 1e-12) << "the location is applied";

  Vertex empty;
  // The value serves as a marker. Get has no return value to check, so an unchanged (7, 7, 7) is
  // the evidence that nothing was written.
  SMat untouched(7, 7, 7);
  empty->Get(untouched);
  EXPECT_EQ(untouched.Dist(SMat(7, 7, 7)), 0.0) << "nothing without shape";
}

TEST(VertexQv_Point, SetMakesOrMovesTheVertexAndStamps) {
  Vertex node;
  uint64_t stamp = node->GetTimeModified();
  node->Set(1, 2, 3);
  ASSERT_FALSE(node->IsNull()) << "an empty vertex is made first";
  EXPECT_EQ(node->Shape().ShapeType(), TopAbs_VERTEX);
  EXPECT_LT(BRep_Tool::Pnt(node->VertexOc()).Distance(gp_Pnt(1, 2, 3)), 1e-12);
  EXPECT_EQ(BRep_Tool::Tolerance(node->VertexOc()), 0.01);
  EXPECT_GT(node->GetTimeModified(), stamp);

  // Moving a vertex edits its TShape: every holder of that vertex sees the new point.
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  // The corner still belongs to the box and shares its TShape with the node made below. The new
  // point is therefore visible through this handle although only the node is told to move.
  const TopoDS_Vertex corner = TopoDS::Vertex(TopExp_Explorer(box, TopAbs_VERTEX).Current());
  Vertex shared(corner);
  // A handle on the old shape, kept to prove that Set edits the vertex in place and does not
  // replace it by a new one.
  const TopoDS_Shape held = shared->Shape();
  stamp = shared->GetTimeModified();
  shared->Set(-5, -5, -5);
  EXPECT_TRUE(shared->Shape().IsSame(held)) << "the same TShape";
  EXPECT_LT(BRep_Tool::Pnt(corner).Distance(gp_Pnt(-5, -5, -5)), 1e-12);
  EXPECT_GT(shared->GetTimeModified(), stamp);
}

TEST(VertexQv_Point, Comparisons) {
  const TopoDS_Vertex a = VertexAt(0, 0, 0);
  // The points (0, 0, 0) and (3, 4, 0) are exactly 5 apart, which allows the tolerance limit
  // itself to be tested: 5.0 is not enough, 5.1 is.
  Vertex va(a), vaAgain(a), vb(VertexAt(3, 4, 0));
  auto* solid = new SolidQv;
  struct Row {
    const char* what;
    const ShapeQv* other;
    double tol;
    bool sameGeometry;
  };
  const Row rows[] = {
      {"itself", va.node, 0.0, true},
      {"the same OCCT vertex in another node", vaAgain.node, 0.0, true},
      {"5 away within 5.1", vb.node, 5.1, true},
      {"5 away within exactly 5", vb.node, 5.0, false},
      {"not a vertex node", solid, 1e9, false},
      {"null", nullptr, 1e9, false},
  };
  // The two rows with tolerance 0 and result true cannot come from a strict distance test, as 0 <
  // 0 is false. The same OCCT vertex has to be accepted before distances count.
  for (const Row& r : rows) EXPECT_EQ(va->IsSameGeometricaly(r.other, r.tol), r.sameGeometry) << r.what;

  EXPECT_DOUBLE_EQ(va->GetDist(vb.node), 5.0);
  // A missing vertex gives a huge distance, not zero, so that it cannot pass for a coincident one.
  // It is larger even than the tolerance of 1e300 used below.
  EXPECT_EQ(va->GetDist(static_cast<const VertexQv*>(nullptr)), 1e307);
  EXPECT_FALSE(va->IsSamePosition(vb.node, 5.0)) << "strictly within the tolerance";
  EXPECT_TRUE(va->IsSamePosition(vb.node, 5.0 + 1e-9));
  EXPECT_FALSE(va->IsSamePosition(nullptr, 1e300));
  EXPECT_TRUE(vb->Is(SMat(3, 4, 0.001), 0.01));
  EXPECT_FALSE(vb->Is(SMat(3, 4, 0.1), 0.01));
  Vertex empty;
  EXPECT_FALSE(empty->Is(SMat(0, 0, 0), 1.0)) << "no point to compare";
  solid->Release();
}

// ---- Node operations ---------------------------------------------------------------------------

TEST(VertexQv_Node, CreateListsAndTypedAccess) {
  const TopoDS_Vertex v = VertexAt(1, 1, 1);
  // The factory chooses the node class from the kind of shape. The dynamic_cast checks that
  // choice, and both pointers name the same object, so a single Release at the end is enough.
  ShapeQv* created = ShapeQv::Create(v, nullptr, nullptr);
  auto* node = dynamic_cast<VertexQv*>(created);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->IsSame(v));
  EXPECT_FALSE(node->IsEmpty());
  EXPECT_TRUE(node->IsInitOK());
  EXPECT_TRUE(node->IsUpToDate());

  for (int t = ShapeType_Compound; t <= ShapeType_None; ++t) {
    std::vector<ShapeQv*> out;
    node->ListSubShapes(ShapeType_QV(t), out);
    // Listing twice into one vector shows that the vertex adds itself once. It answers to its own
    // type and to ShapeType_All, and to no other type in the loop.
    node->ListSubShapes(ShapeType_QV(t), out);
    const bool listed = t == ShapeType_Vertex || t == ShapeType_All;
    EXPECT_EQ(out, listed ? std::vector<ShapeQv*>{node} : std::vector<ShapeQv*>{}) << "once, type " << t;
  }

  node->Copy(VertexAt(2, 2, 2), nullptr);
  SMat p;
  node->Get(p);
  EXPECT_LT(p.Dist(SMat(2, 2, 2)), 1e-12) << "Copy takes the shape";
  created->Release();

  // The holder accepts the box. The error appears when VertexOc() asks for the shape as a vertex.
  Vertex wrongKind(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  EXPECT_THROW(wrongKind->VertexOc(), Standard_TypeMismatch);
}

TEST(VertexQv_Node, CopiesKeepTheAttributeMark) {
  Vertex source(VertexAt(0, 0, 0));
  // The mark is set away from its starting state in the source, so a copy that merely kept its own
  // initial value would be noticed.
  source->SetAttributeCopyMark(true);
  auto* copy = new VertexQv(*source.node);
  EXPECT_TRUE(copy->GetAttributeCopyMark());
  EXPECT_TRUE(copy->IsSame(source.node));
  Vertex assigned;
  *assigned.node = *source.node;
  EXPECT_TRUE(assigned->GetAttributeCopyMark());
  copy->Release();
}

TEST(VertexQv_Node, VertexToSmat) {
  Vertex node(VertexAt(4, 5, 6));
  SMat out;
  Dictionary d;
  // The result goes through a pointer that the caller stores under the key "SMat*". Without that
  // key, or without a dictionary, there is nowhere to write and the command answers false.
  EXPECT_FALSE(node->Execute("VertexToSmat", &d)) << "no pointer";
  EXPECT_FALSE(node->Execute("VertexToSmat", nullptr));
  d.SetPointer("SMat*", &out);
  ASSERT_TRUE(node->Execute("VertexToSmat", &d));
  EXPECT_LT(out.Dist(SMat(4, 5, 6)), 1e-12);
  ASSERT_TRUE(node->Execute("GetType", &d)) << "other commands reach the base";
  EXPECT_EQ(d.GetInt("ShapeType_QV"), ShapeType_Vertex);
  EXPECT_FALSE(node->Execute("NoSuchCommand", &d));
}

// ---- Average normal ----------------------------------------------------------------------------

TEST(VertexQv_Normal, WithoutShapeOrShellThereIsNone) {
  // The marker value is checked once after both calls: a failed query must leave the output alone.
  SMat n(7, 7, 7);
  Vertex empty;
  EXPECT_FALSE(empty->GetAverageNormal(n));
  Vertex alone(VertexAt(0, 0, 0));
  EXPECT_FALSE(alone->GetAverageNormal(n)) << "no assembly shell";
  EXPECT_EQ(n.Dist(SMat(7, 7, 7)), 0.0);
}

TEST(VertexQv_Normal, TheFacesAroundACornerOfTheBox) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  const TopoDS_Shape shell = TopExp_Explorer(box, TopAbs_SHELL).Current();
  // The whole tree is needed here. A vertex node on its own has no shell to find its faces
  // through, as the test above shows.
  qvtest::Held<ShellQv> node(qvtest::CreateTree<ShellQv>(shell));
  ASSERT_TRUE(node);
  struct Row {
    gp_Pnt corner;
    SMat normal;
  };
  // At (0, 0, 0) the three faces have the normals -X, -Y and -Z. Their sum (-1, -1, -1) has the
  // length of the square root of 3, so each component becomes -s, about -0.577.
  const double s = 1.0 / std::sqrt(3.0);
  const Row rows[] = {
      {gp_Pnt(0, 0, 0), SMat(-s, -s, -s)},
      {gp_Pnt(10, 20, 30), SMat(s, s, s)},
      {gp_Pnt(10, 0, 30), SMat(s, -s, s)},
  };
  for (const Row& r : rows) {
    // The order of the vertices in the shell is not relied on, so each corner is found by its
    // position.
    VertexQv* found = nullptr;
    for (VertexQv* v : node->GetVertices())
      if (BRep_Tool::Pnt(v->VertexOc()).Distance(r.corner) < 1e-9) found = v;
    ASSERT_NE(found, nullptr);
    SMat n;
    ASSERT_TRUE(found->GetAverageNormal(n));
    EXPECT_LT(n.Dist(r.normal), 1e-9) << n.ToStdString(6, true);
  }
}
