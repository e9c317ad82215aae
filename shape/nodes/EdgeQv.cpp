/*
 * Keeps an edge node in step with its OCCT edge. The node has two ends (vertex nodes, 0 at the
 * start of the curve's range and 1 at its end) and two sides (face pointers held without a
 * reference), while the OCCT edge stores the vertices, the 3D curve and the p-curves. The curve
 * and p-curve setters write the geometry, place the vertices, and then normally run InitEx, which
 * fills in whatever is still missing. The OCCT edge must be free before vertices are added or
 * removed, and m_endHoldsRef tells for each end whether a reference goes with its pointer. The
 * validation methods compare both halves and change neither.
 */
#include "shape/nodes/EdgeQv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/Double.h"
#include "host/basis/ZGroup.h"
#include "host/bounds/Box.h"
#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/planar/Range2D.h"
#include "interfaces/IBRepEdge_QV.h"
#include "platform/win/base/DebugOutput.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/Geom2d_CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

// Bounds that an unlimited curve is trimmed to.
constexpr double kTrimBound = 100000.0;
// Position tolerances of the vertex searches.
constexpr double kFindVertexTol = 1e-6;
constexpr double kSharedVertexTol = 1e-5;

// The inverse of EndOfStored; the two must agree, or a vertex added for one end would be read back
// at the other.
TopAbs_Orientation EndOrientation(int end) { return end == 0 ? TopAbs_FORWARD : TopAbs_REVERSED; }

// End 0 is the vertex stored FORWARD (at the start of the curve's range), end 1 the one stored
// REVERSED, whatever the edge's own orientation; other vertices (INTERNAL, EXTERNAL) are no end.
int EndOfStored(TopAbs_Orientation stored) {
  if (stored == TopAbs_FORWARD) return 0;
  if (stored == TopAbs_REVERSED) return 1;
  return -1;
}

// The end that a vertex met by exploring the edge belongs to: the explorer composes the vertex's
// stored orientation with the edge's, so for a REVERSED edge the two are swapped back.
int EndOfExplored(const TopoDS_Shape& edge, const TopoDS_Shape& vertex) {
  const int end = EndOfStored(vertex.Orientation());
  // No end must leave before the swap, where 1 - (-1) would give 2. Example: a REVERSED edge shows
  // its stored FORWARD vertex as REVERSED, which reads as end 1 and is swapped back to 0.
  if (end < 0) return end;
  return edge.Orientation() == TopAbs_REVERSED ? 1 - end : end;
}

// The OCCT vertex that end `end` uses (with the edge's location); null when the edge has none.
TopoDS_Vertex StoredVertex(const TopoDS_Edge& edge, int end) {
  TopoDS_Vertex v;
  TopoDS_EdgeAdaptor::GetVertex(edge, end, v);
  return v;
}

// Vertices are added to and removed from the edge as its TShape stores them, so that a vertex
// added for end 0 is stored FORWARD whatever the edge's orientation. The free flag comes first.
TopoDS_Shape StoredEdge(const TopoDS_Shape& edge) {
  // The oriented copy shares its TShape with the edge, so freeing it, or adding to it, acts on the
  // edge itself.
  TopoDS_Shape forward = edge.Oriented(TopAbs_FORWARD);
  forward.TShape()->Free(true);
  return forward;
}

void AddVertexAtEnd(const TopoDS_Shape& edge, const TopoDS_Shape& vertex, int end) {
  // On a REVERSED edge the builder would turn the vertex's orientation round while storing it; the
  // forward form avoids that.
  TopoDS_Shape forward = StoredEdge(edge);
  TopoDS_Builder().Add(forward, vertex.Oriented(EndOrientation(end)));
}

// A vertex node's shape oriented as end `end` stores it, so that OCCT's vertex-parameter calls
// pick the right end of a closed edge.
TopoDS_Vertex EndShape(const VertexQv* v, int end) { return TopoDS::Vertex(v->Shape().Oriented(EndOrientation(end))); }

bool HasShape(const VertexQv* v) { return v && !v->IsNull(); }

SMat PointOf(const VertexQv* v) {
  SMat p;
  v->Get(p);
  return p;
}

SMat ToSMat(const gp_Pnt& p) { return SMat(p.X(), p.Y(), p.Z()); }

gp_Pnt ToPnt(const SMat& p) {
  gp_Pnt q;
  MatrOCCAdaptor::PointTo(p, q);
  return q;
}

// The face's stored surface and its location (the face's own composed with its TFace's).
bool StoredSurface(const FaceQv* f, Handle(Geom_Surface) & s, TopLoc_Location& L) {
  // Both results are reset first, so a failure leaves a null surface and an identity location.
  s.Nullify();
  L = TopLoc_Location();
  if (!f || f->IsNull()) return false;
  // This overload returns the stored handle itself and reports the placement separately. The
  // overload without a location may return a transformed copy, which would match no handle in
  // FindSurface.
  s = BRep_Tool::Surface(f->FaceOc(), L);
  return !s.IsNull();
}

// The point of a stored surface at (u, v), placed by the surface's location.
gp_Pnt SurfacePoint(const Handle(Geom_Surface) & s, const TopLoc_Location& L, double u, double v) {
  return s->Value(u, v).Transformed(L.Transformation());
}

// The end of `edge` whose vertex node matches v: by node, by OCCT vertex, or by position within
// tol; -1 for null or none.
int FindEnd(const EdgeQv& edge, const VertexQv* v, ShapeQv::ESearchType mode, double tol) {
  if (!v) return -1;
  if (mode == ShapeQv::SearchByNode) return edge.FindVertex(v);
  if (mode == ShapeQv::SearchByShape) return v->IsNull() ? -1 : edge.FindVertex(v->Shape());
  // Modes other than by node and by shape end up here, comparing positions.
  return v->IsNull() ? -1 : edge.FindVertex(PointOf(v), tol);
}

// The vertex parameters of the two ends on the curve. A range that would not run forward wraps one
// period back on a periodic curve; an edge closed on one vertex of a closed curve that is not
// periodic runs over the curve's whole range (both ends project to one parameter there).
void EndParameters(const Handle(Geom_Curve) & c, const SMat& p0, const SMat& p1, bool oneVertex, double& t0,
                   double& t1) {
  t0 = CurveAdaptor::GetParameter(c, p0);
  t1 = CurveAdaptor::GetParameter(c, p1);
  if (t0 <= t1 - 1e-9) return;
  // Example with period 6.283: ends at 6.0 and 1.0 become -0.283 and 1.0. On a full circle with
  // both ends at 0 the range becomes -6.283 to 0. A curve that is neither periodic nor closed
  // keeps the parameters as projected.
  if (c->IsPeriodic()) {
    t0 -= c->Period();
  } else if (oneVertex && c->IsClosed()) {
    t0 = c->FirstParameter();
    t1 = c->LastParameter();
  }
}

std::string Text(const SMat& p) { return p.ToStdString(4, false); }

