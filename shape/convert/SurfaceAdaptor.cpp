/*
 * Answers geometric questions about an OCCT surface and turns it into point grids or a quad mesh.
 * No state is kept between calls; results go back by value or into the caller's objects.
 * GetPointAndNormal and GetNormal both draw on SurfaceUnitNormal, GetPointDistance on
 * ProjectPoint, and GetBoundingSphere on SampleGrid. The methods test for a null surface first and
 * then leave the outputs alone, return a failure value or, where a curve is made, nullify it.
 */
#include "shape/convert/SurfaceAdaptor.h"

#include <cmath>
#include <cstring>

#include <BRepLib_MakeFace.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <gp_Vec.hxx>

#include "host/bounds/Sphere.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshEdged.h"
#include "host/meshcore/Vertex.h"
#include "host/planar/Range2D.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SamplingRange.h"
#include "shape/convert/SurfaceNormal.h"

namespace QV {

namespace {

constexpr double kShortNormal = 1e-10;
constexpr double kInfiniteBound = 1e10;
constexpr double kDegeneratedEdge = 1e-4;
constexpr int kMeshCells = 10;
constexpr double kMeshCreaseAngle = 0.9424777960769369;

// Class-name fragments in the order they are tested; the first found decides.
const struct {
  // Matched anywhere in the class name, so a fragment without a package prefix also finds classes
  // outside Geom: "CompositeSurface" matches ShapeExtend_CompositeSurface.
  const char* fragment;
  ESurfaceType_QV type;
} kTypeNames[] = {
    {"BSpline", ESurfaceType_BSpline},
    {"Geom_Plane", ESurfaceType_Plane},
    {"Geom_CylindricalSurface", ESurfaceType_Cylinder},
    {"Geom_ConicalSurface", ESurfaceType_Cone},
    {"Geom_SphericalSurface", ESurfaceType_Sphere},
    {"Geom_ToroidalSurface", ESurfaceType_Torus},
    {"Geom_RectangularTrimmed", ESurfaceType_RectangularTrimmed},
    {"Geom_SurfaceOfRevolution", ESurfaceType_Revolution},
    {"LinearExtrusion", ESurfaceType_LinearExtrusion},
    {"Geom_Offset", ESurfaceType_Offset},
    {"Bezier", ESurfaceType_Bezier},
    {"GeomPlate_Surface", ESurfaceType_Plate},
    {"CompositeSurface", ESurfaceType_Composite},
};

}  // namespace

// Requires a non-null surface; the callers here test that first.
bool SurfaceUnitNormal(const Handle(Geom_Surface) & s, double u, double v, gp_Pnt& p, gp_Vec& cross, gp_Dir& n) {
  gp_Vec du, dv;
  s->D1(u, v, p, du, dv);
  // p and cross are filled before any test, so they hold values even when the result is false;
  // GetNormal hands that short cross back.
  cross = du.Crossed(dv);
  if (cross.Magnitude() > kShortNormal) {
    n = gp_Dir(cross);
    return true;
  }
  GeomLProp_SLProps props(s, u, v, 1, Precision::Confusion());
  if (!props.IsNormalDefined()) return false;
  n = props.Normal();
  return true;
}

void SurfaceAdaptor::GetUVRange(Range2D& out, const Handle(Geom_Surface) & s) {
  if (s.IsNull()) return;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  s->Bounds(u1, u2, v1, v2);
  out.u.Set(u1, u2);
  out.v.Set(v1, v2);
}

void SurfaceAdaptor::GetPoint(const Handle(Geom_Surface) & s, const QV2D& uv, SMat& p) {
  if (s.IsNull()) return;
  MatrOCCAdaptor::CopyPoint(p, s->Value(uv.x, uv.y));
}

void SurfaceAdaptor::SampleGrid(const Handle(Geom_Surface) & s, int nu, int nv, PointArray& out) {
  if (s.IsNull() || nu < 0 || nv < 0) return;
  const Range2D range = SamplingRange(s);
  // Both loops include their upper end, and out is not emptied first. With nv = 10, the point at i
  // = 2, j = 3 lands 2 * 11 + 3 = 25 places after the first one added.
  for (int i = 0; i <= nu; ++i) {
    for (int j = 0; j <= nv; ++j) {
      const Point2D uv = range.GetPoint(i, nu, j, nv);
      SMat p;
      MatrOCCAdaptor::CopyPoint(p, s->Value(uv[0], uv[1]));
      out.Add(p);
    }
  }
}

void SurfaceAdaptor::GetBoundingSphere(const Handle(Geom_Surface) & s, Sphere& sphere) {
  if (s.IsNull()) return;
  PointArray grid;
  SampleGrid(s, 10, 10, grid);
  // The centre comes first because the growing is done around it. Only grid points are tested, so
  // the surface may bulge out between them.
  sphere.SetCentre(grid.GetCenter());
  for (int i = 0; i < grid.GetSize(); ++i) sphere.Include(grid[i]);
}

bool SurfaceAdaptor::ProjectPoint(const Handle(Geom_Surface) & s, const SMat& p, gp_Pnt* foot, double uv[2]) {
  if (s.IsNull()) return false;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  s->Bounds(u1, u2, v1, v2);
  GeomAPI_ProjectPointOnSurf projection;
  projection.Init(s, u1, u2, v1, v2, Extrema_ExtAlgo_Grad);
  gp_Pnt point;
  MatrOCCAdaptor::PointTo(p, point);
  projection.Perform(point);
  // A point can have no perpendicular foot within the bounds, for instance beside a small patch.
  // The result getters raise without a solution, so this test must precede them.
  if (!projection.IsDone() || projection.NbPoints() == 0) return false;
  if (foot) *foot = projection.NearestPoint();
  if (uv) projection.LowerDistanceParameters(uv[0], uv[1]);
  return true;
}

double SurfaceAdaptor::GetPointDistance(const Handle(Geom_Surface) & s, const SMat& p, double foot[3], double uv[2]) {
  gp_Pnt f;
  // No distance is negative, so -1 cannot be mistaken for one; foot and uv then stay unwritten.
  if (!ProjectPoint(s, p, &f, uv)) return -1.0;
  if (foot) {
    foot[0] = f.X();
    foot[1] = f.Y();
    foot[2] = f.Z();
  }
  return p.Dist(SMat(f.X(), f.Y(), f.Z()));
}

void SurfaceAdaptor::ProjectCurve(Handle(Geom_Curve) & out, const Handle(Geom_Surface) & s,
                                  const Handle(Geom_Curve) & c) {
  if (s.IsNull() || c.IsNull()) {
    out.Nullify();
    return;
  }
  out = GeomProjLib::Project(c, s);
}

void SurfaceAdaptor::GetIsoCurve(Handle(Geom_Curve) & out, const Handle(Geom_Surface) & s, bool isU, double p) {
  if (s.IsNull()) {
    out.Nullify();
    return;
  }
  // A U iso curve holds U at p and runs along V: on a cylinder it is a straight line, while a V
  // iso curve is a circle.
  out = isU ? s->UIso(p) : s->VIso(p);
}

void SurfaceAdaptor::GetPointAndNormal(const Handle(Geom_Surface) & s, const double uv[2], gp_Pnt& p, gp_Dir& n) {
  if (s.IsNull()) return;
  gp_Vec cross;
  if (SurfaceUnitNormal(s, uv[0], uv[1], p, cross, n)) return;
  // A product that is short but above gp::Resolution(), say 1e-12 long, still gives a direction
  // here.
  n = gp_Dir(cross);  // no normal at all: raises "gp_Dir() - input vector has zero norm"
}

bool SurfaceAdaptor::GetNormal(const Handle(Geom_Surface) & s, const double uv[2], double n[3]) {
  if (s.IsNull()) return false;
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(s);
  // The axis is the same all over a plane, so uv is not read on this path.
  if (!plane.IsNull()) {
    const gp_Dir d = plane->Pln().Axis().Direction();
    n[0] = d.X();
    n[1] = d.Y();
    n[2] = d.Z();
    return true;
  }
  gp_Pnt p;
  gp_Vec cross;
  gp_Dir d;
  const bool ok = SurfaceUnitNormal(s, uv[0], uv[1], p, cross, d);
  if (ok) cross = gp_Vec(d);  // else the short vector is handed back
  // Written on failure too, so test the result before using n as a unit vector.
  n[0] = cross.X();
  n[1] = cross.Y();
  n[2] = cross.Z();
  return ok;
}

// The kind is that of the outermost class: a trimmed cylinder gives RectangularTrimmed, not
// Cylinder.
ESurfaceType_QV SurfaceAdaptor::GetSurfaceType(const Handle(Geom_Surface) & s) {
  if (s.IsNull()) return ESurfaceType_Unknown;
  const char* name = s->DynamicType()->Name();
  for (const auto& entry : kTypeNames)
    if (std::strstr(name, entry.fragment)) return entry.type;
  return ESurfaceType_Unknown;
}

void SurfaceAdaptor::MakeMesh(const Handle(Geom_Surface) & s, const Range2D& range, Mesh& mesh) {
  if (s.IsNull()) return;
  // A face without wires has its surface's bounds, unlimited on a plane or a cylinder.
  const Range2D limited = LimitedForSampling(range);
  constexpr int n = kMeshCells + 1;
  Vertex* grid[n][n];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Point2D uv = limited.GetPoint(i, kMeshCells, j, kMeshCells);
      const gp_Pnt p = s->Value(uv[0], uv[1]);
      // One vertex per grid point, shared by up to four quads, which joins neighbouring cells.
      // Where the surface closes on itself, the first and last rows coincide in space but stay
      // separate vertices.
      grid[i][j] = new Vertex(p.X(), p.Y(), p.Z());
    }
  }
  // The corners run counter-clockwise in the (U, V) plane, which winds each quad about D1U x D1V.
  // Swapping two of them would turn the faces over.
  for (int i = 0; i < kMeshCells; ++i)
    for (int j = 0; j < kMeshCells; ++j) mesh.AddQuad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
  // Normals from an edged view of the mesh, kept on the vertices; the view is then dropped.
  MeshEdged* edged = MeshEdged::UpgradeAuto(mesh, false, true, false);
  // The quads are already in the mesh and stay there; only the normals step is skipped.
  if (!edged) return;
  edged->RecalculateNormals(kMeshCreaseAngle);
  edged->StoreNormals(false);
  edged->Detach(true);
}

