/*
 * Gives COM callers access to an axis in space, a location plus a unit direction, with setters,
 * getters and comparisons against a second axis. The comparisons take the other axis as a typed
 * interface pointer, so a caller holding another interface queries for this one first. Slots
 * follow declaration order.
 */
#pragma once
// The mirror of gp_Ax1. Triples are three doubles by pointer; points and directions come out as
// WXVect records.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1 : IUnknown {
  // The three values need not have unit length, as gp_Dir normalises them: (0, 0, 5) reads back as
  // (0, 0, 1). A zero vector has no direction and cannot be used.
  virtual HRESULT SetDirection(const double v[3]) = 0;  // 3
  virtual HRESULT Direction(WXVect* out) = 0;           // 4
  virtual HRESULT SetLocation(const double p[3]) = 0;   // 5
  virtual HRESULT Location(WXVect* out) = 0;            // 6
  // Slots 7 to 11: a null out answers S_OK before anything else is looked at.
  virtual HRESULT IsCoaxial(IRV_gp_Ax1* other, double angularTolerance, double linearTolerance,
                            VARIANT_BOOL* out) = 0;                                               // 7
  virtual HRESULT IsNormal(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) = 0;    // 8
  virtual HRESULT IsOpposite(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) = 0;  // 9
  // Opposite directions count as parallel too: (0, 0, 1) and (0, 0, -1) satisfy both IsParallel
  // and IsOpposite.
  virtual HRESULT IsParallel(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) = 0;  // 10
  // Radians.
  virtual HRESULT Angle(IRV_gp_Ax1* other, double* out) = 0;  // 11
  // Flips the direction and keeps the location.
  virtual HRESULT Reverse() = 0;                              // 12
};

// A stub answers E_NOTIMPL even for a null out.
template <class Outer>
struct IRV_gp_Ax1Stubs : InterfacePart<Outer, IRV_gp_Ax1> {
  using InterfacePart<Outer, IRV_gp_Ax1>::InterfacePart;
  HRESULT SetDirection(const double[3]) override { return E_NOTIMPL; }
  HRESULT Direction(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT Location(WXVect*) override { return E_NOTIMPL; }
  HRESULT IsCoaxial(IRV_gp_Ax1*, double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsNormal(IRV_gp_Ax1*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsOpposite(IRV_gp_Ax1*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsParallel(IRV_gp_Ax1*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Angle(IRV_gp_Ax1*, double*) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
};
