/*
 * Turns B-rep entities into the host's display data: triangle patches for faces, sampled strips
 * for edges, point sets for vertices, and a combination of these for mixed compounds.
 * CreateTriangulation picks the path by the geometry's dimension. On the surface path OCCT first
 * stores a triangulation on the faces, and FaceNodes then reads it back to fill the host meshes,
 * so meshing must come before any filling. MeshShape, CreateWireframe and GetWholeMesh are
 * separate ways in, giving loose simplices, polylines and a cached mesh.
 */
#include "shape/mesh/OccTriangulator.h"

#include <memory>

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_NListOfSequenceOfPnt.hxx>
#include <StdPrs_WFDeflectionRestrictedFace.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/basis/Range.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshAlgorBase.h"
#include "host/meshcore/MeshBufferedFlat.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/model/Entity.h"
#include "host/model/MaterialBase.h"
#include "host/model/MeshGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/TextureBase.h"
#include "host/planar/LineStyle.h"
#include "host/planar/Range2D.h"
#include "host/planar/StyleBase.h"
#include "host/tessel/Triangulation.h"
#include "platform/com/QiTable.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/mesh/BRepSampler.h"
#include "shape/mesh/VertexTriangulator.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"

namespace QV {

namespace {

constexpr int kResolution = 15;
// A normal that OCCT's surface does not define is made by splitting the vertex where the host mesh
// finds normals shorter than this.
constexpr double kZeroNormalTolerance = 0.001;

// The triangulation that OCCT's mesher stored on a face, read node by node: positions placed by
// the face's location, normals of the surface at the nodes' parameters placed by the surface's.
class FaceNodes {
 public:
  // False when the face has no triangulation or no triangle.
  bool Open(const TopoDS_Face& face) {
    // The nodes are stored in the face's local coordinates and the placement comes back separately
    // in m_location. Without a prior meshing run the handle is normally null. The accessors below
    // use it unchecked, so they may be called only after Open has returned true.
    m_triangulation = BRep_Tool::Triangulation(face, m_location);
    if (m_triangulation.IsNull() || m_triangulation->NbTriangles() < 1) return false;
    TopLoc_Location surfaceLocation;
    // This overload returns the surface unplaced together with its location, so normals are
    // computed in the surface's own frame and turned afterwards.
    m_surface = BRep_Tool::Surface(face, surfaceLocation);
    m_place = m_location.Transformation();
    m_turn = surfaceLocation.Transformation();
    // The stored triangles follow the surface's natural side, whatever the face's orientation. The
    // callers read this flag to turn the mesh over for a reversed face.
    m_reversed = face.Orientation() == TopAbs_REVERSED;
    return true;
  }

  int NodeCount() const { return m_triangulation->NbNodes(); }
  int TriangleCount() const { return m_triangulation->NbTriangles(); }
  bool IsReversed() const { return m_reversed; }
  // Node i, 0-based.
  gp_Pnt Point(int i) const { return m_triangulation->Node(i + 1).Transformed(m_place); }
  bool HasUV() const { return m_triangulation->HasUVNodes(); }
  gp_Pnt2d UV(int i) const { return m_triangulation->UVNode(i + 1); }
  // The unit normal at node i; false when the face has no surface or parameters, or the surface
  // defines no normal there.
  bool Normal(int i, gp_Dir& n) const {
    if (m_surface.IsNull() || !HasUV()) return false;
    const gp_Pnt2d uv = UV(i);
    const double at[2] = {uv.X(), uv.Y()};
    double d[3];
    if (!SurfaceAdaptor::GetNormal(m_surface, at, d)) return false;
    // A direction is only turned by the transformation; its translation part has no effect.
    n = gp_Dir(d[0], d[1], d[2]).Transformed(m_turn);
    return true;
  }
  // The 0-based node indices of triangle k, 0-based.
  void Triangle(int k, int v[3]) const {
    // OCCT counts nodes and triangles from 1, the host from 0: a stored triangle (1, 2, 3) is
    // returned as 0, 1, 2.
    m_triangulation->Triangle(k + 1).Get(v[0], v[1], v[2]);
    for (int j = 0; j < 3; ++j) --v[j];
  }

