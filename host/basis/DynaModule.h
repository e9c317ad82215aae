#pragma once
// The host's dynamic module: the base of the module objects that the host framework loads and
// addresses by module identifier. The base operations answer "not handled" and record each call,
// so that a test can see what reached the host unchanged; the answers of Start and GetInterface
// can be set. A module whose start the host accepts joins the registry of started modules
// (DynaModuleRegistry), through which the host constructs objects by type name and sends string
// commands by module identifier.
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
  // A started module leaves the registry.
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

  // The host's acceptance of a module: recorded; answers the set value (true unless set). An
  // accepted module is registered as started (once, however often it starts); a refused start
  // changes nothing.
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

// The modules the host has started, in the order of their start.
class QV_API DynaModuleRegistry {
 public:
  static const std::vector<DynaModule*>& GetStarted();
  static bool IsStarted(const DynaModule* module);
  // The first started module with this identifier, or null.
  static DynaModule* Find(const GUID& id);
  // Asks each started module in turn (ConstructObject) and answers the first non-null object;
  // null for a null type or when no module makes one. Each module is asked with its own copy of
  // the type name. A module answers a geometry type name with a Geometry* converted to void*.
  static void* ConstructObject(const char* type, Dictionary* args);
  // Sends the command to the started module with identifier `id`, with that identifier (the
  // module's Execute(GUID*, char*, Dictionary&)); false for a null command or when no started
  // module has the identifier.
  static bool Execute(const GUID& id, const char* command, Dictionary& args);

 private:
  friend class DynaModule;
  static void Add(DynaModule* module);
  static void Remove(DynaModule* module);
};

}  // namespace QV
