// The 2D geometry base: its placement slots on a real 2D curve (a B-spline wrapper, which keeps
// the base's slots and location), the statuses without a curve or an argument, the location block,
// and the base used on its own as a view that borrows a model-side object.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "host/planar/Frame2dOI.h"
#include "interfaces/IBRepShape_QV.h"
#include "objects/core/GeometricObject2dOI.h"
#include "objects/geometry/Geom2d_BSplineCurveOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/SlotProbe.h"
#include "tests/support/TestShapes.h"

namespace {

using QV::GeometricObject2dOI;

// Stands in for a node or a B-rep geometry: a RefObj-first object that answers one identifier of
// its own with a marker pointer.
class ModelSide : public QV::RefObj {
 public:
  // A null out is refused before the identifier is looked at. For its own identifier it hands out
  // the address of an int rather than an interface, so the receiver can only compare the pointer;
  // the reference taken with it has to be given back through the object itself.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (iid == IID_IBRepShape_QV) {
      *out = &marker;
      AddRef();
      return S_OK;
    }
    return RefObj::QueryInterface(iid, out);
  }
  // Only the address of this member matters: finding it in the out-pointer proves that the request
  // reached this object.
  int marker = 0;
};

// A node whose Clone answers as every node's does, a new node over a copy of the shape with count 0,
// without the node kinds' tree.
class ClonableNode : public QV::ShapeQv {
 public:
  // The new node starts with its creation reference. RemoveRef takes that away without destroying
  // the node, so the caller gets it at count 0 and the first holder's AddRef makes it 1.
  QV::ShapeQv* Clone() override {
    auto* clone = new ClonableNode;
    clone->AssignShape(BRepBuilderAPI_Copy(Shape()).Shape());
    clone->RemoveRef();
    return clone;
  }
};

// The poles and two points of the curve: what every placement must move alike.
std::vector<gp_Pnt2d> Points(const Handle(Geom2d_BSplineCurve) & c) {
  // OCCT counts poles from 1. The two points at parameters 0.3 and 0.8 come from evaluating the
  // curve, so a placement that moved the poles but upset the evaluation would still be noticed.
  // The points are held by value and stay as they were when the curve changes.
  std::vector<gp_Pnt2d> out;
  for (int i = 1; i <= c->NbPoles(); ++i) out.push_back(c->Pole(i));
  out.push_back(c->Value(0.3));
  out.push_back(c->Value(0.8));
  return out;
}

// A wrapper whose geometry gives a location: the base's GetLocation hands out a block for it.
class LocatedLineOI : public GeometricObject2dOI {
 public:
  // The line starts at (1, 2) and runs along +Y, so the location block must read 1, 2, 0, 1, four
  // numbers in which a swap of point and direction shows.
  LocatedLineOI() : m_line(new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(0, 1))) {}
  // True means that the class has a location and that `out` was written.
  bool GetGeomLocation(QV::Ray2D& out) override {
    out = QV::Ray2D(m_line->Location().X(), m_line->Location().Y(), m_line->Direction().X(), m_line->Direction().Y());
    return true;
  }
  // The location slot answers E_UNEXPECTED on a wrapper without a geometry, so the line has to be
  // reachable here as well as through GetGeomLocation.
  Handle(Geom2d_Geometry) GetH() override { return m_line; }

 private:
  Handle(Geom2d_Line) m_line;
};

// A frame object at `origin` with X axis `x`.
ComPtr<IFrame2d_QV> Frame(double ox, double oy, double xx, double xy) {
  // The returned pointer owns the frame. Callers may write Frame(...).Get() inside a call, because
  // the temporary lives until the end of that full expression and so outlasts the slot that reads
  // it.
  ComPtr<IFrame2d_QV> f = HandOutAs<IFrame2d_QV>(new QV::Frame2dOI);
  const double o[2] = {ox, oy};
  const double x[2] = {xx, xy};
  EXPECT_EQ(f->SetOrigin(o), S_OK);
  EXPECT_EQ(f->SetXAxis(x), S_OK);
  return f;
}

}  // namespace

