/*
 * Checks the conversions of QuadOccAdaptor: boxes and spheres go from OCCT to the host types, tori
 * from the host to gp_Torus. The box tests build a Bnd_Box, copy it and compare all six sides
 * through ExpectBounds. The sphere and torus tests start from frames and radii that differ from
 * the defaults, so a value that is wrongly kept, dropped or swapped shows up. Where the tolerance
 * is 0.0 the transfer has to be exact.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopoDS_Shape.hxx>

#include "host/bounds/Box.h"
#include "host/linalg/SphereOriented.h"
#include "host/linalg/Torus.h"
#include "shape/convert/QuadOccAdaptor.h"

using QV::Box;
using QV::QuadOccAdaptor;
using QV::SMat;

namespace {

// The ASSERT leaves only this helper, so the calling test goes on after an empty box. With a tol
// of 0.0, EXPECT_NEAR accepts equal values only.
void ExpectBounds(const Box& b, const double lo[3], const double hi[3], double tol, const std::string& what) {
  ASSERT_FALSE(b.IsEmpty()) << what;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.GetLower(i), lo[i], tol) << what << " axis " << i;
    EXPECT_NEAR(b.GetUpper(i), hi[i], tol) << what << " axis " << i;
  }
}

}  // namespace

TEST(QuadOccAdaptor_Box, BoxOfARealShape) {
  const TopoDS_Shape solid = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  Bnd_Box bb;
  // With false, OCCT measures the geometry and ignores any mesh.
  BRepBndLib::Add(solid, bb, false);
  Box out;
  QuadOccAdaptor::Copy_Bnd_Box(out, bb);
  // OCCT widens the box by the shape's tolerance.
  const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
  ExpectBounds(out, lo, hi, 1e-6, "made box");
}

TEST(QuadOccAdaptor_Box, BoxOfASampleFile) {
  const std::string path = std::string(QV_OCCT_DATA_DIR) + "/occ/bottle.brep";
  TopoDS_Shape shape;
  BRep_Builder builder;
  ASSERT_TRUE(BRepTools::Read(shape, path.c_str(), builder)) << path;
  Bnd_Box bb;
  BRepBndLib::Add(shape, bb);
  double lo[3], hi[3];
  // Get includes the gap, so the expected sides are the widened ones and the copy has to match
  // them exactly.
  bb.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  Box out;
  QuadOccAdaptor::Copy_Bnd_Box(out, bb);
  ExpectBounds(out, lo, hi, 0.0, "bottle");
}

TEST(QuadOccAdaptor_Box, VoidWholeAndOpenSides) {
  const double B = QuadOccAdaptor::kOpenBound;
  struct Case {
    const char* name;
    std::function<void(Bnd_Box&)> make;
    double lo[3], hi[3];
  };
  const Case cases[] = {
      {"closed with gap",
       [](Bnd_Box& b) {
         b.Update(0, 0, 0, 1, 2, 3);
         // The gap moves every side outward: 0 - 0.5 = -0.5 and 3 + 0.5 = 3.5.
         b.SetGap(0.5);
       },
       {-0.5, -0.5, -0.5},
       {1.5, 2.5, 3.5}},
      {"open upper z",
       [](Bnd_Box& b) {
         b.Update(0, 0, -4, 1, 2, 3);
         b.OpenZmax();
       },
       {0, 0, -4},
       {1, 2, B}},
      {"open lower x and upper y",
       [](Bnd_Box& b) {
         // Only the two opened sides become -B and B; the other four keep their numbers.
         b.Update(0, 0, 0, 1, 2, 3);
         b.OpenXmin();
         b.OpenYmax();
       },
       {-B, 0, 0},
       {1, B, 3}},
      {"whole", [](Bnd_Box& b) { b.SetWhole(); }, {-B, -B, -B}, {B, B, B}},
      {"six open sides",
       [](Bnd_Box& b) {
         // Opening the sides one by one has to end at the same bounds as SetWhole.
         b.Update(0, 0, 0, 1, 1, 1);
         b.OpenXmin();
         b.OpenXmax();
         b.OpenYmin();
         b.OpenYmax();
         b.OpenZmin();
         b.OpenZmax();
       },
       {-B, -B, -B},
       {B, B, B}},
  };
  for (const Case& c : cases) {
    Bnd_Box bb;
    c.make(bb);
    Box out;
    QuadOccAdaptor::Copy_Bnd_Box(out, bb);
    ExpectBounds(out, c.lo, c.hi, 0.0, c.name);
  }

  // A void box empties a host box that held something.
  Box out;
  // Filled first, because a new Box is empty already and would pass without any copy.
  out.SetAll(-1, 1);
  QuadOccAdaptor::Copy_Bnd_Box(out, Bnd_Box());
  EXPECT_TRUE(out.IsEmpty());
}

TEST(QuadOccAdaptor_Sphere, CentreAndRadiusOnly) {
  // The main axis is Y and the X direction is Z, so axes copied from the sphere would differ from
  // the unit axes expected below.
  const gp_Ax3 tilted(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1));
  Handle(Geom_SphericalSurface) s = new Geom_SphericalSurface(tilted, 5);
  QV::SphereOriented out;
  // Spoils one axis beforehand, to show that the conversion resets the frame.
  out.frame.SetAxis(0, SMat(0, 1, 0));
  QuadOccAdaptor::Geom_SphericalSurfaceToSphereOriented(s, out);
  EXPECT_EQ(out.radius, 5.0);
  EXPECT_LE(out.frame.GetOrigin().Dist(SMat(1, 2, 3)), 0.0);
  for (int i = 0; i < 3; ++i) {
    SMat unit;
    unit[i] = 1.0;
    EXPECT_EQ(out.frame.GetAxis(i).Dist(unit), 0.0) << i;
  }

  // A null handle changes nothing: the radius set here has to survive the call.
  out.radius = 7;
  QuadOccAdaptor::Geom_SphericalSurfaceToSphereOriented(Handle(Geom_SphericalSurface)(), out);
  EXPECT_EQ(out.radius, 7.0);
}

TEST(QuadOccAdaptor_Torus, RadiiAndPosition) {
  struct Case {
    double R, r;
    bool raises;
    double hostR, hostr;  // the host torus's radii afterwards
  };
  // The major radius has to exceed the minor one, and neither may be truly negative: -0.001 is
  // taken as 0 and passes, while -1 is kept and raises.
  const Case cases[] = {
      {10, 3, false, 10, 3},        {10, -0.001, false, 10, 0},  // rounding below zero counts as zero
      {10, 0, false, 10, 0},        {5, 5, true, 5, 5},          // no hole left
      {3, 10, true, 3, 10},         {10, -1, true, 10, -1},      // a real negative radius
      {-0.004, -0.001, true, 0, 0},                              // both zeroed, then R <= r
  };
  for (const Case& c : cases) {
    QV::Torus t;
    t.frame.SetOrigin(SMat(1, 2, 3));
    t.frame.SetAxis(2, SMat(1, 0, 0));
    t.frame.SetAxis(0, SMat(0, 1, 0));
    t.majorRadius = c.R;
    t.minorRadius = c.r;
    gp_Torus out;
    if (c.raises) {
      EXPECT_THROW(QuadOccAdaptor::TorusToGp(t, out), Standard_ConstructionError) << c.R << " " << c.r;
    } else {
      QuadOccAdaptor::TorusToGp(t, out);
      EXPECT_EQ(out.MajorRadius(), c.hostR);
      EXPECT_EQ(out.MinorRadius(), c.hostr);
      EXPECT_TRUE(out.Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
      EXPECT_TRUE(out.Axis().Direction().IsEqual(gp_Dir(1, 0, 0), 0.0));
      EXPECT_TRUE(out.Position().XDirection().IsEqual(gp_Dir(0, 1, 0), 0.0));
    }
    // Holds after a throw too: the zeroing is written back into the host torus before the radii
    // are judged, so -0.004 and -0.001 both read 0 although the call raised.
    EXPECT_EQ(t.majorRadius, c.hostR) << c.R << " " << c.r;
    EXPECT_EQ(t.minorRadius, c.hostr) << c.R << " " << c.r;
  }
}
