/*
 * Checks vertex strips, the polyline curve built on them and the loop that holds vertices and
 * curves. Square builds the strip that the first two tests measure; the curve test runs the same
 * checks on it open and closed. The curve's parameter counts segments, so the expected values can
 * be worked out by hand from the corners. Ownership is checked by counts: once the last holder has
 * let go, LiveCount must be back at its starting value.
 */
#include <gtest/gtest.h>

#include "host/bounds/Box.h"
#include "host/linalg/Ray.h"
#include "host/meshcore/LineVertexStrip.h"
#include "host/meshcore/LinkedEdge.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexStrip.h"

using QV::LineVertexStrip;
using QV::LinkedEdge;
using QV::RefObj;
using QV::SMat;
using QV::Vertex;
using QV::VertexStrip;

namespace {
// The corners of the square [0,2] x [0,2] counter-clockwise.
VertexStrip* Square(bool closed) {
  auto* s = new VertexStrip;
  s->Add(new Vertex(0, 0, 0));
  s->Add(new Vertex(2, 0, 0));
  s->Add(new Vertex(2, 2, 0));
  s->Add(new Vertex(0, 2, 0));
  s->SetClosed(closed);
  return s;
}
}  // namespace

TEST(VertexStrip, PointStripsAreClosedWithEveryVertexOnce) {
  VertexStrip* s = Square(false);
  EXPECT_DOUBLE_EQ(s->GetLength(), 6.0);
  // The fifth entry repeats the first vertex. MakePointStrip has to drop it while closing the
  // strip, which leaves 4 entries and one reference on that vertex.
  s->Add(s->GetVertex(0));
  s->MakePointStrip();
  EXPECT_TRUE(s->IsClosed());
  EXPECT_EQ(s->GetCount(), 4);
  EXPECT_EQ(s->GetVertex(0)->GetRefCount(), 1);
  EXPECT_DOUBLE_EQ(s->GetLength(), 8.0);
  EXPECT_EQ(s->FindByVal(SMat(2, 2.00001, 0), 1e-4), 2);
  // The order becomes (2,2), (0,2), (0,0), (2,0), so point 0 has y = 2 and point 3 has x = 2.
  ASSERT_TRUE(s->SetHead(2));
  EXPECT_DOUBLE_EQ(s->GetPoint(0)[1], 2.0);
  EXPECT_DOUBLE_EQ(s->GetPoint(3)[0], 2.0);
  EXPECT_THROW(s->GetPoint(4), std::out_of_range);
  delete s;
}

