// IBRepEdge_QV on the edges of a box and on edges built through it: the curve it hands out, the
// curves it takes, ranges, ends, sides and p-curves, and the codes of its argument checks.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/SMat.h"
#include "interfaces/ICurve2d_QV.h"
#include "interfaces/ICurve_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/geometry/Geom2d_CurveOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/HandOut.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

// Collects the edge nodes under root in the order of the listing. The pointers are borrowed from
// the tree and hold no reference, so the root has to outlive them. A listed node that is no EdgeQv
// would enter the vector as null through the dynamic_cast, and the callers use the entries
// unchecked.
std::vector<EdgeQv*> EdgesOf(ShapeQv* root) {
  std::vector<ShapeQv*> nodes;
  root->ListSubShapes(ShapeType_Edge, nodes);
  std::vector<EdgeQv*> edges;
  for (ShapeQv* n : nodes) edges.push_back(dynamic_cast<EdgeQv*>(n));
  return edges;
}

// The first edge of the box that lies along X from the origin.
EdgeQv* EdgeAlongX(ShapeQv* root) {
  // The adaptor applies the edge's location, so the two points compared are those of the placed
  // edge and not of the stored curve.
  for (EdgeQv* e : EdgesOf(root)) {
    BRepAdaptor_Curve c(e->EdgeOc());
    const gp_Pnt a = c.Value(c.FirstParameter()), b = c.Value(c.LastParameter());
    // Two distances cannot be negative, so a sum below 1e-9 means that both ends match. The second
    // half of the test accepts an edge whose curve runs from x = 10 back to the origin. The 10 is
    // the X size of the boxes in this file and has to change with them.
    if (a.Distance(gp_Pnt(0, 0, 0)) + b.Distance(gp_Pnt(10, 0, 0)) < 1e-9 ||
        b.Distance(gp_Pnt(0, 0, 0)) + a.Distance(gp_Pnt(10, 0, 0)) < 1e-9)
      return e;
  }
  // Null tells the caller that no edge matched. The tests assert on it before they use the edge.
  return nullptr;
}

// Puts a freshly made object behind the interface I. The interface cannot be deduced from the
// argument and stands second in the template list, so callers name both types.
template <class Obj, class I>
ComPtr<I> Object(Obj* fresh) {
  return HandOutAs<I>(fresh);
}

// A null handle is allowed and gives a curve object without curve, which the tests use as an
// argument that is an object of the right kind but holds nothing.
ComPtr<ICurve_QV> CurveObject(const Handle(Geom_Curve) & c) {
  return Object<Geom_CurveOI, ICurve_QV>(new Geom_CurveOI(c));
}

ComPtr<ICurve2d_QV> Curve2dObject(const Handle(Geom2d_Curve) & c) {
  return Object<Geom2d_CurveOI, ICurve2d_QV>(new Geom2d_CurveOI(c));
}

// The curve held by the object an edge handed out.
Handle(Geom_Curve) HeldCurve(IUnknown* p) { return Geom_CurveOI::GetInverse(QueryAs<ICurve_QV>(p).Get())->Val(); }

// The ratio runs over the edge's range, 0 at its start and 1 at its end. A failing call is
// recorded as a test failure here, and the caller still gets a point, the origin if nothing was
// written.
SMat Point(IBRepEdge_QV* e, double ratio) {
  double p[3] = {0, 0, 0};
  EXPECT_EQ(e->GetPointAt(ratio, p), S_OK);
  return SMat(p);
}

}  // namespace

