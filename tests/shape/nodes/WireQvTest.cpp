/*
 * Checks WireQv nodes against the OCCT wires they stand for: small wires are built by hand,
 * CreateTree turns them into node trees, and the node lists, orientations and numbers are compared
 * with what OCCT's own explorers report. The helpers in the first anonymous namespace make the
 * input shapes and read points back, and later groups of tests go on to change the trees by
 * splitting, copying, spoiling or extending them. Errors are collected in the global theState, so
 * tests that compare messages clear it before the call they measure. Several tests also read
 * reference counts, which makes the order of taking, replacing and releasing nodes part of what
 * they check.
 */
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/Wire2dQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Errors;
using qvtest::Held;
using qvtest::Message;
using qvtest::SkipUnbuilt;

namespace {

// Corners of a square of side 10 in the XY plane, in order around it. Neighbours lie 10 apart, so
// the tight distance checks below can't take one corner for another.
const gp_Pnt A(0, 0, 0), B(10, 0, 0), C(10, 10, 0), D(0, 10, 0);

// Consecutive edges share one OCCT vertex. Closing adds an edge from the last point to the first
// but no vertex, so {A, B, C} gives two edges and three vertices when open, three edges and three
// vertices when closed. Fewer than two points leave the maker without a wire, and Wire() then
// throws.
TopoDS_Wire Polyline(const std::vector<gp_Pnt>& points, bool closed) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const gp_Pnt& p : points) polygon.Add(p);
  if (closed) polygon.Close();
  return polygon.Wire();
}

// Each call makes vertices of its own. Two segments that meet at a point share nothing until a
// wire maker or WireQv::AddEdge joins them.
TopoDS_Edge Segment(const gp_Pnt& from, const gp_Pnt& to) { return BRepBuilderAPI_MakeEdge(from, to).Edge(); }

// A-B, then an edge made from C to B (the wire uses it backwards), then C-D.
TopoDS_Wire WireWithBackwardEdge() {
  // The maker joins each edge to the wire built so far by the position of its ends, so the edges
  // have to be added in an order in which each one touches the previous ones. C-B touches at B,
  // its own end, and is therefore stored reversed; the wire still runs A, B, C, D.
  BRepBuilderAPI_MakeWire maker;
  maker.Add(Segment(A, B));
  maker.Add(Segment(C, B));
  maker.Add(Segment(C, D));
  return maker.Wire();
}

// Gives a null face when no face lies on such a surface. IsKind also accepts surface types derived
// from the one asked for.
TopoDS_Face FirstFaceOn(const TopoDS_Shape& solid, const Handle(Standard_Type) & surfaceType) {
  for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    if (BRep_Tool::Surface(f)->IsKind(surfaceType)) return f;
  }
  return TopoDS_Face();
}

// The shape must contain a wire: Current() throws when the explorer has found nothing.
TopoDS_Wire FirstWire(const TopoDS_Shape& s) { return TopoDS::Wire(TopExp_Explorer(s, TopAbs_WIRE).Current()); }

// The side face of a cylinder of radius 5 and height 10: two circles joined by a seam used twice.
TopoDS_Face CylinderSide() {
  return FirstFaceOn(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape(), STANDARD_TYPE(Geom_CylindricalSurface));
}

// The side face of a cone of base radius 5 with its apex at (0, 0, 10): the base circle, the seam
// twice and a degenerated edge at the apex.
TopoDS_Face ConeSide() {
  return FirstFaceOn(BRepPrimAPI_MakeCone(5.0, 0.0, 10.0).Shape(), STANDARD_TYPE(Geom_ConicalSurface));
}

// A degenerated edge has no extent in space, as at the tip of a cone. The result is a null edge
// when the shape has none.
TopoDS_Edge FirstDegeneratedEdge(const TopoDS_Shape& s) {
  for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next())
    if (BRep_Tool::Degenerated(TopoDS::Edge(ex.Current()))) return TopoDS::Edge(ex.Current());
  return TopoDS_Edge();
}

// Copies the coordinates out through Get, so the point doesn't follow later changes of the node.
// The node must not be null.
gp_Pnt PointOf(const VertexQv* v) {
  SMat p;
  v->Get(p);
  return gp_Pnt(p[0], p[1], p[2]);
}

// The OCCT edges of a wire in connection order, with the orientation the wire uses them in.
std::vector<TopoDS_Edge> ConnectionOrder(const TopoDS_Wire& w) {
  // BRepTools_WireExplorer steps from edge to edge through shared vertices, while TopExp_Explorer
  // visits edges as they are stored. Tests of list order use this helper; tests of the edge index
  // map use TopExp_Explorer, because the map's numbers follow storage.
  std::vector<TopoDS_Edge> out;
  for (BRepTools_WireExplorer ex(w); ex.More(); ex.Next()) out.push_back(ex.Current());
  return out;
}

// The wire's vertex nodes at the points given, in order.
void ExpectVertexPoints(const WireQv* wire, const std::vector<gp_Pnt>& points) {
  // A failed ASSERT leaves this helper but not the test that called it. It's needed here so that
  // the loop doesn't index past either list.
  ASSERT_EQ(wire->GetVertexCount(), int(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_LT(PointOf(wire->GetVertex(int(i))).Distance(points[i]), 1e-9) << "vertex " << i;
}

std::string LastError() { return theState.GetLastError().text; }

// The samples of an edge run from one of its end vertices to the other.
void ExpectSamplesBetweenEnds(const double* samples, int n, const EdgeQv* edge) {
  // The samples are packed as x, y, z triples, so the last of n points starts at 3n - 3; with n =
  // 2 that is index 3. A single point could not stand for both ends.
  ASSERT_GE(n, 2);
  const gp_Pnt first(samples[0], samples[1], samples[2]);
  const gp_Pnt last(samples[3 * n - 3], samples[3 * n - 2], samples[3 * n - 1]);
  const gp_Pnt p0 = PointOf(edge->GetVertex(0)), p1 = PointOf(edge->GetVertex(1));
  // Both pairings of the ends are tried and the better one counts, so the samples may run either
  // way along the edge. Adding the two distances before comparing stops a match where both samples
  // lie at the same vertex.
  EXPECT_LT(std::min(first.Distance(p0) + last.Distance(p1), first.Distance(p1) + last.Distance(p0)), 1e-9);
}

}  // namespace

// ---- Building from OCCT ------------------------------------------------------------------------

TEST(WireQv_FromOcct, ListsInConnectionOrder) {
  // An open wire of n edges lists n + 1 vertices and a closed one n, which is why the triangle row
  // has three of each while the open rows have three edges and four vertices.
  struct Row {
    const char* name;
    TopoDS_Wire wire;
    std::vector<gp_Pnt> vertices;  // in wire order
    std::vector<bool> reversed;    // how the wire uses each edge
    bool closed;
  };
  const Row rows[] = {
      {"open polyline", Polyline({A, B, C, D}, false), {A, B, C, D}, {false, false, false}, false},
      {"closed polygon", Polyline({A, B, C}, true), {A, B, C}, {false, false, false}, true},
      {"middle edge used backwards", WireWithBackwardEdge(), {A, B, C, D}, {false, true, false}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Held<WireQv> wire(CreateTree<WireQv>(row.wire));
    ASSERT_TRUE(wire);
    const std::vector<TopoDS_Edge> occt = ConnectionOrder(row.wire);
    ASSERT_EQ(wire->GetEdgeCount(), int(occt.size()));
    ExpectVertexPoints(wire.get(), row.vertices);
    EXPECT_EQ(wire->IsClosed(), row.closed);
    for (int i = 0; i < wire->GetEdgeCount(); ++i) {
      EdgeQv* e = wire->GetEdge(i);
      EXPECT_TRUE(e->IsSame(occt[size_t(i)])) << "edge " << i;
      // The edge runs between its two neighbours in the vertex list.
      VertexQv* start = wire->GetVertex(i);
      // The modulus closes the loop: edge 2 of the triangle ends at vertex 3 % 3 = 0, while edge 2
      // of an open polyline with four vertices ends at 3 % 4 = 3.
      VertexQv* end = wire->GetVertex((i + 1) % wire->GetVertexCount());
      // The comparison has to ignore direction. The middle edge of the third row was made from C
      // to B, whereas the vertex list gives B before C.
      EXPECT_TRUE(e->IsSameUnOriented(start, end)) << "edge " << i;
      EXPECT_EQ(wire->IsEdgeReversed(i), row.reversed[size_t(i)] ? ETri_True : ETri_False) << "edge " << i;
      // The look-up by node and the look-up by index must give the same answer.
      EXPECT_EQ(wire->IsEdgeReversed(e), wire->IsEdgeReversed(i));
    }
    EXPECT_TRUE(wire->IsValid()) << ::testing::PrintToString(Errors());
  }
}

TEST(WireQv_FromOcct, SharedNodesListedOnceInTheAssembly) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C, D}, true)));
  ASSERT_TRUE(wire);
  ShellQv* shell = wire->GetAssemblyShell(false);
  ASSERT_NE(shell, nullptr);
  // Comparing the vectors compares node pointers and their order, so the shell must list the very
  // nodes of the wire, each once, and not equal copies of them.
  EXPECT_EQ(shell->GetEdges(), wire->GetEdges());
  EXPECT_EQ(shell->GetVertices(), wire->GetVertices());
  for (int i = 0; i < 4; ++i) {
    // Consecutive edges hold the one node of their shared OCCT vertex.
    EXPECT_GE(wire->GetEdge(i)->FindSharedVertex(wire->GetEdge((i + 1) % 4)), 0) << i;
    // Going from the OCCT vertex back through the shell must lead to the node that the wire lists.
    EXPECT_EQ(shell->FindVertex(wire->GetVertex(i)->VertexOc()), wire->GetVertex(i));
  }
  // A shell that lists nothing is filled from the wire when asked for through the wire.
  shell->RemoveAll();
  // The same shell object has to come back, refilled, rather than a new one in its place.
  EXPECT_EQ(wire->GetShellUpdate(), shell);
  EXPECT_EQ(shell->GetEdges(), wire->GetEdges());
  EXPECT_EQ(shell->GetVertices().size(), 4u);
}

