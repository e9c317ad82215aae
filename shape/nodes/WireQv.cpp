#include "shape/nodes/WireQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepWire_QV.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

namespace {
template <class T>
void AddRefAll(const std::vector<T*>& list) {
  for (T* node : list)
    if (node) node->AddRef();
}
}  // namespace

WireQv::WireQv() : ShapeQv(ShapeType_Wire) {}

WireQv::WireQv(bool makeShape) : ShapeQv(ShapeType_Wire) {
  if (makeShape) MakeShape(TopAbs_WIRE);
}

WireQv::WireQv(IUnknown*) : ShapeQv(ShapeType_Wire) { QV_NOT_BUILT(); }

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

VertexQv* WireQv::GetEndVertex(unsigned char end) const { return GetEndNode(m_vertices, end); }
int WireQv::FindVertex(const VertexQv* v) const { return v ? FindNodeIndex(m_vertices, v) : -1; }
bool WireQv::IsListed(const VertexQv* v) const { return FindVertex(v) >= 0; }
int WireQv::FindEdge(const ShapeQv* e) const { return e ? FindNodeIndex(m_edges, e) : -1; }
TopoDS_Wire& WireQv::WireOc() { return TopoDS::Wire(Shape()); }
const TopoDS_Wire& WireQv::WireOc() const { return TopoDS::Wire(Shape()); }

HRESULT WireQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool WireQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
Entity* WireQv::CreateDump() { QV_NOT_BUILT(); }
bool WireQv::IsEmpty() const { QV_NOT_BUILT(); }
bool WireQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void WireQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t WireQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool WireQv::IsInitOK() { QV_NOT_BUILT(); }
bool WireQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
bool WireQv::IsValid() const { QV_NOT_BUILT(); }
void WireQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult WireQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void WireQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void WireQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

int WireQv::FindVertexByVal(SMat&, double) { QV_NOT_BUILT(); }
int WireQv::FindEdge(const TopoDS_Edge&) const { QV_NOT_BUILT(); }
EdgeQv* WireQv::FindEdge2(const TopoDS_Edge&, bool) const { QV_NOT_BUILT(); }
void WireQv::ListVertex(VertexQv*, bool) { QV_NOT_BUILT(); }
const TopoDS_Wire& WireQv::WireOc2() const { QV_NOT_BUILT(); }
const TopoDS_Wire& WireQv::Oc(IBRepWire_QV*) { QV_NOT_BUILT(); }
WireQv* WireQv::GetInverse(IBRepWire_QV*) { QV_NOT_BUILT(); }
TopoDS_Edge WireQv::GetThisWireEdgeCounterpart(int) const { QV_NOT_BUILT(); }
ShellQv* WireQv::GetShellUpdate() { QV_NOT_BUILT(); }
bool WireQv::GetUVWire(Wire2dQv&) { QV_NOT_BUILT(); }

EdgeQv* WireQv::AddEdge(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
bool WireQv::AddEdge(EdgeQv*, bool) { QV_NOT_BUILT(); }
EdgeQv* WireQv::AddNewEdge(bool) { QV_NOT_BUILT(); }
EdgeQv* WireQv::AddVertex(VertexQv*) { QV_NOT_BUILT(); }
EdgeQv* WireQv::CloseWire() { QV_NOT_BUILT(); }
void WireQv::Init(Handle(Geom_Curve)) { QV_NOT_BUILT(); }
void WireQv::RemoveEdge(EdgeQv*) { QV_NOT_BUILT(); }
void WireQv::ReplaceEdge(EdgeQv*, EdgeQv*) { QV_NOT_BUILT(); }
void WireQv::ReplaceVertex(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
void WireQv::Reverse() { QV_NOT_BUILT(); }
void WireQv::SetEdgeOrientation(EdgeQv*, TopAbs_Orientation) { QV_NOT_BUILT(); }
void WireQv::Update() { QV_NOT_BUILT(); }
void WireQv::UpdateVertexList() { QV_NOT_BUILT(); }
void WireQv::AttachFace(FaceQv*) { QV_NOT_BUILT(); }
void WireQv::CopyShapeQv(const ShapeQv&) { QV_NOT_BUILT(); }
void WireQv::BuildMap() { QV_NOT_BUILT(); }
void WireQv::BuildMap(WireQv*, std::map<ShapeQv*, ShapeQv*>&) { QV_NOT_BUILT(); }
void WireQv::CopyOcShapes(WireQv*, std::map<ShapeQv*, ShapeQv*>&) { QV_NOT_BUILT(); }
bool WireQv::RemoveSeamEdges(std::vector<WireQv*>&) { QV_NOT_BUILT(); }

bool WireQv::IsClosed() const { QV_NOT_BUILT(); }
ETri WireQv::IsEdgeReversed(int) const { QV_NOT_BUILT(); }
ETri WireQv::IsEdgeReversed(const EdgeQv*) const { QV_NOT_BUILT(); }
ETri WireQv::GetClosedEdgeGeometricOrientation(int) const { QV_NOT_BUILT(); }
int WireQv::FindSharedEnd(EdgeQv*, ESearchType, unsigned char*) { QV_NOT_BUILT(); }
ETri WireQv::FindDirectionRangeRectangleCrossedIn(bool*) { QV_NOT_BUILT(); }
bool WireQv::IsApex() const { QV_NOT_BUILT(); }
bool WireQv::IsDegenerated() const { QV_NOT_BUILT(); }
bool WireQv::IsEdgeOnSurface(EdgeQv*) const { QV_NOT_BUILT(); }
bool WireQv::IsSeamWire(WireQv*) const { QV_NOT_BUILT(); }
bool WireQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

}  // namespace QV
