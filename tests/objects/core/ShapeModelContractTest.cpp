// What the wrappers rely on of the shape model, checked from the wrappers' side: the node
// factories and the node kinds' interfaces, the placement and shape replacement of a node, its
// clone, the B-rep geometry of an entity, and the array conversion of an empty host array.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <NCollection_Array1.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>

#include "host/linalg/Frame.h"
#include "host/linalg/PointArrayOI.h"
#include "host/model/Entity.h"
#include "interfaces/IBRepCompositeSolid_QV.h"
#include "interfaces/IBRepCompound_QV.h"
#include "interfaces/IBRepEdge_QV.h"
#include "interfaces/IBRepFace_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IBRepShell_QV.h"
#include "interfaces/IBRepSolid_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/IBRepWire_QV.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/convert/CollectionsAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestShapes.h"

using QV::ShapeQv;

namespace {

// Puts two boxes into one comp-solid or one compound. A comp-solid takes nothing but solids, so
// each box is passed through FirstOf for its solid; a compound takes the shapes as they are.
TopoDS_Shape TwoBoxes(bool composite) {
  BRep_Builder b;
  TopoDS_Shape second = BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 5, 5, 5).Shape();
  if (composite) {
    TopoDS_CompSolid cs;
    b.MakeCompSolid(cs);
    b.Add(cs, FirstOf(Box10x20x30(), TopAbs_SOLID));
    b.Add(cs, FirstOf(second, TopAbs_SOLID));
    return cs;
  }
  TopoDS_Compound c;
  b.MakeCompound(c);
  b.Add(c, Box10x20x30());
  b.Add(c, second);
  return c;
}

// The interface of each node kind, and a shape of that kind.
struct Kind {
  ShapeType_QV type;
  // Points at the global identifier, so a row can be copied freely.
  const GUID* iid;
  TopoDS_Shape shape;
};

// One row for each of the eight kinds. The rows from solid to vertex all come from the same box,
// so each part is a real piece of a valid solid and not a shape built by hand.
std::vector<Kind> Kinds() {
  const TopoDS_Shape box = Box10x20x30();
  return {
      {ShapeType_Compound, &IID_IBRepCompound_QV, TwoBoxes(false)},
      {ShapeType_CompSolid, &IID_IBRepCompositeSolid_QV, TwoBoxes(true)},
      {ShapeType_Solid, &IID_IBRepSolid_QV, box},
      {ShapeType_Shell, &IID_IBRepShell_QV, FirstOf(box, TopAbs_SHELL)},
      {ShapeType_Face, &IID_IBRepFace_QV, FirstOf(box, TopAbs_FACE)},
      {ShapeType_Wire, &IID_IBRepWire_QV, FirstOf(box, TopAbs_WIRE)},
      {ShapeType_Edge, &IID_IBRepEdge_QV, FirstOf(box, TopAbs_EDGE)},
      {ShapeType_Vertex, &IID_IBRepVertex_QV, FirstOf(box, TopAbs_VERTEX)},
  };
}

}  // namespace

// Follows one node of each kind from creation to release and counts the references taken on the
// way.
TEST(ShapeQv_Contract, CreateBuildsTheNodeOfTheShapesKindAnsweringItsInterfaces) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(int(k.type));
    ShapeQv* node = ShapeQv::Create(k.shape, nullptr, nullptr);
    ASSERT_NE(node, nullptr);
    // The creation reference; a lone face is held by the shell it makes for itself too (a count
    // the node model keeps).
    const int32_t created = node->GetRefCount();
    EXPECT_EQ(created, k.type == ShapeType_Face ? 2 : 1);
    EXPECT_TRUE(node->IsSame(k.shape));
    EXPECT_EQ(node->GetEntity(), nullptr) << "a stand-alone tree belongs to no entity";

    // Its own interface and IBRepShape_QV, each with a reference; the type through the interface.
    void* own = nullptr;
    // The pointer comes back as a plain void* with a reference that no ComPtr holds, so it is
    // released by hand below.
    ASSERT_EQ(node->QueryInterface(*k.iid, &own), S_OK);
    ComPtr<IBRepShape_QV> shape = QueryAs<IBRepShape_QV>(node);
    ASSERT_TRUE(shape);
    // One reference for the pointer in own and one for shape, on top of those the node was created
    // with.
    EXPECT_EQ(node->GetRefCount(), created + 2);
    int type = -1;
    EXPECT_EQ(shape->GetType(&type), S_OK);
    EXPECT_EQ(type, k.type);
    void* self = nullptr;
    EXPECT_EQ(shape->QueryInterface(IID_ImplPointer, &self), S_OK);
    EXPECT_EQ(self, static_cast<void*>(node));
    EXPECT_EQ(ShapeQv::GetInverse(shape.Get()), node);
    // Both interface references go before the creation reference, so the node is still alive while
    // they are released.
    static_cast<IUnknown*>(own)->Release();
    shape.Reset();
    node->Release();
  }
  // Null in gives null out, so a caller can test the result alone.
  EXPECT_EQ(ShapeQv::GetInverse(static_cast<IBRepShape_QV*>(nullptr)), nullptr);
}