TEST(GeometricObject2dOI_Placement, MovesEveryPointOfARealCurveAsTheSlotSays) {
  const double pi = M_PI;
  // `call` runs one slot on the curve and `expected` gives the place where that slot must send any
  // point, worked out by hand and not through OCCT's transformations.
  struct Case {
    const char* what;
    std::function<HRESULT(IGeometricObject2d_QV*)> call;
    std::function<gp_Pnt2d(const gp_Pnt2d&)> expected;
  };
  // The lambdas in the table capture these arrays by reference, so they have to stay in scope
  // until the loop has run.
  const double v[2] = {3, -1};
  // A quarter turn about (1, 0) takes (1, 2) to (-1, 0): the offset (0, 2) becomes (-2, 0), and
  // the centre is added back.
  const double centre[2] = {1, 0};
  // Scaling by 2 about (1, 1) gives 1 + 2(p - 1) = 2p - 1 in each coordinate, so (1, 2) goes to
  // (1, 3).
  const double scaleCentre[2] = {1, 1};
  // A mirror line is four numbers, a point and then a direction. The direction need not have unit
  // length, as (1, 1) here and (-2, 0) in the next array show.
  const double diagonal[4] = {0, 0, 1, 1};
  const double horizontal[4] = {7, 1, -2, 0};  // y = 1, given from another point and direction
  // The two frame rows are not each other's undoing, since each puts its own frame's axes in the
  // matrix rows and adds that frame's origin. The first takes (1, 2) to (7, -1); the second would
  // take (7, -1) on to (1, 12), not back to (1, 2).
  const Case cases[] = {
      {"Translate(v)", [&](IGeometricObject2d_QV* g) { return g->Translate(v); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.X() + 3, p.Y() - 1); }},
      {"Translate(dx, dy)", [](IGeometricObject2d_QV* g) { return g->Translate(-2.0, 0.5); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.X() - 2, p.Y() + 0.5); }},
      {"Rotate(angle, centre)", [&](IGeometricObject2d_QV* g) { return g->Rotate(pi / 2, centre); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(1 - p.Y(), p.X() - 1); }},
      {"Rotate(angle, cx, cy)", [&](IGeometricObject2d_QV* g) { return g->Rotate(pi, 0.0, 1.0); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(-p.X(), 2 - p.Y()); }},
      {"Rotate by 0", [&](IGeometricObject2d_QV* g) { return g->Rotate(0.0, centre); },
       [](const gp_Pnt2d& p) { return p; }},
      {"Scale", [&](IGeometricObject2d_QV* g) { return g->Scale(scaleCentre, 2.0); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(2 * p.X() - 1, 2 * p.Y() - 1); }},
      {"Scale by 1", [&](IGeometricObject2d_QV* g) { return g->Scale(scaleCentre, 1.0); },
       [](const gp_Pnt2d& p) { return p; }},
      {"MirrorCoordinateAxis(0)", [](IGeometricObject2d_QV* g) { return g->MirrorCoordinateAxis(0); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.X(), -p.Y()); }},
      {"MirrorCoordinateAxis(1)", [](IGeometricObject2d_QV* g) { return g->MirrorCoordinateAxis(1); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(-p.X(), p.Y()); }},
      {"Mirror about the diagonal", [&](IGeometricObject2d_QV* g) { return g->Mirror(diagonal); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.Y(), p.X()); }},
      {"Mirror about y = 1", [&](IGeometricObject2d_QV* g) { return g->Mirror(horizontal); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.X(), 2 - p.Y()); }},
      // The frame's axes stand in the rows of the matrix: (x, y) goes to (X.x x + X.y y + O.x,
      // Y.x x + Y.y y + O.y), here (y + 5, -x).
      {"TransformByFrame", [](IGeometricObject2d_QV* g) { return g->TransformByFrame(Frame(5, 0, 0, 1).Get()); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(p.Y() + 5, -p.X()); }},
      // The inverted frame has origin (0, 5) and X axis (0, -1).
      {"TransformByInverseFrame",
       [](IGeometricObject2d_QV* g) { return g->TransformByInverseFrame(Frame(5, 0, 0, 1).Get()); },
       [](const gp_Pnt2d& p) { return gp_Pnt2d(-p.Y(), p.X() + 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new curve, because the slots change the held geometry in place and a shared
    // one would carry the earlier moves along. The raw pointer stays usable as long as `g` holds
    // the object.
    auto* oi = new QV::Geom2d_BSplineCurveOI(Cubic2d());
    ComPtr<IGeometricObject2d_QV> g = HandOutAs<IGeometricObject2d_QV>(oi);
    ASSERT_TRUE(g);
    const std::vector<gp_Pnt2d> before = Points(oi->Val());
    ASSERT_EQ(c.call(g.Get()), S_OK);
    const std::vector<gp_Pnt2d> after = Points(oi->Val());
    for (size_t i = 0; i < before.size(); ++i) {
      const gp_Pnt2d want = c.expected(before[i]);
      // The tolerance leaves room for rounding in the sine and cosine of the rotations; the moves
      // themselves are of the order of 1.
      EXPECT_NEAR(after[i].X(), want.X(), 1e-12) << "point " << i;
      EXPECT_NEAR(after[i].Y(), want.Y(), 1e-12) << "point " << i;
    }
  }
}

TEST(GeometricObject2dOI_Placement, TheSlotNumbersReachTheirOperations) {
  // The pole (1, 2) after slot 8 with axis 0, slot 9 with the diagonal and slot 4 by (1, 1).
  auto* oi = new QV::Geom2d_BSplineCurveOI(Cubic2d());
  ComPtr<IGeometricObject2d_QV> g = HandOutAs<IGeometricObject2d_QV>(oi);
  // The arguments go through the raw slot with the types written here, so the axis must be an
  // unsigned 0u like the declared parameter. Calling by number pins the table layout, which calls
  // by name would not notice if two slots changed places.
  EXPECT_EQ(CallSlot<HRESULT>(g.Get(), 8, 0u), S_OK);
  // The steps build on each other. Pole 2 starts at (1, 2); the mirror on axis 0 negates y and
  // gives (1, -2), the diagonal swaps the coordinates to (-2, 1), and the shift by (1, 1) ends at
  // (-1, 2).
  EXPECT_TRUE(oi->Val()->Pole(2).IsEqual(gp_Pnt2d(1, -2), 1e-12));
  const double diagonal[4] = {0, 0, 1, 1};
  EXPECT_EQ(CallSlot<HRESULT>(g.Get(), 9, diagonal), S_OK);
  EXPECT_TRUE(oi->Val()->Pole(2).IsEqual(gp_Pnt2d(-2, 1), 1e-12));
  EXPECT_EQ(CallSlot<HRESULT>(g.Get(), 4, 1.0, 1.0), S_OK);
  EXPECT_TRUE(oi->Val()->Pole(2).IsEqual(gp_Pnt2d(-1, 2), 1e-12));
}

TEST(GeometricObject2dOI_Placement, ArgumentsAreTestedBeforeTheGeometry) {
  const double pair[2] = {1, 1};
  const double line[4] = {0, 0, 1, 0};
  // A frame at the origin with X axis (1, 0) is enough here, since only the status of the frame
  // slots is compared.
  ComPtr<IFrame2d_QV> frame = Frame(0, 0, 1, 0);
  // The two statuses show the order of the tests. A bad argument gives the same refusal on both
  // wrappers, while a good one gives E_UNEXPECTED on the empty wrapper and S_OK on the other.
  // GetLocation stands apart: a null out-pointer is answered S_OK even without a curve.
  struct Case {
    const char* what;
    std::function<HRESULT(IGeometricObject2d_QV*)> call;
    HRESULT empty;  // on a wrapper without a curve
    HRESULT curve;  // on a wrapper with one
  };
  const Case cases[] = {
      {"Translate(null)", [](IGeometricObject2d_QV* g) { return g->Translate(nullptr); }, DISP_E_PARAMNOTOPTIONAL,
       DISP_E_PARAMNOTOPTIONAL},
      {"Translate(v)", [&](IGeometricObject2d_QV* g) { return g->Translate(pair); }, E_UNEXPECTED, S_OK},
      {"Translate(dx, dy)", [](IGeometricObject2d_QV* g) { return g->Translate(1.0, 1.0); }, E_UNEXPECTED, S_OK},
      {"Rotate(angle, null)", [](IGeometricObject2d_QV* g) { return g->Rotate(1.0, nullptr); }, DISP_E_PARAMNOTOPTIONAL,
       DISP_E_PARAMNOTOPTIONAL},
      {"Rotate(angle, centre)", [&](IGeometricObject2d_QV* g) { return g->Rotate(1.0, pair); }, E_UNEXPECTED, S_OK},
      {"Rotate(angle, cx, cy)", [](IGeometricObject2d_QV* g) { return g->Rotate(1.0, 0.0, 0.0); }, E_UNEXPECTED, S_OK},
      {"Scale(null)", [](IGeometricObject2d_QV* g) { return g->Scale(nullptr, 2.0); }, DISP_E_PARAMNOTOPTIONAL,
       DISP_E_PARAMNOTOPTIONAL},
      {"Scale", [&](IGeometricObject2d_QV* g) { return g->Scale(pair, 2.0); }, E_UNEXPECTED, S_OK},
      {"MirrorCoordinateAxis(2)", [](IGeometricObject2d_QV* g) { return g->MirrorCoordinateAxis(2); },
       DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTOPTIONAL},
      {"MirrorCoordinateAxis(-1 as unsigned)",
       [](IGeometricObject2d_QV* g) { return g->MirrorCoordinateAxis(static_cast<unsigned>(-1)); },
       DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTOPTIONAL},
      {"MirrorCoordinateAxis(1)", [](IGeometricObject2d_QV* g) { return g->MirrorCoordinateAxis(1); }, E_UNEXPECTED,
       S_OK},
      {"Mirror(null)", [](IGeometricObject2d_QV* g) { return g->Mirror(nullptr); }, DISP_E_PARAMNOTOPTIONAL,
       DISP_E_PARAMNOTOPTIONAL},
      {"Mirror", [&](IGeometricObject2d_QV* g) { return g->Mirror(line); }, E_UNEXPECTED, S_OK},
      {"TransformByFrame(null)", [](IGeometricObject2d_QV* g) { return g->TransformByFrame(nullptr); },
       DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTOPTIONAL},
      {"TransformByFrame", [&](IGeometricObject2d_QV* g) { return g->TransformByFrame(frame.Get()); }, E_UNEXPECTED,
       S_OK},
      {"TransformByInverseFrame(null)", [](IGeometricObject2d_QV* g) { return g->TransformByInverseFrame(nullptr); },
       DISP_E_PARAMNOTOPTIONAL, DISP_E_PARAMNOTOPTIONAL},
      {"TransformByInverseFrame", [&](IGeometricObject2d_QV* g) { return g->TransformByInverseFrame(frame.Get()); },
       E_UNEXPECTED, S_OK},
      {"GetLocation(null)", [](IGeometricObject2d_QV* g) { return g->GetLocation(nullptr); }, S_OK, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IGeometricObject2d_QV> empty = HandOutAs<IGeometricObject2d_QV>(new QV::Geom2d_BSplineCurveOI);
    // Were the geometry tested first, a null argument would come back from the empty wrapper as
    // E_UNEXPECTED and fail here.
    EXPECT_EQ(c.call(empty.Get()), c.empty);
    auto* oi = new QV::Geom2d_BSplineCurveOI(Cubic2d());
    ComPtr<IGeometricObject2d_QV> curve = HandOutAs<IGeometricObject2d_QV>(oi);
    const std::vector<gp_Pnt2d> before = Points(oi->Val());
    EXPECT_EQ(c.call(curve.Get()), c.curve);
    // A refused call must leave the curve exactly as it was, hence the comparison with tolerance
    // 0.
    if (c.curve != S_OK) {
      const std::vector<gp_Pnt2d> after = Points(oi->Val());
      for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i].IsEqual(before[i], 0.0)) << "changed";
    }
  }
}

