#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/LineVertexStrip.h"
#include "host/meshcore/LinkedEdge.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshGeom.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexStrip.h"
#include "host/model/MeshPatch.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "tests/support/OcctDataFiles.h"

using QV::LineVertexStrip;
using QV::LinkedEdge;
using QV::Mesh;
using QV::MeshPatch;
using QV::NPair;
using QV::PointArray;
using QV::Simplex;
using QV::SMat;
using QV::TopoDS_FaceAdaptor;
using QV::Vertex;
using XWire = QV::TopoDS_FaceAdaptor::XWire;

namespace {

const double kPi = std::acos(-1.0);

// The faces of a shape in exploration order.
std::vector<TopoDS_Face> Faces(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Face> faces;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(TopoDS::Face(ex.Current()));
  return faces;
}

// The first face of a shape on a surface of the given class.
TopoDS_Face FaceOn(const TopoDS_Shape& shape, const Handle(Standard_Type) & kind) {
  for (const TopoDS_Face& f : Faces(shape))
    if (BRep_Tool::Surface(f)->IsKind(kind)) return f;
  return TopoDS_Face();
}

TopoDS_Face CylinderSide() {
  return FaceOn(BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape(), STANDARD_TYPE(Geom_CylindricalSurface));
}

// A rotation about Z by 90 degrees followed by a move of (10, 0, 0).
gp_Trsf Placement() {
  gp_Trsf rotation, move;
  rotation.SetRotation(gp::OZ(), kPi / 2);
  move.SetTranslation(gp_Vec(10, 0, 0));
  return move * rotation;
}

TopoDS_Edge Segment(double x0, double y0, double x1, double y1) {
  return BRepBuilderAPI_MakeEdge(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y1, 0)).Edge();
}

bool Near(const gp_Pnt& a, const gp_Pnt& b, double tol = 1e-9) { return a.Distance(b) <= tol; }

int NodeCount(const TopoDS_Face& face) {
  TopLoc_Location l;
  return BRep_Tool::Triangulation(face, l)->NbNodes();
}

int TriangleCount(const TopoDS_Face& face) {
  TopLoc_Location l;
  return BRep_Tool::Triangulation(face, l)->NbTriangles();
}

// The smallest distance between two vertices of the mesh's vertex list.
double ClosestVertexPair(const Mesh& mesh) {
  double best = 1e300;
  for (int i = 0; i < mesh.GetVertexCount(); ++i)
    for (int j = i + 1; j < mesh.GetVertexCount(); ++j)
      best = std::min(best, mesh.GetVertex(i)->GetPoint().Dist(mesh.GetVertex(j)->GetPoint()));
  return best;
}

// Every simplex refers to vertices of the mesh's vertex list.
bool SimplicesUseListedVertices(const Mesh& mesh) {
  for (const Simplex* s : mesh.ListSimplices())
    for (int k = 0; k < 3; ++k)
      if (!mesh.IsListed(s->GetVertex(k))) return false;
  return true;
}

// A rectangle 4 x 3 in XOY with, when asked, a square hole (1,1)-(2,2); meshed at 0.5.
TopoDS_Face MeshedPlate(bool withHole) {
  BRepBuilderAPI_MakeFace maker(gp_Pln(gp::XOY()), 0, 4, 0, 3);
  if (withHole)
    maker.Add(
        BRepBuilderAPI_MakePolygon(gp_Pnt(1, 1, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(2, 1, 0), true).Wire());
  const TopoDS_Face face = maker.Face();
  BRepMesh_IncrementalMesh(face, 0.5);
  return face;
}

// A quarter of the cylinder of radius 2 around Z, 3 high, meshed at 0.05.
TopoDS_Face MeshedQuarterCylinder() {
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Cylinder(gp::XOY(), 2.0), 0, kPi / 2, 0, 3).Face();
  BRepMesh_IncrementalMesh(face, 0.05);
  return face;
}

TopoDS_Face MeshedCylinderSide() {
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape();
  BRepMesh_IncrementalMesh(cylinder, 0.05);
  return FaceOn(cylinder, STANDARD_TYPE(Geom_CylindricalSurface));
}

// Loop checks: edge i is a polyline along mesh vertices from loop vertex i to vertex i + 1.
void ExpectConnectedLoop(const LinkedEdge& loop, const MeshPatch& patch, const char* name) {
  const int n = loop.GetSize();
  for (int i = 0; i < n; ++i) {
    ASSERT_NE(loop.GetVertex(i), nullptr) << name << " vertex " << i;
    const LineVertexStrip* edge = dynamic_cast<const LineVertexStrip*>(loop.GetEdge(i));
    ASSERT_NE(edge, nullptr) << name << " edge " << i;
    EXPECT_EQ(edge->GetOwner(), &patch) << name;
    const QV::VertexStrip& strip = *edge->GetStrip();
    ASSERT_GE(strip.GetCount(), 1) << name;
    EXPECT_EQ(strip.GetVertex(0), loop.GetVertex(i)) << name << " edge " << i;
    const Vertex* next = loop.GetVertex((i + 1) % n);
    const Vertex* last = strip.IsClosed() ? strip.GetVertex(0) : strip.GetVertex(strip.GetCount() - 1);
    EXPECT_EQ(last, next) << name << " edge " << i;
    for (int k = 0; k < strip.GetCount(); ++k) EXPECT_TRUE(patch.GetMesh()->IsListed(strip.GetVertex(k))) << name;
  }
}

// Meshes the shape at a deflection of 1/200 of its box's diagonal.
void MeshToItsSize(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  BRepMesh_IncrementalMesh(shape, std::sqrt(box.SquareExtent()) / 200, false, 0.5);
}

// Pairs of mesh vertices closer than tol, found along a sort by x.
int VertexPairsWithin(const Mesh& mesh, double tol) {
  std::vector<SMat> points;
  for (int i = 0; i < mesh.GetVertexCount(); ++i) points.push_back(mesh.GetVertex(i)->GetPoint());
  std::sort(points.begin(), points.end(), [](const SMat& a, const SMat& b) { return a[0] < b[0]; });
  int pairs = 0;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size() && points[j][0] - points[i][0] <= tol; ++j)
      pairs += points[i].Dist(points[j]) <= tol;
  return pairs;
}

// Whether the face has a seam edge in a direction in which its surface reports itself open.
bool HasSeamTheSurfaceDoesNotReport(const TopoDS_Face& face) {
  const Handle(Geom_Surface) s = BRep_Tool::Surface(face);
  for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    if (!BRep_Tool::IsClosed(e, face)) continue;
    gp_Pnt2d a, b, c, d;
    BRep_Tool::UVPoints(TopoDS::Edge(e.Oriented(TopAbs_FORWARD)), face, a, b);
    BRep_Tool::UVPoints(TopoDS::Edge(e.Oriented(TopAbs_REVERSED)), face, c, d);
    const bool inU = std::fabs(a.X() - c.X()) > std::fabs(a.Y() - c.Y());
    if (inU ? !s->IsUClosed() : !s->IsVClosed()) return true;
  }
  return false;
}

// What comparing every pair gives: node i welded to the first later node within tol.
std::vector<int> AllPairsWeld(const Handle(Poly_Triangulation) & t, double tol) {
  const int n = t->NbNodes();
  std::vector<int> map(size_t(n) + 1);
  map[0] = -1;
  for (int i = 1; i <= n; ++i) map[size_t(i)] = i;
  const auto rep = [&](int i) {
    while (map[size_t(i)] != i) i = map[size_t(i)];
    return i;
  };
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (t->Node(i).Distance(t->Node(j)) <= tol) {
        const int ri = rep(i), rj = rep(j);
        if (ri != rj) map[size_t(rj)] = ri;
        break;
      }
  for (int i = 1; i <= n; ++i) map[size_t(i)] = rep(i);
  return map;
}

}  // namespace

