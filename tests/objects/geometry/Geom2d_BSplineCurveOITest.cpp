// The 2D B-spline curve wrapper as the model layer reads it for a presentation entity (its type
// name, then its curve) and the 2D curve view it hands out. Its QueryInterface order and counting
// are checked with every class in the protocol table.
#include <gtest/gtest.h>

#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_Line.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include "host/basis/ObjectQV.h"
#include "objects/geometry/Geom2d_BSplineCurveOI.h"
#include "objects/geometry/Geom2d_CurveOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom2d_BSplineCurveOI;

// The curve through five points of a wave.
Handle(Geom2d_BSplineCurve) Wave() {
  // The array runs from 1 to 5 while the loop counts from 0, hence i + 1 below. The points are (0,
  // 0), (1, 1), (2, 0), (3, -1) and (4, 0).
  Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, 5);
  const double y[5] = {0, 1, 0, -1, 0};
  for (int i = 0; i < 5; ++i) points->SetValue(i + 1, gp_Pnt2d(i, y[i]));
  // Standard_False asks for an open curve, so the first and last points stay distinct ends.
  Geom2dAPI_Interpolate interpolate(points, Standard_False, 1e-7);
  // Curve() has a result only once Perform has run.
  interpolate.Perform();
  return interpolate.Curve();
}

}  // namespace

TEST(Geom2d_BSplineCurveOI_Read, TheModelLayerFindsItsTypeThenItsCurve) {
  const Handle(Geom2d_BSplineCurve) wave = Wave();
  Geom2d_BSplineCurveOI* oi = QV::NewWrapper<Geom2d_BSplineCurveOI>();
  ASSERT_NE(oi, nullptr);
  EXPECT_EQ(oi->GetRefCount(), 0);
  EXPECT_TRUE(oi->Val().IsNull());
  // The curve is set through the reference Val returns, before the wrapper is handed out. The raw
  // pointer oi then stays usable only while object holds its reference.
  oi->Val() = wave;
  ComPtr<IObject_QV> object = HandOutAs<IObject_QV>(oi);
  ASSERT_TRUE(object);
  EXPECT_EQ(oi->GetRefCount(), 1);

  ASSERT_EQ(QV::ObjectQV::GetOiType(object.Get()), "Geom2d_BSplineCurveOI");
  ComPtr<IUnknown> keep;
  // The type name read above tells the reader which class to ask for. The result is a bare
  // pointer, and keep holds the reference behind it.
  Geom2d_BSplineCurveOI* read = QV::WrapperCast<Geom2d_BSplineCurveOI>(object.Get(), IID_IBSplineCurve2d_QV, keep);
  ASSERT_EQ(read, oi);
  const Handle(Geom2d_Curve) curve = read->Val();
  EXPECT_EQ(curve.get(), wave.get());
  // Interpolation passes through its points, so the curve starts at the first one, (0, 0).
  EXPECT_LT(curve->Value(curve->FirstParameter()).Distance(gp_Pnt2d(0, 0)), 1e-9);
}

TEST(Geom2d_BSplineCurveOI_TearOffs, TheCurveViewSharesTheCurve) {
  auto* oi = new Geom2d_BSplineCurveOI(Wave());
  ComPtr<IBSplineCurve2d_QV> bspline = HandOutAs<IBSplineCurve2d_QV>(oi);
  ComPtr<ICurve2d_QV> view = bspline.As<ICurve2d_QV>();
  ASSERT_TRUE(view);
  QV::Geom2d_CurveOI* curve = QV::Geom2d_CurveOI::GetInverse(view.Get());
  ASSERT_NE(curve, nullptr);
  // The view is a wrapper of its own and not a second interface of oi, yet both handles point to
  // one curve.
  EXPECT_NE(static_cast<void*>(curve), static_cast<void*>(oi));
  EXPECT_EQ(curve->Val().get(), oi->Val().get());
  // The view takes no reference on oi; bspline still holds the only one.
  EXPECT_EQ(oi->GetRefCount(), 1);
}

TEST(Geom2d_BSplineCurveOI_Geometry, CloneGetHAndAttachGeometry) {
  Geom2d_BSplineCurveOI oi(Wave());
  EXPECT_EQ(oi.GetH().get(), oi.Val().get());
  EXPECT_TRUE(oi.IsValid());
  // The clone comes back with a count of 0 and no owner, so the test must delete it. Its curve is
  // a deep copy with the same number of poles.
  QV::GeometricObject2dOI* clone = oi.Clone();
  auto* copy = dynamic_cast<Geom2d_BSplineCurveOI*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 0);
  ASSERT_FALSE(copy->Val().IsNull());
  EXPECT_NE(copy->Val().get(), oi.Val().get());
  EXPECT_EQ(copy->Val()->NbPoles(), oi.Val()->NbPoles());
  delete clone;

  // A line is not a B-spline, so the wrapper ends up empty instead of keeping its former curve.
  // With nothing held, Clone returns null.
  oi.AttachGeometry(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  EXPECT_TRUE(oi.Val().IsNull());
  EXPECT_FALSE(oi.IsValid());
  EXPECT_EQ(oi.Clone(), nullptr);
}
