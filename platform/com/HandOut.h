#pragma once
// Hands a freshly made object (count 0) to a caller: QueryInterface gives it the caller's one
// reference. When that fails (null out-pointer, refused identifier) the object is deleted, so no
// object outlives a failed creation; so is one that nobody received (a class whose
// QueryInterface answers S_OK for a null out-pointer), and one whose answer came from another
// object (a tear-off, an owner) that holds no reference on it: its count is still 0, and nobody
// could ever release it. Objects marked by-value stay their creator's to delete.
//
//   return HandOutAs<IRV_TopoDS_Wire>(new TopoDS_WireOI(wire), out);  // out: IRV_TopoDS_Wire** or IUnknown**
//   ComPtr<IRV_TopoDS_Shape> s = HandOutAs<IRV_TopoDS_Shape>(new TopoDS_ShapeOI(box));
#include <type_traits>

#include "platform/com/ComPtr.h"
#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

template <class Obj>
HRESULT HandOut(Obj* fresh, REFIID iid, void** out) {
  const HRESULT hr = fresh->QueryInterface(iid, out);
  // The implementation pointer is answered without a reference by definition.
  const bool heldByNobody = hr == S_OK && iid != IID_ImplPointer && fresh->GetRefCount() == 0 && !fresh->IsByVal();
  if (hr != S_OK || !out || heldByNobody) delete fresh;
  return hr;
}

// The same for an identifier of interface I into a pointer of I or of one of its bases.
template <class Obj, class I, class Out, std::enable_if_t<std::is_base_of<Out, I>::value, int> = 0>
HRESULT HandOut(Obj* fresh, const Iid<I>& iid, Out** out) {
  return HandOut(fresh, static_cast<const GUID&>(iid), reinterpret_cast<void**>(out));
}

// Hands the fresh object out as interface I (by I's own identifier) into a pointer of I or of one
// of its bases.
template <class I, class Obj, class Out>
HRESULT HandOutAs(Obj* fresh, Out** out) {
  return HandOut(fresh, IidOf<I>(), out);
}

// Hands the fresh object out as interface I to a holder; null (and the object destroyed) when it
// does not answer I.
template <class I, class Obj>
ComPtr<I> HandOutAs(Obj* fresh) {
  I* p = nullptr;
  HandOut(fresh, IidOf<I>(), &p);
  return ComPtr<I>::Attach(p);
}

// Hands out an object that carries a creation reference (count 1): QueryInterface, then the
// creation reference is given back in every case. Success leaves the caller's one reference.
template <class Obj>
HRESULT HandOutCreated(Obj* created, REFIID iid, void** out) {
  const HRESULT hr = created->QueryInterface(iid, out);
  created->Release();
  return hr;
}

template <class Obj, class I, class Out, std::enable_if_t<std::is_base_of<Out, I>::value, int> = 0>
HRESULT HandOutCreated(Obj* created, const Iid<I>& iid, Out** out) {
  return HandOutCreated(created, static_cast<const GUID&>(iid), reinterpret_cast<void**>(out));
}