// Compares handles, thus the identity of the curve and not just its shape. That works for this box
// because it has no location: BRep_Tool::Curve then returns the stored curve itself.
TEST(EdgeQv_Interface, TheCurveHandedOutIsTheEdgesCurve) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  const std::vector<EdgeQv*> edges = EdgesOf(box.get());
  // A box has 12 edges, each used by two faces. The count also shows that a shared edge is listed
  // once and not 24 times in total.
  ASSERT_EQ(edges.size(), 12u);
  for (EdgeQv* e : edges) {
    ComPtr<IBRepEdge_QV> iface = Iface<IBRepEdge_QV>(e);
    // Both objects stay alive until they are compared. If the first were released before the
    // second call, the same address could come up again and the inequality would prove nothing.
    Received<IUnknown> first, second;
    ASSERT_EQ(iface->GetCurve(first.Out()), S_OK);
    ASSERT_EQ(iface->GetCurve(second.Out()), S_OK);
    double f = 0, l = 0;
    EXPECT_EQ(HeldCurve(first.Get()), BRep_Tool::Curve(e->EdgeOc(), f, l));
    // Each call makes its own object on the same curve.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(HeldCurve(second.Get()), HeldCurve(first.Get()));
  }
  // The out pointer is optional: without one the call has nothing to deliver and still succeeds.
  EXPECT_EQ(Iface<IBRepEdge_QV>(edges[0])->GetCurve(nullptr), S_OK);

  // A placed edge hands out its curve in its placement; an edge without shape an empty object.
  gp_Trsf t;
  // SetRotation sets the whole transformation, so the translation has to be put in after it. In
  // the other order the shift by (5, -2, 7) would be lost.
  t.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)), M_PI / 3);
  t.SetTranslationPart(gp_Vec(5, -2, 7));
  Held<> moved(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape().Moved(TopLoc_Location(t))));
  for (EdgeQv* e : EdgesOf(moved.get())) {
    Received<IUnknown> c;
    ASSERT_EQ(Iface<IBRepEdge_QV>(e)->GetCurve(c.Out()), S_OK);
    // For a placed edge BRep_Tool::Curve makes a transformed copy at each call, so handles cannot
    // be compared here. The test compares the points at the middle of the range instead.
    const BRepAdaptor_Curve placed(e->EdgeOc());
    const double mid = 0.5 * (placed.FirstParameter() + placed.LastParameter());
    EXPECT_LT(HeldCurve(c.Get())->Value(mid).Distance(placed.Value(mid)), 1e-9);
  }
  // The call succeeds for an edge without shape, and the object must exist even so, because
  // HeldCurve reads the handle through it. What is null is the curve inside.
  Held<EdgeQv> empty(new EdgeQv);
  Received<IUnknown> none;
  ASSERT_EQ(Iface<IBRepEdge_QV>(empty.get())->GetCurve(none.Out()), S_OK);
  EXPECT_TRUE(HeldCurve(none.Get()).IsNull());
}