 private:
  // The handle keeps the triangulation alive while it is read, even if the face drops it
  // meanwhile.
  Handle(Poly_Triangulation) m_triangulation;
  TopLoc_Location m_location;
  Handle(Geom_Surface) m_surface;
  gp_Trsf m_place;
  gp_Trsf m_turn;
  bool m_reversed = false;
};

// The face's parameter bounds; false when they are not finite.
bool FiniteBounds(const TopoDS_Face& face, Range2D& bounds) {
  // The bounds are written even when the answer is false, so the caller must test the result
  // before using them.
  BRepGProp_Face properties;
  properties.Load(face);
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  properties.Bounds(u1, u2, v1, v2);
  bounds = Range2D(u1, u2, v1, v2);
  return bounds.IsFinite();
}

// The style of every strip that has none of its own becomes a new line style; then each strip's
// style takes over the sampling's.
void StyleStrips(CurveSampling& sampling) {
  for (int i = 0; i < sampling.GetStripCount(); ++i) {
    LinkedStrip* strip = sampling.GetStrip(i);
    // Each strip gets a style object of its own, so a later change to one strip does not reach the
    // others. The sampling must already have a line style, as the copy below dereferences it.
    if (!strip->GetStyle()) strip->SetStyle(std::make_shared<LineStyle>());
    strip->GetStyle()->Copy(*sampling.GetLineStyle());
  }
}

// Gives the patch the face's surface texture of the material, with the face node's appearance
// (made when missing, then a copy of the material) and the texture attached to each other; false
// without such a texture.
bool TexturePatch(PatchTriangulation& patch, MaterialBase* material, FaceQv* node) {
  TextureBase* texture = MaterialBase::GetSurfaceTexture(material, static_cast<ShapeQv*>(node), 0);
  if (!material || !texture) return false;
  patch.SetTexture(texture);
  // This has to be read before the next call, which makes a missing appearance. A node that
  // already had one keeps its own settings; only a fresh one is filled from the material.
  const bool hadAppearance = node->GetAppearance(false) != nullptr;
  Appearance* appearance = node->GetAppearance(true);
  if (appearance && !hadAppearance) appearance->Copy(*material);
  if (auto* faceMaterial = dynamic_cast<MaterialBase*>(appearance)) {
    texture->AttachMaterial(faceMaterial);
    faceMaterial->AttachTexture(texture);
  }
  patch.SetTextured(true);
  return true;
}

}  // namespace

OccTriangulator::OccTriangulator() { SetResolution(kResolution); }

// Delegates first, so the resolution is set before the geometry is attached.
OccTriangulator::OccTriangulator(Geometry* geometry) : OccTriangulator() { AttachGeometry(geometry); }

HRESULT OccTriangulator::QueryInterface(REFIID iid, void** out) {
  static const QiTable<OccTriangulator> table{
      QiBaseClass<SurfaceTriangulator>(),
  };
  return table.Query(this, iid, out);
}

BRepGeometry* OccTriangulator::EntityGeometry(Entity* entity) const {
  if (!entity || entity->GetGeometryType() != "BRep") return nullptr;
  // The entity's own geometry takes precedence; the attached one only stands in for a "BRep"
  // entity that has none.
  Geometry* geometry = entity->GetGeometry() ? entity->GetGeometry() : GetGeometry();
  return dynamic_cast<BRepGeometry*>(geometry);
}

Triangulation* OccTriangulator::CreateTriangulation(Entity* entity) {
  BRepGeometry* geometry = EntityGeometry(entity);
  if (!geometry) return nullptr;
  ShapeQv* root = geometry->GetShapeQv();
  // Only a mixed shape whose root is a compound is split by dimension. Other mixed shapes, and the
  // remaining dimensions, go to the surface path, which answers null when there are no faces.
  switch (geometry->GetDimension()) {
    case EDim_Points:
      return CreatePointTriangulation(entity);
    case EDim_Curves:
      return CreateCurveTriangulation(entity, root);
    case EDim_Mixed:
      if (root && root->GetType() == ShapeType_Compound) return CreateCompoundTriangulation(entity);
      break;
    default:
      break;
  }
  return CreateSurfaceTriangulation(entity);
}

SurfaceTriangulation* OccTriangulator::CreateSurfaceTriangulation(Entity* entity) {
  BRepGeometry* geometry = EntityGeometry(entity);
  ShapeQv* root = geometry ? geometry->GetShapeQv() : nullptr;
  if (!root) return nullptr;
  std::vector<FaceQv*> faces;
  root->ListFaces(faces);
  // Leaving here spares a shape without faces the meshing; CreateCompoundTriangulation simply
  // skips the null.
  if (faces.empty()) return nullptr;

  auto* material = dynamic_cast<MaterialBase*>(entity->GetMaterial(false));
  std::unique_ptr<SurfaceTriangulation> result(new SurfaceTriangulation(entity->GetMaterial(false)));
  const TopoDS_Shape& shape = geometry->TDS();
  // The mesher keeps a stored triangulation that is already fine enough, so without this cleaning
  // a coarser deviation would change nothing. Both calls alter the shape itself, and whatever
  // shares its faces sees the new mesh.
  BRepTools::Clean(shape, false);
  BRepMesh_IncrementalMesh(shape, GetDeviation(), false, kMeshAngle, false);

  for (FaceQv* face : faces) {
    std::unique_ptr<PatchTriangulation> patch(new PatchTriangulation);
    // The texture is settled before the mesh is filled, because the answer decides whether the
    // vertex buffer gets texture fields. A face that has no triangles is then skipped and its
    // patch freed.
    const bool textured = TexturePatch(*patch, material, face);
    if (!FillFaceMesh(face->FaceOc(), patch->GetMesh(), textured)) continue;
    patch->GetSource().Set(face, "FaceQv");
    // Read after TexturePatch, so an appearance made there is picked up. A face without one passes
    // null.
    patch->SetAppearance(face->GetAppearance(false));
    result->AppendPatch(patch.release());
  }
  return result.release();
}

bool OccTriangulator::FillFaceMesh(const TopoDS_Face& face, MeshBufferedFlat& mesh, bool textured) {
  mesh.Clear();
  // The vertex layout is declared before the buffer is created. On a false return the mesh stays
  // cleared, with no vertices or triangles.
  mesh.DefineVertexBufferFields(textured, false);
  FaceNodes nodes;
  if (!nodes.Open(face)) return false;
  const int n = nodes.NodeCount();
  mesh.CreateVertexBuffer(n);
  Range2D bounds;
  // The parameters are passed through the face's bounds to give texels, so a face without finite
  // bounds or node parameters gets none, even though the fields were declared.
  const bool texels = textured && nodes.HasUV() && FiniteBounds(face, bounds);

  bool normalFailed = false;
  for (int i = 0; i < n; ++i) {
    const gp_Pnt p = nodes.Point(i);
    mesh.SetPosition(i, float(p.X()), float(p.Y()), float(p.Z()));
    gp_Dir normal;
    if (nodes.Normal(i, normal))
      mesh.SetNormal(i, float(normal.X()), float(normal.Y()), float(normal.Z()));
    else
      normalFailed = true;  // the normal stays zero until the vertex is split below
    if (texels) {
      const gp_Pnt2d uv = nodes.UV(i);
      double x = uv.X(), y = uv.Y();
      bounds.ToUniQuad(x, y);
      mesh.SetTexel(i, float(x), float(y));
    }
  }
  mesh.CreateSimplexBufferAuto(nodes.TriangleCount());
  for (int k = 0; k < nodes.TriangleCount(); ++k) {
    int v[3];
    nodes.Triangle(k, v);
    mesh.SetSimplex(k, v[0], v[1], v[2]);
  }
  // The order matters: vertex i equals node i only until vertices are split, so all triangles must
  // be set by then. The splitting comes last and runs only when some node had no normal.
  mesh.NormalsWrtFaceFixup();
  if (nodes.IsReversed()) mesh.SwapSide();
  if (normalFailed) mesh.BifurcateZeroNormals();
  return true;
}

bool OccTriangulator::FillFaceVertexMesh(const TopoDS_Face& face, Mesh& mesh) {
  mesh.Clear(Mesh::ClearEverything);
  FaceNodes nodes;
  if (!nodes.Open(face)) return false;
  // Maps node index to vertex, so each triangle's indices find their vertices directly. This needs
  // exactly one new vertex per node, in node order.
  std::vector<Vertex*> vertices(size_t(nodes.NodeCount()));
  bool normalFailed = false;
  for (int i = 0; i < nodes.NodeCount(); ++i) {
    const gp_Pnt p = nodes.Point(i);
    auto* v = new Vertex(p.X(), p.Y(), p.Z());
    gp_Dir normal;
    if (nodes.Normal(i, normal))
      v->SetNormal(0, normal.X(), normal.Y(), normal.Z());
    else
      normalFailed = true;
    mesh.AddVertex(v, Mesh::AddAlways);
    vertices[size_t(i)] = v;
  }
  for (int k = 0; k < nodes.TriangleCount(); ++k) {
    int t[3];
    nodes.Triangle(k, t);
    mesh.AddSimplex(new Simplex(vertices[size_t(t[0])], vertices[size_t(t[1])], vertices[size_t(t[2])]));
  }
  MeshAlgorBase algorithms(mesh);
  algorithms.NormalsWrtFaceFixup();
  if (nodes.IsReversed()) mesh.SwapSides(false);
  if (normalFailed) algorithms.BifurcateZeroNormals(kZeroNormalTolerance);
  return true;
}

void OccTriangulator::MeshShape(const TopoDS_Shape& shape, Mesh* result) {
  if (!result) return;
  BRepTools::Clean(shape, false);
  BRepMesh_IncrementalMesh(shape, GetDeviation(), false, kMeshAngle, false);
  // The result is added to, not cleared first. The explorer's current face carries the location
  // and orientation gathered from its parents, so the triangles land in the frame of the whole
  // shape. A face occurring twice is added twice.
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
    Mesh local;
    local.SetByVal();
    FillFaceVertexMesh(TopoDS::Face(it.Current()), local);
    // The simplices move to the result; emptying the local mesh leaves them alive there.
    result->GetSimplexList().AddTail(&local.GetSimplexList());
    local.RemoveAll(true, true);
  }
}

