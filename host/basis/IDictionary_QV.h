#pragma once
// The interface of the host's named-value bag. Slots 11, 21 and 23 are the ones the module calls
// by position; the rest complete the bag. Null key or out-pointer: 0x8002000F.
#include "platform/com/Bstr.h"
#include "platform/com/IUnknown.h"

struct IDictionary_QV : IUnknown {
  virtual HRESULT SetString(const char* key, const char* value) = 0;   // 3
  virtual HRESULT GetString(const char* key, BSTR* out) = 0;           // 4
  virtual HRESULT SetInt(const char* key, int value) = 0;              // 5
  virtual HRESULT GetInt(const char* key, int* out) = 0;               // 6
  virtual HRESULT SetBool(const char* key, VARIANT_BOOL value) = 0;    // 7
  virtual HRESULT GetBool(const char* key, VARIANT_BOOL* out) = 0;     // 8
  virtual HRESULT SetThreeState(const char* key, int value) = 0;       // 9
  virtual HRESULT SetDouble(const char* key, double value) = 0;        // 10
  virtual HRESULT GetDouble(const char* key, double* out) = 0;         // 11: 1e307 when absent
  virtual HRESULT GetThreeState(const char* key, int* out) = 0;        // 12
  virtual HRESULT SetInterface(const char* key, IUnknown* value) = 0;  // 13
  virtual HRESULT GetInterface(const char* key, IUnknown** out) = 0;   // 14: borrowed, no AddRef
  virtual HRESULT Remove(const char* key) = 0;                         // 15
  virtual HRESULT Clear() = 0;                                         // 16
  virtual HRESULT GetCount(int* out) = 0;                              // 17
  virtual HRESULT GetKeyAt(int index, BSTR* out) = 0;                  // 18: 0x8002000B out of range
  virtual HRESULT GetType(const char* key, int* out) = 0;              // 19
  virtual HRESULT SetPointer(const char* key, void* value) = 0;        // 20
  virtual HRESULT GetPointer(const char* key, void** out) = 0;         // 21: null when absent
  virtual HRESULT IsEmpty(VARIANT_BOOL* out) = 0;                      // 22
  virtual HRESULT Has(const char* key, VARIANT_BOOL* out) = 0;         // 23: -1 present, 0 absent
};

inline constexpr GUID IID_IDictionary_QV = ParseGuid("{79B549FF-EEB0-4AFD-A84F-1CB4180189FE}");
