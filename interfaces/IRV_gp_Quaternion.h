#pragma once
// The mirror of gp_Quaternion. Vectors go in as three doubles by pointer and come out as WXVect
// records; Euler orders are numbers of gp_EulerSequence, any value outside 0..24 read as 25.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Quaternion : IUnknown {
  // A null other DISP_E_PARAMNOTOPTIONAL before out is looked at; null out: S_OK.
  virtual HRESULT IsEqual(IRV_gp_Quaternion* other, VARIANT_BOOL* out) = 0;                          // 3
  virtual HRESULT SetRotation(const double from[3], const double to[3]) = 0;                         // 4
  virtual HRESULT SetRotation2(const double from[3], const double to[3], const double help[3]) = 0;  // 5
  virtual HRESULT SetVectorAndAngle(const double axis[3], double angle) = 0;                         // 6
  // Both outs required.
  virtual HRESULT GetVectorAndAngle(WXVect* axis, double* angle) = 0;  // 7
  // Slots 8 and 9 are not offered.
  virtual HRESULT SetMatrix() = 0;                                                            // 8
  virtual HRESULT GetMatrix() = 0;                                                            // 9
  virtual HRESULT SetEulerAngles(int order, double alpha, double beta, double gamma) = 0;     // 10
  virtual HRESULT GetEulerAngles(int order, double* alpha, double* beta, double* gamma) = 0;  // 11
  virtual HRESULT Set(double x, double y, double z, double w) = 0;                            // 12
  virtual HRESULT Set2(IRV_gp_Quaternion* other) = 0;                                         // 13
  // 0 x, 1 y, 2 z, 3 w; null out: S_OK; any other index DISP_E_BADINDEX.
  virtual HRESULT Coord(int index, double* out) = 0;  // 14
  virtual HRESULT SetIdent() = 0;                     // 15
  // The conjugate.
  virtual HRESULT Reverse() = 0;  // 16
  virtual HRESULT Invert() = 0;   // 17
  // Null out: S_OK.
  virtual HRESULT Norm(double* out) = 0;                   // 18
  virtual HRESULT Scale(double factor) = 0;                // 19
  virtual HRESULT Normalize() = 0;                         // 20
  virtual HRESULT Add(IRV_gp_Quaternion* other) = 0;       // 21
  virtual HRESULT Subtract(IRV_gp_Quaternion* other) = 0;  // 22
  // Null out: S_OK, tested first.
  virtual HRESULT Dot(IRV_gp_Quaternion* other, double* out) = 0;  // 23
  virtual HRESULT GetRotationAngle(double* out) = 0;               // 24
  // The vector is rotated in place.
  virtual HRESULT Multiply(WXVect* v) = 0;  // 25
};

template <class Outer>
struct IRV_gp_QuaternionStubs : InterfacePart<Outer, IRV_gp_Quaternion> {
  using InterfacePart<Outer, IRV_gp_Quaternion>::InterfacePart;
  HRESULT IsEqual(IRV_gp_Quaternion*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetRotation(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT SetRotation2(const double[3], const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT SetVectorAndAngle(const double[3], double) override { return E_NOTIMPL; }
  HRESULT GetVectorAndAngle(WXVect*, double*) override { return E_NOTIMPL; }
  HRESULT SetMatrix() override { return E_NOTIMPL; }
  HRESULT GetMatrix() override { return E_NOTIMPL; }
  HRESULT SetEulerAngles(int, double, double, double) override { return E_NOTIMPL; }
  HRESULT GetEulerAngles(int, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Set(double, double, double, double) override { return E_NOTIMPL; }
  HRESULT Set2(IRV_gp_Quaternion*) override { return E_NOTIMPL; }
  HRESULT Coord(int, double*) override { return E_NOTIMPL; }
  HRESULT SetIdent() override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT Invert() override { return E_NOTIMPL; }
  HRESULT Norm(double*) override { return E_NOTIMPL; }
  HRESULT Scale(double) override { return E_NOTIMPL; }
  HRESULT Normalize() override { return E_NOTIMPL; }
  HRESULT Add(IRV_gp_Quaternion*) override { return E_NOTIMPL; }
  HRESULT Subtract(IRV_gp_Quaternion*) override { return E_NOTIMPL; }
  HRESULT Dot(IRV_gp_Quaternion*, double*) override { return E_NOTIMPL; }
  HRESULT GetRotationAngle(double*) override { return E_NOTIMPL; }
  HRESULT Multiply(WXVect*) override { return E_NOTIMPL; }
};
