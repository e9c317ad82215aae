// The registry through which the shape model and the module make and read wrapper objects of the
// layers above them, tried on real registered wrapper classes.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>

#include "interfaces/IRV_BRepBuilderAPI_MakePolygon.h"
#include "interfaces/IShapeArray_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "objects/topology/BRepBuilderAPI_MakePolygonOI.h"
#include "objects/topology/ShapeArrayOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

namespace {

// A class of the right form that nobody registers.
struct UnregisteredOI : QV::RefObj {
  static constexpr char kClassName[] = "UnregisteredOI";
};

TEST(WrapperRegistry_Make, RegisteredClassesAreMadeWithCountZero) {
  QV::Geom_SurfaceOI* s = QV::NewWrapper<QV::Geom_SurfaceOI>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetRefCount(), 0);
  EXPECT_TRUE(s->Val().IsNull());
  s->Val() = new Geom_Plane(gp::XOY());
  ComPtr<IUVSurface_QV> handed = HandOutAs<IUVSurface_QV>(s);
  ASSERT_TRUE(handed);
  EXPECT_EQ(s->GetRefCount(), 1);
}

TEST(WrapperRegistry_Make, AShapeWrapperTakesANodesShapeFromBelow) {
  QV::ShapeQv* node = QV::ShapeQv::Create(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), nullptr, nullptr);
  ASSERT_NE(node, nullptr);
  QV::TopoDS_ShapeOI* w = QV::NewWrapper<QV::TopoDS_ShapeOI>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetRefCount(), 0);
  w->Val() = node->Shape();
  ComPtr<IRV_TopoDS_Shape> handed = HandOutAs<IRV_TopoDS_Shape>(w);
  node->Release();

  // The wrapper shares the TShape and outlives the node tree.
  ComPtr<IUnknown> keep;
  QV::TopoDS_ShapeOI* found = QV::WrapperCast<QV::TopoDS_ShapeOI>(handed.Get(), IID_IRV_TopoDS_Shape, keep);
  ASSERT_EQ(found, w);
  EXPECT_EQ(found->Val().ShapeType(), TopAbs_SOLID);
}

TEST(WrapperRegistry_Make, UnknownNamesMakeNothing) {
  EXPECT_EQ(QV::NewWrapper<UnregisteredOI>(), nullptr);
  EXPECT_EQ(QV::WrapperRegistry::FindMake(nullptr), nullptr);
  EXPECT_EQ(QV::WrapperRegistry::FindCast("NoSuchOI"), nullptr);
}

TEST(WrapperRegistry_Cast, FindsTheClassBehindItsInterfaceOnly) {
  ComPtr<IUVSurface_QV> surface = HandOutAs<IUVSurface_QV>(new QV::Geom_SurfaceOI(new Geom_Plane(gp::XOY())));
  ComPtr<IShapeArray_QV> array = HandOutAs<IShapeArray_QV>(new QV::ShapeArrayOI);
  ASSERT_TRUE(surface && array);

  ComPtr<IUnknown> keep;
  QV::Geom_SurfaceOI* found = QV::WrapperCast<QV::Geom_SurfaceOI>(surface.Get(), IID_IUVSurface_QV, keep);
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(found->Val().IsNull());
  EXPECT_TRUE(keep);

  // A pointer that does not answer the class's interface is foreign; one of another class that
  // answers the same identifier would be refused by the class check.
  EXPECT_EQ(QV::WrapperCast<QV::Geom_SurfaceOI>(array.Get(), IID_IUVSurface_QV, keep), nullptr);
  EXPECT_FALSE(keep);
  EXPECT_EQ(QV::WrapperCast<QV::ShapeArrayOI>(surface.Get(), IID_IUnknown, keep), nullptr);
  EXPECT_FALSE(keep);
  EXPECT_EQ(QV::WrapperCast<QV::Geom_SurfaceOI>(nullptr, IID_IUVSurface_QV, keep), nullptr);
  EXPECT_EQ(QV::WrapperCast<UnregisteredOI>(surface.Get(), IID_IUnknown, keep), nullptr);
}

// The wire node's closed polygon: a maker without context made from below, fed the points, built
// without a face, and the wire read back from the wrapper it hands out.
TEST(WrapperRegistry_Polygon, TheWireNodeBuildsItsPolygonThroughAMakerFromBelow) {
  const int64_t live = QV::RefObj::LiveCount();
  QV::BRepBuilderAPI_MakePolygonOI* made = QV::NewWrapper<QV::BRepBuilderAPI_MakePolygonOI>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRefCount(), 0);
  EXPECT_EQ(made->Val(), nullptr);
  ComPtr<IRV_BRepBuilderAPI_MakePolygon> maker = HandOutAs<IRV_BRepBuilderAPI_MakePolygon>(made);
  ASSERT_TRUE(maker);
  // Collinear leading points, as a wire's points may well be: no plane is needed without a face.
  const gp_Pnt points[] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)};
  for (const gp_Pnt& p : points) {
    const double xyz[3] = {p.X(), p.Y(), p.Z()};
    ASSERT_EQ(maker->Add(xyz), S_OK);
  }
  IRV_TopoDS_Wire* out = nullptr;
  ASSERT_EQ(maker->Build(0, &out), S_OK);
  ComPtr<IRV_TopoDS_Wire> built = ComPtr<IRV_TopoDS_Wire>::Attach(out);
  maker.Reset();

  ComPtr<IUnknown> keep;
  QV::TopoDS_WireOI* wire = QV::WrapperCast<QV::TopoDS_WireOI>(built.Get(), IID_IRV_TopoDS_Wire, keep);
  ASSERT_NE(wire, nullptr);
  EXPECT_TRUE(wire->Val().Closed());
  size_t i = 0;
  for (BRepTools_WireExplorer ex(wire->Val()); ex.More(); ex.Next(), ++i) {
    ASSERT_LT(i, std::size(points));
    EXPECT_TRUE(BRep_Tool::Pnt(ex.CurrentVertex()).IsEqual(points[i], 1e-12)) << i;
  }
  EXPECT_EQ(i, std::size(points));
  // Another class's answer for the wire's identifier is not read as a wire.
  EXPECT_EQ(QV::WrapperCast<QV::ShapeArrayOI>(built.Get(), IID_IRV_TopoDS_Wire, keep), nullptr);
  keep.Reset();
  built.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

// The model layer's maker: made from below, bound to the model's context and asked at once for its
// interface; the context is borrowed.
TEST(WrapperRegistry_Polygon, TheModelLayerBindsItsContext) {
  static char storage;  // stands for the model's context, which nothing reads yet
  auto* context = reinterpret_cast<QV::ContextAdaptor*>(&storage);
  const int64_t live = QV::RefObj::LiveCount();
  QV::BRepBuilderAPI_MakePolygonOI* made = QV::NewWrapper<QV::BRepBuilderAPI_MakePolygonOI>();
  ASSERT_NE(made, nullptr);
  made->Val() = context;
  IRV_BRepBuilderAPI_MakePolygon* maker = nullptr;
  ASSERT_EQ(HandOut(made, IID_IRV_BRepBuilderAPI_MakePolygon, &maker), S_OK);
  EXPECT_EQ(made->GetRefCount(), 1);
  EXPECT_EQ(made->Val(), context);
  EXPECT_EQ(QV::BRepBuilderAPI_MakePolygonOI(context).Val(), context);  // the constructor binds alike
  EXPECT_EQ(maker->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

}  // namespace
