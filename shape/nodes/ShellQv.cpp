/*
 * Builds and maintains the node tree of an OCCT shell: Copy makes the face nodes from the shape,
 * and Init initialises edges and faces and puts rebuilt faces back into the shape. AddFace merges
 * a face's former shell into this one, so that matching vertices and edges become one node. The
 * edge and vertex lists change together with their indexes, on which the look-ups by shape rely.
 * Attributes are copied by pairing face nodes and OCCT faces by position, so the face list has to
 * follow the order in which TopExp_Explorer visits the shape.
 */
#include "shape/nodes/ShellQv.h"

#include <cassert>
#include <string>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Lin.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Ray.h"
#include "interfaces/IBRepShell_QV.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/SurfaceNormal.h"
#include "shape/convert/TopoDS_ShellAdaptor.h"
#include "shape/nodes/ChildReplacements.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

template <class T>
void IndexAll(NodeShapeIndex& index, const std::vector<T*>& list) {
  // Appending in list order keeps the first listed node with a shape first in the index too. The
  // index has to be empty beforehand, or its entries would double.
  for (T* node : list) index.Append(node);
}

// Appends a node not yet listed to a shared list and its index, with a reference when asked;
// false (nothing done) for null or a listed node.
template <class T>
bool AppendListed(std::vector<T*>& list, NodeShapeIndex& index, T* node, bool addRef) {
  if (!node || index.Contains(node)) return false;
  list.push_back(node);
  index.Append(node);
  if (addRef) node->AddRef();
  return true;
}

// Erases the node's first entry from a shared list and its index; no reference changes.
template <class T>
bool EraseFirst(std::vector<T*>& list, NodeShapeIndex& index, const ShapeQv* node) {
  const int i = FindNodeIndex(list, node);
  if (i < 0) return false;
  // List and index must lose the same entry, or a look-up by shape could still answer a node that
  // is no longer listed.
  list.erase(list.begin() + i);
  index.EraseFirst(node);
  return true;
}

// EraseFirst for the edge list, whose entries keep the reference that the list forgets.
bool ForgetFirst(std::vector<EdgeQv*>& list, NodeShapeIndex& index, ShapeQv* node) {
  if (!EraseFirst(list, index, node)) return false;
  node->MarkKept();
  return true;
}

#ifndef NDEBUG
// Debug builds compare every look-up by shape with a scan of the list up to this length.
constexpr size_t kCheckedSize = 20000;

template <class T>
T* ScanPartner(const std::vector<T*>& list, const TopoDS_Shape& s) {
  // Only the TShape is compared, so an edge at another location or with another orientation still
  // matches.
  for (T* node : list)
    if (node->Shape().TShape() == s.TShape()) return node;
  return nullptr;
}
#endif

// The face's unit normal, its orientation applied, at a point lying on it.
bool FaceNormalAt(const TopoDS_Face& face, const SMat& point, SMat& normal) {
  // BRep_Tool::Surface applies the face's location, so point and surface share one space and the
  // projection to (u, v) needs no further transformation.
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  if (surface.IsNull()) return false;
  gp_Pnt p;
  MatrOCCAdaptor::PointTo(point, p);
  const Handle(ShapeAnalysis_Surface) analysis = new ShapeAnalysis_Surface(surface);
  const gp_Pnt2d uv = analysis->ValueOfUV(p, Precision::Confusion());
  const double at[2] = {uv.X(), uv.Y()};
  gp_Dir n;
  if (!FaceUnitNormal(face, at, p, n)) return false;
  MatrOCCAdaptor::CopyDirection(normal, n);
  return true;
}

// A new vertex node holding the vertex, listed in the shell with its creation reference.
VertexQv* ListNewVertex(ShellQv& shell, const TopoDS_Vertex& shape) {
  auto* v = static_cast<VertexQv*>(ShapeQv::Create(ShapeType_Vertex));
  // The shape is set before the node is listed, because the index finds nodes by their shape.
  v->AssignShape(shape);
  shell.ListVertex(v, false);
  if (shell.GetEntity()) v->AttachEntity(shell.GetEntity());
  return v;
}

}  // namespace

