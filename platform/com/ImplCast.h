#pragma once
// The checked unwrap of an interface argument. The implementation-pointer identifier means
// different things for different classes, so it is trusted only after the argument has answered
// an interface that establishes what stands behind it. There is one path, used by every unwrap:
//  1. null argument: null;
//  2. ask for `iid` (one of the module's own interfaces, or the host interface of a host object);
//     failure: null (foreign);
//  3. ask the pointer that step 2 returned for the implementation pointer; failure: null;
//  4. `keep` holds the reference of step 2 until the caller has read what it needs (the pointer
//     may be a tear-off, which nobody else holds).
// ImplCast then requires the implementation pointer to be the start of a live module object
// (a RefObj) and checks its class with a dynamic_cast; HostCast reads the payload that a host
// object answers (an Entity, a Frame) as the type the host interface promises.
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

namespace QV {
class RefObj;
}

// Steps 1 to 4: the implementation pointer behind p's answer for iid, with that answer held in
// keep; null (keep empty) when either query fails.
inline void* CheckedImplPointer(IUnknown* p, REFIID iid, ComPtr<IUnknown>& keep) {
  keep.Reset();
  if (!p) return nullptr;
  ComPtr<IUnknown> q;
  if (p->QueryInterface(iid, q.Out()) != S_OK || !q) return nullptr;
  void* raw = nullptr;
  if (q->QueryInterface(IID_ImplPointer, &raw) != S_OK || !raw) return nullptr;
  keep = std::move(q);
  return raw;
}

// The module object of class T behind p; null when p is foreign for classIid, when the pointer is
// not a live object or when the object is of another class.
template <class T, class Root = QV::RefObj>
T* ImplCast(IUnknown* p, REFIID classIid, ComPtr<IUnknown>& keep) {
  void* raw = CheckedImplPointer(p, classIid, keep);
  T* obj = raw && Root::IsLive(raw) ? dynamic_cast<T*>(static_cast<Root*>(raw)) : nullptr;
  if (!obj) keep.Reset();
  return obj;
}

// The payload of a host object (an Entity, a Frame) behind p, once p has answered the host
// interface hostIid; null when either step fails.
template <class T>
T* HostCast(IUnknown* p, REFIID hostIid, ComPtr<IUnknown>& keep) {
  return static_cast<T*>(CheckedImplPointer(p, hostIid, keep));
}

// The unchecked form behind each class's static GetInverse: the identifier's answer, no reference.
// Called only on pointers whose class is already established.
inline void* ImplPointerOf(IUnknown* p) {
  if (!p) return nullptr;
  void* raw = nullptr;
  if (p->QueryInterface(IID_ImplPointer, &raw) != S_OK) return nullptr;
  return raw;
}
