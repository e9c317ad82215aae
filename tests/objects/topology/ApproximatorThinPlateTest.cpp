// The thin-plate fit: a B-spline surface through heights over the XY plane.
#include <cmath>

#include <gtest/gtest.h>

#include <Geom_BSplineSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <NCollection_Sequence.hxx>
#include <gp_Ax3.hxx>
#include <gp_XYZ.hxx>

#include "objects/topology/ApproximatorThinPlate.h"

namespace {

using QV::ApproximatorThinPlate;

// A cap of a sphere of radius 10 whose top is at (0, 0, 2).
Handle(Geom_SphericalSurface) Sphere() { return new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, -8), gp::DZ()), 10); }

// The top and three rings of eight points each, turned against each other.
NCollection_Sequence<gp_XYZ> CapPoints() {
  const Handle(Geom_SphericalSurface) s = Sphere();
  NCollection_Sequence<gp_XYZ> points;
  points.Append(s->Value(0, M_PI / 2).XYZ());
  for (int ring = 1; ring <= 3; ++ring)
    for (int j = 0; j < 8; ++j) points.Append(s->Value(j * M_PI / 4 + ring * 0.3, M_PI / 2 - ring * 0.1).XYZ());
  return points;
}

}  // namespace

TEST(ApproximatorThinPlate, FitsASmoothSurfaceThroughTheHeightsOfASphereCap) {
  ApproximatorThinPlate fit;
  EXPECT_FALSE(fit.IsDone());
  EXPECT_TRUE(fit.Surface().IsNull());

  const NCollection_Sequence<gp_XYZ> points = CapPoints();
  fit.Build(points);
  ASSERT_TRUE(fit.IsDone());
  const Handle(Geom_BSplineSurface) surface = fit.Surface();
  ASSERT_FALSE(surface.IsNull());
  // A height field over the plane: the surface at (x, y) lies above (x, y). At the points it
  // keeps the approximation's criterion (10 times its distance of 0.001), between them it stays
  // close to the sphere.
  for (const gp_XYZ& p : points) {
    EXPECT_LT(surface->Value(p.X(), p.Y()).Distance(gp_Pnt(p)), 0.01) << p.X() << " " << p.Y();
  }
  const Handle(Geom_SphericalSurface) sphere = Sphere();
  for (int ring = 1; ring <= 5; ++ring)
    for (int j = 0; j < 16; ++j) {
      const gp_Pnt p = sphere->Value(j * M_PI / 8, M_PI / 2 - ring * 0.05);
      const gp_Pnt q = surface->Value(p.X(), p.Y());
      EXPECT_NEAR(q.X(), p.X(), 1e-9);
      EXPECT_NEAR(q.Y(), p.Y(), 1e-9);
      EXPECT_NEAR(q.Distance(gp_Pnt(0, 0, -8)), 10, 0.02) << ring << " " << j;
    }

  // Copies share the result.
  EXPECT_EQ(ApproximatorThinPlate(fit).Surface().get(), surface.get());
}

TEST(ApproximatorThinPlate, AnUnsolvedPlateIsReportedAndStillApproximated) {
  // Two heights at one place leave the plate unsolved; each build starts done again.
  const gp_XYZ clash[] = {gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 2), gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 1)};
  NCollection_Sequence<gp_XYZ> unsolvable;
  for (const gp_XYZ& p : clash) unsolvable.Append(p);

  ApproximatorThinPlate fit;
  fit.Build(CapPoints());
  ASSERT_TRUE(fit.IsDone());
  const Handle(Geom_BSplineSurface) first = fit.Surface();
  fit.Build(unsolvable);
  EXPECT_FALSE(fit.IsDone());
  EXPECT_FALSE(fit.Surface().IsNull());
  EXPECT_NE(fit.Surface().get(), first.get());
  fit.Build(CapPoints());
  EXPECT_TRUE(fit.IsDone());
}