std::string Fixed(double t) {
  // Very large values print more digits than fit in the buffer; snprintf then cuts the text at 63
  // characters.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", t);
  return buffer;
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

EdgeQv::EdgeQv() : ShapeQv(ShapeType_Edge) {}

EdgeQv::EdgeQv(bool keepCreationReference) : ShapeQv(ShapeType_Edge) {
  if (!keepCreationReference) RemoveRef();
}

// Only the OCCT edge and its two vertices are made here. A 3D curve comes later, from a curve
// setter or from Init.
EdgeQv::EdgeQv(VertexQv* a, VertexQv* b) : ShapeQv(ShapeType_Edge) { SetEnds(a, b); }

// The copy points to the same vertex nodes and faces and takes no reference on them, so they must
// outlive its use of them.
EdgeQv::EdgeQv(const EdgeQv& other)
    : ShapeQv(other), m_ends{other.m_ends[0], other.m_ends[1]}, m_sides{other.m_sides[0], other.m_sides[1]} {}

EdgeQv& EdgeQv::operator=(const EdgeQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (int i = 0; i < 2; ++i) {
    m_ends[i] = other.m_ends[i];
    m_sides[i] = other.m_sides[i];
    // The pointer was copied without a reference, so a later SetEnd or CloseEdge must not release
    // it on this edge's account.
    m_endHoldsRef[i] = false;
  }
  return *this;
}

EdgeQv::~EdgeQv() {
  BeginDestruction();
  EdgeQv::Clear();
}

void EdgeQv::Clear() {
  // The sides are left alone, so Copy, which begins with this call, rebuilds the ends without
  // losing the attached faces. A node that had no ends is not marked modified.
  for (int i = 0; i < 2; ++i) {
    const bool wasSet = m_ends[i] != nullptr;
    m_ends[i] = nullptr;
    m_endHoldsRef[i] = false;
    if (wasSet) SetModifiedNow();
  }
}

TopoDS_Edge& EdgeQv::EdgeOc() { return TopoDS::Edge(Shape()); }
const TopoDS_Edge& EdgeQv::EdgeOc2() const { return TopoDS::Edge(Shape()); }
// Returned by value: the reversed copy shares the TShape, but the node's own orientation stays as
// it is.
TopoDS_Edge EdgeQv::EdgeOc1() const { return TopoDS::Edge(Shape().Reversed()); }

// ---- Node virtual operations -------------------------------------------------------------------

bool EdgeQv::Execute(const char* command, Dictionary* dict) {
  if (!command || std::string(command) != "SampleEdge") return ShapeQv::Execute(command, dict);
  if (!dict) return false;
  const double deflection = dict->GetDouble("Deflection");
  if (deflection >= 1e306) return false;
  int n = 0;
  double length = 0.0;
  double* samples = TopoDS_EdgeAdaptor::SampleEdge(EdgeOc2(), deflection, n, &length);
  // Fewer than two samples make no polyline. The array is freed here, because it passes to the
  // caller only on success; deleting a null pointer does nothing.
  if (!samples || n < 2) {
    delete[] samples;
    return false;
  }
  dict->SetPointer("Sampling", samples);  // the caller's, freed with delete[]
  dict->SetInt("n", n);
  dict->SetDouble("Length", length);
  return true;
}

void EdgeQv::CopyAttributesTo(TopoDS_Shape&) {}

void EdgeQv::UpdateOcAttributes() {}

// The dump entities are not built yet.
bool EdgeQv::IsEmpty() const { return !m_ends[0] && !m_ends[1]; }

bool EdgeQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub || sub->GetType() != ShapeType_Vertex) return false;
  const int end = FindVertex(dynamic_cast<const VertexQv*>(sub));
  if (end < 0) return false;
  m_ends[end] = nullptr;
  m_endHoldsRef[end] = false;
  return ShapeQv::RemoveSubShape(sub);
}

void EdgeQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (VertexQv* v : m_ends)
    if (v) v->AttachEntity(entity);
}

uint64_t EdgeQv::UpdateModifiedTime() {
  for (VertexQv* v : m_ends)
    if (v) UpdateModified(v->UpdateModifiedTime());
  return GetTimeModified();
}

bool EdgeQv::IsInitOK() {
  // An edge with just one end counts as unfinished, and InitEx then looks for the other. A null or
  // empty shape has no vertices to take, so it passes.
  if ((m_ends[0] && m_ends[1]) || IsNull()) return true;
  return ShapeAdaptor::IsEmpty(Shape());
}

bool EdgeQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  if (!other || other->GetType() != ShapeType_Edge) return false;
  if (other == this || ShapeQv::IsSame(other)) return true;
  return TopoDS_EdgeAdaptor::IsSameGeometry(EdgeOc2(), TopoDS::Edge(other->Shape()), tol);
}

bool EdgeQv::IsValid() const { return IsValid2(true); }

void EdgeQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  // Relies on the order of the enum: kinds outside the span from edge to "all" give nothing, and
  // kinds inside it other than the edge go on to the vertices.
  if (type < ShapeType_Edge || type > ShapeType_All) return;
  if (type == ShapeType_Edge || type == ShapeType_All) {
    AddUnique(out, this);
    if (type == ShapeType_Edge) return;
  }
  for (VertexQv* v : m_ends)
    if (v) v->ListSubShapes(type, out);
}

ShapeQv::EInitResult EdgeQv::Init(ShapeQv* parent) {
  // The OCCT edge is completed inside its TShape rather than replaced, so a parent has no new
  // shape to take over and the result is InitDone.
  InitEx(parent, false);
  return InitDone;
}

void EdgeQv::Copy(const TopoDS_Shape& source, ShapeQv*) {
  const TopoDS_Shape shape = source;  // the argument may be the node's own shape
  Clear();
  SetShape(shape);
  GetAssemblyShell(true);
  int visited = 0;
  int lastEnd = -1;
  for (TopExp_Explorer ex(shape, TopAbs_VERTEX); ex.More(); ex.Next()) {
    const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
    const int end = EndOfExplored(shape, v);
    // A vertex inside the edge is no end, and an end already filled keeps its first vertex.
    if (end < 0 || m_ends[end]) continue;
    FindOrCreateVertexNode(v, (unsigned char)end);
    ++visited;
    lastEnd = end;
  }
  if (visited == 1 && m_ends[lastEnd]) {
    // A closed edge that stores its vertex once: both ends hold the node.
    const int other = 1 - lastEnd;
    m_ends[other] = m_ends[lastEnd];
    // The flags count per end, so a node held at both ends needs a reference for each.
    m_ends[other]->AddRef();
    m_endHoldsRef[other] = true;
  }
  SetModifiedNow();
}

void EdgeQv::CopyAttributes(const TopoDS_Shape& source) {
  const TopoDS_Shape shape = source;
  SetShape(shape);
  if (GetEntity()) AttachEntity(GetEntity());
  CheckAssemblyStandalone();
  ShellQv* shell = GetAssemblyShell(false);
  if (!shell) return;
  for (TopExp_Explorer ex(shape, TopAbs_VERTEX); ex.More(); ex.Next()) {
    const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
    // A vertex shared by several edges takes its new shape once per pass of the shell: the node
    // that received it is marked, and is found by that shape when the next edge passes it.
    const VertexQv* listed = shell->FindVertex(v);
    if (listed && listed->GetAttributeCopyMark()) continue;
    // Explored orientations include the edge's own, so the end has to be swapped back for a
    // REVERSED edge before the node is picked.
    const int end = EndOfExplored(shape, v);
    VertexQv* node = end >= 0 ? m_ends[end] : nullptr;
    if (!node) continue;
    node->CopyAttributes(v);
    // The mark is read only from nodes found through the shell, so only listed nodes get one.
    if (shell->IsListed(node)) node->SetAttributeCopyMark(true);
  }
}

// ---- Statics -----------------------------------------------------------------------------------

// ---- Ends and sides ----------------------------------------------------------------------------

void EdgeQv::FindOrCreateVertexNode(const TopoDS_Vertex& v, unsigned char end) {
  // Looking in the shell first makes edges that share an OCCT vertex share one vertex node as
  // well.
  ShellQv* shell = GetAssemblyShell(true);
  VertexQv* node = shell ? shell->FindVertex(v) : nullptr;
  if (node) {
    // Either way the end owns one reference: a node found in the shell gets a new one, a fresh
    // node brings its creation reference.
    node->AddRef();
  } else {
    node = static_cast<VertexQv*>(ShapeQv::Create(v, shell, this));
    if (node && shell) shell->ListVertex(node, true);
  }
  // A pointer already at this end would be overwritten without a release, so call this only for an
  // empty end, as Copy, CreateVertex, PutCurve and InitEx do.
  m_ends[end] = node;
  m_endHoldsRef[end] = node != nullptr;
}

