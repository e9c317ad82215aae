#include "shape/nodes/WireQv.h"

#include <algorithm>
#include <string>

#include <BRepCheck_Edge.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_ListOfPointRepresentation.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/SMat.h"
#include "host/model/StateGeom.h"
#include "host/planar/Range2D.h"
#include "interfaces/IBRepWire_QV.h"
#include "shape/convert/EdgeSequenceSampling.h"
#include "shape/convert/Geom2d_CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NodeMap.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/Wire2dQv.h"

namespace QV {

namespace {

// Vertices closer than this are one position (the wire builder's closing test).
constexpr double kSamePosition = 1e-6;
// Tolerance of the face normal at an edge's start (10^4 x 1e-10).
constexpr double kNormalTol = 1e-6;
// Tolerance of the p-curve crossings with the parameter rectangle's sides.
constexpr double kCrossingTol = 1e-6;
// Passes of the edge index map clean-up in RemoveEdge.
constexpr int kMapErasePasses = 50;

template <class T>
void AddRefAll(const std::vector<T*>& list) {
  for (T* node : list)
    if (node) node->AddRef();
}

// The wire builder's messages go to the host error state as they are.
void PushBuilderError(const char* text) { theState.PushError(text, false, false); }

// The first key that names the edge, -1 when none.
int16_t FindMapKey(const EdgeIndexMapQv& map, const EdgeQv* edge) {
  for (const auto& entry : map)
    if (entry.second == edge) return entry.first;
  return -1;
}

// Enters each edge under the OCCT edge number recorded for it (edges without one are left out).
void RecordNumbers(const std::map<EdgeQv*, int16_t>& numbers, const std::vector<EdgeQv*>& edges, EdgeIndexMapQv& map) {
  for (EdgeQv* e : edges) {
    const auto it = numbers.find(e);
    if (it != numbers.end()) map[it->second] = e;
  }
}

// Whether every point representation that the vertex keeps on the face's stored surface, at the
// face's location, lies within the larger of the two tolerances of the vertex's point.
bool IsVertexOnFace(const TopoDS_Vertex& vertex, const TopoDS_Face& face) {
  const Handle(BRep_TVertex) tvertex = Handle(BRep_TVertex)::DownCast(vertex.TShape());
  if (tvertex.IsNull()) return false;
  TopLoc_Location faceLocation;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, faceLocation);
  if (surface.IsNull()) return true;
  // Point representations are stored relative to the vertex's own location.
  const TopLoc_Location onSurface = faceLocation.Predivided(vertex.Location());
  const gp_Pnt point = BRep_Tool::Pnt(vertex);
  const double tol = std::max(BRep_Tool::Tolerance(vertex), BRep_Tool::Tolerance(face));
  for (const Handle(BRep_PointRepresentation) & rep : tvertex->Points()) {
    if (!rep->IsPointOnSurface(surface, onSurface)) continue;
    const gp_Pnt p = surface->Value(rep->Parameter(), rep->Parameter2()).Transformed(faceLocation.Transformation());
    if (p.Distance(point) > tol) return false;
  }
  return true;
}

// A new node for the apex vertex of a wire whose every edge is degenerated. The wire's assembly
// shell lists it, and that list never gives its references back, so the node stays alive as the
// counting rules keep it; made in a function of its own so that the leak suppressions of the
// sanitizer build can name this allocation and no other.
VertexQv* NewApexVertexNode(const TopoDS_Vertex& v, ShellQv* assembly, WireQv* wire) {
  return static_cast<VertexQv*>(ShapeQv::Create(v, assembly, wire));
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

WireQv::WireQv() : ShapeQv(ShapeType_Wire) {}

WireQv::WireQv(bool makeShape) : ShapeQv(ShapeType_Wire) {
  if (makeShape) MakeShape(TopAbs_WIRE);
}

WireQv::WireQv(const WireQv& other)
    : ShapeQv(other),
      m_vertices(other.m_vertices),
      m_edges(other.m_edges),
      m_face(other.m_face),
      m_splitLink(other.m_splitLink ? new WireSplitLink(*other.m_splitLink) : nullptr),
      m_edgeIndexMap(other.m_edgeIndexMap ? new EdgeIndexMapQv(*other.m_edgeIndexMap) : nullptr) {
  AddRefAll(m_vertices);
  AddRefAll(m_edges);
}

WireQv& WireQv::operator=(const WireQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  AddRefAll(other.m_vertices);
  AddRefAll(other.m_edges);
  ReleaseAll(m_vertices);
  ReleaseAll(m_edges);
  m_vertices = other.m_vertices;
  m_edges = other.m_edges;
  m_face = other.m_face;
  delete m_splitLink;
  m_splitLink = other.m_splitLink ? new WireSplitLink(*other.m_splitLink) : nullptr;
  delete m_edgeIndexMap;
  m_edgeIndexMap = other.m_edgeIndexMap ? new EdgeIndexMapQv(*other.m_edgeIndexMap) : nullptr;
  return *this;
}

WireQv::~WireQv() {
  BeginDestruction();
  WireQv::Clear();
}

void WireQv::Clear() {
  ReleaseAll(m_edges);
  ReleaseAll(m_vertices);
  delete m_splitLink;
  m_splitLink = nullptr;
  delete m_edgeIndexMap;
  m_edgeIndexMap = nullptr;
  SetModifiedNow();
}

// ---- Node virtual operations -------------------------------------------------------------------

bool WireQv::Execute(const char* command, Dictionary* dict) {
  if (!command) return ShapeQv::Execute(command, dict);
  const std::string c = command;
  if (c == "WireQv_GetFirstVertex") {
    if (dict && IsApex()) dict->SetPointer("VertexQv", m_vertices.front());
    return true;
  }
  if (c == "SampleWire") {
    if (!dict) return false;
    const double deflection = dict->GetDouble("Deflection");
    if (deflection >= 1e306) return false;
    int nEdges = 0;
    int* sizes = nullptr;
    int total = 0;
    double length = 0.0;
    double** samples = ShapeAdaptor::SampleWire(this, deflection, nEdges, sizes, total, &length);
    if (!samples || !sizes || total < 2) {
      // Nothing is handed out, so nothing is left for the caller to free.
      FreeEdgeSamples(samples, nEdges, sizes);
      return false;
    }
    dict->SetPointer("Sampling", samples);
    dict->SetInt("nEdges", nEdges);
    dict->SetPointer("pnSizes", sizes);
    dict->SetInt("nTotalPoints", total);
    dict->SetDouble("Length", length);
    return true;
  }
  return ShapeQv::Execute(command, dict);
}

bool WireQv::IsEmpty() const { return m_edges.empty(); }

bool WireQv::RemoveSubShape(ShapeQv* sub) {
  if (!sub) return false;
  if (auto* vertex = dynamic_cast<VertexQv*>(sub)) {
    const int i = FindVertex(vertex);
    if (i < 0) return false;
    ForgetAt(m_vertices, size_t(i));
  } else if (auto* edge = dynamic_cast<EdgeQv*>(sub)) {
    const int i = FindEdge(edge);
    if (i < 0) return false;
    ForgetAt(m_edges, size_t(i));
  } else {
    return false;
  }
  return ShapeQv::RemoveSubShape(sub);
}

void WireQv::AttachEntity(Entity* entity) {
  ShapeQv::AttachEntity(entity);
  for (EdgeQv* e : m_edges) e->AttachEntity(entity);
  for (VertexQv* v : m_vertices) v->AttachEntity(entity);
}

uint64_t WireQv::UpdateModifiedTime() {
  for (EdgeQv* e : m_edges) UpdateModified(e->UpdateModifiedTime());
  return GetTimeModified();
}

bool WireQv::IsInitOK() {
  return !m_edges.empty() || !m_vertices.empty() || IsNull() || ShapeAdaptor::IsEmpty(Shape());
}

bool WireQv::IsSameGeometricaly(const ShapeQv* other, double tol) const {
  const auto* wire = dynamic_cast<const WireQv*>(other);
  if (!wire) return false;
  if (wire == this || IsSame(wire)) return true;
  if (wire->m_edges.size() != m_edges.size()) return false;
  for (size_t i = 0; i < m_edges.size(); ++i)
    if (!m_edges[i]->IsSameGeometricaly(wire->m_edges[i], tol)) return false;
  return true;
}

bool WireQv::IsValid() const {
  if (FindDuplicatePair(m_edges).first >= 0) {
    PushError("Found duplicated edges in ");
    return false;
  }
  if (FindDuplicatePair(m_vertices).first >= 0) {
    PushError("Found duplicated vetices in ");
    return false;
  }
  if (m_edges.empty()) return true;
  if (m_edgeIndexMap && m_edgeIndexMap->size() > m_edges.size()) {
    PushError("Internal error: Stale edges in map ");
    return false;
  }
  auto fail = [this](const std::string& text) {
    PushError(text.c_str());
    return false;
  };
  const int n = GetEdgeCount();
  const EdgeQv* prev = n > 1 && IsClosed() ? m_edges.back() : nullptr;
  for (int i = 0; i < n; ++i) {
    EdgeQv* edge = m_edges[size_t(i)];
    const std::string si = std::to_string(i);
    if (edge->IsNull()) return fail("Null shape in edge " + si);
    if (!m_splitLink && !ShapeAdaptor::IsChild(Shape(), edge->Shape())) return fail("Cant find shape of edge " + si);
    if (m_vertices.empty()) break;
    // A vertex list shorter than the edge list has no vertex i: that vertex is not an end.
    const VertexQv* vertex = i < GetVertexCount() ? m_vertices[size_t(i)] : nullptr;
    if (vertex && vertex->IsNull()) return fail("Null shape in vertex " + si);
    if (!vertex || edge->FindVertex(vertex) < 0) return fail("Vertex " + si + "was not found in edge " + si);
    if (!edge->IsValid2(false)) return fail("Invalid edge " + si);
    if (prev) {
      const int s = edge->FindSharedVertex(prev);
      if (s < 0) return fail("Edge " + si + " is not linked via a shared vertex to edge " + std::to_string(i - 1));
      if (edge->GetVertex((unsigned char)s) != vertex && n > 2)
        return fail("Inconsistent internal structure: Edge " + si + " does not have vertex " + si);
    }
    if (m_face && !IsEdgeOnSurface(edge)) return fail("Edge " + si + " does not lie on the surface");
    prev = edge;
  }
  for (int j = 0; j < n; ++j)
    if (!m_edges[size_t(j)]->IsValidOrientation())
      return fail("Edge " + std::to_string(j) + " has incorrect orientation relative to its adjacent faces");
  if (!m_face) return IsValidEx(false);
  if (m_face->FindWire(this) < 0)
    return fail("Parent face hash=" + std::to_string(m_face->GetHash()) + " does not have this wire as a child");
  const TopoDS_Face& face = m_face->FaceOc();
  for (int k = 0; k < GetVertexCount(); ++k) {
    const VertexQv* vertex = m_vertices[size_t(k)];
    if (face.IsNull()) break;
    if (vertex->IsNull() || !IsVertexOnFace(vertex->VertexOc(), face))
      return fail("Vertex " + std::to_string(k) + " is not located on the face");
  }
  return IsValidEx(false);
}

void WireQv::ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) {
  const UniqueListing listing(out);
  if (type < ShapeType_Wire) return;
  if (type == ShapeType_Wire) {
    AddUnique(out, this);
    return;
  }
  if (type == ShapeType_All) AddUnique(out, this);
  for (EdgeQv* e : m_edges) e->ListSubShapes(type, out);
}

ShapeQv::EInitResult WireQv::Init(ShapeQv* parent) {
  if (!IsInitOK()) Copy(Shape(), parent);
  if (m_face)
    for (EdgeQv* e : m_edges) e->AttachFace(m_face);
  for (EdgeQv* e : m_edges) e->InitEx(this, true);
  ShapeQv::Init(parent);
  return InitDone;
}

void WireQv::Copy(const TopoDS_Shape& shape, ShapeQv* parent) {
  // The shape may be the node's own: keep it while the node is cleared.
  const TopoDS_Shape source = shape;
  Clear();
  if (!GetAssembly())
    CheckAssemblyStandalone();
  else if (OwnsAssembly())
    if (ShellQv* own = GetAssemblyShell(false)) own->RemoveAll();

  const TopoDS_Wire& wire = TopoDS::Wire(source);
  SetShape(wire);
  ShellQv* assembly = GetAssemblyShell(true);
  // Only a face can own a wire; another parent (a compound) is no face of it.
  if (auto* face = dynamic_cast<FaceQv*>(parent)) m_face = face;

  const bool closed = wire.TShape()->Closed();
  const int count = ShapeAdaptor::GetCount(wire, TopAbs_EDGE);
  bool skippedDegenerated = false;
  int explored = 0;
  BRepTools_WireExplorer ex;
  if (m_face && !m_face->IsNull())
    ex.Init(wire, m_face->FaceOc());
  else
    ex.Init(wire);
  for (int i = 0; ex.More(); ex.Next(), ++i) {
    ++explored;
    const TopoDS_Edge& explored_edge = ex.Current();
    if (BRep_Tool::Degenerated(explored_edge)) {
      skippedDegenerated = true;
      continue;
    }
    EdgeQv* node = assembly ? assembly->FindEdge(explored_edge, false) : nullptr;
    bool ownsCreation = false;
    if (node) {
      node->SetShape(explored_edge);
    } else {
      node = static_cast<EdgeQv*>(ShapeQv::Create(explored_edge, assembly, this));
      if (assembly)
        assembly->ListEdge(node, false);  // the creation reference goes to the shell's list
      else
        ownsCreation = true;
    }
    int k;
    if (m_vertices.empty() || m_edges.empty() || node->IsClosed()) {
      k = explored_edge.Orientation() != TopAbs_FORWARD ? 1 : 0;
    } else {
      k = node->FindSharedVertex(m_edges.back());
      if (k < 0) k = 0;
    }
    AddUniqueRef(m_edges, node);
    if (ownsCreation) node->Release();  // the wire's own reference stays
    if (!m_vertices.empty() && !node->IsClosed() && node->GetVertex((unsigned char)k) == m_vertices.front()) k = 1 - k;
    ListVertex(node->GetVertex((unsigned char)k), true);
    if (!closed && i == count - 1) ListVertex(node->GetVertex((unsigned char)(1 - k)), true);
    if (m_face) node->SetFace((unsigned char)k, m_face);
  }

  if (m_edges.empty() && explored > 0) {
    // Every edge is degenerated: the wire is the apex vertex alone.
    TopExp_Explorer first(wire, TopAbs_EDGE);
    TopoDS_Vertex v;
    TopoDS_EdgeAdaptor::GetVertex(TopoDS::Edge(first.Current()), 0, v);
    if (!v.IsNull()) {
      // The vertex may already have its node in the assembly: one node per OCCT vertex.
      VertexQv* node = assembly ? assembly->FindVertex(v) : nullptr;
      if (node) {
        ListVertex(node, true);
      } else {
        node = NewApexVertexNode(v, assembly, this);
        ListVertex(node, true);
        node->Release();  // the lists hold their own references
      }
    }
  }
  if (skippedDegenerated && !m_splitLink) BuildMap();
  SetModifiedNow();
}

void WireQv::CopyAttributes(const TopoDS_Shape& shape) {
  const TopoDS_Wire& wire = TopoDS::Wire(shape);
  const TopoDS_Shape old = Shape();
  SetShape(wire);
  if (GetEntity()) AttachEntity(GetEntity());
  if (IsApex()) {
    // No edge node reaches the apex vertex: it takes its vertex of the wire itself.
    VertexQv* apex = m_vertices.front();
    for (TopExp_Explorer ex(wire, TopAbs_VERTEX); ex.More(); ex.Next())
      if (apex->IsPartner(ex.Current())) {
        apex->CopyAttributes(ex.Current());
        break;
      }
    return;
  }
  // The same OCCT wire in a new placement lists its edges in the same order: the old wire walked
  // alongside names the node of each edge by its old shape (or by its new one, where another wire
  // of the node has placed it already), also where the wire uses one TShape twice (an edge and a
  // placed copy of it), which the TShape alone would give to one node.
  TopExp_Explorer previous;
  if (old.TShape() == wire.TShape()) previous.Init(old, TopAbs_EDGE);
  int k = 0;
  for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next(), ++k) {
    const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
    EdgeQv* node = nullptr;
    if (m_edgeIndexMap) {
      const auto it = m_edgeIndexMap->find(int16_t(k));
      if (it != m_edgeIndexMap->end()) node = it->second;
    } else {
      if (previous.More()) node = FindEdge2(TopoDS::Edge(previous.Current()), false);
      if (!node) node = FindEdge2(edge, false);
      if (!node) node = FindEdge2(edge, true);
    }
    if (previous.More()) previous.Next();
    if (node) node->CopyAttributes(edge);
  }
}

