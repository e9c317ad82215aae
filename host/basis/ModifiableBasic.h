#pragma once
// The modification stamp of nodes and curves: ModifiableMin with a virtual destructor.
#include "host/basis/ModifiableMin.h"

namespace QV {

class QV_API ModifiableBasic : public ModifiableMin {
 public:
  ModifiableBasic() = default;
  ModifiableBasic(const ModifiableBasic&) = default;
  ModifiableBasic& operator=(const ModifiableBasic&) = default;
  virtual ~ModifiableBasic();
};

}  // namespace QV
