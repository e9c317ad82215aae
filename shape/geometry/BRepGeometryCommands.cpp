// The B-rep geometry's string commands. Arguments and results travel in the dictionary under fixed
// keys; pointer values are the host's in-process calling convention, and what a command hands out
// under a key belongs to the caller.
#include <set>
#include <string>
#include <vector>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/model/Entity.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "interfaces/IBRepShape_QV.h"
#include "platform/com/ComPtr.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/ShapeRayIntersector.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

template <class T>
T* PointerOf(Dictionary* d, const char* key) {
  return d ? static_cast<T*>(d->GetPointer(key)) : nullptr;
}

// A node behind a raw pointer argument, or null when the pointer is no live object of that kind.
template <class T>
T* NodeAt(void* p) {
  return p && RefObj::IsLive(p) ? dynamic_cast<T*>(static_cast<RefObj*>(p)) : nullptr;
}

using WireNodes = std::vector<ShapeQv*>;
using Geometries = std::vector<BRepGeometry*>;

// The wire nodes a face command left under `wiresKey` become one new geometry each, in a new
// vector stored under `listKey` in place of (and freeing) an earlier face's; the wire vector
// and its nodes' creation references are given back and the key removed.
void CollectWires(Dictionary* d, const char* wiresKey, const char* listKey) {
  auto* wires = static_cast<WireNodes*>(d->GetPointer(wiresKey));
  if (!wires) return;
  d->Remove(wiresKey);
  if (!wires->empty()) {
    if (auto* earlier = static_cast<Geometries*>(d->GetPointer(listKey))) {
      for (BRepGeometry* g : *earlier) delete g;
      delete earlier;
    }
    auto* list = new Geometries;
    for (ShapeQv* w : *wires) list->push_back(new BRepGeometry(w));
    d->SetPointer(listKey, list);
  }
  for (ShapeQv* w : *wires)
    if (w) w->Release();
  delete wires;
}

// Runs the face command on a clone of each face; the clones that answer true join a new geometry
// with a compound root, which is stored under "ClonedGeometry".
void CloneFaces(const std::vector<FaceQv*>& faces, const char* command, Dictionary* d, const char* wiresKey,
                const char* listKey) {
  auto* result = new BRepGeometry(ShapeType_Compound);
  auto* compound = dynamic_cast<CompoundQv*>(result->GetShapeQv());
  for (FaceQv* face : faces) {
    ShapeQv* clone = face->Clone();  // count 0
    if (!clone) continue;
    clone->AddRef();
    bool done = false;
    try {
      done = clone->Execute(command, d);
    } catch (...) {
      clone->Release();
      delete result;
      throw;
    }
    if (done && compound) compound->Add(clone);
    clone->Release();  // a clone that answered false goes here
    CollectWires(d, wiresKey, listKey);
  }
  d->SetPointer("ClonedGeometry", result);
}

}  // namespace

bool BRepGeometry::Execute(const char* command, Dictionary* d) {
  const std::string c = command ? command : "";
  if (c == "ListUnique") return ListUnique(d);
  if (c == "ListSubShapes") return ListSubShapes(d);
  if (c == "AttachQvEntity") {
    auto* entity = PointerOf<Entity>(d, "Entity");
    if (!entity) return false;
    AttachEntity(entity);
    return true;
  }
  if (c == "AttachShape") {
    // The interface is asked for the node interface first: an object of another kind is no node.
    IUnknown* arg = d ? d->GetInterface("IBRepShape_QV") : nullptr;
    IBRepShape_QV* shape = nullptr;
    if (!arg || QueryAs(arg, IID_IBRepShape_QV, &shape) != S_OK || !shape) return false;
    const ComPtr<IBRepShape_QV> held = ComPtr<IBRepShape_QV>::Attach(shape);
    ShapeQv* node = ShapeQv::GetInverse(shape);
    if (node) AttachShape(node);
    return node != nullptr;
  }
  if (c == "CreateShape") {
    // A missing type would only clear the root: nothing is done then.
    if (d && d->HasInt("ShapeType_QV")) CreateOccShape(ShapeType_QV(d->GetInt("ShapeType_QV")));
    return true;
  }
  if (c == "CopyTo") {
    if (!d) return true;
    auto* target = PointerOf<Geometry>(d, "Geometry");
    if (!target) return false;
    CopyTo(target);
    return true;
  }
  if (c == "GetRayProjection") {
    if (m_root) m_root->Execute("GetRayProjection", d);
    return true;
  }
  if (c == "CopyVertexQvListToPointSet") {
    if (!d) return true;
    auto* vertices = PointerOf<std::vector<VertexQv*>>(d, "VertexList");
    auto* target = PointerOf<Geometry>(d, "Geometry");
    if (!vertices || !target) return false;
    CopyVertexListToPointSet(*vertices, dynamic_cast<PointArrayGeometry*>(target));
    return true;
  }
  if (c == "CopyEdgeQvListToSegmentStrip") {
    if (!d) return true;
    auto* edges = PointerOf<CPtrList>(d, "EdgeList");
    auto* target = PointerOf<Geometry>(d, "Geometry");
    if (!edges || !target) return false;
    SampleEdgeListToSegmentStrip(*edges, dynamic_cast<SegmentStripGeometry*>(target));
    return true;
  }
  if (c == "Intersection") return Intersection(d);
  if (c == "CreatePresentationEntity") return CreatePresentationEntity(d);
  if (c == "CreateFiniteClone") return CreateFiniteClone(d);
  if (c == "AddNaturalWires") return AddNaturalWires(d);
  if (c == "CreateDefaultAppearence") return CreateDefaultAppearenceCommand(d);
  if (c == "DetachSurfaceTexture") {
    if (!d) return true;
    auto* face = NodeAt<FaceQv>(d->GetPointer("Surface"));
    if (!face) return false;
    face->AttachAppearance(nullptr);
    return true;
  }
  return Geometry::Execute(command, d);
}