// ---- Face queries --------------------------------------------------------------------------

TEST(TopoDS_FaceAdaptor, PointsAndNormalsFollowLocationAndOrientation) {
  // The unit square of XOY, placed by a rotation and a move: the surface point (1, 0) lands at
  // (10, 1, 0), and the plane's normal Z stays Z.
  const TopoDS_Face base = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face();
  const TopoDS_Face placed = TopoDS::Face(base.Moved(TopLoc_Location(Placement())));
  const TopoDS_Face reversed = TopoDS::Face(placed.Reversed());
  const double uv[2] = {1.0, 0.0};
  struct Case {
    const char* name;
    TopoDS_Face face;
    double normalZ;  // of GetNormal and GetFaceNormal; GetSurfaceNormal always gives +1
  } cases[] = {{"forward", placed, 1.0}, {"reversed", reversed, -1.0}};
  for (const Case& c : cases) {
    gp_Pnt p;
    TopoDS_FaceAdaptor::GetPoint(c.face, 1.0, 0.0, p);
    EXPECT_TRUE(Near(p, gp_Pnt(10, 1, 0))) << c.name;
    gp_Dir n;
    TopoDS_FaceAdaptor::GetNormal(c.face, uv, p, n);
    EXPECT_TRUE(Near(p, gp_Pnt(10, 1, 0))) << c.name;
    EXPECT_NEAR(n.Z(), c.normalZ, 1e-12) << c.name;
    gp_Vec v;
    TopoDS_FaceAdaptor::GetSurfaceNormal(c.face, uv, v);
    EXPECT_NEAR(v.Z(), 1.0, 1e-12) << c.name;
    TopoDS_FaceAdaptor::GetFaceNormal(c.face, uv, v);
    EXPECT_NEAR(v.Z(), c.normalZ, 1e-12) << c.name;
  }

  // A sphere turned by the placement: its normal rotates with it.
  const TopoDS_Face sphere = Faces(BRepPrimAPI_MakeSphere(2.0).Shape())[0];
  const TopoDS_Face turned = TopoDS::Face(sphere.Moved(TopLoc_Location(Placement())));
  const double equator[2] = {0.0, 0.0};
  gp_Pnt p;
  gp_Dir n;
  TopoDS_FaceAdaptor::GetNormal(turned, equator, p, n);
  EXPECT_TRUE(Near(p, gp_Pnt(10, 2, 0)));
  EXPECT_NEAR(n.Y(), 1.0, 1e-12);
}

TEST(TopoDS_FaceAdaptor, RelativePositionsUseTheSurfaceBounds) {
  // Sphere bounds: u in [0, 2 pi], v in [-pi/2, pi/2]; the middle is u = pi on the equator.
  const TopoDS_Face sphere = Faces(BRepPrimAPI_MakeSphere(2.0).Shape())[0];
  const TopoDS_Face placed = TopoDS::Face(sphere.Moved(TopLoc_Location(Placement())));
  gp_Pnt p;
  TopoDS_FaceAdaptor::GetPointRelative(placed, 0.5, 0.5, p);
  EXPECT_TRUE(Near(p, gp_Pnt(10, -2, 0)));
  gp_Dir n;
  TopoDS_FaceAdaptor::GetNormalRelative(placed, 0.5, 0.5, p, n);
  EXPECT_TRUE(Near(p, gp_Pnt(10, -2, 0)));
  EXPECT_NEAR(n.Y(), -1.0, 1e-12);
  TopoDS_FaceAdaptor::GetPointRelative(placed, 0.25, 1.0, p);  // the north pole
  EXPECT_TRUE(Near(p, gp_Pnt(10, 0, 2)));
}

TEST(TopoDS_FaceAdaptor, UVOfPointsEdgesAndVertices) {
  const TopoDS_Face side = TopoDS::Face(CylinderSide().Moved(TopLoc_Location(Placement())));
  gp_Pnt p;
  TopoDS_FaceAdaptor::GetPoint(side, 1.0, 3.0, p);
  const gp_Pnt2d uv = TopoDS_FaceAdaptor::GetPointUV(side, p);
  EXPECT_NEAR(uv.X(), 1.0, 1e-6);
  EXPECT_NEAR(uv.Y(), 3.0, 1e-6);

  // The UV of an edge parameter is where the edge's point at that parameter lies on the face,
  // whichever way the edge lies in it.
  const TopoDS_Face boxFace = Faces(BRepPrimAPI_MakeBox(1, 2, 3).Shape())[0];
  int reversedEdges = 0;
  for (TopExp_Explorer ex(boxFace, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    double first = 0, last = 0;
    const Handle(Geom_Curve) c = BRep_Tool::Curve(e, first, last);
    const double t = 0.3 * first + 0.7 * last;
    reversedEdges += e.Orientation() == TopAbs_REVERSED;
    const gp_Pnt2d uv = TopoDS_FaceAdaptor::GetEdgeUV(boxFace, e, t);
    gp_Pnt onFace;
    TopoDS_FaceAdaptor::GetPoint(boxFace, uv.X(), uv.Y(), onFace);
    EXPECT_TRUE(Near(onFace, c->Value(t), 1e-9)) << "orientation " << e.Orientation();

    const TopoDS_Vertex v = TopExp::FirstVertex(e);
    const gp_Pnt2d vuv = TopoDS_FaceAdaptor::GetVertexUV(boxFace, v);
    gp_Pnt back;
    TopoDS_FaceAdaptor::GetPoint(boxFace, vuv.X(), vuv.Y(), back);
    EXPECT_TRUE(Near(back, BRep_Tool::Pnt(v), 1e-7));
  }
  EXPECT_GT(reversedEdges, 0);

  struct Missing {
    const char* name;
    TopoDS_Face face;
    TopoDS_Vertex vertex;
  } missing[] = {
      {"null vertex", boxFace, TopoDS_Vertex()},
      {"null face", TopoDS_Face(), TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(boxFace, TopAbs_EDGE).Current()))},
  };
  for (const Missing& m : missing) {
    const gp_Pnt2d none = TopoDS_FaceAdaptor::GetVertexUV(m.face, m.vertex);
    EXPECT_EQ(none.X(), -1e307) << m.name;
    EXPECT_EQ(none.Y(), -1e307) << m.name;
  }
  // On a plane OCCT projects any edge; on a cylinder an edge off the face has no p-curve.
  const gp_Pnt2d offFace = TopoDS_FaceAdaptor::GetEdgeUV(CylinderSide(), Segment(0, 0, 1, 1), 0.5);
  EXPECT_EQ(offFace.X(), -1e307);
  EXPECT_EQ(TopoDS_FaceAdaptor::GetPointUV(TopoDS_Face(), gp_Pnt(1, 2, 3)).Y(), -1e307);
}

TEST(TopoDS_FaceAdaptor, QueriesOnAFaceWithoutSurfaceWriteNothing) {
  TopoDS_Face bare;
  BRep_Builder().MakeFace(bare);
  const TopoDS_Face faces[2] = {TopoDS_Face(), bare};
  for (const TopoDS_Face& face : faces) {
    const gp_Pnt mark(7, 8, 9);
    gp_Pnt p = mark;
    gp_Dir n = gp::DX();
    const double uv[2] = {0.5, 0.5};
    TopoDS_FaceAdaptor::GetPoint(face, 0.5, 0.5, p);
    TopoDS_FaceAdaptor::GetPointRelative(face, 0.5, 0.5, p);
    TopoDS_FaceAdaptor::GetNormal(face, uv, p, n);
    TopoDS_FaceAdaptor::GetNormalRelative(face, 0.5, 0.5, p, n);
    EXPECT_TRUE(Near(p, mark));
    EXPECT_TRUE(n.IsEqual(gp::DX(), 0.0));
    gp_Vec v(1, 1, 1);
    TopoDS_FaceAdaptor::GetSurfaceNormal(face, uv, v);
    EXPECT_EQ(v.Magnitude(), 0.0);
    MeshPatch patch;
    EXPECT_FALSE(TopoDS_FaceAdaptor::FaceToPatch(face, &patch));
    EXPECT_EQ(patch.GetMesh(), nullptr);
  }
}

