#pragma once
// The checked unwrap of an interface argument. The implementation-pointer identifier means
// different things for different classes, so it is trusted only after the argument has answered
// one of the module's own interfaces:
//  1. null argument: null;
//  2. ask for `classIid` (an interface of the module's own); failure: null (foreign);
//  3. ask the returned pointer for the implementation pointer; failure: null;
//  4. dynamic_cast of the RefObj behind it to T; a wrong class gives null;
//  5. `keep` holds the reference of step 2 until the caller has read what it needs.
#include <cassert>

#include "platform/com/ComPtr.h"
#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

namespace QV {
class RefObj;
}

template <class T, class Root = QV::RefObj>
T* ImplCast(IUnknown* p, REFIID classIid, ComPtr<IUnknown>& keep) {
  keep.Reset();
  if (!p) return nullptr;
  ComPtr<IUnknown> q;
  if (p->QueryInterface(classIid, q.Out()) != S_OK || !q) return nullptr;
  void* raw = nullptr;
  if (q->QueryInterface(IID_ImplPointer, &raw) != S_OK || !raw) return nullptr;
#ifndef NDEBUG
  assert(Root::IsLive(raw) && "implementation pointer of an object that is not alive");
#endif
  T* obj = dynamic_cast<T*>(static_cast<Root*>(raw));
  if (!obj) return nullptr;
  keep = std::move(q);
  return obj;
}

// The unwrap of a host object whose implementation pointer answers a payload of its own (an
// Entity, a Dictionary, a Frame): the identifier is asked only of the pointer that answered the
// host interface `hostIid`, and `keep` holds that reference while the caller reads. Null when
// either step fails.
template <class T>
T* HostCast(IUnknown* p, REFIID hostIid, ComPtr<IUnknown>& keep) {
  keep.Reset();
  if (!p) return nullptr;
  ComPtr<IUnknown> q;
  if (p->QueryInterface(hostIid, q.Out()) != S_OK || !q) return nullptr;
  void* raw = nullptr;
  if (q->QueryInterface(IID_ImplPointer, &raw) != S_OK || !raw) return nullptr;
  keep = std::move(q);
  return static_cast<T*>(raw);
}

// The unchecked form behind each class's static GetInverse: the identifier's answer, no reference.
// Called only on pointers whose class is already established.
inline void* ImplPointerOf(IUnknown* p) {
  if (!p) return nullptr;
  void* raw = nullptr;
  if (p->QueryInterface(IID_ImplPointer, &raw) != S_OK) return nullptr;
  return raw;
}
