/*
 * Lets COM clients query and evaluate a parametric surface, with a template part that answers
 * E_NOTIMPL by default. A caller reads the bounds, then asks for points and partial derivatives at
 * (u, v), or for a curve along which one parameter is constant. The two reversals change the
 * surface in place and alter the meaning of earlier parameters. Results go through out pointers,
 * while failure is told by the HRESULT.
 */
#pragma once
// The mirror of Geom_Surface, one slot per OCCT operation. Booleans are written -1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Trsf;

struct IRV_Geom_Surface : IUnknown {
  // Reversing one direction flips the normal d1u x d1v; reversing both restores it.
  virtual HRESULT UReverse() = 0;  // 3
  virtual HRESULT VReverse() = 0;  // 4
  // U and V are read and written in place.
  virtual HRESULT TransformParameters(double* u, double* v, IRV_gp_Trsf* trsf) = 0;  // 5
  // The order is both u limits, then both v limits. Unbounded directions hold -2e100 or 2e100.
  virtual HRESULT Bounds(double* u1, double* u2, double* v1, double* v2) = 0;        // 6
  // Closed means that the two u borders coincide in space. A surface can be closed without being
  // periodic, so this does not allow a call to UPeriod.
  virtual HRESULT IsUClosed(VARIANT_BOOL* out) = 0;                                  // 7
  virtual HRESULT IsVClosed(VARIANT_BOOL* out) = 0;                                  // 8
  virtual HRESULT IsUPeriodic(VARIANT_BOOL* out) = 0;                                // 9
  // OCCT raises Standard_NoSuchObject unless IsUPeriodic is true; VPeriod depends on IsVPeriodic
  // likewise.
  virtual HRESULT UPeriod(double* out) = 0;                                          // 10
  virtual HRESULT IsVPeriodic(VARIANT_BOOL* out) = 0;                                // 11
  virtual HRESULT VPeriod(double* out) = 0;                                          // 12
  virtual HRESULT UIso(double u, IUnknown** out) = 0;                                // 13
  virtual HRESULT VIso(double v, IUnknown** out) = 0;                                // 14
  // The GeomAbs_Shape number.
  virtual HRESULT Continuity(int* out) = 0;                                         // 15
  virtual HRESULT IsCNu(int n, VARIANT_BOOL* out) = 0;                              // 16
  virtual HRESULT IsCNv(int n, VARIANT_BOOL* out) = 0;                              // 17
  virtual HRESULT D0(double u, double v, WXVect* p) = 0;                            // 18
  // The cross product d1u x d1v gives the normal direction, not of unit length. It vanishes at
  // singular points such as a sphere's poles.
  virtual HRESULT D1(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v) = 0;  // 19
  // The mixed derivative comes last, after both pure second ones.
  virtual HRESULT D2(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v,
                     WXVect* d2uv) = 0;  // 20
  // d3uuv is twice by u and once by v, d3uvv the reverse.
  virtual HRESULT D3(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v, WXVect* d2uv,
                     WXVect* d3u, WXVect* d3v, WXVect* d3uuv, WXVect* d3uvv) = 0;  // 21
  // nu and nv are the orders in u and v. Neither may be negative and their sum must be at least 1,
  // or OCCT raises Standard_RangeError. For example, (1, 1) gives the d2uv of D2 and (2, 1) the
  // d3uuv of D3.
  virtual HRESULT DN(double u, double v, int nu, int nv, WXVect* out) = 0;         // 22
  virtual HRESULT Value(double u, double v, WXVect* out) = 0;                      // 23
};

// Keep the bodies in step with the interface: parameter names are left out here, so the order of
// the derivatives can be read only from the declarations above.
template <class Outer>
struct IRV_Geom_SurfaceStubs : InterfacePart<Outer, IRV_Geom_Surface> {
  using InterfacePart<Outer, IRV_Geom_Surface>::InterfacePart;
  HRESULT UReverse() override { return E_NOTIMPL; }
  HRESULT VReverse() override { return E_NOTIMPL; }
  HRESULT TransformParameters(double*, double*, IRV_gp_Trsf*) override { return E_NOTIMPL; }
  HRESULT Bounds(double*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT IsUClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsVClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsUPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT UPeriod(double*) override { return E_NOTIMPL; }
  HRESULT IsVPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT VPeriod(double*) override { return E_NOTIMPL; }
  HRESULT UIso(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT VIso(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Continuity(int*) override { return E_NOTIMPL; }
  HRESULT IsCNu(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsCNv(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT D0(double, double, WXVect*) override { return E_NOTIMPL; }
  HRESULT D1(double, double, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D2(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D3(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*,
             WXVect*) override {
    return E_NOTIMPL;
  }
  HRESULT DN(double, double, int, int, WXVect*) override { return E_NOTIMPL; }
  HRESULT Value(double, double, WXVect*) override { return E_NOTIMPL; }
};