TEST(GeometricObject2dOI_Placement, AMirrorLineWithoutDirectionRaisesOcctsErrorAndChangesNothing) {
  auto* oi = new QV::Geom2d_BSplineCurveOI(Cubic2d());
  ComPtr<IGeometricObject2d_QV> g = HandOutAs<IGeometricObject2d_QV>(oi);
  // The pointer is not null, so the argument test lets it pass; the zero direction then fails when
  // OCCT normalises it. The error leaves the slot as a C++ exception and not as a status.
  const double degenerate[4] = {1, 1, 0, 0};
  EXPECT_THROW(g->Mirror(degenerate), Standard_ConstructionError);
  // Tolerance 0 again: the exception has to come before the curve is touched.
  EXPECT_TRUE(oi->Val()->Pole(2).IsEqual(gp_Pnt2d(1, 2), 0.0));
}

TEST(GeometricObject2dOI_Location, IsABlockOfPointAndDirectionOwnedByTheCaller) {
  ComPtr<IGeometricObject2d_QV> line = HandOutAs<IGeometricObject2d_QV>(new LocatedLineOI);
  double* block = nullptr;
  ASSERT_EQ(line->GetLocation(&block), S_OK);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 1.0);
  EXPECT_EQ(block[1], 2.0);
  EXPECT_EQ(block[2], 0.0);
  EXPECT_EQ(block[3], 1.0);
  // The block goes back through the class's own FreeLocation, which keeps its release matched to
  // the way GetLocation allocates it.
  GeometricObject2dOI::FreeLocation(block);

  // A class that keeps the base's location writes null.
  ComPtr<IGeometricObject2d_QV> curve = HandOutAs<IGeometricObject2d_QV>(new QV::Geom2d_BSplineCurveOI(Cubic2d()));
  // The address of a local serves as a recognisable start value. It tells a slot that writes null
  // from one that writes nothing, which a pointer starting at null could not do.
  double sentinel = 0;
  block = &sentinel;
  // S_OK does not promise a block, so a caller must also test the pointer before reading from it.
  EXPECT_EQ(curve->GetLocation(&block), S_OK);
  EXPECT_EQ(block, nullptr);

  // Without a geometry nothing is written.
  ComPtr<IGeometricObject2d_QV> empty = HandOutAs<IGeometricObject2d_QV>(new QV::Geom2d_BSplineCurveOI);
  block = &sentinel;
  EXPECT_EQ(empty->GetLocation(&block), E_UNEXPECTED);
  EXPECT_EQ(block, &sentinel);
}

