/*
 * Supplies the neutral defaults of the extension layer, which subclasses override where they have
 * something to answer.
 */
#include "host/basis/ObjectEx.h"

namespace QV {

// RefObj's assignment is not called, so the target keeps its counting state.
ObjectEx& ObjectEx::operator=(const ObjectEx& other) {
  m_owner = other.m_owner;
  m_data = other.m_data;
  return *this;
}

ObjectEx::~ObjectEx() = default;

ETri ObjectEx::Is(const char*, Dictionary*) { return ETri_Undetermined; }
void ObjectEx::OnModified(MoMC*) {}
void ObjectEx::Delete() {
  // Deletes directly, without consulting the reference count.
  if (!IsByVal()) delete this;
}
bool ObjectEx::Execute(QC&) { return false; }
bool ObjectEx::Execute(const char*, Dictionary*) { return false; }
void* ObjectEx::GetData() { return m_data; }
void ObjectEx::SetData(void* data) { m_data = data; }

}  // namespace QV
