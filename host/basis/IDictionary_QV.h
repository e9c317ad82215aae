/*
 * Carries named values of several types across a COM boundary: a caller stores a value under a
 * text key with a typed setter and reads it back with the matching getter, while the remaining
 * calls remove, count, list or test entries. ObjectQV::GetOiType passes such a bag into
 * IObject_QV::Execute and finds the answer in it afterwards. The stub part returns E_NOTIMPL
 * throughout, so an implementer overrides what it supports.
 */
#pragma once
// The interface of the host's named-value bag. Slots 11, 21 and 23 are the ones the module calls
// by position; the rest complete the bag. Null key or out-pointer: DISP_E_PARAMNOTOPTIONAL.
#include "platform/com/Bstr.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IDictionary_QV : IUnknown {
  // Slots count from 0 and IUnknown takes the first three. Calls by position rely on this order,
  // so no method may be moved or inserted between others.
  virtual HRESULT SetString(const char* key, const char* value) = 0;   // 3
  virtual HRESULT GetString(const char* key, BSTR* out) = 0;           // 4
  virtual HRESULT SetInt(const char* key, int value) = 0;              // 5
  virtual HRESULT GetInt(const char* key, int* out) = 0;               // 6
  virtual HRESULT SetBool(const char* key, VARIANT_BOOL value) = 0;    // 7
  virtual HRESULT GetBool(const char* key, VARIANT_BOOL* out) = 0;     // 8
  // Takes an int because the host's three-state uses -1 for undetermined, whereas -1 in a
  // VARIANT_BOOL is true.
  virtual HRESULT SetThreeState(const char* key, int value) = 0;       // 9
  virtual HRESULT SetDouble(const char* key, double value) = 0;        // 10
  // A stored 1e307 reads the same as a missing key; Has tells the two apart.
  virtual HRESULT GetDouble(const char* key, double* out) = 0;         // 11: 1e307 when absent
  virtual HRESULT GetThreeState(const char* key, int* out) = 0;        // 12
  virtual HRESULT SetInterface(const char* key, IUnknown* value) = 0;  // 13
  // The caller must not Release this pointer, and needs an AddRef of its own to keep it. A smart
  // pointer that attaches without AddRef would give back a reference that was never taken.
  virtual HRESULT GetInterface(const char* key, IUnknown** out) = 0;   // 14: borrowed, no AddRef
  virtual HRESULT Remove(const char* key) = 0;                         // 15
  virtual HRESULT Clear() = 0;                                         // 16
  virtual HRESULT GetCount(int* out) = 0;                              // 17
  virtual HRESULT GetKeyAt(int index, BSTR* out) = 0;                  // 18: DISP_E_BADINDEX out of range
  virtual HRESULT GetType(const char* key, int* out) = 0;              // 19
  virtual HRESULT SetPointer(const char* key, void* value) = 0;        // 20
  // A stored null also looks like an absent key, so Has is needed to distinguish them.
  virtual HRESULT GetPointer(const char* key, void** out) = 0;         // 21: null when absent
  virtual HRESULT IsEmpty(VARIANT_BOOL* out) = 0;                      // 22
  virtual HRESULT Has(const char* key, VARIANT_BOOL* out) = 0;         // 23: -1 present, 0 absent
};

QV_INTERFACE_IID(IDictionary_QV, "{79B549FF-EEB0-4AFD-A84F-1CB4180189FE}")

template <class Outer>
struct IDictionary_QVStubs : InterfacePart<Outer, IDictionary_QV> {
  using InterfacePart<Outer, IDictionary_QV>::InterfacePart;
  // The stubs write nothing to their out-parameters, so a caller has to test the HRESULT before it
  // reads a result.
  HRESULT SetString(const char*, const char*) override { return E_NOTIMPL; }
  HRESULT GetString(const char*, BSTR*) override { return E_NOTIMPL; }
  HRESULT SetInt(const char*, int) override { return E_NOTIMPL; }
  HRESULT GetInt(const char*, int*) override { return E_NOTIMPL; }
  HRESULT SetBool(const char*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT GetBool(const char*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetThreeState(const char*, int) override { return E_NOTIMPL; }
  HRESULT SetDouble(const char*, double) override { return E_NOTIMPL; }
  HRESULT GetDouble(const char*, double*) override { return E_NOTIMPL; }
  HRESULT GetThreeState(const char*, int*) override { return E_NOTIMPL; }
  HRESULT SetInterface(const char*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT GetInterface(const char*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Remove(const char*) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetKeyAt(int, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetType(const char*, int*) override { return E_NOTIMPL; }
  HRESULT SetPointer(const char*, void*) override { return E_NOTIMPL; }
  HRESULT GetPointer(const char*, void**) override { return E_NOTIMPL; }
  HRESULT IsEmpty(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Has(const char*, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
