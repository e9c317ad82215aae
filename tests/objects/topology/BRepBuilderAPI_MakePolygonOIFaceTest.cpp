// The polygon maker's face path: a maker that the model layer binds to its context adds the face
// it builds to the model as an entity named "Polygon".
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "interfaces/IRV_BRepBuilderAPI_MakePolygon.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "platform/com/ComPtr.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

void AddPoints(IRV_BRepBuilderAPI_MakePolygon* maker, std::initializer_list<gp_Pnt> points) {
  for (const gp_Pnt& p : points) {
    const double xyz[3] = {p.X(), p.Y(), p.Z()};
    ASSERT_EQ(maker->Add(xyz), S_OK);
  }
}

TEST(BRepBuilderAPI_MakePolygonOI_Face, AFaceGoesIntoTheContextsModelAsPolygon) {
  qvtest::BoundModel bound;
  void* raw = nullptr;
  ASSERT_EQ(bound.Layer()->QueryInterface(IID_IRV_BRepBuilderAPI_MakePolygon, &raw), S_OK);
  ComPtr<IRV_BRepBuilderAPI_MakePolygon> maker =
      ComPtr<IRV_BRepBuilderAPI_MakePolygon>::Attach(static_cast<IRV_BRepBuilderAPI_MakePolygon*>(raw));

  // A square in the plane z = 3.
  AddPoints(maker.Get(), {gp_Pnt(0, 0, 3), gp_Pnt(4, 0, 3), gp_Pnt(4, 4, 3), gp_Pnt(0, 4, 3)});
  IRV_TopoDS_Wire* out = nullptr;
  ASSERT_EQ(maker->Build(-1, &out), S_OK);
  ComPtr<IRV_TopoDS_Wire> wire = ComPtr<IRV_TopoDS_Wire>::Attach(out);
  const TopoDS_Wire& built = QV::TopoDS_WireOI::GetInverse(wire.Get())->Val();

  ASSERT_EQ(bound.TopCount(), 1);
  QV::Entity* entity = bound.model->GetEntityList()[0];
  EXPECT_EQ(entity->GetName(), "Polygon");
  ASSERT_EQ(entity->GetGeometryType(), "BRep");
  const TopoDS_Shape& shape = qvtest::BRepOf(entity)->TDS();
  ASSERT_EQ(shape.ShapeType(), TopAbs_FACE);
  EXPECT_EQ(BRepAdaptor_Surface(TopoDS::Face(shape)).GetType(), GeomAbs_Plane);
  GProp_GProps props;
  BRepGProp::SurfaceProperties(shape, props);
  EXPECT_NEAR(props.Mass(), 16.0, 1e-9);
  EXPECT_NEAR(props.CentreOfMass().Z(), 3.0, 1e-9);
  // The face is bounded by the wire handed out.
  TopExp_Explorer w(shape, TopAbs_WIRE);
  ASSERT_TRUE(w.More());
  EXPECT_TRUE(w.Current().IsSame(built));

  // A wire alone adds nothing.
  AddPoints(maker.Get(), {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)});
  ASSERT_EQ(maker->Build(0, nullptr), S_OK);
  EXPECT_EQ(bound.TopCount(), 1);
}

TEST(BRepBuilderAPI_MakePolygonOI_Face, WithoutAContextNothingIsAdded) {
  qvtest::BoundModel bound;
  QV::BRepBuilderAPI_MakePolygonOI maker;
  maker.SetByVal(true);
  maker.AddShape(qvtest::Box(), "Polygon");
  EXPECT_EQ(bound.TopCount(), 0);
}

}  // namespace