// With false as the second argument the node starts with a count of 0. The first ComPtr then
// becomes its sole owner, and letting go of it destroys the node.
TEST(ShapeQv_Contract, ABoxAnswersAsASolidAndWithoutKeepTheFirstHolderOwnsIt) {
  ShapeQv* node = ShapeQv::Create(Box10x20x30(), false);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetRefCount(), 0);
  ComPtr<IBRepSolid_QV> solid = QueryAs<IBRepSolid_QV>(node);
  ASSERT_TRUE(solid);
  int type = -1;
  // The queried pointer is a temporary that is gone at the end of the statement, so the count
  // below is back to 1.
  EXPECT_EQ(QueryAs<IBRepShape_QV>(solid.Get())->GetType(&type), S_OK);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(node->GetRefCount(), 1);
  solid.Reset();
  // The node no longer exists here. Its address may be handed to IsLive but must not be followed.
  EXPECT_FALSE(QV::RefObj::IsLive(node));
}

TEST(ShapeQv_Contract, CreateShapeMakesEmptyNodesOfTheKindsZeroToSevenOnly) {
  // Runs past 7 on purpose, to cover the first two numbers for which no node is made.
  for (int t = 0; t <= 9; ++t) {
    SCOPED_TRACE(t);
    ShapeQv* node = ShapeQv::CreateShape(ShapeType_QV(t));
    if (t > 7) {
      EXPECT_EQ(node, nullptr) << "8 is every kind, 9 none: no node";
      continue;
    }
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetRefCount(), 1);
    // Empty means without children, not without a shape. Asking a null shape for its ShapeType
    // would throw, so this check has to stop the test first.
    ASSERT_FALSE(node->IsNull());
    EXPECT_EQ(node->Shape().ShapeType(), TopAbs_ShapeEnum(t));
    EXPECT_EQ(node->GetType(), t);
    node->Release();
  }
}

TEST(ShapeQv_Contract, SetLocationReplacesThePlacementByTheFrame) {
  ShapeQv* node = ShapeQv::Create(Box10x20x30(), nullptr, nullptr);
  QV::Frame f;
  // The frame both moves and turns, so a placement that took over just one of the two would not
  // match.
  f.SetOrigin(QV::SMat(1, 2, 3));
  f.SetAxes(0, QV::SMat(0, 1, 0), 2, QV::SMat(0, 0, 1), false);
  const QV::Frame& frame = f;  // the frame is read only
  // Set twice to tell replacing from composing. Replacing leaves the origin at (1, 2, 3); applying
  // the right-handed frame to itself would put it at (1, 2, 3) + (-2, 1, 3), which is (-1, 3, 6).
  node->SetLocation(frame);
  node->SetLocation(frame);
  QV::Frame located;
  QV::MatrOCCAdaptor::CopyOccLocation(located, node->Shape().Location());
  EXPECT_TRUE(QV::Frame::IsSame(located, frame, 1e-12)) << "set, not composed";
  // The children follow: every face node sits in the placed shape.
  std::vector<QV::FaceQv*> faces;
  node->ListFaces(faces);
  // Stops the test if the list is empty or short, since the loop below would then pass without
  // checking every face.
  ASSERT_EQ(faces.size(), 6u);
  for (QV::FaceQv* face : faces) {
    bool found = false;
    // Looks for the face node's shape among the faces explored from the placed root. A node that
    // kept the old placement would match none of them.
    for (TopExp_Explorer ex(node->Shape(), TopAbs_FACE); ex.More() && !found; ex.Next())
      found = face->IsSame(ex.Current());
    EXPECT_TRUE(found);
  }
  node->Release();
}

