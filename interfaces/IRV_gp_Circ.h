#pragma once
// The mirror of gp_Circ. Coordinates go in and out as separate doubles (each non-null out is
// written); points go in as WXPoint records; booleans are written -1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax2;

struct IRV_gp_Circ : IUnknown {
  // The centre.
  virtual HRESULT SetLocation(double x, double y, double z) = 0;  // 3
  virtual HRESULT Location(double* x, double* y, double* z) = 0;  // 4
  // The main axis becomes the axis through the centre with this direction.
  virtual HRESULT SetDirection(double x, double y, double z) = 0;                             // 5
  virtual HRESULT Direction(double* x, double* y, double* z) = 0;                             // 6
  virtual HRESULT SetRadius(double radius) = 0;                                               // 7
  virtual HRESULT Radius(double* out) = 0;                                                    // 8
  virtual HRESULT Distance(const WXPoint* p, double* out) = 0;                                // 9
  virtual HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) = 0;  // 10
  // Point symmetry.
  virtual HRESULT Mirror(const WXPoint* p) = 0;           // 11
  virtual HRESULT SetPosition(IRV_gp_Ax2* position) = 0;  // 12
  // Writes the position into the existing coordinate system object behind the argument.
  virtual HRESULT Position(IRV_gp_Ax2* into) = 0;  // 13
};

template <class Outer>
struct IRV_gp_CircStubs : InterfacePart<Outer, IRV_gp_Circ> {
  using InterfacePart<Outer, IRV_gp_Circ>::InterfacePart;
  HRESULT SetLocation(double, double, double) override { return E_NOTIMPL; }
  HRESULT Location(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT SetDirection(double, double, double) override { return E_NOTIMPL; }
  HRESULT Direction(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT SetRadius(double) override { return E_NOTIMPL; }
  HRESULT Radius(double*) override { return E_NOTIMPL; }
  HRESULT Distance(const WXPoint*, double*) override { return E_NOTIMPL; }
  HRESULT Contains(const WXPoint*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Mirror(const WXPoint*) override { return E_NOTIMPL; }
  HRESULT SetPosition(IRV_gp_Ax2*) override { return E_NOTIMPL; }
  HRESULT Position(IRV_gp_Ax2*) override { return E_NOTIMPL; }
};
