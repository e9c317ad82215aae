/*
 * Ties one static extension-module record to the process: attach registers it, detach ends the
 * registration, and thread notifications just succeed.
 */
#include "module/core/ModuleEntry.h"

#include "platform/win/base/DebugOutput.h"
#include "platform/win/fs/ProcessEntry.h"

namespace QV {

AFX_EXTENSION_MODULE derezizoExtensionModule = {FALSE, nullptr};

BOOL ModuleEntry(HMODULE module, DWORD reason, void*) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      OutputDebugStringA("Derezizo.dll Initializing!\n");
      return AfxInitExtensionModule(derezizoExtensionModule, module) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
      OutputDebugStringA("Derezizo.dll Terminating!\n");
      AfxTermExtensionModule(derezizoExtensionModule, FALSE);
      return TRUE;
    default:
      return TRUE;
  }
}

}  // namespace QV

// Stands at global scope, so the handler's name is qualified.
QV_MODULE_PROCESS_ENTRY(QV::ModuleEntry)
