// The untyped shape wrapper: its value, the typed and explorer views and the references on its
// outer and owner objects. Its own parts and counting are checked in the protocol table.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "host/basis/IObject_QV.h"
#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/IidList.h"
#include "tests/support/TestShapes.h"

namespace {

using QV::TopoDS_ShapeOI;

// An outer or owner object: answers the identifiers it was given with itself and counts.
class Answering : public IUnknown {
 public:
  explicit Answering(std::initializer_list<const GUID*> iids) : m_iids(iids) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    for (const GUID* g : m_iids)
      if (*g == iid) {
        *out = this;
        AddRef();
        return S_OK;
      }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ULONG(++count); }
  ULONG Release() override { return ULONG(--count); }
  int count = 1;

 private:
  std::vector<const GUID*> m_iids;
};

HRESULT Ask(IUnknown* p, REFIID iid, ComPtr<IUnknown>& got) { return p->QueryInterface(iid, got.Out()); }

}  // namespace

TEST(TopoDS_ShapeOI_Value, HoldsACopyOfTheShape) {
  TopoDS_ShapeOI empty;
  EXPECT_TRUE(empty.Val().IsNull());
  EXPECT_EQ(empty.Val().Orientation(), TopAbs_EXTERNAL);
  EXPECT_TRUE(empty.Val().Location().IsIdentity());
  EXPECT_EQ(empty.GetOuter(), nullptr);
  EXPECT_EQ(empty.GetOwner(), nullptr);

  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
  TopoDS_ShapeOI wrapper(box);
  EXPECT_TRUE(wrapper.Val().IsEqual(box));
  wrapper.Val().Reverse();  // Val is the held shape itself
  EXPECT_TRUE(wrapper.Val().IsSame(box));
  EXPECT_FALSE(wrapper.Val().IsEqual(box));
  const TopoDS_Wire wire = Triangle();
  wrapper.AssignValue(wire);  // no type test
  EXPECT_TRUE(wrapper.Val().IsEqual(wire));
}