TEST(WireQv_FromOcct, UpdateHandsTheOcctEdgesOutByPosition) {
  const TopoDS_Wire occt = Polyline({A, B, C}, true);
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  // The copy is a wire of the same layout. A polyline is stored in the order in which it was
  // built, so the explorer's edge i belongs to edge node i.
  const TopoDS_Shape copy = ShapeAdaptor::Clone(occt);
  wire->AssignShape(copy);
  wire->Update();
  TopExp_Explorer ex(copy, TopAbs_EDGE);
  for (int i = 0; i < 3; ++i, ex.Next()) {
    EdgeQv* e = wire->GetEdge(i);
    EXPECT_TRUE(e->IsSame(ex.Current())) << i;
    // IsSame compares the underlying shape and the location but not the orientation, so that needs
    // a check of its own.
    EXPECT_EQ(e->Shape().Orientation(), ex.Current().Orientation()) << i;
    // Both ends are checked, since an edge with its vertices exchanged would still pass the test
    // of the edge alone.
    for (unsigned char end = 0; end < 2; ++end) {
      TopoDS_Vertex v;
      TopoDS_EdgeAdaptor::GetVertex(TopoDS::Edge(ex.Current()), end, v);
      EXPECT_TRUE(e->GetVertex(end)->IsSame(v)) << i << " end " << int(end);
    }
  }
}

TEST(WireQv_FromOcct, DegeneratedEdgeGetsNoNodeButANumber) {
  const TopoDS_Wire occt = FirstWire(ConeSide());
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  ASSERT_TRUE(wire);
  // The OCCT wire holds four edge uses: the circle, the seam in both directions and the
  // degenerated edge. The two seam uses share one node and the degenerated edge has none, which
  // leaves two.
  EXPECT_EQ(wire->GetEdgeCount(), 2) << "the circle and the seam";
  const EdgeIndexMapQv* map = wire->GetEdgeIndexMap();
  ASSERT_NE(map, nullptr);
  // k counts each use, the skipped one included, so the degenerated edge leaves a gap in the map's
  // numbers instead of shifting those after it. Both numbers of the seam lead to the same node,
  // giving three entries for two nodes.
  int k = 0;
  for (TopExp_Explorer ex(occt, TopAbs_EDGE); ex.More(); ex.Next(), ++k) {
    const auto it = map->find(int16_t(k));
    if (BRep_Tool::Degenerated(TopoDS::Edge(ex.Current()))) {
      EXPECT_EQ(it, map->end()) << "edge " << k;
    } else {
      ASSERT_NE(it, map->end()) << "edge " << k;
      EXPECT_TRUE(it->second->IsSame(ex.Current())) << "edge " << k;
    }
  }
  // Makes sure that the loop really met all four uses; an empty or shorter wire would otherwise
  // pass unnoticed.
  EXPECT_EQ(k, 4);
}

TEST(WireQv_FromOcct, ApexWire) {
  const TopoDS_Edge apexEdge = FirstDegeneratedEdge(ConeSide());
  TopoDS_Wire occt;
  // BRep_Builder adds the edge as it is, without looking for a connection or a curve, which suits
  // a wire made of nothing but a degenerated edge.
  BRep_Builder().MakeWire(occt);
  BRep_Builder().Add(occt, apexEdge);
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  ASSERT_TRUE(wire);
  EXPECT_TRUE(wire->IsApex());
  EXPECT_EQ(wire->GetEdgeCount(), 0);
  ASSERT_EQ(wire->GetVertexCount(), 1);
  EXPECT_LT(PointOf(wire->GetVertex(0)).Distance(gp_Pnt(0, 0, 10)), 1e-7);
  ASSERT_NE(wire->GetEdgeIndexMap(), nullptr);
  // The map exists but holds nothing: the only OCCT edge of this wire has no node that a number
  // could lead to.
  EXPECT_TRUE(wire->GetEdgeIndexMap()->empty());

  Dictionary d;
  EXPECT_TRUE(wire->Execute("WireQv_GetFirstVertex", &d));
  EXPECT_EQ(d.GetPointer("VertexQv"), wire->GetVertex(0));
  EXPECT_TRUE(wire->Execute("GetType", &d)) << "other commands reach the base";
  EXPECT_EQ(d.GetInt("ShapeType_QV"), ShapeType_Wire);

  // Any other wire answers the command without a vertex.
  Held<WireQv> square(CreateTree<WireQv>(Polyline({A, B, C}, true)));
  // A fresh dictionary is used because the first one still holds the VertexQv entry of the apex
  // wire.
  Dictionary none;
  EXPECT_TRUE(square->Execute("WireQv_GetFirstVertex", &none));
  EXPECT_FALSE(none.Has("VertexQv"));
}

TEST(WireQv_FromOcct, PlacementReachesTheEdges) {
  const TopoDS_Wire occt = Polyline({A, B, C}, true);
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 5));
  // Moved keeps the underlying shape and changes the location alone. IsSame takes the location
  // into account, so an edge node left at its old place would fail the checks below.
  const TopoDS_Shape moved = occt.Moved(TopLoc_Location(shift));
  wire->CopyAttributes(moved);
  EXPECT_TRUE(wire->IsSame(moved));
  TopExp_Explorer ex(moved, TopAbs_EDGE);
  for (int i = 0; i < 3; ++i, ex.Next()) EXPECT_TRUE(wire->GetEdge(i)->IsSame(ex.Current())) << i;
  // A shape that isn't a wire is refused with an exception, here an edge.
  EXPECT_THROW(wire->CopyAttributes(Segment(A, B)), Standard_TypeMismatch);
}

TEST(WireQv_FromOcct, PlacementReachesEdgesThatShareTheirTShape) {
  // A square whose opposite edges are one edge placed twice (as files that instance their
  // geometry hold them): each edge node takes its own placed edge.
  const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex(A).Vertex(), b = BRepBuilderAPI_MakeVertex(B).Vertex();
  gp_Trsf up;
  up.SetTranslation(gp_Vec(0, 10, 0));
  const TopLoc_Location above(up);
  const TopoDS_Edge bottom = BRepBuilderAPI_MakeEdge(a, b).Edge();
  // Shares its underlying shape with the bottom edge but lies 10 higher in Y. It is reversed so
  // that the four edges run round the square instead of both running from left to right.
  const TopoDS_Edge top = TopoDS::Edge(bottom.Moved(above).Reversed());
  TopoDS_Wire occt;
  BRep_Builder builder;
  builder.MakeWire(occt);
  builder.Add(occt, bottom);
  // The side edges must use the moved vertices themselves. The top edge's ends are the bottom's
  // vertices under the location "above", and new vertices at the same points would leave the wire
  // unconnected.
  builder.Add(occt, BRepBuilderAPI_MakeEdge(b, TopoDS::Vertex(b.Moved(above))).Edge());
  builder.Add(occt, top);
  builder.Add(occt, BRepBuilderAPI_MakeEdge(TopoDS::Vertex(a.Moved(above)), a).Edge());
  // Checks the hand-made input first, so that a later failure points at the node tree and not at a
  // badly joined square.
  ASSERT_TRUE(BRepCheck_Analyzer(BRepBuilderAPI_MakeFace(occt, true).Face()).IsValid());
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  ASSERT_EQ(wire->GetEdgeCount(), 4);
  std::vector<TopoDS_Shape> before;
  for (const EdgeQv* e : wire->GetEdges()) before.push_back(e->Shape());
  // The precondition of the test: edges 0 and 2 are partners, with one underlying shape, yet not
  // the same, as their locations differ. Matching by the underlying shape alone could give both
  // nodes the same placed edge.
  ASSERT_TRUE(before[0].IsPartner(before[2]) && !before[0].IsSame(before[2]));

  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 5));
  const TopLoc_Location placed(shift);
  wire->CopyAttributes(occt.Moved(placed));
  // The expected shapes come from those saved before the call, because CopyAttributes changes what
  // the nodes hold. Edge 2 must end up shifted by both (0, 10, 0) and (0, 0, 5).
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(wire->GetEdge(i)->IsSame(before[size_t(i)].Moved(placed))) << i;
}