TEST(TopoDS_FaceAdaptor, FindWireAmongTheFaceWires) {
  // A square face with a square hole: two wires.
  const TopoDS_Wire outer =
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 0), Standard_True)
          .Wire();
  const TopoDS_Wire hole =
      BRepBuilderAPI_MakePolygon(gp_Pnt(1, 1, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(2, 1, 0), Standard_True)
          .Wire();
  BRepBuilderAPI_MakeFace maker(outer);
  maker.Add(hole);
  const TopoDS_Face face = maker.Face();
  ASSERT_EQ(TopoDS_FaceAdaptor::GetWireCount(face), 2);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindWire(face, outer), 0);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindWire(face, TopoDS::Wire(hole.Reversed())), 1);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindWire(face, TopoDS::Wire(hole.Moved(TopLoc_Location(Placement())))), -1);
  const TopoDS_Wire other = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), true).Wire();
  EXPECT_EQ(TopoDS_FaceAdaptor::FindWire(face, other), -1);
}

TEST(TopoDS_FaceAdaptor, InfiniteFaces) {
  TColgp_Array2OfPnt poles(1, 2, 1, 2);
  poles(1, 1) = gp_Pnt(0, 0, 0);
  poles(1, 2) = gp_Pnt(0, 1, 0);
  poles(2, 1) = gp_Pnt(1, 0, 0);
  poles(2, 2) = gp_Pnt(1, 1, 1);
  TopoDS_Face flagged = BRepBuilderAPI_MakeFace(new Geom_BezierSurface(poles), 1e-7).Face();
  flagged.Infinite(true);
  TopoDS_Face bare;
  BRep_Builder().MakeFace(bare);
  struct Case {
    const char* name;
    TopoDS_Face face;
    bool expected;
  } cases[] = {
      {"bounded surface", BRepBuilderAPI_MakeFace(new Geom_BezierSurface(poles), 1e-7).Face(), false},
      {"flagged infinite", flagged, true},
      {"bounded face on a plane", Faces(BRepPrimAPI_MakeBox(1, 1, 1).Shape())[0], true},
      {"face without surface", bare, false},
      {"null face", TopoDS_Face(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(TopoDS_FaceAdaptor::IsInfinite(c.face), c.expected) << c.name;
}

TEST(TopoDS_FaceAdaptor, VertexOnSurfaceChecksItsSurfaceParameters) {
  // A located box face and a vertex with a point representation on its surface: parameters
  // that give the vertex's point pass, others fail.
  const TopoDS_Face face =
      TopoDS::Face(Faces(BRepPrimAPI_MakeBox(4, 4, 4).Shape())[4].Moved(TopLoc_Location(Placement())));
  gp_Pnt target;
  TopoDS_FaceAdaptor::GetPoint(face, 1.0, 2.0, target);
  struct Case {
    const char* name;
    double u, v;
    bool expected;
  } cases[] = {{"matching parameters", 1.0, 2.0, true}, {"parameters off the point", 3.0, 2.0, false}};
  for (const Case& c : cases) {
    TopoDS_Vertex vertex;
    BRep_Builder builder;
    builder.MakeVertex(vertex, target, 1e-7);
    builder.UpdateVertex(vertex, c.u, c.v, face, 1e-7);
    EXPECT_EQ(TopoDS_FaceAdaptor::IsVertexOnSurface(face, vertex), c.expected) << c.name;
  }
  // The box's own vertices agree with the face.
  for (TopExp_Explorer ex(face, TopAbs_VERTEX); ex.More(); ex.Next())
    EXPECT_TRUE(TopoDS_FaceAdaptor::IsVertexOnSurface(face, TopoDS::Vertex(ex.Current())));
}

TEST(TopoDS_FaceAdaptor, FacesOnElementarySurfaces) {
  const gp_Ax3 axis(gp_Pnt(1, 2, 3), gp::DX());
  const TopoDS_Face cylinder = TopoDS_FaceAdaptor::MakeCylindricalFace(gp_Cylinder(axis, 2.5));
  const TopoDS_Face cone = TopoDS_FaceAdaptor::MakeConicalFace(gp_Cone(axis, 0.3, 1.0));
  const TopoDS_Face torus = TopoDS_FaceAdaptor::MakeToroidalFace(gp_Torus(axis, 5.0, 1.0));
  struct Case {
    const char* name;
    TopoDS_Face face;
    const char* surface;
  } cases[] = {{"cylinder", cylinder, "Geom_CylindricalSurface"},
               {"cone", cone, "Geom_ConicalSurface"},
               {"torus", torus, "Geom_ToroidalSurface"}};
  for (const Case& c : cases) {
    ASSERT_FALSE(c.face.IsNull()) << c.name;
    EXPECT_EQ(TopoDS_FaceAdaptor::GetWireCount(c.face), 0) << c.name;
    EXPECT_STREQ(BRep_Tool::Surface(c.face)->DynamicType()->Name(), c.surface);
    EXPECT_EQ(BRep_Tool::Tolerance(c.face), 1e-7) << c.name;
  }
  const Handle(Geom_CylindricalSurface) s = Handle(Geom_CylindricalSurface)::DownCast(BRep_Tool::Surface(cylinder));
  EXPECT_EQ(s->Radius(), 2.5);
  EXPECT_TRUE(s->Position().Direction().IsEqual(gp::DX(), 1e-12));
  EXPECT_TRUE(Near(s->Location(), gp_Pnt(1, 2, 3)));
}

TEST(TopoDS_FaceAdaptor, DumpMeshCoversTheFaceBoundsWhereTheFaceIs) {
  // A quarter cylinder lifted by 10: the dump grid spans u in [0, pi/2], v in [0, 3] there.
  gp_Trsf lift;
  lift.SetTranslation(gp_Vec(0, 0, 10));
  const TopoDS_Face face = TopoDS::Face(
      BRepBuilderAPI_MakeFace(gp_Cylinder(gp::XOY(), 2.0), 0, kPi / 2, 0, 3).Face().Moved(TopLoc_Location(lift)));
  Mesh mesh;
  TopoDS_FaceAdaptor::MakeDumpMesh(face, mesh);
  ASSERT_EQ(mesh.GetVertexCount(), 121);
  ASSERT_EQ(mesh.GetSimplexCount(), 200);
  double zMin = 1e300, zMax = -1e300, xMin = 1e300, yMin = 1e300;
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    const SMat& p = mesh.GetVertex(i)->GetPoint();
    EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0, 1e-12);
    zMin = std::min(zMin, p[2]);
    zMax = std::max(zMax, p[2]);
    xMin = std::min(xMin, p[0]);
    yMin = std::min(yMin, p[1]);
  }
  EXPECT_NEAR(zMin, 10.0, 1e-9);
  EXPECT_NEAR(zMax, 13.0, 1e-9);
  EXPECT_NEAR(xMin, 0.0, 1e-9);
  EXPECT_NEAR(yMin, 0.0, 1e-9);
}

TEST(TopoDS_FaceAdaptor, DumpMeshOfAFaceWithoutWiresStaysNearTheOrigin) {
  // The whole cylinder is unbounded along its axis: the grid runs over v in [-10, 10] there.
  Mesh mesh;
  TopoDS_FaceAdaptor::MakeDumpMesh(TopoDS_FaceAdaptor::MakeCylindricalFace(gp_Cylinder(gp::XOY(), 2.0)), mesh);
  ASSERT_EQ(mesh.GetVertexCount(), 121);
  double zMin = 1e300, zMax = -1e300;
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    const SMat& p = mesh.GetVertex(i)->GetPoint();
    EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0, 1e-12);
    zMin = std::min(zMin, p[2]);
    zMax = std::max(zMax, p[2]);
  }
  EXPECT_DOUBLE_EQ(zMin, -10.0);
  EXPECT_DOUBLE_EQ(zMax, 10.0);
}

