#pragma once
#include <cstdint>

// The kind of a surface, read from its OCCT class name.
enum ESurfaceType_QV : int32_t {
  ESurfaceType_Unknown = 0,
  ESurfaceType_BSpline = 1,
  ESurfaceType_Bezier = 2,
  ESurfaceType_Plane = 3,
  ESurfaceType_Cylinder = 4,
  ESurfaceType_Cone = 5,
  ESurfaceType_Sphere = 6,
  ESurfaceType_Torus = 7,
  ESurfaceType_RectangularTrimmed = 8,
  ESurfaceType_Revolution = 9,
  ESurfaceType_LinearExtrusion = 10,
  ESurfaceType_Offset = 11,
  ESurfaceType_Plate = 12,
  ESurfaceType_Composite = 13,
};
