#pragma once
// Forwarding of the destruction of referenced objects.
#include "platform/com/Export.h"

namespace QV {
class RefObj;

class QV_API RefManager {
 public:
  virtual ~RefManager();
  // A referenced object is being destroyed; nothing here.
  virtual void OnReferenceDeleted(RefObj* object);
};

}  // namespace QV
