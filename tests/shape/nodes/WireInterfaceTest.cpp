// IBRepWire_QV: the polygon initialisation, the interactive builder (vertices, edges, closing),
// lists by index and the codes of its argument checks.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "host/linalg/PointArrayOI.h"
#include "host/linalg/SMat.h"
#include "platform/com/HandOut.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;

namespace {

ComPtr<IPointArray_QV> Points(const std::vector<SMat>& points) {
  // An object made with true has an array to add to. One made with false is used further down as
  // an input that InitPolygon refuses.
  auto* object = new PointArrayOI(true);
  for (const SMat& p : points) object->GetArr()->Add(p);
  return HandOutAs<IPointArray_QV>(object);
}

SMat PointOf(const VertexQv* v) {
  // Pnt applies the vertex's location, so this is the placed point and not the raw one of the
  // TShape.
  const gp_Pnt p = BRep_Tool::Pnt(v->VertexOc());
  return SMat(p.X(), p.Y(), p.Z());
}

// A new vertex node at the point (the caller's reference). Each one goes to an edge's end slot,
// which never gives its reference back: the node is marked as kept for the leak checker.
VertexQv* VertexAt(double x, double y, double z) {
  auto* v = new VertexQv;
  v->Set(x, y, z);
  v->MarkKept();
  return v;
}

}  // namespace