TEST(WireQv_FromOcct, InitBuildsTheListsOfAWireGivenOnlyItsShape) {
  Held<WireQv> wire(new WireQv);
  wire->AttachShape(Polyline({A, B, C, D}, true));
  EXPECT_FALSE(wire->IsInitOK());
  // Attaching a shape doesn't build the lists; Init does. That is why IsInitOK is false just
  // before this call and true after it.
  EXPECT_EQ(wire->Init(nullptr), ShapeQv::InitDone);
  EXPECT_TRUE(wire->IsInitOK());
  EXPECT_EQ(wire->GetEdgeCount(), 4);
  EXPECT_EQ(wire->GetVertexCount(), 4);
  EXPECT_TRUE(wire->IsUpToDate());
  // A change of an edge makes the wire out of date again.
  wire->GetEdge(2)->SetModifiedNow();
  EXPECT_TRUE(wire->IsOutOfDate());
  // The wire's time may not be earlier than that of its newest edge, or the change just made would
  // go unseen.
  EXPECT_GE(wire->UpdateModifiedTime(), wire->GetEdge(2)->GetTimeModified());
}

TEST(WireQv_FromOcct, EntityReachesEveryEdgeAndVertex) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  Entity* entity = new Entity;
  wire->AttachEntity(entity);
  for (EdgeQv* e : wire->GetEdges()) EXPECT_EQ(e->GetEntity(), entity);
  for (VertexQv* v : wire->GetVertices()) EXPECT_EQ(v->GetEntity(), entity);
  // A null entity detaches the one held. The test gives up its own reference only afterwards, so
  // the pointer stays good for all the comparisons above.
  wire->AttachEntity(nullptr);
  for (EdgeQv* e : wire->GetEdges()) EXPECT_EQ(e->GetEntity(), nullptr);
  entity->Release();
}

// ---- Look-ups and ancestors --------------------------------------------------------------------

TEST(WireQv_LookUp, EdgesVerticesAndCounterparts) {
  const TopoDS_Wire occt = WireWithBackwardEdge();
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  const std::vector<TopoDS_Edge> edges = ConnectionOrder(occt);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1, 0, 0));
  // The same underlying edge as edge 1, placed 1 further along X. It tells the two ways of
  // matching apart: with the location it isn't found, without it it is.
  const TopoDS_Edge elsewhere = TopoDS::Edge(edges[1].Moved(TopLoc_Location(shift)));

  EXPECT_EQ(wire->FindEdge(edges[1]), 1);
  EXPECT_EQ(wire->FindEdge(elsewhere), -1);
  EXPECT_EQ(wire->FindEdge2(elsewhere, false), nullptr);
  EXPECT_EQ(wire->FindEdge2(elsewhere, true), wire->GetEdge(1)) << "the TShape alone";
  // The cast selects the overload that takes a node; a null node is simply not found.
  EXPECT_EQ(wire->FindEdge(static_cast<ShapeQv*>(nullptr)), -1);

  // The counterpart carries the orientation the wire uses the edge in.
  EXPECT_EQ(wire->GetThisWireEdgeCounterpart(1).Orientation(), TopAbs_REVERSED);
  EXPECT_EQ(wire->GetThisWireEdgeCounterpart(0).Orientation(), TopAbs_FORWARD);
  // Index 7 is past the three edges. The answer is a default-made edge, which is null and has the
  // orientation EXTERNAL, so it can't be mistaken for a forward or reversed use.
  const TopoDS_Edge none = wire->GetThisWireEdgeCounterpart(7);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(none.Orientation(), TopAbs_EXTERNAL);

  // The point lies 1e-4 above C, between the two tolerances: 1e-3 reaches vertex 2 and 1e-5
  // doesn't.
  SMat c(10, 10, 1e-4);
  EXPECT_EQ(wire->FindVertexByVal(c, 1e-3), 2);
  EXPECT_EQ(wire->FindVertexByVal(c, 1e-5), -1);
}

TEST(WireQv_LookUp, Ancestors) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  Held<WireQv> other(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  struct Row {
    const char* name;
    ShapeQv* sub;
    ShapeType_QV type;
    bool answer;
    size_t listed;  // nodes in the output
  };
  // The return value and the list are separate answers. The call returns true when the sub-shape
  // belongs to the wire, even if the wire has no ancestor of the type asked for; the face rows
  // therefore expect true with an empty list. A vertex in the middle belongs to two edges, and
  // both are listed.
  const Row rows[] = {
      {"edge, wire type", wire->GetEdge(1), ShapeType_Wire, true, 1},
      {"edge, face type", wire->GetEdge(1), ShapeType_Face, true, 0},
      {"vertex, wire type", wire->GetVertex(1), ShapeType_Wire, true, 1},
      {"vertex, edge type: both edges", wire->GetVertex(1), ShapeType_Edge, true, 2},
      {"vertex, face type: the first edge ends the search", wire->GetVertex(1), ShapeType_Face, true, 0},
      {"edge of another wire", other->GetEdge(0), ShapeType_Wire, false, 0},
      {"the wire itself", wire.get(), ShapeType_Face, false, 0},
      {"null", nullptr, ShapeType_Wire, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<ShapeQv*> out;
    EXPECT_EQ(wire->ListAncestors(row.sub, row.type, out), row.answer);
    EXPECT_EQ(out.size(), row.listed);
    if (row.type == ShapeType_Wire && row.listed == 1) {
      EXPECT_EQ(out.front(), wire.get());
    }
  }
  // The list starts with the wire already in it, as a caller collecting from several nodes may
  // have it.
  std::vector<ShapeQv*> out{wire.get()};
  wire->ListAncestors(wire->GetEdge(0), ShapeType_Wire, out);
  EXPECT_EQ(out.size(), 1u) << "the wire is added once";
}

TEST(WireQv_LookUp, ListSubShapes) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  struct Row {
    ShapeType_QV type;
    size_t count;
  };
  // The open polyline A, B, C has two edges and three vertices; with the wire itself that makes 1
  // + 2 + 3 = 6 for ShapeType_All. A wire lists nothing of a type above its own.
  for (const Row& row : {Row{ShapeType_Face, 0}, Row{ShapeType_Wire, 1}, Row{ShapeType_Edge, 2},
                         Row{ShapeType_Vertex, 3}, Row{ShapeType_All, 6}}) {
    std::vector<ShapeQv*> out;
    wire->ListSubShapes(row.type, out);
    EXPECT_EQ(out.size(), row.count) << "type " << row.type;
  }
}

TEST(WireQv_LookUp, GeometricSameness) {
  const TopoDS_Wire occt = Polyline({A, B, C}, true);
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  Held<WireQv> sameShape(CreateTree<WireQv>(occt));
  Held<WireQv> copied(CreateTree<WireQv>(ShapeAdaptor::Clone(occt)));
  // The third corner is off by 1, far outside the tolerance of 1e-3, while the number of edges and
  // vertices stays the same. The shorter wire below covers the case of differing counts.
  Held<WireQv> moved(CreateTree<WireQv>(Polyline({A, B, gp_Pnt(10, 11, 0)}, true)));
  Held<WireQv> shorter(CreateTree<WireQv>(Polyline({A, B}, false)));
  Held<EdgeQv> edge(CreateTree<EdgeQv>(Segment(A, B)));
  // With a tolerance of 0 the same node and a second tree of the same OCCT wire must still match;
  // the copied wire is compared with a small tolerance.
  EXPECT_TRUE(wire->IsSameGeometricaly(wire.get(), 0.0));
  EXPECT_TRUE(wire->IsSameGeometricaly(sameShape.get(), 0.0));
  EXPECT_TRUE(wire->IsSameGeometricaly(copied.get(), 1e-7));
  EXPECT_FALSE(wire->IsSameGeometricaly(moved.get(), 1e-3));
  EXPECT_FALSE(wire->IsSameGeometricaly(shorter.get(), 1e-3));
  EXPECT_FALSE(wire->IsSameGeometricaly(edge.get(), 1e-3));
  EXPECT_FALSE(wire->IsSameGeometricaly(nullptr, 1e-3));
}

