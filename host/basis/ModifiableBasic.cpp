/*
 * Defines the virtual destructor out of line, in one translation unit.
 */
#include "host/basis/ModifiableBasic.h"

namespace QV {
ModifiableBasic::~ModifiableBasic() = default;
}  // namespace QV
