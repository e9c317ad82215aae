#pragma once
// A vertex normal: a vector that can be turned to the other side.
#include "host/linalg/SMat.h"

namespace QV {

class Normal : public SMat {
 public:
  using SMat::SMat;
  Normal() = default;
  explicit Normal(const SMat& v) : SMat(v) {}
  // Negates the normal.
  void Swap() { SwapDirection(); }
  bool IsZero() const { return Prod(*this) == 0.0; }
};

}  // namespace QV