ShellQv::ShellQv() : ShapeQv(ShapeType_Shell) {}

ShellQv::ShellQv(const ShellQv& other)
    : ShapeQv(other), m_faces(other.m_faces), m_edges(other.m_edges), m_vertices(other.m_vertices) {
  for (FaceQv* f : m_faces) f->AddRef();
  for (EdgeQv* e : m_edges) e->AddRef();
  IndexAll(m_edgeIndex, m_edges);
  IndexAll(m_vertexIndex, m_vertices);
}

ShellQv& ShellQv::operator=(const ShellQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  // New references are taken before the old ones are given back, so a node in both shells keeps a
  // reference throughout: a face held by the two lists alone goes from 2 to 3 and back to 2.
  for (FaceQv* f : other.m_faces) f->AddRef();
  for (EdgeQv* e : other.m_edges) e->AddRef();
  m_edgeIndex.Clear();
  m_vertexIndex.Clear();
  ReleaseAll(m_faces);
  ReleaseAll(m_edges);
  m_faces = other.m_faces;
  m_edges = other.m_edges;
  m_vertices = other.m_vertices;
  IndexAll(m_edgeIndex, m_edges);
  IndexAll(m_vertexIndex, m_vertices);
  return *this;
}

ShellQv::~ShellQv() {
  BeginDestruction();
  ShellQv::Clear();
}

void ShellQv::Clear() {
  // The indexes go first, as they refer to nodes that ReleaseAll may destroy.
  m_edgeIndex.Clear();
  m_vertexIndex.Clear();
  ReleaseAll(m_faces);
  ReleaseAll(m_edges);
  m_vertices.clear();
  SetModifiedNow();
}

TopoDS_Shell& ShellQv::ShellOc() { return TopoDS::Shell(Shape()); }

// ---- Node virtual operations -------------------------------------------------------------------

bool ShellQv::Execute(const char* command, Dictionary* dict) {
  if (!command) return false;
  const std::string c = command;
  if (c == "EnsureExternalNormals") {
    EnsureExternalNormals();
    return true;
  }
  if (c == "GetRayProjection") {
    // A shell projects nothing; "Result" says so, so that no caller reads a stale value.
    if (dict) dict->SetBool("Result", false);
    return true;
  }
  return ShapeQv::Execute(command, dict);
}

// The i-th face explored in the shape belongs to the i-th face node, and the shorter sequence ends
// the walk. The node writes to the child found in this shell's own shape; a face without such a
// child is skipped, but still uses up its position.
void ShellQv::CopyAttributesTo(TopoDS_Shape& shape) {
  size_t i = 0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More() && i < m_faces.size(); ex.Next(), ++i) {
    if (TopoDS_Shape* own = ShapeAdaptor::GetChildRef(Shape(), ex.Current(), int(i)))
      m_faces[i]->CopyAttributesTo(*own);
  }
}

bool ShellQv::IsEmpty() const { return m_faces.empty(); }

// Takes the node off its list without releasing it. Only a face goes on to the base class; a
// vertex or edge leaves the OCCT shape as it is, and other kinds answer false.
bool ShellQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub) return false;
  switch (sub->GetType()) {
    case ShapeType_Vertex:
      return EraseFirst(m_vertices, m_vertexIndex, sub);
    case ShapeType_Edge:
      return ForgetFirst(m_edges, m_edgeIndex, sub);
    case ShapeType_Face: {
      const int i = FindNodeIndex(m_faces, sub);
      if (i < 0) return false;
      ForgetAt(m_faces, size_t(i));
      return ShapeQv::RemoveSubShape(sub);
    }
    default:
      return false;
  }
}

void ShellQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (FaceQv* f : m_faces) f->AttachEntity(entity);
}

uint64_t ShellQv::UpdateModifiedTime() {
  for (FaceQv* f : m_faces) UpdateModified(f->UpdateModifiedTime());
  return GetTimeModified();
}

// False in one case only: the OCCT shape has content but no face node exists yet. Init then builds
// the nodes with Copy.
bool ShellQv::IsInitOK() {
  if (!m_faces.empty() || Shape().TShape().IsNull()) return true;
  return ShapeAdaptor::IsEmpty(Shape());
}

// Faces are compared position by position, so two shells with equal faces in a different order, A
// B against B A, count as different.
bool ShellQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  const auto* shell = dynamic_cast<const ShellQv*>(other);
  if (!shell) return false;
  if (shell == this || IsSame(shell)) return true;
  if (shell->m_faces.size() != m_faces.size()) return false;
  for (size_t i = 0; i < m_faces.size(); ++i)
    if (!m_faces[i]->IsSameGeometricaly(shell->m_faces[i], tol)) return false;
  return true;
}

bool ShellQv::IsValid() const {
  // The shell's faces, mapped once: a look-up per face (ShapeAdaptor::IsChild explores the whole
  // shell) made the check quadratic in the number of faces.
  TopTools_IndexedMapOfShape children;
  if (!Shape().IsNull()) TopExp::MapShapes(Shape(), TopAbs_FACE, children);
  for (size_t i = 0; i < m_faces.size(); ++i) {
    const FaceQv* f = m_faces[i];
    const std::string n = std::to_string(i);
    if (f->Shape().TShape().IsNull()) {
      PushError(("Null shape in face " + n).c_str());
      return false;
    }
    // The map compares TShape and location and ignores orientation, so a face reversed inside the
    // shell is still found. A node whose shape is not a face cannot be in this map and takes the
    // slower search.
    const bool child = f->Shape().ShapeType() == TopAbs_FACE ? children.Contains(f->Shape())
                                                             : ShapeAdaptor::IsChild(Shape(), f->Shape());
    if (!child) {
      PushError(("Cant find shape of face " + n).c_str());
      return false;
    }
    if (!f->IsValid()) {
      PushError(("Invalid face " + n).c_str());
      return false;
    }
    if (BRep_Tool::Surface(f->FaceOc()).IsNull()) {
      PushError(("Face " + n + " has no surface ").c_str());
      return false;
    }
  }
  return true;
}

// Kinds below ShapeType_Shell in the enumeration list nothing. Edges and vertices are gathered
// through the faces, not from the shared lists, so an edge that is listed here but used by no face
// is not reported.
void ShellQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const UniqueListing listing(out);
  if (type < ShapeType_Shell || type > ShapeType_All) return;
  if (type == ShapeType_Shell || type == ShapeType_All) AddUnique(out, this);
  if (type == ShapeType_Shell) return;
  for (FaceQv* f : m_faces) f->ListSubShapes(type, out);
}

// The order matters: edges are initialised and detached from their faces before any face is
// initialised, and they get a second Init once the faces are final.
ShapeQv::EInitResult ShellQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) {
    const TopoDS_Shape shape = Shape();
    Copy(shape, parent);
  }
  // Indexes, not iterators: the edges and faces may add to the lists while they initialise.
  for (size_t i = 0; i < m_edges.size(); ++i) m_edges[i]->InitEx(nullptr, true);
  for (size_t i = 0; i < m_edges.size(); ++i) m_edges[i]->DetachFaces();
  for (size_t i = 0; i < m_faces.size(); ++i) {
    FaceQv* f = m_faces[i];
    // Init may give the node a new shape, so the old one is saved first; it is what has to be
    // found and replaced in the shell.
    const TopoDS_Shape before = f->Shape();
    if (f->Init(this) != InitShapeRebuilt) continue;
    // Applied face by face, so that the shell's shape is already up to date when the next face
    // initialises.
    ChildReplacements rebuilt;
    rebuilt.Note(before, *f);
    AssignShape(rebuilt.Apply(Shape()));
  }
  for (size_t i = 0; i < m_edges.size(); ++i) m_edges[i]->Init(nullptr);
  ShapeQv::Init(parent);
  return InitDone;
}

