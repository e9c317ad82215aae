#include "shape/nodes/FaceQv.h"

#include <stdexcept>

#include <TopoDS.hxx>

#include "interfaces/IBRepFace_QV.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/WireQv.h"

namespace QV {

FaceQv::FaceQv() : ShapeQv(ShapeType_Face) {}

FaceQv::FaceQv(bool keepCreationReference) : ShapeQv(ShapeType_Face) {
  if (!keepCreationReference) RemoveRef();
}

FaceQv::FaceQv(IUnknown*) : ShapeQv(ShapeType_Face) { QV_NOT_BUILT(); }

FaceQv::FaceQv(const FaceQv& other)
    : ShapeQv(other),
      m_wires(other.m_wires),
      m_wireIndexMap(other.m_wireIndexMap ? new WireIndexMapQv(*other.m_wireIndexMap) : nullptr),
      m_firstShell(other.m_firstShell),
      m_secondShell(other.m_secondShell),
      m_secondOccurrence(other.m_secondOccurrence) {
  for (WireQv* w : m_wires) w->AddRef();
}

FaceQv& FaceQv::operator=(const FaceQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (WireQv* w : other.m_wires) w->AddRef();
  ReleaseAll(m_wires);
  m_wires = other.m_wires;
  delete m_wireIndexMap;
  m_wireIndexMap = other.m_wireIndexMap ? new WireIndexMapQv(*other.m_wireIndexMap) : nullptr;
  m_firstShell = other.m_firstShell;
  m_secondShell = other.m_secondShell;
  m_secondOccurrence = other.m_secondOccurrence;
  return *this;
}

FaceQv::~FaceQv() {
  BeginDestruction();
  FaceQv::Clear();
}

void FaceQv::Clear() {
  ReleaseAll(m_wires);
  delete m_wireIndexMap;
  m_wireIndexMap = nullptr;
}

const TopoDS_Face& FaceQv::FaceOc() const { return TopoDS::Face(Shape()); }
TopoDS_Face& FaceQv::FaceOc2() { return TopoDS::Face(Shape()); }

WireQv* FaceQv::GetWire(int i) const {
  if (i < 0 || size_t(i) >= m_wires.size()) throw std::out_of_range("invalid vector subscript");
  return m_wires[size_t(i)];
}

int FaceQv::FindWire(const ShapeQv* wire) const { return wire ? FindNodeIndex(m_wires, wire) : -1; }

HRESULT FaceQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool FaceQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
bool FaceQv::Is(const char*, Dictionary*) { QV_NOT_BUILT(); }
void FaceQv::CopyAttributesTo(TopoDS_Shape&) { QV_NOT_BUILT(); }
Entity* FaceQv::CreateDump() { QV_NOT_BUILT(); }
bool FaceQv::IsEmpty() const { QV_NOT_BUILT(); }
bool FaceQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void FaceQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t FaceQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool FaceQv::IsInitOK() { QV_NOT_BUILT(); }
bool FaceQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
bool FaceQv::IsValidEx(bool) const { QV_NOT_BUILT(); }
void FaceQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult FaceQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void FaceQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void FaceQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

FaceQv* FaceQv::GetInverse(IBRepFace_QV*) { QV_NOT_BUILT(); }
const TopoDS_Face& FaceQv::Oc(IBRepFace_QV*) { QV_NOT_BUILT(); }

void FaceQv::Init(const TopoDS_Wire&) { QV_NOT_BUILT(); }
void FaceQv::Init(Handle(Geom_Surface) &) { QV_NOT_BUILT(); }

int FaceQv::FindWire(const TopoDS_Wire&) const { QV_NOT_BUILT(); }
WireQv* FaceQv::FindWire2(const TopoDS_Wire&, bool) const { QV_NOT_BUILT(); }
WireQv* FaceQv::FindWire(const EdgeQv*) const { QV_NOT_BUILT(); }
bool FaceQv::AddWire(WireQv*) { QV_NOT_BUILT(); }
WireQv* FaceQv::AddWire(TopoDS_Wire&) { QV_NOT_BUILT(); }
WireQv* FaceQv::AddWire(PointArray2D&) { QV_NOT_BUILT(); }
WireQv* FaceQv::CreateWire() { QV_NOT_BUILT(); }
bool FaceQv::RemoveWire(WireQv*) { QV_NOT_BUILT(); }
void FaceQv::UpdateWireShape(WireQv*, bool) { QV_NOT_BUILT(); }

NPair FaceQv::FindEdge(const EdgeQv*) const { QV_NOT_BUILT(); }
NPair FaceQv::FindEdge(const TopoDS_Edge&) const { QV_NOT_BUILT(); }
NPair FaceQv::FindVertex(const VertexQv*) const { QV_NOT_BUILT(); }
NPair FaceQv::FindVertexByVal(SMat&, double) const { QV_NOT_BUILT(); }
int FaceQv::GetTotalEdgeIndex(NPair&) const { QV_NOT_BUILT(); }
ETri FaceQv::IsEdgeReversed(const EdgeQv*) const { QV_NOT_BUILT(); }

void FaceQv::ReplaceEdge(EdgeQv*, EdgeQv*) { QV_NOT_BUILT(); }
void FaceQv::ReplaceVertex(VertexQv*, VertexQv*) { QV_NOT_BUILT(); }
void FaceQv::SwapExternalSide() { QV_NOT_BUILT(); }
bool FaceQv::AttachShell(ShellQv*) { QV_NOT_BUILT(); }
ShellQv* FaceQv::GetShellUpdate() { QV_NOT_BUILT(); }

bool FaceQv::AddOccSeam() { QV_NOT_BUILT(); }
bool FaceQv::addSeamCore() { QV_NOT_BUILT(); }
void FaceQv::RemoveSeamEdges() { QV_NOT_BUILT(); }
bool FaceQv::RemoveNaturalSeamWires() { QV_NOT_BUILT(); }

void FaceQv::BuildMap() { QV_NOT_BUILT(); }
void FaceQv::BuildMap(FaceQv*, std::map<ShapeQv*, ShapeQv*>&) { QV_NOT_BUILT(); }
void FaceQv::CopyOcShapes(FaceQv*) { QV_NOT_BUILT(); }

void FaceQv::SetSurface(Handle(Geom_Surface) &) { QV_NOT_BUILT(); }
VertexQv* FaceQv::CreateVertex(double, double) { QV_NOT_BUILT(); }
bool FaceQv::CreateOffset(double, CompoundQv*) { QV_NOT_BUILT(); }
bool FaceQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

Handle(Geom_Surface) FaceQv::GetSurface() const { QV_NOT_BUILT(); }
SurfaceQv FaceQv::GetSurfaceQv() const { QV_NOT_BUILT(); }
bool FaceQv::IsSurface() const { QV_NOT_BUILT(); }
void FaceQv::GetParamRangeOc(Range2D&) const { QV_NOT_BUILT(); }
Range2D FaceQv::GetRanges() const { QV_NOT_BUILT(); }
Range2D FaceQv::GetSurfaceRange(bool) const { QV_NOT_BUILT(); }
void FaceQv::RatiosToParams(double, double, double[2]) const { QV_NOT_BUILT(); }
void FaceQv::GetPoint(double, double, SMat&) const { QV_NOT_BUILT(); }
double FaceQv::GetPointUV(const SMat&, double[2]) const { QV_NOT_BUILT(); }
bool FaceQv::GetNormalSurface(double, double, Ray&) const { QV_NOT_BUILT(); }
bool FaceQv::GetNormal(double, double, Ray&) const { QV_NOT_BUILT(); }
void FaceQv::GetNormal(double, double, SMat&) const { QV_NOT_BUILT(); }
bool FaceQv::GetNormalAt(const SMat&, SMat&, double) const { QV_NOT_BUILT(); }
bool FaceQv::GetNormalSurfaceRatios(double, double, Ray&) const { QV_NOT_BUILT(); }
bool FaceQv::GetNormalRatios(double, double, Ray&) const { QV_NOT_BUILT(); }
QV2D FaceQv::GetVertexUV(VertexQv*) const { QV_NOT_BUILT(); }
void FaceQv::GetVertexNormal(VertexQv*, SMat&) const { QV_NOT_BUILT(); }
QV2D FaceQv::GetEdgeUV(EdgeQv*, double) const { QV_NOT_BUILT(); }
QV2D FaceQv::GetEdgeUVparam(EdgeQv*, double) const { QV_NOT_BUILT(); }
bool FaceQv::GetEdgeNormalRatio(EdgeQv*, double, Ray&) const { QV_NOT_BUILT(); }
void FaceQv::GetNormals(int, CPtrList&) const { QV_NOT_BUILT(); }
bool FaceQv::IsClosed(ETri) const { QV_NOT_BUILT(); }
bool FaceQv::IsClosedBoth() const { QV_NOT_BUILT(); }
int FaceQv::FindClosedParameter() const { QV_NOT_BUILT(); }
bool FaceQv::IsFinite(ETri) const { QV_NOT_BUILT(); }
bool FaceQv::IsSmoothSurfaceAt(const QV2D&) const { QV_NOT_BUILT(); }
bool FaceQv::IsSmoothSurfaceAt(VertexQv*) const { QV_NOT_BUILT(); }
bool FaceQv::IsNaturalEdgeDegenerated(bool, bool) const { QV_NOT_BUILT(); }
double FaceQv::GetRayIntersection(Ray&, double, SimplIntersInfoEx*) { QV_NOT_BUILT(); }
double FaceQv::GetInfPrizmIntersectionEstimation(BoxOriented&, SimplIntersInfoEx*) { QV_NOT_BUILT(); }
bool FaceQv::IsVisible(BoxOriented&) { QV_NOT_BUILT(); }

bool FaceQv::CreateFiniteClone(Dictionary*) { QV_NOT_BUILT(); }
bool FaceQv::AddNaturalWires(Dictionary*) { QV_NOT_BUILT(); }

}  // namespace QV
