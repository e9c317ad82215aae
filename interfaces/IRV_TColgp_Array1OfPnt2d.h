#pragma once
// The mirror of TColgp_Array1OfPnt2d; points cross as host 2D points. It has no Init of its own:
// the array is made through IRV_TColStd_Array1::Create.
// Indices are OCCT's: one outside the bounds raises OCCT's Standard_OutOfRange, which passes to the
// caller. A null pointer argument answers DISP_E_PARAMNOTOPTIONAL, and an object without an array
// ERROR_INVALID_STATE, in that order.
#include "host/planar/Point2D.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColgp_Array1OfPnt2d : IUnknown {
  virtual HRESULT SetValue(int index, const QV::Point2D* value) = 0;  // 3
  virtual HRESULT Value(int index, QV::Point2D* out) = 0;             // 4
};

template <class Outer>
struct IRV_TColgp_Array1OfPnt2dStubs : InterfacePart<Outer, IRV_TColgp_Array1OfPnt2d> {
  using InterfacePart<Outer, IRV_TColgp_Array1OfPnt2d>::InterfacePart;
  HRESULT SetValue(int, const QV::Point2D*) override { return E_NOTIMPL; }
  HRESULT Value(int, QV::Point2D*) override { return E_NOTIMPL; }
};
