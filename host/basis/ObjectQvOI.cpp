#include "host/basis/ObjectQvOI.h"

namespace QV {
ObjectQvOI::ObjectQvOI() { Construct(); }
ObjectQvOI::ObjectQvOI(const ObjectQvOI& other) : RefObj(other) { Construct(); }
ObjectQvOI::~ObjectQvOI() = default;
}  // namespace QV
