// The polygon maker: the closed wire through the collected points, its point list and its
// failures. Its own parts and counting are checked in the protocol table.
#include <vector>

#include <gtest/gtest.h>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "host/basis/IObject_QV.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::BRepBuilderAPI_MakePolygonOI;

struct Maker {
  Maker() : iface(HandOutAs<IRV_BRepBuilderAPI_MakePolygon>(obj)) {}
  void Add(std::initializer_list<gp_Pnt> points) {
    for (const gp_Pnt& p : points) {
      const double xyz[3] = {p.X(), p.Y(), p.Z()};
      ASSERT_EQ(iface->Add(xyz), S_OK);
    }
  }
  BRepBuilderAPI_MakePolygonOI* obj = new BRepBuilderAPI_MakePolygonOI;
  ComPtr<IRV_BRepBuilderAPI_MakePolygon> iface;
};

// The vertex positions of the wire in its order of connection.
std::vector<gp_Pnt> Corners(const TopoDS_Wire& wire) {
  std::vector<gp_Pnt> out;
  for (BRepTools_WireExplorer ex(wire); ex.More(); ex.Next()) out.push_back(BRep_Tool::Pnt(ex.CurrentVertex()));
  return out;
}

}  // namespace

TEST(BRepBuilderAPI_MakePolygonOI, BuildsTheClosedWireThroughASquareOnce) {
  const int64_t live = QV::RefObj::LiveCount();
  Maker m;
  const std::initializer_list<gp_Pnt> square = {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)};
  m.Add(square);
  EXPECT_EQ(m.obj->GetPointCount(), 4);

  IRV_TopoDS_Wire* out = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(m.iface.Get(), 4, VARIANT_BOOL(0), &out), S_OK);  // slot 4 Build
  ComPtr<IRV_TopoDS_Wire> wire = ComPtr<IRV_TopoDS_Wire>::Attach(out);
  QV::TopoDS_WireOI* built = QV::TopoDS_WireOI::GetInverse(wire.Get());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetRefCount(), 1);

  const TopoDS_Wire& w = built->Val();
  int edges = 0;
  for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next()) ++edges;
  EXPECT_EQ(edges, 4);
  TopoDS_Vertex first, last;
  TopExp::Vertices(w, first, last);
  EXPECT_TRUE(first.IsSame(last));  // closed: the last point is joined to the first
  EXPECT_TRUE(w.Closed());
  const std::vector<gp_Pnt> corners = Corners(w);
  ASSERT_EQ(corners.size(), 4u);
  size_t i = 0;
  for (const gp_Pnt& p : square) EXPECT_TRUE(corners[i++].IsEqual(p, 1e-12));

  // The list was emptied: a second Build at once has nothing to build.
  EXPECT_EQ(m.obj->GetPointCount(), 0);
  out = nullptr;
  EXPECT_EQ(m.iface->Build(0, &out), ERROR_INVALID_STATE);
  EXPECT_EQ(out, nullptr);

  wire.Reset();
  m.iface.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(BRepBuilderAPI_MakePolygonOI, FewerThanThreePointsBuildNothingAndKeepThePoints) {
  Maker m;
  IRV_TopoDS_Wire* out = nullptr;
  EXPECT_EQ(m.iface->Build(0, &out), ERROR_INVALID_STATE);
  m.Add({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)});
  EXPECT_EQ(m.iface->Build(-1, &out), ERROR_INVALID_STATE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(m.obj->GetPointCount(), 2);

  // A third point off their line completes a triangle of all three.
  m.Add({gp_Pnt(0, 1, 0)});
  ASSERT_EQ(m.iface->Build(0, &out), S_OK);
  ComPtr<IRV_TopoDS_Wire> wire = ComPtr<IRV_TopoDS_Wire>::Attach(out);
  EXPECT_EQ(Corners(QV::TopoDS_WireOI::GetInverse(wire.Get())->Val()).size(), 3u);
}

