/*
 * Declares the calls that define a cone by a placement, a half-angle and a radius, and that read
 * back its apex and implicit equation, with a stub base answering E_NOTIMPL.
 */
#pragma once
// The mirror of gp_Cone. Angles in radians; the apex comes out as a WXVect record.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax3;

struct IRV_gp_Cone : IUnknown {
  // The radius is that of the section at the position's origin, not at the apex. OCCT refuses a
  // negative radius and a half-angle whose size is 0 or pi/2.
  virtual HRESULT Init(IRV_gp_Ax3* position, double semiAngle, double radius) = 0;  // 3
  virtual HRESULT SetRadius(double radius) = 0;                                     // 4
  // The radius stays, so the apex moves along the axis.
  virtual HRESULT SetSemiAngle(double angle) = 0;                                   // 5
  // OCCT steps back from the origin by radius / tan(angle): radius 1 and pi/4 along Z put it at
  // (0, 0, -1).
  virtual HRESULT Apex(WXVect* out) = 0;                                            // 6
  // The quadric's ten coefficients; all ten outs are required.
  virtual HRESULT Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3, double* c1,
                               double* c2, double* c3, double* d) = 0;  // 7
  virtual HRESULT RefRadius(double* out) = 0;                           // 8
  virtual HRESULT SemiAngle(double* out) = 0;                           // 9
};

template <class Outer>
struct IRV_gp_ConeStubs : InterfacePart<Outer, IRV_gp_Cone> {
  using InterfacePart<Outer, IRV_gp_Cone>::InterfacePart;
  HRESULT Init(IRV_gp_Ax3*, double, double) override { return E_NOTIMPL; }
  HRESULT SetRadius(double) override { return E_NOTIMPL; }
  HRESULT SetSemiAngle(double) override { return E_NOTIMPL; }
  HRESULT Apex(WXVect*) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                       double*) override {
    return E_NOTIMPL;
  }
  HRESULT RefRadius(double*) override { return E_NOTIMPL; }
  HRESULT SemiAngle(double*) override { return E_NOTIMPL; }
};
