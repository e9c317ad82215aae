/*
 * Checks the shape nodes through their C++ methods: kinds, held shape, placement, validity
 * messages, commands, appearance and assemblies. Many tests wrap a shape in Plain, a bare ShapeQv,
 * so base behaviour is seen apart from the derived nodes, and compare the answers with the TopoDS
 * shape. Errors and settings live in the global theState and dynaModuleGeom, so a test clears the
 * messages before counting them and resets what it switched. Nodes made with new or Create carry
 * one reference that the test must release; several tests compare RefObj::LiveCount before and
 * after to prove it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Standard_DomainError.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Entity.h"
#include "host/model/Geometry.h"
#include "host/model/MaterialBase.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "host/planar/StyleBase.h"
#include "platform/com/Guid.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::Plain;
using qvtest::RootGeometry;

namespace {

// Copies the texts out in the order they were pushed. The list is global, so a caller that wants
// the messages of one call has to clear it beforehand.
std::vector<std::string> Errors() {
  std::vector<std::string> out;
  for (int i = 0; i < theState.GetErrorCount(); ++i) out.push_back(theState.GetError(i).text);
  return out;
}

// An edge whose start vertex was moved 5 off its curve.
TopoDS_Edge EdgeWithMovedVertex() {
  TopoDS_Edge e = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  // The new point goes into the TVertex that the edge shares, so the returned edge carries the
  // fault. A tolerance of 1e-7 cannot bridge the distance of 5, which makes the edge invalid.
  BRep_Builder().UpdateVertex(TopExp::FirstVertex(e), gp_Pnt(0, 5, 0), 1e-7);
  return e;
}

}  // namespace

// ---- Kinds and factories -----------------------------------------------------------------------

TEST(ShapeQv_Kinds, ChildAndParentKinds) {
  struct Row {
    ShapeType_QV type, child, parent;
  };
  // The two directions are not inverse to each other. Children step down one kind at a time from
  // compound to vertex, but parents stop at the solid: the child of a composite solid is a solid,
  // while the parent of a solid is None.
  const Row rows[] = {
      {ShapeType_Compound, ShapeType_CompSolid, ShapeType_None}, {ShapeType_CompSolid, ShapeType_Solid, ShapeType_None},
      {ShapeType_Solid, ShapeType_Shell, ShapeType_None},        {ShapeType_Shell, ShapeType_Face, ShapeType_Solid},
      {ShapeType_Face, ShapeType_Wire, ShapeType_Shell},         {ShapeType_Wire, ShapeType_Edge, ShapeType_Face},
      {ShapeType_Edge, ShapeType_Vertex, ShapeType_Wire},        {ShapeType_Vertex, ShapeType_None, ShapeType_Edge},
      {ShapeType_All, ShapeType_None, ShapeType_None},           {ShapeType_None, ShapeType_None, ShapeType_None},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ShapeQv::GetChildType(r.type), r.child) << r.type;
    EXPECT_EQ(ShapeQv::GetParentType(r.type), r.parent) << r.type;
  }
}

TEST(ShapeQv_Kinds, CreateMakesEachKindAndReleaseDestroysIt) {
  // The number of live objects before the test. After each node has been released the count must
  // be back here, or a node was leaked.
  const int64_t live = RefObj::LiveCount();
  auto isClass = [](ShapeQv* n, ShapeType_QV t) {
    switch (t) {
      case ShapeType_Compound:
        return dynamic_cast<CompoundQv*>(n) != nullptr;
      case ShapeType_CompSolid:
        return dynamic_cast<CompositeSolidQv*>(n) != nullptr;
      case ShapeType_Solid:
        return dynamic_cast<SolidQv*>(n) != nullptr;
      case ShapeType_Shell:
        return dynamic_cast<ShellQv*>(n) != nullptr;
      case ShapeType_Face:
        return dynamic_cast<FaceQv*>(n) != nullptr;
      case ShapeType_Wire:
        return dynamic_cast<WireQv*>(n) != nullptr;
      case ShapeType_Edge:
        return dynamic_cast<EdgeQv*>(n) != nullptr;
      case ShapeType_Vertex:
        return dynamic_cast<VertexQv*>(n) != nullptr;
      default:
        return false;
    }
  };
  // The loop counts through the enum, so it depends on the kinds from compound to vertex having
  // consecutive values.
  for (int t = ShapeType_Compound; t <= ShapeType_Vertex; ++t) {
    ShapeQv* node = ShapeQv::Create(ShapeType_QV(t));
    ASSERT_NE(node, nullptr) << t;
    EXPECT_TRUE(isClass(node, ShapeType_QV(t))) << t;
    EXPECT_EQ(node->GetType(), t) << "an empty node answers its kind";
    EXPECT_TRUE(node->IsNull());
    // Create hands its single reference to the caller, so the one Release below must destroy the
    // node.
    EXPECT_EQ(node->GetRefCount(), 1);
    node->Release();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
  // All and None name no kind of node, so there is nothing to make; callers must be ready for
  // null.
  EXPECT_EQ(ShapeQv::Create(ShapeType_All), nullptr);
  EXPECT_EQ(ShapeQv::Create(ShapeType_None), nullptr);
  EXPECT_EQ(ShapeQv::CreateShape(ShapeType_None), nullptr);
  // A null shape has no type to choose a node class by, so both overloads that take a shape return
  // null.
  EXPECT_EQ(ShapeQv::Create(TopoDS_Shape(), nullptr, nullptr), nullptr);
  EXPECT_EQ(ShapeQv::Create(TopoDS_Shape(), false), nullptr);
}

TEST(ShapeQv_Kinds, CreateShapeHoldsAnEmptyShapeOfTheType) {
  for (int t = ShapeType_Compound; t <= ShapeType_Vertex; ++t) {
    ShapeQv* node = ShapeQv::CreateShape(ShapeType_QV(t));
    ASSERT_NE(node, nullptr);
    // Unlike Create, which leaves the node without a shape, CreateShape gives it a shape that
    // exists but has no content.
    ASSERT_FALSE(node->IsNull()) << t;
    // The cast works because both enums number the kinds from compound to vertex alike.
    EXPECT_EQ(node->Shape().ShapeType(), TopAbs_ShapeEnum(t));
    EXPECT_EQ(node->GetType(), t);
    node->Release();
  }
}

TEST(ShapeQv_Kinds, ThePlainNodeHasNoKind) {
  Plain node;
  EXPECT_EQ(node->GetType(), ShapeType_None);
  EXPECT_EQ(node->GetHash(), 0);
  EXPECT_EQ(node->GetDimension(), EDim_Mixed);
  EXPECT_FALSE(node->IsClosed());
  EXPECT_FALSE(node->IsSame(TopoDS_Shape())) << "a node without shape is the same as nothing";
  EXPECT_FALSE(node->IsPartner(TopoDS_Shape()));
  theState.ClearErrors();
  // Having no shape counts as not valid, but there is nothing to report: the answer is false and
  // the error list stays empty even with the argument true.
  EXPECT_FALSE(node->IsValidEx(true));
  EXPECT_EQ(theState.GetErrorCount(), 0);
  EXPECT_EQ(node->Clone(), nullptr);
  node->MakeOcShape();
  EXPECT_TRUE(node->IsNull()) << "no kind, no shape to make";
}

// ---- The shape ---------------------------------------------------------------------------------

TEST(ShapeQv_Shape, SameIgnoresOrientationPartnerIgnoresLocation) {
  const TopoDS_Shape box = Box10x20x30();
  Plain node(box);
  // A plain node has no kind of its own and takes its type from the shape it holds.
  EXPECT_EQ(node->GetType(), ShapeType_Solid);
  EXPECT_TRUE(node->IsSame(box));
  // Reversing changes the orientation alone, which IsSame does not compare; the move in the next
  // check changes the location, which it does.
  EXPECT_TRUE(node->IsSame(box.Reversed()));
  EXPECT_FALSE(node->IsSame(box.Moved(Translation(1, 0, 0))));
  EXPECT_TRUE(node->IsPartner(box.Moved(Translation(1, 0, 0))));
  EXPECT_FALSE(node->IsPartner(BRepPrimAPI_MakeBox(1, 1, 1).Shape()));
  Plain moved(box.Moved(Translation(0, 0, 5)));
  EXPECT_FALSE(node->IsSame(moved.node));
  EXPECT_TRUE(node->IsPartner(moved.node));
  // The cast picks the overload that takes a node. A null node is neither the same nor a partner.
  EXPECT_FALSE(node->IsSame(static_cast<const ShapeQv*>(nullptr)));
  EXPECT_FALSE(node->IsPartner(static_cast<const ShapeQv*>(nullptr)));
}

TEST(ShapeQv_Shape, HashIsTheLowHalfOfTheTShapeAddress) {
  const TopoDS_Shape box = Box10x20x30();
  Plain a(box);
  Plain b(box.Moved(Translation(3, 0, 0)));
  // An address of 0x7f12a0b0c0d0, for example, is cut to 0xa0b0c0d0, which is negative as a signed
  // 32-bit number. A hash can therefore be below zero, and two shapes whose addresses differ just
  // in the upper half collide.
  const auto address = reinterpret_cast<uintptr_t>(box.TShape().get());
  EXPECT_EQ(a->GetHash(), int32_t(uint32_t(address & 0xffffffffu)));
  // The location does not enter the hash, so equal hashes do not mean the same shape: these two
  // nodes are partners in different places.
  EXPECT_EQ(a->GetHash(), b->GetHash()) << "two nodes over one TShape hash alike";
}

TEST(ShapeQv_Shape, EditsOfTheShapeAndTheirStamps) {
  const TopoDS_Shape face = FirstOf(Box10x20x30(), TopAbs_FACE);
  Plain node;
  uint64_t stamp = node->GetTimeModified();
  node->AssignShape(face);
  EXPECT_EQ(node->GetTimeModified(), stamp) << "AssignShape does not stamp";
  // Unlike AssignShape, this call raises the stamp, so code that has to make a change known must
  // use AttachShape.
  node->AttachShape(face.Reversed());
  EXPECT_GT(node->GetTimeModified(), stamp);
  EXPECT_EQ(node->Shape().Orientation(), TopAbs::Reverse(face.Orientation())) << "the orientation is copied";
  stamp = node->GetTimeModified();
  // The shape was attached reversed, so reversing it once more brings back the orientation of the
  // face.
  node->ReverseOcShape();
  EXPECT_EQ(node->Shape().Orientation(), face.Orientation());
  EXPECT_EQ(node->GetTimeModified(), stamp) << "reversing changes nothing else";
  // Detaching clears more than the TShape: the orientation and the location also return to those
  // of a default shape, so nothing of the old placement carries over to the next one.
  node->DetachShape();
  EXPECT_TRUE(node->IsNull());
  EXPECT_EQ(node->Shape().Orientation(), TopAbs_EXTERNAL);
  EXPECT_TRUE(node->Shape().Location().IsIdentity());
  EXPECT_GT(node->GetTimeModified(), stamp);
  node->MakeShape(TopAbs_EDGE);
  EXPECT_EQ(node->GetType(), ShapeType_Edge);

  VertexQv* vertex = new VertexQv;
  // A vertex node knows its kind and can make a shape for it, where the plain node in an earlier
  // test stays empty.
  vertex->MakeOcShape();
  ASSERT_FALSE(vertex->IsNull());
  EXPECT_EQ(vertex->Shape().ShapeType(), TopAbs_VERTEX);
  const TopoDS_Shape made = vertex->Shape();
  vertex->MakeOcShape();
  EXPECT_TRUE(vertex->Shape().IsEqual(made)) << "a node with a shape keeps it";

  vertex->Release();

  Plain source(made);
  Plain copy;
  ShellQv* shell = new ShellQv;
  source->AtachAssembly(shell);
  // The copy first gets an assembly of its own, so that CopyShapeQv has one to release when it
  // takes over the source's.
  copy->CheckAssemblyStandalone();
  copy->CopyShapeQv(*source.node);
  EXPECT_TRUE(copy->Shape().IsEqual(made));
  EXPECT_EQ(copy->GetAssembly(), shell);
  EXPECT_FALSE(copy->OwnsAssembly()) << "the copied assembly is borrowed, the owned one released";
  shell->Release();
}

TEST(ShapeQv_Shape, DimensionOfShapesAndCompounds) {
  const TopoDS_Shape box = Box10x20x30();
  const TopoDS_Shape face = FirstOf(box, TopAbs_FACE);
  const TopoDS_Shape edge = FirstOf(box, TopAbs_EDGE);
  // The composite solid is put together by hand around the same box, as a container of solids for
  // the table.
  TopoDS_CompSolid compSolid;
  BRep_Builder().MakeCompSolid(compSolid);
  BRep_Builder().Add(compSolid, box);
  struct Row {
    const char* name;
    TopoDS_Shape shape;
    EDim dim;
  };
  // A solid counts as surfaces, since there is no higher answer in this table. A compound has the
  // dimension its members agree on. With mixed members, with no members or with a compound as its
  // member it answers EDim_Mixed, even if a face lies further down.
  const Row rows[] = {
      {"two faces", CompoundOf({face, FirstOf(box.Moved(Translation(0, 0, 50)), TopAbs_FACE)}), EDim_Surfaces},
      {"a face and an edge", CompoundOf({face, edge}), EDim_Mixed},
      {"empty compound", CompoundOf({}), EDim_Mixed},
      {"vertex", FirstOf(box, TopAbs_VERTEX), EDim_Points},
      {"wire", FirstOf(box, TopAbs_WIRE), EDim_Curves},
      {"edge", edge, EDim_Curves},
      {"face", face, EDim_Surfaces},
      {"shell", FirstOf(box, TopAbs_SHELL), EDim_Surfaces},
      {"solid", box, EDim_Surfaces},
      {"composite solid", compSolid, EDim_Surfaces},
      {"a compound of a compound", CompoundOf({CompoundOf({face})}), EDim_Mixed},
  };
  for (const Row& r : rows) {
    Plain node(r.shape);
    EXPECT_EQ(node->GetDimension(), r.dim) << r.name;
  }
}

TEST(ShapeQv_Shape, BoxOfTheShapeBothWays) {
  Plain node(Box10x20x30());
  for (bool presize : {false, true}) {
    // The setting lives in the shared core context, so the first pass runs without it and the
    // second with it. Both must find the same box, (0, 0, 0) to (10, 20, 30).
    if (presize) theState.GetCoreContext(true)->SetBool("PresizeBoundingBoxes", true);
    Box box;
    node->GetDims(box);
    ASSERT_FALSE(box.IsEmpty()) << presize;
    EXPECT_NEAR(box.GetLower(0), 0.0, 1e-9);
    EXPECT_NEAR(box.GetLower(1), 0.0, 1e-9);
    EXPECT_NEAR(box.GetLower(2), 0.0, 1e-9);
    EXPECT_NEAR(box.GetUpper(0), 10.0, 1e-9);
    EXPECT_NEAR(box.GetUpper(1), 20.0, 1e-9);
    EXPECT_NEAR(box.GetUpper(2), 30.0, 1e-9);
  }
  // Drops the setting again, or the tests that run later would take their boxes the second way.
  theState.ClearCoreContext();
  Plain empty;
  Box box;
  // The box starts with a point in it, so the empty result shows that GetDims replaces the old
  // content and does not extend it.
  box.Include(SMat(1, 1, 1));
  empty->GetDims(box);
  EXPECT_TRUE(box.IsEmpty());
}

// ---- Validity and messages ---------------------------------------------------------------------

TEST(ShapeQv_Validity, AValidShapePushesNothing) {
  theState.ClearErrors();
  // A box has planar faces only, while the cylinder adds a curved face with a seam edge, which the
  // check must accept as well.
  for (const TopoDS_Shape& s : {Box10x20x30(), BRepPrimAPI_MakeCylinder(2, 5).Shape()}) {
    Plain node(s);
    EXPECT_TRUE(node->IsValidEx(false));
    EXPECT_TRUE(node->IsValid());
  }
  EXPECT_EQ(theState.GetErrorCount(), 0);
}

TEST(ShapeQv_Validity, AnInvalidShapePushesItsOwnStatusesWithKindAndHash) {
  // The moved vertex is reported in the vertex's own list; the edge's own list holds only
  // NoError, whose name is pushed all the same.
  TopoDS_Wire gap;
  // The wire joins an edge from x = 0 to 1 with one from x = 5 to 6. Each edge is fine by itself,
  // but they share no vertex, so the wire is not connected.
  BRep_Builder().MakeWire(gap);
  BRep_Builder().Add(gap, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge());
  BRep_Builder().Add(gap, BRepBuilderAPI_MakeEdge(gp_Pnt(5, 0, 0), gp_Pnt(6, 0, 0)).Edge());
  struct Row {
    TopoDS_Shape shape;
    std::vector<std::string> statuses;
    const char* kind;
  };
  const Row rows[] = {
      {EdgeWithMovedVertex(), {"BRepCheck_"}, "Edge"},
      {gap, {"BRepCheck_NotConnected"}, "Wire"},
  };
  for (const Row& r : rows) {
    Plain node(r.shape);
    theState.ClearErrors();
    EXPECT_FALSE(node->IsValidEx(true)) << r.kind;
    std::vector<std::string> expected;
    // The messages are put together at run time because the hash comes from an address. A wire
    // with hash 1234 gives "Native: BRepCheck_NotConnected. Wire hash: 1234".
    for (const std::string& s : r.statuses)
      expected.push_back("Native: " + s + ". " + r.kind + " hash: " + std::to_string(node->GetHash()));
    // The whole lists are compared, so one message too many, such as one from a sub-shape, fails
    // the test just as a missing one does.
    EXPECT_EQ(Errors(), expected);
  }
}

TEST(ShapeQv_Validity, AnInvalidCompoundAnswersFalseWithoutMessage) {
  // The compound is invalid because of the edge in it. A caller that gets false here finds no
  // reason in the error list.
  Plain node(CompoundOf({EdgeWithMovedVertex()}));
  theState.ClearErrors();
  EXPECT_FALSE(node->IsValidEx(false));
  EXPECT_EQ(theState.GetErrorCount(), 0) << "a compound has no result of its own";
}

TEST(ShapeQv_Validity, MessageFormat) {
  const TopoDS_Shape box = Box10x20x30();
  TopoDS_CompSolid compSolid;
  BRep_Builder().MakeCompSolid(compSolid);
  struct Row {
    TopoDS_Shape shape;
    const char* text;
    std::string expected;  // before the hash
  };
  // A text is followed by a full stop and a space before the kind, and an empty text leaves out
  // both. A node without a shape is called "Shape".
  const Row rows[] = {
      {CompoundOf({}), "", "Compound hash: "},
      {compSolid, "x", "x. CompSolid hash: "},
      {box, "Null shape in shell 0", "Null shape in shell 0. Solid hash: "},
      {FirstOf(box, TopAbs_SHELL), "a", "a. Shell hash: "},
      {FirstOf(box, TopAbs_FACE), "", "Face hash: "},
      {FirstOf(box, TopAbs_WIRE), "", "Wire hash: "},
      {FirstOf(box, TopAbs_EDGE), "", "Edge hash: "},
      {FirstOf(box, TopAbs_VERTEX), "", "Vertex hash: "},
      {TopoDS_Shape(), "", "Shape hash: "},
  };
  for (const Row& r : rows) {
    Plain node(r.shape);
    // Cleared for each row, so that the message at index 0 belongs to this row.
    theState.ClearErrors();
    node->PushError(r.text);
    ASSERT_EQ(theState.GetErrorCount(), 1);
    // The hash follows as a signed decimal number. The node without a shape has hash 0, so its
    // full message is "Shape hash: 0". PushError itself adds no "Native: " in front.
    EXPECT_EQ(theState.GetError(0).text, r.expected + std::to_string(node->GetHash()));
    EXPECT_FALSE(theState.GetError(0).flag1);
    EXPECT_FALSE(theState.GetError(0).flag2);
  }
}

// ---- Placement, entity and stamps --------------------------------------------------------------

TEST(ShapeQv_Placement, FramesBecomeLocations) {
  const TopoDS_Shape box = Box10x20x30();
  Plain node(box);
  Frame moved;
  moved.SetOrigin(SMat(1, 2, 3));
  node->SetLocation(moved);
  // Placing the node changes the location and keeps the TShape, so other holders of the box are
  // not affected.
  EXPECT_EQ(node->Shape().TShape(), box.TShape());
  const gp_XYZ t = node->Shape().Location().Transformation().TranslationPart();
  EXPECT_NEAR(t.X(), 1.0, 1e-12);
  EXPECT_NEAR(t.Y(), 2.0, 1e-12);
  EXPECT_NEAR(t.Z(), 3.0, 1e-12);

  Frame nearlyIdentity;
  // An offset of 1e-11 lies below the limit of 1e-10. The empty result also shows that SetLocation
  // replaces the placement: the earlier (1, 2, 3) is gone and was not combined with the new one.
  nearlyIdentity.SetOrigin(SMat(1e-11, 0, 0));
  node->SetLocation(nearlyIdentity);
  EXPECT_TRUE(node->Shape().Location().IsIdentity()) << "identity within 1e-10 is the empty location";

  Plain empty;
  // Without a shape there is nothing to place, so the call leaves the node empty and does not
  // raise.
  empty->SetLocation(moved);
  EXPECT_TRUE(empty->IsNull());
}

TEST(ShapeQv_Placement, AMirroredFrameRaisesAndChangesNothing) {
  Plain node(Box10x20x30());
  // The node starts at a placement other than the identity, so a failed call that reset the
  // location would be noticed.
  Frame start;
  start.SetOrigin(SMat(5, 0, 0));
  node->SetLocation(start);
  const TopoDS_Shape before = node->Shape();
  Frame mirrored;
  // Turning the third axis round leaves the axes (1, 0, 0), (0, 1, 0), (0, 0, -1) with determinant
  // -1, a left-handed frame that is not a rigid motion.
  mirrored.SetAxis(2, SMat(0, 0, -1));
  mirrored.SetOrigin(SMat(0, 7, 0));
  EXPECT_THROW(node->SetLocation(mirrored), Standard_DomainError);
  // IsEqual compares TShape, location and orientation, so a location that was half applied, such
  // as the new origin of (0, 7, 0), would fail here.
  EXPECT_TRUE(node->Shape().IsEqual(before));
}

TEST(ShapeQv_Placement, SetEntityAttachesAndPlaces) {
  Plain node(Box10x20x30());
  Entity* entity = new Entity;
  Frame f;
  f.SetOrigin(SMat(0, 0, 9));
  // The frame must be on the entity before SetEntity, which reads it to place the shape at z = 9.
  entity->SetFrame(f);
  node->SetEntity(*entity);
  EXPECT_EQ(node->GetEntity(), entity);
  EXPECT_NEAR(node->Shape().Location().Transformation().TranslationPart().Z(), 9.0, 1e-12);
  // The node lets go of the entity before the test releases it, so the node is not destroyed with
  // a pointer to it.
  node->AttachEntity(nullptr);
  entity->Release();
}

TEST(ShapeQv_Entity, ModificationsMarkTheEntity) {
  Plain node(Box10x20x30());
  Entity* first = new Entity;
  Entity* second = new Entity;
  node->AttachEntity(first);
  EXPECT_EQ(first->GetModifiedExCount(), 0) << "the new entity is stored after the stamp";
  node->AttachEntity(second);
  EXPECT_EQ(first->GetModifiedExCount(), 1) << "a different entity marks the held one";
  EXPECT_EQ(second->GetModifiedExCount(), 0);
  node->AttachEntity(second);
  EXPECT_EQ(second->GetModifiedExCount(), 0) << "the same entity changes nothing";
  // A new shape is a modification of the node and is passed on to the entity it holds now, so the
  // count of second goes from 0 to 1.
  node->AttachShape(Box10x20x30());
  EXPECT_EQ(second->GetModifiedExCount(), 1);
  node->AttachEntity(nullptr);
  EXPECT_EQ(second->GetModifiedExCount(), 1) << "detaching stamps nothing";
  EXPECT_EQ(node->GetEntity(), nullptr);

  Plain parent(Box10x20x30());
  parent->AttachEntity(first);
  EXPECT_EQ(node->Init(parent.node), ShapeQv::InitDone);
  EXPECT_EQ(node->GetEntity(), first) << "Init takes the parent's entity";
  EXPECT_TRUE(node->IsOutOfDate()) << "a plain node never has its children";
  // Init gave the node the parent's entity, so both nodes have to let go of first before it is
  // released.
  node->AttachEntity(nullptr);
  parent->AttachEntity(nullptr);
  first->Release();
  second->Release();
}

TEST(ShapeQv_Entity, RootOfAnEntityThroughItsBRepGeometry) {
  Plain root(Box10x20x30());
  Plain solid(Box10x20x30());
  EXPECT_EQ(ShapeQv::GetShapeQv(nullptr), nullptr);
  Entity* plainEntity = new Entity;
  EXPECT_EQ(ShapeQv::GetShapeQv(plainEntity), nullptr) << "no geometry";
  // The lookup goes from the entity to its geometry and from there to the root node, so an entity
  // without geometry, like plainEntity, has no root.
  Entity* entity = new Entity(new RootGeometry(root.node));
  EXPECT_EQ(ShapeQv::GetShapeQv(entity), root.node);
  solid->AttachEntity(entity);
  EXPECT_EQ(solid->GetTopShape(), root.node);
  std::vector<ShapeQv*> ancestors;
  // A solid has no parent kind to climb to, so its ancestors come from the entity: the root of the
  // entity's geometry, although that root holds a box as well and not a compound.
  solid->ListAncestors(ShapeType_Compound, ancestors);
  EXPECT_EQ(ancestors, std::vector<ShapeQv*>{root.node}) << "a solid's ancestor is the entity's root";
  ancestors.clear();
  // A shell ranks below a solid and cannot be its ancestor, so the list stays empty.
  solid->ListAncestors(ShapeType_Shell, ancestors);
  EXPECT_TRUE(ancestors.empty()) << "only higher kinds";
  solid->AttachEntity(nullptr);
  entity->Release();
  plainEntity->Release();
}

// ---- Commands and keywords ---------------------------------------------------------------------

TEST(ShapeQv_Commands, BaseCommandsWriteTheirKeys) {
  const TopoDS_Shape box = Box10x20x30();
  const TopoDS_Face face = TopoDS::Face(FirstOf(box, TopAbs_FACE));
  Plain node(face);
  Entity* entity = new Entity;
  node->AttachEntity(entity);
  Dictionary d;
  // Execute returns whether the command was handled, and the answer itself goes into the
  // dictionary under a key that belongs to the command.
  ASSERT_TRUE(node->Execute("GetType", &d));
  EXPECT_EQ(d.GetInt("ShapeType_QV"), ShapeType_Face);
  ASSERT_TRUE(node->Execute("GetDimension", &d));
  EXPECT_EQ(d.GetInt("Dimension"), EDim_Surfaces);
  ASSERT_TRUE(node->Execute("GetEntity", &d));
  EXPECT_EQ(d.GetPointer("Entity"), entity);

  struct Row {
    TopoDS_Shape other;
    bool same;
  };
  const Row rows[] = {{face, true}, {face.Reversed(), true}, {face.Moved(Translation(0, 1, 0)), false}};
  for (const Row& r : rows) {
    // Emptied for each row, so that an answer of the row before cannot pass for the new one.
    d.Clear();
    // The dictionary stores a plain pointer to the shape and not a copy, so the row must outlive
    // the call. The cast is needed because that pointer is not const.
    d.SetPointer("TopoDS_Face", const_cast<TopoDS_Shape*>(&r.other));
    ASSERT_TRUE(node->Execute("IsSameFace", &d));
    ASSERT_TRUE(d.HasBool("Same"));
    EXPECT_EQ(d.GetBool("Same"), r.same);
  }
  d.Clear();
  // The command is known and counts as handled even without its input, so a caller has to look for
  // the "Same" key and not just at the return value.
  EXPECT_TRUE(node->Execute("IsSameFace", &d));
  EXPECT_FALSE(d.Has("Same")) << "nothing without the pointer";

  EXPECT_FALSE(node->Execute("NoSuchCommand", &d));
  EXPECT_FALSE(node->Execute(nullptr, &d));
  EXPECT_FALSE(node->Execute("GetType", nullptr)) << "no dictionary to answer in";

  const uint64_t stamp = node->GetTimeModified();
  // This command answers nothing and therefore works without a dictionary, where GetType above
  // does not.
  EXPECT_TRUE(node->Execute("SwapSides", nullptr));
  EXPECT_EQ(node->Shape().Orientation(), TopAbs::Reverse(face.Orientation()));
  EXPECT_GT(node->GetTimeModified(), stamp);
  // Exactly one mark: swapping the sides modifies the node, and the queries before it left the
  // entity's count at 0.
  EXPECT_EQ(entity->GetModifiedExCount(), 1);
  node->AttachEntity(nullptr);
  entity->Release();
}

TEST(ShapeQv_Commands, Keywords) {
  Plain compound(CompoundOf({}));
  Plain solid(Box10x20x30());
  // Both nodes are plain, so this keyword goes by the type of the held shape and not by the class
  // of the node.
  EXPECT_TRUE(compound->Is("CompoundQv", nullptr));
  EXPECT_FALSE(solid->Is("CompoundQv", nullptr));
  EXPECT_FALSE(solid->Is("NeedNaturalWires", nullptr)) << "a plain node lists no faces";
  EXPECT_FALSE(solid->Is("HaveExtendedData", nullptr));
  // An unknown keyword and a null one both answer false, so false may also mean that the keyword
  // was not recognised.
  EXPECT_FALSE(solid->Is("NoSuchKeyword", nullptr));
  EXPECT_FALSE(solid->Is(nullptr, nullptr));
}

// ---- Sub-shapes --------------------------------------------------------------------------------

TEST(ShapeQv_SubShapes, RemoveSubShapeFromAFrozenCompound) {
  const TopoDS_Shape a = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 0)).Shape();
  const TopoDS_Shape b = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 0, 0)).Shape();
  const TopoDS_Compound compound = CompoundOf({a, b});
  CompoundOf({compound});  // adding it to another shape freezes it
  // BRep_Builder refuses to edit a shape that is not free, so the test makes sure that the
  // compound really is frozen before it asks for the removal.
  ASSERT_FALSE(compound.Free());
  Plain node(compound);
  Plain sub(a);
  Plain empty;
  // Each side can be missing: no node to remove, a node without a shape, and an owner without a
  // shape. All three answer false.
  EXPECT_FALSE(node->RemoveSubShape(nullptr));
  EXPECT_FALSE(node->RemoveSubShape(empty.node));
  EXPECT_FALSE(empty->RemoveSubShape(sub.node));
  const uint64_t stamp = node->GetTimeModified();
  EXPECT_TRUE(node->RemoveSubShape(sub.node));
  EXPECT_GT(node->GetTimeModified(), stamp);
  int members = 0;
  // The walk uses the test's own handle on the compound and not the node's shape, which shows that
  // the shared TShape was edited in place.
  for (TopoDS_Iterator it(compound); it.More(); it.Next()) {
    ++members;
    EXPECT_TRUE(it.Value().IsSame(b));
  }
  EXPECT_EQ(members, 1) << "every holder of the TShape sees the removal";
}

// ---- Appearance --------------------------------------------------------------------------------

TEST(ShapeQv_Appearance, DefaultByDimension) {
  const TopoDS_Shape box = Box10x20x30();
  struct Row {
    TopoDS_Shape shape;
    int type;  // -1: none
  };
  // The dimension of the shape decides: points get a point style, curves a line style and surfaces
  // a material. A compound of mixed dimension has no default and gets none.
  const Row rows[] = {
      {FirstOf(box, TopAbs_VERTEX), Appearance::PointStyleType},
      {FirstOf(box, TopAbs_EDGE), Appearance::LineStyleType},
      {FirstOf(box, TopAbs_FACE), Appearance::SurfaceMaterialType},
      {CompoundOf({FirstOf(box, TopAbs_FACE), FirstOf(box, TopAbs_EDGE)}), -1},
  };
  for (const Row& r : rows) {
    Plain node(r.shape);
    // Asking with false must not create anything, so the object found in the next step is known to
    // be new.
    EXPECT_EQ(node->GetAppearance(false), nullptr);
    Appearance* a = node->GetAppearance(true);
    if (r.type < 0) {
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetType(), r.type);
    EXPECT_EQ(a->GetRefCount(), 1) << "the node keeps the creation reference";
    if (r.type == Appearance::SurfaceMaterialType) {
      // The material points back to the node it was made for; the check applies to faces, the one
      // row that gets a material.
      EXPECT_EQ(static_cast<MaterialBase*>(a)->GetOwner(), static_cast<void*>(node.node));
    }
    EXPECT_EQ(node->GetAppearance(true), a) << "made once";
  }
  // The switch belongs to the global module. It has to be turned off again below, or faces in
  // later tests would get no material.
  dynaModuleGeom.SetRefuseMaterial(true);
  Plain face(FirstOf(box, TopAbs_FACE));
  EXPECT_EQ(face->GetAppearance(true), nullptr) << "no material when the host refuses";
  dynaModuleGeom.SetRefuseMaterial(false);
}

TEST(ShapeQv_Appearance, CountingAndStamps) {
  auto* style = new StyleBase;  // the test's reference
  {
    Plain node(Box10x20x30());
    uint64_t stamp = node->GetTimeModified();
    // The node takes a reference of its own beside the test's, so the count goes from 1 to 2.
    node->AttachAppearance(style);
    EXPECT_EQ(style->GetRefCount(), 2);
    EXPECT_GT(node->GetTimeModified(), stamp);
    stamp = node->GetTimeModified();
    node->AttachAppearance(style);
    EXPECT_EQ(style->GetRefCount(), 2) << "the same appearance again changes nothing";
    EXPECT_EQ(node->GetTimeModified(), stamp);
    node->DetachAppearance();
    EXPECT_EQ(style->GetRefCount(), 1);
    EXPECT_EQ(node->GetTimeModified(), stamp) << "detaching stamps nothing";
    node->AttachAppearance(style);
    // Attaching null works like detaching: the node's reference is given back and the count
    // returns to 1.
    node->AttachAppearance(nullptr);
    EXPECT_EQ(style->GetRefCount(), 1);
    node->AttachAppearance(style);
    ShapeQv* copy = new ShapeQv(*node.node);
    // The three references belong to the test, the node and the copy. Without its own one,
    // releasing the copy would take away the reference that the node relies on.
    EXPECT_EQ(style->GetRefCount(), 3) << "a copy takes its own reference";
    copy->Release();
    EXPECT_EQ(style->GetRefCount(), 2);
  }
  EXPECT_EQ(style->GetRefCount(), 1) << "the destroyed node gave its reference back";
  style->Release();
}

TEST(ShapeQv_Appearance, FaceColourWithoutFaceNodes) {
  Plain node(Box10x20x30());
  // The shape has faces, but a plain node has no face nodes to look through, so the search ends
  // with an invalid colour and a null node.
  EXPECT_FALSE(node->FindFaceColor(TopoDS::Face(FirstOf(node->Shape(), TopAbs_FACE))).IsValid());
  EXPECT_EQ(node->FindFace(TopoDS::Face(FirstOf(node->Shape(), TopAbs_FACE))), nullptr);
}

// ---- Assemblies --------------------------------------------------------------------------------

TEST(ShapeQv_Assembly, StandaloneAssemblyByKind) {
  const int64_t live = RefObj::LiveCount();
  const TopoDS_Shape box = Box10x20x30();
  {
    // The block ends the lives of the Plain nodes before the live count is compared after it;
    // nodes still in scope would be counted as leaks.
    Plain face(FirstOf(box, TopAbs_FACE));
    // The return value tells whether an assembly was set up by this call: true the first time,
    // false when one is already there, which is then kept.
    EXPECT_TRUE(face->CheckAssemblyStandalone());
    ASSERT_NE(face->GetAssembly(), nullptr);
    EXPECT_TRUE(face->OwnsAssembly());
    EXPECT_NE(dynamic_cast<ShellQv*>(face->GetAssembly()), nullptr);
    EXPECT_EQ(face->GetAssemblyShell(false), face->GetAssembly());
    ShapeQv* first = face->GetAssembly();
    EXPECT_FALSE(face->CheckAssemblyStandalone());
    EXPECT_EQ(face->GetAssembly(), first);

    Plain solid(box);
    EXPECT_TRUE(solid->CheckAssemblyStandalone());
    // The assembly is one level above the shape: a face gets a shell, a solid a composite solid.
    EXPECT_NE(dynamic_cast<CompositeSolidQv*>(solid->GetAssembly()), nullptr);
    EXPECT_EQ(solid->GetAssemblyShell(false), nullptr) << "a composite solid is not a shell";

    Plain shellShape(FirstOf(box, TopAbs_SHELL));
    shellShape->CheckAssemblyStandalone();
    EXPECT_NE(dynamic_cast<ShellQv*>(shellShape->GetAssembly()), nullptr)
        << "a plain node over a shell is no shell node: it gets one";

    ShellQv* shell = new ShellQv;
    EXPECT_TRUE(shell->CheckAssemblyStandalone());
    // A real shell node serves as its own assembly. It does not own it, since a reference to
    // itself would keep the node alive for ever.
    EXPECT_EQ(shell->GetAssembly(), shell);
    EXPECT_FALSE(shell->OwnsAssembly());
    EXPECT_FALSE(shell->CheckAssemblyStandalone());
    shell->Release();

    Plain lone(FirstOf(box, TopAbs_EDGE));
    // With true the missing shell is made on request, here for an edge that belongs to no tree,
    // and the edge node owns it.
    ShellQv* made = lone->GetAssemblyShell(true);
    EXPECT_NE(made, nullptr);
    EXPECT_TRUE(lone->OwnsAssembly());
  }
  EXPECT_EQ(RefObj::LiveCount(), live) << "owned assemblies die with their nodes";
}

TEST(ShapeQv_Assembly, AttachingReleasesAnOwnedAssembly) {
  const int64_t live = RefObj::LiveCount();
  ShellQv* shared = new ShellQv;
  {
    Plain node(FirstOf(Box10x20x30(), TopAbs_FACE));
    node->CheckAssemblyStandalone();
    ShapeQv* own = node->GetAssembly();
    const uint64_t stamp = node->GetTimeModified();
    // Attaching the assembly that is already there has to be recognised. Releasing the owned one
    // first would destroy the very object being attached.
    node->AtachAssembly(own);
    EXPECT_EQ(node->GetAssembly(), own);
    EXPECT_TRUE(node->OwnsAssembly()) << "the current assembly again changes nothing";
    EXPECT_EQ(node->GetTimeModified(), stamp);
    // The three objects above the starting count are shared, the node and the shell it made for
    // itself.
    EXPECT_EQ(RefObj::LiveCount(), live + 3);
    node->AtachAssembly(shared);
    EXPECT_EQ(node->GetAssembly(), shared);
    EXPECT_FALSE(node->OwnsAssembly());
    EXPECT_EQ(RefObj::LiveCount(), live + 2) << "the owned assembly is released";
    EXPECT_EQ(shared->GetRefCount(), 1) << "an attached assembly is borrowed";
    node->AtachAssembly(nullptr);
    EXPECT_EQ(node->GetAssembly(), nullptr);
  }
  // The node is gone and the count is still 1, so it neither took a reference to the borrowed
  // shell nor gave one back.
  EXPECT_EQ(shared->GetRefCount(), 1);
  shared->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(ShapeQv_Assembly, CopiesBorrowTheAssembly) {
  const int64_t live = RefObj::LiveCount();
  {
    Plain node(FirstOf(Box10x20x30(), TopAbs_FACE));
    node->CheckAssemblyStandalone();
    ShapeQv* copy = new ShapeQv(*node.node);
    EXPECT_EQ(copy->GetAssembly(), node->GetAssembly());
    // The copy points at the same assembly but does not own it. Two owners with one reference
    // would release it twice.
    EXPECT_FALSE(copy->OwnsAssembly());
    EXPECT_EQ(copy->GetRefCount(), 1);
    // Releasing the copy must leave the assembly alone, which the next check proves by using it
    // through the source.
    copy->Release();
    EXPECT_NE(dynamic_cast<ShellQv*>(node->GetAssembly()), nullptr) << "the source's assembly lives on";

    ShellQv* shell = new ShellQv;
    shell->CheckAssemblyStandalone();
    ShellQv* shellCopy = new ShellQv(*shell);
    // Had the copy kept the pointer of its source, it would lose its assembly as soon as the first
    // shell is released.
    EXPECT_EQ(shellCopy->GetAssembly(), shellCopy) << "a shell's copy is its own assembly";
    shellCopy->Release();
    shell->Release();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(ShapeQvAssembly, NodesThatOutliveTheirShellForgetIt) {
  // A client holding nodes of a tree after the tree is released: the vertex nodes outlive their
  // shell anyway (the shell's vertex list gives no reference back), the edge and the face only
  // through the client's reference. None may keep pointing at the destroyed shell.
  ShapeQv* root = ShapeQv::Create(Box10x20x30(), nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  std::vector<ShapeQv*> held;
  for (const ShapeType_QV type : {ShapeType_Vertex, ShapeType_Edge, ShapeType_Face}) {
    std::vector<ShapeQv*> found;
    root->ListSubShapes(type, found);
    ASSERT_FALSE(found.empty());
    // Each node must know its shell while the tree lives, or the null answers after the release
    // would prove nothing.
    ASSERT_NE(found.front()->GetAssemblyShell(false), nullptr);
    held.push_back(found.front());
    // The listing hands out borrowed pointers. This reference keeps the node alive beyond the
    // release of the root.
    found.front()->AddRef();
  }
  root->Release();
  // The cast depends on the order of the types in the loop above: the vertex was put in first.
  auto* vertex = static_cast<VertexQv*>(held[0]);
  SMat normal;
  EXPECT_FALSE(vertex->GetAverageNormal(normal)) << "no shell lists the faces around the vertex any more";
  for (ShapeQv* node : held) {
    EXPECT_EQ(node->GetAssembly(), nullptr);
    EXPECT_EQ(node->GetAssemblyShell(false), nullptr);
  }
  // The vertex node keeps its own handle on the shape, so its point can be read after the tree is
  // gone.
  const gp_Pnt p = BRep_Tool::Pnt(vertex->VertexOc());
  EXPECT_TRUE(vertex->Is(SMat(p.X(), p.Y(), p.Z()), 1e-9)) << "the vertex node still answers its point";
  // Gives back the references taken in the loop; with the tree gone, nothing else in this test
  // would release them.
  for (ShapeQv* node : held) node->Release();
}

TEST(ShapeQvSubShapes, ListingIntoAFilledVectorAddsEachMissingNodeOnceInTreeOrder) {
  // The listing of a container keeps what the vector held and appends each missing node once,
  // in the order of a listing into an empty vector; nodes another listing appended in between
  // (through the same vector) count as held.
  TopoDS_Compound compound;
  BRep_Builder b;
  b.MakeCompound(compound);
  const TopoDS_Shape box = Box10x20x30();
  gp_Trsf moved;
  moved.SetTranslation(gp_Vec(100, 0, 0));
  b.Add(compound, box);
  // Both members share one TShape in two places, so the listing has to tell sub-shapes apart by
  // location as well. Going by the TShape alone would lose the nodes of the second box.
  b.Add(compound, box.Moved(TopLoc_Location(moved)));
  ShapeQv* root = ShapeQv::Create(compound, nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  for (const ShapeType_QV type : {ShapeType_Face, ShapeType_Edge, ShapeType_Vertex, ShapeType_All}) {
    SCOPED_TRACE(int(type));
    std::vector<ShapeQv*> fresh;
    root->ListSubShapes(type, fresh);
    // With at least five nodes, every third one picks two or more, so there is an order to reverse
    // below.
    ASSERT_GT(fresh.size(), 4u);
    std::vector<ShapeQv*> unique(fresh);
    // std::unique removes neighbours only, so a sorted copy is needed to find repeats. fresh
    // itself keeps the tree order for the comparison further down.
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "each node once";

    // Held before: every third node of the fresh listing, in reverse order.
    std::vector<ShapeQv*> before;
    // Inserting at the front turns the order round. From seven nodes n0 to n6 it picks n0, n3 and
    // n6 and holds them as n6, n3, n0; the listing must then add n1, n2, n4, n5 behind them.
    for (size_t i = 0; i < fresh.size(); i += 3) before.insert(before.begin(), fresh[i]);
    std::vector<ShapeQv*> out(before);
    root->ListSubShapes(type, out);
    std::vector<ShapeQv*> expected(before);
    for (ShapeQv* node : fresh)
      if (std::find(before.begin(), before.end(), node) == before.end()) expected.push_back(node);
    // Compared as a whole: the nodes held before keep their places and their reversed order, and
    // the missing ones follow in tree order.
    EXPECT_EQ(out, expected);

    // Listed twice into the same vector: the second listing adds nothing.
    root->ListSubShapes(type, out);
    EXPECT_EQ(out, expected);
  }
  root->Release();
}
