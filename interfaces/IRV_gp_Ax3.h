#pragma once
// The mirror of gp_Ax3, a coordinate system that may be right- or left-handed. Triples are three
// doubles by pointer; points and directions come out as WXVect records.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax2;

struct IRV_gp_Ax3 : IUnknown {
  // The value becomes the system of the given right-handed one.
  virtual HRESULT Init(IRV_gp_Ax2* system) = 0;                                         // 3
  virtual HRESULT Init2(const double p[3], const double n[3], const double vx[3]) = 0;  // 4
  virtual HRESULT Init3(const double p[3], const double v[3]) = 0;                      // 5
  // 0 reverses X, 1 Y, 2 the main direction; any other index DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT ReverseAxis(int index) = 0;  // 6
  // 1 for a right-handed system, 0 for a left-handed one.
  virtual HRESULT Direct(VARIANT_BOOL* out) = 0;         // 7
  virtual HRESULT SetAxis(IRV_gp_Ax1* axis) = 0;         // 8
  virtual HRESULT SetDirection(const double v[3]) = 0;   // 9
  virtual HRESULT SetLocation(const double p[3]) = 0;    // 10
  virtual HRESULT SetXDirection(const double v[3]) = 0;  // 11
  virtual HRESULT SetYDirection(const double v[3]) = 0;  // 12
  // Radians; a null other or a null out DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT Angle(IRV_gp_Ax3* other, double* out) = 0;  // 13
  // A new axis object holding the main axis; null out: S_OK, nothing made.
  virtual HRESULT Axis(IUnknown** out) = 0;  // 14
  // A new right-handed system on the same main axis (for a left-handed value the main direction is
  // reversed); null out: S_OK, nothing made.
  virtual HRESULT Ax2(IUnknown** out) = 0;  // 15
  // Null out: S_OK.
  virtual HRESULT Direction(WXVect* out) = 0;  // 16
  // Null out: S_OK.
  virtual HRESULT Location(WXVect* out) = 0;    // 17
  virtual HRESULT XDirection(WXVect* out) = 0;  // 18
  virtual HRESULT YDirection(WXVect* out) = 0;  // 19
  virtual HRESULT IsCoplanar(IRV_gp_Ax3* other, double linearTolerance, double angularTolerance,
                             VARIANT_BOOL* out) = 0;  // 20
  virtual HRESULT IsCoplanar2(IRV_gp_Ax1* axis, double linearTolerance, double angularTolerance,
                              VARIANT_BOOL* out) = 0;  // 21
};

template <class Outer>
struct IRV_gp_Ax3Stubs : InterfacePart<Outer, IRV_gp_Ax3> {
  using InterfacePart<Outer, IRV_gp_Ax3>::InterfacePart;
  HRESULT Init(IRV_gp_Ax2*) override { return E_NOTIMPL; }
  HRESULT Init2(const double[3], const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Init3(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT ReverseAxis(int) override { return E_NOTIMPL; }
  HRESULT Direct(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetAxis(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetXDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetYDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT Angle(IRV_gp_Ax3*, double*) override { return E_NOTIMPL; }
  HRESULT Axis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Ax2(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Direction(WXVect*) override { return E_NOTIMPL; }
  HRESULT Location(WXVect*) override { return E_NOTIMPL; }
  HRESULT XDirection(WXVect*) override { return E_NOTIMPL; }
  HRESULT YDirection(WXVect*) override { return E_NOTIMPL; }
  HRESULT IsCoplanar(IRV_gp_Ax3*, double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsCoplanar2(IRV_gp_Ax1*, double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
