/*
 * Declares the calls that define a cylinder by a placement and a radius and read back its implicit
 * equation, with a stub base answering E_NOTIMPL.
 */
#pragma once
// The mirror of gp_Cylinder.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax3;

struct IRV_gp_Cylinder : IUnknown {
  // The main direction of the position is the cylinder's axis; OCCT refuses a negative radius.
  virtual HRESULT Init(IRV_gp_Ax3* position, double radius) = 0;  // 3
  virtual HRESULT SetRadius(double radius) = 0;                   // 4
  // The quadric's ten coefficients; all ten outs are required.
  virtual HRESULT Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3, double* c1,
                               double* c2, double* c3, double* d) = 0;  // 5
  virtual HRESULT Radius(double* out) = 0;                              // 6
};

// Around Z through the origin with radius 2, the implemented Coefficients gives a1 = a2 = 1, d =
// -4 and 0 elsewhere.
template <class Outer>
struct IRV_gp_CylinderStubs : InterfacePart<Outer, IRV_gp_Cylinder> {
  using InterfacePart<Outer, IRV_gp_Cylinder>::InterfacePart;
  HRESULT Init(IRV_gp_Ax3*, double) override { return E_NOTIMPL; }
  HRESULT SetRadius(double) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                       double*) override {
    return E_NOTIMPL;
  }
  HRESULT Radius(double*) override { return E_NOTIMPL; }
};