TEST(TopoDS_ShapeOI_Query, HandsOutTheTypedWrapperOfItsKindOnly) {
  const int64_t live = QV::RefObj::LiveCount();
  const TopoDS_Wire wire = Triangle();
  Answering outer({&IID_IRV_TopoDS_Face, &IID_IRV_TopoDS_Edge});
  ComPtr<IRV_TopoDS_Shape> shape = HandOutAs<IRV_TopoDS_Shape>(new TopoDS_ShapeOI(wire));
  TopoDS_ShapeOI::GetInverse(shape.Get())->SetOuter(&outer);

  ComPtr<IUnknown> w1, w2;
  ASSERT_EQ(Ask(shape.Get(), IID_IRV_TopoDS_Wire, w1), S_OK);
  ASSERT_EQ(Ask(shape.Get(), IID_IRV_TopoDS_Wire, w2), S_OK);
  EXPECT_NE(w1.Get(), w2.Get());  // a new wrapper each time
  QV::TopoDS_WireOI* typed = QV::TopoDS_WireOI::GetInverse(w1.Get());
  ASSERT_NE(typed, nullptr);
  EXPECT_TRUE(typed->Val().IsEqual(wire));
  EXPECT_EQ(typed->GetRefCount(), 1);

  // Another kind's identifier is refused while a shape is held, even when the outer answers it.
  for (const GUID* iid :
       IidList{&IID_IRV_TopoDS_Face, &IID_IRV_TopoDS_Edge, &IID_IRV_TopoDS_Compound, &IID_IRV_TopoDS_Vertex}) {
    ComPtr<IUnknown> got;
    EXPECT_EQ(Ask(shape.Get(), *iid, got), E_NOINTERFACE);
    EXPECT_FALSE(got);
  }
  EXPECT_EQ(outer.count, 2);
  w1.Reset();
  w2.Reset();
  shape.Reset();
  EXPECT_EQ(outer.count, 1);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(TopoDS_ShapeOI_Query, PassesWhatItDoesNotAnswerToItsOuterObject) {
  Answering outer({&IID_IRV_TopoDS_Edge, &IID_IObject_QV, &IID_IRV_Geom_Curve});
  {
    ComPtr<IRV_TopoDS_Shape> shape = HandOutAs<IRV_TopoDS_Shape>(new TopoDS_ShapeOI);
    TopoDS_ShapeOI* obj = TopoDS_ShapeOI::GetInverse(shape.Get());

    ComPtr<IUnknown> got;
    EXPECT_EQ(Ask(shape.Get(), IID_IRV_TopoDS_Edge, got), E_NOINTERFACE);  // no outer yet

    obj->SetOuter(&outer);
    EXPECT_EQ(obj->GetOuter(), &outer);
    EXPECT_EQ(outer.count, 2);  // one reference for the wrapper's whole life
    // A null shape skips the typed test, so even a typed identifier reaches the outer object.
    for (const GUID* iid : IidList{&IID_IRV_TopoDS_Edge, &IID_IObject_QV, &IID_IRV_Geom_Curve}) {
      ASSERT_EQ(Ask(shape.Get(), *iid, got), S_OK);
      EXPECT_EQ(got.Get(), &outer);
    }
    got.Reset();
    // Its own parts are never passed on.
    ASSERT_EQ(Ask(shape.Get(), IID_IUnknown, got), S_OK);
    EXPECT_EQ(static_cast<void*>(got.Get()), static_cast<void*>(shape.Get()));
    got.Reset();

    // A copy refers to the same outer object with a reference of its own.
    auto* copy = new TopoDS_ShapeOI(*obj);
    EXPECT_EQ(copy->GetOuter(), &outer);
    EXPECT_EQ(outer.count, 3);
    delete copy;
    EXPECT_EQ(outer.count, 2);

    obj->SetOuter(nullptr);
    EXPECT_EQ(outer.count, 1);
    obj->SetOuter(&outer);
  }
  EXPECT_EQ(outer.count, 1);  // given back when the wrapper died
}

TEST(TopoDS_ShapeOI_Query, AsksItsOwnerForIObjectQVFirst) {
  Answering owner({&IID_IObject_QV, &IID_IRV_Geom_Curve});
  Answering outer({&IID_IObject_QV, &IID_IRV_Geom_Curve});
  {
    ComPtr<IRV_TopoDS_Shape> shape = HandOutAs<IRV_TopoDS_Shape>(new TopoDS_ShapeOI(Triangle()));
    TopoDS_ShapeOI* obj = TopoDS_ShapeOI::GetInverse(shape.Get());
    obj->SetOwner(&owner);
    obj->SetOuter(&outer);
    EXPECT_EQ(owner.count, 2);
    ComPtr<IUnknown> got;
    ASSERT_EQ(Ask(shape.Get(), IID_IObject_QV, got), S_OK);
    EXPECT_EQ(got.Get(), &owner);
    // The owner is asked for nothing else.
    ASSERT_EQ(Ask(shape.Get(), IID_IRV_Geom_Curve, got), S_OK);
    EXPECT_EQ(got.Get(), &outer);
  }
  EXPECT_EQ(owner.count, 1);
  EXPECT_EQ(outer.count, 1);
}

TEST(TopoDS_ShapeOI_Query, TheExplorerViewRefersToTheHeldShape) {
  const int64_t live = QV::RefObj::LiveCount();
  auto* obj = new TopoDS_ShapeOI(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
  ComPtr<IRV_TopoDS_Shape> shape = HandOutAs<IRV_TopoDS_Shape>(obj);
  ComPtr<IUnknown> explorer;
  ASSERT_EQ(Ask(shape.Get(), IID_IRV_TopExp_Explorer, explorer), S_OK);
  EXPECT_EQ(obj->GetRefCount(), 2);  // the explorer holds the wrapper as its owner

  // The explorer answers no implementation pointer; its shape is reached through its own view.
  ComPtr<IUnknown> viewed;
  ASSERT_EQ(Ask(explorer.Get(), IID_IRV_TopoDS_Shape, viewed), S_OK);
  EXPECT_TRUE(TopoDS_ShapeOI::GetInverse(viewed.Get())->Val().IsEqual(obj->Val()));
  viewed.Reset();

  // The wrapper lives on while only the explorer holds it, and the explorer reads its shape.
  shape.Reset();
  EXPECT_EQ(obj->GetRefCount(), 1);
  EXPECT_EQ(QV::TopExp_ExplorerOI::GetSubShapeCount(obj->Val(), 4), 6);
  explorer.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