// ---- Lists and look-up -------------------------------------------------------------------------

VertexQv* WireQv::GetEndVertex(unsigned char end) const { return GetEndNode(m_vertices, end); }
int WireQv::FindVertex(const VertexQv* v) const { return v ? FindNodeIndex(m_vertices, v) : -1; }
bool WireQv::IsListed(const VertexQv* v) const { return FindVertex(v) >= 0; }
int WireQv::FindEdge(const ShapeQv* e) const { return e ? FindNodeIndex(m_edges, e) : -1; }
TopoDS_Wire& WireQv::WireOc() { return TopoDS::Wire(Shape()); }
const TopoDS_Wire& WireQv::WireOc() const { return TopoDS::Wire(Shape()); }

int WireQv::FindVertexByVal(SMat& point, double tol) {
  UpdateVertexList();
  for (size_t i = 0; i < m_vertices.size(); ++i)
    if (m_vertices[i]->Is(point, tol)) return int(i);
  return -1;
}

int WireQv::FindEdge(const TopoDS_Edge& e) const {
  for (size_t i = 0; i < m_edges.size(); ++i)
    if (m_edges[i]->IsSame(e)) return int(i);
  return -1;
}

EdgeQv* WireQv::FindEdge2(const TopoDS_Edge& e, bool tshapeOnly) const {
  for (EdgeQv* edge : m_edges)
    if (tshapeOnly ? edge->IsPartner(e) : edge->IsSame(e)) return edge;
  return nullptr;
}

