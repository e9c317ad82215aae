/*
 * Keeps a list of shell nodes in step with the shells of one OCCT solid and answers most questions
 * by passing them on to those nodes. Copy fills the list from a shape, and Init calls it when a
 * shape has shells but the list is empty. UpdateOcAttributes and CopyAttributes then pair nodes
 * with OCCT shells by position alone, so m_shells has to stay in the order in which
 * TopExp_Explorer finds the shells. Each entry owns one reference, given back when the entry
 * leaves the list.
 */
#include "shape/nodes/SolidQv.h"

#include <string>

#include <BRepClass3d_SolidClassifier.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "interfaces/IBRepSolid_QV.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/nodes/ChildReplacements.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"

namespace QV {

SolidQv::SolidQv() : ShapeQv(ShapeType_Solid) {}

SolidQv::SolidQv(const SolidQv& other) : ShapeQv(other), m_shells(other.m_shells) {
  for (ShellQv* s : m_shells) s->AddRef();
}

SolidQv& SolidQv::operator=(const SolidQv& other) {
  // Without this exit, a self-assignment would empty the list through ReleaseAll and then copy the
  // empty list, losing the shells.
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (ShellQv* s : other.m_shells) s->AddRef();
  ReleaseAll(m_shells);
  m_shells = other.m_shells;
  return *this;
}

SolidQv::~SolidQv() {
  BeginDestruction();
  SolidQv::Clear();
}

// Drops the nodes but leaves the OCCT shape attached. If that shape has shells, IsInitOK is false
// afterwards, until Copy lists them again.
void SolidQv::Clear() {
  ReleaseAll(m_shells);
  SetModifiedNow();
}

int SolidQv::FindShell(const ShapeQv* shell) const { return shell ? FindNodeIndex(m_shells, shell) : -1; }

const TopoDS_Solid& SolidQv::SolidOc() const { return TopoDS::Solid(Shape()); }

// True means that the command was recognised, not that it succeeded. "Result" is written only once
// a projection was found; a missing ray or frame, or a failed projection, leaves the dictionary as
// it was.
bool SolidQv::Execute(const char* command, Dictionary* dict) {
  const std::string c = command ? command : "";
  if (c == "EnsureExternalNormals") {
    if (ShellQv* outer = GetOuterShell()) {
      outer->EnsureExternalNormals();
      SetModifiedNow();
    }
    return true;
  }
  if (c == "GetRayProjection") {
    Ray* ray = dict ? static_cast<Ray*>(dict->GetPointer("Ray")) : nullptr;
    Frame* result = dict ? static_cast<Frame*>(dict->GetPointer("FrameResult")) : nullptr;
    if (!ray || !result) return true;
    SMat normal;
    if (!GetRayProjection(*ray, &normal)) return true;
    if (!result->SetAxis(2, normal)) {
      dict->SetBool("Result", false);
      return true;
    }
    // GetRayProjection has made the direction orthogonal to the normal, so axes 0 and 2 are
    // perpendicular here.
    result->SetAxisRay(0, *ray, false);
    result->Init(1, true);
    dict->SetBool("Result", true);
    return true;
  }
  return ShapeQv::Execute(command, dict);
}

void SolidQv::UpdateOcAttributes() {
  int i = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_SHELL); ex.More(); ex.Next(), ++i) {
    // The attributes must go into the solid's own entry, which GetChildRef returns, as the
    // explorer's current shape is not that entry. Shell i takes them from m_shells[i]; shells
    // beyond the end of the list are passed over.
    TopoDS_Shape* entry = ShapeAdaptor::GetChildRef(Shape(), ex.Current(), i);
    if (entry && i < int(m_shells.size())) m_shells[size_t(i)]->CopyAttributesTo(*entry);
  }
  SetModifiedNow();
}

bool SolidQv::IsEmpty() const { return m_shells.empty(); }

bool SolidQv::RemoveSubShape(ShapeQv* sub) {
  const int i = FindShell(sub);
  if (i < 0) return false;
  // The list's reference is given back only after the base has read the shell's shape.
  m_shells.erase(m_shells.begin() + i);
  // The result is the base's: the node has left the list even when this is false.
  const bool removed = ShapeQv::RemoveSubShape(sub);
  sub->Release();
  return removed;
}

void SolidQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (ShellQv* s : m_shells) s->AttachEntity(entity);
}

uint64_t SolidQv::UpdateModifiedTime() {
  for (ShellQv* s : m_shells) UpdateModified(s->UpdateModifiedTime());
  return GetTimeModified();
}

// False only for a shape that has content but no shell nodes yet, the case in which Init calls
// Copy.
bool SolidQv::IsInitOK() { return !m_shells.empty() || IsNull() || ShapeAdaptor::IsEmpty(Shape()); }

// Shells are compared index by index, so the same shells in another order count as different. Two
// solids without shells are equal only through the identity test, since both outer shells must
// exist.
bool SolidQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  if (!other || other->GetType() != ShapeType_Solid) return false;
  if (other == this || IsSame(other)) return true;
  auto* solid = dynamic_cast<const SolidQv*>(other);
  if (!solid || solid->m_shells.size() != m_shells.size()) return false;
  ShellQv* outer = GetOuterShell();
  ShellQv* otherOuter = solid->GetOuterShell();
  if (!outer || !otherOuter || !outer->IsSameGeometricaly(otherOuter, tol)) return false;
  for (size_t i = 0; i < m_shells.size(); ++i)
    if (!m_shells[i]->IsSameGeometricaly(solid->m_shells[i], tol)) return false;
  return true;
}

