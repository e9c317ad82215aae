#pragma once
// In-place transformations shared by the positioned gp values. Points and vectors go in as three
// doubles.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax2;
struct IRV_gp_Trsf;

struct IRV_gp_Transformation : IUnknown {
  // By the vector v itself: a zero vector leaves the value as it is.
  virtual HRESULT Translate(const double v[3]) = 0;                  // 3
  virtual HRESULT Rotate(IRV_gp_Ax1* axis, double angle) = 0;        // 4
  virtual HRESULT Scale(const double centre[3], double factor) = 0;  // 5
  // Point symmetry.
  virtual HRESULT Mirror(const WXPoint* point) = 0;  // 6
  // Axial symmetry.
  virtual HRESULT Mirror(IRV_gp_Ax1* axis) = 0;  // 7
  // Planar symmetry.
  virtual HRESULT Mirror(IRV_gp_Ax2* plane) = 0;     // 8
  virtual HRESULT Transform(IRV_gp_Trsf* trsf) = 0;  // 9
};

template <class Outer>
struct IRV_gp_TransformationStubs : InterfacePart<Outer, IRV_gp_Transformation> {
  using InterfacePart<Outer, IRV_gp_Transformation>::InterfacePart;
  HRESULT Translate(const double[3]) override { return E_NOTIMPL; }
  HRESULT Rotate(IRV_gp_Ax1*, double) override { return E_NOTIMPL; }
  HRESULT Scale(const double[3], double) override { return E_NOTIMPL; }
  HRESULT Mirror(const WXPoint*) override { return E_NOTIMPL; }
  HRESULT Mirror(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Mirror(IRV_gp_Ax2*) override { return E_NOTIMPL; }
  HRESULT Transform(IRV_gp_Trsf*) override { return E_NOTIMPL; }
};