TEST(GeometricObject2dOI_Transform, AppliesTheFrameToTheHeldGeometryOnly) {
  auto* oi = new QV::Geom2d_BSplineCurveOI(Cubic2d());
  ComPtr<IGeometricObject2d_QV> g = HandOutAs<IGeometricObject2d_QV>(oi);
  // The ray gives the frame's origin (0, 1) and its X axis (1, 0). With unturned axes only the
  // origin counts, and pole 2 goes from (1, 2) to (1, 3).
  QV::Frame2D frame(QV::Ray2D(0, 1, 1, 0));  // a pure shift by (0, 1)
  oi->Transform(frame);
  EXPECT_TRUE(oi->Val()->Pole(2).IsEqual(gp_Pnt2d(1, 3), 1e-12));

  GeometricObject2dOI empty;
  empty.Transform(frame);  // nothing to transform
  EXPECT_FALSE(empty.IsValid());
}

TEST(GeometricObject2dOI_View, AnswersItsOwnPartThenTheModelSideObject) {
  for (bool node : {true, false}) {
    SCOPED_TRACE(node ? "node" : "B-rep geometry");
    ModelSide model;
    const int32_t modelCount = model.GetRefCount();
    auto* obj = node ? new GeometricObject2dOI(reinterpret_cast<QV::ShapeQv*>(&model))
                     : new GeometricObject2dOI(reinterpret_cast<QV::BRepGeometry*>(&model));
    EXPECT_EQ(obj->GetRefCount(), 0);
    // The view borrows the object: construction takes no reference, and the last check in the loop
    // shows that its destruction gives none back.
    EXPECT_EQ(model.GetRefCount(), modelCount);
    EXPECT_TRUE(obj->IsValid());
    ComPtr<IGeometricObject2d_QV> view = HandOutAs<IGeometricObject2d_QV>(obj);
    // The interface pointer need not have the same address as the object, so GetInverse has to
    // lead back to the exact object that was handed out.
    EXPECT_EQ(GeometricObject2dOI::GetInverse(view.Get()), obj);

    void* got = nullptr;
    ASSERT_EQ(view->QueryInterface(IID_IBRepShape_QV, &got), S_OK);
    EXPECT_EQ(got, static_cast<void*>(&model.marker));
    // Gives back the reference that ModelSide::QueryInterface took. It cannot be released through
    // `got`, which points to an int, and without this line the final count would be one too high.
    model.Release();

    // No 2D operation on a model-side object: answered like an empty wrapper.
    EXPECT_EQ(view->Translate(1.0, 0.0), E_UNEXPECTED);
    double* block = nullptr;
    EXPECT_EQ(view->GetLocation(&block), E_UNEXPECTED);
    view.Reset();
    EXPECT_EQ(model.GetRefCount(), modelCount);
  }
}

