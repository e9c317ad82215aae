#pragma once
// The triangulator of curve geometries: samples them into the polylines of a CurveSampling.
#include "host/tessel/Triangulator.h"

namespace QV {
class CurveSampling;

class QV_API CurveSampler : public Triangulator {
 public:
  CurveSampler() = default;
  CurveSampler(const CurveSampler& other) = default;

  // 13: fills the sampling; false here.
  virtual bool Sample(CurveSampling* sampling);
};

}  // namespace QV