TEST(WireQv_LookUp, RemoveSubShape) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  Held<WireQv> other(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  EdgeQv* edge = wire->GetEdge(1);
  VertexQv* vertex = wire->GetVertex(2);
  // The count is the same after the removal, so the node outlives its place in the list and the
  // pointer can be used for the look-ups that follow.
  const int32_t edgeCount = edge->GetRefCount();
  EXPECT_TRUE(wire->RemoveSubShape(edge));
  EXPECT_EQ(wire->FindEdge(edge), -1);
  EXPECT_EQ(edge->GetRefCount(), edgeCount) << "the list's reference is kept";
  EXPECT_EQ(ShapeAdaptor::GetCount(wire->Shape(), TopAbs_EDGE), 1) << "the OCCT edge left the wire";
  EXPECT_TRUE(wire->RemoveSubShape(vertex));
  EXPECT_EQ(wire->FindVertex(vertex), -1);
  // Removing the same edge a second time fails, as do a node of another wire, a whole wire and
  // null.
  EXPECT_FALSE(wire->RemoveSubShape(edge)) << "no longer listed";
  EXPECT_FALSE(wire->RemoveSubShape(other->GetEdge(0)));
  EXPECT_FALSE(wire->RemoveSubShape(other.get()));
  EXPECT_FALSE(wire->RemoveSubShape(nullptr));
}

// ---- Seams -------------------------------------------------------------------------------------

TEST(WireQv_Seams, CylinderSideSplitsIntoTwoCircles) {
  const TopoDS_Wire occt = FirstWire(CylinderSide());
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  // The OCCT wire uses the seam once in each direction, so its four edge uses give three nodes.
  ASSERT_EQ(wire->GetEdgeCount(), 3) << "two circles and the seam";
  ShellQv* shell = wire->GetAssemblyShell(false);
  EdgeQv* seam = nullptr;
  // A circle starts and ends at one vertex, whereas the seam runs from the bottom circle to the
  // top one. It is therefore the only edge here that isn't closed.
  for (EdgeQv* e : wire->GetEdges())
    if (!e->IsClosed()) seam = e;
  ASSERT_NE(seam, nullptr);
  // Taken once the tree is complete, so the difference below shows only the nodes that the split
  // frees and makes.
  const int64_t live = RefObj::LiveCount();

  std::vector<WireQv*> split;
  ASSERT_TRUE(wire->RemoveSeamEdges(split));
  EXPECT_EQ(shell->FindEdge(seam), -1);
  EXPECT_EQ(RefObj::LiveCount(), live - 1 + 1) << "the seam node is gone, the split wire is new";
  ASSERT_EQ(split.size(), 1u);
  Held<WireQv> second(split.front());

  // The first circle stays, the second moves to the new wire; both read the OCCT wire through
  // their link to the wire they came from.
  ASSERT_EQ(wire->GetEdgeCount(), 1);
  ASSERT_EQ(second->GetEdgeCount(), 1);
  EXPECT_TRUE(wire->GetEdge(0)->IsClosed());
  EXPECT_TRUE(second->GetEdge(0)->IsClosed());
  ASSERT_NE(wire->GetSplitLink(), nullptr);
  ASSERT_NE(second->GetSplitLink(), nullptr);
  EXPECT_EQ(wire->GetSplitLink()->from, nullptr);
  // The links lead both ways: the wire that was split has no origin and names the wire split off
  // last, and the new wire names the one it came from.
  EXPECT_EQ(wire->GetSplitLink()->lastSplit, second.get());
  EXPECT_EQ(second->GetSplitLink()->from, wire.get());
  EXPECT_TRUE(second->WireOc2().IsSame(occt));
  EXPECT_EQ(wire->GetVertexCount(), 1);
  EXPECT_EQ(second->GetVertexCount(), 1);
  EXPECT_GE(second->GetEdge(0)->FindVertex(second->GetVertex(0)), 0);

  // Each edge keeps its number along the OCCT wire.
  int k = 0;
  for (TopExp_Explorer ex(occt, TopAbs_EDGE); ex.More(); ex.Next(), ++k) {
    for (WireQv* w : {wire.get(), second.get()}) {
      const auto it = w->GetEdgeIndexMap()->find(int16_t(k));
      if (it != w->GetEdgeIndexMap()->end()) {
        EXPECT_TRUE(it->second->IsSame(ex.Current())) << k;
      }
    }
  }
  // Each wire keeps the number of its own circle. Both numbers of the seam are gone, since there
  // is no longer a node for them to lead to.
  EXPECT_EQ(wire->GetEdgeIndexMap()->size() + second->GetEdgeIndexMap()->size(), 2u);

  // How each circle is used is read from the OCCT wire they came from.
  const std::vector<TopoDS_Edge> order = ConnectionOrder(occt);
  for (WireQv* w : {wire.get(), second.get()}) {
    TopoDS_Edge used;
    // FindEdge gives back the edge as the OCCT wire uses it, and its orientation is the reference
    // for the node's answer. The shape held by the edge node need not carry that orientation.
    ASSERT_TRUE(ShapeAdaptor::FindEdge(occt, TopoDS::Edge(w->GetEdge(0)->Shape()), used));
    EXPECT_EQ(w->IsEdgeReversed(0), used.Orientation() == TopAbs_REVERSED ? ETri_True : ETri_False);
  }
}

TEST(WireQv_Seams, ConeSideKeepsItsApexAsAWire) {
  Held<WireQv> wire(CreateTree<WireQv>(FirstWire(ConeSide())));
  std::vector<WireQv*> split;
  ASSERT_TRUE(wire->RemoveSeamEdges(split));
  ASSERT_EQ(wire->GetEdgeCount(), 1);
  // Without the seam nothing joins the apex to the base circle, so it becomes a wire with one
  // vertex and no edge, and the circle's wire is left with its single vertex.
  ASSERT_EQ(split.size(), 1u);
  Held<WireQv> apex(split.front());
  EXPECT_TRUE(apex->IsApex());
  EXPECT_LT(PointOf(apex->GetVertex(0)).Distance(gp_Pnt(0, 0, 10)), 1e-7);
  EXPECT_EQ(wire->FindVertex(apex->GetVertex(0)), -1) << "the apex left the wire";
  EXPECT_EQ(wire->GetVertexCount(), 1);
}

TEST(WireQv_Seams, WithoutSeamNothingChanges) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, true)));
  const std::vector<EdgeQv*> before = wire->GetEdges();
  std::vector<WireQv*> split;
  // Having nothing to remove counts as success. The links stay null, as they are made only when a
  // wire is really split.
  EXPECT_TRUE(wire->RemoveSeamEdges(split));
  EXPECT_TRUE(split.empty());
  EXPECT_EQ(wire->GetEdges(), before);
  EXPECT_EQ(wire->GetSplitLink(), nullptr);
}

TEST(WireQv_Seams, SeamWires) {
  // Two one-edge wires over the cylinder's seam, one of them run backwards, are a seam pair.
  const TopoDS_Face side = CylinderSide();
  TopoDS_Edge seam;
  // BRep_Tool::IsClosed with a face is true for an edge that has two curves on that face, which
  // marks the seam. The seam is met twice and the later use wins, so the edge carries the
  // orientation of that use.
  for (TopExp_Explorer ex(side, TopAbs_EDGE); ex.More(); ex.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(ex.Current()), side)) seam = TopoDS::Edge(ex.Current());
  ASSERT_FALSE(seam.IsNull());
  const auto single = [](const TopoDS_Edge& e) {
    TopoDS_Wire w;
    BRep_Builder().MakeWire(w);
    BRep_Builder().Add(w, e);
    return w;
  };
  Held<WireQv> one(CreateTree<WireQv>(single(seam)));
  // The second wire runs the other way along a clone of the seam, so the two wires don't hold the
  // very same edge.
  Held<WireQv> other(CreateTree<WireQv>(single(TopoDS::Edge(ShapeAdaptor::Clone(seam).Reversed()))));
  Held<WireQv> square(CreateTree<WireQv>(Polyline({A, B, C}, true)));
  EXPECT_TRUE(one->IsSeamWire(other.get()));
  EXPECT_FALSE(one->IsSeamWire(square.get()));
  EXPECT_FALSE(one->IsSeamWire(nullptr));
}

