/*
 * Records dumped entities in call order and releases them together, at the latest on destruction.
 */
#include "host/model/StateGeomDbg.h"

#include "host/model/Entity.h"

namespace QV {

StateGeomDbg::~StateGeomDbg() { ClearDumps(); }

void StateGeomDbg::Dump(Entity* entity, int a, int b) { m_dumps.push_back({nullptr, entity, a, b}); }

void StateGeomDbg::Dump(const void* key, Entity* entity, bool flag1, bool flag2) {
  m_dumps.push_back({key, entity, flag1 ? 1 : 0, flag2 ? 1 : 0});
}

void StateGeomDbg::ClearDumps() {
  std::vector<Record> dumps;
  // Detached first, so a dump made during a release cannot disturb the loop.
  dumps.swap(m_dumps);
  for (const Record& r : dumps)
    if (r.entity) r.entity->Release();
}

}  // namespace QV
