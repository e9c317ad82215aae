#pragma once
// The process entry of the module file (the body of its DllMain) and the extension-module record
// that it registers; the host's start of the module (DynaModuleDerezizo::StartTW_OCC_AppDll) passes
// the same record.
#include "platform/com/Export.h"
#include "platform/mfc/app/ExtensionModule.h"
#include "platform/win/base/WinTypes.h"

namespace QV {

// The module file's extension-module record.
extern QV_API AFX_EXTENSION_MODULE derezizoExtensionModule;

// Process attach: "Derezizo.dll Initializing!\n" to the debugger output, then the registration as
// an extension module; 0 when that fails (the load is refused). Process detach: "Derezizo.dll
// Terminating!\n" and the registration ended. Thread attach and detach: nothing. 1 otherwise.
QV_API BOOL ModuleEntry(HMODULE module, DWORD reason, void* reserved);

}  // namespace QV
