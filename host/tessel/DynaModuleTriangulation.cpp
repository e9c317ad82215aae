/*
 * Holds the definition of the global triangulation module, set up during static initialisation.
 */
#include "host/tessel/DynaModuleTriangulation.h"

namespace QV {

DynaModuleTriangulation dynaModuleTriangulation;

}  // namespace QV
