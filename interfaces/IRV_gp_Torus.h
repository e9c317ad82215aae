/*
 * Declares the COM interface for placing a torus, changing its two radii and reading its measures
 * and equation, with a template that answers its slots with E_NOTIMPL.
 */
#pragma once
// The mirror of gp_Torus.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Only pointers to these types appear here, so declarations are enough; code that calls through
// them needs their headers.
struct IRV_gp_Ax3;
struct IRV_TColStd_Array1;

struct IRV_gp_Torus : IUnknown {
  virtual HRESULT Init(IRV_gp_Ax3* position, double majorRadius, double minorRadius) = 0;  // 3
  // OCCT requires the major radius to exceed the minor one after each single change. Going from 3
  // and 1 to 10 and 5, set the major radius first; going to 0.8 and 0.2, the minor.
  virtual HRESULT SetMajorRadius(double radius) = 0;                                       // 4
  virtual HRESULT SetMinorRadius(double radius) = 0;                                       // 5
  // 4 pi^2 R r: about 118.4 for radii 3 and 1.
  virtual HRESULT Area(double* out) = 0;                                                   // 6
  // The 35 coefficients of the quartic into the real array behind the argument, from its lower
  // bound on; OCCT raises Standard_DimensionError for an array of fewer than 35 elements.
  virtual HRESULT Coefficients(IRV_TColStd_Array1* array) = 0;  // 7
  virtual HRESULT MajorRadius(double* out) = 0;                 // 8
  virtual HRESULT MinorRadius(double* out) = 0;                 // 9
  // 2 pi^2 R r^2: about 59.2 for radii 3 and 1.
  virtual HRESULT Volume(double* out) = 0;                      // 10
};

template <class Outer>
struct IRV_gp_TorusStubs : InterfacePart<Outer, IRV_gp_Torus> {
  using InterfacePart<Outer, IRV_gp_Torus>::InterfacePart;
  HRESULT Init(IRV_gp_Ax3*, double, double) override { return E_NOTIMPL; }
  HRESULT SetMajorRadius(double) override { return E_NOTIMPL; }
  HRESULT SetMinorRadius(double) override { return E_NOTIMPL; }
  HRESULT Area(double*) override { return E_NOTIMPL; }
  HRESULT Coefficients(IRV_TColStd_Array1*) override { return E_NOTIMPL; }
  HRESULT MajorRadius(double*) override { return E_NOTIMPL; }
  HRESULT MinorRadius(double*) override { return E_NOTIMPL; }
  HRESULT Volume(double*) override { return E_NOTIMPL; }
};
