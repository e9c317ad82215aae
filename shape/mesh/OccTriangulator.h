#pragma once
// The triangulator of B-rep geometries. It meshes the shape with OCCT's incremental mesher at the
// triangulator's deviation and turns each face's triangulation into a host patch (a buffered mesh
// with one vertex per triangulation node); it hands curve-like shapes to the edge sampler and
// point-like ones to the vertex triangulator, gives a wireframe entity (sampled edges and one U and
// one V isoline per closed face) and a whole mesh of the shape. Every result is the caller's.
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "host/tessel/SurfaceTriangulator.h"

namespace QV {
class BRepGeometry;
class CurveSampling;
class Entity;
class Frame;
class Geometry;
class Mesh;
class MeshBufferedFlat;
class ShapeQv;
class SurfaceTriangulation;
class TriangulationMultiDim;

class QV_API OccTriangulator : public SurfaceTriangulator {
 public:
  // The mesher's angle: this decimal value, a few units in the last place below pi/2.
  static constexpr double kMeshAngle = 1.570796326794895;
  // The wireframe's isolines are made at the deviation held within these bounds.
  static constexpr double kIsoDeflectionMin = 0.0001;
  static constexpr double kIsoDeflectionMax = 0.02;

  // Resolution 15.
  OccTriangulator();
  // The same, attached to the geometry (one reference).
  explicit OccTriangulator(Geometry* geometry);

  // 0: null out DISP_E_PARAMNOTOPTIONAL; else the base's answer when it succeeds; otherwise null
  // and E_NOINTERFACE.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  // 5: by the dimension of the entity's B-rep geometry: points, curves, a mixed compound, or
  // surfaces. Null for a null entity or one whose geometry is not a B-rep.
  Triangulation* CreateTriangulation(Entity* entity) override;
  // 14: a new "SegmentStrip" entity placed by the frame (count 1, the caller's, in no model): one
  // strip per edge occurrence of the attached geometry's shape, then one U and one V isoline per
  // face closed in either direction. Null without an attached geometry.
  Entity* CreateWireframe(const Frame& frame) override;
  // 16: the attached geometry made into a mesh (Geometry::SetType "Mesh"), kept with one
  // reference until the triangulator is cleared; later calls answer the same mesh. Null without
  // geometry or when the geometry gives no mesh.
  Mesh* GetWholeMesh() override;

  // Meshes the shape afresh and appends every face's simplices to `result` (nothing for a null
  // result).
  void MeshShape(const TopoDS_Shape& shape, Mesh* result);

  // One patch per face node that the mesher triangulated, each naming its node under "FaceQv";
  // null for an entity that is not a B-rep entity, without root node or without faces.
  SurfaceTriangulation* CreateSurfaceTriangulation(Entity* entity);
  // The edges below the node sampled into polylines styled by the entity's line appearance; null
  // without entity, node or edges.
  CurveSampling* CreateCurveTriangulation(Entity* entity, ShapeQv* node);
  // The faces, the top-level curves and the top-level vertices of a compound root, in that order;
  // null when none gives a result.
  TriangulationMultiDim* CreateCompoundTriangulation(Entity* entity);
  // The point set of a vertex or compound root (through a VertexTriangulator); null otherwise.
  Triangulation* CreatePointTriangulation(Entity* entity);

  // The face's stored triangulation as a buffered mesh: one vertex per node with its placed
  // position and the surface's unit normal there (and its parameters mapped into the unit square
  // as texel when textured and the face's parameter bounds are finite), one simplex per triangle,
  // turned for a reversed face. False when the face has no triangulation or no triangle.
  static bool FillFaceMesh(const TopoDS_Face& face, MeshBufferedFlat& mesh, bool textured);
  // The same as new vertices and simplices of a host mesh (emptied first), without texels.
  static bool FillFaceVertexMesh(const TopoDS_Face& face, Mesh& mesh);

 private:
  // The entity's B-rep geometry (or the attached one when the entity has none); null when the
  // entity is null or its geometry is not a B-rep.
  BRepGeometry* EntityGeometry(Entity* entity) const;
};

}  // namespace QV