TEST(GeometricObject2dOI_View, AnEmptyOneHoldsNothingAndClonesToAnEmptyOne) {
  GeometricObject2dOI empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_TRUE(empty.GetH().IsNull());
  EXPECT_EQ(empty.GetShapeQv(), nullptr);
  empty.AttachShape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge());  // nothing to give it to
  // The values 5, 5 are there to be kept: when GetGeomLocation returns false it must leave the ray
  // unwritten.
  QV::Ray2D ray(5, 5, 0, 1);
  EXPECT_FALSE(empty.GetGeomLocation(ray));
  EXPECT_EQ(ray.origin[0], 5);
  GeometricObject2dOI* clone = empty.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetRefCount(), 0);
  EXPECT_FALSE(clone->IsValid());
  // The clone comes with count 0 and was never handed out, so it is deleted directly; there is no
  // reference to release.
  delete clone;

  GeometricObject2dOI copy(empty);
  EXPECT_EQ(copy.GetRefCount(), 0);
}

TEST(GeometricObject2dOI_View, OnANodeReachesAndReplacesItsShape) {
  auto* node = new QV::ShapeQv;  // its creation reference is this test's
  const TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
  GeometricObject2dOI view(node);
  EXPECT_EQ(view.GetShapeQv(), node);
  // The view has no shape of its own. It passes the new one to the node, which is why the result
  // is read from the node.
  view.AttachShape(edge);
  EXPECT_TRUE(node->Shape().IsSame(edge));
  // The view is still in scope here and is destroyed after this release, so its destructor must
  // not touch a node that it only borrows.
  node->Release();
}

