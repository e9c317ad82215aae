// The registry through which the shape model and the module make and read wrapper objects of the
// layers above them, tried on real registered wrapper classes.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_Plane.hxx>

#include "interfaces/IShapeArray_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "objects/topology/ShapeArrayOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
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

}  // namespace