void EdgeQv::SetEnd(unsigned char end, VertexQv* v) {
  if (end > 1 || !v || m_ends[end] == v || IsNull()) return;
  const TopoDS_Vertex old = StoredVertex(EdgeOc(), end);
  // IsEqual compares TShape, location and orientation. A vertex that is already stored here is
  // left in place; one that differs in any of these replaces the old one.
  if (old.IsNull() || !old.IsEqual(v->Shape())) {
    TopoDS_Shape forward = StoredEdge(Shape());
    if (!old.IsNull()) TopoDS_Builder().Remove(forward, old);
    v->MakeOcShape();
    // This turns the vertex node's own shape, so a node shared by two edges keeps the orientation
    // set last. Later parameter calls therefore go through EndShape, which orients a copy for the
    // end in question.
    v->Shape().Orientation(EndOrientation(end));
    TopoDS_Builder().Add(forward, v->Shape());
  }
  VertexQv* previous = m_ends[end];
  const bool previousHeld = m_endHoldsRef[end];
  v->AddRef();
  m_ends[end] = v;
  m_endHoldsRef[end] = true;
  if (GetAssembly()) v->AtachAssembly(GetAssembly());
  SetModifiedNow();
  // Released last, when the end already points to the new vertex; should this free the old node,
  // the edge no longer refers to it.
  if (previous && previousHeld) previous->Release();
}

void EdgeQv::SetEnds(VertexQv* a, VertexQv* b) {
  // SetEnd returns at once for an edge without shape, so the empty OCCT edge must exist first.
  if (IsNull()) MakeShape(TopAbs_EDGE);
  SetEnd(0, a);
  SetEnd(1, b);
}

void EdgeQv::CreateVertex(unsigned char end) {
  if (end > 1 || m_ends[end] || IsNull()) return;
  TopoDS_Vertex v = StoredVertex(EdgeOc(), end);
  if (v.IsNull()) {
    TopoDS_Vertex made;
    BRep_Builder().MakeVertex(made);
    AddVertexAtEnd(Shape(), made, end);
    // Read back from the edge, since the stored vertex has the orientation of its end and the
    // edge's placement, which `made` lacks.
    v = StoredVertex(EdgeOc(), end);
  }
  FindOrCreateVertexNode(v, end);
}

void EdgeQv::CreateVertices() {
  CreateVertex(0);
  CreateVertex(1);
}

void EdgeQv::CloseEdge() {
  if (!m_ends[0] || !m_ends[1] || m_ends[0] == m_ends[1]) return;
  if (!IsNull()) {
    TopoDS_Shape forward = StoredEdge(Shape());
    const TopoDS_Vertex old = StoredVertex(EdgeOc(), 1);
    if (!old.IsNull()) ShapeAdaptor::RemoveSubShape(forward, old);
    // The OCCT edge now stores one vertex twice, FORWARD for the start and REVERSED for the end,
    // which is how a closed edge is kept.
    if (!m_ends[0]->IsNull()) ShapeAdaptor::AddChild(forward, m_ends[0]->Shape().Oriented(TopAbs_REVERSED));
  }
  VertexQv* previous = m_ends[1];
  const bool previousHeld = m_endHoldsRef[1];
  m_ends[1] = m_ends[0];
  // End 1 borrows the pointer from end 0 and takes no reference of its own, unlike in Copy, where
  // both ends hold one.
  m_endHoldsRef[1] = false;
  SetModifiedNow();
  if (previousHeld) previous->Release();
}

// Changes the node's pointers only: the OCCT edge keeps its vertices. No reference is taken on the
// replacement, so the caller must keep it alive. Both ends are tested because a closed edge has
// the old vertex twice.
void EdgeQv::ReplaceVertex(VertexQv* old, VertexQv* replacement) {
  for (int i = 0; i < 2; ++i) {
    if (m_ends[i] != old) continue;
    m_ends[i] = replacement;
    m_endHoldsRef[i] = false;
    SetModifiedNow();
  }
}

void EdgeQv::Reverse(bool flipShape) {
  if (flipShape) ReverseOcShape();
  std::swap(m_ends[0], m_ends[1]);
  // The flags move with the pointers, so each reference stays recorded at the end that holds it.
  // The sides swap as well, since side 1 belongs to the face that uses the edge reversed.
  std::swap(m_endHoldsRef[0], m_endHoldsRef[1]);
  SwapSides();
}

void EdgeQv::SwapSides() {
  std::swap(m_sides[0], m_sides[1]);
  SetModifiedNow();
}

unsigned char EdgeQv::AttachFace(FaceQv* f) {
  if (!f) return 255;
  const int found = FindFace(f);
  // Attaching a face twice changes nothing and answers the side it already has. The 255 above
  // means "no side" and fails the `side > 1` tests elsewhere.
  if (found >= 0) return (unsigned char)found;
  unsigned char side = 0;
  // Side 0 takes the face that runs along the edge and side 1 the one that runs against it,
  // replacing a face already there. If the face cannot tell, side 0 is used when empty, otherwise
  // side 1.
  switch (f->IsEdgeReversed(this)) {
    case ETri_False:
      side = 0;
      break;
    case ETri_True:
      side = 1;
      break;
    default:
      side = m_sides[0] ? 1 : 0;
      break;
  }
  m_sides[side] = f;
  SetModifiedNow();
  return side;
}

void EdgeQv::SetFace(unsigned char side, FaceQv* f) {
  // A bare assignment: unlike AttachFace it neither asks the face for its direction nor marks the
  // edge modified.
  if (side < 2) m_sides[side] = f;
}

void EdgeQv::DetachFaces() {
  m_sides[0] = m_sides[1] = nullptr;
  SetModifiedNow();
}

int EdgeQv::FindFace(const FaceQv* f) const {
  if (!f) return -1;
  if (m_sides[0] == f) return 0;
  if (m_sides[1] == f) return 1;
  return -1;
}

FaceQv* EdgeQv::FindFace() const { return m_sides[0] ? m_sides[0] : m_sides[1]; }

FaceQv* EdgeQv::GetFace() const { return FindFace(); }

int EdgeQv::FindSurface(const Handle(Geom_Surface) & s) const {
  if (s.IsNull()) return -1;
  for (int side = 0; side < 2; ++side) {
    Handle(Geom_Surface) stored;
    TopLoc_Location L;
    // Handles are compared, not geometry. If both faces rest on the same stored surface, side 0 is
    // the answer.
    if (StoredSurface(m_sides[side], stored, L) && stored == s) return side;
  }
  return -1;
}

Handle(Geom_Surface) EdgeQv::GetSurface(unsigned char side) const {
  Handle(Geom_Surface) s;
  TopLoc_Location L;
  if (side < 2) StoredSurface(m_sides[side], s, L);
  return s;
}

void EdgeQv::Join(EdgeQv* other) {
  if (!other) return;
  // Each edge needs an empty side; the face opposite the other edge's empty side moves into ours.
  // Example: both edges have a face on side 0 only, so both free sides are 1 and our side 1 takes
  // their side 0. If either edge is full, nothing changes.
  const int mine = !m_sides[0] ? 0 : !m_sides[1] ? 1 : -1;
  const int theirs = !other->m_sides[0] ? 0 : !other->m_sides[1] ? 1 : -1;
  if (mine < 0 || theirs < 0) return;
  m_sides[mine] = other->m_sides[1 - theirs];
  SetModifiedNow();
}

void EdgeQv::GetEndPoint(unsigned char end, SMat& out) const {
  // A missing vertex leaves `out` as the caller set it.
  if (end < 2 && m_ends[end]) m_ends[end]->Get(out);
}

int EdgeQv::FindVertex(const VertexQv* v) const {
  if (!v) return -1;
  if (m_ends[0] == v) return 0;
  if (m_ends[1] == v) return 1;
  return -1;
}

int EdgeQv::FindVertex(const TopoDS_Shape& v) const {
  for (int end = 0; end < 2; ++end)
    if (m_ends[end] && m_ends[end]->IsSame(v)) return end;
  return -1;
}

// A vertex node without shape has no position.
int EdgeQv::FindVertex(const SMat& p, double tol) const {
  // The first end within the tolerance wins, even if end 1 lies nearer to the point.
  for (int end = 0; end < 2; ++end)
    if (HasShape(m_ends[end]) && PointOf(m_ends[end]).SquareDist(p) < tol * tol) return end;
  return -1;
}

