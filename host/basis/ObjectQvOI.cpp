#include "host/basis/ObjectQvOI.h"

namespace QV {
ObjectQvOI::~ObjectQvOI() = default;
}  // namespace QV
