// The process entry of a module file: run on load and unload, and the record of a refused load.
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/fs/ModuleFile.h"
#include "platform/win/fs/ProcessEntry.h"

namespace {
// Filled while this program is loaded, before any static object is made.
HMODULE g_loadedModule = nullptr;
// This start value differs from DLL_PROCESS_ATTACH, so a load that never ran the entry shows up.
// Constant initialisers are in place before any code runs, so they can't overwrite what LoadEntry
// stored.
DWORD g_loadReason = 0xFFFFFFFFu;
int g_loadCalls = 0;

BOOL LoadEntry(HMODULE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_loadedModule = module;
    g_loadReason = reason;
    ++g_loadCalls;
  }
  return TRUE;
}

struct Call {
  HMODULE module;
  DWORD reason;
};
// Built on first use, so it is ready however early an entry is called.
std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}
BOOL g_answer = TRUE;
BOOL RecordingEntry(HMODULE module, DWORD reason, void* reserved) {
  Calls().push_back({module, reason});
  EXPECT_EQ(reserved, nullptr);
  // g_answer steers the attach alone; the other reasons get TRUE.
  return reason == DLL_PROCESS_ATTACH ? g_answer : TRUE;
}
}  // namespace

QV_MODULE_PROCESS_ENTRY(LoadEntry)

TEST(ProcessEntry, RunsOnLoadWithTheHandleOfItsOwnFile) {
  EXPECT_EQ(g_loadCalls, 1);
  EXPECT_EQ(g_loadReason, DLL_PROCESS_ATTACH);
  const HMODULE own = QV::ModuleHandleOf(reinterpret_cast<const void*>(&LoadEntry));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(g_loadedModule, own);
  char file[4096];
  EXPECT_GT(GetModuleFileNameA(g_loadedModule, file, sizeof file), 0u);
  EXPECT_FALSE(QV::IsModuleLoadRefused(own));
}

TEST(ProcessEntry, AnAttachAnsweringZeroIsARefusedLoadUntilTheNextAttach) {
  int a = 0, b = 0;
  // Addresses of two locals serve as distinct handles, as RunModuleEntry is given the entry
  // directly and no module has to be loaded.
  const HMODULE module = reinterpret_cast<HMODULE>(&a);
  const HMODULE other = reinterpret_cast<HMODULE>(&b);
  g_answer = FALSE;
  EXPECT_EQ(QV::RunModuleEntry(&RecordingEntry, module, DLL_PROCESS_ATTACH), FALSE);
  EXPECT_TRUE(QV::IsModuleLoadRefused(module));
  EXPECT_FALSE(QV::IsModuleLoadRefused(other));
  for (DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH})
    EXPECT_EQ(QV::RunModuleEntry(&RecordingEntry, module, reason), TRUE);
  EXPECT_TRUE(QV::IsModuleLoadRefused(module));  // only an attach changes it
  g_answer = TRUE;
  EXPECT_EQ(QV::RunModuleEntry(&RecordingEntry, module, DLL_PROCESS_ATTACH), TRUE);
  EXPECT_FALSE(QV::IsModuleLoadRefused(module));
  // Five calls: the refused attach, the three reasons of the loop and the accepted attach, which
  // puts the process detach at index 3.
  ASSERT_EQ(Calls().size(), 5u);
  EXPECT_EQ(Calls()[3].reason, DLL_PROCESS_DETACH);
  for (const Call& c : Calls()) EXPECT_EQ(c.module, module);
  // Without an entry the answer is FALSE too, but no refusal is recorded, so a FALSE result alone
  // does not mean a refused load.
  EXPECT_EQ(QV::RunModuleEntry(nullptr, module, DLL_PROCESS_ATTACH), FALSE);
  EXPECT_FALSE(QV::IsModuleLoadRefused(module));
}