int EdgeQv::FindVertex(const VertexQv* v, ESearchType mode) const { return FindEnd(*this, v, mode, kFindVertexTol); }

int EdgeQv::FindSharedVertex(const EdgeQv* other) const {
  if (!other) return -1;
  // A missing end of the other edge is null and matches nothing. The answer is the end of this
  // edge, not of the other.
  for (const VertexQv* theirs : other->m_ends) {
    const int end = FindVertex(theirs);
    if (end >= 0) return end;
  }
  return -1;
}

int EdgeQv::FindSharedVertex(const EdgeQv* other, ESearchType mode, int* otherEnd) const {
  // Closed edges are refused because the shared end would be ambiguous; an edge with no ends
  // counts as closed too. The overload above accepts them.
  if (!other || other == this || IsClosed() || other->IsClosed()) return -1;
  for (int k = 0; k < 2; ++k) {
    const int end = FindEnd(*this, other->m_ends[k], mode, kSharedVertexTol);
    if (end < 0) continue;
    if (otherEnd) *otherEnd = k;
    return end;
  }
  return -1;
}

bool EdgeQv::IsEnds(const VertexQv* a, const VertexQv* b) const { return m_ends[0] == a && m_ends[1] == b; }

bool EdgeQv::IsSameUnOriented(const VertexQv* a, const VertexQv* b) const { return IsEnds(a, b) || IsEnds(b, a); }

bool EdgeQv::IsSameUnOriented(const EdgeQv* other) const {
  return other && IsSameUnOriented(other->m_ends[0], other->m_ends[1]);
}

// A closed edge links every edge that shares its vertex: the chain split keeps a closed edge with
// the edges it touches.
bool EdgeQv::IsLinked(const EdgeQv* other) const {
  if (!other || other == this || !other->m_ends[0] || !other->m_ends[1]) return false;
  // The one-argument form is needed here, as the form with a search mode turns closed edges away.
  return FindSharedVertex(other) >= 0;
}

bool EdgeQv::ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!sub || sub->GetType() != ShapeType_Vertex) return false;
  if (FindVertex(dynamic_cast<const VertexQv*>(sub)) < 0) return false;
  // The answer is true for any `type` once the vertex is on this edge, but the edge is listed only
  // when edges were asked for.
  if (type == ShapeType_Edge) AddUnique(out, this);
  return true;
}

WireQv* EdgeQv::GetWire(ShapeQv* root) {
  if (!root) return nullptr;
  std::vector<ShapeQv*> wires;
  ListAncestors(root, ShapeType_Wire, wires);
  return wires.empty() ? nullptr : static_cast<WireQv*>(wires.front());
}

// ---- Curves and ranges -------------------------------------------------------------------------

void EdgeQv::Init(Handle(Geom_Curve) & c) {
  if (c.IsNull()) return;
  // A fresh shape, then a Copy of it, drops the old ends, so SetCurve makes vertices for the new
  // curve instead of fitting it between the old ones.
  MakeShape(TopAbs_EDGE);
  Copy(Shape(), nullptr);
  SetCurve(c);
  SetModifiedNow();
}

