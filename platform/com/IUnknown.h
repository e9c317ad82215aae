#pragma once
// The root of every interface. Interfaces derive from it alone, carry no data and no virtual
// destructor, so that declaration order is the slot number of each operation.
#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;  // slot 0
  virtual ULONG AddRef() = 0;                                  // slot 1
  virtual ULONG Release() = 0;                                 // slot 2
};
