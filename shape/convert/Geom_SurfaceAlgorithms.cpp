/*
 * Places points, curves and whole surfaces on one side of a surface or the other, and tells
 * whether they cross or touch it. Curves and surfaces are first intersected by OCCT; sample points
 * are judged only where no intersection was found. Locate judges one point by its nearest foot and
 * the normal there, and CommonLocation merges many such verdicts into one. AngleAt compares the
 * normals of two surfaces at a shared point, which separates touching from crossing along an
 * intersection line. Nothing is stored between calls.
 */
#include "shape/convert/Geom_SurfaceAlgorithms.h"

#include <algorithm>

#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include "host/basis/Range.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/planar/Range2D.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SamplingRange.h"
#include "shape/convert/SurfaceAdaptor.h"
#include "shape/convert/SurfaceNormal.h"

namespace QV {

namespace {

constexpr double kMinTolerance = 1e-10;
// Larger than any real angle, which ends at pi, so a failed projection also fails the tangency
// test in IsTangentAlong for any ordinary tolerance.
constexpr double kNotAvailable = 1e307;
// Location of a point whose foot lies where the surface has no normal: such a point is left out
// of a sampling, and on its own it is undetermined.
constexpr int kNoNormal = -1;

// The unit normal at uv as an SMat; false where the surface defines none.
bool NormalAt(const Handle(Geom_Surface) & s, const double uv[2], SMat& n) {
  gp_Pnt p;
  gp_Vec cross;
  gp_Dir d;
  if (!SurfaceUnitNormal(s, uv[0], uv[1], p, cross, d)) return false;
  n.Set(d.X(), d.Y(), d.Z());
  return true;
}

// GetPointLocation, with kNoNormal where the foot point has no normal.
int Locate(const Handle(Geom_Surface) & s, const gp_Pnt& p, double tol) {
  if (tol < kMinTolerance || s.IsNull()) return PointVsSurfaceLocation_Undetermined;
  GeomAPI_ProjectPointOnSurf projection(p, s, Extrema_ExtAlgo_Grad);
  if (!projection.IsDone() || projection.NbPoints() == 0) return PointVsSurfaceLocation_Undetermined;
  // OCCT's solutions hold maxima too and come in no order: the nearest one is the foot.
  double uv[2] = {0.0, 0.0};
  projection.LowerDistanceParameters(uv[0], uv[1]);
  const gp_Pnt f = s->Value(uv[0], uv[1]);
  // Tested before the normal is asked for, so a point at a pole or an apex still counts as On.
  if (p.Distance(f) < tol) return PointVsSurfaceLocation_On;
  SMat normal;
  if (!NormalAt(s, uv, normal)) return kNoNormal;
  SMat offset;
  MatrOCCAdaptor::CopyPoint(offset, gp_Pnt(p.XYZ() - f.XYZ()));
  // Signed distance along the unit normal. For the plane z = 0 with normal +Z and tol 0.01, the
  // point (0, 0, 2) gives 2, Outside, and (0, 0, -2) gives -2, Inside.
  const double q = offset.Prod(normal);
  if (q >= tol) return PointVsSurfaceLocation_Outside;
  if (q <= -tol) return PointVsSurfaceLocation_Inside;
  return PointVsSurfaceLocation_Beside;
}

// The location that every sample point shares, leaving out points without a normal; 0 as soon as
// one differs or is undetermined, and 0 when no point counts.
template <class LocateSample>
int CommonLocation(int count, LocateSample locate) {
  // Undetermined doubles as the mark for no verdict yet; this works because an undetermined sample
  // returns before it could be stored. On, no normal, On gives On; On, Outside gives 0.
  int first = PointVsSurfaceLocation_Undetermined;
  for (int i = 0; i < count; ++i) {
    const int loc = locate(i);
    if (loc == kNoNormal) continue;
    if (loc == PointVsSurfaceLocation_Undetermined) return PointVsSurfaceLocation_Undetermined;
    if (first == PointVsSurfaceLocation_Undetermined)
      first = loc;
    else if (loc != first)
      return PointVsSurfaceLocation_Undetermined;
  }
  return first;
}

// GetNormalsAngle; `noNormal` tells a point that projects where a surface has no normal.
double AngleAt(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, const SMat& p, bool& noNormal) {
  noNormal = false;
  double uvA[2] = {0.0, 0.0}, uvB[2] = {0.0, 0.0};
  // A failed projection leaves noNormal false, so IsTangentAlong rejects such a point instead of
  // passing over it.
  if (!SurfaceAdaptor::ProjectPoint(a, p, nullptr, uvA) || !SurfaceAdaptor::ProjectPoint(b, p, nullptr, uvB))
    return kNotAvailable;
  double nA[3], nB[3];
  if (!SurfaceAdaptor::GetNormal(a, uvA, nA) || !SurfaceAdaptor::GetNormal(b, uvB, nB)) {
    noNormal = true;
    return kNotAvailable;
  }
  return gp_Dir(nA[0], nA[1], nA[2]).Angle(gp_Dir(nB[0], nB[1], nB[2]));
}

}  // namespace

PointVsSurfaceLocation_QV Geom_SurfaceAlgorithms::GetPointLocation(const Handle(Geom_Surface) & s, const gp_Pnt& p,
                                                                   double tol) {
  const int loc = Locate(s, p, tol);
  return loc == kNoNormal ? PointVsSurfaceLocation_Undetermined : PointVsSurfaceLocation_QV(loc);
}

int Geom_SurfaceAlgorithms::GetCurveLocation(const Handle(Geom_Surface) & s, const Handle(Geom_Curve) & c, double tol,
                                             int samples) {
  if (tol < kMinTolerance || s.IsNull() || c.IsNull()) return CurveUndetermined;
  GeomAPI_IntCS inter(c, s);
  if (!inter.IsDone()) return CurveUndetermined;

  if (inter.NbPoints() > 0) {
    // Points where the surface has no normal tell nothing; touching needs at least one that does.
    bool judged = false;
    for (int i = 1; i <= inter.NbPoints(); ++i) {
      double uv[2] = {0.0, 0.0};
      double w = 0.0;
      inter.Parameters(i, uv[0], uv[1], w);
      SMat tangent, normal;
      CurveAdaptor::GetTangent(c, w, tangent);
      if (!NormalAt(s, uv, normal)) continue;
      // A tangent at right angles to the normal lies in the tangent plane, so the curve only
      // touches here; one point where it does not settles the answer.
      if (!SMat::IsOrtho(tangent, normal, tol)) return CurveCrossing;
      judged = true;
    }
    return judged ? CurveTouching : CurveCrossing;
  }

  if (inter.NbSegments() > 0) {
    // One segment over the curve's whole range means the curve lies in the surface. With a range
    // of [0, 1], a segment [0, 1] is touching, while [0, 0.5] is crossing.
    if (inter.NbSegments() == 1) {
      const Handle(Geom_Curve) segment = inter.Segment(1);
      const Range piece(segment->FirstParameter(), segment->LastParameter());
      if (Range::IsSame(piece, CurveAdaptor::GetRange(c), tol)) return CurveTouching;
    }
    return CurveCrossing;
  }

  const Range range = SamplingRange(c);
  // With no intersection and a surface closed both ways, the curve cannot change sides, so its
  // middle point speaks for all of it. This comes before the test on samples and therefore answers
  // for a negative count too.
  if (s->IsUClosed() && s->IsVClosed()) {
    switch (GetPointLocation(s, c->Value(range.GetPoint(0.5)), tol)) {
      case PointVsSurfaceLocation_Inside:
        return CurveInside;
      case PointVsSurfaceLocation_Outside:
        return CurveOutside;
      default:
        return CurveCrossing;
    }
  }
  if (samples < 0) return CurveUndetermined;
  const int n = std::max(samples, 3);
  switch (CommonLocation(n, [&](int i) { return Locate(s, c->Value(range.GetPoint(i, n - 1)), tol); })) {
    case PointVsSurfaceLocation_On:
      return CurveTouching;
    case PointVsSurfaceLocation_Outside:
      return CurveOutside;
    // Beside ends as inside, but only when the counted samples agree: CommonLocation treats Beside
    // and Inside as different and answers 0 for a mix.
    case PointVsSurfaceLocation_Beside:
    case PointVsSurfaceLocation_Inside:
      return CurveInside;
    default:
      return CurveUndetermined;
  }
}

int Geom_SurfaceAlgorithms::GetSurfaceLocation(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                               double tol, int samples) {
  if (tol < kMinTolerance || a.IsNull() || b.IsNull()) return SurfaceUndetermined;
  GeomInt_IntSS inter;
  // Asks for approximated 3D curves only; the curves in the parameter planes are switched off
  // because just inter.Line is read.
  inter.Perform(a, b, tol, true, false, false);
  if (!inter.IsDone()) return SurfaceUndetermined;

  if (inter.NbLines() > 0) {
    const int n = std::max(samples, 2);
    for (int i = 1; i <= inter.NbLines(); ++i)
      if (!IsTangentAlong(a, b, inter.Line(i), tol, n)) return SurfaceCrossing;
    return SurfaceTouching;
  }

  // The grid size is clamped while the raw count goes along as the switch: samples = -1 gives {2,
  // -1}, which skips the grid but keeps the closed-surface test.
  const int params[2] = {std::max(samples, 2), samples};
  const int r = GetSampledLocation(params, a, b, tol);
  if (r != SurfaceUndetermined) return r;
  // The second try asks where a lies against b, which can succeed when only b is closed;
  // MirrorLocation turns that answer back into b against a.
  return SurfaceAdaptor::MirrorLocation(GetSampledLocation(params, b, a, tol));
}

int Geom_SurfaceAlgorithms::GetSampledLocation(const int params[2], const Handle(Geom_Surface) & a,
                                               const Handle(Geom_Surface) & b, double tol) {
  if (a.IsNull() || b.IsNull()) return SurfaceUndetermined;
  const Range2D range = SamplingRange(b);
  if (SurfaceAdaptor::IsClosedBoth(a)) {
    // One point can stand for all of b only if the surfaces do not cross; GetSurfaceLocation calls
    // this after finding no intersection line.
    const Point2D mid = range.GetPoint(0.5, 0.5);
    switch (GetPointLocation(a, b->Value(mid[0], mid[1]), tol)) {
      case PointVsSurfaceLocation_Inside:
        return SurfaceInside;
      case PointVsSurfaceLocation_Outside:
        return SurfaceOutside;
      default:
        return SurfaceCrossing;
    }
  }
  if (params[1] < 0) return SurfaceUndetermined;
  PointArray grid;
  SurfaceAdaptor::SampleGrid(b, params[0], params[0], grid);
  const int loc = CommonLocation(grid.GetSize(), [&](int i) {
    gp_Pnt p;
    MatrOCCAdaptor::PointTo(grid[i], p);
    return Locate(a, p, tol);
  });
  switch (loc) {
    case PointVsSurfaceLocation_On:
      return SurfaceTouching;
    case PointVsSurfaceLocation_Outside:
      return SurfaceOutside;
    case PointVsSurfaceLocation_Beside:
    case PointVsSurfaceLocation_Inside:
      return SurfaceInside;
    default:
      return SurfaceUndetermined;
  }
}

bool Geom_SurfaceAlgorithms::IsSameSurface(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, double tol) {
  if (a.IsNull() || b.IsNull()) return false;
  Range2D ra, rb;
  SurfaceAdaptor::GetUVRange(ra, a);
  SurfaceAdaptor::GetUVRange(rb, b);
  // Bounds must agree first, since the loop evaluates both surfaces at the same uv; equal shapes
  // with different parameters are therefore not the same.
  if (!Range2D::IsSame(ra, rb, tol)) return false;
  const Range2D grid = SamplingRange(a);
  for (int i = 0; i <= 6; ++i) {
    for (int j = 0; j <= 6; ++j) {
      const Point2D uv = grid.GetPoint(i, 6, j, 6);
      SMat pa, pb;
      MatrOCCAdaptor::CopyPoint(pa, a->Value(uv[0], uv[1]));
      MatrOCCAdaptor::CopyPoint(pb, b->Value(uv[0], uv[1]));
      if (pa.Dist(pb) > tol) return false;
    }
  }
  return true;
}

void Geom_SurfaceAlgorithms::GetNormal(const Handle(Geom_Surface) & s, const double uv[2], SMat& n) {
  if (!s.IsNull()) NormalAt(s, uv, n);
}

double Geom_SurfaceAlgorithms::GetNormalsAngle(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                               const SMat& p) {
  bool noNormal = false;
  return AngleAt(a, b, p, noNormal);
}

bool Geom_SurfaceAlgorithms::IsTangentAlong(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                            const Handle(Geom_Curve) & c, double tol, int n) {
  if (n < 2) return false;
  PointArray points;
  CurveAdaptor::GetSampling(c, n, points);
  int skipped = 0;
  for (int i = 0; i < points.GetSize(); ++i) {
    bool noNormal = false;
    const double angle = AngleAt(a, b, points[i], noNormal);
    if (noNormal) {
      ++skipped;  // a pole or an apex tells nothing about tangency
      continue;
    }
    if (angle > tol) return false;
  }
  // With 5 points, 2 of them skipped, the others have passed and the answer is true; with all 5
  // skipped nothing was compared and it is false.
  return skipped == 0 || skipped < points.GetSize();
}

}  // namespace QV
