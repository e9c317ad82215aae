#pragma once
// The host's dynamic module: the base of the module objects that the host framework loads and
// addresses by module identifier. The base operations answer "not handled" and record each call,
// so that a test can see what reached the host unchanged; the answers of Start and GetInterface
// can be set.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"
#include "platform/com/Guid.h"
#include "platform/com/Status.h"
#include "platform/mfc/core/CObject.h"

struct AFX_EXTENSION_MODULE;

namespace QV {
class Dictionary;
struct OpC;
struct QC;

// One call that reached a base operation.
struct DynaModuleCall {
  enum Kind { ExecuteCommand, ExecuteOpC, ExecuteQC, GetInterfaceQC, Start };
  explicit DynaModuleCall(Kind k) : kind(k) {}
  Kind kind;
  bool hasModule = false;              // a module identifier was given
  GUID module{};                       // the command's or the context's module identifier
  std::string command;                 // the command name (ExecuteCommand)
  int32_t code = 0;                    // the context's command (ExecuteQC, GetInterfaceQC) or code (ExecuteOpC)
  int32_t subjectKind = 0;             // the context's subject kind
  const GUID* requestedIid = nullptr;  // the context's requested identifier
  const void* argument = nullptr;      // the dictionary, context or extension-module record passed
};

class QV_API DynaModule : public CObject {
  DECLARE_DYNAMIC(DynaModule)

 public:
  DynaModule() = default;
  explicit DynaModule(const GUID& id, int32_t type = 0) : moduleId(id), moduleType(type) {}
  ~DynaModule() override;

  // Host: null.
  virtual void* ConstructObject(std::string& type, Dictionary* args);
  // Host: false, recorded.
  virtual bool Execute(GUID* module, char* command, Dictionary& dict);
  virtual bool Execute(OpC& context);
  virtual bool Execute(QC& context);
  // Host: null.
  virtual void* Upgrade(CObject* item, QC& context);
  // Host: recorded; answers the set status (E_NOINTERFACE unless set) and writes the set result
  // into the context's result slot only when that status is 0.
  virtual HRESULT GetInterface(QC& context);

  // The host's acceptance of a module: recorded; answers the set value (true unless set).
  bool Start(AFX_EXTENSION_MODULE& module);
  // Appends a user of this module; a repeated user is appended again.
  void AddUser(DynaModule* user) { m_users.push_back(user); }
  const std::vector<DynaModule*>& GetUsers() const { return m_users; }

  void SetStartAnswer(bool accept) { m_startAnswer = accept; }
  void SetInterfaceAnswer(HRESULT status, void* result) {
    m_interfaceStatus = status;
    m_interfaceResult = result;
  }
  const std::vector<DynaModuleCall>& GetCalls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

  GUID moduleId{};
  int32_t moduleType = 0;

 private:
  void RecordContext(DynaModuleCall::Kind kind, const QC& context);

  std::vector<DynaModule*> m_users;
  std::vector<DynaModuleCall> m_calls;
  bool m_startAnswer = true;
  HRESULT m_interfaceStatus = E_NOINTERFACE;
  void* m_interfaceResult = nullptr;
};

}  // namespace QV
