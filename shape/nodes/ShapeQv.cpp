/*
 * Implements the behaviour shared by the topology nodes: holding an OCCT shape, finding relatives,
 * and keeping entity, appearance and assembly. Shape changes go through AssignShape when the
 * TShape may change, so that the watching indexes stay in step, and usually end in SetModifiedNow,
 * which also informs the entity. The assembly is a plain pointer with a back-list of borrowers
 * kept by SetAssemblyPointer; m_ownsAssembly tells whether this node must release it. Many virtual
 * operations do little or nothing here and leave the work to the kinds, so results depend on the
 * overrides.
 */
#include "shape/nodes/ShapeQv.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ShapeExtend_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Entity.h"
#include "host/model/Geometry.h"
#include "host/model/MaterialBase.h"
#include "host/model/StateGeom.h"
#include "host/planar/LineStyle.h"
#include "host/planar/StyleBase.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/QuadOccAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/convert/TopoDS_ShellAdaptor.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NodeShapeIndex.h"
#include "shape/nodes/ShapeNode.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

const char* KindWord(ShapeType_QV type) {
  switch (type) {
    case ShapeType_Compound:
      return "Compound";
    case ShapeType_CompSolid:
      return "CompSolid";
    case ShapeType_Solid:
      return "Solid";
    case ShapeType_Shell:
      return "Shell";
    case ShapeType_Face:
      return "Face";
    case ShapeType_Wire:
      return "Wire";
    case ShapeType_Edge:
      return "Edge";
    case ShapeType_Vertex:
      return "Vertex";
    default:
      return "Shape";
  }
}

void Write(SMat* out, const gp_Pnt& p) {
  if (out) MatrOCCAdaptor::CopyPoint(*out, p);
}

void WriteNormal(SMat* out, const gp_Vec& n) {
  if (!out) return;
  MatrOCCAdaptor::CopyVector(*out, n);
  // The length of a surface normal from OCCT depends on the parametrisation, so it is scaled to
  // one before it is handed out.
  out->Normalize(1e-10);
}

// The shell that a face without assembly makes for itself. Once the shell lists the face, the two
// hold each other and stay alive as the counting rules keep them; made in a function of its own so
// that the leak suppressions of the sanitizer build can name this allocation and no other.
ShellQv* NewShellOfStandaloneFace() { return new ShellQv; }

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

ShapeQv::ShapeQv() : ShapeQv(ShapeType_None) {}

ShapeQv::ShapeQv(ShapeType_QV kind) : m_updated(this), m_kind(kind) {}

ShapeQv::ShapeQv(const ShapeQv& other)
    : ObjectQV(other),
      ModifiableBasic(other),
      m_shape(other.m_shape),
      m_entity(other.m_entity),
      m_updated(other.m_updated, this),
      m_appearance(other.m_appearance),
      m_kind(other.m_kind) {
  // A node that is its own assembly must give a copy that is its own assembly too, not one that
  // points back at the source. Index registrations are not copied, since the indexes list the
  // source and not the copy.
  SetAssemblyPointer(other.m_assembly == &other ? this : other.m_assembly);
  if (m_appearance) m_appearance->AddRef();
}

ShapeQv& ShapeQv::operator=(const ShapeQv& other) {
  if (&other == this) return *this;
  ObjectQV::operator=(other);
  ModifiableBasic::operator=(other);
  AssignShape(other.m_shape);
  // The old assembly is remembered and released after the pointer has moved, so this node does not
  // point at an object that may be destroyed.
  ShapeQv* oldAssembly = m_ownsAssembly ? m_assembly : nullptr;
  SetAssemblyPointer(other.m_assembly == &other ? this : other.m_assembly);
  m_ownsAssembly = false;
  if (oldAssembly && oldAssembly != m_assembly) oldAssembly->Release();
  m_entity = other.m_entity;
  m_updated = other.m_updated;
  // The new appearance is referenced before the old one is released; when both are the same
  // object, the other order could destroy it.
  if (other.m_appearance) other.m_appearance->AddRef();
  if (m_appearance) m_appearance->Release();
  m_appearance = other.m_appearance;
  return *this;
}

ShapeQv::~ShapeQv() {
  // A copy is walked because an index may unregister itself from m_watchers while it handles the
  // call.
  const std::vector<NodeShapeIndex*> watchers = m_watchers;
  for (NodeShapeIndex* index : watchers) index->OnNodeDestroyed(this);
  m_watchers.clear();
  if (m_borrowers) {
    // The borrowers hold plain pointers to this node as their assembly. They are set to null here,
    // otherwise they would point at freed memory.
    for (ShapeQv* borrower : *m_borrowers) {
      borrower->m_assembly = nullptr;
      borrower->m_ownsAssembly = false;
    }
    m_borrowers.reset();
  }
  ShapeQv* owned = m_ownsAssembly ? m_assembly : nullptr;
  // Leaves the assembly's borrower list before the release: if that destroys the assembly, its
  // destructor must not write to this half-destroyed node.
  SetAssemblyPointer(nullptr);
  m_ownsAssembly = false;
  if (owned) owned->Release();
  if (m_appearance) {
    Appearance* appearance = m_appearance;
    m_appearance = nullptr;
    appearance->Release();
  }
  m_shape.Nullify();
}