TEST(BRepBuilderAPI_MakePolygonOI, AddCopiesThePointAndRefusesNull) {
  Maker m;
  EXPECT_EQ(CallSlot<HRESULT>(m.iface.Get(), 3, static_cast<const double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m.obj->GetPointCount(), 0);
  double xyz[3] = {1, 1, 5};
  ASSERT_EQ(CallSlot<HRESULT>(m.iface.Get(), 3, static_cast<const double*>(xyz)), S_OK);  // slot 3 Add
  xyz[0] = -7;  // the maker holds its own copy
  m.Add({gp_Pnt(3, 1, 5), gp_Pnt(3, 4, 5)});
  IRV_TopoDS_Wire* out = nullptr;
  ASSERT_EQ(m.iface->Build(0, &out), S_OK);
  ComPtr<IRV_TopoDS_Wire> wire = ComPtr<IRV_TopoDS_Wire>::Attach(out);
  EXPECT_TRUE(Corners(QV::TopoDS_WireOI::GetInverse(wire.Get())->Val()).front().IsEqual(gp_Pnt(1, 1, 5), 1e-12));
}

TEST(BRepBuilderAPI_MakePolygonOI, WithoutAnOutPointerItBuildsAndEmptiesTheList) {
  const int64_t live = QV::RefObj::LiveCount();
  Maker m;
  // The face flag changes nothing for the caller while no document is bound.
  for (VARIANT_BOOL makeFace : {VARIANT_BOOL(0), VARIANT_BOOL(-1)}) {
    m.Add({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)});
    EXPECT_EQ(m.iface->Build(makeFace, nullptr), S_OK);
    EXPECT_EQ(m.obj->GetPointCount(), 0);
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);  // only the maker: no wrapper was left behind
  }
  m.Add({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)});
  IRV_TopoDS_Wire* out = nullptr;
  ASSERT_EQ(m.iface->Build(-1, &out), S_OK);
  ASSERT_NE(out, nullptr);
  out->Release();
}

TEST(BRepBuilderAPI_MakePolygonOI, PointsThatSpanNoPlaneStillMakeAWire) {
  struct Case {
    const char* what;
    std::initializer_list<gp_Pnt> points;
    size_t corners;          // of the wire built without a face
    bool constructionError;  // with a face: Standard_ConstructionError, else any OCCT failure
  };
  const Case cases[] = {
      {"three collinear points", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)}, 3, false},
      {"collinear leading points of five",
       {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)},
       5,
       true},
      {"collinear leading points of four",
       {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(0, 5, 0)},
       4,
       true},
      {"coincident leading points of four",
       {gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)},
       3,
       true},
      {"four points on a line", {gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(2, 2, 2), gp_Pnt(3, 3, 3)}, 4, true},
  };
  const int64_t live = QV::RefObj::LiveCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Maker m;
    // The face needs the plane through the points: there is none, so Build raises before anything
    // is changed or left behind.
    m.Add(c.points);
    IRV_TopoDS_Wire* out = nullptr;
    if (c.constructionError)
      EXPECT_THROW(m.iface->Build(-1, &out), Standard_ConstructionError);
    else
      EXPECT_THROW(m.iface->Build(-1, &out), Standard_Failure);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(m.obj->GetPointCount(), int(c.points.size()));
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);  // only the maker

    // The wire alone needs no plane.
    ASSERT_EQ(m.iface->Build(0, &out), S_OK);
    ComPtr<IRV_TopoDS_Wire> wire = ComPtr<IRV_TopoDS_Wire>::Attach(out);
    const TopoDS_Wire& w = QV::TopoDS_WireOI::GetInverse(wire.Get())->Val();
    EXPECT_TRUE(w.Closed());
    const std::vector<gp_Pnt> corners = Corners(w);
    ASSERT_EQ(corners.size(), c.corners);
    EXPECT_TRUE(corners.front().IsEqual(*c.points.begin(), 1e-12));
    EXPECT_EQ(m.obj->GetPointCount(), 0);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