TEST(ShapeQv_Contract, CopyTakesANewShapeWithItsChildrenAndCloneCopiesTheShape) {
  ShapeQv* node = ShapeQv::Create(Box10x20x30(), nullptr, nullptr);
  gp_Trsf t;
  t.SetTranslation(gp_Vec(0, 0, 5));
  // The last argument makes the transformation copy the geometry, so the moved box is a new shape
  // and not the old one under another location.
  const TopoDS_Shape moved = BRepBuilderAPI_Transform(node->Shape(), t, Standard_True).Shape();
  node->Copy(moved, nullptr);
  EXPECT_TRUE(node->IsSame(moved));
  std::vector<QV::FaceQv*> faces;
  // Listed after the copy, so these are the nodes that belong to the new shape.
  node->ListFaces(faces);
  ASSERT_EQ(faces.size(), 6u);
  for (QV::FaceQv* face : faces) EXPECT_FALSE(face->Shape().IsNull());

  ShapeQv* clone = node->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetRefCount(), 0) << "the first holder owns it";
  // Not a partner means that the clone has its own underlying shape, while the next check finds
  // the same geometry in it.
  EXPECT_FALSE(clone->IsPartner(node));
  EXPECT_TRUE(clone->IsSameGeometricaly(node, 1e-9));
  // Takes the count from 0 to 1 and back, which is what frees a clone that nobody has held yet.
  clone->AddRef();
  clone->Release();
  EXPECT_FALSE(QV::RefObj::IsLive(clone));

  node->DetachShape();
  EXPECT_TRUE(node->IsNull());
  // EXTERNAL is the orientation of a default-constructed TopoDS_Shape, so the node is left with a
  // fresh empty shape.
  EXPECT_EQ(node->Shape().Orientation(), TopAbs_EXTERNAL);
  EXPECT_EQ(node->Clone(), nullptr) << "an empty node has no clone";
  node->Release();
}

TEST(BRepGeometry_Contract, TheRootOfAnEntitysGeometryStaysTheEntitys) {
  QV::Entity* e = qvtest::BRepEntity(Box10x20x30());
  QV::BRepGeometry* g = qvtest::BRepOf(e);
  ShapeQv* root = g->GetShapeQv();
  ASSERT_NE(root, nullptr);
  // Remembered to show that asking for the implementation pointer below adds no reference. That is
  // why impl is never released.
  const int32_t count = root->GetRefCount();
  EXPECT_TRUE(g->TDS().IsSame(root->Shape()));
  // The implementation pointer asked of the geometry gives its root node.
  void* impl = nullptr;
  ASSERT_EQ(g->QueryInterface(IID_ImplPointer, &impl), S_OK);
  EXPECT_EQ(impl, static_cast<void*>(root));
  EXPECT_EQ(root->GetRefCount(), count);

  // A new shape becomes a new root that belongs to the owner entity.
  const TopoDS_Shape other = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  // Replaces the root node, so the earlier root pointer is not used from here on and the new one
  // is fetched from the geometry.
  g->AttachShape(other);
  ASSERT_NE(g->GetShapeQv(), nullptr);
  EXPECT_TRUE(g->GetShapeQv()->IsSame(other));
  EXPECT_EQ(g->GetShapeQv()->GetEntity(), e);

  // The clone holds a copy; sameness of roots uses the geometry's own tolerance of 1e-6.
  QV::Geometry* clone = g->Clone(nullptr);
  auto* copy = dynamic_cast<QV::BRepGeometry*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 0);
  EXPECT_FALSE(copy->TDS().IsPartner(g->TDS()));
  EXPECT_TRUE(g->IsSameGeometricaly(copy));
  // The test becomes the holder once the count of 0 has been checked, and gives the clone up after
  // the loop.
  copy->AddRef();
  struct Case {
    double shift;
    bool same;
  };
  for (const Case& c : {Case{1e-7, true}, Case{1e-5, false}}) {
    gp_Trsf t;
    t.SetTranslation(gp_Vec(c.shift, 0, 0));
    // Each shift starts from the unmoved shape, so the two do not add up: 1e-7 is below the
    // tolerance of 1e-6 and 1e-5 is above it.
    copy->AttachShape(BRepBuilderAPI_Transform(other, t, Standard_True).Shape());
    EXPECT_EQ(g->IsSameGeometricaly(copy), c.same) << c.shift;
  }
  copy->Release();
  e->Release();
}

TEST(CollectionsAdaptor_Contract, AHostArrayWithoutPointsGivesAnEmptyArrayFromIndexOne) {
  auto* points = new QV::PointArrayOI(true);
  ComPtr<IPointArray_QV> array = HandOutAs<IPointArray_QV>(points);
  // The converted array belongs to the caller, and the unique_ptr deletes it.
  std::unique_ptr<NCollection_Array1<gp_Pnt>> occ(QV::CollectionsAdaptor::ToOcc(array.Get()));
  ASSERT_NE(occ, nullptr);
  EXPECT_EQ(occ->Lower(), 1);
  // An upper bound one below the lower gives a length of 0 - 1 + 1 = 0, so a loop from Lower() to
  // Upper() does not run. Callers get an array they can ask for its bounds instead of null.
  EXPECT_EQ(occ->Upper(), 0);
  Handle(TColgp_HArray1OfPnt) handle = QV::CollectionsAdaptor::ToHArray1(array.Get());
  // The handle form follows the same rule, so the bounds can be read without a case for empty
  // input.
  ASSERT_FALSE(handle.IsNull());
  EXPECT_EQ(handle->Lower(), 1);
  EXPECT_EQ(handle->Upper(), 0);
}
