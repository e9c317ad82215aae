#include "shape/nodes/SurfaceQv.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

double SurfaceQv::GetPointUV(const SMat&, double[2]) const { QV_NOT_BUILT(); }
Range SurfaceQv::GetRange(bool) const { QV_NOT_BUILT(); }
bool SurfaceQv::IsClosed(bool) const { QV_NOT_BUILT(); }
bool SurfaceQv::IsGeometricallyClosed() const { QV_NOT_BUILT(); }
bool SurfaceQv::IsNaturalEdgeDegenerated(bool, ETri) const { QV_NOT_BUILT(); }

}  // namespace QV
