/*
 * Holds an OCCT shape as a tree of nodes under one root and serves it to the host as a geometry.
 * Root changes go through ReplaceRoot, which drops the cached box and the initialised flag when
 * the node differs; SwapSides and DetachShape keep the node and stamp the geometry as modified
 * instead. Appearances collected beforehand wait in m_pending until AttachShapeEnt puts them on
 * the new tree. Conversions are chained: a mesh is normally made from a patch geometry, and points
 * are made from a mesh.
 */
#include "shape/geometry/BRepGeometry.h"

#include <memory>
#include <stdexcept>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/PointArray.h"
#include "host/model/Entity.h"
#include "host/model/MaterialBase.h"
#include "host/model/MeshGeometry.h"
#include "host/model/ObjectContext.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/StateGeom.h"
#include "host/model/TWBRepGeometry.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/SolidQv.h"

namespace QV {

namespace {

// A geometry nobody holds yet (count 0), deleted unless it is handed on.
template <class G>
struct FreshGeometry {
  G* g;
  explicit FreshGeometry(G* made) : g(made) {}
  // Two holders of one pointer would delete it twice, so copying is ruled out.
  FreshGeometry(const FreshGeometry&) = delete;
  FreshGeometry& operator=(const FreshGeometry&) = delete;
  ~FreshGeometry() { delete g; }
  // Leaves g null, so the destructor then deletes nothing and the receiver owns the geometry.
  G* Release() { return std::exchange(g, nullptr); }
};

bool DictBool(Dictionary* d, const char* key) { return d && d->HasBool(key) && d->GetBool(key); }

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

void BRepGeometry::Construct() {
  // Meant for constructors only: m_pending is overwritten without being deleted, so calling this
  // on a geometry in use would leak its map.
  SetGeometryType("BRep");
  m_labelIndex = -1;
  m_tag.Clear();
  m_document = nullptr;
  m_pending = nullptr;
}

BRepGeometry::BRepGeometry() { Construct(); }

BRepGeometry::BRepGeometry(const TopoDS_Shape& shape) {
  Construct();
  AttachShape(shape);
}

BRepGeometry::BRepGeometry(Dictionary* params) {
  Construct();
  if (params)
    if (auto* entity = static_cast<Entity*>(params->GetPointer("Entity"))) Geometry::AttachEntity(entity);
}

BRepGeometry::BRepGeometry(ShapeQv* root) {
  Construct();
  AttachShape(root);
}

BRepGeometry::BRepGeometry(ShapeType_QV type) {
  Construct();
  CreateOccShape(type);
}

BRepGeometry::BRepGeometry(const BRepGeometry& other) : Geometry(other) {
  Construct();
  *this = other;
}

BRepGeometry& BRepGeometry::operator=(const BRepGeometry& other) {
  // Needed because m_pending is deleted below before other's map is copied; on self-assignment
  // that map would already be gone.
  if (&other == this) return *this;
  ReplaceRoot(other.m_root);
  m_labelIndex = other.m_labelIndex;
  m_tag = other.m_tag;
  m_document = other.m_document;
  delete m_pending;
  // The map is copied, but its appearance pointers are borrowed, so both geometries refer to the
  // same appearances.
  m_pending = other.m_pending ? new PendingAppearances(*other.m_pending) : nullptr;
  return *this;
}

BRepGeometry::~BRepGeometry() {
  // A root shared with another geometry keeps that geometry's entity.
  if (m_root && m_root->GetEntity() == GetOwner()) m_root->AttachEntity(nullptr);
  ReplaceRoot(nullptr);
  delete m_pending;
}

void BRepGeometry::ReplaceRoot(RefPtr<ShapeQv> node) {
  // The old node stays referenced until this function returns, so the comparison below never
  // involves a freed node, and the old tree is given up only after m_root holds its successor.
  // Passing the current root again keeps the cache.
  RefPtr<ShapeQv> old = std::exchange(m_root, std::move(node));
  // The cached box and the initialised flag belonged to the old root; attaching without a stamp
  // must not leave them standing.
  if (m_root.Get() != old.Get()) Reset();
}

// ---- Geometry ----------------------------------------------------------------------------------

bool BRepGeometry::IsSame(const Geometry* other, double tol) const {
  const auto* brep = dynamic_cast<const BRepGeometry*>(other);
  // The caller's tol reaches only the host's comparison; the shapes themselves are compared with
  // the fixed 1e-6 of IsSameGeometricaly.
  if (!brep || !Geometry::IsSame(other, tol)) return false;
  return IsSameGeometricaly(brep);
}

PointVsSurfaceLocation_QV BRepGeometry::GetPointLocation(const SMat& point, double tol) {
  if (auto* solid = dynamic_cast<SolidQv*>(m_root.Get())) return solid->GetPointLocation(point, tol);
  return PointVsSurfaceLocation_QV(0);
}

bool BRepGeometry::Init(bool force) {
  // Clearing the flag first makes an unforced call rebuild an outdated tree instead of returning
  // early.
  if (m_root && m_root->IsOutOfDate()) SetInitialized(false);
  if (!force && IsInitialized()) return true;
  if (m_root) {
    try {
      m_root->Init(nullptr);
    } catch (...) {
      // Leaves before the flag is set, so after a failed first initialisation the next call tries
      // again. Without a root there is nothing to run and the geometry counts as initialised.
      return false;
    }
  }
  SetInitialized(true);
  return true;
}

void BRepGeometry::AttachEntity(Entity* entity) {
  if (m_root) m_root->AttachEntity(entity);
  Geometry::AttachEntity(entity);
}

EDim BRepGeometry::GetDimension() { return m_root ? m_root->GetDimension() : EDim_Mixed; }

void BRepGeometry::SwapSides() {
  if (!m_root) return;
  m_root->Execute("SwapSides", nullptr);
  // The root node is still the same one, so ReplaceRoot does not reset anything; this stamp is
  // what makes the cached box out of date.
  SetModifiedNow();
}

bool BRepGeometry::IsEmpty() {
  if (!m_root || m_root->IsNull()) return true;
  return m_root->IsEmpty();
}

void BRepGeometry::Empty() { Clear(); }

bool BRepGeometry::InitGeometry(EntityInfoEx*) { return true; }

Geometry* BRepGeometry::Clone(Dictionary* params) {
  auto* copy = new BRepGeometry;
  // CopyOcc does nothing for a source without root, so such a clone is also empty.
  if (!DictBool(params, "ConstructOnly")) copy->CopyOcc(this);
  return copy;
}

bool BRepGeometry::IsValid() { return m_root && m_root->IsValid(); }

bool BRepGeometry::InitEx() {
  Geometry::InitEx();
  SetInitializedEx(true);
  return true;
}

void BRepGeometry::GetDims(Box& out) {
  if (IsBoxOutOfDate()) {
    Init(false);
    if (!m_root || m_root->IsNull() || m_root->IsEmpty()) {
      // The cache is neither filled nor stamped here, so a later call examines the root again.
      out.SetEmpty();
      return;
    }
    m_root->GetDims(GetBoxCache());
    SetBoxUpdatedNow();
  }
  out = GetBoxCache();
}

Geometry* BRepGeometry::SetType(std::string& type, bool flag, Dictionary* params) {
  // Without a root, a mesh request still yields an empty mesh geometry, whereas a root whose shape
  // is null yields no geometry at all.
  if (!m_root) return type == "Mesh" ? new MeshGeometry : nullptr;
  if (m_root->IsNull()) return nullptr;

  if (type == "Mesh") {
    try {
      std::string twbrep = "TWBRep";
      // The intermediate patch geometry is deleted when this block is left, whether by return or
      // exception; only the mesh made from it goes to the caller.
      FreshGeometry<Geometry> tw(SetType(twbrep, flag, params));
      if (!tw.g) return nullptr;
      Dictionary d;
      d.SetByVal(true);
      d.SetBool("NoCaching", true);
      std::string mesh = "Mesh";
      Geometry* answer = tw.g->SetType(mesh, flag, &d);
      // Must happen while the patch geometry still exists, as tw deletes it on return.
      if (auto* surface = dynamic_cast<SurfaceBase*>(tw.g)) surface->DetachSharedMesh();
      return answer;
    } catch (...) {
      // Reached also when ToTWBRepGeometry gives up with "CantMesh", so exhausted retries still
      // lead to a direct meshing attempt.
      return MeshDirectly();
    }
  }
  if (type == "TWBRep") return ToTWBRepGeometry(flag, params);
  if (type == "PointArray") {
    std::string mesh = "Mesh";
    // Passes no dictionary, so a "Deviation" given by the caller has no effect on the points; the
    // default for the geometry's size is used.
    FreshGeometry<Geometry> meshGeometry(SetType(mesh, false, nullptr));
    if (!meshGeometry.g) return nullptr;
    std::string points = "PointArray";
    return meshGeometry.g->SetType(points, false, nullptr);
  }
  return nullptr;
}

Geometry* BRepGeometry::ToTWBRepGeometry(bool flag, Dictionary* params) {
  FreshGeometry<TWBRepGeometry> tw(new TWBRepGeometry);
  tw.g->Copy(this, flag, nullptr);
  auto* faceMap = params ? static_cast<CMapPtrToPtr*>(params->GetPointer("TwPatchToOccFaceMap")) : nullptr;
  double deviation = params ? params->GetDouble("Deviation") : 1e307;
  // Values above 1e306 count as "not given"; 1e307 is the marker used when there is no dictionary.
  if (deviation > 1e306) deviation = theState.GetParametricToMeshDeviation(GetSize());

  constexpr int kRetries = 5;
  // One first try and five retries make six attempts. Starting from 1.0, the deviations are 1.0,
  // 0.2, 0.04, 0.008, 0.0016 and 0.00032; a failure at the last one throws, and tw then deletes
  // the unfinished geometry.
  for (int attempt = 0;; ++attempt) {
    try {
      ShapeAdaptor::ShapeToSurfaceTW(TDS(), deviation, tw.g->GetSurface(), faceMap);
      return tw.Release();
    } catch (const std::exception&) {
      if (attempt == kRetries) throw std::runtime_error("CantMesh");
      deviation /= 5.0;
    }
  }
}

bool BRepGeometry::Copy(Geometry* source, bool share, Dictionary* params) {
  if (!source) return false;
  // The host's part is copied before the kind is examined, so an unsupported kind, or a failed
  // cast below, still answers true with the root unchanged.
  Geometry::Copy(source, share, params);
  const std::string& type = source->GetGeometryType();
  if (type == "BRep") {
    auto* brep = dynamic_cast<BRepGeometry*>(source);
    if (!brep) return true;
    if (!share) {
      CopyOcc(brep);
    } else if (brep->m_root.Get() != m_root.Get()) {
      // Both geometries now hold the same node, so a change made through one, such as SwapSides,
      // acts on the other's root too.
      ReplaceRoot(brep->m_root);
    }
  } else if (type == "PointArray") {
    auto* points = dynamic_cast<PointArrayGeometry*>(source);
    if (!points) return true;
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < points->GetPointCount(); ++i) {
      gp_Pnt p;
      MatrOCCAdaptor::PointTo(points->GetPointRef(i), p);
      TopoDS_Vertex v;
      builder.MakeVertex(v);
      // Each point gets its own vertex with tolerance 0.01; equal points are not merged, so three
      // equal points give three vertices.
      builder.UpdateVertex(v, p, 0.01);
      builder.Add(compound, v);
    }
    AttachShapeEx(compound);
  } else if (type == "SegmentStrip") {
    auto* strips = dynamic_cast<SegmentStripGeometry*>(source);
    if (!strips) return true;
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < strips->GetStripCount(); ++i) {
      BRepBuilderAPI_MakePolygon polygon;
      for (int j = 0; j < strips->GetStripSize(i); ++j) {
        gp_Pnt p;
        MatrOCCAdaptor::PointTo(strips->GetStripPointRef(i, j), p);
        polygon.Add(p);
      }
      // An exception here leaves before AttachShapeEx, so the previous root stays, although the
      // host's part has already been copied.
      builder.Add(compound, polygon.Wire());  // fewer than 2 distinct points: StdFail_NotDone
    }
    AttachShapeEx(compound);
  }
  return true;
}

