#include "host/basis/DynaModule.h"

#include "host/basis/OpC.h"
#include "host/basis/QC.h"

namespace QV {

IMPLEMENT_DYNAMIC(DynaModule, CObject)

DynaModule::~DynaModule() = default;

void* DynaModule::ConstructObject(std::string&, Dictionary*) { return nullptr; }

bool DynaModule::Execute(GUID* module, char* command, Dictionary& dict) {
  DynaModuleCall call(DynaModuleCall::ExecuteCommand);
  call.hasModule = module != nullptr;
  if (module) call.module = *module;
  if (command) call.command = command;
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
  m_calls.push_back(call);
  return m_startAnswer;
}

}  // namespace QV