bool BRepGeometry::ListUnique(Dictionary* d) {
  if (!d || d->GetString("What") != "Appearances" || !m_root) return true;
  auto* set = PointerOf<std::set<Appearance*>>(d, "Set");
  if (!set) return false;
  std::vector<ShapeQv*> faces;
  m_root->ListSubShapes(ShapeType_Face, faces);
  for (ShapeQv* f : faces)
    if (Appearance* a = f->GetAppearance(false)) set->insert(a);
  return true;
}

bool BRepGeometry::ListSubShapes(Dictionary* d) {
  if (!m_root || !d || !d->HasInt("ShapeType_QV")) return true;
  auto* list = PointerOf<std::vector<ShapeQv*>>(d, "ChildList");
  if (list) m_root->ListSubShapes(ShapeType_QV(d->GetInt("ShapeType_QV")), *list);
  return true;
}

bool BRepGeometry::Intersection(Dictionary* d) {
  if (!d || !m_root) return false;
  auto* ray = PointerOf<Ray>(d, "Ray");
  auto* frame = PointerOf<Frame>(d, "Frame");
  if (!ray || !frame) return false;
  double tol = d->GetDouble("Tolerance");
  if (tol > 1e306) tol = 0.05;
  Ray local = *ray;
  frame->ToLocal(local);
  const bool hit =
      ShapeRayIntersector(m_root.Get()).IntersectShapeWithRay(local, tol, PointerOf<CPtrList>(d, "listInfos"));
  d->SetBool("HaveIntersection", hit);
  return true;
}

bool BRepGeometry::CreatePresentationEntity(Dictionary* d) {
  if (!d || d->GetInt("SelectionType") != 3) return true;
  auto* faces = PointerOf<CPtrList>(d, "FaceList");
  const double offset = d->GetDouble("Offset");
  if (!faces || faces->IsEmpty() || offset > 1e306) return true;
  auto* entity = new Entity("BRep");
  auto* geometry = dynamic_cast<BRepGeometry*>(entity->GetGeometry());
  if (geometry) geometry->CreateOccShape(ShapeType_Compound);
  auto* compound = geometry ? dynamic_cast<CompoundQv*>(geometry->GetShapeQv()) : nullptr;
  if (!compound) {
    entity->Release();
    return false;
  }
  for (POSITION pos = faces->GetHeadPosition(); pos;)
    if (auto* face = NodeAt<FaceQv>(faces->GetNext(pos))) face->CreateOffset(offset, compound);
  d->SetPointer("Entity", entity);
  return true;
}

bool BRepGeometry::CreateFiniteClone(Dictionary* d) {
  if (!d || !m_root) return true;
  std::vector<FaceQv*> faces;
  m_root->ListFaces(faces);
  std::vector<FaceQv*> candidates;
  Dictionary query;
  query.SetByVal(true);
  query.SetBool("CanDo", false);
  for (FaceQv* f : faces)
    if (!f->IsFinite(ETri_Undetermined) && f->Execute("CreateFiniteClone", &query)) candidates.push_back(f);
  if (candidates.empty()) return true;
  CloneFaces(candidates, "CreateFiniteClone", d, "InfinityWires", "InfinityGeometryList");
  return true;
}

bool BRepGeometry::AddNaturalWires(Dictionary* d) {
  if (!d || !m_root) return true;
  std::vector<FaceQv*> faces;
  m_root->ListFaces(faces);
  std::vector<FaceQv*> needing;
  for (FaceQv* f : faces)
    if (f->Is("NeedNaturalWires", nullptr)) needing.push_back(f);
  if (needing.empty()) return true;
  CloneFaces(needing, "AddNaturalWires", d, "NaturalWires", "NaturalGeometryList");
  return true;
}

bool BRepGeometry::CreateDefaultAppearenceCommand(Dictionary* d) {
  auto* compound = dynamic_cast<CompoundQv*>(m_root.Get());
  auto* entity = PointerOf<Entity>(d, "Entity");
  if (!compound || !entity) return true;
  for (int dim = 0; dim < 3; ++dim)
    if (compound->IsTopSubShapeDim(EDim(dim))) entity->GetAppearenceDim(dim, true);
  return true;
}

}  // namespace QV
