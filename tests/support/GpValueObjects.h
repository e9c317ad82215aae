#pragma once
// The object behind a pointer that a gp value wrapper handed out, found by the checked unwrap: a
// test learns both that the pointer answers the interface and that the object is of the class.
#include <gtest/gtest.h>

#include "host/basis/RefObj.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ImplCast.h"

// The object of class Obj behind p, which must answer I; a test failure (and null) when there is
// none. The caller's reference on p keeps the object alive.
template <class Obj, class I>
Obj* ObjectBehind(IUnknown* p) {
  ComPtr<IUnknown> keep;
  Obj* obj = ImplCast<Obj>(p, IidOf<I>(), keep);
  EXPECT_NE(obj, nullptr) << "no object of the expected class behind the pointer";
  return obj;
}
