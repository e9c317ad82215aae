#pragma once
// The interface of a 2D frame (origin, unit X axis; Y is X turned by +90 degrees). Two doubles per
// value. Null pointer DISP_E_PARAMNOTOPTIONAL.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IFrame2d_QV : IUnknown {
  virtual HRESULT SetOrigin(const double origin[2]) = 0;  // 3
  virtual HRESULT GetOrigin(double out[2]) = 0;           // 4
  virtual HRESULT SetXAxis(const double axis[2]) = 0;     // 5: unit(axis); zero DISP_E_PARAMNOTOPTIONAL
  virtual HRESULT GetXAxis(double out[2]) = 0;            // 6
  virtual HRESULT Reset() = 0;                            // 7: origin 0, X axis (1, 0)
  virtual HRESULT GetYAxis(double out[2]) = 0;            // 8
};

QV_INTERFACE_IID(IFrame2d_QV, "{B49F519D-B6E9-4742-8B4D-29BA767E48DC}")

template <class Outer>
struct IFrame2d_QVStubs : InterfacePart<Outer, IFrame2d_QV> {
  using InterfacePart<Outer, IFrame2d_QV>::InterfacePart;
  HRESULT SetOrigin(const double*) override { return E_NOTIMPL; }
  HRESULT GetOrigin(double*) override { return E_NOTIMPL; }
  HRESULT SetXAxis(const double*) override { return E_NOTIMPL; }
  HRESULT GetXAxis(double*) override { return E_NOTIMPL; }
  HRESULT Reset() override { return E_NOTIMPL; }
  HRESULT GetYAxis(double*) override { return E_NOTIMPL; }
};
