#pragma once
// The kind of a topology node in OCCT's numbering, with 8 for every kind (a listing with 8
// collects the node and everything below it) and 9 for none.
#include <cstdint>

enum ShapeType_QV : int32_t {
  ShapeType_Compound = 0,
  ShapeType_CompSolid = 1,
  ShapeType_Solid = 2,
  ShapeType_Shell = 3,
  ShapeType_Face = 4,
  ShapeType_Wire = 5,
  ShapeType_Edge = 6,
  ShapeType_Vertex = 7,
  ShapeType_All = 8,
  ShapeType_None = 9,
};
