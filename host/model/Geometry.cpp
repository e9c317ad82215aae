/*
 * Supplies the neutral behaviour of a geometry and the factory that makes one by type name. The
 * defaults describe no shape: empty, not valid, no clone and an empty box, until a derived class
 * overrides them. A geometry points to one entity as its owner, set through AttachEntity and
 * cleared through OnOwnerDelete, and reports its modifications to that entity.
 */
#include "host/model/Geometry.h"

#include <map>

#include "host/basis/DynaModule.h"
#include "host/model/Entity.h"

namespace QV {
namespace {
std::map<std::string, Geometry::Maker>& makers() {
  // A function-local static exists from the first call, so registration during static
  // initialisation works in any order of files.
  static std::map<std::string, Geometry::Maker> m;
  return m;
}
}  // namespace

Geometry::Geometry() = default;

Geometry::Geometry(const char* type) : m_type(type ? type : "") {}

Geometry::Geometry(const Geometry& other)
    : WrapperObj(other), ModifiableMin(other), RefManager(other), m_type(other.m_type) {}

Geometry::~Geometry() = default;

HRESULT Geometry::QueryInterface(REFIID iid, void** out) { return RefObj::QueryInterface(iid, out); }

bool Geometry::IsSame(const Geometry* other, double) const { return other && other->m_type == m_type; }

PointVsSurfaceLocation_QV Geometry::GetPointLocation(const SMat&, double) {
  return PointVsSurfaceLocation_Undetermined;
}

bool Geometry::Init(bool) {
  m_initialized = true;
  return true;
}

bool Geometry::Init(MoMC&) { return Init(false); }

bool Geometry::IsTriangulatable() { return false; }

void Geometry::OnOwnerDelete(Entity* entity) {
  // A shared geometry belongs to the entity attached last, so the departure of an earlier one
  // leaves that owner in place.
  if (entity && entity == m_owner) AttachEntity(nullptr);
}

void Geometry::UpdateTimeModified() {}

void Geometry::AttachEntity(Entity* entity) { m_owner = entity; }

void Geometry::UpdateAttributes(Entity*) {}

EDim Geometry::GetDimension() { return EDim_Mixed; }

bool Geometry::InitDefaultGeometry() { return false; }

void Geometry::SwapSides() {}

bool Geometry::IsEmpty() { return true; }

void Geometry::Empty() {}

bool Geometry::GetProperty(int, Dictionary*) { return false; }

int Geometry::GetPropertyCount() { return 0; }

bool Geometry::Execute(QC&) { return false; }

bool Geometry::Execute(const char*, Dictionary*) { return false; }

void Geometry::SetCurrent(bool) {}

bool Geometry::InitGeometry(EntityInfoEx*) { return false; }

bool Geometry::Rotate(Ray&, double) { return false; }

Geometry* Geometry::Clone(Dictionary*) { return nullptr; }

bool Geometry::Translate(SMat&) { return false; }

bool Geometry::GetPrizmIntersectionRangeSlow(Ray&, Dictionary*) { return false; }

bool Geometry::IsValid() { return false; }

bool Geometry::InitEx() {
  m_initializedEx = true;
  return true;
}

void Geometry::GetDims(Box& out) { out.SetEmpty(); }

bool Geometry::Update() { return Init(false); }

Geometry* Geometry::SetType(std::string&, bool, Dictionary*) { return nullptr; }

bool Geometry::Copy(Geometry* source, bool, Dictionary*) {
  if (!source) return false;
  // No content is copied here; the flags and the box are dropped because they describe the old
  // content.
  m_initialized = false;
  m_initializedEx = false;
  m_box.SetEmpty();
  m_boxStamp = 0;
  SetModifiedNow();
  return true;
}

void Geometry::GetContext(ObjectContext&) {}

bool Geometry::Is(const char*, Dictionary*) { return false; }

void Geometry::Reset() {
  m_initialized = false;
  m_box.SetEmpty();
  m_boxStamp = 0;
}

int Geometry::GetSectType() const { return 0; }

void Geometry::SetModifiedNow() {
  ModifiableMin::SetModifiedNow();
  // With a shared geometry only the current owner counts the change.
  if (m_owner) m_owner->SetModifiedEx();
}

double Geometry::GetSize() {
  Box b;
  GetDims(b);
  if (b.IsEmpty()) return 0.0;
  return b.GetCorner(0).Dist(b.GetCorner(7));
}

void Geometry::Register(const char* type, Maker make) {
  if (!type) return;
  if (make)
    makers()[type] = make;
  else
    makers().erase(type);
}

Geometry* Geometry::Create(const char* type, Dictionary* params) {
  if (!type) return nullptr;
  auto it = makers().find(type);
  // A registered maker hides a module's type of the same name, and a null from it is returned
  // without asking the modules.
  if (it != makers().end()) return it->second(params);
  return static_cast<Geometry*>(DynaModuleRegistry::ConstructObject(type, params));
}

}  // namespace QV
