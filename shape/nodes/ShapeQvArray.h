#pragma once
// An ordered array of node pointers that holds no references.
#include <vector>

#include "platform/com/Export.h"

namespace QV {

class ShapeQv;

class QV_API ShapeQvArray : public std::vector<ShapeQv*> {
 public:
  using std::vector<ShapeQv*>::vector;
  ShapeQvArray() = default;
  ShapeQvArray(const ShapeQvArray&) = default;
  ShapeQvArray(ShapeQvArray&&) noexcept = default;
  ShapeQvArray& operator=(const ShapeQvArray&) = default;
  ShapeQvArray& operator=(ShapeQvArray&&) noexcept = default;

  // True when no pointer occurs twice; false at the first repeated pointer.
  bool CheckDuplicates() const;
};

}  // namespace QV
