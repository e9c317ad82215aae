#pragma once
// The listener a model client registers (Model::RegisterClient). It has no identifier: it is
// handed to the model directly, never obtained by QueryInterface.
#include "host/model/ModelNotice.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct INotify : IUnknown {
  virtual HRESULT Notify(QV::ModelNotice* notice) = 0;  // 3
};

template <class Outer>
struct INotifyStubs : InterfacePart<Outer, INotify> {
  using InterfacePart<Outer, INotify>::InterfacePart;
  HRESULT Notify(QV::ModelNotice*) override { return E_NOTIMPL; }
};