// ---- Virtual operations ------------------------------------------------------------------------

bool ShapeQv::Execute(const char* command, Dictionary* dict) {
  if (!command) return false;
  const std::string c = command;
  if (c == "BuldMultiIndexMap") return BuildMultiIndexMap(dict);
  if (c == "SwapSides") {
    TopoDS_ShellAdaptor::SwapSides(m_shape);
    // The faces were turned inside the OCCT shape: the face nodes below take the turned faces
    // (the pass marks the node modified, as every shape change does).
    const TopoDS_Shape turned = m_shape;
    // OCCT numbers the shape types from compound (0) to vertex (7), so the comparison holds for
    // faces and everything that can contain them. A wire, edge or vertex has no faces to hand on
    // and is just marked.
    if (!IsNull() && turned.ShapeType() <= TopAbs_FACE)
      CopyAttributes(turned);
    else
      SetModifiedNow();
    return true;
  }
  // The other commands write their answer into the dictionary; without one they are not handled.
  if (!dict) return false;
  if (c == "GetEntity") {
    dict->SetPointer("Entity", m_entity);
    return true;
  }
  if (c == "GetType") {
    dict->SetInt("ShapeType_QV", GetType());
    return true;
  }
  if (c == "GetDimension") {
    dict->SetInt("Dimension", GetDimension());
    return true;
  }
  if (c == "IsSameFace") {
    // The command counts as handled even when no face is given, but "Same" is then left unset.
    if (auto* face = static_cast<const TopoDS_Shape*>(dict->GetPointer("TopoDS_Face")))
      dict->SetBool("Same", IsSame(*face));
    return true;
  }
  return false;
}

ShapeQv* ShapeQv::Clone() {
  if (IsNull()) return nullptr;
  // The clone comes back without a creation reference, so the caller has to take one, as
  // XObject_QV::Clone does with its ComPtr.
  return Create(ShapeAdaptor::Clone(m_shape), false);
}

bool ShapeQv::Is(const char* keyword, Dictionary* dict) {
  if (!keyword) return false;
  const std::string k = keyword;
  if (k == "NeedNaturalWires" || k == "HaveExtendedData") {
    std::vector<FaceQv*> faces;
    ListFaces(faces);
    for (FaceQv* f : faces) {
      // One face is enough for a yes. The appearance is asked for without creating it, so the
      // question does not change the faces.
      if (k == "NeedNaturalWires" ? f->Is("NeedNaturalWires", dict) : f->GetAppearance(false) != nullptr) return true;
    }
    return false;
  }
  if (k == "CompoundQv") return GetType() == ShapeType_Compound;
  return false;
}

void ShapeQv::CopyAttributesTo(TopoDS_Shape&) {}

void ShapeQv::UpdateOcAttributes() {}

Entity* ShapeQv::CreateDump() { return nullptr; }

bool ShapeQv::IsEmpty() const { return true; }

bool ShapeQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub || IsNull() || sub->IsNull()) return false;
  // OCCT raises an exception when a component is removed from a shape that is not free, so the
  // flag is set first. The edit is made in the TShape and is therefore seen by each shape that
  // shares it.
  m_shape.TShape()->Free(true);
  TopoDS_Builder().Remove(m_shape, sub->Shape());
  SetModifiedNow();
  return true;
}

void ShapeQv::AttachEntity(Entity* entity) {
  // The mark is set while m_entity still holds the previous entity, so that is the one informed.
  // Passing null detaches without a mark.
  if (entity && entity != m_entity) SetModifiedNow();
  m_entity = entity;
}

uint64_t ShapeQv::UpdateModifiedTime() { return GetTimeModified(); }

// Because of this default, IsOutOfDate reports true for a kind that does not override it.
bool ShapeQv::IsInitOK() { return false; }

bool ShapeQv::IsSameGeometricaly(const ShapeQv*, double) const { return false; }

ShellQv* ShapeQv::GetAssemblyShell(bool create) {
  if (!m_assembly && create) CheckAssemblyStandalone();
  // The result is null when there is no assembly or when the assembly is not a shell, so callers
  // must check it even after asking for creation.
  return dynamic_cast<ShellQv*>(m_assembly);
}

bool ShapeQv::IsValid() const { return IsValidEx(false); }

bool ShapeQv::IsValidEx(bool) const {
  if (IsNull()) return false;
  BRepCheck_Analyzer analyzer(m_shape, true);
  // The error text is built only for a shape that failed, from the analyzer's result for the shape
  // itself and not from those of its sub-shapes.
  if (analyzer.IsValid()) return true;
  // Compounds and composite solids have no result of their own: no message then.
  const Handle(BRepCheck_Result)& result = analyzer.Result(m_shape);
  if (!result.IsNull()) {
    for (const BRepCheck_Status status : result->Status())
      PushError(("Native: " + ShapeAdaptor::BRepCheck_Status_ToString(status)).c_str());
  }
  return false;
}

void ShapeQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) {}

