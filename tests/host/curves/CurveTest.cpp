/*
 * Checks what a plain curve answers when it has no geometry, and that a derived kind is reached
 * through a base reference. The plain curve is counted and ends with its Release, while the
 * derived one lives on the stack.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/curves/Curve.h"
#include "host/linalg/Ray.h"

using QV::Curve;
using QV::SMat;

namespace {
// A curve kind that knows its points: the segment from the origin to (t, 0, 0).
class Segment : public Curve {
 public:
  void GetPoint(double t, SMat& out) override { out.Set(t, 0, 0); }
  bool Execute(const char* command, QV::Dictionary& d) override {
    d.SetString("Seen", command);
    return true;
  }
};
}  // namespace

TEST(Curve, IsACountedObjectAndAnswersAsACurveWithoutGeometry) {
  QV::Dictionary d;
  const int64_t live = QV::RefObj::LiveCount();
  auto* c = new Curve;
  EXPECT_EQ(c->GetRefCount(), 1);
  QV::Box box;
  // A non-empty box first, so that finding it empty shows GetDims cleared it.
  box.SetAll(0, 1);
  c->GetDims(box);
  EXPECT_TRUE(box.IsEmpty());
  SMat p(1, 2, 3);
  c->GetPoint(0.5, p);
  c->GetEnd(1, p);
  EXPECT_DOUBLE_EQ(p[1], 2.0);  // untouched
  CArray<double, double> params;
  // The seeded 7.0 shows that a sampling of zero points leaves the caller's list alone.
  params.Add(7.0);
  EXPECT_EQ(c->GetSamplingArray(0.1, params), 0u);
  EXPECT_EQ(params.GetSize(), 1);
  EXPECT_FALSE(c->IsClosed());
  EXPECT_DOUBLE_EQ(c->GetLength(), 0.0);
  EXPECT_FALSE(c->Execute("Sample", d));
  c->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(Curve, KindsAreReachedThroughTheBaseAndKeepTheStampOfTheirChanges) {
  Segment s;
  s.SetByVal();
  Curve& base = s;
  SMat p;
  base.GetPoint(2.5, p);
  EXPECT_DOUBLE_EQ(p[0], 2.5);
  QV::Dictionary d;
  EXPECT_TRUE(base.Execute("Sample", d));  // the by-reference command, not the pointer one
  EXPECT_EQ(d.GetString("Seen"), "Sample");
  // Called through base because Segment's Execute hides the pointer overload of that name. Segment
  // does not override that one, so the base answers false.
  EXPECT_FALSE(base.Execute("Sample", static_cast<QV::Dictionary*>(&d)));
  const uint64_t before = base.GetTimeModified();
  base.SetModifiedNow();
  EXPECT_GT(base.GetTimeModified(), before);
}
