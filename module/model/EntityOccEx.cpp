/*
 * Answers the host's distance, nearest-point and boolean queries for an entity with B-rep
 * geometry, and joins an entity tree into one shape. Each distance form gets its geometry through
 * BRepOf, runs OCCT's extrema search in Distance and gives kNoDistance when either step fails. The
 * point form carries the probe into the entity's coordinates, while the two-entity forms carry
 * both shapes into the model's, so their points come back in different coordinates. Execute builds
 * its nearest-point and closer-than answers on the point form.
 */
#include "module/model/EntityOccEx.h"

#include <vector>

#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/Vertex.h"
#include "host/model/Entity.h"
#include "host/model/SurfacePointQv.h"
#include "host/modelext/BiNearVertexSet.h"
#include "host/modelext/EntityExIds.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/geometry/BRepBooleanCommand.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

constexpr int32_t kNearestPoint = 7;
constexpr int32_t kCloserThan = 8;
constexpr int32_t kBoolean = 1;

// The geometry of a B-rep entity; null for a null entity or any other kind.
BRepGeometry* BRepOf(Entity* entity) {
  if (!entity || entity->GetGeometryType() != "BRep") return nullptr;
  return dynamic_cast<BRepGeometry*>(entity->GetGeometry());
}

// The distance between two shapes as the entity services compute it; found when done with at
// least one solution. Its solutions all lie at the minimum distance.
struct Distance {
  // Must stay declared before found, whose initializer reads it: members are initialized in order
  // of declaration.
  BRepExtrema_DistShapeShape extrema;
  bool found;
  Distance(const TopoDS_Shape& s1, const TopoDS_Shape& s2)
      : extrema(s1, s2, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad),
        found(extrema.IsDone() && extrema.NbSolution() >= 1) {}
  double Value() const { return found ? extrema.Value() : EntityEx::kNoDistance; }
};

void SetNormal(Vertex& vertex, int k, const gp_Vec& n) { vertex.SetNormal(k, n.X(), n.Y(), n.Z()); }

// The point and normal of a face at (u, v).
void FaceNormalAt(const TopoDS_Face& face, double u, double v, gp_Pnt& point, gp_Vec& normal) {
  // BRepGProp_Face turns the normal round for a reversed face, so the result follows the face's
  // orientation and not just its surface.
  BRepGProp_Face props(face);
  props.Normal(u, v, point, normal);
}

SMat ToSMat(const gp_Pnt& p) {
  SMat out;
  MatrOCCAdaptor::CopyPoint(out, p);
  return out;
}

}  // namespace

EntityOccEx::EntityOccEx() = default;

EntityOccEx::EntityOccEx(Entity* entity) : EntityEx(entity) {}

EntityOccEx::EntityOccEx(const EntityOccEx& other) = default;

EntityOccEx& EntityOccEx::operator=(const EntityOccEx& other) = default;

EntityOccEx::~EntityOccEx() = default;

HRESULT EntityOccEx::QueryInterface(REFIID iid, void** out) {
  if (iid == IID_IEntityEx1 || iid == IID_IEntityEx2) return E_NOINTERFACE;
  return EntityEx::QueryInterface(iid, out);
}

double EntityOccEx::Dist(const SMat& point, SurfacePointQv& result, bool* ambiguous) {
  Entity* entity = O();
  // Set before the geometry test, so the result names the entity even when kNoDistance is
  // returned; the other fields and the ambiguous flag are then left as they were.
  result.entity = entity;
  BRepGeometry* geometry = BRepOf(entity);
  if (!geometry) return kNoDistance;

  SMat local = point;
  entity->GetFrame().ToLocal(local);
  TopoDS_Vertex probe;
  BRep_Builder builder;
  builder.MakeVertex(probe);
  builder.UpdateVertex(probe, gp_Pnt(local[0], local[1], local[2]), 0.01);

  Distance distance(geometry->TDS(), probe);
  if (!distance.found) return kNoDistance;
  BRepExtrema_DistShapeShape& d = distance.extrema;
  if (ambiguous) *ambiguous = d.NbSolution() > 1;

  // The support type doubles as the index into the nodes below: a nearest point on an edge gives
  // 1, so its node goes to nodes[1] and the other slots are not written.
  const int support = int(d.SupportTypeShape1(1));  // 0 vertex, 1 edge, 2 face
  result.kind = 2;
  result.subShape = support;
  // The surface point does not count its slots: the new node is kept.
  ShapeQv* node = ShapeQv::Create(d.SupportOnShape1(1), nullptr, nullptr);
  if (node) node->MarkKept();
  result.nodes[support] = node;
  MatrOCCAdaptor::CopyPoint(result.point, d.PointOnShape1(1));
  result.u = result.v = 0.0;
  // OCCT throws when parameters are asked of the wrong support type, hence the branches. An edge
  // fills u alone, and a vertex leaves both at zero.
  if (support == BRepExtrema_IsInFace) {
    d.ParOnFaceS1(1, result.u, result.v);
  } else if (support == BRepExtrema_IsOnEdge) {
    d.ParOnEdgeS1(1, result.u);
  }
  return distance.Value();
}

