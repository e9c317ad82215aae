#pragma once
// The host's geometry-extension module. Modules that register as its users (AddUser) are the
// ones that entity extensions ask to carry out booleans between entities (EntityEx::BoolOperation).
#include "host/basis/DynaModule.h"

namespace QV {
QV_API extern DynaModule dynaModuleGeomEx;
}  // namespace QV
