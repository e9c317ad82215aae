#include "shape/nodes/EdgeQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepEdge_QV.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

EdgeQv::EdgeQv() : ShapeQv(ShapeType_Edge) {}

EdgeQv::EdgeQv(bool keepCreationReference) : ShapeQv(ShapeType_Edge) {
  if (!keepCreationReference) RemoveRef();
}

EdgeQv::EdgeQv(VertexQv* a, VertexQv* b) : ShapeQv(ShapeType_Edge) { SetEnds(a, b); }

EdgeQv::EdgeQv(IUnknown*) : ShapeQv(ShapeType_Edge) { QV_NOT_BUILT(); }

EdgeQv::EdgeQv(const EdgeQv& other)
    : ShapeQv(other), m_ends{other.m_ends[0], other.m_ends[1]}, m_sides{other.m_sides[0], other.m_sides[1]} {}

EdgeQv& EdgeQv::operator=(const EdgeQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (int i = 0; i < 2; ++i) {
    m_ends[i] = other.m_ends[i];
    m_sides[i] = other.m_sides[i];
    m_endHoldsRef[i] = false;
  }
  return *this;
}

EdgeQv::~EdgeQv() {
  BeginDestruction();
  EdgeQv::Clear();
}

void EdgeQv::Clear() {
  for (int i = 0; i < 2; ++i) {
    const bool wasSet = m_ends[i] != nullptr;
    m_ends[i] = nullptr;
    m_endHoldsRef[i] = false;
    if (wasSet) SetModifiedNow();
  }
}

TopoDS_Edge& EdgeQv::EdgeOc() { return TopoDS::Edge(Shape()); }
const TopoDS_Edge& EdgeQv::EdgeOc2() const { return TopoDS::Edge(Shape()); }
TopoDS_Edge EdgeQv::EdgeOc1() const { return TopoDS::Edge(Shape().Reversed()); }

HRESULT EdgeQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool EdgeQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
void EdgeQv::CopyAttributesTo(TopoDS_Shape&) { QV_NOT_BUILT(); }
void EdgeQv::UpdateOcAttributes() { QV_NOT_BUILT(); }
Entity* EdgeQv::CreateDump() { QV_NOT_BUILT(); }
bool EdgeQv::IsEmpty() const { QV_NOT_BUILT(); }
bool EdgeQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void EdgeQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t EdgeQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool EdgeQv::IsInitOK() { QV_NOT_BUILT(); }
bool EdgeQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
bool EdgeQv::IsValid() const { QV_NOT_BUILT(); }
void EdgeQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult EdgeQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void EdgeQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void EdgeQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

HRESULT EdgeQv::CreateEdge(const TopoDS_Edge&, IBRepEdge_QV**) { QV_NOT_BUILT(); }
EdgeQv* EdgeQv::GetInverse(IBRepEdge_QV*) { QV_NOT_BUILT(); }
TopoDS_Edge& EdgeQv::Oc(IBRepEdge_QV*) { QV_NOT_BUILT(); }