ShapeQv::EInitResult ShapeQv::Init(ShapeQv* parent) {
  // A parent without entity leaves the node's own entity in place.
  if (parent && parent->GetEntity()) AttachEntity(parent->GetEntity());
  m_updated.SetUpdatedNow();
  return InitDone;
}

void ShapeQv::Copy(const TopoDS_Shape& shape, ShapeQv*) { AttachShape(shape); }

void ShapeQv::CopyAttributes(const TopoDS_Shape& shape) { AttachShape(shape); }

void ShapeQv::Clear() {}

void ShapeQv::SetModifiedNow() {
  if (m_entity) m_entity->SetModifiedEx();
  ModifiableBasic::SetModifiedNow();
}

// ---- Factories ---------------------------------------------------------------------------------

ShapeType_QV ShapeQv::GetChildType(ShapeType_QV type) {
  // The kinds are numbered from coarse to fine in OCCT order, so the next number is the child
  // kind: a face gives wire. A vertex, or a value outside the range, gives ShapeType_None.
  return type >= ShapeType_Compound && type < ShapeType_Vertex ? ShapeType_QV(type + 1) : ShapeType_None;
}

ShapeType_QV ShapeQv::GetParentType(ShapeType_QV type) {
  // The range starts above the solid: a shell gives solid, but solids, composite solids and
  // compounds have no fixed parent kind and give ShapeType_None.
  return type > ShapeType_Solid && type <= ShapeType_Vertex ? ShapeType_QV(type - 1) : ShapeType_None;
}

EDim ShapeQv::OccShapeTypeToDimension(TopAbs_ShapeEnum type) {
  switch (type) {
    case TopAbs_COMPOUND:
      return EDim_Mixed;
    case TopAbs_WIRE:
    case TopAbs_EDGE:
      return EDim_Curves;
    case TopAbs_VERTEX:
      return EDim_Points;
    default:
      // Solids, composite solids and shells land here with the faces, so they count as surfaces.
      return EDim_Surfaces;
  }
}

ShapeQv* ShapeQv::Create(ShapeType_QV type) {
  switch (type) {
    case ShapeType_Compound:
      return new CompoundQv;
    case ShapeType_CompSolid:
      return new CompositeSolidQv;
    case ShapeType_Solid:
      return new SolidQv;
    case ShapeType_Shell:
      return new ShellQv;
    case ShapeType_Face:
      return new FaceQv;
    case ShapeType_Wire:
      return new WireQv;
    case ShapeType_Edge:
      return new EdgeQv;
    case ShapeType_Vertex:
      return new VertexQv;
    default:
      return nullptr;
  }
}

ShapeQv* ShapeQv::CreateShape(ShapeType_QV type) {
  ShapeQv* node = Create(type);
  if (node) node->MakeShape(TopAbs_ShapeEnum(type));
  return node;
}

ShapeQv* ShapeQv::Create(const TopoDS_Shape& shape, ShapeQv* assembly, ShapeQv* parent) {
  if (shape.IsNull()) return nullptr;
  ShapeQv* node = Create(ShapeType_QV(shape.ShapeType()));
  if (!node) return nullptr;
  try {
    // The assembly is set before Copy so that an override that builds child nodes can already find
    // it.
    if (assembly) node->AtachAssembly(assembly);
    node->Copy(shape, parent);
    if (parent && parent->GetEntity()) node->AttachEntity(parent->GetEntity());
    // A root that made its own assembly initialises the assembly; the root itself stays out of
    // date until the next Init that finds it so.
    if (node->m_ownsAssembly && !assembly && !parent)
      node->m_assembly->Init(nullptr);
    else
      node->Init(parent);
  } catch (...) {
    // Copy and Init may raise, for example from OCCT. The creation reference is given back so that
    // the unfinished node is not leaked, and the exception goes on to the caller.
    node->Release();
    throw;
  }
  return node;
}

ShapeQv* ShapeQv::Create(const TopoDS_Shape& shape, bool keep) {
  ShapeQv* node = Create(shape, nullptr, nullptr);
  // With keep false the creation reference is taken back and the caller receives a node that it
  // must reference itself.
  if (node && !keep) node->RemoveRef();
  return node;
}

ShapeQv* ShapeQv::GetShapeQv(Entity* entity) {
  if (!entity) return nullptr;
  Geometry* geometry = entity->GetGeometry();
  if (!geometry || geometry->GetGeometryType() != "BRep") return nullptr;
  // A B-rep geometry answers the implementation-pointer identifier with its root node.
  void* raw = nullptr;
  // IsLive is asked before the cast below, since dynamic_cast reads the object and must not be
  // applied to a dead pointer.
  if (geometry->QueryInterface(IID_ImplPointer, &raw) != S_OK || !raw || !RefObj::IsLive(raw)) return nullptr;
  return dynamic_cast<ShapeQv*>(static_cast<RefObj*>(raw));
}

namespace {
// The innermost listing scope of this thread.
thread_local ShapeQv::UniqueListing* t_listing = nullptr;
}  // namespace

