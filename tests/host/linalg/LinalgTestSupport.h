#pragma once
// What the tests of the linear-algebra values share.
#include <gtest/gtest.h>

#include "host/linalg/SMat.h"

namespace qvtest {

// Each coordinate of a within tol of b's.
inline void ExpectNear(const QV::SMat& a, const QV::SMat& b, double tol = 1e-12) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << "coordinate " << i;
}

}  // namespace qvtest
