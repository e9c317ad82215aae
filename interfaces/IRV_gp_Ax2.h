#pragma once
// The mirror of gp_Ax2, answered by the right-handed coordinate system and, on its own value, by
// the coordinate system that may be left-handed. Triples are three doubles by pointer; points
// and directions come out as WXVect records.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;

struct IRV_gp_Ax2 : IUnknown {
  virtual HRESULT SetDirection(const double v[3]) = 0;   // 3
  virtual HRESULT Direction(WXVect* out) = 0;            // 4
  virtual HRESULT SetLocation(const double p[3]) = 0;    // 5
  virtual HRESULT Location(WXVect* out) = 0;             // 6
  virtual HRESULT SetXDirection(const double v[3]) = 0;  // 7
  virtual HRESULT XDirection(WXVect* out) = 0;           // 8
  virtual HRESULT SetYDirection(const double v[3]) = 0;  // 9
  virtual HRESULT YDirection(WXVect* out) = 0;           // 10
  // A new axis object holding the main axis; null out: S_OK, nothing made.
  virtual HRESULT Axis(IUnknown** out) = 0;  // 11
  // The value becomes the system at p with main direction n and X direction from vx.
  virtual HRESULT Init(const double p[3], const double n[3], const double vx[3]) = 0;  // 12
  // The value becomes the system at p with main direction v, X and Y chosen by OCCT.
  virtual HRESULT Init2(const double p[3], const double v[3]) = 0;  // 13
  virtual HRESULT SetAxis(IRV_gp_Ax1* axis) = 0;                    // 14
  // The angle between the main directions, radians. Null out: S_OK.
  virtual HRESULT Angle(IRV_gp_Ax2* other, double* out) = 0;  // 15
  // Null out: S_OK.
  virtual HRESULT IsCoplanar(IRV_gp_Ax1* axis, double linearTolerance, double angularTolerance,
                             VARIANT_BOOL* out) = 0;  // 16
  // Null out: S_OK.
  virtual HRESULT IsCoplanar2(IRV_gp_Ax2* other, double linearTolerance, double angularTolerance,
                              VARIANT_BOOL* out) = 0;  // 17
};

template <class Outer>
struct IRV_gp_Ax2Stubs : InterfacePart<Outer, IRV_gp_Ax2> {
  using InterfacePart<Outer, IRV_gp_Ax2>::InterfacePart;
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT Direction(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT Location(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetXDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT XDirection(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetYDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT YDirection(WXVect*) override { return E_NOTIMPL; }
  HRESULT Axis(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Init(const double[3], const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Init2(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT SetAxis(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Angle(IRV_gp_Ax2*, double*) override { return E_NOTIMPL; }
  HRESULT IsCoplanar(IRV_gp_Ax1*, double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsCoplanar2(IRV_gp_Ax2*, double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
