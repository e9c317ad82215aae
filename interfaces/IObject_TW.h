#pragma once
// The small identity interface of the untyped shape wrapper (not IObject_QV).
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"

struct IObject_TW : IUnknown {
  // -1 when other is exactly this interface pointer, else 0.
  virtual HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) = 0;  // 3
  virtual HRESULT Hash(unsigned int* out) = 0;                     // 4
  virtual HRESULT CopyFrom(IUnknown* other) = 0;                   // 5
  virtual HRESULT Clone(IUnknown** out) = 0;                       // 6
  virtual HRESULT Reserved7() = 0;                                 // 7: 0x80004001
  virtual HRESULT Reserved8() = 0;                                 // 8: 0x80004001
};
