#pragma once
// The polygon maker: collects points, then builds the closed polygonal wire through them.
#include "interfaces/IRV_TopoDS_Wire.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_BRepBuilderAPI_MakePolygon : IUnknown {
  // Appends a copy of (x, y, z); null: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT Add(const double point[3]) = 0;  // 3
  // Fewer than 3 points: ERROR_INVALID_STATE and nothing changed. Otherwise the closed wire through the points
  // (and, with makeFace, a planar face for the document); out may be null.
  virtual HRESULT Build(VARIANT_BOOL makeFace, IRV_TopoDS_Wire** out) = 0;  // 4
};

template <class Outer>
struct IRV_BRepBuilderAPI_MakePolygonStubs : InterfacePart<Outer, IRV_BRepBuilderAPI_MakePolygon> {
  using InterfacePart<Outer, IRV_BRepBuilderAPI_MakePolygon>::InterfacePart;
  HRESULT Add(const double[3]) override { return E_NOTIMPL; }
  HRESULT Build(VARIANT_BOOL, IRV_TopoDS_Wire**) override { return E_NOTIMPL; }
};