TEST(WireQv_Copying, NodeMapCarriesLinksAndNumbers) {
  // Two trees of one cylinder side, both split: the copy takes the source's shapes, links and
  // numbers through the node map, as a face copies another face.
  const TopoDS_Wire occt = FirstWire(CylinderSide());
  // Both trees come from one OCCT wire and are split alike, so the nodes at equal positions
  // correspond. The node map relies on this.
  Held<WireQv> source(CreateTree<WireQv>(occt));
  Held<WireQv> target(CreateTree<WireQv>(occt));
  std::vector<WireQv*> sourceSplit, targetSplit;
  ASSERT_TRUE(source->RemoveSeamEdges(sourceSplit));
  ASSERT_TRUE(target->RemoveSeamEdges(targetSplit));
  ASSERT_EQ(sourceSplit.size(), 1u);
  ASSERT_EQ(targetSplit.size(), 1u);
  Held<WireQv> source2(sourceSplit.front()), target2(targetSplit.front());

  std::map<ShapeQv*, ShapeQv*> nodeMap;
  // The map leads from the nodes of the source to those of the target, the direction in which
  // CopyOcShapes translates the pointers it copies.
  target2->BuildMap(source2.get(), nodeMap);
  EXPECT_EQ(nodeMap.at(source2->GetEdge(0)), target2->GetEdge(0));
  // Caught by hand instead of with EXPECT_THROW because the text of the exception is checked too.
  try {
    target2->CopyOcShapes(source2.get(), nodeMap);
    FAIL() << "the wire the source was split from is not in the map";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }

  // BuildMap on the split wires doesn't cover the wires they were split from. The source's link
  // names its origin, and without this entry it has no counterpart in the target tree.
  nodeMap[source.get()] = target.get();
  const TopoDS_Wire moved = TopoDS::Wire(ShapeAdaptor::Clone(occt));
  // The source gets another shape first. Both trees were made from the same wire, so the copy
  // would otherwise look successful without having done anything.
  source2->AssignShape(moved);
  target2->CopyOcShapes(source2.get(), nodeMap);
  EXPECT_TRUE(target2->IsSame(moved));
  EXPECT_EQ(target2->GetSplitLink()->from, target.get());
  EXPECT_EQ(target2->GetEdge(0)->Shape().TShape(), source2->GetEdge(0)->Shape().TShape());
  ASSERT_EQ(target2->GetEdgeIndexMap()->size(), 1u);
  EXPECT_EQ(target2->GetEdgeIndexMap()->begin()->first, source2->GetEdgeIndexMap()->begin()->first);
  // The number is copied as it is, but the node is translated: the target's map must lead to its
  // own edge and not to one of the source tree.
  EXPECT_EQ(target2->GetEdgeIndexMap()->begin()->second, target2->GetEdge(0));

  // A source without link or map takes the copy's away.
  Held<WireQv> plain(CreateTree<WireQv>(Polyline({A, B, C}, true)));
  target2->CopyOcShapes(plain.get(), nodeMap);
  EXPECT_EQ(target2->GetSplitLink(), nullptr);
  EXPECT_EQ(target2->GetEdgeIndexMap(), nullptr);
}

// ---- Validity ----------------------------------------------------------------------------------