TEST(LineVertexStrip, IsThePolylineThroughItsStripsVertices) {
  const int64_t live = RefObj::LiveCount();
  int owner = 0;
  struct Case {
    bool closed;
    double last;
    double length;
  } cases[] = {{false, 3.0, 6.0}, {true, 4.0, 8.0}};
  for (const Case& c : cases) {
    auto* curve = new LineVertexStrip(Square(c.closed), &owner);
    EXPECT_EQ(curve->GetRefCount(), 1);
    EXPECT_EQ(curve->GetOwner(), &owner);
    EXPECT_EQ(curve->IsClosed(), c.closed);
    EXPECT_DOUBLE_EQ(curve->GetLastParameter(), c.last);
    EXPECT_DOUBLE_EQ(curve->GetLength(), c.length);
    SMat p;
    // 1.25 is a quarter of the way along the side from (2,0) to (2,2), hence y = 0.25 * 2 = 0.5.
    curve->GetPoint(1.25, p);
    EXPECT_DOUBLE_EQ(p[0], 2.0);
    EXPECT_DOUBLE_EQ(p[1], 0.5);
    curve->GetEnd(1, p);
    EXPECT_DOUBLE_EQ(p[0], 0.0);
    EXPECT_DOUBLE_EQ(p[1], c.closed ? 0.0 : 2.0);
    curve->GetPoint(-1.0, p);  // clamped
    EXPECT_DOUBLE_EQ(p.Length(), 0.0);
    CArray<double, double> params;
    EXPECT_EQ(curve->GetSamplingArray(0.01, params), unsigned(c.last) + 1);
    EXPECT_DOUBLE_EQ(params[params.GetSize() - 1], c.last);
    QV::Ray tangent;
    curve->GetTangent(2.5, tangent);
    // The direction is the whole side from (2,2) to (0,2), not a unit vector.
    EXPECT_DOUBLE_EQ(tangent.direction[0], -2.0);
    EXPECT_DOUBLE_EQ(tangent.origin[0], 1.0);
    EXPECT_DOUBLE_EQ(curve->GetParameterAt(SMat(3, 1, 0)), 1.5);
    SMat near;
    ASSERT_TRUE(curve->GetClosestPoint(SMat(1, -3, 0), near));
    EXPECT_DOUBLE_EQ(near[0], 1.0);
    EXPECT_DOUBLE_EQ(near[1], 0.0);
    QV::Box box;
    curve->GetDims(box);
    EXPECT_DOUBLE_EQ(box.GetUpper(1), 2.0);

    // Moved vertices are seen after a state update.
    const uint64_t stamp = curve->GetTimeModified();
    curve->GetStrip()->GetVertex(1)->Set(4, 0, 0);
    curve->UpdateState();
    EXPECT_GT(curve->GetTimeModified(), stamp);
    // The sides at the moved vertex now measure 4 and 2.83 instead of 2 and 2, so the open length
    // grows from 6 to about 8.83.
    EXPECT_GT(curve->GetLength(), c.length);
    curve->GetDims(box);
    EXPECT_DOUBLE_EQ(box.GetUpper(0), 4.0);
    curve->Release();  // the strip and its vertices go with it
    EXPECT_EQ(RefObj::LiveCount(), live);
  }
  auto* empty = new LineVertexStrip(new VertexStrip, nullptr);
  CArray<double, double> params;
  EXPECT_EQ(empty->GetSamplingArray(0.1, params), 0u);
  SMat untouched(7, 7, 7);
  empty->GetPoint(0.0, untouched);
  EXPECT_DOUBLE_EQ(untouched[0], 7.0);
  EXPECT_FALSE(empty->GetClosestPoint(SMat(), untouched));
  empty->Release();
}

TEST(LinkedEdge, HoldsItsVerticesAndTakesOverItsCurves) {
  const int64_t live = RefObj::LiveCount();
  auto* v = new Vertex(1, 2, 3);
  v->AddRef();  // the test's own reference
  {
    LinkedEdge loop;
    loop.SetSize(2);
    EXPECT_EQ(loop.GetSize(), 2);
    EXPECT_EQ(loop.GetEdge(0), nullptr);
    // A vertex starts at count zero and the loop adds its own reference, unlike a curve, whose
    // creation reference it takes over.
    ASSERT_TRUE(loop.SetVertex(0, v));
    EXPECT_EQ(v->GetRefCount(), 2);
    auto* c = new LineVertexStrip(new VertexStrip, nullptr);
    ASSERT_TRUE(loop.SetEdge(1, c));
    EXPECT_EQ(c->GetRefCount(), 1);  // the creation reference, now the loop's
    EXPECT_EQ(loop.GetEdge(1), c);
    // SetEdge uses up one reference per call, even for the curve already in the slot, so the test
    // supplies one first.
    c->AddRef();
    EXPECT_TRUE(loop.SetEdge(1, c));  // the same curve again: still one reference
    EXPECT_EQ(c->GetRefCount(), 1);
    EXPECT_FALSE(loop.SetEdge(2, new LineVertexStrip(new VertexStrip, nullptr)));  // given back
    EXPECT_FALSE(loop.SetVertex(-1, v));
    loop.SetSize(1);  // the old slots are given back
    EXPECT_EQ(v->GetRefCount(), 1);
    loop.SetVertex(0, v);
    loop.SetEdge(0, new LineVertexStrip(new VertexStrip, nullptr));
  }
  EXPECT_EQ(v->GetRefCount(), 1);
  v->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}
