#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Sphere.hxx>

#include "shape/convert/TopoDS_ShellAdaptor.h"

using namespace QV;

namespace {

std::vector<TopAbs_Orientation> FaceOrientations(const TopoDS_Shape& s) {
  std::vector<TopAbs_Orientation> out;
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) out.push_back(ex.Current().Orientation());
  return out;
}

std::vector<TopAbs_Orientation> Complement(std::vector<TopAbs_Orientation> v) {
  for (TopAbs_Orientation& o : v) o = TopAbs::Reverse(o);
  return v;
}

TopoDS_Shape FirstSolidOf(const std::string& file) {
  TopoDS_Shape s;
  BRep_Builder b;
  if (!BRepTools::Read(s, (std::string(QV_OCCT_DATA_DIR) + "/occ/" + file).c_str(), b)) return TopoDS_Shape();
  TopExp_Explorer ex(s, TopAbs_SOLID);
  return ex.More() ? ex.Current() : TopoDS_Shape();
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
    EXPECT_EQ(Complement(before), FaceOrientations(sharing));
    EXPECT_EQ(ETri_False, TopoDS_ShellAdaptor::IsExternalNormals(shape));

    TopoDS_ShellAdaptor::EnsureExternalNormals(shape);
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
  b.Add(compound, shell.Moved(TopLoc_Location(shift)));
  TopoDS_Shape shape = compound;
  const std::vector<TopAbs_Orientation> before = FaceOrientations(shape);
  ASSERT_EQ(12u, before.size());
  TopoDS_ShellAdaptor::SwapSides(shape);
  EXPECT_EQ(Complement(before), FaceOrientations(shape));

  TopoDS_Shape face = TopExp_Explorer(BRepPrimAPI_MakeSphere(1.0).Shape(), TopAbs_FACE).Current();
  const TopAbs_Orientation o = face.Orientation();
  TopoDS_ShellAdaptor::SwapSides(face);
  EXPECT_EQ(TopAbs::Reverse(o), face.Orientation());
  TopoDS_ShellAdaptor::EnsureExternalNormals(face);  // faces are left alone
  EXPECT_EQ(TopAbs::Reverse(o), face.Orientation());

  TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Shape();
  TopoDS_ShellAdaptor::SwapSides(edge);
  EXPECT_EQ(TopAbs_FORWARD, edge.Orientation());
  TopoDS_Shape none;
  TopoDS_ShellAdaptor::SwapSides(none);
  TopoDS_ShellAdaptor::EnsureExternalNormals(none);
  EXPECT_EQ(ETri_Undetermined, TopoDS_ShellAdaptor::IsExternalNormals(none));
}

TEST(TopoDS_ShellAdaptor, RaysLeaveAShapeOnlyOutwardsFromItsSurface) {
  const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(10.0).Shape();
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

  gp_Lin line(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 0));
  const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(sphere, TopAbs_FACE).Current());
  ASSERT_TRUE(TopoDS_ShellAdaptor::GetExternalGeometricNormal(face, sphere, line));
  // The middle of the sphere's parameter bounds lies on its equator at u = pi.
  EXPECT_NEAR(-10.0, line.Location().X(), 1e-9);
  EXPECT_NEAR(-1.0, line.Direction().X(), 1e-9);
}

TEST(TopoDS_ShellAdaptor, UndeterminedWhenNoFaceHoldsItsSurfacesMiddlePoint) {
  // A band of a sphere near its pole: the middle of the surface's bounds is on the equator.
  Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(gp_Ax3(), 5.0);
  const TopoDS_Face band = BRepBuilderAPI_MakeFace(sphere, 0.0, 2 * M_PI, 1.0, 1.4, 1e-7).Face();
  BRep_Builder b;
  TopoDS_Shell shell;
  b.MakeShell(shell);
  b.Add(shell, band);
  gp_Lin line(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  EXPECT_FALSE(TopoDS_ShellAdaptor::GetExternalGeometricNormal(band, shell, line));
  EXPECT_NEAR(-5.0, line.Location().X(), 1e-9);  // written all the same
  EXPECT_EQ(ETri_Undetermined, TopoDS_ShellAdaptor::IsExternalNormals(shell));
  TopoDS_Shape shape = shell;
  const std::vector<TopAbs_Orientation> before = FaceOrientations(shape);
  TopoDS_ShellAdaptor::EnsureExternalNormals(shape);
  EXPECT_EQ(before, FaceOrientations(shape));
}
