#pragma once
// The host's query context: one request to a module, with its arguments and result slots. All
// fields are zero or null after default construction. The named parameters are owned by the
// context and copied with it.
#include <cstdint>

#include "platform/com/Export.h"
#include "platform/com/Guid.h"
#include "platform/mfc/core/CString.h"

namespace QV {
class Dictionary;
class Entity;
struct PC;

struct QV_API QC {
  const GUID* moduleId = nullptr;  // target module
  void* subject = nullptr;         // entity, model, node interface, control module
  int32_t subjectKind = 0;         // 2 model, 14 boolean, 20 entity, ...
  void* result = nullptr;          // new object, interface, or 0/1 as a pointer-sized integer
  intptr_t argument = 0;           // request code, or the Model* of command 20
  int32_t command = 0;
  uint32_t guard = 0;                // guard word
  uint8_t flag1 = 0;                 // capability found; save (1) or load (0)
  uint8_t flag2 = 0;                 // load option; persist without a control
  uint8_t keepOperands[2] = {0, 0};  // boolean: both non-zero keep the operands
  Entity* operand = nullptr;         // boolean tool entity
  void* textArg = nullptr;           // CString* tag, double[3] direction, Model*, interface out
  CString modelPath;
  const char* externalPath = nullptr;
  void* requestingControl = nullptr;
  void* outer = nullptr;  // outer persistence context; CString* path of a load
  PC* saveContext = nullptr;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  int32_t value4 = 0;
  const GUID* requestedIid = nullptr;
  int32_t materialQuery[2] = {0, 0};
  double distance = 0.0;
  bool flag = false;
  int32_t subCode = 0;

  // The named parameters; made on first use when `create` is set, else null until then.
  Dictionary* GetNamedParams(bool create);
  // Sets flag1 to `found` and answers it.
  bool ReturnFound(bool found) {
    flag1 = found ? 1 : 0;
    return found;
  }

 private:
  // Owns one dictionary; a copy (construction or assignment) gets its own copy of it.
  class QV_API OwnedDictionary {
   public:
    OwnedDictionary() = default;
    OwnedDictionary(const OwnedDictionary& other);
    OwnedDictionary& operator=(const OwnedDictionary& other);
    ~OwnedDictionary();
    Dictionary* dict = nullptr;
  };
  OwnedDictionary m_namedParams;
};

}  // namespace QV
