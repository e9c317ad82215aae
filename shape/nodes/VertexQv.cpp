#include "shape/nodes/VertexQv.h"

#include "host/linalg/SMat.h"
#include "interfaces/IBRepVertex_QV.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

VertexQv::VertexQv() : ShapeQv(ShapeType_Vertex) {}

VertexQv::VertexQv(const VertexQv& other) : ShapeQv(other), m_attributeCopyMark(other.m_attributeCopyMark) {}

VertexQv& VertexQv::operator=(const VertexQv& other) {
  ShapeQv::operator=(other);
  m_attributeCopyMark = other.m_attributeCopyMark;
  return *this;
}

VertexQv::~VertexQv() { BeginDestruction(); }

HRESULT VertexQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool VertexQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
bool VertexQv::IsEmpty() const { QV_NOT_BUILT(); }
bool VertexQv::IsInitOK() { QV_NOT_BUILT(); }
bool VertexQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
void VertexQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
void VertexQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void VertexQv::Get(SMat&) const { QV_NOT_BUILT(); }
void VertexQv::Set(double, double, double) { QV_NOT_BUILT(); }
double VertexQv::GetDist(const VertexQv*) const { QV_NOT_BUILT(); }
bool VertexQv::IsSamePosition(const VertexQv*, double) const { QV_NOT_BUILT(); }
bool VertexQv::Is(const SMat&, double) const { QV_NOT_BUILT(); }
bool VertexQv::GetAverageNormal(SMat&) { QV_NOT_BUILT(); }
const TopoDS_Vertex& VertexQv::VertexOc() const { QV_NOT_BUILT(); }
const TopoDS_Vertex& VertexQv::Oc(IBRepVertex_QV*) { QV_NOT_BUILT(); }
VertexQv* VertexQv::GetInverse(IBRepVertex_QV*) { QV_NOT_BUILT(); }

}  // namespace QV
