/*
 * Lets COM clients define and query an infinite plane, with a template part that answers E_NOTIMPL
 * by default. The plane rests on a coordinate system: the origin is (u, v) = (0, 0), and u and v
 * are distances along its X and Y directions. Setting or reversing the plane alters that system,
 * so earlier (u, v) values then name other points.
 */
#pragma once
// The mirror of Geom_Plane, one slot per OCCT operation. Points and directions go in as three
// doubles.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax3;
struct IRV_gp_Pln;
struct IRV_gp_Trsf;

struct IRV_Geom_Plane : IUnknown {
  virtual HRESULT Init(IRV_gp_Ax3* position) = 0;                            // 3
  virtual HRESULT Init2(IRV_gp_Pln* plane) = 0;                              // 4
  virtual HRESULT Init3(const double point[3], const double normal[3]) = 0;  // 5
  // Takes a x + b y + c z + d = 0 with a normal of any length above zero: (0, 0, 2, -6) is the
  // plane z = 3. Coefficients then answers the normalised (0, 0, 1, -3).
  virtual HRESULT Init4(double a, double b, double c, double d) = 0;         // 6
  virtual HRESULT SetPln(IRV_gp_Pln* plane) = 0;                             // 7
  virtual HRESULT Pln(IUnknown** out) = 0;                                   // 8
  // Turns the X direction round, so the point at u moves to -u. As Y stays, the normal given by
  // the u and v derivatives flips as well.
  virtual HRESULT UReverse() = 0;                                            // 9
  virtual HRESULT UReversedParameter(double u, double* out) = 0;             // 10
  virtual HRESULT VReverse() = 0;                                            // 11
  virtual HRESULT VReversedParameter(double v, double* out) = 0;             // 12
  // U and V are read and written in place.
  virtual HRESULT TransformParameters(double* u, double* v, IRV_gp_Trsf* trsf) = 0;  // 13
  virtual HRESULT Bounds(double* u1, double* u2, double* v1, double* v2) = 0;        // 14
  // The plane as a x + b y + c z + d = 0.
  virtual HRESULT Coefficients(double* a, double* b, double* c, double* d) = 0;  // 15
  // The line of constant u, which runs along v; VIso gives the one that runs along u.
  virtual HRESULT UIso(double u, IUnknown** out) = 0;                            // 16
  virtual HRESULT VIso(double v, IUnknown** out) = 0;                            // 17
  // The object's own IRV_JetBivar part.
  virtual HRESULT Jet(IUnknown** out) = 0;  // 18
};

// A part built on this answers E_NOTIMPL for a method it leaves out, so the call table has no
// empty entry.
template <class Outer>
struct IRV_Geom_PlaneStubs : InterfacePart<Outer, IRV_Geom_Plane> {
  using InterfacePart<Outer, IRV_Geom_Plane>::InterfacePart;
  HRESULT Init(IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT Init2(IRV_gp_Pln*) override { return E_NOTIMPL; }
  HRESULT Init3(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Init4(double, double, double, double) override { return E_NOTIMPL; }
  HRESULT SetPln(IRV_gp_Pln*) override { return E_NOTIMPL; }
  HRESULT Pln(IUnknown**) override { return E_NOTIMPL; }
  HRESULT UReverse() override { return E_NOTIMPL; }
  HRESULT UReversedParameter(double, double*) override { return E_NOTIMPL; }
  HRESULT VReverse() override { return E_NOTIMPL; }
  HRESULT VReversedParameter(double, double*) override { return E_NOTIMPL; }
  HRESULT TransformParameters(double*, double*, IRV_gp_Trsf*) override { return E_NOTIMPL; }
  HRESULT Bounds(double*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT UIso(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT VIso(double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Jet(IUnknown**) override { return E_NOTIMPL; }
};
