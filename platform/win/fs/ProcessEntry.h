#pragma once
// The process entry of a module file: the body of its DllMain, run for the reasons DLL_PROCESS_*
// and DLL_THREAD_*. A module library places QV_MODULE_PROCESS_ENTRY(entry) in one of its source
// files, so that the entry runs with DLL_PROCESS_ATTACH when the library is loaded and with
// DLL_PROCESS_DETACH when it is unloaded, for the library's own handle (the one
// GetModuleFileNameA resolves). A load cannot fail here: an attach that answers 0 is recorded as
// a refused load, which the module asks for before it starts. Tests call RunModuleEntry directly.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/fs/ModuleFile.h"

using ModuleEntryProc = BOOL (*)(HMODULE module, DWORD reason, void* reserved);

namespace QV {
// Runs `entry(module, reason, null)` and answers its answer. For DLL_PROCESS_ATTACH an answer of 0
// records a refused load of `module`, any other answer clears that record.
QV_API BOOL RunModuleEntry(ModuleEntryProc entry, HMODULE module, DWORD reason);
// Whether the last process attach of `module` answered 0.
QV_API bool IsModuleLoadRefused(HMODULE module);
}  // namespace QV

// The load and unload functions of the library that holds `entry`. The unload runs after main
// has returned: the entry must not need objects of other libraries that are gone by then.
#define QV_MODULE_PROCESS_ENTRY(entry)                                                                             \
  __attribute__((constructor)) static void QvModuleProcessAttach() {                                               \
    ::QV::RunModuleEntry(&entry, ::QV::ModuleHandleOf(reinterpret_cast<const void*>(&entry)), DLL_PROCESS_ATTACH); \
  }                                                                                                                \
  __attribute__((destructor)) static void QvModuleProcessDetach() {                                                \
    ::QV::RunModuleEntry(&entry, ::QV::ModuleHandleOf(reinterpret_cast<const void*>(&entry)), DLL_PROCESS_DETACH); \
  }
