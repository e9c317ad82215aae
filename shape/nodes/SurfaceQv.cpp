#include "shape/nodes/SurfaceQv.h"

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Curve.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

double SurfaceQv::GetPointUV(const SMat& p, double uv[2]) const {
  if (m_surface.IsNull()) return -1.0;
  gp_Pnt point;
  MatrOCCAdaptor::PointTo(p, point);
  GeomAPI_ProjectPointOnSurf projection(point, m_surface, Extrema_ExtAlgo_Grad);
  if (!projection.IsDone() || projection.NbPoints() < 1) return -1.0;
  // The solutions include maxima and come in no defined order: the nearest one is the foot.
  projection.LowerDistanceParameters(uv[0], uv[1]);
  return projection.LowerDistance();
}

Range SurfaceQv::GetRange(bool isU) const {
  Range range;
  if (m_surface.IsNull()) return range;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  m_surface->Bounds(u1, u2, v1, v2);
  if (isU)
    range.Set(u1, u2);
  else
    range.Set(v1, v2);
  return range;
}

bool SurfaceQv::IsClosed(bool isU) const {
  if (m_surface.IsNull()) return false;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  m_surface->Bounds(u1, u2, v1, v2);
  const GeomAdaptor_Surface adaptor(m_surface, u1, u2, v1, v2, 0.0, 0.0);
  return isU ? adaptor.IsUClosed() : adaptor.IsVClosed();
}

bool SurfaceQv::IsGeometricallyClosed() const {
  const bool closedU = IsClosed(true);
  const bool closedV = IsClosed(false);
  if (closedU && closedV) return true;
  if (!closedU && !closedV) return false;
  // Closed one way only: both natural edges across the open direction must collapse (a sphere's
  // poles); the open direction's range is V when U is closed.
  return IsNaturalEdgeDegenerated(!closedU, ETri_Undetermined);
}

bool SurfaceQv::IsNaturalEdgeDegenerated(bool isU, ETri end) const {
  if (m_surface.IsNull()) return false;
  if (end == ETri_Undetermined)
    return IsNaturalEdgeDegenerated(isU, ETri_True) && IsNaturalEdgeDegenerated(isU, ETri_False);
  const Range range = GetRange(isU);
  if (range.IsFull()) return false;
  const double p = range.GetLimit(end != ETri_True);
  const Handle(Geom_Curve) iso = isU ? m_surface->UIso(p) : m_surface->VIso(p);
  return iso.IsNull() || CurveAdaptor::IsDegenerate(iso, 1e-8, -1);
}

}  // namespace QV
