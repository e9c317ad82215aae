/*
 * Checks how TopoDS_ShellAdaptor decides whether the faces of a shell or solid look outwards, and
 * how it turns them round. The main tests follow one cycle: ask IsExternalNormals, turn the shape
 * with SwapSides, ask again, then let EnsureExternalNormals restore it. State has to be noted
 * before the first swap, because the swap reaches data that copies of a shape share. Two tests go
 * lower, to the ray that GetExternalGeometricNormal places on a face and that GetExternal_IsNormal
 * judges. The shapes are OCCT primitives, shells built by hand and solids read from data files.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Sphere.hxx>

#include "shape/convert/TopoDS_ShellAdaptor.h"
#include "tests/support/OcctDataFiles.h"
#include "tests/support/TestShapes.h"

using namespace QV;

namespace {

// The explorer visits a face once per occurrence, so a face reached through two placements gives
// two entries. The order is that of the traversal, which lets two lists of the same shape be
// compared entry by entry.
std::vector<TopAbs_Orientation> FaceOrientations(const TopoDS_Shape& s) {
  std::vector<TopAbs_Orientation> out;
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) out.push_back(ex.Current().Orientation());
  return out;
}

// Works on its own copy, so the list noted before a swap stays usable. Reverse exchanges FORWARD
// and REVERSED and leaves INTERNAL and EXTERNAL as they are.
std::vector<TopAbs_Orientation> Complement(std::vector<TopAbs_Orientation> v) {
  for (TopAbs_Orientation& o : v) o = TopAbs::Reverse(o);
  return v;
}

// An unreadable file and a file without a solid both give a null shape, so the caller has to test
// IsNull before using the result.
TopoDS_Shape FirstSolidOf(const std::string& file) {
  TopoDS_Shape s;
  BRep_Builder b;
  if (!BRepTools::Read(s, (std::string(QV_OCCT_DATA_DIR) + "/occ/" + file).c_str(), b)) return TopoDS_Shape();
  TopExp_Explorer ex(s, TopAbs_SOLID);
  return ex.More() ? ex.Current() : TopoDS_Shape();
}

std::vector<TopoDS_Shape> SolidsOf(const TopoDS_Shape& s) {
  std::vector<TopoDS_Shape> solids;
  for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next()) solids.push_back(ex.Current());
  return solids;
}

}  // namespace

TEST(TopoDS_ShellAdaptor, ClosedSolidsFaceOutwardsUntilTheirSidesAreSwapped) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
  } cases[] = {{"sphere of radius 10", BRepPrimAPI_MakeSphere(10.0).Shape()},
               {"solid.brep", FirstSolidOf("solid.brep")},
               {"bottle.brep", FirstSolidOf("bottle.brep")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.shape.IsNull());
    TopoDS_Shape shape = c.shape;
    const TopoDS_Shape sharing = shape;  // another shape on the same shared data
    const std::vector<TopAbs_Orientation> before = FaceOrientations(shape);
    EXPECT_EQ(ETri_True, TopoDS_ShellAdaptor::IsExternalNormals(shape));

    TopoDS_ShellAdaptor::SwapSides(shape);
    EXPECT_EQ(Complement(before), FaceOrientations(shape));
    // The copy has an orientation flag of its own but the same TShape. This holds only if the swap
    // changes the shared data and not just the flag of the handle it was given.
    EXPECT_EQ(Complement(before), FaceOrientations(sharing));
    EXPECT_EQ(ETri_False, TopoDS_ShellAdaptor::IsExternalNormals(shape));

    TopoDS_ShellAdaptor::EnsureExternalNormals(shape);
    // Two turns cancel, so the orientations must match the first list exactly, not merely face
    // outwards.
    EXPECT_EQ(before, FaceOrientations(shape));
    EXPECT_EQ(ETri_True, TopoDS_ShellAdaptor::IsExternalNormals(sharing));
    TopoDS_ShellAdaptor::EnsureExternalNormals(shape);  // already outward: nothing
    EXPECT_EQ(before, FaceOrientations(shape));
  }
}

TEST(TopoDS_ShellAdaptor, SwapSidesTurnsASharedShellOnceAndAFaceItself) {
  // One shell placed twice in a compound: each placement sees its faces turned exactly once.
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  const TopoDS_Shape shell = TopExp_Explorer(box, TopAbs_SHELL).Current();
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(5, 0, 0));
  BRep_Builder b;
  TopoDS_Compound compound;
  b.MakeCompound(compound);
  b.Add(compound, shell);
  // Moved gives a second handle with another location on the same TShape. Turning the shell once
  // per placement would turn its faces twice and leave them as they were.
  b.Add(compound, shell.Moved(TopLoc_Location(shift)));
  TopoDS_Shape shape = compound;
  const std::vector<TopAbs_Orientation> before = FaceOrientations(shape);
  // Six box faces seen through two placements give 12 entries, although there are only six faces
  // to turn.
  ASSERT_EQ(12u, before.size());
  TopoDS_ShellAdaptor::SwapSides(shape);
  EXPECT_EQ(Complement(before), FaceOrientations(shape));

  TopoDS_Shape face = TopExp_Explorer(BRepPrimAPI_MakeSphere(1.0).Shape(), TopAbs_FACE).Current();
  const TopAbs_Orientation o = face.Orientation();
  TopoDS_ShellAdaptor::SwapSides(face);
  // A bare face has no parent holding it, so here the turn must show on the caller's own handle.
  EXPECT_EQ(TopAbs::Reverse(o), face.Orientation());
  TopoDS_ShellAdaptor::EnsureExternalNormals(face);  // faces are left alone
  EXPECT_EQ(TopAbs::Reverse(o), face.Orientation());

  TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Shape();
  // Neither an edge nor a null shape has sides to turn: the edge keeps its orientation, and the
  // null shape must pass through both calls without raising.
  TopoDS_ShellAdaptor::SwapSides(edge);
  EXPECT_EQ(TopAbs_FORWARD, edge.Orientation());
  TopoDS_Shape none;
  TopoDS_ShellAdaptor::SwapSides(none);
  TopoDS_ShellAdaptor::EnsureExternalNormals(none);
  EXPECT_EQ(ETri_Undetermined, TopoDS_ShellAdaptor::IsExternalNormals(none));
}

TEST(TopoDS_ShellAdaptor, RaysLeaveAShapeOnlyOutwardsFromItsSurface) {
  const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(10.0).Shape();
  // The start point matters as much as the direction. The rays from x = 20 and from the centre are
  // refused even where they run away from the sphere, because they do not start on the surface at
  // radius 10.
  const struct {
    const char* name;
    gp_Lin ray;
    bool leaves;
  } cases[] = {{"outward from the surface", gp_Lin(gp_Pnt(10, 0, 0), gp_Dir(1, 0, 0)), true},
               {"inward from the surface", gp_Lin(gp_Pnt(10, 0, 0), gp_Dir(-1, 0, 0)), false},
               {"from outside towards it", gp_Lin(gp_Pnt(20, 0, 0), gp_Dir(-1, 0, 0)), false},
               {"from outside away from it", gp_Lin(gp_Pnt(20, 0, 0), gp_Dir(1, 0, 0)), false},
               {"from the centre", gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), false}};
  for (const auto& c : cases) EXPECT_EQ(c.leaves, TopoDS_ShellAdaptor::GetExternal_IsNormal(sphere, c.ray)) << c.name;

  // Starts with values unlike the expected ones, so the checks below pass only if the call
  // overwrites both the point and the direction.
  gp_Lin line(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 0));
  const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(sphere, TopAbs_FACE).Current());
  ASSERT_TRUE(TopoDS_ShellAdaptor::GetExternalGeometricNormal(face, sphere, line));
  // The middle of the sphere's parameter bounds lies on its equator at u = pi.
  EXPECT_NEAR(-10.0, line.Location().X(), 1e-9);
  EXPECT_NEAR(-1.0, line.Direction().X(), 1e-9);
}

TEST(TopoDS_ShellAdaptor, TheRayStartsOnTheFaceNotAtTheMiddleOfItsSurface) {
  // A band of a sphere near its pole: the middle of the surface's bounds is on the equator, off
  // the face; the ray starts in the middle of the band instead.
  Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(gp_Ax3(), 5.0);
  // The band covers latitudes 1.0 to 1.4, so its middle is at 1.2 and z = 5 * sin(1.2), about
  // 4.66. The middle of the whole sphere would give z = 0.
  const TopoDS_Face band = BRepBuilderAPI_MakeFace(sphere, 0.0, 2 * M_PI, 1.0, 1.4, 1e-7).Face();
  BRep_Builder b;
  TopoDS_Shell shell;
  b.MakeShell(shell);
  b.Add(shell, band);
  gp_Lin line(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  ASSERT_TRUE(TopoDS_ShellAdaptor::GetExternalGeometricNormal(band, shell, line));
  EXPECT_NEAR(5.0 * std::sin(1.2), line.Location().Z(), 1e-9);
  // The sphere is centred at the origin, so the vector to the start point is itself the outward
  // direction. A dot product of 1 means the two unit vectors agree; -1 would mean inwards.
  EXPECT_NEAR(1.0, line.Direction().Dot(gp_Vec(line.Location().XYZ()).Normalized()), 1e-9);  // outward
  // The shell is open, yet the ray from its one face is enough for an answer.
  EXPECT_EQ(ETri_True, TopoDS_ShellAdaptor::IsExternalNormals(shell));

  // Without faces nothing decides.
  TopoDS_Shell empty;
  b.MakeShell(empty);
  EXPECT_EQ(ETri_Undetermined, TopoDS_ShellAdaptor::IsExternalNormals(empty));
  TopoDS_Shape shape = empty;
  TopoDS_ShellAdaptor::EnsureExternalNormals(shape);
  EXPECT_TRUE(FaceOrientations(shape).empty());
}

TEST(TopoDS_ShellAdaptor_Normals, ASolidWhoseSurfaceMiddlesLieOffItsFacesStaysOutward) {
  // MODERN_Chair_1.brep solid 2: closed, valid, of volume +1035.11.
  std::vector<TopoDS_Shape> solids = SolidsOf(qvtest::DataShape("occ/MODERN_Chair_1.brep"));
  ASSERT_GT(solids.size(), 2u);
  TopoDS_Shape solid = solids[2];
  // Pins down the third solid in traversal order by its volume, so another solid at this index
  // stops the test here.
  ASSERT_NEAR(1035.11, Volume(solid), 0.01);
  EXPECT_EQ(ETri_True, TopoDS_ShellAdaptor::IsExternalNormals(solid));
  TopoDS_ShellAdaptor::EnsureExternalNormals(solid);
  EXPECT_NEAR(1035.11, Volume(solid), 0.01);
}

TEST(TopoDS_ShellAdaptor_Normals, AnApexWithoutNormalIsPassedOver) {
  // A cone with its apex at the origin: no normal there, the test goes on without raising.
  TopoDS_Shape cone = BRepPrimAPI_MakeCone(0.0, 3.0, 4.0).Shape();
  // Begins with a value that differs from the expected one, so the check after the call cannot
  // pass on the initial value.
  ETri answer = ETri_Undetermined;
  ASSERT_NO_THROW(answer = TopoDS_ShellAdaptor::IsExternalNormals(cone));
  EXPECT_EQ(ETri_True, answer);
  TopoDS_ShellAdaptor::SwapSides(cone);
  EXPECT_EQ(ETri_False, TopoDS_ShellAdaptor::IsExternalNormals(cone));
  TopoDS_ShellAdaptor::EnsureExternalNormals(cone);
  EXPECT_GT(Volume(cone), 0.0);
}

TEST(TopoDS_ShellAdaptor_Normals, EverySolidOfTheDataFilesKeepsItsOutside) {
  // Solids OCCT's classifier puts outside at infinity face outwards: EnsureExternalNormals leaves
  // their volume positive, and turned inside out they are turned back.
  int solids = 0;
  for (const qvtest::DataFile& file : qvtest::ReadableDataFiles()) {
    int index = 0;
    for (TopoDS_Shape solid : SolidsOf(file.shape)) {
      // The index advances before solids are skipped, so the name gives the position in SolidsOf,
      // not among the solids tested.
      const std::string name = file.name + " solid " + std::to_string(index++);
      BRepClass3d_SolidClassifier classifier(solid);
      classifier.PerformInfinitePoint(1e-7);
      if (classifier.State() != TopAbs_OUT) continue;
      ++solids;
      const double volume = Volume(solid);
      ASSERT_GT(volume, 0.0) << name;
      // An undetermined answer is accepted here; only a definite wrong one fails.
      EXPECT_NE(ETri_False, TopoDS_ShellAdaptor::IsExternalNormals(solid)) << name;
      TopoDS_ShellAdaptor::EnsureExternalNormals(solid);
      EXPECT_NEAR(volume, Volume(solid), 1e-9 * volume) << name;

      TopoDS_ShellAdaptor::SwapSides(solid);
      const ETri swapped = TopoDS_ShellAdaptor::IsExternalNormals(solid);
      EXPECT_NE(ETri_True, swapped) << name;
      TopoDS_ShellAdaptor::EnsureExternalNormals(solid);
      // The turn back is demanded only after a definite false. An undetermined answer gives no
      // direction to correct, so the volume is not compared then.
      if (swapped == ETri_False) {
        EXPECT_NEAR(volume, Volume(solid), 1e-9 * volume) << name;
      }
    }
  }
  // Keeps the test from passing on nothing when few files are readable or the classifier filters
  // out most solids.
  EXPECT_GT(solids, 70);
}
