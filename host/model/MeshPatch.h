#pragma once
// A patch that can show itself as a mesh entity.
#include "host/model/Patch.h"

namespace QV {
class Entity;

class QV_API MeshPatch : public Patch {
 public:
  MeshPatch() = default;

  // A new entity (count 1, owned by the caller) whose "Mesh" geometry shares this patch's mesh
  // (one reference added); null without mesh. The patch stays the caller's.
  virtual Entity* CreateDump();
};

}  // namespace QV