// ---- Wires ---------------------------------------------------------------------------------

TEST(TopoDS_FaceAdaptor, WiresOfAFaceInExplorationOrder) {
  const TopoDS_Face face = Faces(BRepPrimAPI_MakeBox(1, 2, 3).Shape())[0];
  TopoDS_FaceAdaptor::XWireArray wires;
  TopoDS_FaceAdaptor::GetWires(face, wires);
  ASSERT_EQ(wires.GetSize(), 1);
  ASSERT_EQ(wires[0].GetCount(), 4);
  int k = 0;
  for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next(), ++k) {
    EXPECT_TRUE(wires[0][k].IsEqual(ex.Current())) << k;  // same orientation too
  }
  EXPECT_EQ(TopoDS_FaceAdaptor::GetEdgeCount(TopoDS::Wire(TopExp_Explorer(face, TopAbs_WIRE).Current())), 4);
}

TEST(TopoDS_FaceAdaptor, SeamPairs) {
  const TopoDS_Face side = CylinderSide();
  TopoDS_FaceAdaptor::XWireArray wires;
  TopoDS_FaceAdaptor::GetWires(side, wires);
  ASSERT_EQ(wires.GetSize(), 1);
  const NPair pair = TopoDS_FaceAdaptor::FindSeamPair(wires[0]);
  ASSERT_GE(pair.first, 0);
  EXPECT_LT(pair.first, pair.second);
  EXPECT_TRUE(wires[0][pair.first].IsSame(wires[0][pair.second]));
  EXPECT_NE(wires[0][pair.first].Orientation(), wires[0][pair.second].Orientation());

  TopoDS_FaceAdaptor::GetWires(Faces(BRepPrimAPI_MakeBox(1, 2, 3).Shape())[0], wires);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindSeamPair(wires[0]), NPair(-1, -1));
}

TEST(TopoDS_FaceAdaptor, PrepareWiresSplitsSeamsAndDropsDegeneratedEdges) {
  struct Case {
    const char* name;
    TopoDS_Face face;
    bool removed;                 // an edge without a 3D curve was dropped
    std::vector<int> edgeCounts;  // per wire afterwards
  } cases[] = {
      // Two circles once the seam is gone: two loops of one edge.
      {"cylinder side", CylinderSide(), false, {1, 1}},
      // The base circle stays (one chain), the apex edge goes.
      {"cone side", FaceOn(BRepPrimAPI_MakeCone(3.0, 0.0, 4.0).Shape(), STANDARD_TYPE(Geom_ConicalSurface)), true, {1}},
      // Seam and both pole edges go: nothing is left.
      {"sphere", Faces(BRepPrimAPI_MakeSphere(2.0).Shape())[0], true, {0}},
      // Not closed: nothing happens.
      {"box face", Faces(BRepPrimAPI_MakeBox(1, 2, 3).Shape())[0], false, {4}},
  };
  for (const Case& c : cases) {
    TopoDS_FaceAdaptor::XWireArray wires;
    TopoDS_FaceAdaptor::GetWires(c.face, wires);
    EXPECT_EQ(TopoDS_FaceAdaptor::PrepareWires(c.face, wires), c.removed) << c.name;
    std::vector<int> counts;
    for (int k = 0; k < int(wires.GetSize()); ++k) counts.push_back(wires[k].GetCount());
    EXPECT_EQ(counts, c.edgeCounts) << c.name;
  }

  // The two loops of the cylinder are its bottom and top circles.
  TopoDS_FaceAdaptor::XWireArray wires;
  TopoDS_FaceAdaptor::GetWires(CylinderSide(), wires);
  TopoDS_FaceAdaptor::PrepareWires(CylinderSide(), wires);
  ASSERT_EQ(wires.GetSize(), 2);
  PointArray starts;
  std::vector<double> heights;
  for (int k = 0; k < 2; ++k) {
    TopoDS_FaceAdaptor::GetStartPoints(wires[k], starts);
    ASSERT_EQ(starts.GetSize(), 1);
    heights.push_back(starts[0][2]);
  }
  EXPECT_NEAR(std::fabs(heights[0] - heights[1]), 5.0, 1e-9);
}

TEST(TopoDS_FaceAdaptor, SplitAtSeamKeepsFirstAndLastChain) {
  // A seam (1,0)-(1,1) walked there and back inside a wire; once it is gone, three chains are
  // left: (0,0)-(1,0); (1,1)-(3,1)-(3,0)-(2,0); (1,1)-(0,1). The first and the last remain.
  const TopoDS_Edge seam = Segment(1, 0, 1, 1);
  const TopoDS_Edge seamBack = TopoDS::Edge(seam.Reversed());
  XWire w;
  w.Add(Segment(0, 0, 1, 0));
  w.Add(seam);
  w.Add(Segment(1, 1, 3, 1));
  w.Add(Segment(3, 1, 3, 0));
  w.Add(Segment(3, 0, 2, 0));
  w.Add(seamBack);
  w.Add(Segment(1, 1, 0, 1));
  XWire rest;
  ASSERT_TRUE(TopoDS_FaceAdaptor::SplitAtSeam(w, rest));
  ASSERT_EQ(w.GetCount(), 1);
  ASSERT_EQ(rest.GetCount(), 1);
  PointArray s;
  TopoDS_FaceAdaptor::GetStartPoints(w, s);
  EXPECT_TRUE(SMat::IsSame(s[0], SMat(0, 0, 0), 1e-12));
  TopoDS_FaceAdaptor::GetStartPoints(rest, s);
  EXPECT_TRUE(SMat::IsSame(s[0], SMat(1, 1, 0), 1e-12));

  // Without a seam pair: false and nothing changes; a wire that was only its seam pair: true.
  XWire square;
  square.Add(Segment(0, 0, 1, 0));
  square.Add(Segment(1, 0, 1, 1));
  EXPECT_FALSE(TopoDS_FaceAdaptor::SplitAtSeam(square, rest));
  EXPECT_EQ(square.GetCount(), 2);
  XWire onlySeam;
  onlySeam.Add(seam);
  onlySeam.Add(seamBack);
  EXPECT_TRUE(TopoDS_FaceAdaptor::SplitAtSeam(onlySeam, rest));
  EXPECT_TRUE(onlySeam.IsEmpty());
  // A seam pair whose removal leaves one connected chain: false, the pair is gone.
  XWire oneChain;
  oneChain.Add(Segment(0, 0, 1, 0));
  oneChain.Add(seam);
  oneChain.Add(seamBack);
  oneChain.Add(Segment(1, 0, 2, 0));
  EXPECT_FALSE(TopoDS_FaceAdaptor::SplitAtSeam(oneChain, rest));
  EXPECT_EQ(oneChain.GetCount(), 2);
}