// Discards the present nodes and makes one for each face the explorer visits, in that order. The
// shape is set last, when all rebuilt faces have been noted.
void ShellQv::Copy(const TopoDS_Shape& source, ShapeQv* parent) {
  (void)parent;                       // the faces are children of this shell
  const TopoDS_Shape shape = source;  // the source may be this node's own shape
  Clear();
  auto* composite = dynamic_cast<CompositeSolidQv*>(GetAssembly());
  // A face node that rebuilt its OCCT face while it was made (its missing seam added) takes the
  // old face's place in the shell, as Init does with a face rebuilt later.
  ChildReplacements rebuilt;
  for (TopExp_Explorer ex(shape, TopAbs_FACE, TopAbs_SHAPE); ex.More(); ex.Next()) {
    const TopoDS_Face& face = TopoDS::Face(ex.Current());
    FaceQv* node = nullptr;
    // In a composite solid a face can belong to more than one shell, so the composite is asked for
    // the node and this shell attaches itself to it. Otherwise the node is created for this shell
    // alone.
    if (composite) {
      node = composite->FindOrCreateSharedFace(face, this);
      node->AttachShell(this);
      if (GetEntity()) node->AttachEntity(GetEntity());
    } else {
      node = static_cast<FaceQv*>(ShapeQv::Create(face, this, this));
    }
    m_faces.push_back(node);
    rebuilt.Note(face, *node);
  }
  SetShape(rebuilt.Apply(shape));
}

void ShellQv::CopyAttributes(const TopoDS_Shape& source) {
  const TopoDS_Shape shape = source;
  // The marks are cleared before any face copies its attributes, so that none from an earlier pass
  // is left on the listed vertices.
  for (VertexQv* v : m_vertices) v->SetAttributeCopyMark(false);
  SetShape(shape);
  if (GetEntity()) AttachEntity(GetEntity());
  size_t i = 0;
  // The source must have its faces in the order of m_faces; surplus faces or nodes on either side
  // are left alone.
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More() && i < m_faces.size(); ex.Next(), ++i)
    m_faces[i]->CopyAttributes(TopoDS::Face(ex.Current()));
}

// ---- Faces -------------------------------------------------------------------------------------

bool ShellQv::AddFace(FaceQv* f) {
  // Changes nodes and lists only. The OCCT shell is extended by the caller, as the interface's
  // AddFace does just before this call.
  if (!f || FindNodeIndex(m_faces, f) >= 0) return false;
  m_faces.push_back(f);
  f->AddRef();
  if (GetEntity()) f->AttachEntity(GetEntity());
  ShellQv* old = f->GetShellUpdate();
  if (old != this) {
    if (old) {
      // This has to come before the edge search, which compares end nodes: the old shell first
      // takes over this shell's vertex nodes wherever the shapes match, so that an edge between
      // the same two vertices can be found here.
      old->SwapVertices(this);
      const std::vector<EdgeQv*> edges = old->m_edges;
      for (EdgeQv* e : edges) {
        // Three outcomes: an edge without counterpart is listed here with a new reference, one
        // with a counterpart is joined to it and replaced in the face, and one that is already
        // this shell's own node stays as it is.
        EdgeQv* e2 = FindEdge(e->GetVertex(0), e->GetVertex(1));
        if (!e2) {
          ListEdge(e, true);
        } else if (e2 != e) {
          e2->Join(e);
          f->ReplaceEdge(e, e2);
        }
      }
      const std::vector<VertexQv*> vertices = old->m_vertices;
      // Vertices swapped above are already listed and are skipped. If the old shell had 4 and 2
      // were swapped, only the other 2 are appended.
      for (VertexQv* v : vertices) AppendListed(m_vertices, m_vertexIndex, v, true);
    }
    // Set after the merge, since GetShellUpdate had to answer the former shell first.
    f->AtachAssembly(this);
  }
  SetModifiedNow();
  return true;
}

