#pragma once
// The mirror of Geom_Geometry: placement changes in place. Points and vectors go in as three
// doubles.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Trsf;

struct IRV_Geom_Geometry : IUnknown {
  // Point symmetry.
  virtual HRESULT Mirror(const double point[3]) = 0;                 // 3
  virtual HRESULT Scale(const double centre[3], double factor) = 0;  // 4
  // By the vector itself (not normalised).
  virtual HRESULT Translate(const double v[3]) = 0;                          // 5
  virtual HRESULT Translate2(const double from[3], const double to[3]) = 0;  // 6
  virtual HRESULT Transform(IRV_gp_Trsf* trsf) = 0;                          // 7
};

template <class Outer>
struct IRV_Geom_GeometryStubs : InterfacePart<Outer, IRV_Geom_Geometry> {
  using InterfacePart<Outer, IRV_Geom_Geometry>::InterfacePart;
  HRESULT Mirror(const double[3]) override { return E_NOTIMPL; }
  HRESULT Scale(const double[3], double) override { return E_NOTIMPL; }
  HRESULT Translate(const double[3]) override { return E_NOTIMPL; }
  HRESULT Translate2(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Transform(IRV_gp_Trsf*) override { return E_NOTIMPL; }
};