void WireQv::ListVertex(VertexQv* v, bool addRef) {
  if (!v || IsListed(v)) return;
  m_vertices.push_back(v);
  if (addRef) v->AddRef();
  if (ShellQv* shell = GetAssemblyShell(false)) {
    v->AtachAssembly(shell);
    shell->ListVertex(v, addRef);
  }
  SetModifiedNow();
}

const TopoDS_Wire& WireQv::WireOc2() const {
  if (m_splitLink && m_splitLink->from) return m_splitLink->from->WireOc();
  return WireOc();
}

TopoDS_Edge WireQv::GetThisWireEdgeCounterpart(int i) const {
  if (i >= 0 && i < GetEdgeCount() && !IsNull()) {
    const EdgeQv* edge = m_edges[size_t(i)];
    for (TopExp_Explorer ex(Shape(), TopAbs_EDGE); ex.More(); ex.Next())
      if (edge->IsSame(ex.Current())) return TopoDS::Edge(ex.Current());
  }
  TopoDS_Edge none;
  none.Orientation(TopAbs_EXTERNAL);
  return none;
}

ShellQv* WireQv::GetShellUpdate() {
  ShellQv* shell = GetAssemblyShell(false);
  if (shell && shell->GetEdges().empty()) shell->ListWireSubShapes(this, true);
  return shell;
}

