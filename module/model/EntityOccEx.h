#pragma once
// The extension layer of a B-rep entity (an entity whose geometry is a BRepGeometry), made by the
// module object's Upgrade. Through it the host's generic entity services reach OCCT: distances
// from a point or from another entity with their nearest points (BRepExtrema_DistShapeShape),
// pairs of nearest vertices with their surface normals, the nearest-point, closer-than and boolean
// query contexts, and the total shape of an entity tree for the XCAF writer. The entity's shape is
// in its own coordinates; its frame places it in the model. No members of its own.
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopoDS_Shape.hxx>

#include "host/modelext/EntityEx.h"

namespace QV {
class BiNearVertexSet;
class Entity;
class SMat;
class Vertex;
struct SurfacePoint;
struct SurfacePointQv;

class QV_API EntityOccEx : public EntityEx {
 public:
  // The EntityEx forms.
  EntityOccEx();
  explicit EntityOccEx(Entity* entity);
  EntityOccEx(const EntityOccEx& other);
  EntityOccEx& operator=(const EntityOccEx& other);
  ~EntityOccEx() override;

  // The two identifiers of the host's entity extension: E_NOINTERFACE, out untouched; any other
  // identifier as EntityEx.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The nearest point of the entity's shape to the point (model coordinates): the surface point
  // records the entity, the kind 2, the support (vertex, edge or face) as a new node, the nearest
  // point in the entity's coordinates and its parameters; `ambiguous` (optional) whether there was
  // more than one solution. The distance, or 1e307 when none is found.
  double Dist(const SMat& point, SurfacePointQv& result, bool* ambiguous);
  // The above, copied into the host's surface point.
  double Dist(SMat& point, SurfacePoint& result);
  // The distance to another B-rep entity, with the nearest points in model coordinates (each
  // optional); 1e307 for a null entity, an entity of another kind or when none is found.
  double Dist(Entity* other, SMat* pointOnThis, SMat* pointOnOther);
  // The distance to another B-rep entity, both placed in model coordinates; every solution adds a
  // pair of new vertices (points with the normals of the faces they lie on) to the set.
  double Dist(Entity* other, BiNearVertexSet& set) override;
  // A new host vertex for one end (side 0 on shape 1, side 1 on shape 2) of solution `solution`,
  // with the normals of the faces of `shape` at that point.
  static Vertex* GetVertex(unsigned char side, int solution, BRepExtrema_DistShapeShape& distance,
                           const TopoDS_Shape& shape);

  using EntityEx::Execute;
  // By command code: 7 nearest point (sub-code 1), 8 closer than, 1 boolean operation with the
  // context's subject; false for any other.
  bool Execute(QC& context) override;

  // The entity's own shape placed by its frame, and the total shapes of its children in a
  // compound; an empty shape for a null entity.
  static TopoDS_Shape BuildTotalShape(Entity* entity);
};

}  // namespace QV