// Common first half of the two SetCurve forms that get no end points: it stores the curve and sees
// that both ends have vertices. It leaves the TShape free and returns the former flag, which the
// caller puts back once range and Init are done.
bool EdgeQv::PutCurve(Handle(Geom_Curve) & c, const double* range) {
  if (IsNull()) MakeShape(TopAbs_EDGE);
  ClearCurves();
  // A plain line becomes a curve trimmed to -100000 to 100000, and the caller's handle is replaced
  // by it. A curve that is already trimmed is not wrapped again.
  if (CurveAdaptor::GetRange(c).IsUnlimited() && !c->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
    c = new Geom_TrimmedCurve(c, -kTrimBound, kTrimBound, true, true);
  const bool wasFree = Shape().TShape()->Free();
  Shape().TShape()->Free(true);
  BRep_Builder builder;
  builder.UpdateEdge(EdgeOc(), c, TopLoc_Location(), 0.001);
  // Vertices that the OCCT edge already stores get their nodes here, so the loop below only makes
  // the missing ones.
  if (!m_ends[0] && !m_ends[1]) Copy(Shape(), nullptr);

  // One vertex serves both ends where the edge runs round the whole closed curve; an arc of a
  // closed curve has two.
  const bool closed =
      c->IsClosed() && (!range || c->Value(range[0]).Distance(c->Value(range[1])) <= Precision::Confusion());
  for (int i = 0; i < 2; ++i) {
    if (m_ends[i]) continue;
    TopoDS_Vertex v = StoredVertex(EdgeOc(), i);
    if (v.IsNull()) {
      // A full circle gets its end 0 vertex a second time, stored REVERSED. An arc of it from 0 to
      // 3.14 has ends a diameter apart, is not closed, and gets two vertices.
      if (i == 1 && closed) {
        const TopoDS_Vertex first = StoredVertex(EdgeOc(), 0);
        if (!first.IsNull()) AddVertexAtEnd(Shape(), first, 1);
      } else if (range) {
        TopoDS_Vertex made;  // placed by SetRange
        builder.MakeVertex(made);
        AddVertexAtEnd(Shape(), made, i);
      } else {
        // Only the vertices of this temporary edge are used; they lie at the curve's own limits.
        BRepBuilderAPI_MakeEdge maker(c);
        AddVertexAtEnd(Shape(), i == 0 ? maker.Vertex1() : maker.Vertex2(), i);
      }
      v = StoredVertex(EdgeOc(), i);
    }
    if (i == 1 && closed) {
      m_ends[1] = m_ends[0];
      m_endHoldsRef[1] = false;
      break;
    }
    if (!v.IsNull()) FindOrCreateVertexNode(v, (unsigned char)i);
  }
  return wasFree;
}

void EdgeQv::SetCurve(Handle(Geom_Curve) & c) {
  if (c.IsNull()) return;
  const bool wasFree = PutCurve(c, nullptr);
  if (HasShape(m_ends[0]) && HasShape(m_ends[1])) {
    double t0 = 0.0, t1 = 0.0;
    // Vertices that existed before the call keep their positions and decide which part of the new
    // curve the edge covers.
    EndParameters(c, PointOf(m_ends[0]), PointOf(m_ends[1]), IsClosed(), t0, t1);
    BRep_Builder builder;
    builder.UpdateVertex(EndShape(m_ends[0], 0), t0, EdgeOc(), 0.01);
    builder.UpdateVertex(EndShape(m_ends[1], 1), t1, EdgeOc(), 0.01);
  }
  // Runs while the TShape is still free, as it may add to the edge; the former flag is restored
  // just after.
  InitEx(nullptr, false);
  Shape().TShape()->Free(wasFree);
  SetModifiedNow();
}

void EdgeQv::SetCurve(Handle(Geom_Curve) & c, SMat& start, SMat& end) {
  if (c.IsNull()) return;
  if (IsNull()) MakeShape(TopAbs_EDGE);
  const Handle(TopoDS_TShape) tshape = Shape().TShape();
  const bool wasFree = tshape->Free();
  tshape->Free(true);
  const SMat points[2] = {start, end};
  BRep_Builder builder;

  if (!m_ends[0] || !m_ends[1]) {
    for (int i = 0; i < 2; ++i) {
      // An end whose OCCT vertex exists keeps it (it is moved below); a second vertex at one end
      // would make the edge invalid.
      if (m_ends[i] || !StoredVertex(EdgeOc(), i).IsNull()) continue;
      TopoDS_Vertex v;
      builder.MakeVertex(v);
      builder.UpdateVertex(v, ToPnt(points[i]), 0.01);
      AddVertexAtEnd(Shape(), v, i);
    }
    // Vertices were added behind the node's back, so both ends are read afresh from the OCCT edge.
    Copy(Shape(), nullptr);
  }
  for (int i = 0; i < 2; ++i)
    if (HasShape(m_ends[i])) builder.UpdateVertex(m_ends[i]->VertexOc(), ToPnt(points[i]), 0.01);

  ClearCurves();
  builder.UpdateEdge(EdgeOc(), c, TopLoc_Location(), 0.001);
  double t0 = 0.0, t1 = 0.0;
  // The range comes from the given points, so an unlimited line needs no trimming here: a line
  // along x with points at x = 0 and x = 5 gets parameters 5 apart.
  EndParameters(c, start, end, IsClosed(), t0, t1);
  // OCCT reads the vertex's orientation to choose which limit to set, FORWARD for the first and
  // REVERSED for the last. On a closed edge the same vertex is thus used for both limits.
  if (HasShape(m_ends[0])) builder.UpdateVertex(EndShape(m_ends[0], 0), t0, EdgeOc(), 0.01);
  if (HasShape(m_ends[1])) builder.UpdateVertex(EndShape(m_ends[1], 1), t1, EdgeOc(), 0.01);

  InitEx(nullptr, false);
  tshape->Free(wasFree);
  SetModifiedNow();
}

void EdgeQv::SetCurve(Handle(Geom_Curve) & c, double* const range) {
  if (c.IsNull() || !range) return;
  const bool wasFree = PutCurve(c, range);
  // Also places the point-less vertices that PutCurve made for a given range, so it must come
  // before InitEx reads them.
  SetRange(range[0], range[1]);
  InitEx(nullptr, false);
  Shape().TShape()->Free(wasFree);
  SetModifiedNow();
}

void EdgeQv::ClearCurves() {
  if (IsNull()) return;
  auto* tedge = dynamic_cast<BRep_TEdge*>(EdgeOc().TShape().get());
  if (!tedge) return;
  // The list holds the 3D curve and the p-curves alike, so all of them go at once; the vertices
  // stay.
  tedge->ChangeCurves().Clear();
  tedge->Modified(true);
  SetModifiedNow();
}

Handle(Geom_Curve) EdgeQv::GetCurve() const {
  if (IsNull()) return Handle(Geom_Curve)();
  // A failure inside the adaptor is reported as "no curve", which callers test for anyway.
  try {
    return TopoDS_EdgeAdaptor::GetCurve(EdgeOc2());
  } catch (...) {
    return Handle(Geom_Curve)();
  }
}

bool EdgeQv::Is3DCurve() const { return !GetCurve().IsNull(); }

Range EdgeQv::GetRange() const {
  Range range = TopoDS_EdgeAdaptor::GetRange(EdgeOc2());
  if (!range.IsUnlimited()) return range;
  // Without a limited 3D range, the p-curve of side 0 serves, or that of side 1 if side 0 has
  // none. A p-curve range of 1e100 or more is no limit either, and then the unlimited range is
  // returned.
  double pr[2] = {0.0, 0.0};
  Handle(Geom2d_Curve) pc = GetPCurveCore(0, pr);
  if (pc.IsNull()) pc = GetPCurveCore(1, pr);
  if (!pc.IsNull() && pr[1] - pr[0] < 1e100) range.Set(pr[0], pr[1]);
  return range;
}

double EdgeQv::GetRangeLimit(unsigned char end) const {
  const Range range = GetRange();
  return end == 0 ? range.lower : range.upper;
}

bool EdgeQv::SetRange(double first, double last) {
  // Infinite limits and a backward range are refused; equal limits pass here, though the
  // interface's SetRange turns them down.
  if (first < -1e20 || last > 1e20 || first > last) return false;
  const bool moveVertices[2] = {true, true};
  const bool done = TopoDS_EdgeAdaptor::SetRange(EdgeOc(), Range(first, last), moveVertices);
  if (done) {
    // The adaptor works on the OCCT vertices; an end that has no node yet gets one afterwards.
    CreateVertices();
    SetModifiedNow();
  }
  return done;
}

void EdgeQv::UpdateRange() {
  if (!HasShape(m_ends[0]) || !HasShape(m_ends[1])) return;
  try {
    // Read on the stored edge: end 0's parameter is the start of the curve's range.
    const TopoDS_Edge forward = TopoDS::Edge(EdgeOc().Oriented(TopAbs_FORWARD));
    // EndShape gives the vertex the orientation of its end; on a closed edge this tells the start
    // parameter from the end parameter of one vertex. If OCCT raises, the catch below leaves the
    // range alone.
    const double t0 = BRep_Tool::Parameter(EndShape(m_ends[0], 0), forward);
    const double t1 = BRep_Tool::Parameter(EndShape(m_ends[1], 1), forward);
    // Parameters this close would shrink the range to almost nothing, so the stored range is kept.
    if (std::fabs(t0 - t1) < 0.001) return;
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(EdgeOc(), first, last);
    if (Double::IsEqual(t0, first, 1e-9) && Double::IsEqual(t1, last, 1e-9)) return;
    if (!curve.IsNull() && TopoDS_EdgeAdaptor::IsZeroLength(EdgeOc(), 0.001)) return;
    // The last argument `false` applies the range to the p-curves as well as to the 3D curve, so
    // both keep one parameter.
    BRep_Builder().Range(EdgeOc(), t0, t1, false);
    SetModifiedNow();
  } catch (...) {
  }
}

void EdgeQv::GetPoint(double t, SMat& out) const {
  gp_Pnt p(0.0, 0.0, 0.0);
  TopoDS_EdgeAdaptor::GetPoint(EdgeOc2(), t, p);
  out = ToSMat(p);
}

void EdgeQv::GetPointAt(double ratio, SMat& out) const {
  // Starts from the caller's value, so a point the adaptor does not set comes back unchanged;
  // GetPoint starts from the origin instead.
  gp_Pnt p = ToPnt(out);
  TopoDS_EdgeAdaptor::GetPointAt(EdgeOc2(), ratio, p);
  out = ToSMat(p);
}

void EdgeQv::GetTangentAt(double ratio, SMat& out) const {
  const Handle(Geom_Curve) curve = GetCurve();
  if (curve.IsNull()) return;
  gp_Pnt p;
  gp_Vec d1;
  // The first derivative is passed on as it is: it follows the curve's direction, not the edge's
  // orientation, and its length is not one.
  curve->D1(GetRange().GetPoint(ratio), p, d1);
  out.Set(d1.X(), d1.Y(), d1.Z());
}

unsigned char EdgeQv::GetFaceNormalsAt(double t, SMat* const normals) const {
  if (!m_sides[0]) return 0;
  auto* self = const_cast<EdgeQv*>(this);
  unsigned char n = 0;
  // Stops at the first empty side, so the count also tells which entries are filled: 1 means side
  // 0 only, 2 means both. `normals` may be null to get just the count.
  for (int side = 0; side < 2; ++side) {
    const FaceQv* face = m_sides[side];
    if (!face) break;
    const QV2D uv = face->GetEdgeUVparam(self, t);
    SMat normal;
    face->GetNormal(uv.x, uv.y, normal);
    if (normals) normals[side] = normal;
    ++n;
  }
  return n;
}

// ---- P-curves ----------------------------------------------------------------------------------

Handle(Geom2d_Curve) EdgeQv::GetPCurveCore(unsigned char side, double* const range) const {
  double own[2] = {0.0, 0.0};
  // The adaptor writes the range in any case, so a caller who does not want it gets a local place
  // for it.
  double* r = range ? range : own;
  if (IsNull() || side > 1 || !m_sides[side]) return Handle(Geom2d_Curve)();
  try {
    return TopoDS_EdgeAdaptor::GetPCurve(EdgeOc2(), m_sides[side]->FaceOc(), r);
  } catch (const Standard_Failure&) {
    return Handle(Geom2d_Curve)();
  }
}

Handle(Geom2d_Curve) EdgeQv::GetPCurve(unsigned char side, bool rebuild, double* const range) {
  // An index above 1, such as the 255 of AttachFace, means either side: side 0 first, then side 1
  // as stored.
  if (side > 1) {
    Handle(Geom2d_Curve) c = GetPCurve(0, rebuild, range);
    return c.IsNull() ? GetPCurveCore(1, range) : c;
  }
  Handle(Geom2d_Curve) c = GetPCurveCore(side, range);
  // Init can add a missing p-curve in its sixth step, so the p-curve is read a second time
  // afterwards.
  if (c.IsNull() && rebuild) {
    Init(nullptr);
    c = GetPCurveCore(side, range);
  }
  return c;
}

Handle(Geom2d_Curve) EdgeQv::GetPCurveFace(FaceQv* f, bool rebuild, double* range) {
  const int side = FindFace(f);
  if (side < 0) return Handle(Geom2d_Curve)();
  double own[2] = {0.0, 0.0};
  Handle(Geom2d_Curve) c = GetPCurve((unsigned char)side, rebuild, own);
  if (range) {
    range[0] = own[0];
    range[1] = own[1];
  }
  return c;
}

bool EdgeQv::IsPCurve(int side) const {
  if (IsNull()) return false;
  if (side < 0) {
    if (!GetPCurveCore(0, nullptr).IsNull() || !GetPCurveCore(1, nullptr).IsNull()) return true;
    // The OCCT edge can hold a p-curve for a face that is not attached to this node; the two sides
    // alone would miss it.
    return TopoDS_EdgeAdaptor::HasPCurve(EdgeOc2());
  }
  if (side <= 1 && !GetPCurveCore((unsigned char)side, nullptr).IsNull()) return true;
  return TopoDS_EdgeAdaptor::HasPCurve(EdgeOc2(), side);
}

ETri EdgeQv::IsPlanarFace(int side) const {
  // A negative side asks whether at least one face is planar. An undetermined side counts as not
  // planar here.
  if (side < 0) return IsPlanarFace(0) == ETri_True || IsPlanarFace(1) == ETri_True ? ETri_True : ETri_False;
  if (side > 1 || !m_sides[side] || m_sides[side]->IsNull()) return ETri_Undetermined;
  const Handle(Geom_Surface) s = BRep_Tool::Surface(m_sides[side]->FaceOc());
  if (s.IsNull()) return ETri_Undetermined;
  // Only the stored type counts: a plane wrapped in a trimmed surface answers ETri_False.
  return s->IsKind(STANDARD_TYPE(Geom_Plane)) ? ETri_True : ETri_False;
}

void EdgeQv::RemovePCurve(unsigned char side) {
  const Handle(Geom2d_Curve) c = GetPCurveCore(side, nullptr);
  if (c.IsNull() || IsNull()) return;
  TopoDS_EdgeAdaptor::RemovePCurve(EdgeOc(), c);
  SetModifiedNow();
}

void EdgeQv::AddLinearPCurve(int side) {
  if (!HasShape(m_ends[0]) || !HasShape(m_ends[1]) || m_ends[0]->IsSamePosition(m_ends[1], 1e-6)) return;
  if (side < 0) {
    AddLinearPCurve(0);
    AddLinearPCurve(1);
    return;
  }
  if (side > 1) return;
  Handle(Geom_Surface) s;
  TopLoc_Location L;
  if (!StoredSurface(m_sides[side], s, L)) return;
  const TopoDS_Face& face = m_sides[side]->FaceOc();
  const gp_Pnt2d uv0 = TopoDS_FaceAdaptor::GetVertexUV(face, m_ends[0]->VertexOc());
  const gp_Pnt2d uv1 = TopoDS_FaceAdaptor::GetVertexUV(face, m_ends[1]->VertexOc());
  // A vertex that does not project onto the surface gives no p-curve.
  if (uv0.X() < -1e306 || uv1.X() < -1e306) return;
  const gp_Vec2d d(uv0, uv1);
  // The line's direction has unit length, so its parameter is the distance in (u, v). From (0, 0)
  // to (3, 4) the length is 5, and the p-curve runs from 0 to 5.
  const double length = d.Magnitude();
  Handle(Geom2d_Curve) line = new Geom2d_Line(uv0, gp_Dir2d(d));  // a zero length raises
  Handle(Geom2d_Curve) pcurve = new Geom2d_TrimmedCurve(line, 0.0, length, true, true);
  BRep_Builder().UpdateEdge(EdgeOc(), pcurve, s, L, 0.001, uv0, uv1);
  SetModifiedNow();
}

bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) & c, Handle(Geom_Surface) & s, Range* range) {
  if (s.IsNull() || c.IsNull() || IsNull()) return false;
  const int found = FindSurface(s);
  if (found < 0) return false;
  const unsigned char side = (unsigned char)found;
  FaceQv* face = m_sides[side];
  Handle(Geom_Surface) stored;  // s itself; L places it
  TopLoc_Location L;
  StoredSurface(face, stored, L);
  // With the 3D curve gone, InitEx at the end builds a new one from the p-curve, so the two agree.
  // The range is then sought in three ways: the one given, the projected vertices, or the face's
  // rectangle.
  TopoDS_EdgeAdaptor::Remove3DCurves(EdgeOc());

  Range use;
  bool haveRange = false;
  if (range) {
    use = *range;
    haveRange = true;
  } else if (HasShape(m_ends[0]) && HasShape(m_ends[1])) {
    const SMat p0 = PointOf(m_ends[0]);
    const SMat p1 = PointOf(m_ends[1]);
    // Ends that coincide on a surface closed in neither direction would project to one point and
    // give an empty range, so this way is skipped for them.
    if (!(SMat::IsSame(p0, p1, 0.01, false) && !s->IsUClosed() && !s->IsVClosed())) {
      // The points are projected in the surface's own placement.
      const gp_Trsf toLocal = L.Transformation().Inverted();
      double t[2] = {0.0, 0.0};
      bool projected = true;
      const SMat points[2] = {p0, p1};
      for (int i = 0; i < 2 && projected; ++i) {
        double uv[2] = {0.0, 0.0};
        const SMat local = ToSMat(ToPnt(points[i]).Transformed(toLocal));
        const double d = SurfaceAdaptor::GetPointDistance(s, local, nullptr, uv);
        // A failed projection answers a negative distance: it ends the search like a far one.
        double dist = 1e307;
        const QV2D at{uv[0], uv[1]};
        projected =
            d >= 0.0 && d < 0.0001 && Geom2d_CurveAdaptor::GetNearestPoint(c, at, nullptr, &t[i], &dist) && dist < 0.01;
      }
      if (projected) {
        // A backward range on a periodic curve goes once round: with period 6.283, parameters 5
        // and 1 become 5 and 7.283.
        if (t[0] - 1e-10 > t[1] && c->IsPeriodic()) t[1] += c->Period();
        use = Range(t[0], t[1]);
        haveRange = use.IsValid();
      }
    }
  }
  if (!haveRange) {
    if (!face) return false;
    // Last resort: the part of the curve that lies inside the face's parameter rectangle.
    use = Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(face->GetSurfaceRange(true), c);
    haveRange = !use.IsEmpty();
  }

  BRep_Builder builder;
  if (!haveRange) {
    // With no range known the p-curve is stored as it is, and the vertices stay where they are.
    builder.UpdateEdge(EdgeOc(), c, s, L, 0.001);
  } else {
    const gp_Pnt2d uvA = c->Value(use.lower);
    const gp_Pnt2d uvB = c->Value(use.upper);
    builder.UpdateEdge(EdgeOc(), c, s, L, 0.001, uvA, uvB);
    const gp_Pnt PA = SurfacePoint(s, L, uvA.X(), uvA.Y());
    const gp_Pnt PB = SurfacePoint(s, L, uvB.X(), uvB.Y());
    if (HasShape(m_ends[0])) builder.UpdateVertex(m_ends[0]->VertexOc(), PA, 0.01);
    // The vertices move to where the p-curve begins and ends on the surface. If both points
    // coincide, as for a full circle, the edge gets one vertex for both ends.
    if (PA.Distance(PB) >= 1e-8) {
      if (HasShape(m_ends[1])) builder.UpdateVertex(m_ends[1]->VertexOc(), PB, 0.01);
    } else {
      CloseEdge();
    }
    TopoDS_EdgeAdaptor::SetPCurveRange(EdgeOc(), face->FaceOc(), use.lower, use.upper);
  }
  // InitEx does nothing for a node that counts as up to date, so the change is marked before the
  // call.
  SetModifiedNow();
  InitEx(nullptr, false);
  return true;
}

bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) & c, Handle(Geom_Surface) & s, double* const uv) {
  if (c.IsNull() || s.IsNull() || IsNull()) return false;
  // A surface not found gives -1, which the cast turns into 255; the call below refuses that side.
  return SetPCurve(c, (unsigned char)FindSurface(s), uv, true);
}

bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) & c, unsigned char side, double* const uv, bool reinit) {
  if (side > 1 || c.IsNull() || IsNull()) return false;
  // A side without a face or surface has nowhere to put the p-curve: nothing changes.
  Handle(Geom_Surface) s;
  TopLoc_Location L;
  if (!StoredSurface(m_sides[side], s, L)) return false;
  RemovePCurve(side);
  // The new p-curve is tested against the 3D curve while that is still there. If they agree the 3D
  // curve is kept; otherwise it is dropped, to be rebuilt from the p-curve.
  if (Is3DCurve() && !IsValidPCurve(c, side, false)) TopoDS_EdgeAdaptor::Remove3DCurves(EdgeOc());
  BRep_Builder builder;
  if (uv) {
    builder.UpdateEdge(EdgeOc(), c, s, L, 0.001, gp_Pnt2d(uv[0], uv[1]), gp_Pnt2d(uv[2], uv[3]));
    if (HasShape(m_ends[0])) builder.UpdateVertex(m_ends[0]->VertexOc(), SurfacePoint(s, L, uv[0], uv[1]), 0.01);
    if (HasShape(m_ends[1])) builder.UpdateVertex(m_ends[1]->VertexOc(), SurfacePoint(s, L, uv[2], uv[3]), 0.01);
  } else {
    builder.UpdateEdge(EdgeOc(), c, s, L, 0.001);
  }
  SetModifiedNow();
  // With `reinit` false the caller must run Init itself, as a dropped 3D curve is not rebuilt
  // until then.
  if (reinit) InitEx(nullptr, false);
  return true;
}