// Lists the face and its edges and vertices as they are: no former shell is merged, no matching
// edges are joined, and neither assembly nor entity is set on the face.
bool ShellQv::AddFaceMin(FaceQv* f) {
  if (!f || FindNodeIndex(m_faces, f) >= 0) return false;
  m_faces.push_back(f);
  f->AddRef();
  ListFaceSubShapes(f, true);
  SetModifiedNow();
  return true;
}

FaceQv* ShellQv::CreateFace() {
  auto* f = static_cast<FaceQv*>(AddNewChild());
  if (!f) return nullptr;
  f->AtachAssembly(this);
  if (GetEntity()) f->AttachEntity(GetEntity());
  // No AddRef, unlike AddFace: the list keeps the creation reference.
  m_faces.push_back(f);
  SetModifiedNow();
  return f;
}

bool ShellQv::RemoveFace(FaceQv* f) {
  const int i = FindNodeIndex(m_faces, f);
  if (i < 0) return false;
  // OCCT removes children only from a shape that is marked free. The removal also has to precede
  // Release, which may destroy the node whose shape it needs. Edges and vertices of the face stay
  // listed.
  Shape().TShape()->Free(true);
  TopoDS_Builder().Remove(Shape(), f->Shape());
  m_faces.erase(m_faces.begin() + i);
  f->Release();
  SetModifiedNow();
  return true;
}

// An index out of range throws std::out_of_range, so callers check it first, as the interface
// method does.
bool ShellQv::IsFaceReversed(int i) const { return m_faces.at(size_t(i))->GetShell(0) == this; }

void ShellQv::ListFaceSubShapes(FaceQv* f, bool addRef) {
  if (!f) return;
  for (WireQv* w : f->GetWires()) ListWireSubShapes(w, addRef);
}

void ShellQv::ListWireSubShapes(WireQv* w, bool addRef) {
  if (!w) return;
  for (EdgeQv* e : w->GetEdges()) ListEdgeEx(e, true, addRef);
}

// The nodes swap their sides themselves and the OCCT attributes are then updated from the top
// shape; SwapSides works the other way round, from the OCCT shell to the nodes.
void ShellQv::SwapExternalSide() {
  for (FaceQv* f : m_faces) f->SwapExternalSide();
  if (ShapeQv* top = GetTopShape()) top->UpdateOcAttributes();
}

void ShellQv::SwapSides() {
  TopoDS_ShellAdaptor::SwapSides(Shape());
  // The faces were turned inside the OCCT shell; the face nodes take the turned faces.
  const TopoDS_Shape turned = Shape();
  CopyAttributes(turned);
}

// The first face that yields an outward ray decides for the whole shell. With an outward direction
// of (0, 0, 1) and a face normal of (0, 0, -1) the product is -1 and the answer ETri_False; a
// product of 0 gives ETri_False as well.
ETri ShellQv::IsExternalNormals() {
  if (m_faces.empty()) return ETri_Undetermined;
  for (FaceQv* f : m_faces) {
    Ray outward;
    if (!GetExternalGeometricNormal(f, outward)) continue;
    SMat normal;
    if (!FaceNormalAt(f->FaceOc(), outward.origin, normal)) return ETri_Undetermined;
    return outward.direction.Prod(normal) > 1e-10 ? ETri_True : ETri_False;
  }
  return ETri_Undetermined;
}

// An undetermined result, such as that of a shell without faces, leaves the shell unchanged.
void ShellQv::EnsureExternalNormals() {
  if (IsExternalNormals() == ETri_False) SwapSides();
}

