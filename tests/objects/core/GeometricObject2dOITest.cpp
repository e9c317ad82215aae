// The 2D geometry base used on its own: it borrows a model-side object and passes on the
// identifiers it does not answer, like its 3D sister.
#include <gtest/gtest.h>

#include "interfaces/IBRepShape_QV.h"
#include "objects/core/GeometricObject2dOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"

namespace {

using QV::GeometricObject2dOI;

// Stands in for a node or a B-rep geometry: a RefObj-first object that answers one identifier of
// its own with a marker pointer.
class ModelSide : public QV::RefObj {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (iid == IID_IBRepShape_QV) {
      *out = &marker;
      AddRef();
      return S_OK;
    }
    return RefObj::QueryInterface(iid, out);
  }
  int marker = 0;
};

}  // namespace

TEST(GeometricObject2dOI_View, AnswersItsOwnPartThenTheModelSideObject) {
  for (bool node : {true, false}) {
    SCOPED_TRACE(node ? "node" : "B-rep geometry");
    ModelSide model;
    const int32_t modelCount = model.GetRefCount();
    auto* obj = node ? new GeometricObject2dOI(reinterpret_cast<QV::ShapeQv*>(&model))
                     : new GeometricObject2dOI(reinterpret_cast<QV::BRepGeometry*>(&model));
    EXPECT_EQ(obj->GetRefCount(), 0);
    EXPECT_EQ(model.GetRefCount(), modelCount);
    EXPECT_TRUE(obj->IsValid());
    EXPECT_EQ(obj->Clone(), nullptr);
    ComPtr<IGeometricObject2d_QV> view = HandOutAs<IGeometricObject2d_QV>(obj);
    EXPECT_EQ(GeometricObject2dOI::GetInverse(view.Get()), obj);

    void* got = nullptr;
    ASSERT_EQ(view->QueryInterface(IID_IBRepShape_QV, &got), S_OK);
    EXPECT_EQ(got, static_cast<void*>(&model.marker));
    model.Release();
    view.Reset();
    EXPECT_EQ(model.GetRefCount(), modelCount);
  }
}

TEST(GeometricObject2dOI_View, AnEmptyOneHoldsNothingAndClonesToAnEmptyOne) {
  GeometricObject2dOI empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_TRUE(empty.GetH().IsNull());
  QV::Ray2D ray(5, 5, 0, 1);
  EXPECT_FALSE(empty.GetGeomLocation(ray));
  EXPECT_EQ(ray.origin[0], 5);
  GeometricObject2dOI* clone = empty.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetRefCount(), 0);
  EXPECT_FALSE(clone->IsValid());
  delete clone;

  GeometricObject2dOI copy(empty);
  EXPECT_EQ(copy.GetRefCount(), 0);
}