// ---- Other queries -----------------------------------------------------------------------------

bool EdgeQv::IsDegenerated() const { return TopoDS_EdgeAdaptor::IsDegenerated(EdgeOc2()); }

// One vertex node at both ends. Two missing ends compare equal as well, so an edge without
// vertices also counts as closed.
bool EdgeQv::IsClosed() const { return m_ends[0] == m_ends[1]; }

ETri EdgeQv::IsClosedGeometrically(double tol) const {
  if (IsClosed()) return ETri_True;
  // Two separate vertex nodes can lie at one place; this is what tells geometric closure from
  // IsClosed.
  if (!HasShape(m_ends[0]) || !HasShape(m_ends[1])) return ETri_Undetermined;
  return m_ends[0]->GetDist(m_ends[1]) < tol ? ETri_True : ETri_False;
}

bool EdgeQv::IsSeam(const EdgeQv* other) const {
  if (!other) return false;
  // Points are paired by ratio, so edges running in opposite directions do not match unless their
  // points happen to coincide. Only start, middle and end are compared.
  for (double ratio : {0.0, 0.5, 1.0}) {
    SMat p, q;
    GetPointAt(ratio, p);
    other->GetPointAt(ratio, q);
    if (!SMat::IsSame(p, q, 1e-5, false)) return false;
  }
  return true;
}

bool EdgeQv::IsVisible(const Frame& f, SMat& dir) const {
  SMat local = dir;
  f.ToLocalVector(local);
  auto* self = const_cast<EdgeQv*>(this);
  for (const FaceQv* face : m_sides) {
    if (!face) continue;
    Ray normal;
    face->GetEdgeNormalRatio(self, 0.5, normal);
    // Negative means the face's normal points against `dir`: a normal of (0, 0, 1) with a
    // direction of (0, 0, -1) gives -1 and is visible, while a face seen edge-on gives 0 and is
    // not. Only the middle of the edge is tested.
    if (normal.direction.Prod(local) < -0.01) return true;
  }
  return false;
}

bool EdgeQv::IsIntersectionEstimation(const Frame& f, BoxOriented& box) const {
  const double size = TopoDS_EdgeAdaptor::GetSizeEstim(EdgeOc2());
  const double m = box.GetBox().GetCrossSizeMin(2);
  if (!(m > 0.01)) return false;
  // Example: an edge of size 10 and a box 2 across give int(15.7) + 1 = 16 samples, with ratios
  // from 0 to 0.9375. The far end is not sampled, and a box of 0.01 or less is refused above,
  // which bounds the count.
  const int n = int(size * 3.14159265358979 / m) + 1;
  const double step = 1.0 / n;
  double ratio = 0.0;
  for (int k = 0; k < n; ++k, ratio += step) {
    SMat p;
    GetPointAt(ratio, p);
    f.ToGlobal(p);
    if (box.IsIn(p, true, 1e-10)) return true;
  }
  return false;
}

void EdgeQv::CopyOcShapes(EdgeQv* other) {
  if (!other) return;
  AssignShape(other->Shape());
  // Ends are paired by index, so both edges have to run the same way.
  for (int end = 0; end < 2; ++end)
    if (m_ends[end] && other->m_ends[end]) m_ends[end]->CopyAttributes(other->m_ends[end]->Shape());
  SetModifiedNow();
}

void EdgeQv::Update() {
  if (!m_ends[0] || !m_ends[1]) return;
  // The ends follow the stored orientations, whatever the orientation the edge has in its wire.
  for (TopExp_Explorer ex(Shape().Oriented(TopAbs_FORWARD), TopAbs_VERTEX); ex.More(); ex.Next()) {
    const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
    const int end = EndOfStored(v.Orientation());
    if (end >= 0) m_ends[end]->SetShape(v);
  }
  SetModifiedNow();
}

void EdgeQv::InitEx(ShapeQv* parent, bool) {
  // 1. Missing ends from the OCCT edge.
  if (!IsInitOK()) {
    // Copy drops existing ends, so it is used only if both are missing; a single missing end is
    // filled on its own and the present one stays.
    if (!m_ends[0] && !m_ends[1]) {
      Copy(Shape(), parent);
    } else if (!IsNull()) {
      const unsigned char missing = m_ends[0] ? 1 : 0;
      const TopoDS_Vertex v = StoredVertex(EdgeOc(), missing);
      if (!v.IsNull()) FindOrCreateVertexNode(v, missing);
    }
  }
  // 2. Nothing to make consistent without both ends and a shape, or when up to date.
  if (!IsValidMin() || IsNull() || IsUpToDate()) return;

  // 3. to 5. The 3D curve.
  Handle(Geom_Curve) curve = GetCurve();
  if (!curve.IsNull()) {
    // An existing 3D curve is kept; only its range is fitted to the vertices' parameters.
    UpdateRange();
  } else if (IsPCurve(-1)) {
    BRepLib::BuildCurves3d(EdgeOc(), 1e-5, GeomAbs_C1, 14, 0);
  } else {
    bool buildLine = true;
    // A straight 3D line would leave a curved face, so there a line in (u, v) is tried first and
    // the 3D curve is built from it. With at least one planar face, or no face on side 0, the 3D
    // line is used.
    if (m_sides[0] && IsPlanarFace(-1) != ETri_True) {
      AddLinearPCurve(-1);
      if (IsPCurve(-1)) {
        BRepLib::BuildCurves3d(EdgeOc(), 1e-5, GeomAbs_C1, 14, 0);
        buildLine = false;
      }
    }
    if (buildLine) {
      const SMat p0 = PointOf(m_ends[0]);
      const SMat p1 = PointOf(m_ends[1]);
      SMat direction = p1 - p0;
      // Coinciding ends give no direction for a line, so the edge stays without a curve and the
      // remaining steps are skipped.
      if (!direction.Normalize(1e-10)) return;
      if (!(m_sides[0] && IsPlanarFace(-1) != ETri_True)) {
        curve = new Geom_Line(ToPnt(p0), gp_Dir(direction[0], direction[1], direction[2]));
        BRep_Builder builder;
        builder.UpdateEdge(EdgeOc(), curve, TopLoc_Location(), 0.001);
        // The line starts at end 0 and has a unit direction, so parameters are distances: ends at
        // (0, 0, 0) and (3, 4, 0) get 0 and 5.
        builder.UpdateVertex(EndShape(m_ends[0], 0), 0.0, EdgeOc(), 0.01);
        builder.UpdateVertex(EndShape(m_ends[1], 1), p0.Dist(p1), EdgeOc(), 0.01);
      }
    }
  }

  // 6. Missing p-curves on the side faces.
  for (unsigned char side = 0; side < 2; ++side) {
    const FaceQv* face = m_sides[side];
    if (!face || face->IsNull()) continue;
    bool hasPCurve = false;
    try {
      hasPCurve = !TopoDS_EdgeAdaptor::GetPCurve(EdgeOc(), face->FaceOc()).IsNull();
    } catch (const Standard_Failure&) {
    }
    if (hasPCurve) continue;
    if (curve.IsNull()) return;
    try {
      // A projected p-curve can miss the 3D curve, so it is checked at once and removed if they
      // disagree. A raise leaves the side without one and goes on.
      if (ShapeFix_Edge().FixAddPCurve(EdgeOc(), face->FaceOc(), false, 0.0) && !IsValidPCurve(side, false)) {
        RemovePCurve(side);
        OutputDebugStringA("Removed Invalid PCurve created by FixAddPCurve()\n");
      }
    } catch (const Standard_Failure&) {
    }
  }

  // 7.
  ShapeQv::Init(parent);
}