TEST(WireQv_Validity, FirstFailingCheckNamesItself) {
  struct Row {
    const char* name;
    bool closed;
    std::function<void(WireQv*)> spoil;
    std::string message;
  };
  // Each step spoils one thing in a wire that is valid until then. Dropping edge 0 of the open
  // polyline, for example, leaves B-C as the new edge 0 while vertex 0 is still A, so the vertex
  // isn't found in that edge.
  const Row rows[] = {
      {"edge listed twice", true, [](WireQv* w) { w->ReplaceEdge(w->GetEdge(1), w->GetEdge(0)); },
       "Found duplicated edges in "},
      {"vertex listed twice", true, [](WireQv* w) { w->ReplaceVertex(w->GetVertex(1), w->GetVertex(0)); },
       "Found duplicated vetices in "},
      {"edge without shape", false, [](WireQv* w) { w->GetEdge(2)->DetachShape(); }, "Null shape in edge 2"},
      {"edge not in the OCCT wire", false,
       [](WireQv* w) { ShapeAdaptor::RemoveSubShape(w->Shape(), w->GetEdge(1)->Shape()); },
       "Cant find shape of edge 1"},
      {"vertex without shape", false, [](WireQv* w) { w->GetVertex(0)->DetachShape(); }, "Null shape in vertex 0"},
      {"vertex list out of step", false, [](WireQv* w) { w->RemoveSubShape(w->GetEdge(0)); },
       "Vertex 0was not found in edge 0"},
      {"edges not linked", true,
       [](WireQv* w) {
         // Both removals are needed to keep the lists equally long. What remains is the edges A-B,
         // C-D, D-A and the vertices A, C, D; C-D is now edge 1 and has no vertex in common with
         // A-B.
         w->RemoveSubShape(w->GetVertex(1));
         w->RemoveSubShape(w->GetEdge(1));
       },
       "Edge 1 is not linked via a shared vertex to edge 0"},
      {"start vertex missing", true, [](WireQv* w) { w->RemoveSubShape(w->GetVertex(0)); },
       "Inconsistent internal structure: Edge 0 does not have vertex 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C, D}, row.closed)));
    ASSERT_TRUE(wire->IsValid()) << ::testing::PrintToString(Errors());
    row.spoil(wire.get());
    // Cleared after the spoiling step, so only messages from IsValid are counted.
    theState.ClearErrors();
    EXPECT_FALSE(wire->IsValid());
    // Comparing the whole list shows that the first failed check ends the validation: one message
    // and no others after it.
    EXPECT_EQ(Errors(), std::vector<std::string>{Message(row.message, "Wire", wire.get())});
  }
}

TEST(WireQv_Validity, StaleEdgeIndexMap) {
  // A free wire of the cone's side: the seam is met twice and the apex edge is skipped, so its
  // map numbers more OCCT edges than the wire lists nodes.
  Held<WireQv> wire(CreateTree<WireQv>(FirstWire(ConeSide())));
  theState.ClearErrors();
  EXPECT_FALSE(wire->IsValid());
  // The map holds three entries, one for the circle and two for the seam, against two edge nodes.
  EXPECT_EQ(LastError(), Message("Internal error: Stale edges in map ", "Wire", wire.get()));
}

TEST(WireQv_Validity, EmptyWireIsValid) {
  Held<WireQv> wire(new WireQv(true));
  EXPECT_TRUE(wire->IsValid());
}

// ---- Interactive building ----------------------------------------------------------------------

namespace {

// The wire makes the node but doesn't list it yet; AddVertex does that. The test below makes three
// vertices and still counts one after the first is added.
VertexQv* NewVertex(WireQv* wire, const gp_Pnt& p) {
  VertexQv* v = wire->CreateNewVertex(true);
  v->Set(p.X(), p.Y(), p.Z());
  return v;
}

}  // namespace

TEST(WireQv_Builder, VerticesMakeAValidClosedWire) {
  Held<WireQv> wire(new WireQv(true));
  wire->GetAssemblyShell(true);
  VertexQv* a = NewVertex(wire.get(), A);
  VertexQv* b = NewVertex(wire.get(), B);
  VertexQv* c = NewVertex(wire.get(), C);
  EXPECT_EQ(wire->AddVertex(a), nullptr) << "the first vertex makes no edge";
  EXPECT_EQ(wire->GetVertexCount(), 1);
  // From the second vertex on, each call returns the new edge that runs from the wire's last
  // vertex to the one added.
  EdgeQv* ab = wire->AddVertex(b);
  EdgeQv* bc = wire->AddVertex(c);
  ASSERT_NE(ab, nullptr);
  ASSERT_NE(bc, nullptr);
  EXPECT_TRUE(ab->IsEnds(a, b));
  EXPECT_TRUE(bc->IsEnds(b, c));
  EXPECT_FALSE(wire->IsClosed());
  // Closing adds an edge from the last vertex back to the first and no vertex, which leaves three
  // of each.
  EdgeQv* ca = wire->CloseWire();
  ASSERT_NE(ca, nullptr);
  EXPECT_TRUE(ca->IsEnds(c, a));
  EXPECT_TRUE(wire->IsClosed());
  EXPECT_EQ(wire->GetEdges(), (std::vector<EdgeQv*>{ab, bc, ca}));
  EXPECT_EQ(wire->GetVertices(), (std::vector<VertexQv*>{a, b, c}));
  EXPECT_EQ(ShapeAdaptor::GetCount(wire->Shape(), TopAbs_EDGE), 3) << "each step edits the OCCT wire";
  EXPECT_EQ(wire->AddNewEdge(true), nullptr) << "a closed wire takes no new edge";

  // Initialising gives the edges their lines: a valid closed triangle.
  wire->Init(nullptr);
  // The analyzer comes after Init because the edges get their curves there.
  BRepCheck_Analyzer check(wire->Shape());
  EXPECT_TRUE(check.IsValid());
  EXPECT_TRUE(BRep_Tool::IsClosed(wire->Shape()));
  EXPECT_TRUE(wire->IsValid()) << ::testing::PrintToString(Errors());
}

TEST(WireQv_Builder, NewEdgesAtEitherEnd) {
  Held<WireQv> wire(new WireQv(true));
  EdgeQv* first = wire->AddNewEdge(true);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(wire->GetVertexCount(), 2);
  EXPECT_TRUE(first->IsEnds(wire->GetVertex(0), wire->GetVertex(1)));
  // The end vertices are kept now, as putting an edge in front changes which vertex has index 0.
  VertexQv* start = wire->GetVertex(0);
  VertexQv* end = wire->GetVertex(1);
  // With true the new edge continues from the wire's end, which becomes its vertex 0. With false,
  // below, it leads up to the wire's start, which becomes its vertex 1.
  EdgeQv* atEnd = wire->AddNewEdge(true);
  ASSERT_NE(atEnd, nullptr);
  EXPECT_EQ(atEnd->GetVertex(0), end);
  EdgeQv* atStart = wire->AddNewEdge(false);
  ASSERT_NE(atStart, nullptr);
  EXPECT_EQ(atStart->GetVertex(1), start);
  EXPECT_EQ(wire->GetEdgeCount(), 3);
  EXPECT_EQ(ShapeAdaptor::GetCount(wire->Shape(), TopAbs_EDGE), 3);
  EXPECT_NE(wire->GetAssemblyShell(false), nullptr);
}

TEST(WireQv_Builder, Messages) {
  // An open wire A-B-C, an edge from C onwards, an edge far from it and a full circle far from it.
  struct Fixture {
    // Made anew for each row, because the steps change the wire and the edges they are given.
    Held<WireQv> wire{CreateTree<WireQv>(Polyline({A, B, C}, false))};
    Held<EdgeQv> touching{CreateTree<EdgeQv>(Segment(C, D))};
    Held<EdgeQv> apart{CreateTree<EdgeQv>(Segment(gp_Pnt(50, 0, 0), gp_Pnt(60, 0, 0)))};
    Held<EdgeQv> circle{
        CreateTree<EdgeQv>(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(50, 0, 0), gp_Dir(0, 0, 1)), 2.0)).Edge())};
  };
  // A step returns true when the wire accepted the change. The rows that close a closed wire also
  // return true if the number of edges changed, so a refusal that still adds an edge fails the
  // test.
  struct Row {
    const char* name;
    std::function<bool(Fixture&)> step;
    bool done;
    std::vector<std::string> messages;
  };
  const Row rows[] = {
      {"vertex listed twice",
       [](Fixture& f) {
         // The older message isn't in the expected list, which shows that AddVertex drops earlier
         // errors before it reports its own.
         theState.PushError("older", false, false);
         return f.wire->AddVertex(f.wire->GetVertex(1)) != nullptr;
       },
       false,
       {"Duplicated vertex in brep wire builder"}},
      {"loop closed already",
       [](Fixture& f) {
         // With the first vertex also listed last, the vertices run A, B, A. The loop counts as
         // closed although no closing edge was added.
         f.wire->ReplaceVertex(f.wire->GetVertex(2), f.wire->GetVertex(0));
         return f.wire->CloseWire() != nullptr;
       },
       false,
       {"The loop is already closed"}},
      {"closed by the builder, closed again",
       [](Fixture& f) {
         f.wire->CloseWire();
         // Only the second attempt is measured, so whatever the first one reported is removed.
         theState.ClearErrors();
         return f.wire->CloseWire() != nullptr || f.wire->GetEdgeCount() != 3;
       },
       false,
       {"The loop is already closed"}},
      {"closed polygon of OCCT",
       [](Fixture&) {
         Held<WireQv> square(CreateTree<WireQv>(Polyline({A, B, C, D}, true)));
         // Both the node list and the OCCT wire are counted, since a refused call may touch
         // neither.
         return square->CloseWire() != nullptr || square->GetEdgeCount() != 4 ||
                ShapeAdaptor::GetCount(square->Shape(), TopAbs_EDGE) != 4;
       },
       false,
       {"The loop is already closed"}},
      {"edge apart",
       [](Fixture& f) { return f.wire->AddEdge(f.apart.get(), true); },
       false,
       {"The edge does not share an end vertex with the wire"}},
      {"edge apart, quietly", [](Fixture& f) { return f.wire->AddEdge(f.apart.get(), false); }, false, {}},
      {"edge apart of a closed wire",
       [](Fixture& f) {
         f.wire->CloseWire();
         theState.ClearErrors();
         return f.wire->AddEdge(f.apart.get(), true);
       },
       false,
       {"Cannot add an edge to a closed wire", "The edge does not share an end vertex with the wire"}},
      {"closed edge apart",
       [](Fixture& f) { return f.wire->AddEdge(f.circle.get(), true); },
       false,
       {"Cannot add a closed edge to the wire", "The edge does not share an end vertex with the wire"}},
      {"edge without vertices",
       [](Fixture& f) {
         Held<EdgeQv> bare(new EdgeQv);
         return f.wire->AddEdge(bare.get(), true);
       },
       false,
       {"Both vertices must not be null"}},
      {"edge that touches", [](Fixture& f) { return f.wire->AddEdge(f.touching.get(), true); }, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fixture f;
    // Cleared after the fixture is built, so that building the trees adds nothing to the messages
    // compared.
    theState.ClearErrors();
    EXPECT_EQ(row.step(f), row.done);
    EXPECT_EQ(Errors(), row.messages);
  }
}

TEST(WireQv_Builder, EdgeReachedAtItsEndRunsBackwards) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  // Made from D to C: it meets the wire's end C with its own end.
  Held<EdgeQv> edge(CreateTree<EdgeQv>(Segment(D, C)));
  // Fetched before the edge is added. The edge arrives with a vertex node of its own at C, and the
  // comparison shows that the wire's node has replaced it.
  VertexQv* c = wire->GetVertex(2);
  ASSERT_TRUE(wire->AddEdge(edge.get(), true));
  EXPECT_EQ(edge->GetVertex(1), c) << "the edge takes the wire's vertex node";
  EXPECT_EQ(wire->GetEdge(2), edge.get());
  ASSERT_EQ(wire->GetVertexCount(), 4);
  EXPECT_EQ(wire->GetVertex(3), edge->GetVertex(0)) << "its vertices listed end first";
  TopoDS_Edge used;
  ASSERT_TRUE(ShapeAdaptor::FindEdge(wire->WireOc(), edge->EdgeOc(), used));
  // The wire goes on from C to D while the edge was made from D to C, so the OCCT wire must hold
  // it reversed.
  EXPECT_EQ(used.Orientation(), TopAbs_REVERSED);
  EXPECT_GE(wire->GetAssemblyShell(false)->FindEdge(edge.get()), 0);
  EXPECT_TRUE(BRepCheck_Analyzer(wire->Shape()).IsValid());
}

TEST(WireQv_Builder, EdgeThatReachesTheOtherEndClosesTheWire) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, false)));
  // From C to within 1e-7 of A: the edge takes the wire's first vertex node.
  Held<EdgeQv> edge(CreateTree<EdgeQv>(Segment(C, gp_Pnt(0, 0, 1e-7))));
  ASSERT_TRUE(wire->AddEdge(edge.get(), true));
  // The edge's end is near enough to A to count as the same point, so it takes the node of A. No
  // fourth vertex is listed, and the wire has three edges and three vertices.
  EXPECT_EQ(edge->GetVertex(1), wire->GetVertex(0));
  EXPECT_EQ(edge->GetVertex(0), wire->GetVertex(2));
  EXPECT_TRUE(wire->IsClosed());
  EXPECT_EQ(wire->GetVertexCount(), 3);
}