TEST(TopoDS_FaceAdaptor, ChainsJoinEdgesInAnyOrder) {
  // The four sides of a unit square, 0 bottom, 1 right, 2 top, 3 left, each running on.
  const TopoDS_Edge sides[4] = {Segment(0, 0, 1, 0), Segment(1, 0, 1, 1), Segment(1, 1, 0, 1), Segment(0, 1, 0, 0)};
  struct Case {
    const char* name;
    std::vector<int> order;
    std::vector<std::vector<int>> chains;  // sides of each chain in order
  } cases[] = {
      {"in order", {0, 1, 2, 3}, {{0, 1, 2, 3}}},
      {"appended to a chain end", {0, 2, 1, 3}, {{0, 1, 2, 3}}},  // 1 links the two chains
      {"inserted at a chain start", {1, 0}, {{0, 1}}},
      {"apart", {0, 2}, {{0}, {2}}},
  };
  for (const Case& c : cases) {
    XWire w;
    for (int i : c.order) w.Add(sides[i]);
    TopoDS_FaceAdaptor::XWireList chains;
    chains.Add(new XWire(w));  // emptied first
    TopoDS_FaceAdaptor::SplitIntoChains(w, chains);
    ASSERT_EQ(chains.GetCount(), int(c.chains.size())) << c.name;
    for (int k = 0; k < chains.GetCount(); ++k) {
      const XWire& chain = *chains.GetAt(k);
      ASSERT_EQ(chain.GetCount(), int(c.chains[k].size())) << c.name;
      for (int i = 0; i < chain.GetCount(); ++i) EXPECT_TRUE(chain[i].IsEqual(sides[c.chains[k][i]])) << c.name;
    }
  }

  // Ends are found within 0.001 only; edges without a 3D curve are skipped.
  TopoDS_FaceAdaptor::XWireList chains;
  XWire gap;
  gap.Add(Segment(0, 0, 1, 0));
  gap.Add(Segment(1.0005, 0, 2, 0));
  gap.Add(Segment(2.002, 0, 3, 0));
  TopoDS_Edge degenerated;
  BRep_Builder().MakeEdge(degenerated);
  gap.Add(degenerated);
  TopoDS_FaceAdaptor::SplitIntoChains(gap, chains);
  ASSERT_EQ(chains.GetCount(), 2);
  EXPECT_EQ(chains.GetAt(0)->GetCount(), 2);
  gp_Pnt p(1, 0, 0);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindChainByEnd(gp_Pnt(2.0009, 0, 0), 0, chains), chains.GetAt(0));
  EXPECT_EQ(TopoDS_FaceAdaptor::FindChainByEnd(gp_Pnt(2.002, 0, 0), 1, chains), chains.GetAt(1));
  EXPECT_EQ(TopoDS_FaceAdaptor::FindChainByEnd(gp_Pnt(2.0, 0, 0), 1, chains), nullptr);
  EXPECT_EQ(TopoDS_FaceAdaptor::FindChainByEnd(p, 0, TopoDS_FaceAdaptor::XWireList()), nullptr);
}

TEST(TopoDS_FaceAdaptor, StartPointsFollowTheEdgeDirection) {
  XWire w;
  const TopoDS_Edge e = Segment(0, 0, 2, 0);
  w.Add(e);
  w.Add(TopoDS::Edge(e.Reversed()));
  w.Add(TopoDS::Edge(Segment(0, 0, 0, 3).Moved(TopLoc_Location(Placement()))));
  PointArray starts;
  starts.Add(SMat(9, 9, 9));
  TopoDS_FaceAdaptor::GetStartPoints(w, starts);
  ASSERT_EQ(starts.GetSize(), 3);
  EXPECT_TRUE(SMat::IsSame(starts[0], SMat(0, 0, 0), 1e-12));
  EXPECT_TRUE(SMat::IsSame(starts[1], SMat(2, 0, 0), 1e-12));
  EXPECT_TRUE(SMat::IsSame(starts[2], SMat(10, 0, 0), 1e-12));
}

// ---- Node maps -----------------------------------------------------------------------------

TEST(TopoDS_FaceAdaptor_Weld, TheGridGivesTheWeldsOfComparingEveryPair) {
  // 3000 nodes in clusters of one to four about 400 centres spread over a box of 2; within a
  // cluster the nodes lie up to 0.0008 from the centre, so some pairs are within 0.001 and some
  // are not, and chains weld through a middle node. Sides that cannot be paired (none given) make
  // every node compare with the later ones.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> spread(-1.0, 1.0), jitter(-0.00046, 0.00046);
  std::uniform_int_distribution<int> pick(0, 399);
  std::vector<gp_Pnt> centres;
  for (int k = 0; k < 400; ++k) centres.emplace_back(spread(random), spread(random), spread(random));
  // Cube corners of 0.001 cells: nodes straddling them.
  centres[0] = gp_Pnt(0.001, 0.002, 0.003);
  Handle(Poly_Triangulation) t = new Poly_Triangulation(3000, 1, false);
  for (int i = 1; i <= 3000; ++i) {
    const gp_Pnt& c = centres[size_t(pick(random))];
    t->SetNode(i, gp_Pnt(c.X() + jitter(random), c.Y() + jitter(random), c.Z() + jitter(random)));
  }
  const std::vector<int> expected = AllPairsWeld(t, 0.001);
  TopoDS_FaceAdaptor::SideNodes none;
  for (int d = 0; d < 2; ++d) {
    std::vector<int> map(3001);
    map[0] = -1;
    for (int i = 1; i <= 3000; ++i) map[size_t(i)] = i;
    TopoDS_FaceAdaptor::WeldSeamNodes(t, d, none, map.data());
    EXPECT_EQ(map, expected) << "direction " << d;
  }
  int welded = 0;
  for (int i = 1; i <= 3000; ++i) welded += expected[size_t(i)] != i;
  EXPECT_GT(welded, 1000);
  EXPECT_LT(welded, 2600);
}

TEST(TopoDS_FaceAdaptor, InsertSortedKeepsOrderAndPlacesAfterEquals) {
  std::vector<double> sorted;
  struct Step {
    double value;
    int index;
  } steps[] = {{0.5, 0}, {0.2, 0}, {0.9, 2}, {0.5, 2}, {0.0, 0}, {1.0, 5}};
  for (const Step& s : steps) EXPECT_EQ(TopoDS_FaceAdaptor::InsertSorted(s.value, sorted), s.index) << s.value;
  EXPECT_EQ(sorted, (std::vector<double>{0.0, 0.2, 0.5, 0.5, 0.9, 1.0}));
}

TEST(TopoDS_FaceAdaptor, WeldSeamNodesPairsOppositeSidesOrComparesAll) {
  // Nodes 1-3 on the right side going up, 4-6 on the left side going down; 4 and 6 lie on 3 and 1,
  // node 5 is 0.01 away from 2, and node 7 sits on node 1 as well.
  Handle(Poly_Triangulation) t = new Poly_Triangulation(7, 1, false);
  const gp_Pnt points[7] = {gp_Pnt(0, 0, 0),    gp_Pnt(0, 0, 1), gp_Pnt(0, 0, 2),     gp_Pnt(0, 0, 2),
                            gp_Pnt(0.01, 0, 1), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0.0005)};
  for (int i = 0; i < 7; ++i) t->SetNode(i + 1, points[i]);
  TopoDS_FaceAdaptor::SideNodes sides;
  sides.nodes[1] = {1, 2, 3};
  sides.nodes[3] = {4, 5, 6};
  int map[8] = {-1, 1, 2, 3, 4, 5, 6, 7};
  TopoDS_FaceAdaptor::WeldSeamNodes(t, 0, sides, map);
  // 6 with 1; then 5 is too far from 2 and the welding stops: 4 stays apart from 3.
  EXPECT_EQ(std::vector<int>(map, map + 8), (std::vector<int>{-1, 1, 2, 3, 4, 5, 1, 7}));

  // Sides that cannot be paired (V has none): every node against the later ones.
  int all[8] = {-1, 1, 2, 3, 4, 5, 6, 7};
  TopoDS_FaceAdaptor::WeldSeamNodes(t, 1, sides, all);
  // 1, 6 and 7 at one point end as one; so do 3 and 4.
  EXPECT_EQ(std::vector<int>(all, all + 8), (std::vector<int>{-1, 1, 2, 3, 3, 5, 1, 1}));
}

