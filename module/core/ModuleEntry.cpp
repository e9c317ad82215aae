#include "module/core/ModuleEntry.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

AFX_EXTENSION_MODULE derezizoExtensionModule = {FALSE, nullptr};

BOOL ModuleEntry(HMODULE, DWORD, void*) { QV_NOT_BUILT(); }

}  // namespace QV
