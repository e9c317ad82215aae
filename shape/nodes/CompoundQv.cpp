#include "shape/nodes/CompoundQv.h"

#include <algorithm>
#include <string>

#include <ShapeExtend_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/model/Entity.h"
#include "interfaces/IBRepCompound_QV.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/ChildReplacements.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

// The direct members of a compound, nested compounds not expanded.
Handle(TopTools_HSequenceOfShape) Members(const TopoDS_Shape& shape) {
  return ShapeExtend_Explorer().SeqFromCompound(shape, false);
}

// The ancestors of `sub` inside a child of the composite-solid, solid, shell, face, wire or edge
// kind; vertex and compound children are not asked.
bool ListAncestorsIn(ShapeQv* child, ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (auto* c = dynamic_cast<CompositeSolidQv*>(child)) return c->ListAncestors(sub, type, out);
  if (auto* s = dynamic_cast<SolidQv*>(child)) return s->ListAncestors(sub, type, out);
  if (auto* s = dynamic_cast<ShellQv*>(child)) return s->ListAncestors(sub, type, out);
  if (auto* f = dynamic_cast<FaceQv*>(child)) return f->ListAncestors(sub, type, out);
  if (auto* w = dynamic_cast<WireQv*>(child)) return w->ListAncestors(sub, type, out);
  if (auto* e = dynamic_cast<EdgeQv*>(child)) return e->ListAncestors(sub, type, out);
  return false;
}

}  // namespace

CompoundQv::CompoundQv() : ShapeQv(ShapeType_Compound) {}

CompoundQv::CompoundQv(const CompoundQv& other) : ShapeQv(other), m_children(other.m_children) {
  for (ShapeQv* c : m_children) c->AddRef();
}

CompoundQv& CompoundQv::operator=(const CompoundQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (ShapeQv* c : other.m_children) c->AddRef();
  ReleaseAll(m_children);
  m_children = other.m_children;
  return *this;
}

CompoundQv::~CompoundQv() {
  BeginDestruction();
  CompoundQv::Clear();
}

void CompoundQv::Clear() {
  ReleaseAll(m_children);
  SetModifiedNow();
}

TopoDS_Compound& CompoundQv::CompoundOc() { return TopoDS::Compound(Shape()); }

int CompoundQv::FindChild(const ShapeQv* node) const { return node ? FindNodeIndex(m_children, node) : -1; }

bool CompoundQv::Execute(const char* command, Dictionary* dict) {
  if (!command || std::string(command) != "GetRayProjection") return ShapeQv::Execute(command, dict);
  Frame* frame = dict ? static_cast<Frame*>(dict->GetPointer("FrameResult")) : nullptr;
  if (m_children.empty() || !frame) return true;
  // Every child projects the caller's ray; the ray of the child whose result lies nearest to the
  // entry frame's origin is left under "Ray" at the end.
  Ray* ray = static_cast<Ray*>(dict->GetPointer("Ray"));
  const Ray entryRay = ray ? *ray : Ray();
  Ray bestRay = entryRay;
  const SMat origin = frame->GetOrigin();
  Frame best;
  double bestDistance = 1e307;
  const std::vector<ShapeQv*> children = m_children;
  for (ShapeQv* child : children) {
    if (ray) *ray = entryRay;
    dict->SetBool("Result", false);
    if (!child->Execute("GetRayProjection", dict)) continue;
    if (children.size() == 1) return true;
    if (!dict->GetBool("Result")) continue;
    const double d = origin.Dist(frame->GetOrigin());
    if (d < bestDistance) {
      best.Copy(*frame);
      bestDistance = d;
      if (ray) bestRay = *ray;
    }
  }
  if (ray) *ray = bestRay;
  frame->Copy(best);
  dict->SetBool("Result", bestDistance < 1e306);
  return true;
}

// The walk over the compound's sub-shapes of kind TopAbs_SHAPE visits nothing: nothing is passed
// down and the compound is not marked modified.
void CompoundQv::UpdateOcAttributes() {}

bool CompoundQv::IsEmpty() const { return m_children.empty(); }

bool CompoundQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub || sub->GetType() != ShapeType_Wire) return false;
  const int i = FindChild(sub);
  if (i < 0) return false;
  // The list's reference is given back only after the base has read the child's shape.
  m_children.erase(m_children.begin() + i);
  const bool removed = ShapeQv::RemoveSubShape(sub);
  sub->Release();
  return removed;
}

void CompoundQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (ShapeQv* c : m_children) c->AttachEntity(entity);
}

uint64_t CompoundQv::UpdateModifiedTime() {
  for (ShapeQv* c : m_children) UpdateModified(c->UpdateModifiedTime());
  return GetTimeModified();
}

bool CompoundQv::IsInitOK() { return !m_children.empty() || IsNull() || ShapeAdaptor::IsEmpty(Shape()); }

bool CompoundQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  if (!other || other->GetType() != ShapeType_Compound) return false;
  if (other == this || IsSame(other)) return true;
  auto* compound = dynamic_cast<const CompoundQv*>(other);
  if (!compound || compound->m_children.size() != m_children.size()) return false;
  for (size_t i = 0; i < m_children.size(); ++i)
    if (!m_children[i]->IsSameGeometricaly(compound->m_children[i], tol)) return false;
  return true;
}