CurveSampling* OccTriangulator::CreateCurveTriangulation(Entity* entity, ShapeQv* node) {
  if (!entity || !node) return nullptr;
  // The list serves only to find out whether there are edges; its references are given back at
  // once, and SampleShape makes its own list.
  EdgeListQv edges;
  node->ListEdges(edges);
  const bool none = edges.empty();
  ReleaseAll(edges);
  if (none) return nullptr;

  std::unique_ptr<CurveSampling> sampling(new CurveSampling);
  // The answer is not looked at: a node whose edges yield no points still gets a sampling,
  // possibly with empty strips.
  BRepSampler::SampleShape(node, GetDeviation(), sampling.get());
  if (!sampling->GetLineStyle()) sampling->SetLineStyle(new LineStyle);
  // The entity's line appearance, made when missing, styles the sampling.
  if (Appearance* lines = entity->GetAppearenceDim(1, true)) sampling->GetLineStyle()->Copy(*lines);
  // Runs after the entity's line appearance was copied, since the strips take over whatever the
  // sampling's style holds at this moment.
  StyleStrips(*sampling);
  return sampling.release();
}

TriangulationMultiDim* OccTriangulator::CreateCompoundTriangulation(Entity* entity) {
  BRepGeometry* geometry = EntityGeometry(entity);
  auto* compound = dynamic_cast<CompoundQv*>(geometry ? geometry->GetShapeQv() : nullptr);
  if (!compound) return nullptr;
  std::unique_ptr<TriangulationMultiDim> result;
  // The result is made with the first real part, so a compound that yields nothing gives null. One
  // surface part and two curve sub-shapes make three parts.
  auto add = [&result](Triangulation* part) {
    if (!part) return;
    if (!result) result.reset(new TriangulationMultiDim);
    result->Add(part);
  };
  add(CreateSurfaceTriangulation(entity));
  // Only top sub-shapes are asked for here, whereas the surface part above gathers the faces of
  // the whole compound.
  if (compound->IsTopSubShapeDim(EDim_Curves)) {
    std::vector<ShapeQv*> curves;
    compound->ListTopSubShapesDim(EDim_Curves, curves);
    for (ShapeQv* sub : curves) add(CreateCurveTriangulation(entity, sub));
  }
  if (compound->IsTopSubShape(ShapeType_Vertex)) {
    std::vector<ShapeQv*> vertices;
    compound->ListTopSubShapes(ShapeType_Vertex, vertices);
    for (ShapeQv* vertex : vertices) {
      PointSetTriangulation* points = VertexTriangulator::CreatePointSet(vertex, entity);
      if (!points) continue;
      // An existing point appearance is preferred, and one is made only when there is none. It is
      // copied into the style the points already have, or else becomes a new style.
      Appearance* appearance = entity->GetAppearenceDim(0, false);
      if (!appearance) appearance = entity->GetAppearenceDim(0, true);
      if (appearance) {
        if (points->GetStyle())
          points->GetStyle()->Copy(*appearance);
        else
          points->SetStyle(std::make_shared<StyleBase>(*appearance));
      }
      add(points);
    }
  }
  return result.release();
}

