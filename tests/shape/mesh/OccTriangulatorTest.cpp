/*
 * Runs OccTriangulator on small OCCT shapes and on data files, and checks the patches, strips,
 * points, wireframes and meshes that come back. Typically a shape is wrapped in an entity, a
 * triangulator is attached to the entity's B-rep, and its result is compared with the
 * triangulation that OCCT's mesher stored in the shape's own faces. That stored data exists only
 * once the mesher has run, so the result is made first and the nodes are counted afterwards.
 * Triangulations are owned through unique_ptr, while entities, wireframes and host meshes are
 * reference counted and released by hand. Two tests also compare the number of live objects before
 * and after, which ties them to state shared by the whole process.
 */
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "host/linalg/Frame.h"
#include "host/meshcore/Vertex.h"
#include "host/model/MaterialBase.h"
#include "host/model/MeshGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/TextureBase.h"
#include "host/modelext/SurfaceTwAssembler.h"
#include "host/planar/LineStyle.h"
#include "host/planar/StyleBase.h"
#include "host/tessel/Triangulation.h"
#include "shape/mesh/OccTriangulator.h"
#include "shape/nodes/FaceQv.h"
#include "tests/shape/mesh/MeshTestSupport.h"
#include "tests/support/OcctDataFiles.h"
#include "tests/support/TestShapes.h"

using QV::CurveSampling;
using QV::Entity;
using QV::FaceQv;
using QV::MeshBufferedFlat;
using QV::OccTriangulator;
using QV::PatchTriangulation;
using QV::PointSetTriangulation;
using QV::RefObj;
using QV::SurfaceTriangulation;
using QV::Triangulation;
using QV::TriangulationMultiDim;
using qvtest::BRepEntity;
using qvtest::BRepOf;
using qvtest::EntityHolder;

namespace {

// The three sides differ, so a mix-up of axes shows in the positions. They also give the area that
// several tests expect: 2 * (10*20 + 10*30 + 20*30) = 2200.
const double kBoxSize[3] = {10, 20, 30};

// Builds a new shape on each call. The mesher writes its triangulation into the faces, so a shared
// box would carry the mesh of one test into the next.
TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(kBoxSize[0], kBoxSize[1], kBoxSize[2]).Shape(); }

// The face of the shape whose node the patch names.
std::map<const QV::ObjectQV*, PatchTriangulation*> PatchesBySource(const SurfaceTriangulation& s) {
  // Patches that name the same node collapse into one entry, the later one winning. Callers
  // therefore check the patch count of the surface as well as the map. The pointers are borrowed
  // and last as long as the surface.
  std::map<const QV::ObjectQV*, PatchTriangulation*> out;
  for (int i = 0; i < s.GetPatchCount(); ++i) out[s.GetPatch(i)->GetSource().object] = s.GetPatch(i);
  return out;
}

// Takes no references on the nodes it returns, so the entity has to outlive the use of the vector.
std::vector<FaceQv*> FaceNodes(Entity* e) {
  std::vector<FaceQv*> faces;
  BRepOf(e)->GetShapeQv()->ListFaces(faces);
  return faces;
}

// Gives 0 for a face without a triangulation, which is how the tests recognise a face that the
// mesher has not run on or has left out. The location is an output that BRep_Tool demands; it
// moves the nodes but does not change their number.
int NodeCount(const TopoDS_Face& face) {
  TopLoc_Location l;
  const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(face, l);
  return t.IsNull() ? 0 : t->NbNodes();
}

}  // namespace