void BRepGeometry::GetContext(ObjectContext& context) {
  switch (context.kind) {
    case 26:
      context.param = 1;
      return;
    case 27:
      // Answers only when param is 26 on entry; otherwise the context is left unhandled.
      if (context.param == 26) {
        context.result = reinterpret_cast<intptr_t>(this);
        context.handled = true;
      }
      return;
    case 28:
      context.result = 30;
      context.handled = true;
      return;
    case 38:
      context.result = 1;
      context.handled = true;
      return;
    case 40:
      if (m_root && !m_root->IsNull()) {
        // For this kind, result carries the caller's list in, not an answer out. A null list
        // collects nothing, but the query still counts as handled.
        if (auto* normals = reinterpret_cast<CPtrList*>(context.result)) {
          std::vector<FaceQv*> faces;
          m_root->ListFaces(faces);
          for (FaceQv* f : faces) f->GetNormals(5, *normals);
        }
        context.handled = true;
      }
      return;
    default:
      Geometry::GetContext(context);
  }
}

bool BRepGeometry::Is(const char* keyword, Dictionary* params) {
  const std::string k = keyword ? keyword : "";
  // IsEmpty is true without a root, so it also guards the dereference after it.
  if (k == "NeedNaturalWires") return !IsEmpty() && m_root->Is(keyword, params);
  if (k == "CompoundQv" || k == "HaveExtendedData") return m_root && m_root->Is(keyword, params);
  return Geometry::Is(keyword, params);
}