ShapeQv::UniqueListing::UniqueListing(std::vector<ShapeQv*>& out) {
  // If an enclosing scope already serves this vector, the new scope stays inactive and the outer
  // one, with its set already filled, goes on working.
  for (UniqueListing* s = t_listing; s; s = s->m_outer)
    if (s->m_out == &out) return;
  m_out = &out;
  m_outer = t_listing;
  t_listing = this;
}

ShapeQv::UniqueListing::~UniqueListing() {
  // Scopes form a stack through m_outer, so they must end in the reverse order of their creation.
  // An inactive scope was not put on the stack and takes nothing off.
  if (m_out) t_listing = m_outer;
}

void ShapeQv::UniqueListing::Add(ShapeQv* node) {
  std::vector<ShapeQv*>& v = *m_out;
  if (m_known > v.size()) {  // taken from by other means: start again
    m_listed.clear();
    m_known = 0;
  }
  // Takes in entries that other code pushed directly. With three entries of which one is known,
  // the second and third are added to the set before the new node is tested.
  for (; m_known < v.size(); ++m_known) m_listed.insert(v[m_known]);
  if (!m_listed.insert(node).second) return;
  v.push_back(node);
  m_known = v.size();
}

void ShapeQv::AddUnique(std::vector<ShapeQv*>& v, ShapeQv* node) {
  for (UniqueListing* s = t_listing; s; s = s->m_outer) {
    if (s->m_out != &v) continue;
    s->Add(node);
    return;
  }
  // Without a scope for this vector the whole list is searched for each node, which becomes
  // quadratic for long lists; a UniqueListing around the listing avoids that.
  if (std::find(v.begin(), v.end(), node) == v.end()) v.push_back(node);
}

// ---- The shape ---------------------------------------------------------------------------------

int32_t ShapeQv::GetHash() const {
  if (IsNull()) return 0;
  // The hash is the low 32 bits of the TShape address. Nodes that share a TShape in different
  // placements have the same hash, different TShapes may collide, and the value has no meaning in
  // another run.
  return int32_t(uint32_t(reinterpret_cast<uintptr_t>(m_shape.TShape().get()) & 0xffffffffu));
}

// The held shape decides; the kind given at construction answers only while the node is empty.
ShapeType_QV ShapeQv::GetType() const { return IsNull() ? m_kind : ShapeType_QV(m_shape.ShapeType()); }

bool ShapeQv::IsSame(const TopoDS_Shape& shape) const {
  // Orientation is ignored, so a shape and its reversed twin count as the same. An empty node is
  // not the same as anything, not even another empty node.
  return !IsNull() && m_shape.TShape() == shape.TShape() && m_shape.Location().IsEqual(shape.Location());
}

bool ShapeQv::IsSame(const ShapeQv* other) const { return other && IsSame(other->m_shape); }

bool ShapeQv::IsPartner(const TopoDS_Shape& shape) const { return !IsNull() && m_shape.TShape() == shape.TShape(); }

bool ShapeQv::IsPartner(const ShapeQv* other) const { return other && IsPartner(other->m_shape); }

bool ShapeQv::IsClosed() const { return !IsNull() && m_shape.TShape()->Closed(); }

void ShapeQv::AssignShape(const TopoDS_Shape& shape) {
  // The assignment may destroy the old TShape, so this pointer serves as a key for the indexes and
  // must not be read through.
  const TopoDS_TShape* old = m_shape.TShape().get();
  m_shape = shape;
  // A change of location or orientation alone needs no message, because the indexes group by
  // TShape and read the location at look-up.
  if (old == m_shape.TShape().get()) return;
  const std::vector<NodeShapeIndex*> watchers = m_watchers;
  for (NodeShapeIndex* index : watchers) index->OnTShapeChanged(this, old);
}

void ShapeQv::AttachShape(const TopoDS_Shape& shape) {
  AssignShape(shape);
  SetModifiedNow();
}

void ShapeQv::CopyShapeQv(const ShapeQv& other) {
  AssignShape(other.m_shape);
  if (other.m_assembly != m_assembly) {
    ShapeQv* old = m_ownsAssembly ? m_assembly : nullptr;
    // Unlike the assignment operator, this keeps a source that is its own assembly as the assembly
    // of this node. Entity and appearance are not taken over.
    SetAssemblyPointer(other.m_assembly);
    m_ownsAssembly = false;
    if (old) old->Release();
  }
  SetModifiedNow();
}

void ShapeQv::DetachShape() {
  AssignShape(TopoDS_Shape());
  SetModifiedNow();
}

void ShapeQv::MakeOcShape() {
  // An existing shape is kept, and a kind beyond vertex has no OCCT type to build.
  if (!IsNull() || m_kind > ShapeType_Vertex) return;
  MakeShape(TopAbs_ShapeEnum(m_kind));
}

void ShapeQv::MakeShape(TopAbs_ShapeEnum type) {
  TopoDS_Shape shape;
  ShapeAdaptor::MakeShape(type, shape);
  AssignShape(shape);
  SetModifiedNow();
}

// Reversing keeps the TShape, so m_shape can be changed directly without telling the indexes.
void ShapeQv::ReverseOcShape() { m_shape.Reverse(); }

void ShapeQv::SetEntity(Entity& entity) {
  AttachEntity(&entity);
  SetLocation(entity.GetFrame());
}