bool WireQv::GetUVWire(Wire2dQv& out) {
  if (!m_face) return false;
  for (EdgeQv* e : m_edges) {
    double range[2] = {0.0, 0.0};
    Handle(Geom2d_Curve) curve = e->GetPCurveFace(m_face, false, range);
    if (curve.IsNull()) return false;
    auto* pcurve = new PCurveQv;
    pcurve->curve = curve;
    pcurve->range = Range(range[0], range[1]);
    out.push_back(pcurve);
  }
  return true;
}

// ---- Building and editing ----------------------------------------------------------------------

void WireQv::PrepareOcWireForEdit() {
  // A builder needs an OCCT wire to add to; a node made without one gets an empty one.
  MakeOcShape();
  Shape().TShape()->Free(true);
}

EdgeQv* WireQv::AddEdge(VertexQv* from, VertexQv* to) {
  bool isNew = true;
  EdgeQv* edge = nullptr;
  if (ShellQv* shell = GetAssemblyShell(true))
    edge = shell->AddEdge(from, to, isNew);
  else
    edge = new EdgeQv(false);
  if (!edge) return nullptr;
  if (GetEntity()) edge->AttachEntity(GetEntity());
  AddUniqueRef(m_edges, edge);

  PrepareOcWireForEdit();
  if (isNew) {
    TopoDS_Edge shape;
    BRep_Builder builder;
    builder.MakeEdge(shape);
    if (from && to && !from->IsNull() && !to->IsNull()) {
      builder.Add(shape, from->Shape().Oriented(TopAbs_FORWARD));
      builder.Add(shape, to->Shape().Oriented(TopAbs_REVERSED));
    }
    ShapeAdaptor::AddChild(Shape(), shape);
    edge->SetShape(shape);
  } else {
    ShapeAdaptor::AddChild(Shape(), edge->Shape().Oriented(TopAbs_REVERSED));
    edge->EdgeOc().Orientation(TopAbs_FORWARD);
  }
  if (m_face) edge->AttachFace(m_face);
  ListVertex(from, true);
  if (to != from) ListVertex(to, true);
  SetModifiedNow();
  return edge;
}