ShellQv* CompoundQv::GetAssemblyShell(bool create) {
  if (GetAssembly()) return ShapeQv::GetAssemblyShell(create);
  for (ShapeType_QV type : {ShapeType_Solid, ShapeType_CompSolid}) {
    std::vector<ShapeQv*> found;
    ListSubShapes(type, found);
    if (!found.empty()) return found.front()->GetAssemblyShell(create);
  }
  return nullptr;
}

bool CompoundQv::IsValid() const {
  for (size_t i = 0; i < m_children.size(); ++i) {
    const ShapeQv* child = m_children[i];
    const std::string n = std::to_string(i);
    if (child->IsNull()) {
      PushError(("Null shape in face " + n).c_str());
      return false;
    }
    if (!ShapeAdaptor::IsChild(Shape(), child->Shape())) {
      PushError(("Cant find child shape " + n).c_str());
      return false;
    }
    if (!child->IsValid()) {
      PushError(("Invalid shape " + n).c_str());
      return false;
    }
  }
  return true;
}

void CompoundQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const UniqueListing listing(out);
  if (type == ShapeType_Compound || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_Compound) return;
  for (ShapeQv* c : m_children) c->ListSubShapes(type, out);
}

ShapeQv::EInitResult CompoundQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) {
    const TopoDS_Shape own = Shape();
    Copy(own, parent);
  }
  const std::vector<ShapeQv*> children = m_children;
  for (ShapeQv* child : children) {
    const TopoDS_Shape before = child->Shape();
    if (child->Init(this) != InitShapeRebuilt || child->GetType() != ShapeType_Face) continue;
    // The face rebuilt its OCCT face (seam edges): the compound takes the new face in its place.
    ChildReplacements rebuilt;
    rebuilt.Note(before, *child);
    AssignShape(rebuilt.Apply(Shape()));
  }
  ShapeQv::Init(parent);
  return InitDone;
}

void CompoundQv::Copy(const TopoDS_Shape& shape, ShapeQv*) {
  const TopoDS_Shape source = shape;  // may be the node's own shape, dropped below
  Clear();
  DetachShape();
  const Handle(TopTools_HSequenceOfShape) members = Members(source);
  // A face member without its seam edge is rebuilt with one while its node is made, and so is
  // every shell, solid or composite solid member holding such a face: the compound takes the
  // rebuilt member in its place, as Init does, so that it holds its children's shapes.
  ChildReplacements rebuilt;
  for (int i = 1; !members.IsNull() && i <= members->Length(); ++i) {
    const TopoDS_Shape& member = members->Value(i);
    const bool solid = member.ShapeType() == TopAbs_SOLID;
    ShapeQv* child = Create(member, GetAssembly(), solid ? this : nullptr);
    if (!child) continue;
    if (!solid && GetEntity()) child->AttachEntity(GetEntity());
    m_children.push_back(child);  // the creation reference goes to the list
    rebuilt.Note(member, *child);
  }
  SetShape(rebuilt.Apply(source));
}

void CompoundQv::CopyAttributes(const TopoDS_Shape& shape) {
  SetShape(shape);
  if (GetEntity()) AttachEntity(GetEntity());
  const Handle(TopTools_HSequenceOfShape) members = Members(shape);
  const int n = members.IsNull() ? 0 : std::min(members->Length(), int(m_children.size()));
  for (int i = 0; i < n; ++i) m_children[size_t(i)]->CopyAttributes(members->Value(i + 1));
}

void CompoundQv::Add(ShapeQv* node) {
  if (!node) return;
  // The free flag is set first; a null shape or a node that holds this compound raises.
  ShapeAdaptor::AddChild(Shape(), node->Shape());
  Entity* entity = GetEntity();
  if (entity) node->AttachEntity(entity);
  m_children.push_back(node);
  node->AddRef();
  const EDim dim = node->GetDimension();
  if (entity && dim < 3) entity->GetAppearenceDim(dim, true);
  SetModifiedNow();
}

bool CompoundQv::Remove(ShapeQv* node) {
  if (!node) return false;
  if (!IsNull()) ShapeAdaptor::RemoveSubShape(Shape(), node->Shape());
  const int i = FindChild(node);
  if (i < 0) return false;
  m_children.erase(m_children.begin() + i);
  node->Release();
  SetModifiedNow();
  return true;
}

bool CompoundQv::IsTopSubShape(ShapeType_QV type) const {
  if (type == ShapeType_Compound || type == ShapeType_All) return false;
  for (ShapeQv* c : m_children)
    if (c->GetType() == type) return true;
  return false;
}

bool CompoundQv::IsTopSubShapeDim(EDim dim) const {
  for (ShapeQv* c : m_children)
    if (c->GetDimension() == dim) return true;
  return false;
}

void CompoundQv::ListTopSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (type == ShapeType_Compound || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_Compound) return;
  for (ShapeQv* c : m_children)
    if (c->GetType() == type) out.push_back(c);
}

void CompoundQv::ListTopSubShapesDim(EDim dim, std::vector<ShapeQv*>& out) {
  for (ShapeQv* c : m_children)
    if (c->GetDimension() == dim) out.push_back(c);
}

bool CompoundQv::ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!sub) return false;
  if (type == ShapeType_Compound) {
    if (FindChild(sub) < 0) return false;
    if (sub->GetType() == ShapeType_Compound) AddUnique(out, this);
    return true;
  }
  bool found = false;
  for (ShapeQv* c : m_children)
    if (ListAncestorsIn(c, sub, type, out)) found = true;
  return found;
}

}  // namespace QV