void ShapeQv::SetLocation(const Frame& frame) {
  if (IsNull()) return;
  if (IsOutOfDate()) Init(nullptr);
  TopLoc_Location location;
  // An identity frame gives the empty location. A location built from an identity transformation
  // would not compare equal to it, and IsSame would then fail against unplaced shapes.
  if (!frame.IsIdentity(1e-10)) {
    gp_Trsf trsf;
    MatrOCCAdaptor::CopyFrameToOcc(frame, trsf);
    location = TopLoc_Location(trsf);
  }
  TopoDS_Shape placed = m_shape;
  // The new location replaces the old one and is not combined with it, so repeated calls with one
  // frame do not add up.
  placed.Location(location);  // raises for a scaled or mirrored frame, before anything changed
  AssignShape(placed);
  // The virtual call lets a kind with child nodes pass the new placement down to them.
  CopyAttributes(placed);
}

// ---- Navigation --------------------------------------------------------------------------------

ShapeQv* ShapeQv::GetParent() {
  const ShapeType_QV parentType = GetParentType(GetType());
  if (parentType == ShapeType_None) return nullptr;
  std::vector<ShapeQv*> ancestors;
  ListAncestors(parentType, ancestors);
  // A shared sub-shape can have several parents, such as an edge between two faces; the first one
  // listed is returned.
  return ancestors.empty() ? nullptr : ancestors.front();
}

ShapeQv* ShapeQv::GetTopShape() const { return GetShapeQv(m_entity); }

TopoDS_Shape* ShapeQv::GetPrimaryOcShape() {
  ShapeQv* parent = GetParent();
  // The pointer leads into the parent's OCCT shape, so writing through it changes the parent. It
  // must not be kept across changes to the parent.
  return parent ? ShapeAdaptor::GetChildRef(parent->Shape(), m_shape, -1) : nullptr;
}

void ShapeQv::UpdatePrimaryOcShape(const TopoDS_Shape& shape) {
  TopoDS_Shape* entry = GetPrimaryOcShape();
  if (!entry) return;
  *entry = shape;
  // The parent's entry and the node receive the same shape so that they still match. Without a
  // parent entry neither is changed.
  AssignShape(shape);
}

ShapeQv* ShapeQv::AddNewChild() {
  if (IsNull()) return nullptr;
  TopoDS_Shape child;
  ShapeAdaptor::AddNewChild(m_shape, child);
  SetModifiedNow();
  ShapeQv* node = Create(child, m_assembly, this);
  if (node) node->AttachEntity(m_entity);
  return node;
}

void ShapeQv::ListChildren(std::vector<ShapeQv*>& out) { ListSubShapes(GetChildType(GetType()), out); }

void ShapeQv::ListFaces(std::vector<FaceQv*>& out) {
  std::vector<ShapeQv*> found;
  ListSubShapes(ShapeType_Face, found);
  // Faces are appended without a reference and without clearing what the caller's list already
  // holds.
  for (ShapeQv* node : found)
    if (auto* face = dynamic_cast<FaceQv*>(node)) out.push_back(face);
}

void ShapeQv::ListEdges(EdgeListQv& out) {
  std::vector<ShapeQv*> found;
  ListSubShapes(ShapeType_Edge, found);
  // What the list holds is looked up in a set, so that a shape of many edges is not listed in
  // quadratic time; each edge is still added once, in the order found.
  std::unordered_set<const EdgeQv*> listed(out.begin(), out.end());
  for (ShapeQv* node : found) {
    auto* edge = dynamic_cast<EdgeQv*>(node);
    if (!edge || !listed.insert(edge).second) continue;
    out.push_back(edge);
    // Entries of this list are counted, unlike those of ListFaces.
    edge->AddRef();
  }
}

void ShapeQv::ListAncestors(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const ShapeType_QV own = GetType();
  // Ancestors are coarser kinds with smaller numbers, so an edge asked for vertices or edges finds
  // nothing.
  if (type >= own) return;
  if (own >= ShapeType_Shell) {
    // Nodes have no parent pointers; from the shell down, the assembly shell is asked instead, and
    // without one the list stays as it was.
    if (ShellQv* shell = GetAssemblyShell(false)) shell->ListAncestors(this, type, out);
  } else if (own == ShapeType_Solid || own == ShapeType_CompSolid) {
    if (ShapeQv* top = GetTopShape()) out.push_back(top);
  }
}

ShapeQv* ShapeQv::FindDescendent(const TopoDS_Shape& s, bool partner) {
  if (IsNull() || s.IsNull()) return nullptr;
  if (IsSame(s)) return this;
  ShellQv* shell = GetAssemblyShell(false);
  if (!shell) return nullptr;
  // Apart from the node itself, edges and vertices are the kinds that can be found; the partner
  // choice affects edges alone.
  if (s.ShapeType() == TopAbs_EDGE) return shell->FindEdge(TopoDS::Edge(s), partner);
  if (s.ShapeType() == TopAbs_VERTEX) return shell->FindVertex(TopoDS::Vertex(s));
  return nullptr;
}

