#include "shape/convert/QuadOccAdaptor.h"

#include "host/bounds/Box.h"
#include "host/linalg/SphereOriented.h"
#include "host/linalg/Torus.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

namespace {

// A radius just below zero (rounding of a degenerate torus) counts as zero.
void ZeroSmallNegative(double& r) {
  if (r > -0.005 && r < 0.0) r = 0.0;
}

}  // namespace

void QuadOccAdaptor::Copy_Bnd_Box(Box& out, const Bnd_Box& box) {
  if (box.IsVoid()) {
    out.SetEmpty();
    return;
  }
  if (box.IsWhole()) {
    out.SetAll(-kOpenBound, kOpenBound);
    return;
  }
  double lo[3], hi[3];
  box.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  const bool openLo[3] = {box.IsOpenXmin(), box.IsOpenYmin(), box.IsOpenZmin()};
  const bool openHi[3] = {box.IsOpenXmax(), box.IsOpenYmax(), box.IsOpenZmax()};
  for (int i = 0; i < 3; ++i) {
    out.SetLower(i, openLo[i] ? -kOpenBound : lo[i]);
    out.SetUpper(i, openHi[i] ? kOpenBound : hi[i]);
  }
}

void QuadOccAdaptor::Geom_SphericalSurfaceToSphereOriented(Handle(Geom_SphericalSurface) sphere, SphereOriented& out) {
  if (sphere.IsNull()) return;
  out.radius = sphere->Radius();
  out.frame.Reset();
  const gp_Pnt& c = sphere->Location();
  out.frame.SetOrigin(SMat(c.X(), c.Y(), c.Z()));
}

void QuadOccAdaptor::TorusToGp(Torus& t, gp_Torus& out) {
  gp_Ax3 position;  // origin, Z (0, 0, 1), X (1, 0, 0)
  MatrOCCAdaptor::CopyFrameTo(t.frame, position);
  out.SetPosition(position);
  ZeroSmallNegative(t.majorRadius);
  ZeroSmallNegative(t.minorRadius);
  const double R = t.majorRadius, r = t.minorRadius;
  // Each setter checks the new radius against the other one already held, so the larger goes
  // first.
  if (R >= r) {
    out.SetMajorRadius(R);
    out.SetMinorRadius(r);
  } else {
    out.SetMinorRadius(r);
    out.SetMajorRadius(R);
  }
}

}  // namespace QV
