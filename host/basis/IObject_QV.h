/*
 * Declares the COM interface for comparing, hashing, copying and cloning an object and for sending
 * it commands by name. Execute is the open-ended entry: the command is a string, and the
 * dictionary carries data in and answers out. The stub part returns E_NOTIMPL for what an
 * implementer does not override.
 */
#pragma once
// The product interface that every geometry wrapper and topology node answers. Declared with the
// host because ObjectQV::GetOiType calls it.
#include "host/basis/IDictionary_QV.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IObject_QV : IUnknown {
  virtual HRESULT IsSame(IUnknown* other, VARIANT_BOOL* result) = 0;                              // 3
  // The result is an int, unlike the VARIANT_BOOL of IsSame, so the two out-variables are not
  // interchangeable.
  virtual HRESULT IsEqual(IUnknown* other, IDictionary_QV* params, int* result) = 0;              // 4
  virtual HRESULT GetHash(unsigned int* out) = 0;                                                 // 5
  virtual HRESULT CopyFrom(IUnknown* other) = 0;                                                  // 6
  virtual HRESULT Clone(IUnknown** out) = 0;                                                      // 7
  // ObjectQV::GetOiType accepts an answer only when the call returns S_OK and handled is non-zero.
  virtual HRESULT Execute(const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) = 0;  // 8
};

QV_INTERFACE_IID(IObject_QV, "{9E149CE4-CB18-4744-98B6-DE29072FD095}")

template <class Outer>
struct IObject_QVStubs : InterfacePart<Outer, IObject_QV> {
  using InterfacePart<Outer, IObject_QV>::InterfacePart;
  HRESULT IsSame(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsEqual(IUnknown*, IDictionary_QV*, int*) override { return E_NOTIMPL; }
  HRESULT GetHash(unsigned int*) override { return E_NOTIMPL; }
  HRESULT CopyFrom(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Execute(const char*, IDictionary_QV*, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
