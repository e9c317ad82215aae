#pragma once
// The mirror of gp_Lin. Triples are three doubles by pointer; points and directions come out as
// WXVect records; booleans are written -1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;

struct IRV_gp_Lin : IUnknown {
  // The line becomes the axis.
  virtual HRESULT Init(IRV_gp_Ax1* axis) = 0;                       // 3
  virtual HRESULT Init2(const double p[3], const double v[3]) = 0;  // 4
  // A new line object holding the reversed line, handed out for IRV_gp_Lin.
  virtual HRESULT Reversed(IUnknown** out) = 0;         // 5
  virtual HRESULT Reverse() = 0;                        // 6
  virtual HRESULT SetDirection(const double v[3]) = 0;  // 7
  virtual HRESULT SetLocation(const double p[3]) = 0;   // 8
  virtual HRESULT SetPosition(IRV_gp_Ax1* axis) = 0;    // 9
  virtual HRESULT Direction(WXVect* out) = 0;           // 10
  virtual HRESULT Location(WXVect* out) = 0;            // 11
  // A new axis object holding the line's position, handed out for IRV_gp_Ax1.
  virtual HRESULT Position(IUnknown** out) = 0;  // 12
  // Radians.
  virtual HRESULT Angle(IRV_gp_Lin* other, double* out) = 0;                                  // 13
  virtual HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) = 0;  // 14
  // A new line object holding the line through p normal to this one, handed out for IRV_gp_Lin.
  virtual HRESULT Normal(const WXPoint* p, IUnknown** out) = 0;  // 15
};

template <class Outer>
struct IRV_gp_LinStubs : InterfacePart<Outer, IRV_gp_Lin> {
  using InterfacePart<Outer, IRV_gp_Lin>::InterfacePart;
  HRESULT Init(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Init2(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Reversed(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT SetPosition(IRV_gp_Ax1*) override { return E_NOTIMPL; }
  HRESULT Direction(WXVect*) override { return E_NOTIMPL; }
  HRESULT Location(WXVect*) override { return E_NOTIMPL; }
  HRESULT Position(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Angle(IRV_gp_Lin*, double*) override { return E_NOTIMPL; }
  HRESULT Contains(const WXPoint*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Normal(const WXPoint*, IUnknown**) override { return E_NOTIMPL; }
};