// ---- Root and shape ----------------------------------------------------------------------------

ShapeType_QV BRepGeometry::GetShapeType() const { return m_root ? m_root->GetType() : ShapeType_None; }

int BRepGeometry::GetEntityType(Entity* entity) {
  Geometry* g = entity ? entity->GetGeometry() : nullptr;
  return g ? g->GetSectType() : 0;
}

const TopoDS_Shape& BRepGeometry::TDS() const {
  static const TopoDS_Shape empty;
  // The reference points into the root node, so a caller that needs the shape beyond a change of
  // root must copy it first.
  return m_root ? m_root->Shape() : empty;
}

void BRepGeometry::AttachShape(const TopoDS_Shape& shape) { AttachShapeEnt(shape, nullptr); }

void BRepGeometry::AttachShapeEnt(const TopoDS_Shape& shape, Entity* entity) {
  // Attach takes over the reference that Create returns, while the RefPtr constructor used for an
  // existing node adds one. Mixing them up would leak the node or release it too early.
  ReplaceRoot(RefPtr<ShapeQv>::Attach(ShapeQv::Create(shape, nullptr, nullptr)));
  if (m_root && GetOwner()) m_root->AttachEntity(GetOwner());

  MaterialBase* material = nullptr;
  // AttachShape passes no entity, so material stays null and the pending appearances are applied
  // without any texturing.
  if (entity)
    if (Appearance* a = entity->GetAppearenceDim(2, false); a && a->GetType() == Appearance::SurfaceMaterialType)
      material = dynamic_cast<MaterialBase*>(a);

  if (!m_pending) {
    SetModifiedNow();
    return;
  }
  // Ownership leaves m_pending before anything is applied: the map is used once and freed even if
  // there is no root or an exception interrupts the loop.
  std::unique_ptr<PendingAppearances> pending(std::exchange(m_pending, nullptr));
  if (m_root) {
    for (const auto& [path, entry] : *pending) {
      if (!entry.IsResolved()) continue;  // an id the host never resolved names no appearance
      // A face root takes each resolved entry whatever its path; other roots look the path up, and
      // a path that leads to no sub-shape is skipped.
      ShapeQv* target = m_root->GetType() == ShapeType_Face ? m_root.Get() : m_root->GetSubShape(path);
      if (!target) continue;
      target->AttachAppearance(entry.appearance);
      // The entity's material is textured for this node only when the node is a face and its
      // appearance is a surface material with a texture at index 0.
      if (material && target->GetType() == ShapeType_Face &&
          entry.appearance->GetType() == Appearance::SurfaceMaterialType)
        if (TextureBase* texture = entry.appearance->GetTexture(0))
          MaterialBase::SetSurfaceTexture(material, target, texture);
    }
  }
  SetModifiedNow();
}

