// The generic curve wrapper and the geometry tear-off it hands out, as the shape model and the
// module use them: made through the registry, given an edge's curve, handed out, read back.
// Their QueryInterface order and counting are checked with every class in the protocol table.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/ObjectQV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_GeometryOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom_CurveOI;
using QV::Geom_GeometryOI;

// The 3D curves of a cylinder's edges: two circles and the seam line.
std::vector<Handle(Geom_Curve)> CylinderCurves() {
  std::vector<Handle(Geom_Curve)> curves;
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(2, 5).Shape();
  for (TopExp_Explorer e(cylinder, TopAbs_EDGE); e.More(); e.Next()) {
    double first = 0, last = 0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    if (!c.IsNull()) curves.push_back(c);
  }
  return curves;
}

}  // namespace

TEST(Geom_CurveOI_Made, FromBelowItCarriesTheCurveItsCreatorSets) {
  const std::vector<Handle(Geom_Curve)> curves = CylinderCurves();
  ASSERT_GE(curves.size(), 2u);
  const int64_t live = QV::RefObj::LiveCount();
  for (const Handle(Geom_Curve) & curve : curves) {
    SCOPED_TRACE(curve->DynamicType()->Name());
    const Standard_Integer handles = curve->GetRefCount();
    Geom_CurveOI* oi = QV::NewWrapper<Geom_CurveOI>();
    ASSERT_NE(oi, nullptr);
    EXPECT_EQ(oi->GetRefCount(), 0);
    EXPECT_TRUE(oi->Val().IsNull());
    oi->Val() = curve;
    EXPECT_EQ(curve->GetRefCount(), handles + 1);  // shared, not copied

    ComPtr<ICurve_QV> handed = HandOutAs<ICurve_QV>(oi);
    ASSERT_TRUE(handed);
    EXPECT_EQ(oi->GetRefCount(), 1);

    // A caller reads the curve back through any of the wrapper's interfaces.
    ComPtr<IRV_Geom_Curve> mirror = handed.As<IRV_Geom_Curve>();
    for (IUnknown* p : {static_cast<IUnknown*>(handed.Get()), static_cast<IUnknown*>(mirror.Get())}) {
      ComPtr<IUnknown> keep;
      Geom_CurveOI* found = QV::WrapperCast<Geom_CurveOI>(p, IID_ICurve_QV, keep);
      ASSERT_EQ(found, oi);
      EXPECT_EQ(found->Val().get(), curve.get());
    }
    EXPECT_EQ(Geom_CurveOI::GetInverse(handed.Get()), oi);
    EXPECT_EQ(QV::ObjectQV::GetOiType(handed.Get()), "Geom_CurveOI");

    mirror.Reset();
    handed.Reset();
    EXPECT_EQ(curve->GetRefCount(), handles);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(Geom_CurveOI_Made, AnEmptyWrapperIsReadAsHoldingNoCurve) {
  ComPtr<ICurve_QV> empty = HandOutAs<ICurve_QV>(new Geom_CurveOI);
  ASSERT_TRUE(empty);
  ComPtr<IUnknown> keep;
  Geom_CurveOI* found = QV::WrapperCast<Geom_CurveOI>(empty.Get(), IID_ICurve_QV, keep);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->Val().IsNull());
  EXPECT_TRUE(found->GetH().IsNull());
  EXPECT_FALSE(found->IsValid());
}

TEST(Geom_CurveOI_Object, NamesItsClassAndType) {
  ComPtr<IObject_QV> object = HandOutAs<IObject_QV>(new Geom_CurveOI(new Geom_Circle(gp_Ax2(), 3)));
  ASSERT_TRUE(object);
  QV::Dictionary dict;
  VARIANT_BOOL handled = 0;
  EXPECT_EQ(object->Execute("GetModule", dict.Interface(), &handled), S_OK);
  EXPECT_EQ(handled, VARIANT_TRUE);
  EXPECT_EQ(dict.GetString("Module"), "Derezizo");

  // The fixed text, whatever the held curve's own class.
  ComPtr<IRV_Standard_Object> standard = object.As<IRV_Standard_Object>();
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom_Curve");
  SysFreeString(name);
}

TEST(Geom_CurveOI_Geometry, GetHAndAttachGeometryKeepOnlyCurves) {
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 3);
  Geom_CurveOI oi(circle);
  EXPECT_EQ(oi.GetH().get(), circle.get());
  EXPECT_TRUE(oi.IsValid());

  oi.AttachGeometry(new Geom_Plane(gp_Ax3()));
  EXPECT_TRUE(oi.Val().IsNull());
  const Handle(Geom_Geometry) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  oi.AttachGeometry(line);
  EXPECT_EQ(oi.Val().get(), line.get());
  oi.AttachGeometry(Handle(Geom_Geometry)());
  EXPECT_TRUE(oi.Val().IsNull());

  // A copy shares the curve and starts its own count.
  oi.Val() = circle;
  Geom_CurveOI copy(oi);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_EQ(copy.Val().get(), circle.get());
}

TEST(Geom_CurveOI_Geometry, TheGeometryTearOffSharesTheCurve) {
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 3);
  auto* oi = new Geom_CurveOI(circle);
  ComPtr<ICurve_QV> curve = HandOutAs<ICurve_QV>(oi);
  const int64_t live = QV::RefObj::LiveCount();

  ComPtr<IRV_Geom_Geometry> geometry = curve.As<IRV_Geom_Geometry>();
  ASSERT_TRUE(geometry);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  EXPECT_EQ(oi->GetRefCount(), 1);  // the tear-off does not hold its creator

  // Read as the model layer reads a geometry argument.
  ComPtr<IUnknown> keep;
  Geom_GeometryOI* g = QV::WrapperCast<Geom_GeometryOI>(geometry.Get(), IID_IRV_Geom_Geometry, keep);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Val().get(), circle.get());
  EXPECT_EQ(QV::ObjectQV::GetOiType(geometry.Get()), "Geom_GeometryOI");
  // The tear-off is an object of its own: it does not lead back to the curve wrapper.
  EXPECT_FALSE(geometry.As<ICurve_QV>());

  // A geometry the creator gives later is the tear-off's own.
  oi->Val() = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  EXPECT_EQ(g->Val().get(), circle.get());

  keep.Reset();
  geometry.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(Geom_GeometryOI_Made, FromBelowItCarriesTheGeometryItsCreatorSets) {
  Geom_GeometryOI* oi = QV::NewWrapper<Geom_GeometryOI>();
  ASSERT_NE(oi, nullptr);
  EXPECT_EQ(oi->GetRefCount(), 0);
  EXPECT_TRUE(oi->Val().IsNull());
  const Handle(Geom_Geometry) plane = new Geom_Plane(gp_Ax3());
  oi->Val() = plane;
  ComPtr<IRV_Geom_Geometry> handed = HandOutAs<IRV_Geom_Geometry>(oi);
  ASSERT_TRUE(handed);
  EXPECT_EQ(oi->GetRefCount(), 1);
  EXPECT_EQ(Geom_GeometryOI::GetInverse(handed.Get()), oi);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(QV::WrapperCast<Geom_GeometryOI>(handed.Get(), IID_IRV_Geom_Geometry, keep)->Val().get(), plane.get());
}