bool SurfaceAdaptor::IsClosedBoth(const Handle(Geom_Surface) & s) {
  // True for a torus; false for a sphere or a cylinder, which close in U alone.
  return !s.IsNull() && s->IsUClosed() && s->IsVClosed();
}

bool SurfaceAdaptor::IsNaturalEdgeDegenerated(const Handle(Geom_Surface) & s, bool isU, bool upper) {
  if (s.IsNull()) return false;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  s->Bounds(u1, u2, v1, v2);
  // On a full sphere the V bounds are the poles, where the V iso curve shrinks to a point; its U
  // iso curves are half circles and do not.
  const Handle(Geom_Curve) iso = isU ? s->UIso(upper ? u2 : u1) : s->VIso(upper ? v2 : v1);
  if (iso.IsNull()) return false;
  // Receives the tolerance that IsDegenerated finds; only the yes or no is used.
  double gap = 0.0;
  return BRepLib_MakeFace::IsDegenerated(iso, kDegeneratedEdge, gap);
}

bool SurfaceAdaptor::IsInfinite(const Handle(Geom_Surface) & s) {
  if (s.IsNull()) return false;
  double b[4] = {0.0, 0.0, 0.0, 0.0};
  s->Bounds(b[0], b[1], b[2], b[3]);
  // OCCT marks an unlimited bound with about 2e100, far past the threshold, and one is enough: a
  // cylinder runs from 0 to 2 pi in U but is unlimited in V.
  for (double v : b)
    if (std::fabs(v) > kInfiniteBound) return true;
  return false;
}

// Its own inverse: 2 becomes 7 and 7 becomes 2 again, while any other value passes through.
int SurfaceAdaptor::MirrorLocation(int r) {
  if (r == 2) return 7;
  if (r == 7) return 2;
  return r;
}

PointVsSurfaceLocation_QV SurfaceAdaptor::StateToPointLocation(TopAbs_State s) {
  switch (s) {
    case TopAbs_IN:
      return PointVsSurfaceLocation_Inside;
    case TopAbs_OUT:
      return PointVsSurfaceLocation_Outside;
    case TopAbs_ON:
      return PointVsSurfaceLocation_On;
    // Takes TopAbs_UNKNOWN, the remaining state.
    default:
      return PointVsSurfaceLocation_Undetermined;
  }
}

}  // namespace QV