TEST(EdgeQv_Interface, CurvesAreTakenFromCurveObjectsThatKeepTheirOwn) {
  // An unlimited line: the edge trims its copy, the object keeps the line.
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  // One curve object serves two edges below. The second edge gets its range from the same
  // unlimited line, which would not work if the first had trimmed the object's own curve.
  ComPtr<ICurve_QV> lineObject = CurveObject(line);
  Held<EdgeQv> a(new EdgeQv);
  ComPtr<IBRepEdge_QV> ia = Iface<IBRepEdge_QV>(a.get());
  double start[3] = {1, 0, 0}, end[3] = {4, 0, 0};
  // The line starts at the origin with unit direction along X, so the points x = 1 and x = 4 are
  // also the parameters 1 and 4. Ratio 0 has to give the first and ratio 1 the second.
  ASSERT_EQ(ia->SetCurveEnds(lineObject.Get(), start, end), S_OK);
  EXPECT_EQ(Geom_CurveOI::GetInverse(lineObject.Get())->Val(), line);
  EXPECT_TRUE(SMat::IsSame(Point(ia.Get(), 0.0), SMat(start), 1e-9, false));
  EXPECT_TRUE(SMat::IsSame(Point(ia.Get(), 1.0), SMat(end), 1e-9, false));

  Held<EdgeQv> b(new EdgeQv);
  ComPtr<IBRepEdge_QV> ib = Iface<IBRepEdge_QV>(b.get());
  // Here the ends are given as curve parameters and not as points, and GetRange has to return the
  // same two numbers.
  ASSERT_EQ(ib->SetCurveRange(lineObject.Get(), 2.0, 5.0), S_OK);
  double first = 0, last = 0;
  ASSERT_EQ(ib->GetRange(&first, &last), S_OK);
  EXPECT_DOUBLE_EQ(first, 2.0);
  EXPECT_DOUBLE_EQ(last, 5.0);
  EXPECT_EQ(Geom_CurveOI::GetInverse(lineObject.Get())->Val(), line);

  // A whole circle: one vertex node at both ends.
  Held<EdgeQv> c(new EdgeQv);
  ComPtr<IBRepEdge_QV> ic = Iface<IBRepEdge_QV>(c.get());
  // The test's reference to the curve object ends with this statement. The checks that follow
  // therefore depend on what the edge itself took from it.
  ASSERT_EQ(ic->SetCurve(CurveObject(new Geom_Circle(gp_Ax2(), 3.0)).Get()), S_OK);
  Received<IUnknown> v0, v1;
  ASSERT_EQ(ic->GetVertex(0, v0.Out()), S_OK);
  ASSERT_EQ(ic->GetVertex(1, v1.Out()), S_OK);
  EXPECT_EQ(v0.Get(), v1.Get());
  ASSERT_EQ(ic->GetRange(&first, &last), S_OK);
  // Checks the width alone, because the range of a whole circle may begin at 0 or at -2 pi. Both
  // describe the same closed edge.
  EXPECT_NEAR(last - first, 2 * M_PI, 1e-12);

  // A curve object without curve changes nothing.
  ASSERT_EQ(ic->SetCurve(CurveObject(Handle(Geom_Curve)()).Get()), S_OK);
  // A quarter of the full turn on radius 3 is (0, 3, 0), whether the range begins at 0 or at -2
  // pi. Getting this point shows that the edge still has its circle after the empty curve object.
  EXPECT_NEAR(Point(ic.Get(), 0.25).Dist(SMat(0, 3, 0)), 0.0, 1e-9);
}

TEST(EdgeQv_Interface, RangeThresholdsRowByRow) {
  Held<EdgeQv> edge(new EdgeQv);
  ComPtr<IBRepEdge_QV> iface = Iface<IBRepEdge_QV>(edge.get());
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  ComPtr<ICurve_QV> lineObject = CurveObject(line);
  // The starting range of 0 to 10 is what the refused rows below must leave in place.
  ASSERT_EQ(iface->SetCurveRange(lineObject.Get(), 0.0, 10.0), S_OK);

  // The last two fields are the range expected after the call. For a refused row that is the range
  // from before it.
  struct Row {
    double first, last;
    VARIANT_BOOL ok;
    double expectFirst, expectLast;
  };
  // The rows run in order on one edge. The two refusals come first and find 0 to 10 unchanged; the
  // accepted row comes last and leaves 2 to 6 for the check of the vertices after the loop.
  const Row rows[] = {
      {1.0, 1.0 + 5e-9, VARIANT_FALSE, 0.0, 10.0},  // below the 1e-8 threshold: nothing
      {4.0, 3.0, VARIANT_FALSE, 0.0, 10.0},
      {2.0, 6.0, VARIANT_TRUE, 2.0, 6.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.last);
    // The value 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a call that leaves the flag
    // unwritten fails the comparison.
    VARIANT_BOOL ok = 7;
    // A refused range is reported by the flag alone; the status is S_OK in both cases. A caller
    // who looks at the status only does not notice the refusal.
    EXPECT_EQ(iface->SetRange(r.first, r.last, &ok), S_OK);
    EXPECT_EQ(ok, r.ok);
    double first = 0, last = 0;
    iface->GetRange(&first, &last);
    EXPECT_DOUBLE_EQ(first, r.expectFirst);
    EXPECT_DOUBLE_EQ(last, r.expectLast);
  }
  // The vertices moved with the range.
  EXPECT_TRUE(SMat::IsSame(Point(iface.Get(), 1.0), SMat(0, 6, 0), 1e-9, false));
  // The flag may be left out. The call still takes effect, and its end of 8 is the value the last
  // check of this test expects.
  EXPECT_EQ(iface->SetRange(0.0, 8.0, nullptr), S_OK);

  // SetCurveRange needs last - 0.0001 above first.
  EXPECT_EQ(iface->SetCurveRange(lineObject.Get(), 1.0, 1.0001), DISP_E_PARAMNOTOPTIONAL);
  // With 3 and 1 the upper value less 0.0001 is 0.9999, below the first. The answer is the same
  // code as for a span that is just too short.
  EXPECT_EQ(iface->SetCurveRange(lineObject.Get(), 3.0, 1.0), DISP_E_PARAMNOTOPTIONAL);
  double first = 0, last = 0;
  iface->GetRange(&first, &last);
  // Still the 8 from the last accepted SetRange, so both refused SetCurveRange calls left the
  // range alone.
  EXPECT_DOUBLE_EQ(last, 8.0);
}