TEST(OccTriangulator, BoxGivesSixPatchesNamingTheirFacesWithUnitOutwardNormals) {
  EntityHolder e(BRepEntity(Box()));
  e->GetMaterial(true);
  // The entity is declared before the triangulator and the result, so it is destroyed after both.
  // The result names nodes of the entity's shape, and those must still exist while it is read.
  OccTriangulator t(BRepOf(e.e));
  std::unique_ptr<Triangulation> result(t.CreateTriangulation(e.e));
  auto* surface = dynamic_cast<SurfaceTriangulation*>(result.get());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetMaterial(), e->GetMaterial(false));
  ASSERT_EQ(surface->GetPatchCount(), 6);

  const auto patches = PatchesBySource(*surface);
  double area = 0.0;
  int reversed = 0;
  for (FaceQv* face : FaceNodes(e.e)) {
    // With six patches in total, finding one for each of the six face nodes makes the relation one
    // to one. The assertion also guards the at() below, which would throw for a missing face.
    ASSERT_EQ(patches.count(face), 1u) << "every face node has its own patch";
    const PatchTriangulation& patch = *patches.at(face);
    EXPECT_EQ(patch.GetSource().typeName, "FaceQv");
    const MeshBufferedFlat& mesh = patch.GetMesh();
    EXPECT_EQ(mesh.GetVertexCount(), NodeCount(face->FaceOc())) << "one vertex per triangulation node";
    EXPECT_FALSE(mesh.HasTexels());
    qvtest::ExpectUnitNormalsOnTheSideOfTheirFaces(mesh, "box face");
    for (int i = 0; i < mesh.GetVertexCount(); ++i) {
      // Outward: along the one axis on which the vertex lies on a side of the box, towards that side.
      const float* n = mesh.GetNormal(i);
      const float* p = mesh.GetPosition(i);
      // Picks the largest component of the normal as its axis. For the normal (0, -1, 0) this is
      // axis 1, and the vertex must have y = 0; for (0, 1, 0) it must have y = 20. A normal
      // pointing inwards would pair the sign with the opposite side and fail.
      int axis = 0;
      for (int k = 1; k < 3; ++k)
        if (std::fabs(n[k]) > std::fabs(n[axis])) axis = k;
      EXPECT_FLOAT_EQ(std::fabs(n[axis]), 1.0f);
      EXPECT_FLOAT_EQ(p[axis], n[axis] > 0 ? float(kBoxSize[axis]) : 0.0f) << "normal points into the box";
    }
    area += qvtest::Area(mesh);
    reversed += face->FaceOc().Orientation() == TopAbs_REVERSED ? 1 : 0;
  }
  EXPECT_GT(reversed, 0) << "the box has reversed faces, whose patches are turned";
  EXPECT_NEAR(area, 2200.0, 1e-3);
}

// The mesher's chords lie within the triangulator's deviation (a thousandth of the shape's size)
// of the faces: a small fillet loses a few percent of its area, a whole shape less than one.
TEST(OccTriangulator, EveryTriangulatedFaceOfEveryDataFileIsAPatchOfTheFileArea) {
  for (const qvtest::DataFile& file : qvtest::ReadableDataFiles(true)) {
    SCOPED_TRACE(file.name);
    EntityHolder e(BRepEntity(file.shape));
    const std::vector<FaceQv*> faces = FaceNodes(e.e);
    OccTriangulator t(BRepOf(e.e));
    // Has to come before the loop over the faces: this call leaves the triangulation in them that
    // NodeCount reads below. Counted earlier, the faces could look as if the mesher had left them
    // out.
    std::unique_ptr<SurfaceTriangulation> surface(t.CreateSurfaceTriangulation(e.e));
    if (faces.empty()) {
      EXPECT_EQ(surface, nullptr);
      continue;
    }
    ASSERT_NE(surface, nullptr);
    const auto patches = PatchesBySource(*surface);
    int triangulated = 0;
    double meshed = 0.0, exact = 0.0;
    for (FaceQv* face : faces) {
      const auto it = patches.find(face);
      if (NodeCount(face->FaceOc()) == 0) {
        EXPECT_EQ(it, patches.end()) << "a face the mesher left out has no patch";
        continue;
      }
      ++triangulated;
      ASSERT_NE(it, patches.end()) << "a triangulated face without patch";
      EXPECT_GT(it->second->GetMesh().GetSimplexCount(), 0);
      meshed += qvtest::Area(it->second->GetMesh());
      exact += FaceArea(face->FaceOc());
    }
    // Since a patch was found for each triangulated face, equal counts rule out both surplus
    // patches and two patches for one face.
    EXPECT_EQ(surface->GetPatchCount(), triangulated);
    EXPECT_NEAR(meshed, exact, 0.01 * exact);

    // The wireframe: a strip per edge occurrence, then the isolines of the closed faces.
    int edges = 0, closed = 0;
    // The explorer visits an edge again for each face that uses it, so this counts occurrences and
    // not distinct edges. A box gives 24 here, not 12.
    for (TopExp_Explorer it(file.shape, TopAbs_EDGE); it.More(); it.Next()) ++edges;
    for (FaceQv* face : faces) closed += face->IsClosed(QV::ETri_Undetermined) ? 1 : 0;
    Entity* wireframe = t.CreateWireframe(QV::Frame());
    ASSERT_NE(wireframe, nullptr);
    const int strips = static_cast<QV::SegmentStripGeometry*>(wireframe->GetGeometry())->GetStripCount();
    // A lower bound, because the number of isolines per closed face is not worked out here: one
    // closed face is enough to demand at least one strip beyond the edges.
    EXPECT_GE(strips, edges + (closed > 0 ? 1 : 0));
    wireframe->Release();
  }
}

