#pragma once
// The mirror of gp_Pln. Triples are three doubles by pointer; points go in as WXPoint records;
// booleans are written -1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax3;

struct IRV_gp_Pln : IUnknown {
  virtual HRESULT Init(IRV_gp_Ax3* position) = 0;  // 3
  // Through p with normal v.
  virtual HRESULT Init2(const double p[3], const double v[3]) = 0;  // 4
  // The plane a x + b y + c z + d = 0.
  virtual HRESULT Init3(double a, double b, double c, double d) = 0;                          // 5
  virtual HRESULT Coefficients(double* a, double* b, double* c, double* d) = 0;               // 6
  virtual HRESULT Distance(const WXPoint* p, double* out) = 0;                                // 7
  virtual HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) = 0;  // 8
};

template <class Outer>
struct IRV_gp_PlnStubs : InterfacePart<Outer, IRV_gp_Pln> {
  using InterfacePart<Outer, IRV_gp_Pln>::InterfacePart;
  HRESULT Init(IRV_gp_Ax3*) override { return E_NOTIMPL; }
  HRESULT Init2(const double[3], const double[3]) override { return E_NOTIMPL; }
  HRESULT Init3(double, double, double, double) override { return E_NOTIMPL; }
  HRESULT Coefficients(double*, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT Distance(const WXPoint*, double*) override { return E_NOTIMPL; }
  HRESULT Contains(const WXPoint*, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