// Each row initialises a fresh wire node from the points. An open polygon runs through every
// point in order; a closed one of three or more points closes back to the first.
TEST(WireQv_Interface, InitPolygonBuildsTheWireThroughThePoints) {
  // The point e lies at z = 1, off the plane of the others, so the open polygon with five points
  // also covers a wire that is not flat.
  const SMat a(0, 0, 0), b(4, 0, 0), c(4, 3, 0), d(0, 3, 0), e(-2, 1, 1);
  struct Row {
    const char* what;
    std::vector<SMat> points;
    VARIANT_BOOL closed;
    int edges;
    bool isClosed;
    std::vector<SMat> vertices;  // in wire order
  };
  // Two points cannot enclose anything, so closing them is ignored: one edge and an open wire. An
  // open polygon has one vertex more than edges, while a closed one has equally many because the
  // last edge ends at the first vertex.
  const Row rows[] = {
      {"two points, closed", {a, b}, VARIANT_TRUE, 1, false, {a, b}},
      {"five points, open", {a, b, c, d, e}, VARIANT_FALSE, 4, false, {a, b, c, d, e}},
      {"four points, closed", {a, b, c, d}, VARIANT_TRUE, 4, true, {a, b, c, d}},
      {"three points, closed", {a, b, c}, VARIANT_TRUE, 3, true, {a, b, c}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Held<WireQv> wire(new WireQv);
    ComPtr<IBRepWire_QV> iface = Iface<IBRepWire_QV>(wire.get());
    ASSERT_EQ(iface->InitPolygon(Points(r.points).Get(), r.closed), S_OK);
    EXPECT_EQ(wire->GetEdgeCount(), r.edges);
    EXPECT_EQ(ShapeAdaptor::GetCount(wire->Shape(), TopAbs_EDGE), r.edges);
    // Starting from 7 shows that the call really writes its answer. That answer is 1 for closed
    // and not VARIANT_TRUE, which is -1, so callers should test it against zero.
    VARIANT_BOOL closed = 7;
    ASSERT_EQ(iface->IsClosed(&closed), S_OK);
    EXPECT_EQ(closed, r.isClosed ? 1 : 0);
    ASSERT_EQ(wire->GetVertexCount(), int(r.vertices.size()));
    for (size_t i = 0; i < r.vertices.size(); ++i)
      EXPECT_TRUE(SMat::IsSame(PointOf(wire->GetVertex(int(i))), r.vertices[i], 1e-9, false)) << i;
  }
}

TEST(WireQv_Interface, InitPolygonRefusesWhatItCannotRead) {
  Held<WireQv> wire(CreateTree<WireQv>(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Wire()));
  ComPtr<IBRepWire_QV> iface = Iface<IBRepWire_QV>(wire.get());
  // This is compared once after the whole series, so it covers the calls that do nothing with S_OK
  // as well as those that fail: neither may change the wire.
  const TopoDS_Shape before = wire->Shape();
  EXPECT_EQ(iface->InitPolygon(nullptr, VARIANT_TRUE), S_OK);
  EXPECT_EQ(iface->InitPolygon(Points({SMat(5, 5, 5)}).Get(), VARIANT_TRUE), S_OK);
  // Points that all coincide make no polygon: open, as for fewer than two points, nothing is done;
  // closed, the maker hands back no wire.
  const SMat p(5, 5, 5), q(5, 5, 5 + 1e-9);
  EXPECT_EQ(iface->InitPolygon(Points({p, q}).Get(), VARIANT_TRUE), S_OK);
  EXPECT_EQ(iface->InitPolygon(Points({p, q, p, q}).Get(), VARIANT_FALSE), S_OK);
  // Three points with the closed flag go to the closed polygon maker and fail there, whereas the
  // two points above are treated as open and pass quietly.
  EXPECT_EQ(iface->InitPolygon(Points({p, q, p}).Get(), VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_EQ(iface->InitPolygon(ForeignShape::Make<IPointArray_QV>().Get(), VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_EQ(iface->InitPolygon(HandOutAs<IPointArray_QV>(new PointArrayOI(false)).Get(), VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_TRUE(wire->Shape().IsEqual(before));
  EXPECT_EQ(wire->GetEdgeCount(), 1);
}

// The builder: vertex by vertex, then closing; each new edge handed out is the wire's.
TEST(WireQv_Interface, TheBuilderMakesEdgesFromVerticesAndClosesTheWire) {
  Held<WireQv> wire(new WireQv);
  ComPtr<IBRepWire_QV> iface = Iface<IBRepWire_QV>(wire.get());
  Held<VertexQv> v0(VertexAt(0, 0, 0)), v1(VertexAt(5, 0, 0)), v2(VertexAt(5, 5, 0));
  // The fake address is a marker and is not dereferenced. If the first vertex wrote to the output,
  // even a null, the comparison below would fail.
  IBRepEdge_QV* edge = reinterpret_cast<IBRepEdge_QV*>(1);
  ASSERT_EQ(iface->AddVertex(Iface<IBRepVertex_QV>(v0.get()).Get(), &edge), S_OK);
  EXPECT_EQ(edge, reinterpret_cast<IBRepEdge_QV*>(1)) << "the first vertex makes no edge";
  for (VertexQv* v : {v1.get(), v2.get()}) {
    edge = nullptr;
    ASSERT_EQ(iface->AddVertex(Iface<IBRepVertex_QV>(v).Get(), &edge), S_OK);
    // AddVertex hands out a reference with the edge. Attach takes it over without adding another,
    // so it is given back at the end of each round.
    ComPtr<IBRepEdge_QV> held = ComPtr<IBRepEdge_QV>::Attach(edge);
    ASSERT_TRUE(edge);
    EXPECT_EQ(EdgeQv::GetInverse(edge), wire->GetEdges().back());
    // End 1 is the end of the edge, so the new vertex comes last and the edge runs from the
    // previous vertex towards it.
    EXPECT_EQ(EdgeQv::GetInverse(edge)->FindVertex(v), 1);
  }
  // A vertex already in the wire and a foreign object make nothing.
  edge = nullptr;
  // Both calls answer S_OK although they add nothing, so a caller has to look at the edge pointer
  // to learn whether one was made.
  EXPECT_EQ(iface->AddVertex(Iface<IBRepVertex_QV>(v1.get()).Get(), &edge), S_OK);
  EXPECT_EQ(iface->AddVertex(ForeignShape::Make<IBRepVertex_QV>().Get(), &edge), S_OK);
  EXPECT_FALSE(edge);
  EXPECT_EQ(wire->GetEdgeCount(), 2);

  VARIANT_BOOL closed = 7;
  iface->IsClosed(&closed);
  EXPECT_EQ(closed, 0);
  ASSERT_EQ(iface->CloseWire(&edge), S_OK);
  ComPtr<IBRepEdge_QV> closing = ComPtr<IBRepEdge_QV>::Attach(edge);
  ASSERT_TRUE(edge);
  // The closing edge runs from v2 back to v0, so the first vertex of the wire is its end. Three
  // vertices now have three edges.
  EXPECT_EQ(EdgeQv::GetInverse(edge)->FindVertex(v0.get()), 1);
  iface->IsClosed(&closed);
  EXPECT_EQ(closed, 1);
  int n = -1;
  iface->GetEdgeCount(&n);
  EXPECT_EQ(n, 3);
  iface->GetVertexCount(&n);
  EXPECT_EQ(n, 3);
  // A closed wire takes no new edge.
  edge = nullptr;
  EXPECT_EQ(iface->AddNewEdge(VARIANT_TRUE, &edge), S_OK);
  EXPECT_FALSE(edge);
  EXPECT_EQ(wire->GetEdgeCount(), 3);

  // Positions by index and by node.
  for (int i = 0; i < 3; ++i) {
    // Each handed out pointer goes into its own ComPtr within the round. The raw edge variable is
    // reused, so a reference left in it would be lost on the next pass.
    IBRepVertex_QV* v = nullptr;
    ASSERT_EQ(iface->GetVertex(i, &v), S_OK);
    ComPtr<IBRepVertex_QV> heldVertex = ComPtr<IBRepVertex_QV>::Attach(v);
    int at = -1;
    EXPECT_EQ(iface->FindVertex(v, &at), S_OK);
    EXPECT_EQ(at, i);
    ASSERT_EQ(iface->GetEdge(i, &edge), S_OK);
    ComPtr<IBRepEdge_QV> heldEdge = ComPtr<IBRepEdge_QV>::Attach(edge);
    EXPECT_EQ(iface->FindEdge(edge, &at), S_OK);
    EXPECT_EQ(at, i);
    // The value 7 stands for "not written yet". The answer is then compared with the wire's own
    // state, translated to the interface's enumeration.
    ThreeState_QV reversed = ThreeState_QV(7);
    EXPECT_EQ(iface->IsEdgeReversed(i, &reversed), S_OK);
    EXPECT_EQ(reversed, TriStateAlg::ToQv(wire->IsEdgeReversed(i)));
  }
}

TEST(WireQv_Interface, AddNewEdgeAndAddEdge) {
  Held<WireQv> wire(new WireQv);
  ComPtr<IBRepWire_QV> iface = Iface<IBRepWire_QV>(wire.get());
  IBRepEdge_QV* first = nullptr;
  ASSERT_EQ(iface->AddNewEdge(VARIANT_TRUE, &first), S_OK);
  ComPtr<IBRepEdge_QV> heldFirst = ComPtr<IBRepEdge_QV>::Attach(first);
  ASSERT_TRUE(first);
  EXPECT_EQ(wire->GetEdgeCount(), 1);
  EXPECT_EQ(wire->GetVertexCount(), 2);
  // A null output is allowed and the edge is still added. It shares one vertex with the first
  // edge, so the count goes from 2 to 3 and not to 4.
  ASSERT_EQ(iface->AddNewEdge(VARIANT_FALSE, nullptr), S_OK);
  EXPECT_EQ(wire->GetEdgeCount(), 2);
  EXPECT_EQ(wire->GetVertexCount(), 3);

  // An edge that meets the wire's end joins it; one apart from it does not, and says why.
  Held<VertexQv> p(VertexAt(1, 2, 3)), q(VertexAt(7, 7, 7)), r(VertexAt(8, 8, 8));
  // The edge is built on the very vertex node at the wire's end, not on another one at the same
  // place. The other edge shares no vertex with the wire.
  Held<EdgeQv> meets(new EdgeQv(wire->GetEndVertex(1), p.get()));
  Held<EdgeQv> apart(new EdgeQv(q.get(), r.get()));
  VARIANT_BOOL ok = 7;
  ASSERT_EQ(iface->AddEdge(Iface<IBRepEdge_QV>(meets.get()).Get(), &ok), S_OK);
  EXPECT_EQ(ok, VARIANT_TRUE);
  EXPECT_EQ(wire->GetEdges().back(), meets.get());
  // A refused edge is not a failed call: the status is S_OK, the flag is VARIANT_FALSE and the
  // reason goes to the error list.
  ASSERT_EQ(iface->AddEdge(Iface<IBRepEdge_QV>(apart.get()).Get(), &ok), S_OK);
  EXPECT_EQ(ok, VARIANT_FALSE);
  EXPECT_GT(QV::theState.GetErrorCount(), 0);
  EXPECT_EQ(wire->GetEdgeCount(), 3);
}

TEST(WireQv_Interface, ArgumentChecksAnswerTheirRowsCodes) {
  // The wire has two vertices and one edge, so vertex 2 and edge 1 are the first indices past the
  // end.
  Held<WireQv> wire(CreateTree<WireQv>(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Wire()));
  ComPtr<IBRepWire_QV> w = Iface<IBRepWire_QV>(wire.get());
  IBRepVertex_QV* vertex = nullptr;
  IBRepEdge_QV* edge = nullptr;
  VARIANT_BOOL ok = 7;
  int i = 0;
  struct Row {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT status;
  };
  // The rows also fix the order of the checks. A null output for GetVertex, GetEdge and FindVertex
  // gives S_OK even with index 9 or a null vertex, so the output is looked at before the other
  // argument.
  const Row rows[] = {
      {"GetVertex -1", [&] { return w->GetVertex(-1, &vertex); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetVertex count", [&] { return w->GetVertex(2, &vertex); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetVertex null out", [&] { return w->GetVertex(9, nullptr); }, S_OK},
      {"GetEdge count", [&] { return w->GetEdge(1, &edge); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetEdge null out", [&] { return w->GetEdge(9, nullptr); }, S_OK},
      {"AddEdge null", [&] { return w->AddEdge(nullptr, &ok); }, DISP_E_PARAMNOTOPTIONAL},
      {"AddEdge foreign", [&] { return w->AddEdge(ForeignShape::Make<IBRepEdge_QV>().Get(), &ok); },
       DISP_E_PARAMNOTOPTIONAL},
      {"AddVertex null", [&] { return w->AddVertex(nullptr, &edge); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindVertex foreign", [&] { return w->FindVertex(ForeignShape::Make<IBRepVertex_QV>().Get(), &i); },
       DISP_E_PARAMNOTOPTIONAL},
      {"FindVertex null out", [&] { return w->FindVertex(nullptr, nullptr); }, S_OK},
      {"FindEdge null", [&] { return w->FindEdge(nullptr, &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"IsClosed null", [&] { return w->IsClosed(nullptr); }, S_OK},
      {"IsEdgeReversed null", [&] { return w->IsEdgeReversed(0, nullptr); }, S_OK},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.call(), r.status);
  }
  // The refused AddEdge calls must leave their flag alone, so it still holds the starting 7.
  EXPECT_EQ(ok, 7);
  EXPECT_EQ(wire->GetEdgeCount(), 1);
}