// The face kinds whose triangulation becomes a buffered mesh: the normals come from the surface,
// are unit vectors and lie on the side of their simplices; a point where the surface defines no
// normal (a cone's apex) gets one vertex per simplex, each with its simplex's face normal.
TEST(OccTriangulator, FaceMeshesTakeTheirNormalsFromTheSurface) {
  const TopoDS_Shape box = Box();
  const TopoDS_Face boxFace = TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current());
  gp_Trsf turn;
  // The axis runs at z = 3 and so misses the origin. The turn therefore shifts the sphere's centre
  // as well as rotating the sphere, and a location applied to the positions alone or to the
  // normals alone would be noticed.
  turn.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), 0.7);
  // A sphere placed by a location: positions and normals are both moved.
  const TopoDS_Face sphere = TopoDS::Face(
      TopExp_Explorer(BRepPrimAPI_MakeSphere(10).Shape().Moved(TopLoc_Location(turn)), TopAbs_FACE).Current());
  // A first radius of 0 puts the apex at the bottom of the cone. The faces are then the side and
  // one flat cap, and the surface type tells them apart without relying on the explorer's order.
  TopoDS_Face coneSide;
  for (TopExp_Explorer it(BRepPrimAPI_MakeCone(0, 3, 4).Shape(), TopAbs_FACE); it.More(); it.Next())
    if (BRep_Tool::Surface(TopoDS::Face(it.Current()))->DynamicType()->Name() == std::string("Geom_ConicalSurface"))
      coneSide = TopoDS::Face(it.Current());
  ASSERT_FALSE(coneSide.IsNull());

  struct Case {
    const char* name;
    TopoDS_Face face;
    bool split;                                                 // vertices added where no normal is defined
    std::function<bool(const float* p, const float* n)> exact;  // the expected normal, where known
  };
  // The sphere was built around the origin, so its centre is now the turned origin. The expected
  // normal at a point is the unit vector from this centre to the point.
  const gp_Pnt centre = gp_Pnt(0, 0, 0).Transformed(turn);
  const Case cases[] = {
      {"box face", boxFace, false,
       [](const float*, const float* n) { return n[0] == -1.0f && n[1] == 0.0f && n[2] == 0.0f; }},
      {"reversed box face", TopoDS::Face(boxFace.Reversed()), false,
       [](const float*, const float* n) { return n[0] == 1.0f && n[1] == 0.0f && n[2] == 0.0f; }},
      {"placed sphere", sphere, false,
       [&](const float* p, const float* n) {
         const gp_Vec radial(centre, gp_Pnt(p[0], p[1], p[2]));
         return radial.Normalized().IsEqual(gp_Vec(n[0], n[1], n[2]), 1e-5, 1e-5);
       }},
      {"cone side", coneSide, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FillFaceMesh reads the triangulation already stored in the face and does not make one, so
    // meshing comes first. The mesh is stored in the shape data that a face shares with its
    // reversed copy, which is why the two can be compared position by position further down.
    BRepMesh_IncrementalMesh(c.face, 0.05, false, OccTriangulator::kMeshAngle, false);
    MeshBufferedFlat mesh;
    ASSERT_TRUE(OccTriangulator::FillFaceMesh(c.face, mesh, false));
    const int nodes = NodeCount(c.face);
    if (c.split) {
      EXPECT_GT(mesh.GetVertexCount(), nodes);
    } else {
      EXPECT_EQ(mesh.GetVertexCount(), nodes);
    }
    qvtest::ExpectUnitNormalsOnTheSideOfTheirFaces(mesh, c.name);
    if (c.exact) {
      for (int i = 0; i < mesh.GetVertexCount(); ++i)
        EXPECT_TRUE(c.exact(mesh.GetPosition(i), mesh.GetNormal(i))) << "vertex " << i;
    }
  }

  // The reversed face is the forward one turned: the same positions, simplices the other way round.
  MeshBufferedFlat forward, turned;
  OccTriangulator::FillFaceMesh(boxFace, forward, false);
  OccTriangulator::FillFaceMesh(TopoDS::Face(boxFace.Reversed()), turned, false);
  EXPECT_EQ(forward.Positions(), turned.Positions());
  // Turning keeps corner 0 and swaps the other two: (a, b, c) becomes (a, c, b). This reverses the
  // direction of the cross product and so the side the simplex faces, while the vertex list stays
  // as it was.
  for (int k = 0; k < forward.GetSimplexCount(); ++k) {
    EXPECT_EQ(forward.GetSimplex(k)[1], turned.GetSimplex(k)[2]);
    EXPECT_EQ(forward.GetSimplex(k)[2], turned.GetSimplex(k)[1]);
  }
  // This face was never meshed, so there is nothing to read and the call answers false.
  MeshBufferedFlat none;
  EXPECT_FALSE(OccTriangulator::FillFaceMesh(BRepBuilderAPI_MakeFace(gp_Pln(), 0, 1, 0, 1).Face(), none, false));
}

