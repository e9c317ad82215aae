#pragma once
// The host's triangulation module: the modules that make triangulators register as its users.
#include "host/basis/DynaModule.h"

namespace QV {

class QV_API DynaModuleTriangulation : public DynaModule {};

// The one triangulation module of the process.
QV_API extern DynaModuleTriangulation dynaModuleTriangulation;

}  // namespace QV
