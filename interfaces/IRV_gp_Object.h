#pragma once
// Placement access shared by the positioned gp values and the Geom wrappers placed like them.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax3;

struct IRV_gp_Object : IUnknown {
  virtual HRESULT SetLocation(double x, double y, double z) = 0;  // 3
  // Each non-null out receives one coordinate.
  virtual HRESULT Location(double* x, double* y, double* z) = 0;  // 4
  virtual HRESULT SetPosition(IRV_gp_Ax3* position) = 0;          // 5
  virtual HRESULT Position() = 0;                                 // 6
  virtual HRESULT SetAxis(IRV_gp_Ax1* axis) = 0;                  // 7
  // Writes the main axis into the existing axis object behind the argument.
  virtual HRESULT Axis(IRV_gp_Ax1* into) = 0;  // 8
};

template <class Outer>
struct IRV_gp_ObjectStubs : InterfacePart<Outer, IRV_gp_Object> {
  using InterfacePart<Outer, IRV_gp_Object>::InterfacePart;
  HRESULT SetLocation(double, double, double) override { return E_NOTIMPL; }
  HRESULT Location(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT SetPosition(IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT Position() override { return E_NOTIMPL; }
  HRESULT SetAxis(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Axis(IRV_gp_Ax1*) override { return E_NOTIMPL; }
};
