/*
 * Defaulted bodies, kept out of line; destruction never deletes the stand-alone pointer.
 */
#include "module/core/DynaModuleDerezizoPriv.h"

namespace QV {

DynaModuleDerezizoPriv::DynaModuleDerezizoPriv() = default;

DynaModuleDerezizoPriv::~DynaModuleDerezizoPriv() = default;

}  // namespace QV