TEST(TopoDS_FaceAdaptor, BoundaryNodesLieOnTheirSidesInOrder) {
  // A quarter of a cylinder: UV rectangle [0, pi/2] x [0, 3], sides counter-clockwise from (0, 0);
  // the arcs (sides 0 and 2) carry inner nodes.
  const TopoDS_Face quarter = MeshedQuarterCylinder();
  TopLoc_Location l;
  const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(quarter, l);
  TopoDS_FaceAdaptor::SideNodes sides;
  TopoDS_FaceAdaptor::CollectBoundaryNodes(quarter, t, nullptr, sides);
  const double w = kPi / 2;
  const gp_Pnt2d starts[4] = {gp_Pnt2d(0, 0), gp_Pnt2d(w, 0), gp_Pnt2d(w, 3), gp_Pnt2d(0, 3)};
  EXPECT_GT(sides.nodes[0].size(), 3u);
  EXPECT_GT(sides.nodes[2].size(), 3u);
  int onBorder = 0;
  for (int s = 0; s < 4; ++s) {
    const std::vector<int>& nodes = sides.nodes[s];
    ASSERT_GE(nodes.size(), 2u) << s;
    // Starts at its own corner, ends at the next side's.
    ASSERT_NE(sides.corner[s], -1) << s;
    EXPECT_EQ(nodes.front(), sides.corner[s]) << s;
    EXPECT_EQ(nodes.back(), sides.corner[(s + 1) % 4]) << s;
    EXPECT_LE(t->UVNode(nodes.front()).Distance(starts[s]), 1e-9) << s;
    const gp_Vec2d along(starts[s], starts[(s + 1) % 4]);
    double previous = -1.0;
    for (int node : nodes) {
      const gp_Vec2d offset(starts[s], t->UVNode(node));
      EXPECT_NEAR(offset.Crossed(along), 0.0, 1e-9) << s;  // on the side
      const double at = offset.Dot(along) / along.SquareMagnitude();
      EXPECT_GT(at, previous) << s;  // strictly along it
      previous = at;
    }
    onBorder += int(nodes.size()) - 1;
  }
  // Every node on the border is in one side list (corners in two).
  int expected = 0;
  for (int i = 1; i <= t->NbNodes(); ++i) {
    const gp_Pnt2d uv = t->UVNode(i);
    expected += uv.X() < 1e-9 || uv.X() > w - 1e-9 || uv.Y() < 1e-9 || uv.Y() > 3 - 1e-9;
  }
  EXPECT_EQ(onBorder, expected);

  // Skipped nodes are left out: without the corner at (pi/2, 0), side 0 ends and side 1 starts
  // without it.
  std::vector<char> skip(size_t(t->NbNodes()) + 1, 0);
  skip[size_t(sides.corner[1])] = 1;
  const int skippedCorner = sides.corner[1];
  TopoDS_FaceAdaptor::CollectBoundaryNodes(quarter, t, reinterpret_cast<const bool*>(skip.data()), sides);
  EXPECT_EQ(sides.corner[1], -1);
  EXPECT_NE(sides.nodes[0].back(), skippedCorner);
  EXPECT_NE(sides.nodes[1].front(), skippedCorner);

  // On the cylinder the two seam sides hold as many nodes each, paired point to point.
  const TopoDS_Face side = MeshedCylinderSide();
  const Handle(Poly_Triangulation) c = BRep_Tool::Triangulation(side, l);
  TopoDS_FaceAdaptor::CollectBoundaryNodes(side, c, nullptr, sides);
  const std::vector<int>& right = sides.nodes[1];
  const std::vector<int>& left = sides.nodes[3];
  ASSERT_GE(right.size(), 2u);
  ASSERT_EQ(right.size(), left.size());
  for (size_t k = 0; k < right.size(); ++k)
    EXPECT_LE(c->Node(right[k]).Distance(c->Node(left[left.size() - 1 - k])), 1e-9) << k;
  int* map = TopoDS_FaceAdaptor::BuildNodeMap(side, c);
  EXPECT_EQ(map[0], -1);
  for (size_t k = 0; k < right.size(); ++k) EXPECT_EQ(map[left[left.size() - 1 - k]], right[k]) << k;
  for (int i = 1; i <= c->NbNodes(); ++i) EXPECT_EQ(map[map[i]], map[i]) << i;
  delete[] map;
}

// ---- Face to patch -------------------------------------------------------------------------

TEST(TopoDS_FaceAdaptor, OpenFacesGiveOneVertexPerNodeAndLoopsOnTheirCorners) {
  struct Case {
    const char* name;
    TopoDS_Face face;
    std::vector<std::vector<gp_Pnt>> loopCorners;  // as sets, per loop in wire order
  } cases[] = {
      {"plate", MeshedPlate(false), {{gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 3, 0), gp_Pnt(0, 3, 0)}}},
      {"plate with a hole",
       MeshedPlate(true),
       {{gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 3, 0), gp_Pnt(0, 3, 0)},
        {gp_Pnt(1, 1, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(2, 1, 0)}}},
      {"quarter cylinder",
       MeshedQuarterCylinder(),
       {{gp_Pnt(2, 0, 0), gp_Pnt(0, 2, 0), gp_Pnt(0, 2, 3), gp_Pnt(2, 0, 3)}}},
  };
  for (const Case& c : cases) {
    MeshPatch patch;
    ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(c.face, &patch)) << c.name;
    const Mesh* mesh = patch.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), NodeCount(c.face)) << c.name;
    EXPECT_EQ(mesh->GetSimplexCount(), TriangleCount(c.face)) << c.name;
    EXPECT_TRUE(SimplicesUseListedVertices(*mesh)) << c.name;
    // Unit vertex normals on the triangles' side.
    for (const Simplex* s : mesh->ListSimplices())
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(s->GetVertex(k)->GetNormal(0).Length(), 1.0, 1e-12) << c.name;
        EXPECT_GT(s->GetFaceNormal().Prod(s->GetVertex(k)->GetNormal(0)), 0.5) << c.name;
      }

    ASSERT_EQ(patch.GetLoopCount(), int(c.loopCorners.size())) << c.name;
    for (int k = 0; k < patch.GetLoopCount(); ++k) {
      const LinkedEdge& loop = patch.GetLoop(k);
      ASSERT_EQ(loop.GetSize(), 4) << c.name;
      ExpectConnectedLoop(loop, patch, c.name);
      for (const gp_Pnt& corner : c.loopCorners[size_t(k)]) {
        int hits = 0;
        for (int i = 0; i < 4; ++i)
          hits += loop.GetVertex(i)->GetPoint().Dist(SMat(corner.X(), corner.Y(), corner.Z())) < 1e-9;
        EXPECT_EQ(hits, 1) << c.name << " loop " << k << " corner " << corner.X() << ", " << corner.Y();
      }
    }
  }
}