Triangulation* OccTriangulator::CreatePointTriangulation(Entity* entity) {
  BRepGeometry* geometry = EntityGeometry(entity);
  if (!geometry) return nullptr;
  const ShapeType_QV type = geometry->GetShapeType();
  if (type != ShapeType_Vertex && type != ShapeType_Compound) return nullptr;
  // The helper is given the geometry resolved above, which may be the attached one rather than the
  // entity's own.
  VertexTriangulator points(geometry);
  points.SetByVal();
  return points.CreateTriangulation(entity);
}

// Works on the attached geometry alone. The caller receives the new entity; on an exception it is
// released before the exception goes on.
Entity* OccTriangulator::CreateWireframe(const Frame& frame) {
  auto* geometry = dynamic_cast<BRepGeometry*>(GetGeometry());
  if (!geometry) return nullptr;
  auto* entity = new Entity("SegmentStrip");
  auto* strips = dynamic_cast<SegmentStripGeometry*>(entity->GetGeometry());
  if (!strips) {
    entity->Release();
    return nullptr;
  }
  entity->SetFrame(frame);
  try {
    const double deviation = GetDeviation();
    // An edge is visited once per face that uses it, so a box with 12 edges gives 24 strips. The
    // sample array is freed at the end of each round.
    for (TopExp_Explorer it(geometry->TDS(), TopAbs_EDGE); it.More(); it.Next()) {
      int count = 0;
      std::unique_ptr<double[]> xyz(
          TopoDS_EdgeAdaptor::SampleEdge(TopoDS::Edge(it.Current()), deviation, count, nullptr));
      strips->AddStrip(xyz.get(), count);
    }
    ShapeQv* root = geometry->GetShapeQv();
    // Without a root node the entity is still returned, holding the edge strips alone.
    if (!root) return entity;

    std::vector<FaceQv*> faces;
    root->ListFaces(faces);
    const double deflection = Range::ToRange(kIsoDeflectionMin, kIsoDeflectionMax, deviation);
    for (FaceQv* face : faces) {
      // Faces closed in neither sense are passed over; the edge strips above are their whole
      // wireframe. The others also get inner lines, as their edges alone show little of the form.
      if (!face->IsClosed(ETri_True) && !face->IsClosed(ETri_False)) continue;
      Handle(BRepAdaptor_Surface) surface = new BRepAdaptor_Surface(face->FaceOc(), true);
      Handle(Prs3d_Drawer) drawer = new Prs3d_Drawer;
      Prs3d_NListOfSequenceOfPnt curves;
      // Asks for one isoline in each parameter direction, limited to the face. The null
      // presentation means that nothing is drawn; the points are collected in `curves`.
      StdPrs_WFDeflectionRestrictedFace::Add(Handle(Prs3d_Presentation)(), surface, true, true, deflection, 1, 1,
                                             drawer, curves);
      for (const Handle(TColgp_HSequenceOfPnt) & points : curves) {
        std::vector<double> xyz;
        // Three coordinates per point, so ten points take 30 doubles, while AddStrip is given the
        // number of points.
        xyz.reserve(3 * size_t(points->Length()));
        for (const gp_Pnt& p : points->Sequence()) {
          xyz.push_back(p.X());
          xyz.push_back(p.Y());
          xyz.push_back(p.Z());
        }
        strips->AddStrip(xyz.data(), points->Length());
      }
    }
  } catch (...) {
    entity->Release();
    throw;
  }
  return entity;
}

Mesh* OccTriangulator::GetWholeMesh() {
  // The first mesh obtained is kept and returned by later calls. A failure is not remembered, so
  // the next call tries again.
  if (m_mesh) return m_mesh;
  Geometry* geometry = GetGeometry();
  if (!geometry) return nullptr;
  std::string type = "Mesh";
  Geometry* made = geometry->SetType(type, false, nullptr);
  if (!made) return nullptr;
  made->AddRef();  // held while its mesh is taken, then given up
  if (auto* meshGeometry = dynamic_cast<MeshGeometry*>(made))
    if (Mesh* mesh = meshGeometry->GetMesh()) {
      // The mesh is referenced before its geometry is released, as that release may destroy the
      // geometry along with its hold on the mesh. This reference belongs to m_mesh; the caller
      // gets none of its own.
      mesh->AddRef();
      m_mesh = mesh;
    }
  made->Release();
  return m_mesh;
}

}  // namespace QV