TEST(OccTriangulator, TexelsMapAFiniteFaceOntoTheUnitSquare) {
  // The parameters of this plane are x and y, so a texel is the position divided by the range:
  // (10, 20) maps to (1, 1) and (0, 20) to (0, 1).
  const TopoDS_Face finite = BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 20).Face();
  BRepMesh_IncrementalMesh(finite, 0.1, false, OccTriangulator::kMeshAngle, false);
  MeshBufferedFlat mesh;
  ASSERT_TRUE(OccTriangulator::FillFaceMesh(finite, mesh, true));
  ASSERT_TRUE(mesh.HasTexels());
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    EXPECT_NEAR(mesh.GetTexel(i)[0], mesh.GetPosition(i)[0] / 10.0, 1e-6);
    EXPECT_NEAR(mesh.GetTexel(i)[1], mesh.GetPosition(i)[1] / 20.0, 1e-6);
  }

  // An unbounded plane face carrying a triangulation of its own: no texel is written.
  TopoDS_Face infinite = BRepBuilderAPI_MakeFace(gp_Pln()).Face();
  // Room for three nodes and one triangle, with parameter values per node. OCCT numbers nodes and
  // triangles from 1, hence the i + 1 below and the triangle (1, 2, 3).
  Handle(Poly_Triangulation) own = new Poly_Triangulation(3, 1, true);
  const gp_Pnt2d uv[3] = {gp_Pnt2d(1, 1), gp_Pnt2d(4, 1), gp_Pnt2d(1, 5)};
  for (int i = 0; i < 3; ++i) {
    own->SetNode(i + 1, gp_Pnt(uv[i].X(), uv[i].Y(), 0));
    own->SetUVNode(i + 1, uv[i]);
  }
  own->SetTriangle(1, Poly_Triangle(1, 2, 3));
  BRep_Builder().UpdateFace(infinite, own);
  // Fills the mesh that still holds the texels of the finite face, some of which are 1. The zeros
  // expected below therefore also show that a refill does not carry old texels over.
  ASSERT_TRUE(OccTriangulator::FillFaceMesh(infinite, mesh, true));
  for (float texel : mesh.Texels()) EXPECT_EQ(texel, 0.0f);
}

