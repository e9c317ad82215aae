#include "shape/nodes/CompoundQv.h"

#include <TopoDS.hxx>

#include "interfaces/IBRepCompound_QV.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

CompoundQv::CompoundQv() : ShapeQv(ShapeType_Compound) {}

CompoundQv::CompoundQv(const CompoundQv& other) : ShapeQv(other), m_children(other.m_children) {
  for (ShapeQv* c : m_children) c->AddRef();
}

CompoundQv& CompoundQv::operator=(const CompoundQv& other) {
  if (&other == this) return *this;
  ShapeQv::operator=(other);
  for (ShapeQv* c : other.m_children) c->AddRef();
  ReleaseAll(m_children);
  m_children = other.m_children;
  return *this;
}

CompoundQv::~CompoundQv() {
  BeginDestruction();
  CompoundQv::Clear();
}

void CompoundQv::Clear() {
  ReleaseAll(m_children);
  SetModifiedNow();
}

TopoDS_Compound& CompoundQv::CompoundOc() { return TopoDS::Compound(Shape()); }

int CompoundQv::FindChild(const ShapeQv* node) const { return node ? FindNodeIndex(m_children, node) : -1; }

HRESULT CompoundQv::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }
bool CompoundQv::Execute(const char*, Dictionary*) { QV_NOT_BUILT(); }
void CompoundQv::UpdateOcAttributes() { QV_NOT_BUILT(); }
bool CompoundQv::IsEmpty() const { QV_NOT_BUILT(); }
bool CompoundQv::RemoveSubShape(ShapeQv*) { QV_NOT_BUILT(); }
void CompoundQv::AttachEntity(Entity*) { QV_NOT_BUILT(); }
uint64_t CompoundQv::UpdateModifiedTime() { QV_NOT_BUILT(); }
bool CompoundQv::IsInitOK() { QV_NOT_BUILT(); }
bool CompoundQv::IsSameGeometricaly(const ShapeQv*, double) const { QV_NOT_BUILT(); }
ShellQv* CompoundQv::GetAssemblyShell(bool) { QV_NOT_BUILT(); }
bool CompoundQv::IsValid() const { QV_NOT_BUILT(); }
void CompoundQv::ListSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
ShapeQv::EInitResult CompoundQv::Init(ShapeQv*) { QV_NOT_BUILT(); }
void CompoundQv::Copy(const TopoDS_Shape&, ShapeQv*) { QV_NOT_BUILT(); }
void CompoundQv::CopyAttributes(const TopoDS_Shape&) { QV_NOT_BUILT(); }

CompoundQv* CompoundQv::GetInverse(IBRepCompound_QV*) { QV_NOT_BUILT(); }
TopoDS_Compound& CompoundQv::Oc(IBRepCompound_QV*) { QV_NOT_BUILT(); }
void CompoundQv::Add(ShapeQv*) { QV_NOT_BUILT(); }
bool CompoundQv::Remove(ShapeQv*) { QV_NOT_BUILT(); }
bool CompoundQv::IsTopSubShape(ShapeType_QV) const { QV_NOT_BUILT(); }
bool CompoundQv::IsTopSubShapeDim(EDim) const { QV_NOT_BUILT(); }
void CompoundQv::ListTopSubShapes(ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
void CompoundQv::ListTopSubShapesDim(EDim, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }
bool CompoundQv::ListAncestors(ShapeQv*, ShapeType_QV, std::vector<ShapeQv*>&) { QV_NOT_BUILT(); }

}  // namespace QV
