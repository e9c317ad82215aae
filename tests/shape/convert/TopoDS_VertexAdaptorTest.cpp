/*
 * Checks that TopoDS_VertexAdaptor reads a vertex point with or without its location, and that its
 * comparisons use the located point and the straight distance. Located supplies vertices whose
 * stored point and placed point differ, so mixing up the two shows in the numbers.
 */
#include <string>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Standard_NullObject.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/TopoDS_VertexAdaptor.h"

using namespace QV;

namespace {

// The shift goes into the vertex's location and the stored point stays p, which keeps both values
// readable.
TopoDS_Vertex Located(const gp_Pnt& p, const gp_Vec& shift) {
  gp_Trsf t;
  t.SetTranslation(shift);
  return TopoDS::Vertex(BRepBuilderAPI_MakeVertex(p).Vertex().Moved(TopLoc_Location(t)));
}

}  // namespace

TEST(TopoDS_VertexAdaptor, PointWithAndWithoutTheLocation) {
  const TopoDS_Vertex v = Located(gp_Pnt(1, 2, 3), gp_Vec(10, 0, 0));
  SMat p, q;
  TopoDS_VertexAdaptor::ToPt(v, p);
  TopoDS_VertexAdaptor::ToPtNoTransform(v, q);
  EXPECT_TRUE(SMat::IsSame(SMat(11, 2, 3), p, 1e-12));
  EXPECT_TRUE(SMat::IsSame(SMat(1, 2, 3), q, 1e-12));

  try {
    TopoDS_VertexAdaptor::ToPtNoTransform(TopoDS_Vertex(), q);
    ADD_FAILURE() << "no exception";
  } catch (const Standard_NullObject& e) {
    EXPECT_EQ(std::string("BRep_Tool:: TopoDS_Vertex hasn't gp_Pnt"), e.GetMessageString());
  }
}

TEST(TopoDS_VertexAdaptor, ComparisonsUseTheLocatedPointsAndTheDistance) {
  const TopoDS_Vertex a = Located(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0));
  const struct {
    gp_Pnt other;
    double tol;
    bool same;
  } cases[] = {{gp_Pnt(1, 0, 0), 0.0, true},
               {gp_Pnt(4, 4, 0), 5.0, true},    // distance 5 exactly
               {gp_Pnt(4, 4, 0), 4.9, false},   // each coordinate within tol, the distance is not
               {gp_Pnt(0, 0, 0), 0.5, false}};  // the unlocated point
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tol);
    const SMat p(c.other.X(), c.other.Y(), c.other.Z());
    EXPECT_EQ(c.same, TopoDS_VertexAdaptor::Is(a, p, c.tol));
    EXPECT_EQ(c.same, TopoDS_VertexAdaptor::IsSame(a, BRepBuilderAPI_MakeVertex(c.other).Vertex(), c.tol));
  }
}
