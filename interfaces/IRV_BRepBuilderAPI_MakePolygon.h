#pragma once
// The polygon maker: collects points, then builds the closed polygonal wire through them.
#include "interfaces/IRV_TopoDS_Wire.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"

struct IRV_BRepBuilderAPI_MakePolygon : IUnknown {
  // Appends a copy of (x, y, z); null: 0x8002000F.
  virtual HRESULT Add(const double point[3]) = 0;  // 3
  // Fewer than 3 points: 5023 and nothing changed. Otherwise the closed wire through the points
  // (and, with makeFace, a planar face for the document); out may be null.
  virtual HRESULT Build(VARIANT_BOOL makeFace, IRV_TopoDS_Wire** out) = 0;  // 4
};
