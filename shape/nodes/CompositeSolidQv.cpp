/*
 * Keeps a list of reference-counted solid nodes beside the OCCT composite solid, and answers most
 * queries by walking that list. Copy explores a shape, makes a node for each solid and stores the
 * shape with rebuilt solids put in; Init calls it only when the shape has content but the list is
 * empty. Methods that pair nodes with explored solids go by position, so the list must keep the
 * explorer's order. Shared faces are found by shape and held without references, so dropping them
 * releases nothing.
 */
#include "shape/nodes/CompositeSolidQv.h"

#include <string>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "interfaces/IBRepCompositeSolid_QV.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/ChildReplacements.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"

namespace QV {

CompositeSolidQv::CompositeSolidQv() : ShapeQv(ShapeType_CompSolid) {}

CompositeSolidQv::CompositeSolidQv(const CompositeSolidQv& other)
    : ShapeQv(other), m_solids(other.m_solids), m_sharedFaces(other.m_sharedFaces) {
  // The base and the vectors copy only raw pointers; without these references both destructors
  // would give back the same one.
  for (SolidQv* s : m_solids) s->AddRef();
}

CompositeSolidQv& CompositeSolidQv::operator=(const CompositeSolidQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  // The other list is referenced before this one is released, so a solid held by both cannot reach
  // zero in between.
  for (SolidQv* s : other.m_solids) s->AddRef();
  ReleaseAll(m_solids);
  m_solids = other.m_solids;
  m_sharedFaces = other.m_sharedFaces;
  return *this;
}

CompositeSolidQv::~CompositeSolidQv() {
  BeginDestruction();
  CompositeSolidQv::Clear();
}

void CompositeSolidQv::Clear() {
  ReleaseAll(m_solids);
  m_sharedFaces.clear();
  SetModifiedNow();
}

TopoDS_CompSolid& CompositeSolidQv::CompSolidOc() { return TopoDS::CompSolid(Shape()); }

int CompositeSolidQv::FindFaceIndex(const FaceQv* f) const { return f ? FindNodeIndex(m_sharedFaces, f) : -1; }

void CompositeSolidQv::UpdateOcAttributes() {
  int i = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_SOLID); ex.More(); ex.Next(), ++i) {
    TopoDS_Shape* entry = ShapeAdaptor::GetChildRef(Shape(), ex.Current(), i);
    if (entry && i < int(m_solids.size())) m_solids[size_t(i)]->CopyAttributesTo(*entry);
  }
  // The count is of explored solids, so the node is marked modified even when no entry took
  // attributes.
  if (i > 0) SetModifiedNow();
}

bool CompositeSolidQv::IsEmpty() const { return m_solids.empty(); }

bool CompositeSolidQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub) return false;
  const int i = FindNodeIndex(m_solids, sub);
  if (i >= 0) {
    // The list's reference is given back only after the base has read the solid's shape.
    m_solids.erase(m_solids.begin() + i);
    const bool removed = ShapeQv::RemoveSubShape(sub);
    sub->Release();
    return removed;
  }
  // A shared face just leaves the list: the OCCT shape is not touched and there is no reference to
  // give back.
  const int f = FindNodeIndex(m_sharedFaces, sub);
  if (f < 0) return false;
  m_sharedFaces.erase(m_sharedFaces.begin() + f);
  return true;
}

void CompositeSolidQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (SolidQv* s : m_solids) s->AttachEntity(entity);
}

uint64_t CompositeSolidQv::UpdateModifiedTime() {
  for (SolidQv* s : m_solids) UpdateModified(s->UpdateModifiedTime());
  return GetTimeModified();
}

// A null or empty shape counts as initialised without solids, since Copy would find nothing to
// make from it.
bool CompositeSolidQv::IsInitOK() { return !m_solids.empty() || IsNull() || ShapeAdaptor::IsEmpty(Shape()); }

bool CompositeSolidQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  if (!other || other->GetType() != ShapeType_CompSolid) return false;
  if (other == this || IsSame(other)) return true;
  auto* composite = dynamic_cast<const CompositeSolidQv*>(other);
  if (!composite || composite->m_solids.size() != m_solids.size()) return false;
  // Solids are compared in list order, so lists A, B and B, A set A against B first and differ
  // unless those two match.
  for (size_t i = 0; i < m_solids.size(); ++i)
    if (!m_solids[i]->IsSameGeometricaly(composite->m_solids[i], tol)) return false;
  return true;
}

ShellQv* CompositeSolidQv::GetAssemblyShell(bool create) {
  // Without an assembly of its own the node answers with the first solid's shell, or null when it
  // has no solids.
  if (GetAssembly()) return ShapeQv::GetAssemblyShell(create);
  return m_solids.empty() ? nullptr : m_solids.front()->GetAssemblyShell(create);
}