TEST(GeometricObject2dOI_View, ACloneOnANodeKeepsItsClonedNodeAliveWithEveryCopy) {
  QV::RefPtr<QV::ShapeQv> node = QV::RefPtr<QV::ShapeQv>::Attach(new ClonableNode);
  // The node needs a shape before the view is cloned, because ClonableNode::Clone copies the one
  // it holds.
  node->AssignShape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0)).Edge());
  GeometricObject2dOI view(node.Get());
  // Taken with the source node and its view already alive, so the comparison at the end concerns
  // only what Clone and the copies create.
  const int64_t live = QV::RefObj::LiveCount();
  GeometricObject2dOI* clone = view.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetRefCount(), 0);
  QV::ShapeQv* cloned = clone->GetNode();
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned, node.Get());
  EXPECT_FALSE(cloned->Shape().IsSame(node->Shape())) << "a copy of the shape";
  EXPECT_EQ(cloned->GetRefCount(), 1) << "held by the clone";
  EXPECT_EQ(node->GetRefCount(), 1) << "the source node is only borrowed";

  // A client's reference on the cloned node, given back, does not free it under the clone.
  cloned->AddRef();
  cloned->Release();
  EXPECT_EQ(clone->GetShapeQv(), cloned);

  // Copies hold their own reference; the node lives until the last of them is gone.
  {
    // Copying shares the cloned node instead of cloning it again. The three references are those
    // of `clone`, `copy` and `assigned`.
    auto* copy = new GeometricObject2dOI(clone);
    GeometricObject2dOI assigned;
    assigned.CopyOI(*clone);
    EXPECT_EQ(cloned->GetRefCount(), 3);
    // The clone was at count 0, so `held` becomes its only owner, and Reset destroys it together
    // with its reference on the node. `clone` must not be used after that.
    ComPtr<IGeometricObject2d_QV> held = HandOutAs<IGeometricObject2d_QV>(clone);
    held.Reset();
    EXPECT_EQ(cloned->GetRefCount(), 2);
    delete copy;
    EXPECT_EQ(cloned->GetRefCount(), 1);
    // The last holder still reaches the node. It goes out of scope with this block, which has to
    // close before the live count is compared.
    EXPECT_EQ(assigned.GetNode(), cloned);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live) << "the cloned node goes with its last holder";
}