TEST(TopoDS_FaceAdaptor, CylinderSideHasItsSeamWeldedAndTwoCircleLoops) {
  const TopoDS_Face side = MeshedCylinderSide();
  MeshPatch patch;
  ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(side, &patch));
  const Mesh& mesh = *patch.GetMesh();
  EXPECT_LT(mesh.GetVertexCount(), NodeCount(side));  // the seam's nodes are shared
  EXPECT_GT(ClosestVertexPair(mesh), 0.001);
  EXPECT_EQ(mesh.GetSimplexCount(), TriangleCount(side));
  EXPECT_TRUE(SimplicesUseListedVertices(mesh));

  // The mesh is a closed band: its boundary is the two circles.
  std::vector<QV::VertexStrip*> boundary;
  ASSERT_EQ(QV::MeshGeom::GetBoundary(mesh, boundary), 2);
  for (QV::VertexStrip* s : boundary) delete s;

  // Outward normals: radial, pointing away from the axis.
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    const SMat& p = mesh.GetVertex(i)->GetPoint();
    const SMat radial = SMat(p[0], p[1], 0.0) * 0.5;
    EXPECT_NEAR(mesh.GetVertex(i)->GetNormal(0).Dist(radial), 0.0, 1e-9) << i;
  }

  ASSERT_EQ(patch.GetLoopCount(), 2);
  std::vector<double> heights;
  for (int k = 0; k < 2; ++k) {
    const LinkedEdge& loop = patch.GetLoop(k);
    ASSERT_EQ(loop.GetSize(), 1);
    ExpectConnectedLoop(loop, patch, "cylinder");
    const LineVertexStrip* circle = dynamic_cast<const LineVertexStrip*>(loop.GetEdge(0));
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->GetStrip()->IsClosed());
    EXPECT_NEAR(const_cast<LineVertexStrip*>(circle)->GetLength(), 4 * kPi, 0.05);
    // The loop starts where the wire's circle starts: on the seam, at u = 0.
    const SMat& start = loop.GetVertex(0)->GetPoint();
    EXPECT_NEAR(start[0], 2.0, 1e-9);
    EXPECT_NEAR(start[1], 0.0, 1e-9);
    heights.push_back(start[2]);
    for (int i = 0; i < circle->GetStrip()->GetCount(); ++i)
      EXPECT_NEAR(circle->GetStrip()->GetPoint(i)[2], start[2], 1e-9);
  }
  EXPECT_NEAR(std::fabs(heights[0] - heights[1]), 5.0, 1e-9);
}

TEST(TopoDS_FaceAdaptor, ReversedFaceTurnsTrianglesAndNormals) {
  struct Case {
    const char* name;
    TopoDS_Face face;
  } cases[] = {{"plate", MeshedPlate(false)}, {"cylinder side", MeshedCylinderSide()}};
  for (const Case& c : cases) {
    MeshPatch forward, reversed;
    ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(TopoDS::Face(c.face.Oriented(TopAbs_FORWARD)), &forward)) << c.name;
    ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(TopoDS::Face(c.face.Oriented(TopAbs_REVERSED)), &reversed)) << c.name;
    const Mesh& f = *forward.GetMesh();
    const Mesh& r = *reversed.GetMesh();
    ASSERT_EQ(f.GetVertexCount(), r.GetVertexCount()) << c.name;
    for (int i = 0; i < f.GetVertexCount(); ++i) {
      EXPECT_TRUE(SMat::IsSame(f.GetVertex(i)->GetPoint(), r.GetVertex(i)->GetPoint(), 1e-12)) << c.name;
      EXPECT_TRUE(SMat::IsSame(f.GetVertex(i)->GetNormal(0), -r.GetVertex(i)->GetNormal(0), 1e-12)) << c.name;
    }
    const std::vector<Simplex*> fs = f.ListSimplices(), rs = r.ListSimplices();
    ASSERT_EQ(fs.size(), rs.size()) << c.name;
    for (size_t k = 0; k < fs.size(); ++k)
      EXPECT_TRUE(SMat::IsSame(fs[k]->GetFaceNormal(), -rs[k]->GetFaceNormal(), 1e-9)) << c.name << " " << k;
    ASSERT_EQ(reversed.GetLoopCount(), forward.GetLoopCount()) << c.name;
    for (int k = 0; k < reversed.GetLoopCount(); ++k) ExpectConnectedLoop(reversed.GetLoop(k), reversed, c.name);
  }
}

TEST(TopoDS_FaceAdaptor, LocatedFaceGivesAPlacedMesh) {
  // The plate turned about X by 90 degrees and moved: its normal Z becomes -Y.
  gp_Trsf turn;
  turn.SetRotation(gp::OX(), kPi / 2);
  const gp_Trsf placement = Placement() * turn;
  const TopoDS_Face plate = MeshedPlate(true);
  const TopoDS_Face placed = TopoDS::Face(plate.Moved(TopLoc_Location(placement)));
  MeshPatch patch;
  ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(placed, &patch));
  TopLoc_Location l;
  const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(plate, l);
  const Mesh& mesh = *patch.GetMesh();
  ASSERT_EQ(mesh.GetVertexCount(), t->NbNodes());
  const gp_Dir normal = gp::DZ().Transformed(placement);
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    const gp_Pnt node = t->Node(i + 1).Transformed(placement);
    EXPECT_TRUE(SMat::IsSame(mesh.GetVertex(i)->GetPoint(), SMat(node.X(), node.Y(), node.Z()), 1e-9)) << i;
    EXPECT_TRUE(SMat::IsSame(mesh.GetVertex(i)->GetNormal(0), SMat(normal.X(), normal.Y(), normal.Z()), 1e-12)) << i;
  }
  ASSERT_EQ(patch.GetLoopCount(), 2);
  for (int k = 0; k < 2; ++k) ExpectConnectedLoop(patch.GetLoop(k), patch, "placed plate");
}

TEST(TopoDS_FaceAdaptor, FaceWithoutTriangulationLeavesThePatchUntouched) {
  const TopoDS_Face bare = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face();
  MeshPatch empty;
  EXPECT_FALSE(TopoDS_FaceAdaptor::FaceToPatch(bare, &empty));
  EXPECT_EQ(empty.GetMesh(), nullptr);
  EXPECT_EQ(empty.GetLoopCount(), 0);

  // A filled patch keeps its mesh, vertices, triangles and loops.
  MeshPatch filled;
  ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(MeshedPlate(true), &filled));
  const Mesh* mesh = filled.GetMesh();
  const int vertices = mesh->GetVertexCount(), simplices = mesh->GetSimplexCount();
  const Vertex* corner = filled.GetLoop(1).GetVertex(0);
  EXPECT_FALSE(TopoDS_FaceAdaptor::FaceToPatch(bare, &filled));
  EXPECT_EQ(filled.GetMesh(), mesh);
  EXPECT_EQ(mesh->GetVertexCount(), vertices);
  EXPECT_EQ(mesh->GetSimplexCount(), simplices);
  ASSERT_EQ(filled.GetLoopCount(), 2);
  EXPECT_EQ(filled.GetLoop(1).GetVertex(0), corner);
}

TEST(TopoDS_FaceAdaptor, RefillingAPatchReplacesItsContents) {
  const TopoDS_Face plate = MeshedPlate(true);
  const TopoDS_Face side = MeshedCylinderSide();
  MeshPatch patch;
  ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(plate, &patch));
  const Mesh* mesh = patch.GetMesh();
  ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(side, &patch));
  EXPECT_EQ(patch.GetMesh(), mesh);  // the same mesh, emptied and refilled
  EXPECT_EQ(mesh->GetSimplexCount(), TriangleCount(side));
  EXPECT_GT(ClosestVertexPair(*mesh), 0.001);
  for (int i = 0; i < mesh->GetVertexCount(); ++i)
    EXPECT_NEAR(std::hypot(mesh->GetVertex(i)->GetPoint()[0], mesh->GetVertex(i)->GetPoint()[1]), 2.0, 1e-9);
  EXPECT_EQ(patch.GetLoopCount(), 2);
}

