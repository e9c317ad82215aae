#pragma once
// A wire in its face's parameter plane: one p-curve per edge, in wire order. It owns its
// p-curves.
#include <vector>

#include "shape/nodes/PCurveQv.h"

namespace QV {

class Wire2dQv : public std::vector<PCurveQv*> {
 public:
  Wire2dQv() = default;
  Wire2dQv(const Wire2dQv&) = delete;
  Wire2dQv& operator=(const Wire2dQv&) = delete;
  ~Wire2dQv() { Clear(); }

  // Frees the p-curves and empties the wire.
  void Clear() {
    for (PCurveQv* c : *this) delete c;
    clear();
  }
};

}  // namespace QV