TEST(OccTriangulator, AFaceWithASurfaceTextureOfTheMaterialGetsATexturedPatch) {
  // Taken before anything is created. The block below ends the lives of the surface, the
  // triangulator and the entity, in that order, so the closing comparison sees what they leave
  // behind. The vertices that kept still reports alive are added to the expected number.
  const int64_t live = RefObj::LiveCount();
  qvtest::KeptVertices kept;
  {
    EntityHolder e(BRepEntity(Box()));
    kept.Watch(BRepOf(e.e)->GetShapeQv());
    auto* material = dynamic_cast<QV::MaterialBase*>(e->GetMaterial(true));
    ASSERT_NE(material, nullptr);
    material->SetColor(0.1f, 0.2f, 0.3f, 1.0f);
    FaceQv* face = FaceNodes(e.e).back();
    auto* texture = new QV::TextureBase;
    QV::MaterialBase::SetSurfaceTexture(material, static_cast<QV::ShapeQv*>(face), texture);
    texture->Release();  // the material keeps it

    OccTriangulator t(BRepOf(e.e));
    std::unique_ptr<SurfaceTriangulation> surface(t.CreateSurfaceTriangulation(e.e));
    ASSERT_NE(surface, nullptr);
    for (int i = 0; i < surface->GetPatchCount(); ++i) {
      const PatchTriangulation& patch = *surface->GetPatch(i);
      const bool isFace = patch.GetSource().object == face;
      EXPECT_EQ(patch.IsTextured(), isFace);
      EXPECT_EQ(patch.GetMesh().HasTexels(), isFace);
      EXPECT_EQ(patch.GetTexture(), isFace ? texture : nullptr);
      if (!isFace) continue;
      // The face's own appearance was made, took the material's colour and holds the texture.
      auto* own = dynamic_cast<QV::MaterialBase*>(face->GetAppearance(false));
      ASSERT_NE(own, nullptr);
      EXPECT_NE(own, material);
      EXPECT_EQ(patch.GetAppearance(), own);
      float rgba[4];
      own->GetColor(rgba);
      EXPECT_FLOAT_EQ(rgba[2], 0.3f);
      EXPECT_EQ(own->GetTexture(0), texture);
      EXPECT_EQ(texture->GetMaterial(), own);
      // The bounds start swapped so that the texels replace them. Reaching exactly 0 and 1 shows
      // that the face's range is stretched over the whole unit interval.
      float lo = 1, hi = 0;
      for (float texel : patch.GetMesh().Texels()) {
        lo = std::min(lo, texel);
        hi = std::max(hi, texel);
      }
      EXPECT_FLOAT_EQ(lo, 0.0f);
      EXPECT_FLOAT_EQ(hi, 1.0f);
    }
  }
  EXPECT_EQ(RefObj::LiveCount(), live + kept.Alive());
}

// What each kind of B-rep gives: surfaces, curves and points by the geometry's dimension, and a
// compound of mixed kinds all three, in that order.
TEST(OccTriangulator, EachKindOfShapeGivesItsResult) {
  BRep_Builder b;
  TopoDS_Compound mixed, points;
  b.MakeCompound(mixed);
  b.Add(mixed, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 1, 0, 1).Face());
  b.Add(mixed, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5)).Edge());
  b.Add(mixed, BRepBuilderAPI_MakeVertex(gp_Pnt(7, 8, 9)).Vertex());
  b.MakeCompound(points);
  for (int i = 0; i < 3; ++i) b.Add(points, BRepBuilderAPI_MakeVertex(gp_Pnt(i, 2 * i, 3 * i)).Vertex());
  // The last argument closes the polygon, so four corners give four edges, and the wire case below
  // expects four strips.
  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true);

  enum Kind { Surfaces, Curves, Points };
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    std::vector<Kind> parts;  // one entry: the result itself; several: a multi-dimensional result
    int count;                // patches, strips or points of the last part
  };
  const Case cases[] = {
      {"box", Box(), {Surfaces}, 6},
      {"square wire", square.Wire(), {Curves}, 4},
      {"vertex", BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex(), {Points}, 1},
      {"compound of vertices", points, {Points}, 3},
      {"face, edge and vertex", mixed, {Surfaces, Curves, Points}, 1},
  };
  auto kindOf = [](Triangulation* t) {
    if (dynamic_cast<SurfaceTriangulation*>(t)) return Surfaces;
    if (dynamic_cast<CurveSampling*>(t)) return Curves;
    EXPECT_NE(dynamic_cast<PointSetTriangulation*>(t), nullptr);
    return Points;
  };
  // The last cast is unchecked: it relies on the result being one of the three kinds, which kindOf
  // tests for the same parts just before.
  auto countOf = [](Triangulation* t) {
    if (auto* s = dynamic_cast<SurfaceTriangulation*>(t)) return s->GetPatchCount();
    if (auto* c = dynamic_cast<CurveSampling*>(t)) return c->GetStripCount();
    return static_cast<PointSetTriangulation*>(t)->GetPointCount();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityHolder e(BRepEntity(c.shape));
    OccTriangulator t(BRepOf(e.e));
    std::unique_ptr<Triangulation> result(t.CreateTriangulation(e.e));
    ASSERT_NE(result, nullptr);
    // A result of one kind is treated as a list of one, so both forms go through the same checks.
    // The pointers are borrowed from the result.
    std::vector<Triangulation*> parts{result.get()};
    if (auto* multi = dynamic_cast<TriangulationMultiDim*>(result.get())) {
      parts.clear();
      for (int i = 0; i < multi->GetCount(); ++i) parts.push_back(multi->Get(i));
      // A multi-dimensional result is accepted only where several kinds are expected. Without this
      // line, a wrapper around one single part would pass the size check as if it were the bare
      // result.
      ASSERT_GT(c.parts.size(), 1u);
    }
    ASSERT_EQ(parts.size(), c.parts.size());
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(kindOf(parts[i]), c.parts[i]) << "part " << i;
    EXPECT_EQ(countOf(parts.back()), c.count);
  }

  // The points of a compound in list order.
  EntityHolder e(BRepEntity(points));
  OccTriangulator t(BRepOf(e.e));
  std::unique_ptr<Triangulation> result(t.CreateTriangulation(e.e));
  auto* set = dynamic_cast<PointSetTriangulation*>(result.get());
  ASSERT_NE(set, nullptr);
  // The vertices were added at z = 0, 3 and 6, so a changed order would show.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(set->GetPoint(i)[2], 3.0f * i);

  EXPECT_EQ(t.CreateTriangulation(nullptr), nullptr);
  // The triangulator is attached to a valid B-rep here, so the refusal comes from the entity
  // passed in.
  EntityHolder mesh(new Entity("Mesh"));
  EXPECT_EQ(t.CreateTriangulation(mesh.e), nullptr) << "only B-rep entities";
}

