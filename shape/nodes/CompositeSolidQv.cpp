#include "shape/nodes/CompositeSolidQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepCompositeSolid_QV.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"
#include "shape/nodes/SolidQv.h"

namespace QV {

CompositeSolidQv::CompositeSolidQv() : ShapeQv(ShapeType_CompSolid) {}

CompositeSolidQv::CompositeSolidQv(const CompositeSolidQv& other)
    : ShapeQv(other), m_solids(other.m_solids), m_sharedFaces(other.m_sharedFaces) {
  for (SolidQv* s : m_solids) s->AddRef();
}

CompositeSolidQv& CompositeSolidQv::operator=(const CompositeSolidQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (SolidQv* s : other.m_solids) s->AddRef();
  ReleaseAll(m_solids);
  m_solids = other.m_solids;
  m_sharedFaces = other.m_sharedFaces;
  return *this;
}

CompositeSolidQv::~CompositeSolidQv() {
  BeginDestruction();
  CompositeSolidQv::Clear();
}

void CompositeSolidQv::Clear() {
  ReleaseAll(m_solids);
  m_sharedFaces.clear();
  SetModifiedNow();
}

TopoDS_CompSolid& CompositeSolidQv::CompSolidOc() { return TopoDS::CompSolid(Shape()); }

int CompositeSolidQv::FindFaceIndex(const FaceQv* f) const { return f ? FindNodeIndex(m_sharedFaces, f) : -1; }

HRESULT CompositeSolidQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
void CompositeSolidQv::UpdateOcAttributes() { QV_NOT_BUILT(); }
bool CompositeSolidQv::IsEmpty() const { QV_NOT_BUILT(); }
bool CompositeSolidQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void CompositeSolidQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t CompositeSolidQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool CompositeSolidQv::IsInitOK() { QV_NOT_BUILT(); }
bool CompositeSolidQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
ShellQv* CompositeSolidQv::GetAssemblyShell(bool) { QV_NOT_BUILT(); }
bool CompositeSolidQv::IsValid() const { QV_NOT_BUILT(); }
void CompositeSolidQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult CompositeSolidQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void CompositeSolidQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void CompositeSolidQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

CompositeSolidQv* CompositeSolidQv::GetInverse(IBRepCompositeSolid_QV*) { QV_NOT_BUILT(); }
void CompositeSolidQv::AddSolid(SolidQv*) { QV_NOT_BUILT(); }
void CompositeSolidQv::RemoveSolid(SolidQv*) { QV_NOT_BUILT(); }
FaceQv* CompositeSolidQv::FindOrCreateSharedFace(const TopoDS_Shape&, ShellQv*) { QV_NOT_BUILT(); }
bool CompositeSolidQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

}  // namespace QV
