#pragma once
// The registration of a module file as an MFC extension module. The host's answer to the
// registration can be set, and every registration and unregistration is recorded.
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
};

// Answers the set answer (TRUE unless set). On success the record is marked initialised with
// `module`, which AfxGetInstanceHandle then answers; a refusal leaves the record unchanged.
QV_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Recorded only.
QV_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

namespace QV {
struct ExtensionModuleCall {
  bool init;                     // AfxInitExtensionModule, else AfxTermExtensionModule
  AFX_EXTENSION_MODULE* record;  // the record passed
  HMODULE module;                // the module passed to AfxInitExtensionModule
  BOOL all;                      // the flag passed to AfxTermExtensionModule
  BOOL answer;                   // what AfxInitExtensionModule answered
};
// The answer of the next registrations.
QV_API void SetAfxInitExtensionModuleAnswer(BOOL answer);
// Every call since the last clear, in order.
QV_API std::vector<ExtensionModuleCall> ExtensionModuleCalls();
QV_API void ClearExtensionModuleCalls();
}  // namespace QV