TEST(OccTriangulator, CurvesAndPointsAreStyledByTheEntitysAppearances) {
  // The polygon is left open: three points give two edges, and so two strips.
  EntityHolder wire(BRepEntity(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)).Wire()));
  OccTriangulator t(BRepOf(wire.e));
  {
    // Without a line appearance the entity gets one (and no point appearance).
    std::unique_ptr<Triangulation> result(t.CreateTriangulation(wire.e));
    auto* curves = dynamic_cast<CurveSampling*>(result.get());
    ASSERT_NE(curves, nullptr);
    ASSERT_NE(wire->GetAppearenceDim(1, false), nullptr);
    EXPECT_EQ(wire->GetAppearenceDim(0, false), nullptr);
  }
  wire->SetColor("Lines", 0.5f, 0.25f, 0.125f, 1.0f);
  std::unique_ptr<Triangulation> result(t.CreateTriangulation(wire.e));
  auto* curves = dynamic_cast<CurveSampling*>(result.get());
  ASSERT_NE(curves, nullptr);
  ASSERT_EQ(curves->GetStripCount(), 2);
  // Starts with the style of the sampling itself. The two strips must each add a new pointer to
  // reach 3; a strip sharing that style, or the other strip's, would leave the set smaller.
  std::set<const QV::LineStyle*> styles{curves->GetLineStyle()};
  for (int i = 0; i < 2; ++i) {
    const QV::LineStyle* style = curves->GetStrip(i)->GetStyle();
    ASSERT_NE(style, nullptr);
    styles.insert(style);
    float rgba[4];
    style->GetColor(rgba);
    EXPECT_FLOAT_EQ(rgba[1], 0.25f) << "strip " << i;
  }
  EXPECT_EQ(styles.size(), 3u) << "each strip has a style of its own";

  BRep_Builder b;
  TopoDS_Compound mixed;
  b.MakeCompound(mixed);
  b.Add(mixed, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge());
  b.Add(mixed, BRepBuilderAPI_MakeVertex(gp_Pnt(7, 8, 9)).Vertex());
  EntityHolder e(BRepEntity(mixed));
  e->SetColor("Points", 0.75f, 0, 0, 1);
  OccTriangulator mixedTriangulator(BRepOf(e.e));
  std::unique_ptr<Triangulation> multi(mixedTriangulator.CreateTriangulation(e.e));
  auto* parts = dynamic_cast<TriangulationMultiDim*>(multi.get());
  ASSERT_NE(parts, nullptr);
  ASSERT_EQ(parts->GetCount(), 2);  // no face: a curve sampling and a point set
  auto* set = dynamic_cast<PointSetTriangulation*>(parts->Get(1));
  ASSERT_NE(set, nullptr);
  float rgba[4];
  set->GetStyle()->GetColor(rgba);
  EXPECT_FLOAT_EQ(rgba[0], 0.75f);
  EXPECT_FLOAT_EQ(set->GetPoint(0)[1], 8.0f);
}