void BRepGeometry::AttachShapeEx(const TopoDS_Shape& shape) {
  // Pending appearances are not consumed here; they go on waiting for AttachShapeEnt.
  ReplaceRoot(RefPtr<ShapeQv>::Attach(ShapeQv::Create(shape, nullptr, nullptr)));
}

void BRepGeometry::AttachShape(ShapeQv* node) { ReplaceRoot(RefPtr<ShapeQv>(node)); }

void BRepGeometry::AttachShape(TopoDS_ShapeOI* wrapper) {
  if (wrapper) ReplaceRoot(RefPtr<ShapeQv>::Attach(ShapeQv::Create(wrapper->Val(), nullptr, nullptr)));
}

void BRepGeometry::Clear() { ReplaceRoot(nullptr); }

void BRepGeometry::DetachShape() {
  if (!m_root) return;
  m_root->DetachShape();
  // The node remains as root without its shape, so IsNull stays false and the stamp has to outdate
  // the cached box.
  SetModifiedNow();
}

void BRepGeometry::CreateOccShape(ShapeType_QV type) {
  if (m_root) Clear();
  ReplaceRoot(RefPtr<ShapeQv>::Attach(ShapeQv::CreateShape(type)));
  if (m_root && GetOwner()) m_root->AttachEntity(GetOwner());
}

