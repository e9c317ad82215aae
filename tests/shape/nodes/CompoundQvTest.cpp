/*
 * Covers the compound node from building its tree, through changing its children, to validity
 * checks and ray projection. A compound keeps its child nodes and its OCCT members in parallel,
 * and many checks read both sides after one change. Some tests build whole trees from OCCT shapes;
 * others add childless nodes to an empty compound, which lets them choose the order and watch
 * reference counts. Projection runs through Execute with a dictionary of pointers, so the command
 * writes straight into the caller's ray and frame.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::Held;

namespace {

// The point is the corner with the lowest coordinates: BoxAt(0, 0, -100) reaches from z = -100 up
// to z = -70.
TopoDS_Shape BoxAt(double x, double y, double z) {
  return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), 10.0, 20.0, 30.0).Shape();
}

TopoDS_Edge Segment() { return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 50), gp_Pnt(5, 0, 50)).Edge(); }

// A node of the kind over a shape, without children.
template <class T>
T* Bare(const TopoDS_Shape& s) {
  // The shape is set but no child nodes are made from it. The caller receives the creation
  // reference, so a fresh node in a holder has a count of 1.
  auto* node = new T;
  node->AssignShape(s);
  return node;
}

// An empty compound node holding an empty OCCT compound.
CompoundQv* EmptyCompound() { return static_cast<CompoundQv*>(ShapeQv::CreateShape(ShapeType_Compound)); }

}  // namespace

// ---- The tree ----------------------------------------------------------------------------------

TEST(CompoundQv_Tree, MembersInOrderNestedCompoundsKept) {
  const TopoDS_Compound inner = CompoundOf({Segment()});
  // The four members are of four different kinds, so the list of kinds below is enough to prove
  // their order.
  const TopoDS_Compound shape = CompoundOf({BoxAt(0, 0, 0), SquareFace(-5), inner, VertexAt(7, 7, 7)});
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(shape));
  ASSERT_TRUE(root);
  ASSERT_EQ(root->GetShapeCount(), 4);
  const ShapeType_QV kinds[] = {ShapeType_Solid, ShapeType_Face, ShapeType_Compound, ShapeType_Vertex};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(root->GetChildren()[size_t(i)]->GetType(), kinds[i]) << i;
  auto* nested = dynamic_cast<CompoundQv*>(root->GetChildren()[2]);
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->GetShapeCount(), 1) << "the nested compound is one child holding its own";
  EXPECT_TRUE(nested->IsSame(inner));
  EXPECT_TRUE(root->IsSame(shape));

  struct Row {
    ShapeType_QV type;
    size_t count;
  };
  // The faces are 6 of the box plus the square. Edges add up to 12 of the box, 4 of the square and
  // 1 of the nested segment; vertices to 8, 4 and 2 in the same order, plus the lone one, 15 in
  // total. The edge of the nested compound is thus found from the root.
  for (const Row& r : {Row{ShapeType_Compound, 1}, Row{ShapeType_Solid, 1}, Row{ShapeType_Face, 7},
                       Row{ShapeType_Edge, 12 + 4 + 1}, Row{ShapeType_Vertex, 8 + 4 + 2 + 1}}) {
    std::vector<ShapeQv*> found;
    root->ListSubShapes(r.type, found);
    EXPECT_EQ(found.size(), r.count) << "type " << r.type;
  }
  std::vector<ShapeQv*> all;
  root->ListSubShapes(ShapeType_All, all);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), root.get());
  EXPECT_NE(std::find(all.begin(), all.end(), nested), all.end()) << "everything below is listed";

  // A member made with the compound as parent (the solid) and one made without (the face)
  // both carry the compound's entity.
  Held<Entity> entity(new Entity);
  root->AttachEntity(entity.get());
  // The entity is attached before this call, so the children are checked as they stand after a
  // Copy made under an entity.
  root->Copy(shape, nullptr);
  for (ShapeQv* c : root->GetChildren()) EXPECT_EQ(c->GetEntity(), entity.get()) << c->GetType();
  root->AttachEntity(nullptr);
  qvtest::ReleaseKeepingOnlyTheKeptNodes(root.Detach());
}

TEST(CompoundQv_Tree, AFaceRebuiltWithItsSeamTakesItsPlaceInTheCompound) {
  // The face node puts the missing seam into its OCCT face while it is made; the compound holds
  // the rebuilt face, the other members as they were.
  const TopoDS_Face seamless = qvtest::CylinderSideWithoutSeam();
  const TopoDS_Shape box = BoxAt(20, 0, 0);
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(CompoundOf({seamless, box})));
  ASSERT_TRUE(root);
  ShapeQv* face = root->GetChildren()[0];
  // IsPartner ignores location and orientation and compares the underlying shape, so a false
  // answer means a new face and not merely a moved one.
  ASSERT_FALSE(face->IsPartner(seamless)) << "the face was rebuilt";
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_EDGE), 4) << "two circles and the seam twice";
  EXPECT_TRUE(ShapeAdaptor::IsChild(root->Shape(), face->Shape()));
  EXPECT_TRUE(root->GetChildren()[1]->IsSame(box));
  EXPECT_TRUE(ShapeAdaptor::IsChild(root->Shape(), box));
  // One rebuilt face and six of the box give 7. If the seamless face had stayed beside its
  // replacement, the count would be 8.
  EXPECT_EQ(ShapeAdaptor::GetCount(root->Shape(), TopAbs_FACE), 7);
  theState.ClearErrors();
  EXPECT_TRUE(root->IsValid()) << (qvtest::Errors().empty() ? "" : qvtest::Errors().front());
  // A second Init must leave the compound holding the same rebuilt face; the check after it would
  // fail if the face were exchanged in the node or the shape alone.
  EXPECT_EQ(root->Init(nullptr), ShapeQv::InitDone);
  EXPECT_TRUE(ShapeAdaptor::IsChild(root->Shape(), face->Shape()));
}

TEST(CompoundQv_Tree, PlacementAndSamenessOfMembers) {
  const TopoDS_Compound shape = CompoundOf({VertexAt(1, 0, 0), VertexAt(2, 0, 0)});
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(shape));
  ASSERT_TRUE(root);
  ASSERT_EQ(root->GetShapeCount(), 2);
  Held<CompoundQv> sameShape(qvtest::CreateTree<CompoundQv>(shape));
  // These vertices are new OCCT shapes at the same coordinates, so this compound can match by
  // position but not by shared topology.
  Held<CompoundQv> equal(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(1, 0, 0), VertexAt(2, 0, 0)})));
  Held<CompoundQv> apart(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(1, 0, 0), VertexAt(2, 1, 0)})));
  Held<CompoundQv> shorter(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(1, 0, 0)})));
  struct Row {
    const char* what;
    const ShapeQv* other;
    bool same;
  };
  const Row rows[] = {
      {"itself", root.get(), true},
      {"the same OCCT compound", sameShape.get(), true},
      {"members at the same places", equal.get(), true},
      {"a member 1 away", apart.get(), false},
      {"fewer members", shorter.get(), false},
      {"a member, not a compound", root->GetFirstShape(), false},
      {"null", nullptr, false},
  };
  // The tolerance of 0.5 lies between the distances that occur: 0 for equal members and 1 between
  // (2, 0, 0) and (2, 1, 0).
  for (const Row& r : rows) EXPECT_EQ(root->IsSameGeometricaly(r.other, 0.5), r.same) << r.what;

  Frame frame;
  frame.SetOrigin(SMat(0, 100, 0));
  const uint64_t stamp = root->GetTimeModified();
  root->SetLocation(frame);
  EXPECT_GT(root->GetTimeModified(), stamp);
  for (int i = 0; i < 2; ++i) {
    SMat p;
    // The position is read from the child node, not from the compound's shape, so it shows that
    // the placement was passed down. Member 0 moves from (1, 0, 0) to (1, 100, 0).
    static_cast<VertexQv*>(root->GetChildren()[size_t(i)])->Get(p);
    EXPECT_LT(p.Dist(SMat(i + 1.0, 100, 0)), 1e-9) << "member " << i << " moved with the compound";
  }
}

TEST(CompoundQv_Tree, CopiesHoldTheirOwnChildReferences) {
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(1, 0, 0), VertexAt(2, 0, 0)})));
  ASSERT_TRUE(root);
  auto* copy = new CompoundQv(*root.get());
  Held<CompoundQv> assigned(new CompoundQv);
  *assigned.get() = *copy;
  copy->Release();
  EXPECT_EQ(assigned->GetChildren(), root->GetChildren());
  // One reference is root's and one the assigned compound's. The children have no holder of their
  // own here, and the released copy must have given back what it took.
  for (ShapeQv* c : root->GetChildren()) EXPECT_EQ(c->GetRefCount(), 2);
}

// ---- Children ----------------------------------------------------------------------------------

TEST(CompoundQv_Children, AddAndRemoveKeepShapesAndCounts) {
  // A compound inside another shape is frozen; adding and removing set its free flag first.
  const TopoDS_Shape nested = TopoDS_Iterator(CompoundOf({CompoundOf({VertexAt(0, 0, 0)})})).Value();
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(nested));
  ASSERT_TRUE(root);
  ASSERT_FALSE(root->Shape().Free());
  Held<Entity> entity(new Entity);
  root->AttachEntity(entity.get());
  Held<SolidQv> solid(Bare<SolidQv>(BoxAt(0, 0, 0)));
  Held<VertexQv> vertex(Bare<VertexQv>(VertexAt(3, 3, 3)));

  uint64_t stamp = root->GetTimeModified();
  root->Add(solid.get());
  root->Add(vertex.get());
  // The vertex is added a second time on purpose, and the null after it must change nothing.
  root->Add(vertex.get());
  root->Add(nullptr);
  EXPECT_GT(root->GetTimeModified(), stamp);
  EXPECT_EQ(root->GetShapeCount(), 4) << "duplicates are not refused";
  // The compound started with one vertex; the solid and two entries for the new vertex make 4, in
  // the OCCT shape as in the list.
  EXPECT_EQ(ChildCount(root->Shape()), 4);
  EXPECT_EQ(solid->GetRefCount(), 2);
  // One reference for the holder and one for each of the two entries.
  EXPECT_EQ(vertex->GetRefCount(), 3);
  // The original vertex is at 0 and the solid at 1, so the first of the two equal entries is at 2.
  EXPECT_EQ(root->FindChild(vertex.get()), 2);
  EXPECT_EQ(solid->GetEntity(), entity.get());
  EXPECT_NE(entity->GetAppearance(0), nullptr) << "the vertex asked the entity for its point style";

  Held<VertexQv> stranger(Bare<VertexQv>(VertexAt(9, 9, 9)));
  EXPECT_FALSE(root->Remove(stranger.get()));
  EXPECT_FALSE(root->Remove(nullptr));
  stamp = root->GetTimeModified();
  // One call takes out one entry, even when the node is listed twice.
  EXPECT_TRUE(root->Remove(vertex.get()));
  EXPECT_GT(root->GetTimeModified(), stamp);
  EXPECT_EQ(root->GetShapeCount(), 3);
  EXPECT_EQ(ChildCount(root->Shape()), 3);
  EXPECT_EQ(vertex->GetRefCount(), 2) << "the first entry's reference is given back";
  // With the entry at 2 gone, the duplicate moves up from 3 to 2, so the same index now stands for
  // the other entry.
  EXPECT_EQ(root->FindChild(vertex.get()), 2) << "the second entry stays";
  EXPECT_TRUE(root->Remove(solid.get()));
  EXPECT_EQ(solid->GetRefCount(), 1);
  EXPECT_EQ(root->GetFirstShape()->GetType(), ShapeType_Vertex);
  // The entity is declared after root, so its holder is released first. Detaching it here makes
  // the compound let go of it before that happens.
  root->AttachEntity(nullptr);
}

TEST(CompoundQv_Children, AddRefusesAMissingShapeAndACycle) {
  Held<CompoundQv> noShape(new CompoundQv);
  Held<VertexQv> vertex(Bare<VertexQv>(VertexAt(0, 0, 0)));
  // The failed call must leave the list empty: a child node without a matching OCCT member would
  // break the agreement between the two sides.
  EXPECT_THROW(noShape->Add(vertex.get()), Standard_NullObject);
  EXPECT_EQ(noShape->GetShapeCount(), 0);
  EXPECT_FALSE(noShape->Remove(vertex.get())) << "no shape to remove from";

  Held<CompoundQv> outer(EmptyCompound());
  Held<CompoundQv> inner(EmptyCompound());
  outer->Add(inner.get());
  // The outer compound already holds the inner one, so this addition would close a loop that walks
  // over the tree could not leave. The three checks after it show that list, shape and reference
  // count are as before the throw.
  EXPECT_THROW(inner->Add(outer.get()), Standard_DomainError) << "the compound would hold itself";
  EXPECT_EQ(inner->GetShapeCount(), 0);
  EXPECT_EQ(ChildCount(inner->Shape()), 0);
  EXPECT_EQ(outer->GetRefCount(), 1);
}

TEST(CompoundQv_Children, TopLevelListsAndDimensions) {
  Held<CompoundQv> root(EmptyCompound());
  Held<FaceQv> a(Bare<FaceQv>(SquareFace(0))), b(Bare<FaceQv>(SquareFace(1)));
  Held<EdgeQv> e(Bare<EdgeQv>(Segment()));
  Held<CompoundQv> nested(EmptyCompound());
  // The order is face, edge, face, nested compound. With the edge between the two faces, the face
  // row shows that a listing skips other kinds and carries on.
  for (ShapeQv* n : std::vector<ShapeQv*>{a.get(), e.get(), b.get(), nested.get()}) root->Add(n);

  struct Row {
    ShapeType_QV type;
    bool top;
    std::vector<ShapeQv*> listed;  // after the node already there
  };
  ShapeQv* r = root.get();
  // Asking for compounds or for everything appends the compound itself and no member. Asking for
  // faces appends a again although the vector already holds it, and asking for solids leaves the
  // vector as it was.
  const Row rows[] = {
      {ShapeType_Compound, false, {a.get(), r}},
      {ShapeType_All, false, {a.get(), r}},
      {ShapeType_Face, true, {a.get(), a.get(), b.get()}},
      {ShapeType_Edge, true, {a.get(), e.get()}},
      {ShapeType_Solid, false, {a.get()}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(root->IsTopSubShape(row.type), row.top) << row.type;
    // The vector starts with a face in it, which reveals both that results are appended and that
    // members already present are added again.
    std::vector<ShapeQv*> out{a.get()};
    root->ListTopSubShapes(row.type, out);
    EXPECT_EQ(out, row.listed) << "type " << row.type << ": no uniqueness test for the members";
  }
  std::vector<ShapeQv*> compoundOnly;
  root->ListTopSubShapes(ShapeType_Compound, compoundOnly);
  root->ListTopSubShapes(ShapeType_Compound, compoundOnly);
  EXPECT_EQ(compoundOnly, std::vector<ShapeQv*>{r}) << "the compound itself once, and no member";

  EXPECT_TRUE(root->IsTopSubShapeDim(EDim_Surfaces));
  EXPECT_TRUE(root->IsTopSubShapeDim(EDim_Curves));
  EXPECT_TRUE(root->IsTopSubShapeDim(EDim_Mixed)) << "the empty nested compound";
  EXPECT_FALSE(root->IsTopSubShapeDim(EDim_Points));
  std::vector<ShapeQv*> surfaces;
  root->ListTopSubShapesDim(EDim_Surfaces, surfaces);
  root->ListTopSubShapesDim(EDim_Surfaces, surfaces);
  // The second call repeats both faces, so a caller who wants each once has to start with an empty
  // vector or remove the repeats.
  EXPECT_EQ(surfaces, (std::vector<ShapeQv*>{a.get(), b.get(), a.get(), b.get()}));
}

TEST(CompoundQv_Children, RemoveSubShapeTakesOnlyAWire) {
  // The last argument closes the polygon, so three points give a triangular wire.
  BRepBuilderAPI_MakePolygon p(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), true);
  Held<CompoundQv> root(EmptyCompound());
  Held<WireQv> wire(Bare<WireQv>(p.Wire()));
  Held<FaceQv> face(Bare<FaceQv>(SquareFace(0)));
  root->Add(wire.get());
  root->Add(face.get());
  // The face is a child, and Remove would take it; RemoveSubShape answers false and leaves both
  // the list and the shape alone.
  EXPECT_FALSE(root->RemoveSubShape(face.get())) << "a face child stays";
  EXPECT_FALSE(root->RemoveSubShape(nullptr));
  EXPECT_TRUE(root->RemoveSubShape(wire.get()));
  EXPECT_EQ(root->GetChildren(), std::vector<ShapeQv*>{face.get()});
  EXPECT_EQ(ChildCount(root->Shape()), 1);
  EXPECT_EQ(wire->GetRefCount(), 1) << "the list's reference is given back";
  EXPECT_FALSE(root->RemoveSubShape(wire.get())) << "no longer a child";
}

TEST(CompoundQv_Children, Ancestors) {
  const TopoDS_Compound shape = CompoundOf({BoxAt(0, 0, 0), SquareFace(-5), CompoundOf({Segment()})});
  Held<CompoundQv> root(qvtest::CreateTree<CompoundQv>(shape));
  ASSERT_TRUE(root);
  auto* solid = static_cast<SolidQv*>(root->GetChildren()[0]);
  ShapeQv* face = root->GetChildren()[1];
  ShapeQv* nested = root->GetChildren()[2];
  ShapeQv* boxFace = solid->GetOuterShell()->GetFaces().front();
  ShapeQv* nestedEdge = static_cast<CompoundQv*>(nested)->GetFirstShape();
  struct Row {
    const char* what;
    ShapeQv* sub;
    ShapeType_QV type;
    bool inside;
    std::vector<ShapeQv*> listed;
  };
  // The return value and the list are separate answers. The nested compound and the face are both
  // direct children and both count as inside, yet root is listed just for the nested compound. The
  // edge inside the nested compound is not found at all, because the search does not go through
  // child compounds.
  const Row rows[] = {
      {"a face of the solid, solid", boxFace, ShapeType_Solid, true, {solid}},
      {"a face of the solid, shell", boxFace, ShapeType_Shell, true, {solid->GetOuterShell()}},
      {"the nested compound, compound", nested, ShapeType_Compound, true, {root.get()}},
      {"the face member, compound", face, ShapeType_Compound, true, {}},
      {"the nested edge, compound", nestedEdge, ShapeType_Compound, false, {}},
      {"the nested edge, wire: compounds are not asked", nestedEdge, ShapeType_Wire, false, {}},
      {"null", nullptr, ShapeType_Solid, false, {}},
  };
  for (const Row& r : rows) {
    // A new vector for each row, so the comparison sees what this one call appended.
    std::vector<ShapeQv*> out;
    EXPECT_EQ(root->ListAncestors(r.sub, r.type, out), r.inside) << r.what;
    EXPECT_EQ(out, r.listed) << r.what;
  }
}

// ---- Checks ------------------------------------------------------------------------------------

TEST(CompoundQv_Validity, TheFirstFailingChildByIndex) {
  const TopoDS_Compound two = CompoundOf({VertexAt(0, 0, 0), VertexAt(1, 0, 0)});
  Held<CompoundQv> valid(qvtest::CreateTree<CompoundQv>(two));
  Held<CompoundQv> nullChild(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(0, 0, 0), VertexAt(1, 0, 0)})));
  // The node stays in the list at index 1 but has no shape, which is the first of the three
  // failures in the table.
  nullChild->GetChildren()[1]->DetachShape();
  Held<CompoundQv> missing(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(0, 0, 0), VertexAt(1, 0, 0)})));
  TopoDS_Shape& shape = missing->Shape();
  // TopoDS_Builder throws on a shape whose free flag is cleared, so the flag is set before the
  // member is taken out.
  shape.TShape()->Free(true);
  // The list keeps two children while the OCCT compound keeps one, so the child at index 1 can no
  // longer be found in it.
  TopoDS_Builder().Remove(shape, missing->GetChildren()[1]->Shape());
  // The outer compound's second child is a compound whose own child lost its shape.
  Held<CompoundQv> invalid(
      qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(0, 0, 0), CompoundOf({VertexAt(5, 0, 0)})})));
  auto* inner = static_cast<CompoundQv*>(invalid->GetChildren()[1]);
  inner->GetFirstShape()->DetachShape();

  theState.ClearErrors();
  EXPECT_TRUE(valid->IsValid());
  Held<CompoundQv> empty(new CompoundQv);
  EXPECT_TRUE(empty->IsValid());
  EXPECT_EQ(theState.GetErrorCount(), 0);
  struct Row {
    CompoundQv* compound;
    std::vector<std::string> messages;
  };
  // The message texts say "face" although the children here are vertices, and they are compared
  // word for word. In the last row the inner compound reports its child 0 first, then the outer
  // one adds that its own child 1 is invalid, so the order of the two messages is fixed.
  const Row rows[] = {
      {nullChild.get(), {qvtest::Message("Null shape in face 1", "Compound", nullChild.get())}},
      {missing.get(), {qvtest::Message("Cant find child shape 1", "Compound", missing.get())}},
      {invalid.get(),
       {qvtest::Message("Null shape in face 0", "Compound", inner),
        qvtest::Message("Invalid shape 1", "Compound", invalid.get())}},
  };
  for (const Row& r : rows) {
    // Errors gather in the global state, so without this the second row would also see the message
    // of the first.
    theState.ClearErrors();
    EXPECT_FALSE(r.compound->IsValid());
    EXPECT_EQ(qvtest::Errors(), r.messages);
  }
  theState.ClearErrors();
}

// ---- Ray projection ----------------------------------------------------------------------------

namespace {

// What one projection call leaves behind. Whether "Result" was written is kept apart from its
// value, because a compound without children writes none, and the ray's origin is kept because the
// command may move it.
struct Projection {
  bool answer;
  bool hasResult, result;
  SMat origin, z;  // of the frame
  SMat rayOrigin;
};

// Runs "GetRayProjection" on the compound with the caller's ray from (5, 10, 40) along X and the
// entry frame at that point.
Projection Project(CompoundQv* compound, Ray ray = Ray(SMat(5, 10, 40), SMat(1, 0, 0))) {
  // The ray arrives by value because the dictionary receives a pointer to it and the command
  // changes it; each call therefore starts from an unused ray. The frame starts at the ray's
  // origin, the point from which the children's distances are judged.
  Frame frame;
  frame.SetOrigin(ray.origin);
  Dictionary d;
  // The dictionary holds addresses of local variables, which is enough because it does not outlive
  // this function.
  d.SetPointer("Ray", &ray);
  d.SetPointer("FrameResult", &frame);
  Projection p;
  p.answer = compound->Execute("GetRayProjection", &d);
  p.hasResult = d.Has("Result");
  p.result = d.GetBool("Result");
  p.origin = frame.GetOrigin();
  p.z = frame.GetAxis(2);
  p.rayOrigin = ray.origin;
  return p;
}

// A box beside the ray's origin whose nearest face x = 20 has the ray's direction as normal: its
// projection fails and writes nothing, so "Result" stays false.
TopoDS_Shape SideBox() { return BRepPrimAPI_MakeBox(gp_Pnt(20, 0, 30), 10.0, 20.0, 20.0).Shape(); }

}  // namespace

TEST(CompoundQv_Projection, TheNearestChildFromTheCallersRay) {
  // Boxes 10 x 20 x 30 below the ray's origin: the near one at the origin (projection
  // (5, 10, 30), 10 from the entry frame), the far one 100 lower (projection (5, 10, -70)).
  // Without the caller's ray restored, the near box would project from where the far box left
  // the ray, onto its bottom (5, 10, 0).
  Held<SolidQv> nearBox(Bare<SolidQv>(BoxAt(0, 0, 0))), farBox(Bare<SolidQv>(BoxAt(0, 0, -100)));
  Held<SolidQv> along(Bare<SolidQv>(SideBox()));
  Held<VertexQv> vertex(Bare<VertexQv>(VertexAt(5, 10, 41)));
  struct Row {
    const char* what;
    std::vector<ShapeQv*> children;
    bool result;
    SMat origin, z;
  };
  // The first two rows swap the same boxes and expect the same answer, so distance decides and not
  // order: the near top is 10 from the entry frame, the far one 110. In the third row the vertex
  // is just 1 away but does not project, and must not win. In the last row the frame ends at (0,
  // 0, 0).
  const Row rows[] = {
      {"far, then near", {farBox.get(), nearBox.get()}, true, SMat(5, 10, 30), SMat(0, 0, 1)},
      {"near, then far", {nearBox.get(), farBox.get()}, true, SMat(5, 10, 30), SMat(0, 0, 1)},
      {"a child without projection, then far",
       {along.get(), vertex.get(), farBox.get()},
       true,
       SMat(5, 10, -70),
       SMat(0, 0, 1)},
      {"no child projects", {along.get(), vertex.get()}, false, SMat(0, 0, 0), SMat(0, 0, 1)},
  };
  for (const Row& r : rows) {
    Held<CompoundQv> compound(EmptyCompound());
    // The child nodes are used by several compounds in turn; their holders keep them alive when a
    // row's compound is released.
    for (ShapeQv* c : r.children) compound->Add(c);
    const Projection p = Project(compound.get());
    EXPECT_TRUE(p.answer) << r.what;
    EXPECT_EQ(p.result, r.result) << r.what;
    EXPECT_LT(p.origin.Dist(r.origin), 1e-9) << r.what << " " << p.origin.ToStdString(4, true);
    EXPECT_LT(p.z.Dist(r.z), 1e-9) << r.what;
    // Success moves the ray's origin to the projected point, for example (5, 10, 30). When no
    // child projects, the ray must be back at (5, 10, 40), with no trace of the attempts.
    const SMat rayOrigin = r.result ? r.origin : SMat(5, 10, 40);
    EXPECT_LT(p.rayOrigin.Dist(rayOrigin), 1e-9) << r.what << ": the ray of the chosen child";
  }
}

TEST(CompoundQv_Projection, OneChildAnswersForTheCompound) {
  Held<SolidQv> along(Bare<SolidQv>(SideBox()));
  Held<SolidQv> box(Bare<SolidQv>(BoxAt(0, 0, 0)));
  // One child projects and the other does not, so the comparison covers both outcomes.
  for (SolidQv* child : {box.get(), along.get()}) {
    Held<CompoundQv> compound(EmptyCompound());
    compound->Add(child);
    Frame frame;
    frame.SetOrigin(SMat(5, 10, 40));
    // Ray and frame are copied before either run, because both commands write through their
    // pointers and must start from equal values.
    Frame alone = frame;
    Ray ray(SMat(5, 10, 40), SMat(1, 0, 0)), rayAlone = ray;
    Dictionary d, dAlone;
    d.SetPointer("Ray", &ray);
    d.SetPointer("FrameResult", &frame);
    dAlone.SetPointer("Ray", &rayAlone);
    dAlone.SetPointer("FrameResult", &alone);
    // A child whose projection fails writes no "Result", so false is entered beforehand to give
    // the comparison below a defined value.
    dAlone.SetBool("Result", false);
    ASSERT_TRUE(compound->Execute("GetRayProjection", &d));
    ASSERT_TRUE(child->Execute("GetRayProjection", &dAlone));
    EXPECT_EQ(d.GetBool("Result"), dAlone.GetBool("Result"));
    // The tolerance is 0.0: the compound has to pass on the child's frame exactly, not a
    // recomputed one.
    EXPECT_TRUE(Frame::IsSame(frame, alone, 0.0));
    EXPECT_EQ(ray.origin.Dist(rayAlone.origin), 0.0);
  }
}

TEST(CompoundQv_Projection, NothingWithoutChildrenOrFrame) {
  Held<CompoundQv> empty(EmptyCompound());
  Projection p = Project(empty.get());
  EXPECT_TRUE(p.answer);
  // An empty compound accepts the command but writes no "Result", and the frame keeps the entry
  // position it was given.
  EXPECT_FALSE(p.hasResult);
  EXPECT_LT(p.origin.Dist(SMat(5, 10, 40)), 1e-12);

  Held<SolidQv> box(Bare<SolidQv>(BoxAt(0, 0, 0)));
  Held<CompoundQv> compound(EmptyCompound());
  compound->Add(box.get());
  Ray ray(SMat(5, 10, 40), SMat(1, 0, 0));
  Dictionary d;
  // "FrameResult" is left out on purpose. The child could project, but without a frame to write
  // to, the call must leave the ray where it was and set no result.
  d.SetPointer("Ray", &ray);
  EXPECT_TRUE(compound->Execute("GetRayProjection", &d));
  EXPECT_FALSE(d.Has("Result"));
  EXPECT_EQ(ray.origin.Dist(SMat(5, 10, 40)), 0.0);
  // A null dictionary must be tolerated as well; the command still counts as handled.
  EXPECT_TRUE(compound->Execute("GetRayProjection", nullptr));
  EXPECT_TRUE(compound->Execute("GetType", &d)) << "other commands reach the base";
  EXPECT_EQ(d.GetInt("ShapeType_QV"), ShapeType_Compound);
}

// ---- Assemblies and typed access ---------------------------------------------------------------

TEST(CompoundQv_Assembly, TheFirstSolidsShell) {
  Held<CompoundQv> withSolid(qvtest::CreateTree<CompoundQv>(CompoundOf({SquareFace(0), BoxAt(0, 0, 0)})));
  ASSERT_TRUE(withSolid);
  auto* solid = static_cast<SolidQv*>(withSolid->GetChildren()[1]);
  // The square face at index 0 is passed over, and the shell comes from the solid behind it.
  EXPECT_EQ(withSolid->GetAssemblyShell(false), solid->GetOuterShell());
  EXPECT_EQ(withSolid->GetAssembly(), nullptr);
  Held<CompoundQv> vertices(qvtest::CreateTree<CompoundQv>(CompoundOf({VertexAt(0, 0, 0)})));
  EXPECT_EQ(vertices->GetAssemblyShell(true), nullptr) << "neither a solid nor a composite solid below";
  EXPECT_EQ(vertices->GetAssembly(), nullptr);
  // AssignShape takes the vertex without complaint, and the kind is checked when CompoundOc is
  // asked for a compound. A node can therefore hold the wrong kind of shape until that first
  // access.
  Held<CompoundQv> wrongKind(Bare<CompoundQv>(VertexAt(0, 0, 0)));
  EXPECT_THROW(wrongKind->CompoundOc(), Standard_TypeMismatch);
}