TEST(OccTriangulator, WireframesHoldEveryEdgeOccurrenceAndTheIsolinesOfClosedFaces) {
  QV::Frame frame;
  // The origin is moved away from the default so that the exact comparison below can tell a frame
  // that was passed on from one that was ignored.
  frame.SetOrigin(QV::SMat(1, 2, 3));
  {
    EntityHolder box(BRepEntity(Box()));
    OccTriangulator t(BRepOf(box.e));
    Entity* wireframe = t.CreateWireframe(frame);
    ASSERT_NE(wireframe, nullptr);
    EXPECT_EQ(wireframe->GetRefCount(), 1);
    EXPECT_TRUE(QV::Frame::IsSame(wireframe->GetFrame(), frame, 0.0));
    auto* strips = dynamic_cast<QV::SegmentStripGeometry*>(wireframe->GetGeometry());
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(strips->GetStripCount(), 24) << "each edge once for each of its two faces, no isoline";
    for (int i = 0; i < 24; ++i) EXPECT_EQ(strips->GetStripSize(i), 2);
    wireframe->Release();
  }

  EntityHolder cylinder(BRepEntity(BRepPrimAPI_MakeCylinder(5, 10).Shape()));
  OccTriangulator t(BRepOf(cylinder.e));
  Entity* wireframe = t.CreateWireframe(frame);
  ASSERT_NE(wireframe, nullptr);
  auto* strips = dynamic_cast<QV::SegmentStripGeometry*>(wireframe->GetGeometry());
  ASSERT_NE(strips, nullptr);
  // Six edge occurrences (two circles and the seam twice on the side, a circle on each cap), then
  // one U isoline (a vertical line on the side) and one V isoline (a circle at one height).
  ASSERT_EQ(strips->GetStripCount(), 8);
  // Gives the smallest and largest value of a measure over the points of one strip. A difference
  // near 0 means the measure is constant along the strip, which is how the two isolines are told
  // apart.
  auto along = [&](int strip, const std::function<double(const QV::SMat&)>& measure) {
    double lo = 1e300, hi = -1e300;
    for (int j = 0; j < strips->GetStripSize(strip); ++j) {
      const double m = measure(strips->GetStripPointRef(strip, j));
      lo = std::min(lo, m);
      hi = std::max(hi, m);
    }
    return std::make_pair(lo, hi);
  };
  const auto angle = [](const QV::SMat& p) { return std::atan2(p[1], p[0]); };
  const auto height = [](const QV::SMat& p) { return p[2]; };
  const auto radius = [](const QV::SMat& p) { return std::hypot(p[0], p[1]); };
  // Strip 6 keeps one angle while its height spans more than 9 of the cylinder's 10, so it is the
  // vertical line. Strip 7 keeps one height at radius 5, so it is the circle, and its more than 8
  // points show that it is sampled as a curve and not just by its ends.
  EXPECT_NEAR(along(6, angle).second - along(6, angle).first, 0.0, 1e-9);
  EXPECT_GT(along(6, height).second - along(6, height).first, 9.0);
  EXPECT_NEAR(along(7, height).second - along(7, height).first, 0.0, 1e-9);
  EXPECT_NEAR(along(7, radius).first, 5.0, 1e-9);
  EXPECT_NEAR(along(7, radius).second, 5.0, 1e-9);
  EXPECT_GT(strips->GetStripSize(7), 8);
  wireframe->Release();

  OccTriangulator unattached;
  EXPECT_EQ(unattached.CreateWireframe(frame), nullptr);
}

