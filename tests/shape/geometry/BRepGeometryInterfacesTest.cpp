/*
 * Checks which COM interfaces a B-rep geometry hands out through QueryInterface and which object
 * stands behind them. The tests put a box or an edge under a geometry, ask for an interface and
 * turn the result back into its implementation object, to compare it with the root node, shape or
 * curve. Later tests replace, clear or share the root while interfaces are held. Reference counts
 * are part of what is checked, so the point at which an interface is taken or released matters.
 */
#include <string>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <gp_Ax2.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/model/StateGeom.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "interfaces/IRV_Geom_Curve.h"
#include "interfaces/IRV_TopExp_Explorer.h"
#include "interfaces/IRV_TopoDS_Shape.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::BRepEntity;
using qvtest::BRepOf;

namespace {

// The result passes through void*, so the compiler cannot check that iid belongs to I; the caller
// must pair them. Attach takes over the reference that the query added instead of adding another.
template <class I>
ComPtr<I> Ask(BRepGeometry* g, REFIID iid, HRESULT expected = S_OK) {
  void* p = nullptr;
  EXPECT_EQ(g->QueryInterface(iid, &p), expected);
  return ComPtr<I>::Attach(static_cast<I*>(p));
}

// The shape held by the untyped wrapper behind an interface.
TopoDS_Shape HeldShape(IUnknown* p) {
  TopoDS_ShapeOI* w = TopoDS_ShapeOI::GetInverse(p);
  // An interface with no such wrapper behind it gives a null shape, so a comparison fails rather
  // than crashes.
  return w ? w->Val() : TopoDS_Shape();
}

}  // namespace

TEST(BRepGeometry_Interfaces, TheRootAnswersForTheGeometry) {
  Entity* e = BRepEntity(Box10x20x30());
  BRepGeometry* g = BRepOf(e);
  ShapeQv* root = g->GetShapeQv();

  void* impl = nullptr;
  ASSERT_EQ(g->QueryInterface(IID_ImplPointer, &impl), S_OK);
  // Both sides are compared as plain addresses, so the root must first be cast to the base whose
  // address the query returns. The query adds no reference: the count of 2 expected below leaves
  // no room for one.
  EXPECT_EQ(impl, static_cast<RefObj*>(root)) << "the root node, not the geometry";
  EXPECT_EQ(ShapeQv::GetShapeQv(e), root);

  ComPtr<IBRepShape_QV> shape = Ask<IBRepShape_QV>(g, IID_IBRepShape_QV);
  ASSERT_TRUE(shape);
  EXPECT_EQ(ShapeQv::GetInverse(shape.Get()), root);
  EXPECT_EQ(root->GetRefCount(), 2);  // the geometry's and the interface's

  ComPtr<IRV_Standard_Object> standard = Ask<IRV_Standard_Object>(g, IID_IRV_Standard_Object);
  ASSERT_TRUE(standard);
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "BRepGeometry");
  SysFreeString(name);
  EXPECT_EQ(standard->GetTypeName(nullptr), S_OK);
  EXPECT_EQ(standard->Copy(nullptr), E_NOTIMPL);
  EXPECT_EQ(standard->Assign(nullptr), E_NOTIMPL);

  ComPtr<IGeometricObject_QV> view = Ask<IGeometricObject_QV>(g, IID_IGeometricObject_QV);
  ASSERT_TRUE(view);
  GeometricObjectOI* oi = GeometricObjectOI::GetInverse(view.Get());
  ASSERT_NE(oi, nullptr);
  EXPECT_EQ(oi->GetBRepGeometry(), g);

  // Not an edge: no curve.
  Ask<IUnknown>(g, IID_IRV_Geom_Curve, E_NOINTERFACE);
  void* out = nullptr;
  EXPECT_EQ(g->QueryInterface(IID_IRV_Geom_Curve, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(g->QueryInterface(IID_IUnknown, &out), S_OK);  // the root's IUnknown
  static_cast<IUnknown*>(out)->Release();
  e->Release();
}

TEST(BRepGeometry_Interfaces, TheShapeWrapperHoldsTheGlobalShapeAndTheEntity) {
  Entity* e = BRepEntity(Box10x20x30());
  Frame f;
  f.SetOrigin(SMat(100, 0, 0));
  e->SetFrame(f);
  // Taken after SetFrame, so that the difference measured below comes from the wrapper alone.
  const int32_t entityCount = e->GetRefCount();
  {
    ComPtr<IRV_TopoDS_Shape> wrapper = Ask<IRV_TopoDS_Shape>(BRepOf(e), IID_IRV_TopoDS_Shape);
    ASSERT_TRUE(wrapper);
    const TopoDS_Shape held = HeldShape(wrapper.Get());
    // IsPartner ignores location, which must differ here: the held shape carries the entity's
    // frame, hence the translation of 100 in X.
    EXPECT_TRUE(held.IsPartner(BRepOf(e)->TDS()));
    EXPECT_NEAR(held.Location().Transformation().TranslationPart().X(), 100.0, 1e-12);
    EXPECT_EQ(e->GetRefCount(), entityCount + 1) << "one reference on its outer entity";
    void* entity = nullptr;
    ASSERT_EQ(wrapper->QueryInterface(IID_IEntity_QV, &entity), S_OK);
    // The entity reference from this query is separate from the wrapper's own, and the final count
    // would be one too high without this release.
    static_cast<IUnknown*>(entity)->Release();
  }
  EXPECT_EQ(e->GetRefCount(), entityCount);

  // Without an owner entity the wrapper holds the root's shape as it is.
  BRepGeometry free(Box10x20x30());
  free.SetByVal(true);
  ComPtr<IRV_TopoDS_Shape> plain = Ask<IRV_TopoDS_Shape>(&free, IID_IRV_TopoDS_Shape);
  // IsEqual also compares location and orientation, so an added transformation would fail here.
  EXPECT_TRUE(HeldShape(plain.Get()).IsEqual(free.TDS()));
  e->Release();
}

TEST(BRepGeometry_Interfaces, AnEdgeRootHandsOutItsCurve) {
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 4.0);
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle, 0.0, 1.0).Edge();
  BRepGeometry g(edge);
  g.SetByVal(true);
  ComPtr<IUnknown> curve = Ask<IUnknown>(&g, IID_IRV_Geom_Curve);
  ASSERT_TRUE(curve);
  ComPtr<IUnknown> keep;
  Geom_CurveOI* oi = WrapperCast<Geom_CurveOI>(curve.Get(), IID_IRV_Geom_Curve, keep);
  ASSERT_NE(oi, nullptr);
  double first = 0, last = 0;
  // Handles compare by address. The edge has no location, so BRep_Tool returns the stored curve
  // itself and not a transformed copy.
  EXPECT_EQ(oi->Val(), BRep_Tool::Curve(edge, first, last));
}

