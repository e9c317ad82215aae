#pragma once
// The unchecked unwrap behind each wrapper class's static GetInverse: the implementation pointer
// that p answers, read as a T, without a reference; null for a null p or one that does not answer.
// Only for pointers whose class is already established (see ImplCast for the checked form):
//
//   static gp_Ax1OI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax1OI>(p); }
#include "host/basis/RefObj.h"
#include "platform/com/ImplCast.h"

namespace QV {

template <class T>
T* InverseOf(IUnknown* p) {
  void* raw = ImplPointerOf(p);
  return raw ? static_cast<T*>(static_cast<RefObj*>(raw)) : nullptr;
}

}  // namespace QV
