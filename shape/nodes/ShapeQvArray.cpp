/*
 * Detects repeated node pointers with a hash set; two null entries also count as a repeat.
 */
#include "shape/nodes/ShapeQvArray.h"

#include <unordered_set>

namespace QV {

bool ShapeQvArray::CheckDuplicates() const {
  std::unordered_set<const ShapeQv*> seen;
  for (const ShapeQv* p : *this)
    if (!seen.insert(p).second) return false;
  return true;
}

}  // namespace QV