TEST(GeometricObject2dOI_View, OnABRepGeometryReachesItsRootReplacesItAndClonesIt) {
  // The test owns the entity and takes the geometry from it without a reference of its own. The
  // inner block ends the view's life before the entity is released.
  QV::Entity* entity = qvtest::BRepEntity(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
  QV::BRepGeometry* geometry = qvtest::BRepOf(entity);
  {
    GeometricObject2dOI view(geometry);
    EXPECT_EQ(view.GetShapeQv(), geometry->GetShapeQv());

    // The clone holds a new B-rep geometry on a copy of the shape, and frees it with its last
    // holder; the source geometry is only borrowed.
    const int32_t geometryCount = geometry->GetRefCount();
    GeometricObject2dOI* clone = view.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetRefCount(), 0);
    QV::BRepGeometry* cloned = clone->GetBRepGeometry();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, geometry);
    EXPECT_EQ(cloned->GetRefCount(), 1) << "held by the clone";
    EXPECT_EQ(geometry->GetRefCount(), geometryCount);
    // IsPartner ignores location and orientation and compares the underlying shape, so false means
    // that the geometry was really duplicated; the next check shows that the duplicate still
    // describes the same box.
    EXPECT_FALSE(cloned->TDS().IsPartner(geometry->TDS())) << "a copy of the shape";
    EXPECT_TRUE(cloned->IsSameGeometricaly(geometry));
    EXPECT_EQ(clone->GetShapeQv(), cloned->GetShapeQv());
    {
      // A copy of the clone shares its B-rep geometry, which raises the count from 1 to 2 until
      // this block ends.
      GeometricObject2dOI copy(clone);
      EXPECT_EQ(copy.GetBRepGeometry(), cloned);
      EXPECT_EQ(cloned->GetRefCount(), 2);
    }
    delete clone;
    // `cloned` dangles by now, so only its address may be used, as a key for the lookup.
    EXPECT_FALSE(QV::RefObj::IsLive(cloned));

    // The geometry takes a new shape as its root.
    const TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
    // The root is asked for again after the call, from both the view and the geometry, since a
    // node fetched earlier need not still be the root.
    view.AttachShape(edge);
    ASSERT_NE(view.GetShapeQv(), nullptr);
    EXPECT_EQ(view.GetShapeQv(), geometry->GetShapeQv());
    EXPECT_TRUE(geometry->TDS().IsPartner(edge));
  }
  entity->Release();
}
