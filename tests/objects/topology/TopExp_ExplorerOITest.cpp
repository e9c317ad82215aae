// The explorer wrapper: sub-shape counts on real shapes, its view of the shape it refers to and
// its owner reference. Its own parts and counting are checked in the protocol table.
#include <string>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/TestShapes.h"

namespace {

using QV::TopExp_ExplorerOI;

TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(10, 20, 30).Shape(); }

TopoDS_Compound Compound(std::initializer_list<TopoDS_Shape> members) {
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  for (const TopoDS_Shape& m : members) b.Add(c, m);
  return c;
}

}  // namespace

TEST(TopExp_ExplorerOI_Count, CountsEveryOccurrenceInABox) {
  const TopoDS_Shape box = Box();
  struct Case {
    TopAbs_ShapeEnumRV type;
    int count;
  };
  const Case cases[] = {
      {0, 0},  {1, 0}, {2, 1}, {3, 1}, {4, 6}, {5, 6}, {6, 24},  // each edge once per face that holds it
      {7, 48},                                                   // each corner once per edge end in every face
      {8, 0},                                                    // any shape: exploration meets nothing
      {-1, 0},                                                   // taken as any shape
      {42, 0},                                                   // taken as any shape
      {9, 1},                                                    // a solid's direct children: its shell
  };
  for (const Case& c : cases) EXPECT_EQ(TopExp_ExplorerOI::GetSubShapeCount(box, c.type), c.count) << c.type;
}

TEST(TopExp_ExplorerOI_Count, NullShapeCountsNothing) {
  for (TopAbs_ShapeEnumRV type = -1; type <= 10; ++type)
    EXPECT_EQ(TopExp_ExplorerOI::GetSubShapeCount(TopoDS_Shape(), type), 0) << type;
}

TEST(TopExp_ExplorerOI_Count, DirectChildrenOfEachKind) {
  const TopoDS_Shape box = Box();
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(1, 2).Shape();
  // Two solids and a nested compound: the nested one is one member, not expanded.
  const TopoDS_Compound compound = Compound({box, cylinder, Compound({Box(), Box()})});
  TopExp_Explorer face(box, TopAbs_FACE);
  TopExp_Explorer edge(box, TopAbs_EDGE);
  TopExp_Explorer vertex(box, TopAbs_VERTEX);
  TopExp_Explorer wire(box, TopAbs_WIRE);
  TopExp_Explorer shell(box, TopAbs_SHELL);
  // A closed edge (the cylinder's seam circle) has one vertex met twice.
  TopoDS_Shape circle;
  for (TopExp_Explorer e(cylinder, TopAbs_EDGE); e.More() && circle.IsNull(); e.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current()))) circle = e.Current();
  ASSERT_FALSE(circle.IsNull());

  struct Case {
    const char* what;
    TopoDS_Shape shape;
    int count;
  };
  const Case cases[] = {
      {"compound", compound, 3},           {"solid", box, 1},
      {"shell", shell.Current(), 6},       {"face", face.Current(), 1},
      {"wire", wire.Current(), 4},         {"edge", edge.Current(), 2},
      {"closed edge", circle, 2},          {"vertex", vertex.Current(), 0},
      {"empty compound", Compound({}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TopExp_ExplorerOI::GetSubShapeCount(c.shape, 9), c.count) << c.what;
}

TEST(TopExp_ExplorerOI_Count, DirectChildrenOfEveryShapeInAFile) {
  TopoDS_Shape root;
  BRep_Builder builder;
  const std::string path = std::string(QV_OCCT_DATA_DIR) + "/occ/CrankArm.brep";
  ASSERT_TRUE(BRepTools::Read(root, path.c_str(), builder)) << path;

  EXPECT_EQ(TopExp_ExplorerOI::GetSubShapeCount(root, 9), ChildCount(root));
  for (TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE}) {
    TopTools_IndexedMapOfShape shapes;
    TopExp::MapShapes(root, kind, shapes);
    ASSERT_GT(shapes.Extent(), 0) << kind;
    for (int i = 1; i <= shapes.Extent(); ++i)
      ASSERT_EQ(TopExp_ExplorerOI::GetSubShapeCount(shapes(i), 9), ChildCount(shapes(i))) << kind << " " << i;
  }
  // Every occurrence counts: faces met through the whole tree at least as often as distinct ones.
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(root, TopAbs_FACE, faces);
  EXPECT_GE(TopExp_ExplorerOI::GetSubShapeCount(root, 4), faces.Extent());
}

TEST(TopExp_ExplorerOI_Object, RefersToTheShapeAndHandsOutCopies) {
  const TopoDS_Shape box = Box();
  auto* obj = new TopExp_ExplorerOI(box);
  EXPECT_EQ(obj->GetShape(), &box);
  ComPtr<IRV_TopExp_Explorer> explorer = HandOutAs<IRV_TopExp_Explorer>(obj);

  // The shape interface is a new untyped wrapper on a copy of the shape, each time another one.
  const int64_t live = QV::RefObj::LiveCount();
  ComPtr<IRV_TopoDS_Shape> s1, s2;
  ASSERT_EQ(explorer->QueryInterface(IID_IRV_TopoDS_Shape, s1.Out()), S_OK);
  ASSERT_EQ(explorer->QueryInterface(IID_IRV_TopoDS_Shape, s2.Out()), S_OK);
  EXPECT_NE(s1.Get(), s2.Get());
  QV::TopoDS_ShapeOI* wrapper = QV::TopoDS_ShapeOI::GetInverse(s1.Get());
  ASSERT_NE(wrapper, nullptr);
  EXPECT_NE(&wrapper->Val(), &box);
  EXPECT_TRUE(wrapper->Val().IsEqual(box));
  EXPECT_EQ(wrapper->GetRefCount(), 1);
  s1.Reset();
  s2.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(TopExp_ExplorerOI_Object, KeepsItsOwnerAliveUntilItDies) {
  const int64_t live = QV::RefObj::LiveCount();
  // The owner holds the shape and is known to nobody but the explorer.
  auto* owner = new QV::TopoDS_ShapeOI(Box());
  auto* obj = new TopExp_ExplorerOI(&owner->Val(), owner);
  EXPECT_EQ(owner->GetRefCount(), 1);

  auto* copy = new TopExp_ExplorerOI(*obj);
  EXPECT_EQ(copy->GetShape(), &owner->Val());
  EXPECT_EQ(owner->GetRefCount(), 2);
  delete copy;
  EXPECT_EQ(owner->GetRefCount(), 1);

  ComPtr<IRV_TopExp_Explorer> explorer = HandOutAs<IRV_TopExp_Explorer>(obj);
  ASSERT_TRUE(explorer);
  EXPECT_EQ(TopExp_ExplorerOI::GetSubShapeCount(*obj->GetShape(), 4), 6);
  explorer.Reset();  // the explorer's death gives back the owner's only reference
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