bool WireQv::AddEdge(EdgeQv* edge, bool report) {
  if (!edge) return false;
  if (!edge->GetVertex(0) || !edge->GetVertex(1)) {
    if (report) PushBuilderError("Both vertices must not be null");
    return false;
  }
  if (ShellQv* shell = GetAssemblyShell(false))
    if (!edge->GetAssemblyShell(false)) edge->AtachAssembly(shell);
  if (GetEntity()) edge->AttachEntity(GetEntity());
  if (edge->IsNull()) edge->MakeShape(TopAbs_EDGE);

  PrepareOcWireForEdit();
  const int n = ShapeAdaptor::GetCount(Shape(), TopAbs_EDGE);
  bool reversed = false;
  if (n > 0) {
    unsigned char k = 255;
    int r = FindSharedEnd(edge, SearchByPosition, &k);
    if (r < 0) {
      if (report) {
        if (IsClosed()) PushBuilderError("Cannot add an edge to a closed wire");
        if (edge->IsClosed()) PushBuilderError("Cannot add a closed edge to the wire");
        PushBuilderError("The edge does not share an end vertex with the wire");
      }
      return false;
    }
    if (r == 0 && m_vertices.size() > 1) {
      // An edge that touches both ends joins at the end and closes the wire.
      const int j = edge->FindVertex(GetEndVertex(1), SearchByPosition);
      if (j >= 0) {
        r = 1;
        k = (unsigned char)j;
      }
    }
    EdgeQv* last = m_edges.empty() ? nullptr : m_edges.back();
    VertexQv* w = GetEndVertex((unsigned char)r);
    VertexQv* e = edge->GetVertex(k);
    if (w && e != w) {
      if (n == 1 && last && last->IsClosed()) {
        last->SetEnd(1, e);
        r = 1;
      } else {
        edge->SetEnd(k, w);
      }
    }
    int m = 0;
    if (last) {
      int otherEnd = -1;
      reversed = edge->FindSharedVertex(last, SearchByNode, &otherEnd) == 1;
      if (otherEnd == 0 || otherEnd == 1) m = otherEnd;
    }
    bool decided = n != 1;
    if (!decided && m_face) {
      // The wire's only edge: a neighbour face that knows how it uses the edge decides.
      const int side = edge->FindFace(m_face);
      FaceQv* other = side >= 0 ? edge->GetFace((unsigned char)(1 - side)) : edge->FindFace();
      if (other) {
        const ETri o = other->IsEdgeReversed(edge);
        if (o != ETri_Undetermined) {
          reversed = o != ETri_True;
          decided = true;
        }
      }
    }
    if (!decided && m == 0 && last) {
      // The new edge meets the only edge at that edge's start: the wire runs the other way.
      std::reverse(m_vertices.begin(), m_vertices.end());
      r = 1 - r;
      if (last->Shape().Orientation() == TopAbs_FORWARD) {
        ShapeAdaptor::RemoveSubShape(Shape(), last->Shape());
        ShapeAdaptor::AddChild(Shape(), last->Shape().Reversed());
      }
      if (m_face && last->GetFace(0) == m_face) last->SwapSides();
    }
    VertexQv* o = GetEndVertex((unsigned char)(1 - r));
    VertexQv* f = edge->GetVertex((unsigned char)(1 - k));
    if (o && f && o != f && o->IsSamePosition(f, kSamePosition)) edge->SetEnd((unsigned char)(1 - k), o);
    if (reversed) edge->ReverseOcShape();
  }
  const TopAbs_Orientation wanted = reversed ? TopAbs_REVERSED : TopAbs_FORWARD;
  const TopoDS_Shape& own = edge->Shape();
  ShapeAdaptor::AddChild(Shape(), own.Orientation() == wanted ? own : own.Reversed());

  if (ShellQv* shell = GetAssemblyShell(true)) shell->ListEdgeEx(edge, true, true);
  ListVertex(edge->GetVertex(reversed ? 1 : 0), true);
  ListVertex(edge->GetVertex(reversed ? 0 : 1), true);
  AddUniqueRef(m_edges, edge);
  if (m_face) edge->AttachFace(m_face);
  edge->InitEx(this, false);
  SetModifiedNow();
  return true;
}

EdgeQv* WireQv::AddNewEdge(bool atEnd) {
  if (IsClosed()) return nullptr;
  GetAssemblyShell(true);
  if (m_vertices.size() < 2) {
    VertexQv* a = CreateNewVertex(true);
    VertexQv* b = CreateNewVertex(true);
    return AddEdge(a, b);
  }
  VertexQv* end = GetEndVertex(atEnd ? 1 : 0);
  VertexQv* added = CreateNewVertex(true);
  return atEnd ? AddEdge(end, added) : AddEdge(added, end);
}

EdgeQv* WireQv::AddVertex(VertexQv* v) {
  if (!v) return nullptr;
  theState.ClearErrors();
  EdgeQv* edge = nullptr;
  if (!m_vertices.empty()) {
    if (IsListed(v)) {
      PushBuilderError("Duplicated vertex in brep wire builder");
      return nullptr;
    }
    edge = AddEdge(m_vertices.back(), v);
  }
  ListVertex(v, true);
  SetModifiedNow();
  return edge;
}

EdgeQv* WireQv::CloseWire() {
  theState.ClearErrors();
  VertexQv* first = GetEndVertex(0);
  VertexQv* last = m_vertices.size() >= 2 ? GetEndVertex(1) : nullptr;
  // A wire whose edges already close lists each vertex once: its ends are then two nodes, and an
  // edge between them would run along the wire a second time.
  if ((first && first == last) || IsClosed()) {
    PushBuilderError("The loop is already closed");
    return nullptr;
  }
  return AddEdge(last, first);
}