FaceQv* ShapeQv::FindFace(const TopoDS_Face& face) {
  std::vector<FaceQv*> faces;
  ListFaces(faces);
  for (FaceQv* f : faces)
    if (f->IsSame(face)) return f;
  return nullptr;
}

FaceQv* ShapeQv::FindFaceEx(const TopoDS_Face& face, bool geometric) {
  if (!geometric) return FindFace(face);
  std::vector<FaceQv*> faces;
  ListFaces(faces);
  for (FaceQv* f : faces)
    if (ShapeAdaptor::IsSame2(f->Shape(), face, true)) return f;
  return nullptr;
}

Color ShapeQv::FindFaceColor(const TopoDS_Face& face) {
  FaceQv* node = FindFaceEx(face, true);
  Appearance* appearance = node ? node->GetAppearance(false) : nullptr;
  // Color(false) is the answer both for an unknown face and for a face without appearance, so a
  // caller cannot tell them apart.
  if (!appearance) return Color(false);
  float rgba[4];
  appearance->GetColor(rgba);
  return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

VertexQv* ShapeQv::CreateNewVertex(bool makeShape) {
  ShellQv* shell = GetAssemblyShell(false);
  VertexQv* vertex = shell ? shell->CreateVertex() : new VertexQv;
  if (vertex && makeShape) vertex->MakeOcShape();
  return vertex;
}

ShapeQv* ShapeQv::GetSubShape(const MultiIndex& path) {
  if (path.GetLength() == 0) return nullptr;
  return GetSubShapeAt(path, 0);
}

ShapeQv* ShapeQv::GetSubShapeAt(const MultiIndex& path, int level) {
  if (level >= path.GetLength()) return nullptr;
  // The numbers come from ShapeNode, as in BuildMultiIndexMap, so both agree on the paths. The
  // tree lives for this call, while the node returned belongs to the topology tree and stays
  // valid.
  ShapeNode tree(this);
  const auto children = tree.Children();
  const int32_t i = path[level];
  if (i < 0 || i >= int32_t(children->size())) return nullptr;
  ShapeQv* child = (*children)[size_t(i)];
  if (!child || level == path.GetLength() - 1) return child;
  // Path {0, 2, 1} goes to child 0, from there to its child 2 and then to that node's child 1. A
  // number out of range at some level gives null.
  return child->GetSubShapeAt(path, level + 1);
}

bool ShapeQv::BuildMultiIndexMap(Dictionary* dict) {
  if (!dict) return true;
  auto* map = static_cast<MultiIndexToShapeMap*>(dict->GetPointer("MultiIndexToShapeMap"));
  if (!map) {
    map = new MultiIndexToShapeMap;  // the caller's
    dict->SetPointer("MultiIndexToShapeMap", map);
  }
  auto* path = static_cast<MultiIndex*>(dict->GetPointer("MultiIndex"));
  if (!path) {
    path = new MultiIndex;  // the caller's
    dict->SetPointer("MultiIndex", path);
  }
  // With both flags set, nodes without appearance are left out of the map, but their children are
  // still visited.
  const bool filter = dict->GetBool("Appearance") && dict->GetBool("Include");
  // The presence of this key, not its value, tells a nested call from the outermost one; that is
  // why storing false below is enough.
  const bool topKeyGiven = dict->Has("MultiIndexLevel_Top");
  auto enter = [&](const MultiIndex& at, ShapeQv* node) {
    if (!filter || node->GetAppearance(false)) (*map)[at] = node;
  };
  // A face as the starting node is entered itself, at {0} for an empty starting path, and its
  // wires are not visited. A face reached from above goes on to its wires.
  if (!topKeyGiven && GetType() == ShapeType_Face) {
    MultiIndex own = *path;
    own.Append(0);
    enter(own, this);
    return true;
  }
  dict->SetBool("MultiIndexLevel_Top", false);
  ShapeNode tree(this);
  const auto children = tree.Children();
  for (size_t i = 0; i < children->size(); ++i) {
    ShapeQv* child = (*children)[i];
    if (!child) continue;  // an empty end slot of an edge
    MultiIndex childPath = *path;
    childPath.Append(int32_t(i));
    enter(childPath, child);
    // The dictionary carries the path prefix into the recursion. A solid with one shell of two
    // faces gives {0} for the shell, {0,0} and {0,1} for the faces, and {0,1,0} for the first wire
    // of the second face.
    dict->SetPointer("MultiIndex", &childPath);
    child->Execute("BuldMultiIndexMap", dict);
  }
  // The entry still points at the last child's path, which has gone out of scope, so the caller's
  // path is put back. Only the outermost call then removes the marker, so that a later call starts
  // as a top call again.
  dict->SetPointer("MultiIndex", path);
  if (!topKeyGiven) dict->Remove("MultiIndexLevel_Top");
  return true;
}

double ShapeQv::GetDist(const SMat& point, SMat* nearest, SMat* normal) {
  if (IsNull()) return -1.0;
  gp_Pnt p;
  MatrOCCAdaptor::PointTo(point, p);
  TopoDS_Vertex probe;
  BRep_Builder().MakeVertex(probe, p, 0.01);
  BRepExtrema_DistShapeShape extrema(m_shape, probe, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
  // Several equally near solutions count as no answer, for example a point midway between two
  // parallel faces. The result is then -1 and neither output is written.
  if (!extrema.IsDone() || extrema.NbSolution() != 1) return -1.0;
  const double distance = extrema.Value();
  const TopoDS_Shape support = extrema.SupportOnShape1(1);
  switch (extrema.SupportTypeShape1(1)) {
    case BRepExtrema_IsInFace: {
      double u = 0.0, v = 0.0;
      extrema.ParOnFaceS1(1, u, v);
      BRepGProp_Face face(TopoDS::Face(support));
      gp_Pnt q;
      gp_Vec n;
      // BRepGProp_Face takes the orientation of the face into account, so the normal of a reversed
      // face is turned as well.
      face.Normal(u, v, q, n);
      Write(nearest, q);
      WriteNormal(normal, n);
      break;
    }
    case BRepExtrema_IsOnEdge: {
      double t = 0.0;
      extrema.ParOnEdgeS1(1, t);
      const TopoDS_Edge& edge = TopoDS::Edge(support);
      // The node of this very edge: a node of the same OCCT edge in another placement (an
      // instance moved elsewhere) lies elsewhere, so its point and faces would be wrong.
      if (auto* node = dynamic_cast<EdgeQv*>(FindDescendent(edge, false))) {
        if (nearest) node->GetPoint(t, *nearest);
        if (normal) {
          // A normal is given only where exactly one face normal is found; at an edge between two
          // faces the output is a default SMat.
          SMat normals[2];
          *normal = node->GetFaceNormalsAt(t, normals) == 1 ? normals[0] : SMat();
        }
      } else {
        gp_Pnt q;
        TopoDS_EdgeAdaptor::GetPoint(edge, t, q);
        Write(nearest, q);
        // Without a node for the edge, the point comes from the OCCT edge and the normal from a
        // face of the shape that holds it. If no such face exists, normal is left untouched.
        const TopoDS_Face face = ShapeAdaptor::FindParentFace(m_shape, edge);
        if (normal && !face.IsNull()) {
          const gp_Pnt2d uv = TopoDS_FaceAdaptor::GetEdgeUV(face, edge, t);
          const double at[2] = {uv.X(), uv.Y()};
          gp_Vec n;
          TopoDS_FaceAdaptor::GetFaceNormal(face, at, n);
          MatrOCCAdaptor::CopyVector(*normal, n);
        }
      }
      break;
    }
    case BRepExtrema_IsVertex: {
      const gp_Pnt q = BRep_Tool::Pnt(TopoDS::Vertex(support));
      Write(nearest, q);
      const TopoDS_Face face = ShapeAdaptor::FindParentFace(m_shape, support);
      if (normal && !face.IsNull()) {
        // A vertex has no normal of its own, so the one of a face that holds it is used, taken at
        // the vertex position projected to that face's parameters.
        const gp_Pnt2d uv = TopoDS_FaceAdaptor::GetPointUV(face, q);
        gp_Pnt onFace;
        gp_Vec n;
        BRepGProp_Face(face).Normal(uv.X(), uv.Y(), onFace, n);
        WriteNormal(normal, n);
      }
      break;
    }
  }
  return distance;
}

// ---- Assemblies --------------------------------------------------------------------------------

bool ShapeQv::CheckAssemblyStandalone() {
  if (m_assembly) return false;
  const ShapeType_QV type = GetType();
  if (type == ShapeType_Shell && dynamic_cast<ShellQv*>(this)) {
    // A shell serves as its own assembly and takes no reference for it, since a reference to
    // itself would keep it alive for good.
    SetAssemblyPointer(this);
  } else {
    if (type == ShapeType_Compound || type == ShapeType_CompSolid || type == ShapeType_Solid)
      SetAssemblyPointer(new CompositeSolidQv);
    else if (dynamic_cast<FaceQv*>(this))
      SetAssemblyPointer(NewShellOfStandaloneFace());
    else
      SetAssemblyPointer(new ShellQv);
    // The creation reference of the new assembly becomes this node's, to be released when the
    // assembly is replaced or the node is destroyed.
    m_ownsAssembly = true;
  }
  SetModifiedNow();
  return true;
}

void ShapeQv::AtachAssembly(ShapeQv* assembly) {
  // A node that already has this assembly ends the descent, so its children are not checked.
  if (assembly == m_assembly) return;
  std::vector<ShapeQv*> children;
  ListChildren(children);
  for (ShapeQv* child : children) child->AtachAssembly(assembly);
  ShapeQv* old = m_ownsAssembly ? m_assembly : nullptr;
  SetAssemblyPointer(assembly);
  m_ownsAssembly = false;
  // The release comes last, when the children and this node have moved to the new assembly and no
  // longer depend on the old one.
  if (old) old->Release();
}

void ShapeQv::SetAssemblyPointer(ShapeQv* assembly) {
  if (assembly == m_assembly) return;
  // Keeps the borrower lists exact, as the destructor of an assembly writes to each node listed
  // there. Ownership is not handled here: callers must note an owned assembly before the call and
  // release it afterwards.
  if (m_assembly && m_assembly != this && m_assembly->m_borrowers) m_assembly->m_borrowers->erase(this);
  m_assembly = assembly;
  if (!assembly || assembly == this) return;
  if (!assembly->m_borrowers) assembly->m_borrowers = std::make_unique<std::unordered_set<ShapeQv*>>();
  assembly->m_borrowers->insert(this);
}

// ---- State -------------------------------------------------------------------------------------

bool ShapeQv::IsOutOfDate() {
  if (!IsInitOK()) return true;
  // The modification time is brought up to date first, because the comparison below reads it.
  UpdateModifiedTime();
  return m_updated.IsOutOfDate();
}

void ShapeQv::GetDims(Box& out) const {
  try {
    Box box;
    Dictionary* core = theState.GetCoreContext(false);
    if (core && core->GetBool("PresizeBoundingBoxes")) {
      ShapeAdaptor::GetBoundingBox(m_shape, box);
    } else {
      Bnd_Box bounds;
      BRepBndLib::Add(m_shape, bounds, true);
      // OCCT enlarges the box by a gap for the tolerances; setting it to zero leaves the bare
      // bounds.
      bounds.SetGap(0.0);
      QuadOccAdaptor::Copy_Bnd_Box(box, bounds);
    }
    // The result is built in a local box and assigned at the end. A failure in OCCT gives an empty
    // box instead of an exception.
    out = box;
  } catch (...) {
    out.SetEmpty();
  }
}

EDim ShapeQv::GetDimension() const {
  if (IsNull()) return EDim_Mixed;
  if (m_shape.ShapeType() != TopAbs_COMPOUND) return OccShapeTypeToDimension(m_shape.ShapeType());
  const Handle(TopTools_HSequenceOfShape) members = ShapeExtend_Explorer().SeqFromCompound(m_shape, false);
  if (members.IsNull() || members->IsEmpty()) return EDim_Mixed;
  const TopAbs_ShapeEnum first = members->Value(1).ShapeType();
  // Member types are compared, not dimensions: three edges give curves, but an edge with a wire
  // gives mixed although both are curves. OCCT sequences count from 1, so the second member starts
  // the loop.
  for (int i = 2; i <= members->Length(); ++i)
    if (members->Value(i).ShapeType() != first) return EDim_Mixed;
  return OccShapeTypeToDimension(first);
}

void ShapeQv::PushError(const char* text) const {
  std::string message = text ? text : "";
  if (!message.empty()) message += ". ";
  // The text "Bad" on an empty vertex node becomes "Bad. Vertex hash: 0"; without text the message
  // is just "Vertex hash: 0".
  message += KindWord(GetType());
  message += " hash: ";
  message += std::to_string(GetHash());
  theState.PushError(message.c_str(), false, false);
}

void ShapeQv::Dp() {
  if (Entity* dump = CreateDump()) theState.Dbg().Dump(dump, 1, 0);
}

// ---- Appearance --------------------------------------------------------------------------------

Appearance* ShapeQv::GetAppearance(bool create) {
  // The result may be null even after asking for creation: a node of mixed dimension gets no
  // default, and the request for a material can fail.
  if (!m_appearance && create) CreateDefaultAppearence();
  return m_appearance;
}

void ShapeQv::AttachAppearance(Appearance* appearance) {
  if (appearance == m_appearance) return;
  SetModifiedNow();
  if (appearance) appearance->AddRef();
  Appearance* old = m_appearance;
  m_appearance = appearance;
  // The member already holds the new appearance when the old one is released, so code reached by
  // the release does not meet a dying object.
  if (old) old->Release();
}

void ShapeQv::DetachAppearance() {
  Appearance* old = m_appearance;
  m_appearance = nullptr;
  if (old) old->Release();
}

void ShapeQv::CreateDefaultAppearence() {
  if (m_appearance) return;
  switch (GetDimension()) {
    case EDim_Points:
      m_appearance = new StyleBase;
      break;
    case EDim_Curves:
      m_appearance = new LineStyle;
      break;
    case EDim_Surfaces: {
      QC request;
      request.moduleId = &DMID_GRAPHICS;
      request.materialQuery[0] = QC_MATERIAL_QUERY[0];
      request.materialQuery[1] = QC_MATERIAL_QUERY[1];
      // Surface materials come from the graphics module, not from this class. If the module gives
      // none, the node stays without appearance and the next call that asks for creation tries
      // again.
      if (dynaModuleGeom.Execute(request) && request.result) {
        auto* material = static_cast<MaterialBase*>(request.result);
        MaterialBase::AttachOwner(material, this);
        m_appearance = material;
      }
      break;
    }
    default:
      break;
  }
}

// ---- Index registration ------------------------------------------------------------------------

void ShapeQv::AddWatcher(NodeShapeIndex* index) { m_watchers.push_back(index); }

void ShapeQv::RemoveWatcher(NodeShapeIndex* index) {
  auto it = std::find(m_watchers.begin(), m_watchers.end(), index);
  // Removing an index that is not registered does nothing.
  if (it != m_watchers.end()) m_watchers.erase(it);
}

}  // namespace QV