TEST(TopoDS_FaceAdaptor, SphereMeshesButHasNoLoopEdges) {
  // Seam and pole edges leave the sphere's wire empty: the mesh is made, the answer is false.
  const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(2.0).Shape();
  BRepMesh_IncrementalMesh(sphere, 0.1);
  const TopoDS_Face face = Faces(sphere)[0];
  MeshPatch patch;
  EXPECT_FALSE(TopoDS_FaceAdaptor::FaceToPatch(face, &patch));
  ASSERT_NE(patch.GetMesh(), nullptr);
  EXPECT_GT(patch.GetMesh()->GetSimplexCount(), 0);
  EXPECT_TRUE(SimplicesUseListedVertices(*patch.GetMesh()));
  EXPECT_GT(ClosestVertexPair(*patch.GetMesh()), 0.001);
}

TEST(TopoDS_FaceAdaptor, EveryMeshedFaceOfARealFileBecomesAPatch) {
  TopoDS_Shape shape;
  BRep_Builder builder;
  ASSERT_TRUE(BRepTools::Read(shape, (std::string(QV_OCCT_DATA_DIR) + "/occ/Motor-c.brep").c_str(), builder));
  BRepMesh_IncrementalMesh(shape, 0.5);
  int faces = 0;
  for (const TopoDS_Face& face : Faces(shape)) {
    TopLoc_Location l;
    if (BRep_Tool::Triangulation(face, l).IsNull()) continue;
    ++faces;
    MeshPatch patch;
    const bool done = TopoDS_FaceAdaptor::FaceToPatch(face, &patch);
    EXPECT_TRUE(done) << "face " << faces << " on " << BRep_Tool::Surface(face)->DynamicType()->Name();
    ASSERT_NE(patch.GetMesh(), nullptr);
    EXPECT_GT(patch.GetMesh()->GetSimplexCount(), 0);
    EXPECT_TRUE(SimplicesUseListedVertices(*patch.GetMesh()));
    if (!done) continue;
    for (int k = 0; k < patch.GetLoopCount(); ++k) ExpectConnectedLoop(patch.GetLoop(k), patch, "file face");
  }
  EXPECT_GT(faces, 10);
}

// ---- Real files ------------------------------------------------------------------------------

TEST(TopoDS_FaceAdaptor_FaceToPatch, EveryMeshedFaceOfEveryDataFile) {
  // A face answered true has every loop slot filled with a connected strip; a face it cannot place
  // is answered false, never true with empty slots.
  const std::vector<qvtest::DataFile> files = qvtest::ReadableDataFiles();
  ASSERT_GT(files.size(), 30u);
  int faces = 0, patched = 0;
  for (const qvtest::DataFile& file : files) {
    MeshToItsSize(file.shape);
    int index = 0;
    for (const TopoDS_Face& face : Faces(file.shape)) {
      const std::string name = file.name + " face " + std::to_string(index++);
      TopLoc_Location l;
      if (BRep_Tool::Triangulation(face, l).IsNull()) continue;
      ++faces;
      MeshPatch patch;
      const bool done = TopoDS_FaceAdaptor::FaceToPatch(face, &patch);
      ASSERT_NE(patch.GetMesh(), nullptr) << name;
      EXPECT_GT(patch.GetMesh()->GetSimplexCount(), 0) << name;
      EXPECT_TRUE(SimplicesUseListedVertices(*patch.GetMesh())) << name;
      if (!done) continue;
      ++patched;
      for (int k = 0; k < patch.GetLoopCount(); ++k) ExpectConnectedLoop(patch.GetLoop(k), patch, name.c_str());
    }
  }
  EXPECT_GT(faces, 2000);
  EXPECT_GT(patched, faces * 9 / 10);
}

TEST(TopoDS_FaceAdaptor_FaceToPatch, AnEdgeStartOffTheBoundaryIsNoPatch) {
  // bottle.brep face 5: a wire of two edges on a cylinder, the second of which starts off every
  // boundary strip of the mesh, so only one section can be cut.
  const TopoDS_Shape bottle = qvtest::DataShape("occ/bottle.brep");
  ASSERT_FALSE(bottle.IsNull());
  MeshToItsSize(bottle);
  const std::vector<TopoDS_Face> faces = Faces(bottle);
  ASSERT_GT(faces.size(), 5u);
  const TopoDS_Face& face = faces[5];
  TopoDS_FaceAdaptor::XWireArray wires;
  TopoDS_FaceAdaptor::GetWires(face, wires);
  TopoDS_FaceAdaptor::PrepareWires(face, wires);
  ASSERT_EQ(wires.GetSize(), 1);
  ASSERT_EQ(wires[0].GetCount(), 2);
  MeshPatch patch;
  EXPECT_FALSE(TopoDS_FaceAdaptor::FaceToPatch(face, &patch));
}

TEST(TopoDS_FaceAdaptor_FaceToPatch, AWireCrossingTheSeamTwiceLosesBothSeamPairs) {
  // Ball.brep face 9 (a sphere) and Propeller.rle face 1 (a surface of revolution): one wire runs
  // along the seam twice. Both seam pairs go; the rest makes loops on the welded mesh.
  const struct {
    const char* file;
    size_t face;
    int loops;
  } cases[] = {{"occ/Ball.brep", 9, 1}, {"occ/Propeller.rle", 1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const TopoDS_Shape shape = qvtest::DataShape(c.file);
    ASSERT_FALSE(shape.IsNull());
    MeshToItsSize(shape);
    const std::vector<TopoDS_Face> faces = Faces(shape);
    ASSERT_GT(faces.size(), c.face);
    const TopoDS_Face& face = faces[c.face];
    TopoDS_FaceAdaptor::XWireArray wires;
    TopoDS_FaceAdaptor::GetWires(face, wires);
    TopoDS_FaceAdaptor::PrepareWires(face, wires);
    ASSERT_EQ(wires.GetSize(), c.loops);
    for (int k = 0; k < wires.GetSize(); ++k) EXPECT_EQ(TopoDS_FaceAdaptor::FindSeamPair(wires[k]).first, -1) << k;
    MeshPatch patch;
    ASSERT_TRUE(TopoDS_FaceAdaptor::FaceToPatch(face, &patch));
    ASSERT_EQ(patch.GetLoopCount(), c.loops);
    for (int k = 0; k < patch.GetLoopCount(); ++k) ExpectConnectedLoop(patch.GetLoop(k), patch, c.file);
  }
}

TEST(TopoDS_FaceAdaptor_FaceToPatch, SeamsOfFullPeriodTrimmedSurfacesAreWelded) {
  // Faces with a seam in a direction in which their surface (a full-period rectangular trimmed
  // surface) reports itself open: their seam nodes are welded all the same.
  const struct {
    const char* file;
    int faces;
  } cases[] = {{"occ/bottle.brep", 1}, {"occ/CrankArm.brep", 2}, {"occ/MODERN_Sink_1.brep", 1}};
  for (const auto& c : cases) {
    const TopoDS_Shape shape = qvtest::DataShape(c.file);
    ASSERT_FALSE(shape.IsNull()) << c.file;
    MeshToItsSize(shape);
    int seamed = 0;
    for (const TopoDS_Face& face : Faces(shape)) {
      if (!HasSeamTheSurfaceDoesNotReport(face)) continue;
      ++seamed;
      MeshPatch patch;
      TopoDS_FaceAdaptor::FaceToPatch(face, &patch);
      ASSERT_NE(patch.GetMesh(), nullptr) << c.file;
      EXPECT_LT(patch.GetMesh()->GetVertexCount(), NodeCount(face)) << c.file;
      EXPECT_EQ(VertexPairsWithin(*patch.GetMesh(), 1e-7), 0) << c.file;
    }
    EXPECT_EQ(seamed, c.faces) << c.file;
  }
}
