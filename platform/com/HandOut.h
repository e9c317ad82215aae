#pragma once
// Hands a freshly made object (count 0) to a caller: QueryInterface gives it the caller's one
// reference. When that fails (null out-pointer, refused identifier) the object is deleted, so no
// object outlives a failed creation.
#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

template <class Obj>
HRESULT HandOut(Obj* fresh, REFIID iid, void** out) {
  const HRESULT hr = fresh->QueryInterface(iid, out);
  if (hr != S_OK) delete fresh;
  return hr;
}

// Hands out an object that carries a creation reference (count 1): QueryInterface, then the
// creation reference is given back in every case. Success leaves the caller's one reference.
template <class Obj>
HRESULT HandOutCreated(Obj* created, REFIID iid, void** out) {
  const HRESULT hr = created->QueryInterface(iid, out);
  created->Release();
  return hr;
}
