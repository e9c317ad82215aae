#pragma once
// The interface of a 3D point array (0-based). Null pointer DISP_E_PARAMNOTOPTIONAL, index out of
// range or a negative count DISP_E_BADINDEX, no array held E_UNEXPECTED.
#include "host/linalg/XYZRecord.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IPointArray_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                     // 3
  virtual HRESULT GetPoint(int index, WXVect* out) = 0;       // 4
  virtual HRESULT SetPoint(int index, const WXPoint* p) = 0;  // 5
  virtual HRESULT Add(const WXPoint* p) = 0;                  // 6
  virtual HRESULT SetCount(int count) = 0;                    // 7: new points zero
  virtual HRESULT Clear() = 0;                                // 8
};

QV_INTERFACE_IID(IPointArray_QV, "{B0C851E5-7AD9-49E7-A3AB-97C07640C3C1}")

template <class Outer>
struct IPointArray_QVStubs : InterfacePart<Outer, IPointArray_QV> {
  using InterfacePart<Outer, IPointArray_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetPoint(int, WXVect*) override { return E_NOTIMPL; }
  HRESULT SetPoint(int, const WXPoint*) override { return E_NOTIMPL; }
  HRESULT Add(const WXPoint*) override { return E_NOTIMPL; }
  HRESULT SetCount(int) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
};