// ---- Validation --------------------------------------------------------------------------------

bool EdgeQv::IsValidMin() const { return m_ends[0] && m_ends[1]; }

bool EdgeQv::IsValid2(bool checkOrientation) const {
  const TopoDS_Edge& edge = EdgeOc2();
  // Without both vertices the checks below have nothing to compare, so having a shape is enough.
  if (!m_ends[0] && !m_ends[1]) return !IsNull();
  if (!IsValidMin()) {
    PushError(m_ends[0] ? "Null vertex 1" : "Null vertex 0");
    return false;
  }
  if (m_sides[0] && m_sides[1] == m_sides[0]) {
    PushError("Error: Same face on both sides of edge");
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    const VertexQv* v = m_ends[i];
    if (v->IsNull()) {
      PushError(("Null shape in vertex " + std::to_string(i)).c_str());
      return false;
    }
    const TopoDS_Vertex own = StoredVertex(edge, i);
    if (own.IsNull() || !v->IsSame(own)) {
      PushError(("Cant find shape of vertex " + std::to_string(i)).c_str());
      return false;
    }
    if (GetEntity() && !v->GetEntity()) return false;
  }
  // A degenerated edge is a single point in space and needs no 3D curve, so the curve checks are
  // skipped.
  if (IsDegenerated()) return ShapeQv::IsValid();
  if (TopoDS_EdgeAdaptor::GetCurve(edge).IsNull()) {
    PushError("No 3D curve");
    return false;
  }
  const Range range = GetRange();
  if (range.IsUnlimited()) {
    PushError("Unlimited range ");
    return false;
  }
  if (!IsValidPCurve(0, true) || !IsValidPCurve(1, true)) return false;
  for (int i = 0; i < 2; ++i) {
    const SMat p = PointOf(m_ends[i]);
    SMat q;
    GetPoint(range.GetLimit(i), q);
    if (p.DistMax(q) <= 0.001) continue;
    std::string message = "Vertex end " + std::to_string(i) + " (" + Text(p) + ") does not coinside with end " +
                          std::to_string(i) + " (" + Text(q) + ") of the curve";
    // If the curve's start lies on vertex 1 instead of vertex 0, the curve probably runs
    // backwards, and the message says so.
    if (i == 0 && PointOf(m_ends[1]).DistMax(q) < 0.001)
      message += " Vertices and curve seem to have opposite orientation. ";
    PushError(message.c_str());
    return false;
  }
  if (checkOrientation && !IsValidOrientation()) return false;
  return ShapeQv::IsValid();
}

bool EdgeQv::IsValidPCurve(unsigned char side, bool report) const {
  const FaceQv* face = side < 2 ? m_sides[side] : nullptr;
  // A missing face, or one without a surface, has no p-curve to check and passes.
  if (!face || !face->IsSurface()) return true;
  const Handle(Geom2d_Curve) c = TopoDS_EdgeAdaptor::GetPCurve(EdgeOc2(), face->FaceOc());
  if (c.IsNull()) {
    if (report) PushError(("No p-curve for face " + std::to_string(side)).c_str());
    return false;
  }
  return IsValidPCurve(c, side, report);
}

// Both curves are evaluated at the same parameter, so it is not enough that they trace one path:
// they must run along it at the same pace.
bool EdgeQv::IsValidPCurve(const Handle(Geom2d_Curve) & c, unsigned char side, bool report) const {
  const FaceQv* face = side < 2 ? m_sides[side] : nullptr;
  if (!face || !face->IsSurface()) return true;
  if (c.IsNull()) return false;
  const Range r = GetRange();
  const gp_Pnt2d a = c->Value(r.lower);
  const gp_Pnt2d b = c->Value(r.upper);
  const gp_Pnt2d m = c->Value(r.GetPoint(0.5));
  const double length = a.Distance(m) + m.Distance(b);
  // The tolerance at the ends grows with the p-curve's rough length in (u, v), measured over the
  // midpoint: length 0.5 gives 0.005, length 10 gives 0.05.
  const double tol = std::max(1.0, length) * 0.005;
  const std::string head = "p-curve and 3D curve are out of synch for face " + std::to_string(side) + ". Face hash " +
                           std::to_string(face->GetHash());
  auto points = [&](double t, SMat& p, SMat& q) {
    GetPoint(t, p);
    const gp_Pnt2d uv = c->Value(t);
    face->GetPoint(uv.X(), uv.Y(), q);
  };
  for (int i = 0; i < 2; ++i) {
    const double t = r.GetLimit(i);
    SMat p, q;
    points(t, p, q);
    if (p.DistMax(q) <= tol) continue;
    if (report)
      PushError((head + ". End " + std::to_string(i) + " of 3D curve (" + Text(p) + ") at u=" + Fixed(t) +
                 " is different from (" + Text(q) + ") obtained via pcurve at same u. Try defining both")
                    .c_str());
    return false;
  }
  // A point inside the range catches a p-curve that meets both ends but strays between them. The
  // limit here is a fixed 0.001, tighter than at the ends.
  const double t = r.GetPoint(0.10345);
  SMat p, q;
  points(t, p, q);
  if (p.DistMax(q) > 0.001) {
    if (report)
      PushError((head + " at u=" + Fixed(t) + " 3D curve: (" + Text(p) + "). Via pcurve: (" + Text(q) +
                 "). Try defining both")
                    .c_str());
    return false;
  }
  return true;
}

bool EdgeQv::IsValidOrientation() const {
  if (IsDegenerated()) return true;
  for (int side = 0; side < 2; ++side) {
    const FaceQv* face = m_sides[side];
    if (!face) continue;
    if (face->FindEdge(this).first < 0) return false;
    const ETri rev = face->IsEdgeReversed(this);
    if (rev == ETri_Undetermined) continue;
    // The same rule by which AttachFace chooses the side: side 0 runs with the edge, side 1
    // against it.
    if (rev != (side == 0 ? ETri_False : ETri_True)) return false;
    if (IsClosed()) continue;
    const NPair a = face->FindVertex(m_ends[0]);
    const NPair b = face->FindVertex(m_ends[1]);
    if (a.first < 0 || b.first < 0 || a.first != b.first || a.first >= face->GetWireCount()) return false;
    const WireQv* wire = face->GetWire(a.first);
    if (!wire) return false;
    const int n = wire->GetVertexCount();
    // The wire's vertices are taken as a ring. With 4 vertices and end 0 at index 3, end 1 is
    // expected at index 0 for a forward edge and at index 2 for a reversed one.
    const int expected = ZGroup::Factorize(n, a.second + (rev == ETri_True ? -1 : 1));
    if (b.second != expected) return false;
  }
  return true;
}

}  // namespace QV