// Stops at the first failing solid, whose zero-based index goes into the message. The null test
// comes before the child search, which needs a shape to look for. A node without solids is valid.
bool CompositeSolidQv::IsValid() const {
  for (size_t i = 0; i < m_solids.size(); ++i) {
    const SolidQv* solid = m_solids[i];
    const std::string n = std::to_string(i);
    if (solid->IsNull()) {
      PushError(("Null shape in solid " + n).c_str());
      return false;
    }
    if (!ShapeAdaptor::IsChild(Shape(), solid->Shape())) {
      PushError(("Cant find shape of solid " + n).c_str());
      return false;
    }
    if (!solid->IsValid()) return false;
  }
  return true;
}

void CompositeSolidQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const UniqueListing listing(out);
  // A type ordered before the composite solid lists nothing here, and the composite solid type
  // itself never descends into the solids.
  if (type < ShapeType_CompSolid) return;
  if (type == ShapeType_CompSolid || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_CompSolid) return;
  for (SolidQv* s : m_solids) s->ListSubShapes(type, out);
}

ShapeQv::EInitResult CompositeSolidQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) {
    const TopoDS_Shape own = Shape();
    Copy(own, parent);
  }
  // The solids are initialised with this node as parent before the base initialises the node
  // itself.
  for (SolidQv* s : m_solids) s->Init(this);
  ShapeQv::Init(parent);
  return InitDone;
}

void CompositeSolidQv::Copy(const TopoDS_Shape& shape, ShapeQv*) {
  const TopoDS_Shape source = shape;  // may be the node's own shape, dropped below
  Clear();
  DetachShape();
  // A solid whose face was rebuilt while it was made holds a new OCCT solid: it takes the old
  // one's place.
  ChildReplacements rebuilt;
  for (TopExp_Explorer ex(source, TopAbs_SOLID); ex.More(); ex.Next()) {
    ShapeQv* node = Create(ex.Current(), this, this);
    // The creation reference goes to the list.
    if (auto* solid = dynamic_cast<SolidQv*>(node)) {
      m_solids.push_back(solid);
      rebuilt.Note(ex.Current(), *solid);
    } else if (node) {
      // A node of another kind is not kept, so its creation reference is given back here.
      node->Release();
    }
  }
  // Set last, once every replacement is noted; until then the node has no shape, even while its
  // solids are being made.
  SetShape(rebuilt.Apply(source));
}

// Takes the shape as it is and pairs its solids with the existing nodes by position, making and
// removing none. With three solids in the shape and two nodes, the third solid is ignored.
void CompositeSolidQv::CopyAttributes(const TopoDS_Shape& shape) {
  SetShape(shape);
  if (GetEntity()) AttachEntity(GetEntity());
  size_t i = 0;
  for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More() && i < m_solids.size(); ex.Next(), ++i)
    m_solids[i]->CopyAttributes(ex.Current());
}

void CompositeSolidQv::AddSolid(SolidQv* s) {
  if (!s) return;
  // The free flag is set first; a null shape or a solid that holds this node's shape raises.
  ShapeAdaptor::AddChild(Shape(), s->Shape());
  // Reached only when the shape accepted the solid, so a raise above leaves the list and the
  // reference count as they were.
  m_solids.push_back(s);
  s->AddRef();
  SetModifiedNow();
}

void CompositeSolidQv::RemoveSolid(SolidQv* s) {
  if (!s) return;
  // The OCCT shape is changed before the list is searched, so this step runs even for a solid that
  // the list does not hold.
  if (!IsNull()) ShapeAdaptor::RemoveSubShape(Shape(), s->Shape());
  const int i = FindNodeIndex(m_solids, s);
  if (i < 0) return;
  // The list's reference stays with the solid (its holder is now whoever removed it).
  ForgetAt(m_solids, size_t(i));
  SetModifiedNow();
}

// A shared node found by shape records the face as its second occurrence and is returned without a
// new reference. A newly created one comes back with its creation reference and is not entered in
// the shared list here.
FaceQv* CompositeSolidQv::FindOrCreateSharedFace(const TopoDS_Shape& face, ShellQv* shell) {
  if (FaceQv* shared = FindNodeByShape(m_sharedFaces, face)) {
    shared->SetSecondOccurrence(face);
    shared->SetModifiedNow();
    return shared;
  }
  ShapeQv* node = Create(face, shell, shell);
  if (auto* created = dynamic_cast<FaceQv*>(node)) return created;
  if (node) node->Release();
  return nullptr;
}

// The result tells whether the sub-shape was found below this node, even when the type asked for
// adds nothing to the list.
bool CompositeSolidQv::ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!sub || sub->GetType() < ShapeType_Solid) return false;
  if (sub->GetType() == ShapeType_Solid) {
    if (FindNodeIndex(m_solids, sub) < 0) return false;
    if (type == ShapeType_CompSolid) AddUnique(out, this);
    return true;
  }
  bool found = false;
  for (SolidQv* s : m_solids) {
    if (!s->ListAncestors(sub, type, out)) continue;
    // For a type above the solid, one solid holding the sub-shape settles the answer. For solids
    // and finer types the search goes on: a face between solids A and B has ancestors in both.
    if (type < ShapeType_Solid) {
      if (type == ShapeType_CompSolid) AddUnique(out, this);
      return true;
    }
    found = true;
  }
  return found;
}

}  // namespace QV
