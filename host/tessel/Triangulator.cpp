/*
 * Keeps a triangulator's link to its geometry and works out its deviation. Construction by copy,
 * assignment and destruction all pass through AttachGeometry, so the reference count and the
 * Updatable binding change together. The remaining operations are defaults that do nothing or
 * answer false or null.
 */
#include "host/tessel/Triangulator.h"

#include "host/model/Geometry.h"
#include "host/model/StateGeom.h"

namespace QV {

Triangulator::Triangulator() = default;

Triangulator::Triangulator(const Triangulator& other)
    : RefObj(other), Updatable(other, other.m_geometry), m_deviation(other.m_deviation) {
  // m_geometry is still null from its initialiser here, so a non-null geometry gets past the
  // equality test and receives its own reference.
  AttachGeometry(other.m_geometry);
}

Triangulator& Triangulator::operator=(const Triangulator& other) {
  if (this == &other) return *this;
  Updatable::operator=(other);
  AttachGeometry(other.m_geometry);
  m_deviation = other.m_deviation;
  return *this;
}

Triangulator::~Triangulator() { AttachGeometry(nullptr); }

void Triangulator::Clear(bool) {}

Triangulation* Triangulator::CreateTriangulation(Entity*) { return nullptr; }

void Triangulator::OnModified(MoMC*) {}

bool Triangulator::Is(const char*, Dictionary*) { return false; }

bool Triangulator::GetPrizmIntersectionRangeSlow(Ray&, Dictionary*) { return false; }

bool Triangulator::Update() { return false; }

bool Triangulator::IsValid() { return false; }

bool Triangulator::InitEx() { return false; }

bool Triangulator::Init(bool) { return false; }

void Triangulator::AttachGeometry(Geometry* geometry) {
  if (geometry == m_geometry) return;
  // The new geometry is referenced and bound before the old one is released, so the old one's
  // release can't find it still attached.
  if (geometry) geometry->AddRef();
  Geometry* old = m_geometry;
  m_geometry = geometry;
  Bind(geometry);
  if (old) old->Release();
}

double Triangulator::GetDeviation() const {
  // Zero counts as a set value. The initial -1 falls through to the default, computed for size 0
  // when no geometry is attached.
  if (m_deviation >= 0.0) return m_deviation;
  return theState.GetParametricToMeshDeviation(m_geometry ? m_geometry->GetSize() : 0.0);
}

}  // namespace QV
