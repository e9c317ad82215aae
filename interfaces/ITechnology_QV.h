#pragma once
// The technology interface of the module object, technology "OCCT": it hands the host's clients
// OCCT objects of the control and of entities (addresses, never new references) and turns an OCCT
// shape of a model into a node interface.
#include "interfaces/Identifiers.h"
#include "platform/com/ComTypes.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct ITechnology_QV : IUnknown {
  // A new BSTR "OCCT"; nothing for a null out; 0.
  virtual HRESULT GetName(BSTR* out) = 0;  // 3
  // Does nothing; 0.
  virtual HRESULT Reserved4() = 0;  // 4
  // The address of an OCCT handle or shape named by `occtType`, of the control ("IView") or of an
  // entity ("IEntity_QV", "ISection"); null when there is none. 0 on every path that reaches its end.
  virtual HRESULT GetInterface(IUnknown* object, const char* name, const char* occtType, void** out) = 0;  // 5
  // E_NOTIMPL.
  virtual HRESULT Reserved6() = 0;  // 6
  // DISP_E_PARAMNOTOPTIONAL for null, else E_NOTIMPL.
  virtual HRESULT Reserved7(void* p) = 0;  // 7
  virtual HRESULT Reserved8(void* p) = 0;  // 8
  // The node of the context model's B-rep entities whose shape is the given TopoDS_Shape, as an
  // IBRepShape_QV; null when none.
  virtual HRESULT GetInterface2(void* occtObject, const char* occtType, IUnknown* context, const char* iface,
                                void** out) = 0;  // 9
};

template <class Outer>
struct ITechnology_QVStubs : InterfacePart<Outer, ITechnology_QV> {
  using InterfacePart<Outer, ITechnology_QV>::InterfacePart;
  HRESULT GetName(BSTR*) override { return E_NOTIMPL; }
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT GetInterface(IUnknown*, const char*, const char*, void**) override { return E_NOTIMPL; }
  HRESULT Reserved6() override { return E_NOTIMPL; }
  HRESULT Reserved7(void*) override { return E_NOTIMPL; }
  HRESULT Reserved8(void*) override { return E_NOTIMPL; }
  HRESULT GetInterface2(void*, const char*, IUnknown*, const char*, void**) override { return E_NOTIMPL; }
};