TEST(EdgeQv_Interface, EndsAndSidesOfABoxEdge) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  EdgeQv* edge = EdgeAlongX(box.get());
  ASSERT_TRUE(edge);
  ComPtr<IBRepEdge_QV> iface = Iface<IBRepEdge_QV>(edge);

  // Goes round in a circle: the end gives a vertex, the vertex gives back its end, and the other
  // vertex must be the one at 1 - end. Nodes are compared by address through GetInverse, so an
  // equal point in another node would not pass.
  for (int end : {0, 1}) {
    Received<IUnknown> v, other;
    ASSERT_EQ(iface->GetVertex(end, v.Out()), S_OK);
    EXPECT_EQ(VertexQv::GetInverse(QueryAs<IBRepVertex_QV>(v.Get()).Get()), edge->GetVertex((unsigned char)end));
    int found = -1;
    EXPECT_EQ(iface->FindVertex(v.Get(), &found), S_OK);
    EXPECT_EQ(found, end);
    ASSERT_EQ(iface->GetOtherVertex(v.Get(), other.Out()), S_OK);
    EXPECT_EQ(VertexQv::GetInverse(QueryAs<IBRepVertex_QV>(other.Get()).Get()),
              edge->GetVertex((unsigned char)(1 - end)));
  }
  // The same round trip for the two sides. It relies on the tree having put a face on each side of
  // the edge.
  for (int side : {0, 1}) {
    Received<IUnknown> f, other;
    ASSERT_EQ(iface->GetFace(side, f.Out()), S_OK);
    FaceQv* face = FaceQv::GetInverse(QueryAs<IBRepFace_QV>(f.Get()).Get());
    ASSERT_EQ(face, edge->GetFace((unsigned char)side));
    int found = -1;
    EXPECT_EQ(iface->FindFace(f.Get(), &found), S_OK);
    EXPECT_EQ(found, side);
    ASSERT_EQ(iface->GetOtherFace(f.Get(), other.Out()), S_OK);
    EXPECT_EQ(FaceQv::GetInverse(QueryAs<IBRepFace_QV>(other.Get()).Get()), edge->GetFace((unsigned char)(1 - side)));
    // The side of a surface object on the face's own surface.
    ComPtr<IUVSurface_QV> surface = Object<Geom_SurfaceOI, IUVSurface_QV>(new Geom_SurfaceOI);
    // Val() gives access to the handle inside the object, which was made empty one step earlier.
    // The box has no location, so BRep_Tool::Surface returns the stored surface itself and the
    // search can recognise it by identity.
    Geom_SurfaceOI::GetInverse(surface.Get())->Val() = BRep_Tool::Surface(face->FaceOc());
    EXPECT_EQ(iface->FindSurface(surface.Get(), &found), S_OK);
    EXPECT_EQ(found, side);
  }

  // A vertex and a face that are not the edge's.
  Held<> far(CreateTree(BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1, 1, 1).Shape()));
  // Both listings go into one vector, faces first. Its front is therefore a face and its back a
  // vertex; in the other order the two interface queries below would ask the wrong nodes.
  std::vector<ShapeQv*> nodes;
  far->ListSubShapes(ShapeType_Face, nodes);
  far->ListSubShapes(ShapeType_Vertex, nodes);
  ComPtr<IBRepFace_QV> otherFace = Iface<IBRepFace_QV>(nodes.front());
  ComPtr<IBRepVertex_QV> otherVertex = Iface<IBRepVertex_QV>(nodes.back());
  // Starts at 5 so that the -1 of an unsuccessful search is seen to be written. Not finding the
  // face is no error, hence S_OK.
  int found = 5;
  EXPECT_EQ(iface->FindFace(otherFace.Get(), &found), S_OK);
  EXPECT_EQ(found, -1);
  EXPECT_EQ(iface->FindVertex(otherVertex.Get(), &found), S_OK);
  EXPECT_EQ(found, -1);
  // For a face or vertex that does not belong to the edge there is no other one. The answer is
  // success with an empty result, which callers have to test for.
  Received<IUnknown> none;
  EXPECT_EQ(iface->GetOtherFace(otherFace.Get(), none.Out()), S_OK);
  EXPECT_FALSE(none);
  EXPECT_EQ(iface->GetOtherVertex(otherVertex.Get(), none.Out()), S_OK);
  EXPECT_FALSE(none);

  // SetVertex puts another vertex node at an end, in the node and in the OCCT edge.
  Held<VertexQv> fresh(new VertexQv);
  fresh->Set(10, 0, 0);
  // The end slot never gives its reference back.
  fresh->MarkKept();
  ASSERT_EQ(iface->SetVertex(1, Iface<IBRepVertex_QV>(fresh.get()).Get()), S_OK);
  // The first check reads the node's slot, the second searches by the OCCT shape of the new
  // vertex. Both have to change together.
  EXPECT_EQ(edge->GetVertex(1), fresh.get());
  EXPECT_EQ(edge->FindVertex(fresh->Shape()), 1);
}

