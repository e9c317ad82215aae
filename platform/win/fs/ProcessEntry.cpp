#include "platform/win/fs/ProcessEntry.h"

#include <mutex>
#include <set>

namespace {
// Used from load and unload functions, before and after the static objects of this library live.
struct Refusals {
  std::mutex mutex;
  std::set<HMODULE> modules;
};
Refusals& GetRefusals() {
  static Refusals* r = new Refusals;
  return *r;
}
}  // namespace

namespace QV {
BOOL RunModuleEntry(ModuleEntryProc entry, HMODULE module, DWORD reason) {
  if (!entry) return FALSE;
  const BOOL answer = entry(module, reason, nullptr);
  if (reason == DLL_PROCESS_ATTACH) {
    Refusals& r = GetRefusals();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (answer)
      r.modules.erase(module);
    else
      r.modules.insert(module);
  }
  return answer;
}

bool IsModuleLoadRefused(HMODULE module) {
  Refusals& r = GetRefusals();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.modules.count(module) != 0;
}
}  // namespace QV
