#include "shape/nodes/ShellQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepShell_QV.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

namespace {
template <class T>
void IndexAll(NodeShapeIndex& index, const std::vector<T*>& list) {
  for (T* node : list) index.Append(node);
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
  m_edgeIndex.Clear();
  m_vertexIndex.Clear();
  ReleaseAll(m_faces);
  ReleaseAll(m_edges);
  m_vertices.clear();
  SetModifiedNow();
}

TopoDS_Shell& ShellQv::ShellOc() { return TopoDS::Shell(Shape()); }

HRESULT ShellQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool ShellQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
void ShellQv::CopyAttributesTo(TopoDS_Shape&) { QV_NOT_BUILT(); }
bool ShellQv::IsEmpty() const { QV_NOT_BUILT(); }
bool ShellQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void ShellQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t ShellQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool ShellQv::IsInitOK() { QV_NOT_BUILT(); }
bool ShellQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
bool ShellQv::IsValid() const { QV_NOT_BUILT(); }
void ShellQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult ShellQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void ShellQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void ShellQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

ShellQv* ShellQv::GetInverse(IBRepShell_QV*) { QV_NOT_BUILT(); }

bool ShellQv::AddFace(FaceQv*) { QV_NOT_BUILT(); }
bool ShellQv::AddFaceMin(FaceQv*) { QV_NOT_BUILT(); }
FaceQv* ShellQv::CreateFace() { QV_NOT_BUILT(); }
bool ShellQv::RemoveFace(FaceQv*) { QV_NOT_BUILT(); }
bool ShellQv::IsFaceReversed(int) const { QV_NOT_BUILT(); }
void ShellQv::ListFaceSubShapes(FaceQv*, bool) { QV_NOT_BUILT(); }
void ShellQv::ListWireSubShapes(WireQv*, bool) { QV_NOT_BUILT(); }
void ShellQv::SwapExternalSide() { QV_NOT_BUILT(); }
void ShellQv::SwapSides() { QV_NOT_BUILT(); }
ETri ShellQv::IsExternalNormals() { QV_NOT_BUILT(); }
void ShellQv::EnsureExternalNormals() { QV_NOT_BUILT(); }
bool ShellQv::GetExternalGeometricNormal(FaceQv*, Ray&) { QV_NOT_BUILT(); }

EdgeQv* ShellQv::AddEdge(VertexQv*, VertexQv*, bool&) { QV_NOT_BUILT(); }
EdgeQv* ShellQv::AddNewEdge() { QV_NOT_BUILT(); }
VertexQv* ShellQv::CreateVertex(double, double, double) { QV_NOT_BUILT(); }
VertexQv* ShellQv::CreateVertex() { QV_NOT_BUILT(); }
void ShellQv::ListEdge(EdgeQv*, bool) { QV_NOT_BUILT(); }
void ShellQv::ListEdgeEx(EdgeQv*, bool, bool) { QV_NOT_BUILT(); }
void ShellQv::ListVertex(VertexQv*, bool) { QV_NOT_BUILT(); }
bool ShellQv::IsListed(const VertexQv*) const { QV_NOT_BUILT(); }
int ShellQv::FindEdge(const EdgeQv*) const { QV_NOT_BUILT(); }
EdgeQv* ShellQv::FindEdge(const TopoDS_Edge&, bool) const { QV_NOT_BUILT(); }
EdgeQv* ShellQv::FindEdge(const VertexQv*, const VertexQv*) const { QV_NOT_BUILT(); }
int ShellQv::FindVertex(const VertexQv*) const { QV_NOT_BUILT(); }
VertexQv* ShellQv::FindVertex(const TopoDS_Vertex&) const { QV_NOT_BUILT(); }
bool ShellQv::RemoveEdge(EdgeQv*) { QV_NOT_BUILT(); }
void ShellQv::RemoveAll() { QV_NOT_BUILT(); }
void ShellQv::ReplaceVertex(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
void ShellQv::SwapVertices(ShellQv*) { QV_NOT_BUILT(); }
bool ShellQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

}  // namespace QV