void BRepGeometry::CopyOcc(BRepGeometry* source) {
  if (!source || source == this || !source->m_root) return;
  Geometry::Copy(source, false, nullptr);
  // The source holds its own reference, so clearing a shared root here does not destroy the shape
  // cloned next.
  Clear();
  ReplaceRoot(RefPtr<ShapeQv>::Attach(ShapeQv::Create(ShapeAdaptor::Clone(source->TDS()), nullptr, nullptr)));
}

void BRepGeometry::CopyTo(Geometry* target) {
  if (!m_root || !target || target->GetGeometryType() != "PointArray") return;
  auto* points = dynamic_cast<PointArrayGeometry*>(target);
  if (!points) return;
  PointArray p;
  ShapeAdaptor::ToPointArray(TDS(), p);
  points->CopyData(p);
}

bool BRepGeometry::IsSameGeometricaly(const BRepGeometry* other) const {
  if (!other || !m_root || !other->m_root) return false;
  return m_root->IsSameGeometricaly(other->m_root.Get(), 1e-6);
}

void BRepGeometry::ResetShapeLocation() {
  if (!m_root || m_root->IsNull()) return;
  m_root->SetLocation(Frame());
}

void BRepGeometry::UpdateTWFrame(Entity* entity) {
  if (!entity || TDS().IsNull()) return;
  Frame frame;
  // The placement must be read before ResetShapeLocation wipes it. A shape shifted by 10 along x
  // hands that shift to the entity and is left at the identity, so the shift is not applied twice.
  MatrOCCAdaptor::CopyOccLocation(frame, TDS().Location());  // the whole placement, all its items
  entity->SetFrameCore(frame, true);
  ResetShapeLocation();
}

BRepGeometry::PendingAppearances* BRepGeometry::GetPendingAppearances(bool create) {
  // The map stays owned by the geometry; the returned pointer is dead after the next
  // AttachShapeEnt, assignment or destruction.
  if (!m_pending && create) m_pending = new PendingAppearances;
  return m_pending;
}

EDim BRepGeometry::OccShapeTypeToDimension(TopAbs_ShapeEnum type) { return ShapeQv::OccShapeTypeToDimension(type); }

}  // namespace QV