TEST(BRepGeometry_Interfaces, TheExplorerOutlivesAReplacedRoot) {
  BRepGeometry g(Box10x20x30());
  g.SetByVal(true);
  ShapeQv* root = g.GetShapeQv();
  // The copy shares the box's underlying shape and stays usable for comparison after the root is
  // replaced.
  const TopoDS_Shape box = g.TDS();
  ComPtr<IRV_TopExp_Explorer> explorer = Ask<IRV_TopExp_Explorer>(&g, IID_IRV_TopExp_Explorer);
  ASSERT_TRUE(explorer);
  EXPECT_EQ(root->GetRefCount(), 2) << "the explorer keeps the root node";
  g.AttachShape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());  // the geometry gives the old root up
  IRV_TopoDS_Shape* got = nullptr;
  ASSERT_EQ(QueryAs(explorer.Get(), IID_IRV_TopoDS_Shape, &got), S_OK);
  ComPtr<IRV_TopoDS_Shape> shape = ComPtr<IRV_TopoDS_Shape>::Attach(got);
  EXPECT_TRUE(HeldShape(shape.Get()).IsSame(box));
  explorer.Reset();
  shape.Reset();
}

TEST(BRepGeometry_Interfaces, TheGeometryInterfaceSetsCreatesAndClearsTheShape) {
  BRepGeometry g;
  g.SetByVal(true);
  ComPtr<IBRepGeometry_QV> gi = Ask<IBRepGeometry_QV>(&g, IID_IBRepGeometry_QV);
  ASSERT_TRUE(gi);

  IBRepShape_QV* edge = nullptr;
  ASSERT_EQ(gi->CreateShape(ShapeType_Edge, &edge), S_OK);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(g.GetShapeType(), ShapeType_Edge);
  edge->Release();
  // A refused type is not without effect: the edge root made by the call before is gone
  // afterwards.
  EXPECT_EQ(gi->CreateShape(12, &edge), E_UNEXPECTED);
  EXPECT_TRUE(g.IsNull());

  BRepGeometry source(Box10x20x30());
  source.SetByVal(true);
  ComPtr<IBRepShape_QV> node = Ask<IBRepShape_QV>(&source, IID_IBRepShape_QV);
  ASSERT_EQ(gi->SetShape(node.Get()), S_OK);
  ASSERT_FALSE(g.IsNull());
  EXPECT_NE(g.GetShapeQv(), source.GetShapeQv()) << "a new tree over the node's shape";
  EXPECT_TRUE(g.TDS().IsSame(source.TDS()));
  Dictionary foreign;
  foreign.SetByVal(true);
  // The cast only gets a Dictionary's interface past the compiler; the call has to recognise by
  // itself that no shape node is behind it.
  EXPECT_EQ(gi->SetShape(reinterpret_cast<IBRepShape_QV*>(foreign.Interface())), E_UNEXPECTED);
  ASSERT_EQ(gi->SetShape(nullptr), S_OK);
  EXPECT_TRUE(g.TDS().IsNull()) << "the root dropped its shape";

  // Even with a null shape in the geometry, GetShape succeeds and returns a node without counting
  // an error.
  IBRepShape_QV* got = nullptr;
  ASSERT_EQ(gi->GetShape(&got), S_OK);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(theState.GetErrorCount(), 0);
  got->Release();
  ASSERT_EQ(gi->Clear(), S_OK);
  EXPECT_TRUE(g.IsNull());

  // The string command takes the node itself as root.
  Dictionary d;
  d.SetByVal(true);
  d.SetInterface("IBRepShape_QV", node.Get());
  ASSERT_TRUE(g.Execute("AttachShape", &d));
  // Unlike SetShape above, which built a new root, both geometries now share one node.
  EXPECT_EQ(g.GetShapeQv(), source.GetShapeQv());
  d.SetInterface("IBRepShape_QV", foreign.Interface());
  EXPECT_FALSE(g.Execute("AttachShape", &d));
  // A refused attach leaves the current root in place, unlike the refused CreateShape.
  EXPECT_EQ(g.GetShapeQv(), source.GetShapeQv());
}
