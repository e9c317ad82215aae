#pragma once
// Value wrappers of the gp family made for a test: a new object holding a given value, handed out
// for its mirror interface, and the value of the object behind a handed-out pointer.
#include <gtest/gtest.h>

#include "host/basis/RefObj.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"

// A new Obj holding value, as its mirror I (the caller's one reference).
template <class I, class Obj, class V>
ComPtr<I> MirrorHolding(const V& value) {
  auto* obj = new Obj;
  obj->Val() = value;
  return HandOutAs<I>(obj);
}

// The object of class Obj behind p, which must answer I; a test failure (and null) when there is
// none. The caller's reference on p keeps the object alive.
template <class Obj, class I>
Obj* ObjectBehind(IUnknown* p) {
  ComPtr<IUnknown> keep;
  Obj* obj = ImplCast<Obj>(p, IidOf<I>(), keep);
  EXPECT_NE(obj, nullptr) << "no object of the expected class behind the pointer";
  return obj;
}
