#pragma once
// The interface of a 2D point array (0-based). Null pointer DISP_E_PARAMNOTOPTIONAL, index out of
// range DISP_E_BADINDEX, no array held E_UNEXPECTED.
#include "host/planar/XYRecord.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct I2DPointArray_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                  // 3
  virtual HRESULT GetPoint(int index, QV2D* out) = 0;      // 4
  virtual HRESULT SetPoint(int index, const QV2D* p) = 0;  // 5
  virtual HRESULT Add(const QV2D* p) = 0;                  // 6
};

QV_INTERFACE_IID(I2DPointArray_QV, "{EAE198E4-3EA0-4B95-B830-B37081C41BC1}")

template <class Outer>
struct I2DPointArray_QVStubs : InterfacePart<Outer, I2DPointArray_QV> {
  using InterfacePart<Outer, I2DPointArray_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetPoint(int, QV2D*) override { return E_NOTIMPL; }
  HRESULT SetPoint(int, const QV2D*) override { return E_NOTIMPL; }
  HRESULT Add(const QV2D*) override { return E_NOTIMPL; }
};
