#include "shape/nodes/SolidQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepSolid_QV.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/ShellQv.h"

namespace QV {

SolidQv::SolidQv() : ShapeQv(ShapeType_Solid) {}

SolidQv::SolidQv(const SolidQv& other) : ShapeQv(other), m_shells(other.m_shells) {
  for (ShellQv* s : m_shells) s->AddRef();
}

SolidQv& SolidQv::operator=(const SolidQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (ShellQv* s : other.m_shells) s->AddRef();
  ReleaseAll(m_shells);
  m_shells = other.m_shells;
  return *this;
}

SolidQv::~SolidQv() {
  BeginDestruction();
  SolidQv::Clear();
}

void SolidQv::Clear() {
  ReleaseAll(m_shells);
  SetModifiedNow();
}

int SolidQv::FindShell(const ShapeQv* shell) const { return shell ? FindNodeIndex(m_shells, shell) : -1; }

const TopoDS_Solid& SolidQv::SolidOc() const { return TopoDS::Solid(Shape()); }

HRESULT SolidQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool SolidQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
void SolidQv::UpdateOcAttributes() { QV_NOT_BUILT(); }
bool SolidQv::IsEmpty() const { QV_NOT_BUILT(); }
bool SolidQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void SolidQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t SolidQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool SolidQv::IsInitOK() { QV_NOT_BUILT(); }
bool SolidQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
ShellQv* SolidQv::GetAssemblyShell(bool) { QV_NOT_BUILT(); }
bool SolidQv::IsValid() const { QV_NOT_BUILT(); }
void SolidQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult SolidQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void SolidQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void SolidQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

const TopoDS_Solid& SolidQv::Oc(IBRepSolid_QV*) { QV_NOT_BUILT(); }
SolidQv* SolidQv::GetInverse(IBRepSolid_QV*) { QV_NOT_BUILT(); }
PointVsSurfaceLocation_QV SolidQv::GetPointLocation(const SMat&, double) { QV_NOT_BUILT(); }
bool SolidQv::GetRayProjection(Ray&, SMat*) { QV_NOT_BUILT(); }
bool SolidQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

}  // namespace QV
