// The host's own geometry kinds, registered with the geometry factory when the library loads.
#include "host/model/CurveGeometry.h"
#include "host/model/MeshGeometry.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/TWBRepGeometry.h"

namespace QV {
namespace {
// Every maker ignores the parameters and returns an unreferenced geometry, so the caller must take
// a reference or delete it.
Geometry* MakeMesh(Dictionary*) { return new MeshGeometry; }
Geometry* MakePointArray(Dictionary*) { return new PointArrayGeometry; }
Geometry* MakeSegmentStrip(Dictionary*) { return new SegmentStripGeometry; }
Geometry* MakeCurve(Dictionary*) { return new CurveGeometry; }
Geometry* MakeTWBRep(Dictionary*) { return new TWBRepGeometry; }

// Constructing the single object below fills the factory during static initialisation, before
// anything asks for these names at run time. Another static initialiser that runs earlier may not
// find them yet.
struct Registration {
  Registration() {
    Geometry::Register("Mesh", &MakeMesh);
    Geometry::Register("PointArray", &MakePointArray);
    Geometry::Register("SegmentStrip", &MakeSegmentStrip);
    Geometry::Register("Curve", &MakeCurve);
    Geometry::Register("TWBRep", &MakeTWBRep);
  }
} registration;
}  // namespace
}  // namespace QV
