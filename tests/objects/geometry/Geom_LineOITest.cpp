// The 3D line wrapper as the module makes it (from a host ray or line) and as its tear-offs share
// its line. Its QueryInterface order and counting are checked with every class in the protocol
// table.
#include <gtest/gtest.h>

#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include "host/linalg/PointDirRecord.h"
#include "host/linalg/Ray.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_GeometryOI.h"
#include "objects/geometry/Geom_LineOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom_LineOI;
using QV::Ray;
using QV::SMat;

void ExpectLine(const Handle(Geom_Line) & line, const gp_Pnt& location, const gp_Dir& direction) {
  ASSERT_FALSE(line.IsNull());
  EXPECT_LT(line->Lin().Location().Distance(location), 1e-12);
  EXPECT_LT(line->Lin().Direction().Angle(direction), 1e-12);
}

void ExpectRay(const Ray& ray, const SMat& origin, const SMat& direction) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(ray.origin[k], origin[k], 1e-12) << k;
    EXPECT_NEAR(ray.direction[k], direction[k], 1e-12) << k;
  }
}

}  // namespace

TEST(Geom_LineOI_Made, FromAHostRayOrLineTheLineAndItsCacheAgree) {
  // The default line: through the origin along +Z.
  Geom_LineOI plain;
  ExpectLine(plain.Val(), gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));

  const Ray ray(SMat(1, 2, 3), SMat(0, 3, 4));
  Geom_LineOI fromRay(ray);
  ExpectLine(fromRay.Val(), gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, 0.8));

  // From below: made through the registry, then given the ray or a host line record.
  Geom_LineOI* made = QV::NewWrapper<Geom_LineOI>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRefCount(), 0);
  made->CopyRay(ray);
  ExpectLine(made->Val(), gp_Pnt(1, 2, 3), gp_Dir(0, 0.6, 0.8));
  Ray back;
  made->GetRay(back);
  ExpectRay(back, SMat(1, 2, 3), SMat(0, 0.6, 0.8));

  Line_QV record{{-1, 0, 5}, {2, 0, 0}};
  gp_Lin lin;
  QV::MatrOCCAdaptor::CopyTo(record, lin);
  made->SetLin(lin);
  ExpectLine(made->Val(), gp_Pnt(-1, 0, 5), gp_Dir(1, 0, 0));

  ComPtr<ILine_QV> handed = HandOutAs<ILine_QV>(made);
  ASSERT_TRUE(handed);
  EXPECT_EQ(made->GetRefCount(), 1);
  EXPECT_EQ(Geom_LineOI::GetInverse(handed.Get()), made);
}

TEST(Geom_LineOI_Made, TheCacheFollowsALineChangedElsewhere) {
  const Handle(Geom_Line) line = new Geom_Line(gp_Pnt(4, 0, 0), gp_Dir(0, 1, 0));
  Geom_LineOI shared(line);
  EXPECT_EQ(shared.Val().get(), line.get());
  Ray ray;
  shared.GetRay(ray);
  ExpectRay(ray, SMat(4, 0, 0), SMat(0, 1, 0));

  line->SetLocation(gp_Pnt(4, 0, 7));
  shared.GetRay(ray);
  ExpectRay(ray, SMat(4, 0, 7), SMat(0, 1, 0));

  // A geometry that is no line leaves the wrapper without one, working on the last cache.
  shared.AttachGeometry(new Geom_Circle(gp_Ax2(), 1));
  EXPECT_TRUE(shared.Val().IsNull());
  EXPECT_FALSE(shared.IsValid());
  shared.CopyRay(Ray(SMat(0, 0, 1), SMat(1, 0, 0)));
  shared.GetRay(ray);
  ExpectRay(ray, SMat(0, 0, 1), SMat(1, 0, 0));
  shared.AttachGeometry(line);
  EXPECT_EQ(shared.GetH().get(), line.get());
}

TEST(Geom_LineOI_TearOffs, CurveAndGeometryViewsShareTheLine) {
  auto* oi = new Geom_LineOI(Ray(SMat(0, 0, 0), SMat(1, 0, 0)));
  ComPtr<ILine_QV> line = HandOutAs<ILine_QV>(oi);
  const int64_t live = QV::RefObj::LiveCount();

  for (const GUID* iid : {&static_cast<const GUID&>(IID_ICurve_QV), &static_cast<const GUID&>(IID_IRV_Geom_Curve)}) {
    ComPtr<IUnknown> view;
    ASSERT_EQ(line->QueryInterface(*iid, view.Out()), S_OK);
    ComPtr<IUnknown> keep;
    QV::Geom_CurveOI* curve = QV::WrapperCast<QV::Geom_CurveOI>(view.Get(), IID_ICurve_QV, keep);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->Val().get(), oi->Val().get());
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  ComPtr<IRV_Geom_Geometry> geometry = line.As<IRV_Geom_Geometry>();
  ASSERT_TRUE(geometry);
  EXPECT_EQ(QV::Geom_GeometryOI::GetInverse(geometry.Get())->Val().get(), oi->Val().get());

  // A change made in place through a view is what the line wrapper reads next.
  ComPtr<ICurve_QV> curve = line.As<ICurve_QV>();
  QV::Geom_CurveOI::GetInverse(curve.Get())->Val()->Translate(gp_Vec(0, 0, 2));
  Ray ray;
  oi->GetRay(ray);
  ExpectRay(ray, SMat(0, 0, 2), SMat(1, 0, 0));
}

TEST(Geom_LineOI_Clone, HoldsACopyOfTheLine) {
  Geom_LineOI oi(Ray(SMat(1, 1, 1), SMat(0, 0, -1)));
  QV::GeometricObjectOI* clone = oi.Clone();
  auto* line = dynamic_cast<Geom_LineOI*>(clone);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetRefCount(), 0);
  EXPECT_NE(line->Val().get(), oi.Val().get());
  ExpectLine(line->Val(), gp_Pnt(1, 1, 1), gp_Dir(0, 0, -1));
  delete clone;
  EXPECT_EQ(Geom_LineOI(Handle(Geom_Line)()).Clone(), nullptr);
}