bool ShellQv::GetExternalGeometricNormal(FaceQv* f, Ray& out) {
  if (!f) return false;
  // The ray starts at a point of the face itself (the middle of its parameter ranges can lie off
  // the face, where the ray would test another face).
  gp_Lin line;
  if (!TopoDS_ShellAdaptor::GetExternalGeometricNormal(f->FaceOc(), Shape(), line)) return false;
  MatrOCCAdaptor::Copy(out, line);
  return true;
}

// ---- Shared edges and vertices -----------------------------------------------------------------

EdgeQv* ShellQv::AddEdge(VertexQv* a, VertexQv* b, bool& isNew) {
  EdgeQv* e = FindOrAddEdge(m_edges, a, b, isNew);
  // An edge that was found already has its index entry; appending it again would break the match
  // between list and index.
  if (isNew) m_edgeIndex.Append(e);
  if (e) {
    e->AtachAssembly(this);
    if (GetEntity()) e->AttachEntity(GetEntity());
  }
  SetModifiedNow();
  return e;
}

// Unlike AddEdge, makes a new node without looking for an existing edge.
EdgeQv* ShellQv::AddNewEdge() {
  EdgeQv* e = AppendNewEdge(m_edges);
  m_edgeIndex.Append(e);
  e->AtachAssembly(this);
  if (GetEntity()) e->AttachEntity(GetEntity());
  SetModifiedNow();
  return e;
}

// Each call makes a vertex of its own with tolerance 0.01: two calls with the same coordinates
// give two nodes, which the look-up by shape does not treat as equal.
VertexQv* ShellQv::CreateVertex(double x, double y, double z) {
  TopoDS_Vertex shape;
  BRep_Builder builder;
  builder.MakeVertex(shape);
  builder.UpdateVertex(shape, gp_Pnt(x, y, z), 0.01);
  return ListNewVertex(*this, shape);
}

// The caller sets the position afterwards, as the interface's CreateVertex does with Set.
VertexQv* ShellQv::CreateVertex() {
  TopoDS_Vertex shape;
  BRep_Builder().MakeVertex(shape);
  return ListNewVertex(*this, shape);
}

void ShellQv::ListEdge(EdgeQv* e, bool addRef) {
  // With addRef false the caller's reference passes to the list only if the edge was not listed
  // before; null and listed edges change nothing.
  if (AppendListed(m_edges, m_edgeIndex, e, addRef)) SetModifiedNow();
}

void ShellQv::ListEdgeEx(EdgeQv* e, bool withVertices, bool addRef) {
  if (!e) return;
  ListEdge(e, addRef);
  if (!withVertices) return;
  // The ends are listed even if the edge itself already was. On a closed edge both ends can be one
  // node, and the second listing then does nothing.
  for (unsigned char end = 0; end < 2; ++end)
    if (VertexQv* v = e->GetVertex(end)) ListVertex(v, addRef);
}

void ShellQv::ListVertex(VertexQv* v, bool addRef) {
  if (!AppendListed(m_vertices, m_vertexIndex, v, addRef)) return;
  v->AtachAssembly(this);
  SetModifiedNow();
}

bool ShellQv::IsListed(const VertexQv* v) const { return m_vertexIndex.Contains(v); }

int ShellQv::FindEdge(const EdgeQv* e) const { return FindNodeIndex(m_edges, e); }

EdgeQv* ShellQv::FindEdge(const TopoDS_Edge& e, bool partner) const {
  auto* found = static_cast<EdgeQv*>(partner ? m_edgeIndex.FindPartner(e) : m_edgeIndex.FindSame(e));
  // Debug builds confirm that the index answers the same node as a scan of the list, which exposes
  // an operation that changed one without the other.
  assert(m_edges.size() > kCheckedSize || found == (partner ? ScanPartner(m_edges, e) : FindNodeByShape(m_edges, e)));
  return found;
}