void EdgeQv::SetEnd(unsigned char, VertexQv*) { QV_NOT_BUILT(); }
void EdgeQv::SetEnds(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
void EdgeQv::CreateVertex(unsigned char) { QV_NOT_BUILT(); }
void EdgeQv::CreateVertices() { QV_NOT_BUILT(); }
void EdgeQv::CloseEdge() { QV_NOT_BUILT(); }
void EdgeQv::ReplaceVertex(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
void EdgeQv::Reverse(bool) { QV_NOT_BUILT(); }
void EdgeQv::SwapSides() { QV_NOT_BUILT(); }
unsigned char EdgeQv::AttachFace(FaceQv*) { QV_NOT_BUILT(); }
void EdgeQv::SetFace(unsigned char, FaceQv*) { QV_NOT_BUILT(); }
void EdgeQv::DetachFaces() { QV_NOT_BUILT(); }
int EdgeQv::FindFace(const FaceQv*) const { QV_NOT_BUILT(); }
FaceQv* EdgeQv::FindFace() const { QV_NOT_BUILT(); }
FaceQv* EdgeQv::GetFace() const { QV_NOT_BUILT(); }
int EdgeQv::FindSurface(const Handle(Geom_Surface) &) const { QV_NOT_BUILT(); }
Handle(Geom_Surface) EdgeQv::GetSurface(unsigned char) const { QV_NOT_BUILT(); }
void EdgeQv::Join(EdgeQv*) { QV_NOT_BUILT(); }
void EdgeQv::GetEndPoint(unsigned char, SMat&) const { QV_NOT_BUILT(); }
int EdgeQv::FindVertex(const VertexQv*) const { QV_NOT_BUILT(); }
int EdgeQv::FindVertex(const TopoDS_Shape&) const { QV_NOT_BUILT(); }
int EdgeQv::FindVertex(const SMat&, double) const { QV_NOT_BUILT(); }
int EdgeQv::FindVertex(const VertexQv*, ESearchType) const { QV_NOT_BUILT(); }
int EdgeQv::FindSharedVertex(const EdgeQv*) const { QV_NOT_BUILT(); }
int EdgeQv::FindSharedVertex(const EdgeQv*, ESearchType, int*) const { QV_NOT_BUILT(); }
bool EdgeQv::IsEnds(const VertexQv*, const VertexQv*) const { QV_NOT_BUILT(); }
bool EdgeQv::IsSameUnOriented(const VertexQv*, const VertexQv*) const { QV_NOT_BUILT(); }
bool EdgeQv::IsSameUnOriented(const EdgeQv*) const { QV_NOT_BUILT(); }
bool EdgeQv::IsLinked(const EdgeQv*) const { QV_NOT_BUILT(); }
bool EdgeQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
WireQv* EdgeQv::GetWire(ShapeQv*) { QV_NOT_BUILT(); }

void EdgeQv::Init(Handle(Geom_Curve) &) { QV_NOT_BUILT(); }
void EdgeQv::SetCurve(Handle(Geom_Curve) &) { QV_NOT_BUILT(); }
void EdgeQv::SetCurve(Handle(Geom_Curve) &, SMat&, SMat&) { QV_NOT_BUILT(); }
void EdgeQv::SetCurve(Handle(Geom_Curve) &, double* const) { QV_NOT_BUILT(); }
void EdgeQv::ClearCurves() { QV_NOT_BUILT(); }
Handle(Geom_Curve) EdgeQv::GetCurve() const { QV_NOT_BUILT(); }
bool EdgeQv::Is3DCurve() const { QV_NOT_BUILT(); }
Range EdgeQv::GetRange() const { QV_NOT_BUILT(); }
double EdgeQv::GetRangeLimit(unsigned char) const { QV_NOT_BUILT(); }
bool EdgeQv::SetRange(double, double) { QV_NOT_BUILT(); }
void EdgeQv::UpdateRange() { QV_NOT_BUILT(); }
void EdgeQv::GetPoint(double, SMat&) const { QV_NOT_BUILT(); }
void EdgeQv::GetPointAt(double, SMat&) const { QV_NOT_BUILT(); }
void EdgeQv::GetTangentAt(double, SMat&) const { QV_NOT_BUILT(); }
unsigned char EdgeQv::GetFaceNormalsAt(double, SMat* const) const { QV_NOT_BUILT(); }
Handle(Geom2d_Curve) EdgeQv::GetPCurveCore(unsigned char, double* const) const { QV_NOT_BUILT(); }
Handle(Geom2d_Curve) EdgeQv::GetPCurve(unsigned char, bool, double* const) { QV_NOT_BUILT(); }
Handle(Geom2d_Curve) EdgeQv::GetPCurveFace(FaceQv*, bool, double*) { QV_NOT_BUILT(); }
bool EdgeQv::IsPCurve(int) const { QV_NOT_BUILT(); }
ETri EdgeQv::IsPlanarFace(int) const { QV_NOT_BUILT(); }
void EdgeQv::RemovePCurve(unsigned char) { QV_NOT_BUILT(); }
void EdgeQv::AddLinearPCurve(int) { QV_NOT_BUILT(); }
bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) &, Handle(Geom_Surface) &, Range*) { QV_NOT_BUILT(); }
bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) &, Handle(Geom_Surface) &, double* const) { QV_NOT_BUILT(); }
bool EdgeQv::SetPCurve(Handle(Geom2d_Curve) &, unsigned char, double* const, bool) { QV_NOT_BUILT(); }

bool EdgeQv::IsDegenerated() const { QV_NOT_BUILT(); }
bool EdgeQv::IsClosed() const { QV_NOT_BUILT(); }
ETri EdgeQv::IsClosedGeometrically(double) const { QV_NOT_BUILT(); }
bool EdgeQv::IsSeam(const EdgeQv*) const { QV_NOT_BUILT(); }
bool EdgeQv::IsVisible(const Frame&, SMat&) const { QV_NOT_BUILT(); }
bool EdgeQv::IsIntersectionEstimation(const Frame&, BoxOriented&) const { QV_NOT_BUILT(); }
void EdgeQv::CopyOcShapes(EdgeQv*) { QV_NOT_BUILT(); }
void EdgeQv::Update() { QV_NOT_BUILT(); }
void EdgeQv::InitEx(ShapeQv*, bool) { QV_NOT_BUILT(); }

bool EdgeQv::IsValidMin() const { QV_NOT_BUILT(); }
bool EdgeQv::IsValid2(bool) const { QV_NOT_BUILT(); }
bool EdgeQv::IsValidPCurve(unsigned char, bool) const { QV_NOT_BUILT(); }
bool EdgeQv::IsValidPCurve(const Handle(Geom2d_Curve) &, unsigned char, bool) const { QV_NOT_BUILT(); }
bool EdgeQv::IsValidOrientation() const { QV_NOT_BUILT(); }

void EdgeQv::FindOrCreateVertexNode(const TopoDS_Vertex&, unsigned char) { QV_NOT_BUILT(); }

}  // namespace QV
