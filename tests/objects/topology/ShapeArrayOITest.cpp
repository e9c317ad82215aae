// The node list: the members the shape model fills it with, its reading slots and the
// references it holds. Its own parts and counting are checked in the protocol table.
#include <stdexcept>

#include <gtest/gtest.h>

#include "objects/topology/ShapeArrayOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

namespace {

// Stands in for a topology node: it only counts the references it is given.
class CountedNode : public IBRepShape_QVStubs<CountedNode> {
 public:
  CountedNode() : IBRepShape_QVStubs(this) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (iid == IID_IBRepShape_QV || iid == IID_IUnknown) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ULONG(++count); }
  ULONG Release() override { return ULONG(--count); }

  int count = 1;  // the creation reference of a node
};

// A node pointer obtained the way nodes fill a list: through QueryInterface, already counted.
IBRepShape_QV* Counted(CountedNode& node) {
  IBRepShape_QV* p = nullptr;
  EXPECT_EQ(QueryAs(&node, IID_IBRepShape_QV, &p), S_OK);
  return p;
}

}  // namespace

TEST(ShapeArrayOI_Members, AddKeepsEachPointerOnceAndReleasesItOnce) {
  CountedNode node;
  {
    QV::ShapeArrayOI array;
    EXPECT_TRUE(array.Add(Counted(node), false));
    // A second counted pointer to the same node is refused; its holder gives its reference back.
    IBRepShape_QV* again = Counted(node);
    EXPECT_FALSE(array.Add(again, false));
    again->Release();
    EXPECT_EQ(array.GetCount(), 1);
    EXPECT_EQ(node.count, 2);
  }
  EXPECT_EQ(node.count, 1);  // the array gave back exactly the reference it took over
}

TEST(ShapeArrayOI_Members, AddWithReferenceTakesItsOwn) {
  CountedNode a, b;
  {
    QV::ShapeArrayOI array;
    EXPECT_TRUE(array.Add(&a, true));
    EXPECT_FALSE(array.Add(&a, true));
    EXPECT_FALSE(array.Add(nullptr, true));
    EXPECT_TRUE(array.Add(&b, true));
    EXPECT_EQ(array.GetCount(), 2);
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.count, 2);
  }
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
}

TEST(ShapeArrayOI_Members, ReleaseAllGivesBackEveryReferenceOnceAndEmptiesTheArray) {
  CountedNode a, b;
  auto* array = new QV::ShapeArrayOI;
  array->Add(&a, true);
  array->Add(&b, true);
  array->ReleaseAll();
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(array->GetCount(), 0);
  // Destroying the emptied array gives back nothing more.
  delete array;
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
}

TEST(ShapeArrayOI_Members, CopiesTakeTheirOwnReferences) {
  CountedNode a, b, c;
  QV::ShapeArrayOI source;
  source.Add(&a, true);
  source.Add(&b, true);
  {
    QV::ShapeArrayOI copy(source);
    EXPECT_EQ(copy.GetRefCount(), 0);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(a.count, 3);

    QV::ShapeArrayOI target;
    target.Add(&c, true);
    target = source;
    EXPECT_EQ(c.count, 1);  // the replaced element is given back
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(b.count, 4);
  }
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(c.count, 1);
}

TEST(ShapeArrayOI_Interface, ReadsCountElementsAndIndices) {
  CountedNode a, b, absent;
  auto* obj = new QV::ShapeArrayOI;
  ComPtr<IShapeArray_QV> array = HandOutAs<IShapeArray_QV>(obj);

  int n = -1;
  VARIANT_BOOL empty = 0;
  EXPECT_EQ(CallSlot<HRESULT>(array.Get(), 3, &n), S_OK);  // slot 3 GetCount
  EXPECT_EQ(n, 0);
  EXPECT_EQ(CallSlot<HRESULT>(array.Get(), 4, &empty), S_OK);  // slot 4 IsEmpty
  EXPECT_EQ(empty, VARIANT_TRUE);
  int index = 7;
  EXPECT_EQ(CallSlot<HRESULT>(array.Get(), 9, static_cast<IBRepShape_QV*>(&a), &index), S_OK);  // slot 9
  EXPECT_EQ(index, -1);

  obj->Add(&a, true);
  obj->Add(&b, true);
  EXPECT_EQ(array->GetCount(&n), S_OK);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(array->IsEmpty(&empty), S_OK);
  EXPECT_EQ(empty, VARIANT_FALSE);
  EXPECT_EQ(array->GetCount(nullptr), S_OK);
  EXPECT_EQ(array->IsEmpty(nullptr), S_OK);

  struct IndexCase {
    IBRepShape_QV* shape;
    int index;
  };
  for (const IndexCase& c : {IndexCase{&a, 0}, IndexCase{&b, 1}, IndexCase{&absent, -1}, IndexCase{nullptr, -1}}) {
    EXPECT_EQ(array->IndexOf(c.shape, &index), S_OK);
    EXPECT_EQ(index, c.index);
  }
  EXPECT_EQ(array->IndexOf(&a, nullptr), DISP_E_PARAMNOTOPTIONAL);

  // Get hands out the element with a reference for the caller (slot 5).
  IBRepShape_QV* got = nullptr;
  EXPECT_EQ(CallSlot<HRESULT>(array.Get(), 5, 1, &got), S_OK);
  EXPECT_EQ(got, &b);
  EXPECT_EQ(b.count, 3);
  got->Release();
  EXPECT_EQ(array->Get(0, nullptr), DISP_E_PARAMNOTOPTIONAL);
  for (int bad : {2, -1}) {
    EXPECT_THROW(array->Get(bad, &got), std::out_of_range) << bad;
  }
  EXPECT_EQ(a.count, 2);

  array.Reset();  // the last reference destroys the array, which gives back its elements
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
}