EdgeQv* ShellQv::FindEdge(const VertexQv* a, const VertexQv* b) const {
  return FindEdgeByEnds(m_edges, const_cast<VertexQv*>(a), const_cast<VertexQv*>(b), false);
}

int ShellQv::FindVertex(const VertexQv* v) const { return v ? FindNodeIndex(m_vertices, v) : -1; }

VertexQv* ShellQv::FindVertex(const TopoDS_Vertex& v) const {
  auto* found = static_cast<VertexQv*>(m_vertexIndex.FindSame(v));
  assert(m_vertices.size() > kCheckedSize || found == FindNodeByShape(m_vertices, v));
  return found;
}

bool ShellQv::RemoveEdge(EdgeQv* e) {
  // The edge leaves list and index before Release, which may destroy it. Its end vertices stay
  // listed.
  if (!e || !EraseFirst(m_edges, m_edgeIndex, e)) return false;
  e->Release();
  SetModifiedNow();
  return true;
}

// Runs like Clear, but the faces and edges are forgotten instead of released.
void ShellQv::RemoveAll() {
  m_edgeIndex.Clear();
  m_vertexIndex.Clear();
  ForgetAll(m_faces);
  ForgetAll(m_edges);
  m_vertices.clear();
  SetModifiedNow();
}

void ShellQv::ReplaceVertex(VertexQv* old, VertexQv* replacement) {
  if (old && replacement && m_vertexIndex.Contains(old)) {
    ReplaceNode(m_vertices, old, replacement);
    m_vertexIndex.Replace(old, replacement);
  }
  // The faces are told even when the old vertex is not listed here, since their edges may still
  // use it.
  for (FaceQv* f : m_faces) f->ReplaceVertex(old, replacement);
}

void ShellQv::MapVertexFaces(VertexFaces& out) const {
  for (FaceQv* f : m_faces) {
    for (WireQv* w : f->GetWires()) {
      for (EdgeQv* e : w->GetEdges()) {
        for (unsigned char end = 0; end < 2; ++end) {
          VertexQv* v = e->GetVertex(end);
          if (!v) continue;
          // A face lists itself once: its entries for a vertex all come before the next face's.
          std::vector<ShapeQv*>& faces = out[v];
          // At a box corner each of the 3 faces has two edges that end in the vertex. That makes 6
          // visits but only 3 entries, as the second visit finds the same face at the back.
          if (faces.empty() || faces.back() != f) faces.push_back(f);
        }
      }
    }
  }
}

void ShellQv::SwapVertices(ShellQv* other) {
  if (!other) return;
  // In place: ReplaceVertex keeps every entry where it is.
  for (size_t i = 0; i < m_vertices.size(); ++i) {
    VertexQv* v = m_vertices[i];
    // A match needs the same TShape and an equal location; two separately made vertices at one
    // point are not merged. Only this shell changes, the other one's nodes are the ones kept.
    VertexQv* w = other->FindVertex(TopoDS::Vertex(v->Shape()));
    if (w && w != v) ReplaceVertex(v, w);
  }
}

bool ShellQv::ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!sub || sub->GetType() < ShapeType_Face) return false;
  if (sub->GetType() == ShapeType_Face) {
    if (FindNodeIndex(m_faces, sub) < 0) return false;
    if (type == ShapeType_Shell) AddUnique(out, this);
    return true;
  }
  // For a shell or a kind above it the first face that knows the node is enough, as the other
  // faces would lead to this same shell.
  if (type < ShapeType_Face) {
    for (FaceQv* f : m_faces) {
      if (!f->ListAncestors(sub, type, out)) continue;
      if (type == ShapeType_Shell) AddUnique(out, this);
      return true;
    }
    return false;
  }
  bool any = false;
  // The call stands to the left of the || so that each face is asked even after a hit: an edge
  // between two faces has to report both.
  for (FaceQv* f : m_faces) any = f->ListAncestors(sub, type, out) || any;
  return any;
}

}  // namespace QV
