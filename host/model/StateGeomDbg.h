#pragma once
// Collects the diagnostic entities that code dumps while it works. Nothing is displayed: each dump
// is recorded, and the debugger takes over the reference of the dumped entity until ClearDumps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Entity;

class QV_API StateGeomDbg {
 public:
  struct Record {
    const void* key;  // null for dumps made without a key
    Entity* entity;
    int32_t a;  // the two values of Dump(Entity*, int, int), or the two flags as 0/1
    int32_t b;
  };

  StateGeomDbg() = default;
  StateGeomDbg(const StateGeomDbg&) = delete;
  StateGeomDbg& operator=(const StateGeomDbg&) = delete;
  ~StateGeomDbg();

  void Dump(Entity* entity, int a, int b);
  void Dump(const void* key, Entity* entity, bool flag1, bool flag2);

  int GetDumpCount() const { return int(m_dumps.size()); }
  const Record& GetDump(int i) const { return m_dumps.at(std::size_t(i)); }
  // Releases every dumped entity and forgets the records.
  void ClearDumps();

 private:
  std::vector<Record> m_dumps;
};

}  // namespace QV
