// The wire wrapper: its typed value and its way back to the untyped wrapper. Its own parts and
// counting are checked in the protocol table.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "objects/topology/TopoDS_ShapeOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/TestShapes.h"

namespace {

using QV::TopoDS_WireOI;

}  // namespace

TEST(TopoDS_WireOI, AssignValueAdmitsOnlyWiresAndTheNullShape) {
  TopoDS_WireOI wrapper(Triangle());
  const TopoDS_Wire other = Triangle();
  wrapper.AssignValue(other);
  EXPECT_TRUE(wrapper.Val().IsEqual(other));

  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  const TopoDS_Shape face = TopExp_Explorer(box, TopAbs_FACE).Current();
  for (const TopoDS_Shape& wrong : {box, face}) {
    try {
      wrapper.AssignValue(wrong);
      ADD_FAILURE() << "no exception";
    } catch (const Standard_TypeMismatch& e) {
      EXPECT_STREQ(e.GetMessageString(), "TopoDS::Wire");
    }
    EXPECT_TRUE(wrapper.Val().IsEqual(other));  // unchanged
  }
  wrapper.AssignValue(TopoDS_Shape());
  EXPECT_TRUE(wrapper.Val().IsNull());
  EXPECT_TRUE(TopoDS_WireOI().Val().IsNull());
}

TEST(TopoDS_WireOI, TheUntypedViewHoldsACopyOfTheWire) {
  const int64_t live = QV::RefObj::LiveCount();
  const TopoDS_Wire wire = Triangle();
  auto* obj = new TopoDS_WireOI(wire);
  ComPtr<IRV_TopoDS_Wire> typed = HandOutAs<IRV_TopoDS_Wire>(obj);
  EXPECT_EQ(TopoDS_WireOI::GetInverse(typed.Get()), obj);

  // IRV_TopoDS_Shape: a new untyped wrapper holding its own copy.
  ComPtr<IUnknown> untyped;
  ASSERT_EQ(typed->QueryInterface(IID_IRV_TopoDS_Shape, untyped.Out()), S_OK);
  QV::TopoDS_ShapeOI* shape = QV::TopoDS_ShapeOI::GetInverse(untyped.Get());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->GetRefCount(), 1);
  EXPECT_TRUE(shape->Val().IsEqual(wire));
  shape->Val().Reverse();  // an orientation change through the copy is not seen by the wire
  EXPECT_TRUE(obj->Val().IsEqual(wire));
  // ... and the untyped wrapper leads back to a wire wrapper.
  ComPtr<IUnknown> back;
  ASSERT_EQ(untyped->QueryInterface(IID_IRV_TopoDS_Wire, back.Out()), S_OK);
  EXPECT_NE(QV::TopoDS_WireOI::GetInverse(back.Get()), obj);

  back.Reset();
  untyped.Reset();
  typed.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(TopoDS_WireOI, ACopySharesTheTShape) {
  TopoDS_WireOI source(Triangle());
  TopoDS_WireOI copy(source);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_TRUE(copy.Val().IsEqual(source.Val()));
  TopoDS_WireOI target;
  target = source;
  EXPECT_TRUE(target.Val().IsEqual(source.Val()));
  EXPECT_EQ(target.GetRefCount(), 0);
}