TEST(WireQv_Builder, CircleKeepsItsVertexCountWhenAnEdgeJoins) {
  // A wire made from a full circle: one edge whose two ends are one vertex node, the second end
  // holding no reference of its own.
  Held<WireQv> wire(new WireQv(true));
  wire->Init(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0));
  ASSERT_EQ(wire->GetEdgeCount(), 1);
  EdgeQv* circle = wire->GetEdge(0);
  ASSERT_TRUE(circle->IsClosed());
  EXPECT_NEAR(circle->GetRange().upper - circle->GetRange().lower, 2 * M_PI, 1e-9);
  VertexQv* v0 = circle->GetVertex(0);
  ASSERT_EQ(wire->GetVertices(), std::vector<VertexQv*>{v0}) << "the wire lists the circle's vertex";
  // Read before the join. The circle's second end gives up v0 without having held a reference to
  // it; releasing one there would lower the count and could free the vertex while the first end
  // still uses it.
  const int32_t count = v0->GetRefCount();

  // An edge from the circle's start point outwards joins the wire there: the circle's second end
  // takes the edge's vertex node.
  SMat p;
  v0->Get(p);
  // The start point is read from the vertex and not assumed, because it depends on the X direction
  // that OCCT picks for the circle's axes.
  Held<EdgeQv> edge(CreateTree<EdgeQv>(Segment(gp_Pnt(p[0], p[1], p[2]), gp_Pnt(20, 0, 0))));
  ASSERT_TRUE(wire->AddEdge(edge.get(), true));
  EXPECT_EQ(circle->GetVertex(0), v0);
  EXPECT_EQ(circle->GetVertex(1), edge->GetVertex(0));
  EXPECT_EQ(v0->GetRefCount(), count);
}

TEST(WireQv_Builder, WireFromACurve) {
  Held<WireQv> wire(new WireQv);
  // The typed null handle selects the overload that takes a curve, unlike the plain nullptr passed
  // to Init elsewhere.
  wire->Init(Handle(Geom_Curve)());
  EXPECT_TRUE(wire->IsNull()) << "nothing for a null curve";
  Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  wire->Init(line);
  ASSERT_EQ(wire->GetEdgeCount(), 1);
  EXPECT_EQ(ShapeAdaptor::GetCount(wire->Shape(), TopAbs_EDGE), 1);
  // A Geom_Line has no ends, so Init has to limit it before the edge can have vertices.
  EXPECT_EQ(wire->GetVertexCount(), 2) << "both ends of the trimmed line";
  Handle(Geom_Curve) held = wire->GetEdge(0)->GetCurve();
  ASSERT_FALSE(held.IsNull());
  gp_Pnt q;
  // A line runs at unit speed from its origin, so parameter 3 must give (3, 0, 0). This shows that
  // trimming keeps the parameters.
  held->D0(3.0, q);
  EXPECT_LT(q.Distance(gp_Pnt(3, 0, 0)), 1e-9);
  TopoDS_Edge inWire = TopoDS::Edge(TopExp_Explorer(wire->Shape(), TopAbs_EDGE).Current());
  // IsPartner compares the underlying shape alone, so the node and the OCCT wire must share one
  // edge, whatever its orientation or location.
  EXPECT_TRUE(wire->GetEdge(0)->IsPartner(inWire));
}

// ---- Counting ----------------------------------------------------------------------------------

TEST(WireQv_Counting, ReplacementsMoveTheListsReferences) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B, C}, true)));
  Held<EdgeQv> edge(CreateTree<EdgeQv>(Segment(A, B)));
  EdgeQv* old = wire->GetEdge(0);
  // Without this reference the replaced edge could be deleted by ReplaceEdge, and its count could
  // not be read afterwards.
  old->AddRef();  // watched past the replacement
  const int32_t oldCount = old->GetRefCount();
  const int32_t edgeCount = edge->GetRefCount();
  wire->ReplaceEdge(old, edge.get());
  EXPECT_EQ(wire->GetEdge(0), edge.get());
  EXPECT_EQ(edge->GetRefCount(), edgeCount + 1);
  EXPECT_EQ(old->GetRefCount(), oldCount - 1);
  old->Release();

  VertexQv* vertex = edge->GetVertex(0);
  VertexQv* replaced = wire->GetVertex(1);
  const int32_t vertexCount = vertex->GetRefCount();
  wire->ReplaceVertex(replaced, vertex);
  EXPECT_EQ(wire->GetVertex(1), vertex);
  EXPECT_EQ(vertex->GetRefCount(), vertexCount + 1);

  // Clearing gives back what the lists hold, no more.
  wire->Clear();
  // The replacement raised both counts by one. Clear has to take exactly that one away, as the
  // edge is still held by the test and the vertex by the edge.
  EXPECT_EQ(edge->GetRefCount(), edgeCount);
  EXPECT_EQ(vertex->GetRefCount(), vertexCount);
}

TEST(WireQv_Counting, SplitWiresTakeTheirEdgesReferences) {
  Held<WireQv> wire(CreateTree<WireQv>(FirstWire(CylinderSide())));
  std::vector<int32_t> counts;
  std::vector<EdgeQv*> circles;
  // The circles are collected in list order, so circles[1] is the one that moves to the split
  // wire.
  for (EdgeQv* e : wire->GetEdges())
    if (e->IsClosed()) {
      circles.push_back(e);
      counts.push_back(e->GetRefCount());
    }
  std::vector<WireQv*> split;
  ASSERT_TRUE(wire->RemoveSeamEdges(split));
  // The reference moves with the edge from one list to the other, so the count stays the same for
  // the circle that remains and for the one that moves.
  for (size_t i = 0; i < circles.size(); ++i) EXPECT_EQ(circles[i]->GetRefCount(), counts[i]) << i;
  const int32_t second = circles[1]->GetRefCount();
  // Released by hand, not through Held, so that the count can be read within the test once the
  // split wire is gone.
  for (WireQv* w : split) w->Release();
  EXPECT_EQ(circles[1]->GetRefCount(), second - 1) << "the split wire gave its edge back";
}

// ---- Sampling ----------------------------------------------------------------------------------

TEST(WireQv_Sampling, SampleWireCommand) {
  // A half circle of radius 5 closed by its diameter.
  BRepBuilderAPI_MakeWire maker;
  maker.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(-5, 0, 0), gp_Pnt(0, 5, 0), gp_Pnt(5, 0, 0)).Value()));
  maker.Add(Segment(gp_Pnt(5, 0, 0), gp_Pnt(-5, 0, 0)));
  Held<WireQv> wire(CreateTree<WireQv>(maker.Wire()));
  Dictionary d;
  d.SetDouble("Deflection", 0.001);
  ASSERT_TRUE(wire->Execute("SampleWire", &d));
  // The dictionary carries bare pointers to arrays that the caller must delete: one for each edge,
  // the array that points to them, and the sizes. The end of the test does so.
  auto** samples = static_cast<double**>(d.GetPointer("Sampling"));
  auto* sizes = static_cast<int*>(d.GetPointer("pnSizes"));
  const int nEdges = d.GetInt("nEdges");
  ASSERT_EQ(nEdges, 2);
  int total = 0;
  double length = 0.0;
  for (int k = 0; k < nEdges; ++k) {
    ExpectSamplesBetweenEnds(samples[k], sizes[k], wire->GetEdge(k));
    total += sizes[k];
    for (int i = 1; i < sizes[k]; ++i)
      length += gp_Pnt(samples[k][3 * i - 3], samples[k][3 * i - 2], samples[k][3 * i - 1])
                    .Distance(gp_Pnt(samples[k][3 * i], samples[k][3 * i + 1], samples[k][3 * i + 2]));
  }
  // A chord that stays within 0.001 of an arc of radius 5 spans about 0.04 radian, so the half
  // circle takes close to 80 of them. The bound of 10 leaves ample room.
  EXPECT_GT(sizes[0], 10) << "the arc is sampled finely";
  EXPECT_EQ(d.GetInt("nTotalPoints"), total);
  // The reported length is that of the chords, so it matches the sum taken here almost exactly.
  // The true length, 5 * pi + 10 or about 25.708, is compared with a wider margin since chords are
  // a little shorter than their arc.
  EXPECT_NEAR(d.GetDouble("Length"), length, 1e-9);
  EXPECT_NEAR(d.GetDouble("Length"), 5 * M_PI + 10, 0.01);
  for (int k = 0; k < nEdges; ++k) delete[] samples[k];
  delete[] samples;
  delete[] sizes;
}

