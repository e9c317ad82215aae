/*
 * Supplies a module base that records the Execute, GetInterface and Start calls reaching it, and a
 * process-wide list of started modules. Start puts a module on that list when its set answer is
 * true, and the destructor takes it off. The registry finds modules by identifier there, and
 * passes them requests for objects and commands.
 */
#include "host/basis/DynaModule.h"

#include <algorithm>

#include "host/basis/OpC.h"
#include "host/basis/QC.h"

namespace QV {

IMPLEMENT_DYNAMIC(DynaModule, CObject)

namespace {
// Never destroyed: module objects with static storage may leave it after every other static
// object of the process is gone.
std::vector<DynaModule*>& Started() {
  static auto* started = new std::vector<DynaModule*>;
  return *started;
}
}  // namespace

// Without this the registry would go on handing out a pointer to a destroyed module.
DynaModule::~DynaModule() { DynaModuleRegistry::Remove(this); }

void* DynaModule::ConstructObject(std::string&, Dictionary*) { return nullptr; }

bool DynaModule::Execute(GUID* module, char* command, Dictionary& dict) {
  DynaModuleCall call(DynaModuleCall::ExecuteCommand);
  call.hasModule = module != nullptr;
  if (module) call.module = *module;
  if (command) call.command = command;
  // Only the address is kept, so the record can show which dictionary was passed but must not be
  // followed once that dictionary is gone.
  call.argument = &dict;
  m_calls.push_back(call);
  return false;
}

bool DynaModule::Execute(OpC& context) {
  DynaModuleCall call(DynaModuleCall::ExecuteOpC);
  call.code = context.code;
  call.argument = &context;
  m_calls.push_back(call);
  return false;
}

void DynaModule::RecordContext(DynaModuleCall::Kind kind, const QC& context) {
  DynaModuleCall call(kind);
  call.hasModule = context.moduleId != nullptr;
  // The module identifier is copied, while requestedIid and argument stay pointers to the caller's
  // data.
  if (context.moduleId) call.module = *context.moduleId;
  call.code = context.command;
  call.subjectKind = context.subjectKind;
  call.requestedIid = context.requestedIid;
  call.argument = &context;
  m_calls.push_back(call);
}

bool DynaModule::Execute(QC& context) {
  RecordContext(DynaModuleCall::ExecuteQC, context);
  return false;
}

void* DynaModule::Upgrade(CObject*, QC&) { return nullptr; }

HRESULT DynaModule::GetInterface(QC& context) {
  RecordContext(DynaModuleCall::GetInterfaceQC, context);
  if (m_interfaceStatus == S_OK) context.result = m_interfaceResult;
  return m_interfaceStatus;
}

bool DynaModule::Start(AFX_EXTENSION_MODULE& module) {
  DynaModuleCall call(DynaModuleCall::Start);
  call.argument = &module;
  // Recorded before the answer is looked at, so a refused start shows among the calls too.
  m_calls.push_back(call);
  if (m_startAnswer) DynaModuleRegistry::Add(this);
  return m_startAnswer;
}

const std::vector<DynaModule*>& DynaModuleRegistry::GetStarted() { return Started(); }

bool DynaModuleRegistry::IsStarted(const DynaModule* module) {
  const std::vector<DynaModule*>& s = Started();
  return std::find(s.begin(), s.end(), module) != s.end();
}

DynaModule* DynaModuleRegistry::Find(const GUID& id) {
  for (DynaModule* m : Started())
    if (m->moduleId == id) return m;
  return nullptr;
}

void* DynaModuleRegistry::ConstructObject(const char* type, Dictionary* args) {
  if (!type) return nullptr;
  // A module may start or end another while it is asked.
  const std::vector<DynaModule*> modules = Started();
  for (DynaModule* m : modules) {
    // The copied list may hold a module destroyed since the loop began. IsStarted compares
    // addresses only, so such a pointer is skipped without being followed.
    if (!IsStarted(m)) continue;
    std::string name = type;
    if (void* made = m->ConstructObject(name, args)) return made;
  }
  return nullptr;
}

bool DynaModuleRegistry::Execute(const GUID& id, const char* command, Dictionary& args) {
  if (!command) return false;
  DynaModule* m = Find(id);
  if (!m) return false;
  // Execute takes writable pointers, so the module gets local copies and the caller's identifier
  // and command stay unchanged.
  GUID module = id;
  std::string text = command;
  return m->Execute(&module, &text[0], args);
}

void DynaModuleRegistry::Add(DynaModule* module) {
  if (!IsStarted(module)) Started().push_back(module);
}

void DynaModuleRegistry::Remove(DynaModule* module) {
  std::vector<DynaModule*>& s = Started();
  // The remaining modules keep their order, and a module that never started leaves the list as it
  // was.
  s.erase(std::remove(s.begin(), s.end(), module), s.end());
}

}  // namespace QV