TEST(EdgeQv_Interface, PCurvesOfTheSideFaces) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  EdgeQv* edge = EdgeAlongX(box.get());
  ASSERT_TRUE(edge);
  ComPtr<IBRepEdge_QV> iface = Iface<IBRepEdge_QV>(edge);
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    // The 7 in both variables makes an unwritten range visible, as neither end of this edge's
    // range is 7.
    double first = 7, last = 7;
    Received<IUnknown> c;
    ASSERT_EQ(iface->GetPCurve(side, &first, &last, c.Out()), S_OK);
    double f = 0, l = 0;
    // The handle can be compared by identity because the box stores p-curves on its faces. If none
    // were stored, OCCT would compute a new one for a plane at each call.
    const Handle(Geom2d_Curve) expected =
        BRep_Tool::CurveOnSurface(edge->EdgeOc(), edge->GetFace((unsigned char)side)->FaceOc(), f, l);
    EXPECT_EQ(Geom2d_CurveOI::GetInverse(QueryAs<ICurve2d_QV>(c.Get()).Get())->Val(), expected);
    EXPECT_DOUBLE_EQ(first, f);
    EXPECT_DOUBLE_EQ(last, l);
  }

  // A new p-curve on side 0: the same line in the face's parameter plane, another object.
  double f = 0, l = 0;
  FaceQv* face = edge->GetFace(0);
  const Handle(Geom2d_Curve) old = BRep_Tool::CurveOnSurface(edge->EdgeOc(), face->FaceOc(), f, l);
  // A copy has the same geometry but another address. The check after SetPCurve can thus tell the
  // new p-curve from the old one, while the edge stays valid because nothing moved.
  const Handle(Geom2d_Curve) copy = Handle(Geom2d_Curve)::DownCast(old->Copy());
  ASSERT_EQ(iface->SetPCurve(0, Curve2dObject(copy).Get()), S_OK);
  EXPECT_EQ(BRep_Tool::CurveOnSurface(edge->EdgeOc(), face->FaceOc(), f, l), copy);
  EXPECT_TRUE(edge->IsValid());

  // The same with its end parameters.
  const Handle(Geom2d_Curve) again = Handle(Geom2d_Curve)::DownCast(old->Copy());
  double uvStart[2], uvEnd[2];
  // Uses the f and l that the last CurveOnSurface call wrote. The old p-curve evaluated there
  // gives the (u, v) of both ends on the face.
  old->Value(f).Coord(uvStart[0], uvStart[1]);
  old->Value(l).Coord(uvEnd[0], uvEnd[1]);
  ASSERT_EQ(iface->SetPCurveRange(0, Curve2dObject(again).Get(), uvStart, uvEnd), S_OK);
  EXPECT_EQ(BRep_Tool::CurveOnSurface(edge->EdgeOc(), face->FaceOc(), f, l), again);

  // An edge without faces has no place for a p-curve: a failure, nothing set.
  Held<EdgeQv> lone(new EdgeQv);
  ComPtr<IBRepEdge_QV> ilone = Iface<IBRepEdge_QV>(lone.get());
  ASSERT_EQ(ilone->SetCurveRange(CurveObject(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0))).Get(), 0.0, 1.0), S_OK);
  const Handle(Geom2d_Curve) line2d = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  EXPECT_EQ(ilone->SetPCurve(0, Curve2dObject(line2d).Get()), E_UNEXPECTED);
  // Side 1 is a valid index but holds no face, so the code is E_UNEXPECTED. An index outside 0 and
  // 1 is answered with DISP_E_BADINDEX, as the table in the next test shows.
  EXPECT_EQ(ilone->SetPCurveRange(1, Curve2dObject(line2d).Get(), uvStart, uvEnd), E_UNEXPECTED);
  Received<IUnknown> none;
  // The two range pointers may be null. A side without p-curve is answered with success and an
  // empty result.
  EXPECT_EQ(ilone->GetPCurve(0, nullptr, nullptr, none.Out()), S_OK);
  EXPECT_FALSE(none);
}