double EntityOccEx::Dist(SMat& point, SurfacePoint& result) {
  SurfacePointQv found;
  const double d = Dist(point, found, nullptr);
  // Copied even when nothing was found, so the returned distance is what tells whether the result
  // holds a nearest point.
  found.CopyTo(result);
  return d;
}

double EntityOccEx::Dist(Entity* other, SMat* pointOnThis, SMat* pointOnOther) {
  Entity* entity = O();
  BRepGeometry* mine = BRepOf(entity);
  BRepGeometry* theirs = BRepOf(other);
  if (!mine || !theirs) return kNoDistance;

  // Both shapes are placed by their frames, so that the distance and the points are the model's.
  Distance distance(ShapeAdaptor::ToGlobal(entity->GetFrame(), mine->TDS()),
                    ShapeAdaptor::ToGlobal(other->GetFrame(), theirs->TDS()));
  if (!distance.found) return kNoDistance;
  if (pointOnThis) *pointOnThis = ToSMat(distance.extrema.PointOnShape1(1));
  if (pointOnOther) *pointOnOther = ToSMat(distance.extrema.PointOnShape2(1));
  return distance.Value();
}

double EntityOccEx::Dist(Entity* other, BiNearVertexSet& set) {
  Entity* entity = O();
  BRepGeometry* mine = BRepOf(entity);
  BRepGeometry* theirs = BRepOf(other);
  if (!mine || !theirs) return kNoDistance;

  // The placed shapes are kept in variables because GetVertex looks for the faces around a
  // solution's support, and must search the same shape the extrema search was given: sub-shapes
  // match by location as well as by TShape.
  const TopoDS_Shape s1 = ShapeAdaptor::ToGlobal(entity->GetFrame(), mine->TDS());
  const TopoDS_Shape s2 = ShapeAdaptor::ToGlobal(other->GetFrame(), theirs->TDS());
  Distance distance(s1, s2);
  if (!distance.found) return kNoDistance;
  for (int i = 1; i <= distance.extrema.NbSolution(); ++i)
    BiNearSet::Add(set, GetVertex(0, i, distance.extrema, s1), GetVertex(1, i, distance.extrema, s2), distance.Value());
  return distance.Value();
}

// The rank set on the vertex is its number of normals: 1 inside a face, the count of adjacent
// faces on an edge, and one per distinct face at a corner. Each branch sets the rank before it
// writes normals 0 to rank - 1. The vertex is made with new and not deleted here.
Vertex* EntityOccEx::GetVertex(unsigned char side, int solution, BRepExtrema_DistShapeShape& distance,
                               const TopoDS_Shape& shape) {
  const bool first = side == 0;
  const BRepExtrema_SupportType type =
      first ? distance.SupportTypeShape1(solution) : distance.SupportTypeShape2(solution);
  const TopoDS_Shape support = first ? distance.SupportOnShape1(solution) : distance.SupportOnShape2(solution);

  auto* vertex = new Vertex;
  if (type == BRepExtrema_IsInFace) {
    double u = 0.0, v = 0.0;
    if (first)
      distance.ParOnFaceS1(solution, u, v);
    else
      distance.ParOnFaceS2(solution, u, v);
    gp_Pnt p;
    gp_Vec n;
    FaceNormalAt(TopoDS::Face(support), u, v, p, n);
    vertex->SetRank(1, false);
    SetNormal(*vertex, 0, n);
    vertex->Set(ToSMat(p));
  } else if (type == BRepExtrema_IsOnEdge) {
    double t = 0.0;
    if (first)
      distance.ParOnEdgeS1(solution, t);
    else
      distance.ParOnEdgeS2(solution, t);
    const TopoDS_Edge& edge = TopoDS::Edge(support);
    gp_Pnt p;
    TopoDS_EdgeAdaptor::GetPoint(edge, t, p);
    vertex->SetPoint(ToSMat(p));
    TopoDS_Face faces[2];
    gp_Vec normals[2];
    // Both arrays have two entries, so the count must not exceed 2. With a count of 0 the vertex
    // carries its point and no normals from here.
    const int count = TopoDS_EdgeAdaptor::GetAdjacentFaceNormals(edge, p, shape, faces, normals);
    if (count >= 1) {
      vertex->SetRank(count, false);
      for (int k = 0; k < count; ++k) SetNormal(*vertex, k, normals[k]);
    }
  } else {
    const TopoDS_Vertex& corner = TopoDS::Vertex(support);
    const gp_Pnt p = BRep_Tool::Pnt(corner);
    TopTools_IndexedDataMapOfShapeListOfShape ancestors;
    // The map lists a face once for each time the vertex is met in it. At a box corner two edges
    // of each face meet, so the list has 6 entries, which the loop below reduces to 3 faces.
    TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_FACE, ancestors);
    std::vector<TopoDS_Face> faces;
    if (const TopTools_ListOfShape* found = ancestors.Seek(corner))
      for (const TopoDS_Shape& f : *found) {
        bool seen = false;
        for (const TopoDS_Face& g : faces) seen = seen || g.IsSame(f);
        if (!seen) faces.push_back(TopoDS::Face(f));
      }
    if (!faces.empty()) {
      vertex->SetRank(int(faces.size()), false);
      for (size_t k = 0; k < faces.size(); ++k) {
        // Normals are evaluated by surface parameters, so the corner is first mapped to (u, v) on
        // each face. The point found there is dropped, and the corner's own position is stored.
        const gp_Pnt2d uv = TopoDS_FaceAdaptor::GetPointUV(faces[k], p);
        gp_Pnt on;
        gp_Vec n;
        FaceNormalAt(faces[k], uv.X(), uv.Y(), on, n);
        SetNormal(*vertex, int(k), n);
      }
    }
    vertex->SetPoint(ToSMat(p));
  }
  return vertex;
}