// Outside an assembly the solid's own outer shell serves. An empty solid asks the base only if a
// shell may be created, and otherwise returns null.
ShellQv* SolidQv::GetAssemblyShell(bool create) {
  if (GetAssembly()) return ShapeQv::GetAssemblyShell(create);
  if (m_shells.empty() && create) return ShapeQv::GetAssemblyShell(create);
  return GetOuterShell();
}

// Stops at the first shell that fails. The numbers in the messages are list indices, so 0 is the
// outer shell. A solid without shells passes.
bool SolidQv::IsValid() const {
  for (size_t i = 0; i < m_shells.size(); ++i) {
    const ShellQv* shell = m_shells[i];
    const std::string n = std::to_string(i);
    if (shell->IsNull()) {
      PushError(("Null shape in shell " + n).c_str());
      return false;
    }
    if (!ShapeAdaptor::IsChild(Shape(), shell->Shape())) {
      PushError(("Cant find shape of face " + n).c_str());
      return false;
    }
    if (!shell->IsValid()) {
      PushError(("Invalid shell " + n).c_str());
      return false;
    }
  }
  return true;
}

void SolidQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const UniqueListing listing(out);
  // The type values grow from containers to parts (a vertex is 7, all is 8), so a type below the
  // solid's names something that a solid cannot contain.
  if (type < ShapeType_Solid || type > ShapeType_All) return;
  if (type == ShapeType_Solid || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_Solid) return;
  for (ShellQv* s : m_shells) s->ListSubShapes(type, out);
}

ShapeQv::EInitResult SolidQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) {
    const TopoDS_Shape own = Shape();
    Copy(own, parent);
  }
  // The list has to be complete before this loop, as each shell gets this solid as its parent
  // here.
  for (ShellQv* s : m_shells) s->Init(this);
  ShapeQv::Init(parent);
  return InitDone;
}

void SolidQv::Copy(const TopoDS_Shape& source, ShapeQv*) {
  const TopoDS_Shape shape = source;  // the source may be this node's own shape
  Clear();
  // A shell whose face was rebuilt while it was made holds a new OCCT shell: it takes the old
  // one's place in the solid.
  ChildReplacements rebuilt;
  for (TopExp_Explorer ex(shape, TopAbs_SHELL); ex.More(); ex.Next()) {
    ShapeQv* node = Create(ex.Current(), GetAssembly(), this);
    // The creation reference goes to the list.
    if (auto* shell = dynamic_cast<ShellQv*>(node)) {
      m_shells.push_back(shell);
      rebuilt.Note(ex.Current(), *shell);
    } else if (node) {
      node->Release();
    }
  }
  // Attached last, because the replacements are known only after the loop. The solid must hold the
  // same shells as the nodes, or IsValid would not find them as its children.
  AttachShape(rebuilt.Apply(shape));
}

void SolidQv::CopyAttributes(const TopoDS_Shape& shape) {
  AttachShape(shape);
  size_t i = 0;
  // Stops at the shorter of the two sequences: with three shells in the shape and two nodes, the
  // third shell is ignored and no node is made.
  for (TopExp_Explorer ex(shape, TopAbs_SHELL); ex.More() && i < m_shells.size(); ex.Next(), ++i) {
    if (GetEntity()) m_shells[i]->AttachEntity(GetEntity());
    m_shells[i]->CopyAttributes(ex.Current());
  }
}

PointVsSurfaceLocation_QV SolidQv::GetPointLocation(const SMat& point, double tol) {
  if (IsNull()) return PointVsSurfaceLocation_Undetermined;
  gp_Pnt p;
  MatrOCCAdaptor::PointTo(point, p);
  BRepClass3d_SolidClassifier classifier(Shape());
  classifier.Perform(p, tol);
  return SurfaceAdaptor::StateToPointLocation(classifier.State());
}

bool SolidQv::GetRayProjection(Ray& ray, SMat* normal) {
  // A nearest point without a face (the probe inside the solid) leaves the normal zero.
  SMat nearest, n;
  const double d = GetDist(ray.origin, &nearest, &n);
  // Also turns away huge "no distance" values, such as the 1e307 that VertexQv::GetDist returns
  // for null.
  if (d < 0.0 || d > 1e306) return false;
  ray.origin = nearest;
  ray.direction.MakeOrtho(n, 1e-13);
  // A failure here still leaves the origin moved and the direction changed. It happens when the
  // ray runs along the normal, as nothing is left of its direction once made orthogonal.
  const bool ok = ray.direction.Normalize(1e-10);
  if (normal) *normal = n;
  return ok;
}

bool SolidQv::ListAncestors(ShapeQv* node, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!node || node->GetType() < ShapeType_Shell) return false;
  if (node->GetType() == ShapeType_Shell) {
    if (FindShell(node) < 0) return false;
    if (type == ShapeType_Solid) AddUnique(out, this);
    return true;
  }
  bool found = false;
  for (ShellQv* s : m_shells) {
    if (!s->ListAncestors(node, type, out)) continue;
    // For a solid or a larger type, one shell that contains the node settles the answer. For finer
    // types the search goes on, since several shells may hold ancestors of the same node.
    if (type <= ShapeType_Solid) {
      if (type == ShapeType_Solid) AddUnique(out, this);
      return true;
    }
    found = true;
  }
  return found;
}

}  // namespace QV