void WireQv::Init(Handle(Geom_Curve) curve) {
  if (curve.IsNull()) return;
  MakeShape(TopAbs_WIRE);
  Copy(Shape(), nullptr);
  EdgeQv* edge = CloseWire();
  if (!edge) return;
  edge->SetCurve(curve);
  // The edge's ends exist only now: the wire lists them, as a wire built from OCCT would (one
  // vertex for a closed curve), so that edges can be joined to it.
  ListVertex(edge->GetVertex(0), true);
  ListVertex(edge->GetVertex(1), true);
}

void WireQv::RemoveEdge(EdgeQv* e) {
  if (RemoveAndRelease(m_edges, e) < 0) return;
  if (m_edgeIndexMap) {
    for (int pass = 0; pass < kMapErasePasses; ++pass) {
      const int16_t key = FindMapKey(*m_edgeIndexMap, e);
      if (key == -1) break;
      m_edgeIndexMap->erase(key);
    }
  }
  SetModifiedNow();
}

void WireQv::ReplaceEdge(EdgeQv* old, EdgeQv* replacement) {
  if (!old || !replacement) return;
  if (ReplaceNode(m_edges, old, replacement)) {
    // The map names the node that stands for each OCCT edge: the replacement from now on.
    if (m_edgeIndexMap)
      for (auto& entry : *m_edgeIndexMap)
        if (entry.second == old) entry.second = replacement;
    // Every entry holds one reference: the list's reference moves to the replacement.
    replacement->AddRef();
    old->Release();
    SetModifiedNow();
  }
  if (GetEntity()) replacement->AttachEntity(GetEntity());
}

void WireQv::ReplaceVertex(VertexQv* old, VertexQv* replacement) {
  if (!old || !replacement) return;
  const bool replaced = ReplaceNode(m_vertices, old, replacement);
  ReplaceVertexInEdges(m_edges, old, replacement);
  if (replaced) {
    // Every entry holds one reference: the list's reference moves to the replacement.
    replacement->AddRef();
    old->Release();
  }
  if (GetEntity()) replacement->AttachEntity(GetEntity());
  SetModifiedNow();
}

void WireQv::Reverse() {
  if (m_edges.empty() && m_vertices.empty()) return;
  std::reverse(m_vertices.begin(), m_vertices.end());
  std::reverse(m_edges.begin(), m_edges.end());
  SetModifiedNow();
}

void WireQv::SetEdgeOrientation(EdgeQv* e, TopAbs_Orientation orientation) {
  if (!e) return;
  // Only the edge node's own OCCT edge changes; the wire's use of the edge stays as it is.
  if (!e->IsNull()) e->EdgeOc().Orientation(orientation);
  SetModifiedNow();
}

void WireQv::Update() {
  size_t k = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_EDGE); ex.More() && k < m_edges.size(); ex.Next(), ++k) {
    m_edges[k]->SetShape(ex.Current());
    m_edges[k]->Update();
  }
}

void WireQv::UpdateVertexList() {
  if (m_edges.empty() || !m_vertices.empty()) return;
  for (EdgeQv* e : m_edges) ListVertex(e->GetVertex(e->Shape().Orientation() != TopAbs_FORWARD ? 1 : 0), true);
}

void WireQv::AttachFace(FaceQv* f) {
  if (!f) return;
  if (f != m_face) SetModifiedNow();
  m_face = f;
  for (EdgeQv* e : m_edges) e->AttachFace(f);
}

void WireQv::CopyShapeQv(const ShapeQv& other) {
  ShapeQv::CopyShapeQv(other);
  if (const auto* wire = dynamic_cast<const WireQv*>(&other)) m_face = wire->m_face;
}

void WireQv::BuildMap() {
  if (m_edgeIndexMap)
    m_edgeIndexMap->clear();
  else
    m_edgeIndexMap = new EdgeIndexMapQv;
  int k = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_EDGE); ex.More(); ex.Next(), ++k)
    if (EdgeQv* node = FindEdge2(TopoDS::Edge(ex.Current()), false)) (*m_edgeIndexMap)[int16_t(k)] = node;
}

void WireQv::BuildMap(WireQv* source, std::map<ShapeQv*, ShapeQv*>& nodeMap) {
  if (!source) return;
  const size_t n = std::min(m_edges.size(), source->m_edges.size());
  for (size_t i = 0; i < n; ++i) nodeMap[source->m_edges[i]] = m_edges[i];
}

void WireQv::CopyOcShapes(WireQv* source, std::map<ShapeQv*, ShapeQv*>& nodeMap) {
  if (!source) return;
  AssignShape(source->Shape());
  const size_t n = std::min(m_edges.size(), source->m_edges.size());
  for (size_t i = 0; i < n; ++i) m_edges[i]->CopyOcShapes(source->m_edges[i]);
  if (source->m_splitLink) {
    if (!m_splitLink) m_splitLink = new WireSplitLink;
    m_splitLink->from =
        source->m_splitLink->from ? static_cast<WireQv*>(NodeMapAt(nodeMap, source->m_splitLink->from)) : nullptr;
  } else {
    delete m_splitLink;
    m_splitLink = nullptr;
  }
  if (source->m_edgeIndexMap) {
    // Read the whole source map first, so that a missing node leaves this map as it was.
    EdgeIndexMapQv copied;
    for (const auto& entry : *source->m_edgeIndexMap)
      copied[entry.first] = static_cast<EdgeQv*>(NodeMapAt(nodeMap, entry.second));
    if (!m_edgeIndexMap) m_edgeIndexMap = new EdgeIndexMapQv;
    m_edgeIndexMap->swap(copied);
  } else {
    delete m_edgeIndexMap;
    m_edgeIndexMap = nullptr;
  }
  SetModifiedNow();
}

