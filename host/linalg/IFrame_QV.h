#pragma once
// The host frame interface. One layout serves all five host frame identifiers; IFrame is the same
// interface under its own identifier. Null pointer DISP_E_PARAMNOTOPTIONAL; index outside 0..2
// DISP_E_BADINDEX.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IFrame_QV : IUnknown {
  virtual HRESULT GetOrigin(double out[3]) = 0;                     // 3
  virtual HRESULT SetOrigin(const double origin[3]) = 0;            // 4
  virtual HRESULT Reset() = 0;                                      // 5: identity
  virtual HRESULT IsIdentity(VARIANT_BOOL* out) = 0;                // 6: within 1e-10, -1 or 0
  virtual HRESULT GetAxis(int index, double out[3]) = 0;            // 7
  virtual HRESULT SetAxis(int index, const double axis[3]) = 0;     // 8: unit(axis); zero DISP_E_PARAMNOTOPTIONAL
  virtual HRESULT Init(int index, VARIANT_BOOL orthogonalise) = 0;  // 9: completes axis index;
                                                                    //    parallel axes E_UNEXPECTED
};
using IFrame = IFrame_QV;

QV_INTERFACE_IID(IFrame_QV, "{6F68B1A2-69F9-4E3E-B8BC-7D3E17E9CC2B}")
inline constexpr Iid<IFrame_QV> IID_IFrame_QV2{ParseGuid("{D0C32852-3B88-4E15-AF33-5429023CBF8C}")};
inline constexpr Iid<IFrame_QV> IID_IFrame{ParseGuid("{862940CE-1F49-4F79-A82B-B532A80F864B}")};
inline constexpr Iid<IFrame_QV> IID_IFrame_QV4{ParseGuid("{4EBFBEF0-E222-4B74-BE72-26A148BD8190}")};
inline constexpr Iid<IFrame_QV> IID_IFrame_QV5{ParseGuid("{4D1F2EA2-897D-4C9C-8375-DD9046D300E4}")};

template <class Outer>
struct IFrame_QVStubs : InterfacePart<Outer, IFrame_QV> {
  using InterfacePart<Outer, IFrame_QV>::InterfacePart;
  HRESULT GetOrigin(double*) override { return E_NOTIMPL; }
  HRESULT SetOrigin(const double*) override { return E_NOTIMPL; }
  HRESULT Reset() override { return E_NOTIMPL; }
  HRESULT IsIdentity(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetAxis(int, double*) override { return E_NOTIMPL; }
  HRESULT SetAxis(int, const double*) override { return E_NOTIMPL; }
  HRESULT Init(int, VARIANT_BOOL) override { return E_NOTIMPL; }
};
