// The generic 2D curve wrapper as the edge node uses it: made through the registry, given a
// p-curve, handed out for ICurve2d_QV and read back. Its QueryInterface order and counting are
// checked with every class in the protocol table.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Circle.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/basis/ObjectQV.h"
#include "objects/geometry/Geom2d_CurveOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom2d_CurveOI;

// The p-curves of the edges of a cylinder's faces.
std::vector<Handle(Geom2d_Curve)> CylinderPCurves() {
  std::vector<Handle(Geom2d_Curve)> curves;
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(2, 5).Shape();
  for (TopExp_Explorer f(cylinder, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    // The explorer visits an edge once for each time it occurs in the face, so the seam of the
    // side face contributes two entries, one for either side of the parameter range.
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      double first = 0, last = 0;
      Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
      // An edge without a curve on this face gives a null handle, which would be useless in the
      // checks below.
      if (!c.IsNull()) curves.push_back(c);
    }
  }
  return curves;
}

}  // namespace

TEST(Geom2d_CurveOI_Made, FromBelowItCarriesThePCurveItsCreatorSets) {
  const std::vector<Handle(Geom2d_Curve)> curves = CylinderPCurves();
  ASSERT_GE(curves.size(), 4u);
  // Counted before the first wrapper is made, so the comparison after the loop catches one leaked
  // by any pass.
  const int64_t live = QV::RefObj::LiveCount();
  for (const Handle(Geom2d_Curve) & curve : curves) {
    SCOPED_TRACE(curve->DynamicType()->Name());
    Geom2d_CurveOI* oi = QV::NewWrapper<Geom2d_CurveOI>();
    ASSERT_NE(oi, nullptr);
    EXPECT_EQ(oi->GetRefCount(), 0);
    EXPECT_TRUE(oi->Val().IsNull());
    // The registry returns an empty wrapper with no references, and its creator fills it before
    // handing it out.
    oi->Val() = curve;

    ComPtr<ICurve2d_QV> handed = HandOutAs<ICurve2d_QV>(oi);
    ASSERT_TRUE(handed);
    EXPECT_EQ(oi->GetRefCount(), 1);
    ComPtr<IRV_Geom2d_Curve> mirror = handed.As<IRV_Geom2d_Curve>();
    // A reader may hold either the native or the mirror interface. Both must lead back to the same
    // wrapper, not to a copy of it.
    for (IUnknown* p : {static_cast<IUnknown*>(handed.Get()), static_cast<IUnknown*>(mirror.Get())}) {
      ComPtr<IUnknown> keep;
      Geom2d_CurveOI* found = QV::WrapperCast<Geom2d_CurveOI>(p, IID_ICurve2d_QV, keep);
      ASSERT_EQ(found, oi);
      EXPECT_EQ(found->Val().get(), curve.get());
    }
    EXPECT_EQ(Geom2d_CurveOI::GetInverse(handed.Get()), oi);
  }
  // handed, mirror and keep go out of scope within each pass, which must destroy that pass's
  // wrapper.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(Geom2d_CurveOI_Object, NamesItsClassAndTypeAndCopiesShare) {
  const Handle(Geom2d_Curve) circle = new Geom2d_Circle(gp_Ax2d(), 1);
  auto* oi = new Geom2d_CurveOI(circle);
  ComPtr<ICurve2d_QV> handed = HandOutAs<ICurve2d_QV>(oi);
  // Two names are in play: this one is the wrapper class, while GetTypeName below answers with the
  // general curve type, even though the curve held is a circle.
  EXPECT_EQ(QV::ObjectQV::GetOiType(handed.Get()), "Geom2d_CurveOI");
  ComPtr<IRV_Standard_Object> standard = handed.As<IRV_Standard_Object>();
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom2d_Curve");
  // The caller owns the string from GetTypeName and has to free it.
  SysFreeString(name);

  // Copying duplicates the handle but not the count: oi has one reference from handed, while the
  // copy starts at 0 and points to the same circle.
  Geom2d_CurveOI copy(*oi);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_EQ(copy.Val().get(), circle.get());
}
