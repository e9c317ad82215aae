#pragma once
// The parameter range a curve or a surface is sampled over: its own range, with each unlimited
// bound limited as Range::MakeLimited does (to -10 or +10). OCCT's unlimited parameters are
// +-2e100, where points lose all precision and projections fail.
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "host/basis/Range.h"
#include "host/planar/Range2D.h"

namespace QV {

// Where an unlimited bound is brought to.
constexpr double kSamplingLimit = 10.0;

inline Range LimitedForSampling(Range r) {
  if (!r.IsEmpty()) r.MakeLimited(kSamplingLimit);
  return r;
}

// Empty for a null curve.
template <class Curve>
Range SamplingRange(const Handle(Curve) & curve) {
  if (curve.IsNull()) return Range();
  return LimitedForSampling(Range(curve->FirstParameter(), curve->LastParameter()));
}

// A parameter rectangle with its unlimited bounds limited.
inline Range2D LimitedForSampling(const Range2D& r) {
  return Range2D(LimitedForSampling(r.u), LimitedForSampling(r.v));
}

// Empty for a null surface.
inline Range2D SamplingRange(const Handle(Geom_Surface) & surface) {
  if (surface.IsNull()) return Range2D();
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  surface->Bounds(u1, u2, v1, v2);
  return LimitedForSampling(Range2D(u1, u2, v1, v2));
}

}  // namespace QV
