// The 3D geometry base used on its own: a view on a model-side object that it borrows and whose
// interfaces it passes on.
#include <gtest/gtest.h>

#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"

namespace {

using QV::GeometricObjectOI;

// Stands in for a node or a B-rep geometry: a RefObj-first object that answers one identifier of
// its own with a marker pointer.
class ModelSide : public QV::RefObj {
 public:
  explicit ModelSide(const GUID& iid) : m_iid(iid) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (iid == m_iid) {
      *out = &marker;
      AddRef();
      return S_OK;
    }
    return RefObj::QueryInterface(iid, out);
  }
  int marker = 0;

 private:
  GUID m_iid;
};

// The model's classes are not visible here; their objects start with their RefObj part.
QV::ShapeQv* AsNode(ModelSide* p) { return reinterpret_cast<QV::ShapeQv*>(p); }
QV::BRepGeometry* AsGeometry(ModelSide* p) { return reinterpret_cast<QV::BRepGeometry*>(p); }

}  // namespace

TEST(GeometricObjectOI_View, AnswersItsOwnPartThenTheModelSideObject) {
  struct Case {
    const char* what;
    bool node;
  };
  for (const Case& c : {Case{"node", true}, Case{"B-rep geometry", false}}) {
    SCOPED_TRACE(c.what);
    ModelSide model(IID_IBRepShape_QV);
    const int64_t live = QV::RefObj::LiveCount();
    const int32_t modelCount = model.GetRefCount();
    auto* obj = c.node ? new GeometricObjectOI(AsNode(&model)) : new GeometricObjectOI(AsGeometry(&model));
    EXPECT_EQ(obj->GetRefCount(), 0);
    EXPECT_EQ(model.GetRefCount(), modelCount);  // borrowed, not counted
    EXPECT_EQ(obj->GetNode() != nullptr, c.node);
    EXPECT_EQ(obj->GetBRepGeometry() != nullptr, !c.node);
    EXPECT_TRUE(obj->IsValid());

    ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(obj);
    EXPECT_EQ(obj->GetRefCount(), 1);
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(view->QueryInterface(IID_IUnknown, unknown.Out()), S_OK);
    EXPECT_EQ(static_cast<void*>(unknown.Get()), static_cast<void*>(view.Get()));
    void* raw = nullptr;
    EXPECT_EQ(view->QueryInterface(IID_ImplPointer, &raw), S_OK);
    EXPECT_EQ(raw, static_cast<void*>(obj));
    EXPECT_EQ(GeometricObjectOI::GetInverse(view.Get()), obj);

    // An identifier only the model-side object answers is its answer, with its reference.
    void* got = nullptr;
    ASSERT_EQ(view->QueryInterface(IID_IBRepShape_QV, &got), S_OK);
    EXPECT_EQ(got, static_cast<void*>(&model.marker));
    EXPECT_EQ(model.GetRefCount(), modelCount + 1);
    model.Release();

    got = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(view->QueryInterface(IID_IRV_Geom_Curve, &got), E_NOINTERFACE);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(view->QueryInterface(IID_IGeometricObject_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);

    // Releasing the view leaves the model-side object as it was.
    unknown.Reset();
    view.Reset();
    EXPECT_EQ(model.GetRefCount(), modelCount);
    EXPECT_EQ(QV::RefObj::LiveCount(), live);
  }
}

TEST(GeometricObjectOI_View, CopiesReferToTheSameModelSideObject) {
  ModelSide model(IID_IBRepShape_QV);
  GeometricObjectOI source(AsNode(&model));
  GeometricObjectOI copy(source);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_EQ(copy.GetNode(), source.GetNode());
  GeometricObjectOI fromPointer(&source);
  EXPECT_EQ(fromPointer.GetNode(), source.GetNode());
  EXPECT_EQ(fromPointer.GetRefCount(), 0);
  GeometricObjectOI nothing(static_cast<const GeometricObjectOI*>(nullptr));
  EXPECT_FALSE(nothing.IsValid());

  GeometricObjectOI target(AsGeometry(&model));
  target.AddRef();
  target = source;
  EXPECT_EQ(target.GetNode(), source.GetNode());
  EXPECT_EQ(target.GetBRepGeometry(), nullptr);
  EXPECT_EQ(target.GetRefCount(), 1);  // the target keeps its own count
}

TEST(GeometricObjectOI_View, AnEmptyViewHoldsNothingAndClonesToAnEmptyOne) {
  const int64_t live = QV::RefObj::LiveCount();
  GeometricObjectOI empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_TRUE(empty.GetH().IsNull());
  GeometricObjectOI* clone = empty.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetRefCount(), 0);
  EXPECT_FALSE(clone->IsValid());
  ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(clone);
  void* got = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(view->QueryInterface(IID_IBRepShape_QV, &got), E_NOINTERFACE);
  EXPECT_EQ(got, nullptr);
  view.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);  // the view on the stack
}