TEST(WireQv_Sampling, RefusedCommands) {
  Held<WireQv> wire(CreateTree<WireQv>(Polyline({A, B}, false)));
  Held<WireQv> empty(new WireQv(true));
  struct Row {
    const char* name;
    WireQv* wire;
    // Tells an absent entry from one with a value; 1e306 is the value that is refused as if no
    // deflection had been given.
    bool withDeflection;
    double deflection;
  };
  const Row rows[] = {
      {"no deflection", wire.get(), false, 0.0},
      {"missing deflection", wire.get(), true, 1e306},
      {"no sample at all", empty.get(), true, 0.01},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dictionary d;
    if (row.withDeflection) d.SetDouble("Deflection", row.deflection);
    // Compared after the call to show that a refused command adds no entry, so a caller never
    // finds half a result.
    const int before = d.GetCount();
    EXPECT_FALSE(row.wire->Execute("SampleWire", &d));
    EXPECT_EQ(d.GetCount(), before) << "nothing written";
  }
  EXPECT_FALSE(wire->Execute("SampleWire", nullptr));
}

TEST(WireQv_Sampling, NodeOrderNotExplorationOrder) {
  // A wire whose OCCT edges are stored out of their connection order.
  TopoDS_Wire occt;
  BRep_Builder().MakeWire(occt);
  const TopoDS_Wire polyline = Polyline({A, B, C, D}, false);
  const std::vector<TopoDS_Edge> edges = ConnectionOrder(polyline);
  // Stored as C-D, A-B, B-C. The nodes are listed from A onwards, so samples taken in storage
  // order would belong to the wrong edge nodes.
  for (int i : {2, 0, 1}) BRep_Builder().Add(occt, edges[size_t(i)]);
  Held<WireQv> wire(CreateTree<WireQv>(occt));
  ASSERT_EQ(wire->GetEdgeCount(), 3);

  int nEdges = 0, total = 0;
  int* sizes = nullptr;
  double** samples = ShapeAdaptor::SampleWire(wire.get(), 0.01, nEdges, sizes, total, nullptr);
  ASSERT_NE(samples, nullptr);
  ASSERT_EQ(nEdges, 3);
  for (int k = 0; k < 3; ++k) {
    ExpectSamplesBetweenEnds(samples[k], sizes[k], wire->GetEdge(k));
    delete[] samples[k];
  }
  delete[] samples;
  delete[] sizes;

  // A non-null marker that is not an array. Finding null after the call shows that the function
  // resets its outputs even when there is no wire.
  sizes = reinterpret_cast<int*>(&total);
  EXPECT_EQ(ShapeAdaptor::SampleWire(static_cast<WireQv*>(nullptr), 0.01, nEdges, sizes, total, nullptr), nullptr);
  EXPECT_EQ(sizes, nullptr);
  EXPECT_EQ(nEdges, 0);
}

// ---- On a face ---------------------------------------------------------------------------------

namespace {

// The cylinder's side face as a B-spline surface with its two parameters exchanged: closed in V.
TopoDS_Face CylinderSideClosedInV() {
  // The cylinder is cut to one turn in U and a height of 10 in V, as an unlimited surface can't be
  // converted. After the exchange U is the height and V the angle, so the face below is bounded by
  // 0 to 10 and then 0 to 2 * pi.
  Handle(Geom_BSplineSurface) s = GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 5.0), 0.0, 2 * M_PI, 0.0, 10.0));
  s->ExchangeUV();
  return BRepBuilderAPI_MakeFace(s, 0.0, 10.0, 0.0, 2 * M_PI, 1e-7).Face();
}

}  // namespace

TEST(WireQv_OnFace, SideFacesCrossTheirParameterRectangle) {
  SkipUnbuilt([] {
    struct Row {
      const char* name;
      TopoDS_Face face;
      // The parameter direction in which the wires are expected to cross the rectangle: ETri_True
      // for U and ETri_False for V.
      ETri direction;
    };
    const Row rows[] = {{"cylinder, closed in U", CylinderSide(), ETri_True},
                        {"exchanged B-spline, closed in V", CylinderSideClosedInV(), ETri_False}};
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      Held<FaceQv> face(CreateTree<FaceQv>(row.face));
      ASSERT_TRUE(face);
      // The seam is out of the wire nodes: one wire per boundary circle.
      ASSERT_EQ(face->GetWireCount(), 2);
      std::vector<bool> increasing;
      for (WireQv* w : face->GetWires()) {
        EXPECT_EQ(w->GetFace(), face.get());
        ASSERT_EQ(w->GetEdgeCount(), 1);
        Wire2dQv uv;
        ASSERT_TRUE(w->GetUVWire(uv));
        ASSERT_EQ(uv.size(), 1u);
        EXPECT_FALSE(uv[0]->curve.IsNull());
        bool up = false;
        // Besides the direction, the call tells through the pointer whether the parameter grows
        // along the wire. The two values are kept, since a single circle can't show that they
        // differ.
        EXPECT_EQ(w->FindDirectionRangeRectangleCrossedIn(&up), row.direction);
        increasing.push_back(up);
        EXPECT_TRUE(w->IsEdgeOnSurface(w->GetEdge(0)));
        // Cleared for each wire, so the text printed on a failure belongs to the wire being
        // checked.
        theState.ClearErrors();
        EXPECT_TRUE(w->IsValid()) << ::testing::PrintToString(Errors());
      }
      // The two circles run opposite ways around the face.
      EXPECT_NE(increasing[0], increasing[1]);
      EXPECT_TRUE(face->IsValid()) << ::testing::PrintToString(Errors());
    }
  });
}

TEST(WireQv_OnFace, FaceMessages) {
  SkipUnbuilt([] {
    Held<FaceQv> face(CreateTree<FaceQv>(CylinderSide()));
    ASSERT_TRUE(face);
    // A copy of a listed wire: the same edges, found through the face, but not listed by it.
    Held<WireQv> copy(new WireQv(*face->GetWire(0)));
    WireQv* wire = copy.get();
    theState.ClearErrors();
    EXPECT_FALSE(wire->IsValid());
    // The face's hash is part of the text, so the expected message has to be put together at run
    // time.
    EXPECT_EQ(LastError(),
              Message("Parent face hash=" + std::to_string(face->GetHash()) + " does not have this wire as a child",
                      "Wire", wire));
  });
}

TEST(WireQv_OnFace, VerticesLieOnTheFace) {
  // A square face of the XY plane, in place or moved: the point that a vertex records on the face
  // must be the vertex's own point.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(3, 4, 5));
  // The same parameters serve for the face in place and the moved face, because they are measured
  // on the face's own surface, before its location is applied.
  struct Row {
    const char* name;
    TopLoc_Location location;
    double u, v;  // recorded for the vertex at the square's corner (-20, -20)
    bool valid;
  };
  const Row rows[] = {{"in place, its own point", TopLoc_Location(), -20, -20, true},
                      {"in place, another point", TopLoc_Location(), 5, 5, false},
                      {"moved, its own point", TopLoc_Location(shift), -20, -20, true},
                      {"moved, another point", TopLoc_Location(shift), 5, 5, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TopoDS_Face square =
        TopoDS::Face(BRepBuilderAPI_MakeFace(gp_Pln(), -20, 20, -20, 20).Face().Moved(row.location));
    Held<FaceQv> face(CreateTree<FaceQv>(square));
    ASSERT_TRUE(face);
    WireQv* wire = face->GetWire(0);
    // The corner is searched for by position, as the order of the vertices isn't assumed; -1 means
    // that none was found. The expected point is moved with the face, or the search would fail in
    // the moved rows.
    int corner = -1;
    for (int k = 0; k < wire->GetVertexCount(); ++k)
      if (PointOf(wire->GetVertex(k)).Distance(gp_Pnt(-20, -20, 0).Transformed(row.location.Transformation())) < 1e-9)
        corner = k;
    ASSERT_GE(corner, 0);
    // Records u and v for the vertex on this face. On the default plane they equal x and y, so
    // (-20, -20) is the corner itself, while (5, 5) lies about 35 away and must be reported.
    BRep_Builder().UpdateVertex(wire->GetVertex(corner)->VertexOc(), row.u, row.v, face->FaceOc(), 1e-7);
    theState.ClearErrors();
    EXPECT_EQ(wire->IsValid(), row.valid) << ::testing::PrintToString(Errors());
    if (!row.valid) {
      EXPECT_EQ(Errors(), std::vector<std::string>{Message(
                              "Vertex " + std::to_string(corner) + " is not located on the face", "Wire", wire)});
    }
  }
}
