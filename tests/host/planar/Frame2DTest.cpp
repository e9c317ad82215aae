/*
 * Checks a local 2D coordinate system in two forms: the plain value type, and the
 * reference-counted object reached through interface slots. Points and rays are sent from local to
 * global coordinates and back, which must return the starting values. The object's origin and axes
 * are written and read through its slots, then copied into a value frame. Both forms refuse a zero
 * X axis.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "host/planar/Frame2D.h"
#include "host/planar/Frame2dOI.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

using QV::Frame2D;
using QV::Frame2dOI;
using QV::Point2D;
using QV::Ray2D;

namespace {
void ExpectNear(const Point2D& a, const Point2D& b, double tol = 1e-12) {
  EXPECT_NEAR(a[0], b[0], tol);
  EXPECT_NEAR(a[1], b[1], tol);
}
}  // namespace

TEST(Frame2D, YIsXTurnedLeftAndTheTransformsAreExactInverses) {
  // The direction (1, 1) is normalised, so each component of the X axis becomes sqrt(0.5), about
  // 0.707.
  Frame2D f(Ray2D(3, -1, 1, 1));
  const double h = std::sqrt(0.5);
  ExpectNear(f.GetXAxis(), Point2D(h, h));
  ExpectNear(f.GetYAxis(), Point2D(-h, h));

  // Two units along the local X axis from the origin (3, -1).
  Point2D p(2, 0);
  f.ToGlobal(p);
  ExpectNear(p, Point2D(3 + 2 * h, -1 + 2 * h));
  for (const Point2D& q0 : {Point2D(0, 0), Point2D(5, -7), Point2D(-1e3, 2e3)}) {
    Point2D q = q0;
    f.ToLocal(q);
    f.ToGlobal(q);
    ExpectNear(q, q0, 1e-12);
  }
  // The origin of a ray is turned and shifted, but its direction is only turned: (0, 3) becomes
  // three times the Y axis and keeps its length.
  Ray2D r(1, 2, 0, 3);
  f.ToGlobal(r);
  ExpectNear(r.direction, Point2D(-3 * h, 3 * h));
  f.ToLocal(r);
  ExpectNear(r.origin, Point2D(1, 2));
  ExpectNear(r.direction, Point2D(0, 3));

  // Going to global in the inverted frame must equal going to local in the original one.
  Frame2D inv = f;
  inv.Invert();
  Point2D a(4, 4), b(4, 4);
  f.ToLocal(a);
  inv.ToGlobal(b);
  ExpectNear(a, b);

  const Point2D x = f.GetXAxis();
  EXPECT_FALSE(f.SetXAxis(Point2D()));
  // Tolerance 0: the refused call may not alter the axis even by rounding.
  ExpectNear(f.GetXAxis(), x, 0);
}

TEST(Frame2dOI, SlotsWriteOriginAndAxesAndFrame2DCopiesThem) {
  auto* obj = new Frame2dOI;
  EXPECT_EQ(obj->GetRefCount(), 0);
  IFrame2d_QV* f = nullptr;
  // The object starts with count 0, and handing it out supplies the first reference. The query for
  // the implementation pointer adds none, which is why a single release at the end reaches 0.
  ASSERT_EQ(HandOut(obj, IID_IFrame2d_QV, &f), S_OK);
  void* raw = nullptr;
  EXPECT_EQ(f->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(static_cast<QV::RefObj*>(obj)));

  const double o[2] = {5, 6}, x[2] = {0, -2};
  EXPECT_EQ(CallSlot<HRESULT>(f, 3, o), S_OK);  // SetOrigin
  EXPECT_EQ(CallSlot<HRESULT>(f, 5, x), S_OK);  // SetXAxis, normalised
  double d[2] = {};
  EXPECT_EQ(CallSlot<HRESULT>(f, 4, d), S_OK);  // origin
  EXPECT_EQ(d[1], 6.0);
  EXPECT_EQ(CallSlot<HRESULT>(f, 6, d), S_OK);  // X axis
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], -1.0);
  // Turning (x, y) left gives (-y, x), so the X axis (0, -1) yields (1, 0).
  EXPECT_EQ(CallSlot<HRESULT>(f, 8, d), S_OK);  // Y axis
  EXPECT_EQ(d[0], 1.0);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_EQ(obj->GetRay2D().origin[0], 5.0);

  Frame2D copy;
  copy.Copy(f);
  ExpectNear(copy.GetOrigin(), Point2D(5, 6), 0);
  ExpectNear(copy.GetYAxis(), Point2D(1, 0), 0);

  const double zero[2] = {0, 0};
  // A zero vector cannot be normalised and gets the same code as a null pointer.
  EXPECT_EQ(CallSlot<HRESULT>(f, 5, zero), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(f, 8, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(f, 7), S_OK);  // Reset
  EXPECT_EQ(obj->GetRay2D().direction[0], 1.0);
  EXPECT_EQ(obj->GetRay2D().origin[1], 0.0);

  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(f->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live - 1);
}