bool WireQv::RemoveSeamEdges(std::vector<WireQv*>& newWires) {
  // Every edge met a second time along the OCCT wire is a seam.
  std::map<EdgeQv*, int16_t> numbers;
  std::vector<EdgeQv*> seams;
  int k = 0;
  for (TopExp_Explorer ex(Shape(), TopAbs_EDGE); ex.More(); ex.Next(), ++k) {
    EdgeQv* node = FindNodeByShape(m_edges, ex.Current());
    if (!node) continue;
    if (numbers.count(node)) {
      if (std::find(seams.begin(), seams.end(), node) == seams.end()) seams.push_back(node);
    } else {
      numbers[node] = int16_t(k);
    }
  }
  if (seams.empty()) return true;
  ShellQv* shell = GetAssemblyShell(false);
  if (!shell) return false;
  for (auto it = seams.rbegin(); it != seams.rend(); ++it) {
    EdgeQv* seam = *it;
    // The wire's reference keeps the node alive until the wire gives it back.
    shell->RemoveEdge(seam);
    RemoveEdge(seam);
  }
  if (m_edges.empty()) return false;

  delete m_splitLink;
  m_splitLink = nullptr;
  EdgeChainsQv chains;
  SplitEdgeChains(m_edges, true, chains);
  for (EdgeListQv* chain : chains) {
    if (!m_splitLink) {
      m_splitLink = new WireSplitLink;
      delete m_edgeIndexMap;
      m_edgeIndexMap = new EdgeIndexMapQv;
    }
    auto* split = new WireQv;  // its creation reference goes to the caller with newWires
    m_splitLink->lastSplit = split;
    split->CopyShapeQv(*this);
    split->m_edges = *chain;  // the edges' references move with them
    split->UpdateVertexList();
    split->m_splitLink = new WireSplitLink;
    split->m_splitLink->from = this;
    split->m_edgeIndexMap = new EdgeIndexMapQv;
    RecordNumbers(numbers, split->m_edges, *split->m_edgeIndexMap);
    newWires.push_back(split);
  }
  const bool split = !chains.empty();
  FreeEdgeChains(chains);
  if (m_splitLink) {
    RecordNumbers(numbers, m_edges, *m_edgeIndexMap);
    ReleaseAll(m_vertices);
    UpdateVertexList();
  }
  if (!split) {
    const auto unused = [this](VertexQv* v) {
      return std::none_of(m_edges.begin(), m_edges.end(), [v](EdgeQv* e) { return e->FindVertex(v) >= 0; });
    };
    // The last vertex left without edges is an apex where the face is not smooth: it becomes a
    // wire of its own.
    const auto last = std::find_if(m_vertices.rbegin(), m_vertices.rend(), unused);
    if (last != m_vertices.rend() && (!m_face || !m_face->IsSmoothSurfaceAt(*last))) {
      auto* apex = new WireQv;  // its creation reference goes to the caller with newWires
      apex->CopyShapeQv(*this);
      apex->m_vertices.push_back(*last);  // the vertex's reference moves with it
      m_vertices.erase(std::next(last).base());
      newWires.push_back(apex);
    }
    // Any other vertex that only seams reached (the second pole of a face through both) leaves
    // the list, which then holds the starts of the remaining edges in wire order.
    for (auto it = m_vertices.begin(); it != m_vertices.end();) {
      if (!unused(*it)) {
        ++it;
        continue;
      }
      (*it)->Release();
      it = m_vertices.erase(it);
    }
  }
  SetModifiedNow();
  return true;
}

// ---- Queries -----------------------------------------------------------------------------------

bool WireQv::IsClosed() const {
  switch (m_edges.size()) {
    case 0:
      return false;
    case 1:
      return m_edges.front()->IsClosed();
    case 2:
      return m_edges[0]->IsSameUnOriented(m_edges[1]);
    default:
      return m_edges.front()->IsLinked(m_edges.back());
  }
}

ETri WireQv::IsEdgeReversed(int i) const {
  if (m_edges.empty() || i < 0 || i >= GetEdgeCount()) return ETri_Undetermined;
  const EdgeQv* edge = m_edges[size_t(i)];
  if (edge->IsNull() || m_vertices.empty() || i >= GetVertexCount()) return ETri_Undetermined;
  if (m_vertices.size() >= 3) return edge->GetVertex(0) != m_vertices[size_t(i)] ? ETri_True : ETri_False;
  const TopoDS_Wire& wire = WireOc2();
  TopoDS_Edge found;
  if (wire.IsNull() || !ShapeAdaptor::FindEdge(wire, TopoDS::Edge(edge->Shape()), found)) return ETri_Undetermined;
  return found.Orientation() == TopAbs_REVERSED ? ETri_True : ETri_False;
}

ETri WireQv::IsEdgeReversed(const EdgeQv* e) const {
  const int i = FindEdge(e);
  return i < 0 ? ETri_Undetermined : IsEdgeReversed(i);
}