TEST(EdgeQv_Interface, ArgumentChecksAnswerTheirRowsCodes) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  EdgeQv* edge = EdgeAlongX(box.get());
  ASSERT_TRUE(edge);
  ComPtr<IBRepEdge_QV> e = Iface<IBRepEdge_QV>(edge);
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  ComPtr<IBRepVertex_QV> vertex = Iface<IBRepVertex_QV>(edge->GetVertex(0));
  ComPtr<IBRepFace_QV> face = Iface<IBRepFace_QV>(edge->GetFace(0));
  ComPtr<ICurve_QV> curve = CurveObject(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)));
  const Handle(Geom2d_Curve) line2d = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  ComPtr<ICurve2d_QV> curve2d = Curve2dObject(line2d);
  ComPtr<ICurve2d_QV> empty2d = Curve2dObject(Handle(Geom2d_Curve)());
  // Rows that pass an out pointer share this one and write to p, q and i by reference. These
  // variables therefore have to be declared before the table and live as long as it does.
  Received<IUnknown> out;
  double p[3] = {0, 0, 0}, q[3] = {1, 0, 0};
  int i = 0;

  struct Row {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT status;
  };
  // The table also fixes the order of the checks. Where the out pointer is null the call succeeds
  // even with end or side 2, and SetVertex reports a null vertex before it looks at the end. The
  // codes for a bad index differ from method to method and belong to the interface.
  const Row rows[] = {
      {"GetPCurve side 2", [&] { return e->GetPCurve(2, nullptr, nullptr, out.Out()); }, ERROR_INVALID_INDEX},
      {"GetPCurve null out", [&] { return e->GetPCurve(2, nullptr, nullptr, nullptr); }, S_OK},
      {"GetVertex end 2", [&] { return e->GetVertex(2, out.Out()); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetVertex null out", [&] { return e->GetVertex(2, nullptr); }, S_OK},
      {"GetFace side 2", [&] { return e->GetFace(2, out.Out()); }, DISP_E_BADINDEX},
      {"GetFace side -1", [&] { return e->GetFace(-1, out.Out()); }, DISP_E_BADINDEX},
      {"SetVertex end 2", [&] { return e->SetVertex(2, vertex.Get()); }, DISP_E_BADINDEX},
      {"SetVertex null", [&] { return e->SetVertex(2, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetVertex foreign", [&] { return e->SetVertex(0, foreign.Get()); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetCurve null", [&] { return e->SetCurve(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetCurve foreign", [&] { return e->SetCurve(foreign.Get()); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetCurveEnds null end", [&] { return e->SetCurveEnds(curve.Get(), p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetCurveEnds foreign", [&] { return e->SetCurveEnds(foreign.Get(), p, q); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetCurveRange foreign", [&] { return e->SetCurveRange(foreign.Get(), 0.0, 1.0); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetPCurve null", [&] { return e->SetPCurve(0, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetPCurve side 2", [&] { return e->SetPCurve(2, curve2d.Get()); }, DISP_E_BADINDEX},
      {"SetPCurve foreign", [&] { return e->SetPCurve(0, foreign.Get()); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetPCurve without curve", [&] { return e->SetPCurve(0, empty2d.Get()); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetPCurveRange null end", [&] { return e->SetPCurveRange(0, curve2d.Get(), p, nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"SetPCurveRange side 2", [&] { return e->SetPCurveRange(2, curve2d.Get(), p, q); }, DISP_E_BADINDEX},
      {"FindVertex foreign", [&] { return e->FindVertex(foreign.Get(), &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindVertex null out", [&] { return e->FindVertex(foreign.Get(), nullptr); }, S_OK},
      {"GetOtherVertex null", [&] { return e->GetOtherVertex(nullptr, out.Out()); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindFace foreign", [&] { return e->FindFace(foreign.Get(), &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindFace a vertex", [&] { return e->FindFace(vertex.Get(), &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetOtherFace foreign", [&] { return e->GetOtherFace(foreign.Get(), out.Out()); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindSurface foreign", [&] { return e->FindSurface(foreign.Get(), &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindSurface a face node", [&] { return e->FindSurface(face.Get(), &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetPoint null", [&] { return e->GetPoint(0.0, nullptr); }, S_OK},
  };
  // Keeps the shape, the node at end 1 and the curve handle from before the calls. Many rows are
  // setters, and a setter that changed something before it refused would show up against these
  // three.
  const TopoDS_Edge before = edge->EdgeOc();
  VertexQv* end1 = edge->GetVertex(1);
  double f = 0, l = 0;
  const Handle(Geom_Curve) curveBefore = BRep_Tool::Curve(before, f, l);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The lambda runs here and not when the table is built, under the trace with the row's name,
    // so a wrong code is reported with the call that gave it.
    EXPECT_EQ(r.call(), r.status);
  }
  // None of the refused calls changed the edge.
  EXPECT_EQ(BRep_Tool::Curve(edge->EdgeOc(), f, l), curveBefore);
  EXPECT_EQ(edge->GetVertex(1), end1);
  // IsEqual compares the underlying shape, the location and the orientation, so it also notices an
  // edge that was replaced by an equal one.
  EXPECT_TRUE(edge->EdgeOc().IsEqual(before));
}
