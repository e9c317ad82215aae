#pragma once
// The host interface of objects placed by a frame: GetFrame hands out the placement. No host
// class answers it.
#include "platform/com/IUnknown.h"

struct IObjectOriented : IUnknown {
  virtual HRESULT GetFrame(IUnknown** out) = 0;  // 3
};
