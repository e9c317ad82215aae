// The 3D geometry base used on its own: a view on a model-side object that it borrows and whose
// interfaces it passes on.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/support/TestShapes.h"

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

namespace {

// A node of a real shape, with the creation reference the test gives back.
struct NodeOf {
  explicit NodeOf(const TopoDS_Shape& s) : node(QV::ShapeQv::Create(s, nullptr, nullptr)) {}
  ~NodeOf() { node->Release(); }
  QV::ShapeQv* node;
};

}  // namespace

TEST(GeometricObjectOI_Node, ANodeAnswersWithANewViewOnItself) {
  NodeOf vertex(VertexAt(1, 2, 3));
  const int32_t count = vertex.node->GetRefCount();
  ComPtr<IGeometricObject_QV> view = QueryAs<IGeometricObject_QV>(vertex.node);
  ComPtr<IGeometricObject_QV> second = QueryAs<IGeometricObject_QV>(vertex.node);
  ASSERT_TRUE(view);
  GeometricObjectOI* g = GeometricObjectOI::GetInverse(view.Get());
  EXPECT_NE(g, GeometricObjectOI::GetInverse(second.Get()));
  EXPECT_EQ(g->GetNode(), vertex.node);
  EXPECT_EQ(g->GetShapeQv(), vertex.node);
  EXPECT_EQ(vertex.node->GetRefCount(), count);  // borrowed
  // The node's own interfaces through the view.
  EXPECT_EQ(QueryAs<IBRepVertex_QV>(view.Get()).Get(), QueryAs<IBRepVertex_QV>(vertex.node).Get());

  // The view gives the node a new shape through the node's Copy.
  const TopoDS_Shape other = VertexAt(4, 5, 6);
  g->AttachShape(other);
  EXPECT_TRUE(vertex.node->IsSame(other));
  GeometricObjectOI empty;
  empty.AttachShape(other);
  EXPECT_EQ(empty.GetShapeQv(), nullptr);
}

TEST(GeometricObjectOI_Node, ACloneOwnsTheCloneOfItsNode) {
  NodeOf solid(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
  GeometricObjectOI view(solid.node);
  GeometricObjectOI* clone = view.Clone();
  ASSERT_NE(clone, nullptr);
  QV::ShapeQv* cloned = clone->GetNode();
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned, solid.node);
  EXPECT_FALSE(cloned->IsPartner(solid.node));
  EXPECT_EQ(cloned->GetRefCount(), 1);

  // A client that reaches the cloned node through the clone and lets it go leaves it to the clone.
  ComPtr<IGeometricObject_QV> held = HandOutAs<IGeometricObject_QV>(clone);
  QueryAs<IBRepShape_QV>(held.Get()).Reset();
  ASSERT_TRUE(QV::RefObj::IsLive(cloned));
  EXPECT_EQ(cloned->GetRefCount(), 1);
  {
    // A copy of the clone holds the node too.
    GeometricObjectOI copy(*clone);
    EXPECT_EQ(copy.GetNode(), cloned);
    EXPECT_EQ(cloned->GetRefCount(), 2);
    GeometricObjectOI assigned;
    assigned = *clone;
    EXPECT_EQ(cloned->GetRefCount(), 3);
    // A plain view on it borrows it again.
    assigned.SetNode(cloned);
    EXPECT_EQ(cloned->GetRefCount(), 2);
  }
  EXPECT_EQ(cloned->GetRefCount(), 1);
  held.Reset();
  EXPECT_FALSE(QV::RefObj::IsLive(cloned));
  // The view on the model's node never counted it.
  EXPECT_EQ(solid.node->GetRefCount(), 1);
}