bool EntityOccEx::Execute(QC& context) {
  switch (context.command) {
    case kNearestPoint: {
      if (context.subCode != 1) return EntityEx::Execute(context);
      const auto* point = static_cast<const SMat*>(context.subject);
      auto* answer = static_cast<SMat*>(context.result);
      Entity* entity = O();
      if (!point || !answer || !entity) return false;
      SurfacePointQv found;
      // The command succeeds even when no nearest point is found; the distance is then
      // kNoDistance.
      context.distance = Dist(*point, found, nullptr);
      *answer = found.point;
      entity->GetFrame().ToGlobal(*answer);
      return true;
    }
    case kCloserThan: {
      // Works on a copy, so the caller's limit in context.distance and its result pointer survive
      // the nested query. The comparison is strict: with a limit of 5, a nearest distance of 3
      // sets the flag and one of exactly 5 clears it.
      QC nearest = context;
      SMat answer;
      nearest.command = kNearestPoint;
      nearest.result = &answer;
      if (!EntityOccEx::Execute(nearest)) return false;
      context.flag = context.distance > nearest.distance;
      return true;
    }
    case kBoolean: {
      context.guard = QCGUARD_BOOLEAN_1;
      // The roles change here: this entity becomes the subject, and the subject the caller passed
      // becomes the operand.
      QC boolean;
      boolean.subject = O();
      boolean.command = kBoolean;
      boolean.subjectKind = kBooleanKind;
      boolean.operand = static_cast<Entity*>(context.subject);
      boolean.guard = QCGUARD_BOOLEAN_2;
      ExecuteBRepBooleanCommand(boolean);
      return true;
    }
    default:
      return false;
  }
}

TopoDS_Shape EntityOccEx::BuildTotalShape(Entity* entity) {
  if (!entity) return TopoDS_Shape();

  TopoDS_Shape own;
  if (BRepGeometry* geometry = BRepOf(entity)) own = geometry->TDS();
  if (!own.IsNull()) {
    // Clean drops the mesh from the TShape, which copies of a shape share, so it reaches beyond
    // this local variable. A location belongs to the single TopoDS_Shape, so the placement below
    // does not.
    BRepTools::Clean(own, false);
    if (!entity->GetFrame().IsIdentity(1e-10)) ShapeAdaptor::SetShapeLocation(entity->GetFrame(), own);
  }
  if (entity->GetChildCount(false) < 1) return own;

  BRep_Builder builder;
  TopoDS_Compound children;
  builder.MakeCompound(children);
  bool any = false;
  // Children are placed by their own frames alone; this entity's frame is not applied to them, so
  // every frame in the tree has to lead straight to model coordinates.
  for (int i = 0; i < entity->GetChildCount(false); ++i) {
    const TopoDS_Shape child = BuildTotalShape(entity->GetChild(i));
    if (child.IsNull()) continue;
    BRepTools::Clean(child, false);
    builder.Add(children, child);
    any = true;
  }
  // Compounds are made only where needed. An entity with a shape and three children, one of them
  // empty, gives a compound of two items: its own shape and a compound of two children. Without a
  // shape of its own, the children's compound is returned directly.
  if (!any) return own;
  if (own.IsNull()) return children;
  TopoDS_Compound total;
  builder.MakeCompound(total);
  builder.Add(total, own);
  builder.Add(total, children);
  return total;
}

}  // namespace QV