ETri WireQv::GetClosedEdgeGeometricOrientation(int i) const {
  const int n = GetEdgeCount();
  if (!m_face || n < 2 || i < 0 || i >= n) return ETri_Undetermined;
  const EdgeQv* edge = m_edges[size_t(i)];
  if (edge->IsClosedGeometrically(1e-10) == ETri_False) return ETri_Undetermined;
  SMat p, normal;
  edge->GetEndPoint(0, p);
  if (!m_face->GetNormalAt(p, normal, kNormalTol)) return ETri_Undetermined;
  const EdgeQv* prev = m_edges[size_t(i == 0 ? n - 1 : i - 1)];
  if (prev->IsClosed()) return ETri_Undetermined;
  const ETri prevReversed = IsEdgeReversed(i == 0 ? n - 1 : i - 1);
  if (prevReversed == ETri_Undetermined) return ETri_Undetermined;
  SMat a, b;
  prev->GetTangentAt(prevReversed == ETri_True ? 0.0 : 1.0, a);
  edge->GetTangentAt(0.0, b);
  return SMat::GetOrient(a, b, normal);
}

int WireQv::FindSharedEnd(EdgeQv* e, ESearchType mode, unsigned char* edgeEnd) {
  if (!e || m_vertices.empty()) return -1;
  int r = -1;
  for (unsigned char end = 0; end < 2 && r < 0; ++end) {
    const int j = e->FindVertex(GetEndVertex(end), mode);
    if (j < 0) continue;
    r = end;
    if (edgeEnd) *edgeEnd = (unsigned char)j;
  }
  if (!edgeEnd || r < 0 || !m_face || !e->IsClosed() || m_edges.empty() || (m_edges.size() == 1 && IsClosed()))
    return r;
  // A closed edge may join either way: its turn against the neighbour about the face normal
  // decides which end it starts with.
  SMat p, normal;
  e->GetEndPoint(0, p);
  if (!m_face->GetNormalAt(p, normal, kNormalTol)) return r;
  const EdgeQv* neighbour = r == 0 ? m_edges.front() : m_edges.back();
  if (neighbour->IsClosed()) return r;
  const ETri s = IsEdgeReversed(neighbour);
  if (s == ETri_Undetermined) return r;
  const double t = r == 1 ? (s == ETri_True ? 0.0 : 1.0) : (s == ETri_True ? 1.0 : 0.0);
  SMat a, b;
  neighbour->GetTangentAt(t, a);
  e->GetTangentAt(0.0, b);
  const ETri o = SMat::GetOrient(a, b, normal);
  *edgeEnd = r == 1 ? (o != ETri_True) : (o == ETri_True);
  return r;
}

ETri WireQv::FindDirectionRangeRectangleCrossedIn(bool* increasing) {
  if (!m_face) return ETri_Undetermined;
  Wire2dQv uv;
  if (!GetUVWire(uv)) return ETri_Undetermined;
  const Range2D rect = m_face->GetSurfaceRange(true);
  bool crossed[4] = {false, false, false, false};
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  for (int s = 0; s < 4; ++s) {
    const Handle(Geom2d_Curve) side = Geom2d_CurveAdaptor::GetRectangeSide(rect, s);
    for (const PCurveQv* pcurve : uv) {
      // A missing p-curve, several points or an overlap leave the side without a crossing.
      if (pcurve->curve.IsNull()) break;
      Geom2dAPI_InterCurveCurve inter(pcurve->curve, side, kCrossingTol);
      if (inter.NbPoints() > 1 || inter.NbSegments() > 0) break;
      if (inter.NbPoints() == 0) continue;
      QV2D p;
      MatrOCCAdaptor::CopyPoint2D(p, inter.Point(1));
      double onCurve = 0.0;
      Geom2d_CurveAdaptor::GetNearestPoint(pcurve->curve, p, nullptr, &onCurve, nullptr);
      if (!pcurve->range.In(onCurve, 1e-10)) continue;
      crossed[s] = true;
      Geom2d_CurveAdaptor::GetNearestPoint(side, p, nullptr, &t[s], nullptr);
      break;
    }
  }
  return Geom2d_CurveAdaptor::CrossingDirection(crossed, t, increasing);
}

bool WireQv::IsApex() const { return m_edges.empty() && m_vertices.size() == 1; }

bool WireQv::IsDegenerated() const {
  return std::all_of(m_edges.begin(), m_edges.end(), [](const EdgeQv* e) { return e->IsDegenerated(); });
}

bool WireQv::IsEdgeOnSurface(EdgeQv* e) const {
  if (!e || !m_face || e->IsNull() || m_face->IsNull()) return false;
  const TopoDS_Face& face = m_face->FaceOc();
  BRepCheck_Edge check(e->EdgeOc());
  check.InContext(face);
  for (const BRepCheck_Status status : check.StatusOnShape(face))
    if (status == BRepCheck_InvalidCurveOnSurface || status == BRepCheck_InvalidCurveOnClosedSurface) return false;
  return true;
}

bool WireQv::IsSeamWire(WireQv* other) const {
  if (!other || m_edges.size() != 1 || other->m_edges.size() != 1) return false;
  return m_edges.front()->IsSeam(other->m_edges.front());
}

bool WireQv::ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out) {
  if (!sub || sub->GetType() <= ShapeType_Wire) return false;
  if (sub->GetType() == ShapeType_Edge) {
    if (FindEdge(sub) < 0) return false;
    if (type == ShapeType_Wire) AddUnique(out, this);
    return true;
  }
  if (sub->GetType() != ShapeType_Vertex) return false;
  bool found = false;
  for (EdgeQv* e : m_edges) {
    if (!e->ListAncestors(sub, type, out)) continue;
    found = true;
    if (type <= ShapeType_Wire) break;
  }
  if (found && type == ShapeType_Wire) AddUnique(out, this);
  return found;
}

}  // namespace QV