TEST(OccTriangulator, TheWholeMeshIsMadeOnceAndKeptUntilCleared) {
  EntityHolder e(BRepEntity(Box()));
  auto* t = new OccTriangulator(BRepOf(e.e));
  QV::Mesh* mesh = t->GetWholeMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_NEAR(qvtest::Area(*mesh), 2200.0, 1e-6);
  EXPECT_EQ(mesh->GetRefCount(), 1) << "the triangulator holds the only reference";
  EXPECT_EQ(t->GetWholeMesh(), mesh);
  // A reference of the test's own, so the mesh can still be inspected after Clear. The count goes
  // from 1 to 2 here and back to 1 once the triangulator drops its share.
  mesh->AddRef();
  t->Clear(true);
  EXPECT_EQ(mesh->GetRefCount(), 1);
  mesh->Release();
  t->Release();

  OccTriangulator unattached;
  EXPECT_EQ(unattached.GetWholeMesh(), nullptr);
  // Starts as a non-null pointer, so the check below proves that a refused query resets it.
  void* out = &unattached;
  EXPECT_EQ(unattached.QueryInterface(IID_IUnknown, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(unattached.QueryInterface(IID_IUnknown, nullptr), DISP_E_PARAMNOTOPTIONAL);
}

// When the road through the host's own B-rep kind fails, the shape is meshed directly: the
// geometry's "Mesh" and the host's mesh of the entity come out whole, also for a geometry that
// nobody holds.
TEST(OccTriangulator, MeshesTheShapeWhenTheHostBRepRoadFails) {
  const int64_t live = RefObj::LiveCount();
  qvtest::KeptVertices kept;
  {
    EntityHolder e(BRepEntity(Box()));
    kept.Watch(BRepOf(e.e)->GetShapeQv());
    QV::SurfaceTwAssembler::FailNextAssemblies(6);
    std::string type = "Mesh";
    QV::Geometry* made = BRepOf(e.e)->SetType(type, false, nullptr);
    // Nothing is pending any more, so the six planned failures were really met. Without this check
    // the mesh could have come from the normal road and the test would say nothing about the
    // direct one.
    EXPECT_EQ(QV::SurfaceTwAssembler::GetPendingFailures(), 0);
    auto* mesh = dynamic_cast<QV::MeshGeometry*>(made);
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(qvtest::Area(*mesh->GetMesh()), 2200.0, 1e-6);
    for (QV::Simplex* s : mesh->GetMesh()->ListSimplices())
      for (int j = 0; j < 3; ++j) EXPECT_GT(s->GetFaceNormal().Prod(s->GetVertex(j)->GetNormal(0)), 0.99);
    made->Release();

    // The first conversion used up the failures, so they are planned again before each further
    // one.
    QV::SurfaceTwAssembler::FailNextAssemblies(6);
    QV::Mesh* hostMesh = QV::MeshGeometry::GetMesh(e.e);
    ASSERT_NE(hostMesh, nullptr);
    EXPECT_NEAR(qvtest::Area(*hostMesh), 2200.0, 1e-6);
    // The host mesh was not handed over with a reference to release. Clearing the cache lets go of
    // it before the live objects are counted.
    QV::MeshGeometry::ClearMeshCache();

    // Lives on the stack and is never given a reference. The count must read 0 again after the
    // conversion, so nothing done in between may leave one behind.
    QV::BRepGeometry unheld(Box());  // count 0
    QV::SurfaceTwAssembler::FailNextAssemblies(6);
    made = unheld.SetType(type, false, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(unheld.GetRefCount(), 0);
    made->Release();
    kept.Watch(unheld.GetShapeQv());
  }
  // The planned failures are static state. Resetting them keeps a remainder from reaching tests
  // that run later in the same process.
  QV::SurfaceTwAssembler::FailNextAssemblies(0);
  EXPECT_EQ(RefObj::LiveCount(), live + kept.Alive());
}

TEST(OccTriangulator, MeshShapeAppendsEveryFaceToTheResult) {
  auto* result = new QV::Mesh;
  // Not attached to a B-rep: MeshShape takes the shape and the mesh to fill as arguments, so the
  // deviation is all that is set beforehand.
  OccTriangulator t;
  t.SetDeviation(0.01);
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 10).Shape();
  t.MeshShape(cylinder, result);
  int triangles = 0;
  double exact = 0.0;
  // Runs after MeshShape because it reads the triangulations which that call left in the faces.
  // The exact area is 2π*5*10 + 2π*25, about 471.2, so the meshed area may be off by about 4.7.
  for (TopExp_Explorer it(cylinder, TopAbs_FACE); it.More(); it.Next()) {
    TopLoc_Location l;
    triangles += BRep_Tool::Triangulation(TopoDS::Face(it.Current()), l)->NbTriangles();
    exact += FaceArea(it.Current());
  }
  EXPECT_EQ(result->GetSimplexCount(), triangles);
  EXPECT_NEAR(qvtest::Area(*result), exact, 0.01 * exact);
  // On the curved side a vertex normal differs from the normal of the flat simplex, so only the
  // same side is demanded here, not the near equality that holds for a box.
  for (QV::Simplex* s : result->ListSimplices())
    for (int j = 0; j < 3; ++j) EXPECT_GT(s->GetFaceNormal().Prod(s->GetVertex(j)->GetNormal(0)), 0.0);
  result->Release();
}
