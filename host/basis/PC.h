#pragma once
// The host's document persistence context: one per save or load of a model document. Its fields
// are the ones the module reads and writes; all are zero, null or empty after construction
// except the format, which is "not yet detected" (16).
#include <cstdint>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

namespace QV {
class Dictionary;
class DocumentAdaptorRV;
class Model;

// The one kind code with a meaning: the loaded shapes' locations are reset when they are mapped
// to entities.
constexpr int32_t PC_KIND_RESET_LOCATIONS = 60;
// The format value of a context whose format is not known.
constexpr int32_t PC_FORMAT_UNKNOWN = 16;

struct QV_API PC {
  int32_t kindCode = 0;
  int32_t mode = 0;  // 1 save; 0 load; any other value loads without the steps that 0 adds
  CString modelPath;
  CString externalPath;
  DocumentAdaptorRV* documentAdaptor = nullptr;  // cached, borrowed; never dereferenced here
  Model* model = nullptr;                        // borrowed
  int32_t format = PC_FORMAT_UNKNOWN;            // ECADFormat
  uint8_t result = 0;
  uint8_t flags[3] = {0, 0, 0};  // skip the persist; set by the module; result for an outer context
  // The context's dictionary. The context takes over the reference of a dictionary stored here
  // and gives it back when destroyed; copies share it, each with a reference of its own.
  Dictionary* dictionary = nullptr;
  int32_t childCursor = 0;

  PC() = default;
  PC(const PC& other);
  PC& operator=(const PC& other);
  ~PC();

  // The external path when one is set; otherwise the model path with ".xocaf" appended ("" for an
  // empty model path), which `create` also stores as the external path.
  CString GetExternalPath(bool create);
  void SetExternalPathSz(const char* path) { externalPath = path; }
};

}  // namespace QV
