/*
 * Checks a solid node from two sides. CreateTree builds the full node tree over an OCCT solid, and
 * the cases on it cover listing, ancestors, stamps, placement, shell removal, validity and
 * sameness, all of which need child nodes. Bare makes a node that holds just the shape, which is
 * enough for point location and ray projection. Most nodes sit in a Held for the length of a test.
 * The error list in theState is shared between cases, so the validity test clears it before each
 * check and again at its end.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Solid.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::Held;

namespace {

// Takes the first shell the explorer meets. Current() is read without asking More() first, so the
// shape must contain at least one shell. For a solid with a cavity this is the shell that was
// added first.
TopoDS_Shell ShellOf(const TopoDS_Shape& s) { return TopoDS::Shell(TopExp_Explorer(s, TopAbs_SHELL).Current()); }

// The 10x20x30 box with a 6x16x26 cavity in its middle: the box's shell, then the reversed shell
// of the cavity.
TopoDS_Solid HollowBox() {
  // The solid is put together by hand because the order of the shells matters: the tests expect
  // the outer shell at index 0 and the cavity at index 1.
  TopoDS_Solid solid;
  BRep_Builder b;
  b.MakeSolid(solid);
  b.Add(solid, ShellOf(Box10x20x30()));
  // The cavity runs from (2, 2, 2) to (8, 18, 28), which leaves walls 2 thick on every side.
  // Reversing its shell turns the normals into the cavity, so the material lies between the two
  // shells.
  b.Add(solid, ShellOf(BRepPrimAPI_MakeBox(gp_Pnt(2, 2, 2), 6.0, 16.0, 26.0).Shape()).Reversed());
  return solid;
}

// An L-shaped prism, 0 <= z <= 10, with the notch 10 < x, y <= 20.
TopoDS_Shape LShape() {
  BRepBuilderAPI_MakePolygon p;
  for (const gp_Pnt& q :
       {gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 20, 0), gp_Pnt(0, 20, 0)})
    p.Add(q);
  // Close() adds the last edge, from (0, 20, 0) back to (0, 0, 0). Without it the wire stays open
  // and does not bound a face that can be extruded.
  p.Close();
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(p.Wire()).Face(), gp_Vec(0, 0, 10)).Shape();
}

// A solid node over a shape, without children: enough for the queries on the OCCT solid.
SolidQv* Bare(const TopoDS_Shape& s) {
  // The new node is returned with the caller's reference. The tests hand it straight to a Held.
  // The shape need not be a solid, and one test uses that to provoke a type mismatch.
  auto* node = new SolidQv;
  node->AssignShape(s);
  return node;
}

// Counts the shells of the OCCT shape itself, independent of the shell nodes, so a test can tell
// whether a removal reached the shape as well as the node list.
int ShellCount(const TopoDS_Shape& s) {
  int n = 0;
  for (TopExp_Explorer ex(s, TopAbs_SHELL); ex.More(); ex.Next()) ++n;
  return n;
}

}  // namespace

// ---- The tree below a solid --------------------------------------------------------------------

TEST(SolidQv_Tree, TheBoxThroughCreate) {
  const TopoDS_Shape box = Box10x20x30();
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(box));
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->GetType(), ShapeType_Solid);
  EXPECT_EQ(solid->GetShellsCount(), 1);
  EXPECT_TRUE(solid->GetOuterShell()->IsSame(ShellOf(box)));
  EXPECT_FALSE(solid->IsEmpty());
  EXPECT_TRUE(solid->IsInitOK());
  struct Row {
    ShapeType_QV type;
    size_t count;
  };
  // An edge of the box belongs to two faces and a corner to three, so walking face by face meets
  // 24 edge uses. The expected 12 and 8 hold only if shared nodes are listed once. The types that
  // do not occur in the tree must give an empty list.
  for (const Row& r :
       {Row{ShapeType_Solid, 1}, Row{ShapeType_Shell, 1}, Row{ShapeType_Face, 6}, Row{ShapeType_Edge, 12},
        Row{ShapeType_Vertex, 8}, Row{ShapeType_Compound, 0}, Row{ShapeType_CompSolid, 0}, Row{ShapeType_None, 0}}) {
    std::vector<ShapeQv*> found;
    // The same vector is filled twice on purpose. The count stays right only if the second call
    // skips nodes that are already in the list.
    solid->ListSubShapes(r.type, found);
    solid->ListSubShapes(r.type, found);
    EXPECT_EQ(found.size(), r.count) << "distinct nodes of type " << r.type;
  }
  std::vector<ShapeQv*> all;
  solid->ListSubShapes(ShapeType_All, all);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), solid.get()) << "the solid comes first";
  // One solid, one shell, six faces, six wires, twelve edges and eight vertices make 34 nodes.
  EXPECT_EQ(all.size(), 1u + 1u + 6u + 6u + 12u + 8u);

  // Nearest point of the tree: off a corner, through the vertex branch.
  SMat nearest;
  // From (-1, -1, -1) the closest point of the box is the corner (0, 0, 0), one unit away along
  // each axis, hence the square root of 3.
  EXPECT_NEAR(solid->GetDist(SMat(-1, -1, -1), &nearest, nullptr), std::sqrt(3.0), 1e-9);
  EXPECT_LT(nearest.Dist(SMat(0, 0, 0)), 1e-9);

  // The ray command on the tree's root.
  Ray ray(SMat(5, 10, 40), SMat(1, 0, 0));
  Frame frame;
  Dictionary d;
  d.SetPointer("Ray", &ray);
  d.SetPointer("FrameResult", &frame);
  ASSERT_TRUE(solid->Execute("GetRayProjection", &d));
  EXPECT_TRUE(d.GetBool("Result"));
  EXPECT_LT(frame.GetOrigin().Dist(SMat(5, 10, 30)), 1e-9);
  EXPECT_LT(frame.GetAxis(2).Dist(SMat(0, 0, 1)), 1e-9);
  // Detach() takes the node out of the Held, so the reference is given back here and not a second
  // time at the end of the scope.
  qvtest::ReleaseKeepingOnlyTheKeptNodes(solid.Detach());
}

TEST(SolidQv_Tree, AHollowSolidKeepsItsInnerShellAndLosesIt) {
  const TopoDS_Solid hollow = HollowBox();
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(hollow));
  ASSERT_TRUE(solid);
  ASSERT_EQ(solid->GetShellsCount(), 2);
  TopExp_Explorer ex(hollow, TopAbs_SHELL);
  // The shell nodes must stand in the explorer's order, since the later checks address the cavity
  // as index 1.
  for (int i = 0; i < 2; ++i, ex.Next()) EXPECT_TRUE(solid->GetShells()[size_t(i)]->IsSame(ex.Current())) << i;
  ShellQv* inner = solid->GetShells()[1];
  EXPECT_EQ(solid->FindShell(inner), 1);
  EXPECT_EQ(solid->GetOuterShell(), solid->GetShells()[0]);

  // The extra reference keeps the inner shell alive after the solid lets go of it. Without it the
  // later reads of its count and the second removal could touch a destroyed node.
  inner->AddRef();
  const int32_t held = inner->GetRefCount();
  // The stamp is read before the refused call as well, so the later comparison needs a successful
  // removal, or at least some change, to move it forward.
  const uint64_t stamp = solid->GetTimeModified();
  EXPECT_FALSE(solid->RemoveSubShape(solid.get())) << "only a shell of the solid";
  EXPECT_TRUE(solid->RemoveSubShape(inner)) << "the OCCT solid is frozen: the free flag comes first";
  EXPECT_EQ(ShellCount(solid->Shape()), 1);
  EXPECT_EQ(solid->GetShellsCount(), 1);
  EXPECT_EQ(solid->FindShell(inner), -1);
  EXPECT_EQ(inner->GetRefCount(), held - 1) << "the list's reference is given back";
  EXPECT_GT(solid->GetTimeModified(), stamp);
  EXPECT_FALSE(solid->RemoveSubShape(inner)) << "no longer listed";
  inner->Release();
}

TEST(SolidQv_Tree, CopiesHoldTheirOwnShellReferences) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(HollowBox()));
  ASSERT_TRUE(solid);
  std::vector<int32_t> counts;
  // The counts are taken before any copy exists. With n references at the start, the copy makes n
  // + 1 and the assignment n + 2, and releasing the copy leaves n + 1.
  for (ShellQv* s : solid->GetShells()) counts.push_back(s->GetRefCount());
  auto* copy = new SolidQv(*solid.get());
  Held<SolidQv> assigned(new SolidQv);
  *assigned.get() = *copy;
  // Released before the comparison, so what remains must be the assigned node's own references and
  // not ones borrowed from the copy.
  copy->Release();
  EXPECT_EQ(assigned->GetShells(), solid->GetShells());
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(solid->GetShells()[i]->GetRefCount(), counts[i] + 1);
}

TEST(SolidQv_Tree, EntityStampsAndPlacementReachTheShells) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  ASSERT_TRUE(solid);
  Held<Entity> entity(new Entity);
  solid->AttachEntity(entity.get());
  std::vector<ShapeQv*> nodes;
  // Faces are listed before shells into the same vector, so nodes.front() is a face. The stamp
  // check below depends on that order.
  solid->ListSubShapes(ShapeType_Face, nodes);
  solid->ListSubShapes(ShapeType_Shell, nodes);
  for (ShapeQv* n : nodes) EXPECT_EQ(n->GetEntity(), entity.get());

  // Init brings the solid's own stamp level with its tree. Changing a face afterwards makes the
  // solid out of date although the solid itself was not touched, and a second Init settles it
  // again.
  solid->Init(nullptr);
  EXPECT_TRUE(solid->IsUpToDate());
  nodes.front()->SetModifiedNow();
  EXPECT_TRUE(solid->IsOutOfDate()) << "a face changed after the solid's Init";
  EXPECT_GE(solid->GetTimeModified(), nodes.front()->GetTimeModified());
  solid->Init(nullptr);
  EXPECT_TRUE(solid->IsUpToDate());

  Frame frame;
  // The box spans x from 0 to 10, so after the shift each vertex must have an x between 100 and
  // 110. A vertex left behind would show an x of 10 or less.
  frame.SetOrigin(SMat(100, 0, 0));
  solid->SetLocation(frame);
  for (TopExp_Explorer ex(solid->Shape(), TopAbs_SHELL); ex.More(); ex.Next())
    EXPECT_TRUE(solid->GetOuterShell()->IsSame(ex.Current())) << "the shell node carries the new placement";
  std::vector<ShapeQv*> vertices;
  solid->ListSubShapes(ShapeType_Vertex, vertices);
  ASSERT_EQ(vertices.size(), 8u);
  for (ShapeQv* v : vertices) {
    SMat p;
    static_cast<VertexQv*>(v)->Get(p);
    EXPECT_GE(p[0], 100.0 - 1e-9) << "every vertex moved";
  }
  // The entity's Held is declared after the solid's and therefore ends first. Detaching here keeps
  // the nodes from pointing at an entity that is already gone.
  solid->AttachEntity(nullptr);
}

TEST(SolidQv_Tree, Ancestors) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  // A second box with the same geometry but its own nodes. It shows that membership is decided by
  // the node and not by an equal shape.
  Held<SolidQv> other(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  ASSERT_TRUE(solid && other);
  ShellQv* shell = solid->GetOuterShell();
  FaceQv* face = shell->GetFaces().front();
  std::vector<ShapeQv*> vertices;
  solid->ListSubShapes(ShapeType_Vertex, vertices);
  struct Row {
    const char* what;
    ShapeQv* node;
    ShapeType_QV type;
    bool inside;
    std::vector<ShapeQv*> listed;
  };
  // The returned flag says whether the node lies below this solid, and the list says which
  // ancestors of the asked type it has. The two can differ: a shell asked for shells is inside,
  // yet the list is empty because a node is not its own ancestor. The solid is not below itself,
  // so it answers false.
  const Row rows[] = {
      {"shell, solid", shell, ShapeType_Solid, true, {solid.get()}},
      {"shell, shell", shell, ShapeType_Shell, true, {}},
      {"face, solid", face, ShapeType_Solid, true, {solid.get()}},
      {"face, shell", face, ShapeType_Shell, true, {shell}},
      {"vertex, solid", vertices.front(), ShapeType_Solid, true, {solid.get()}},
      {"the solid itself", solid.get(), ShapeType_Solid, false, {}},
      {"another tree's shell", other->GetOuterShell(), ShapeType_Solid, false, {}},
      {"another tree's face", other->GetOuterShell()->GetFaces().front(), ShapeType_Shell, false, {}},
      {"null", nullptr, ShapeType_Solid, false, {}},
  };
  for (const Row& r : rows) {
    std::vector<ShapeQv*> out;
    EXPECT_EQ(solid->ListAncestors(r.node, r.type, out), r.inside) << r.what;
    EXPECT_EQ(out, r.listed) << r.what;
  }
  std::vector<ShapeQv*> faces;
  // The vertex is reached through several edges and wires, so the count of three also requires
  // that each face is entered once.
  EXPECT_TRUE(solid->ListAncestors(vertices.front(), ShapeType_Face, faces));
  EXPECT_EQ(faces.size(), 3u) << "a corner of the box lies on three faces";
}

// ---- Queries on the OCCT solid -----------------------------------------------------------------

TEST(SolidQv_Location, InsideOutsideOn) {
  Held<SolidQv> solid(Bare(Box10x20x30()));
  struct Row {
    SMat point;
    PointVsSurfaceLocation_QV location;
  };
  // The last point lies 1e-8 outside the face x = 10. That is within the tolerance of 1e-7, so it
  // counts as on the surface and not as outside.
  for (const Row& r :
       {Row{SMat(5, 10, 15), PointVsSurfaceLocation_Inside}, Row{SMat(20, 0, 0), PointVsSurfaceLocation_Outside},
        Row{SMat(10, 10, 15), PointVsSurfaceLocation_On}, Row{SMat(10 + 1e-8, 10, 15), PointVsSurfaceLocation_On}})
    EXPECT_EQ(solid->GetPointLocation(r.point, 1e-7), r.location) << r.point.ToStdString(8, true);
  Held<SolidQv> hollow(Bare(HollowBox()));
  EXPECT_EQ(hollow->GetPointLocation(SMat(5, 10, 15), 1e-7), PointVsSurfaceLocation_Outside) << "in the cavity";
  // The point (1, 1, 1) is in the wall, between the outer shell at 0 and the cavity that starts at
  // 2.
  EXPECT_EQ(hollow->GetPointLocation(SMat(1, 1, 1), 1e-7), PointVsSurfaceLocation_Inside);
  // A node without a shape has nothing to classify against, so the answer is Undetermined and not
  // Outside.
  Held<SolidQv> empty(new SolidQv);
  EXPECT_EQ(empty->GetPointLocation(SMat(0, 0, 0), 1e-7), PointVsSurfaceLocation_Undetermined);
}

TEST(SolidQv_Projection, TheRayCommand) {
  struct Row {
    const char* what;
    TopoDS_Shape solid;
    Ray ray;
    bool written;  // "Result" and the frame
    bool result;
    SMat origin, x, z;
  };
  const double h = 1.0 / std::sqrt(2.0);
  // The slanted ray (2, 2, 7) loses its z part against the top's normal, leaving (2, 2, 0), which
  // normalises to (h, h, 0). A ray along the normal has nothing left, and (15, 15, 5) is 5 away
  // from both notch faces of the L shape. In those two cases "Result" is not written at all, while
  // from inside the solid it is written as false.
  const Row rows[] = {
      {"above the top, along X", Box10x20x30(), Ray(SMat(5, 10, 40), SMat(1, 0, 0)), true, true, SMat(5, 10, 30),
       SMat(1, 0, 0), SMat(0, 0, 1)},
      {"a slanted ray loses its normal part", Box10x20x30(), Ray(SMat(5, 10, 40), SMat(2, 2, 7)), true, true,
       SMat(5, 10, 30), SMat(h, h, 0), SMat(0, 0, 1)},
      {"beside the side x = 10", Box10x20x30(), Ray(SMat(12, 10, 15), SMat(0, 0, -3)), true, true, SMat(10, 10, 15),
       SMat(0, 0, -1), SMat(1, 0, 0)},
      {"inside: no normal", Box10x20x30(), Ray(SMat(5, 10, 15), SMat(1, 0, 0)), true, false, {}, {}, {}},
      {"along the normal", Box10x20x30(), Ray(SMat(5, 10, 40), SMat(0, 0, -1)), false, false, {}, {}, {}},
      {"two nearest faces", LShape(), Ray(SMat(15, 15, 5), SMat(0, 0, 1)), false, false, {}, {}, {}},
  };
  for (const Row& r : rows) {
    Held<SolidQv> solid(Bare(r.solid));
    // The command projects the ray in place, so each row works on a copy and the table stays as it
    // was.
    Ray ray = r.ray;
    Frame frame;
    // The odd origin is a marker: if a failing row wrote anything to the frame, the exact
    // comparison below would show it.
    frame.SetOrigin(SMat(-7, -7, -7));
    Dictionary d;
    d.SetPointer("Ray", &ray);
    d.SetPointer("FrameResult", &frame);
    ASSERT_TRUE(solid->Execute("GetRayProjection", &d)) << r.what;
    ASSERT_EQ(d.Has("Result"), r.written) << r.what;
    // Both failing kinds end up here. GetBool gives false for a missing key too, which is why the
    // presence of the key is checked separately above.
    if (!r.written || !r.result) {
      EXPECT_FALSE(d.GetBool("Result")) << r.what;
      EXPECT_TRUE(Frame::IsSame(
          frame,
          [] {
            Frame f;
            f.SetOrigin(SMat(-7, -7, -7));
            return f;
          }(),
          0.0))
          << r.what << ": the frame untouched";
      continue;
    }
    EXPECT_TRUE(d.GetBool("Result")) << r.what;
    EXPECT_LT(frame.GetOrigin().Dist(r.origin), 1e-9) << r.what;
    EXPECT_LT(frame.GetAxis(0).Dist(r.x), 1e-9) << r.what << " " << frame.GetAxis(0).ToStdString(6, true);
    EXPECT_LT(frame.GetAxis(2).Dist(r.z), 1e-9) << r.what;
    EXPECT_LT(frame.GetAxis(1).Dist(r.z.Cross(r.x)), 1e-9) << r.what << ": a right-handed frame";
    EXPECT_LT(ray.origin.Dist(r.origin), 1e-9) << r.what << ": the ray is left projected";
    EXPECT_LT(ray.direction.Dist(r.x), 1e-9) << r.what;
  }
}

TEST(SolidQv_Projection, MissingKeysAndTheDirectCall) {
  Held<SolidQv> solid(Bare(Box10x20x30()));
  Ray ray(SMat(5, 10, 40), SMat(1, 0, 0));
  Frame frame;
  Dictionary onlyRay, onlyFrame;
  onlyRay.SetPointer("Ray", &ray);
  onlyFrame.SetPointer("FrameResult", &frame);
  // The cast gives the null the same type as the other two entries, since a braced list in a range
  // for needs a single element type. The command answers true in each case, as it was recognised,
  // but leaves no "Result".
  for (Dictionary* d : {&onlyRay, &onlyFrame, static_cast<Dictionary*>(nullptr)}) {
    EXPECT_TRUE(solid->Execute("GetRayProjection", d));
    if (d) {
      EXPECT_FALSE(d->Has("Result"));
    }
  }
  EXPECT_EQ(ray.origin.Dist(SMat(5, 10, 40)), 0.0) << "nothing projected";

  SMat normal;
  // The direct call moves the ray as the command does and returns the face normal through the
  // pointer. That pointer may be null, as the calls below show.
  ASSERT_TRUE(solid->GetRayProjection(ray, &normal));
  EXPECT_LT(normal.Dist(SMat(0, 0, 1)), 1e-9);
  EXPECT_LT(ray.origin.Dist(SMat(5, 10, 30)), 1e-9);
  Ray far(SMat(15, 15, 5), SMat(0, 0, 1));
  Held<SolidQv> l(Bare(LShape()));
  EXPECT_FALSE(l->GetRayProjection(far, nullptr));
  EXPECT_EQ(far.origin.Dist(SMat(15, 15, 5)), 0.0) << "a failed projection leaves the ray";
  Held<SolidQv> empty(new SolidQv);
  EXPECT_FALSE(empty->GetRayProjection(far, nullptr));
}

// ---- Checks and comparisons --------------------------------------------------------------------

TEST(SolidQv_Validity, TheFirstFailingShellByIndex) {
  Held<SolidQv> empty(new SolidQv);
  // The list is shared by the whole test program, so leftovers from earlier tests would spoil the
  // counts of zero below.
  theState.ClearErrors();
  EXPECT_TRUE(empty->IsValid()) << "no shells";
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_EQ(empty->GetAssemblyShell(false), nullptr);
  EXPECT_EQ(theState.GetErrorCount(), 0);

  Held<SolidQv> valid(qvtest::CreateTree<SolidQv>(HollowBox()));
  ASSERT_TRUE(valid);
  EXPECT_TRUE(valid->IsValid());
  EXPECT_EQ(theState.GetErrorCount(), 0);

  Held<SolidQv> nullShell(qvtest::CreateTree<SolidQv>(HollowBox()));
  // The shell node stays in the solid's list but loses its shape, which gives the message for
  // index 0.
  nullShell->GetShells()[0]->DetachShape();
  Held<SolidQv> missing(qvtest::CreateTree<SolidQv>(HollowBox()));
  TopoDS_Shape& shape = missing->Shape();
  // A finished TShape is locked against changes, and Remove throws unless the free flag is set
  // first. Afterwards the OCCT solid has one shell while the node still lists two, so the shell at
  // index 1 can no longer be found.
  shape.TShape()->Free(true);
  TopoDS_Builder().Remove(shape, missing->GetShells()[1]->Shape());
  // A box whose corner moved after it was built: its faces fail their OCCT check.
  const TopoDS_Shape moved = Box10x20x30();
  BRep_Builder().UpdateVertex(TopoDS::Vertex(TopExp_Explorer(moved, TopAbs_VERTEX).Current()), gp_Pnt(-3, -3, -3),
                              1e-7);
  Held<SolidQv> invalid(qvtest::CreateTree<SolidQv>(moved));
  struct Row {
    SolidQv* solid;
    std::string text;
  };
  for (const Row& r : {Row{nullShell.get(), "Null shape in shell 0"}, Row{missing.get(), "Cant find shape of face 1"},
                       Row{invalid.get(), "Invalid shell 0"}}) {
    theState.ClearErrors();
    EXPECT_FALSE(r.solid->IsValid()) << r.text;
    const std::vector<std::string> errors = qvtest::Errors();
    ASSERT_FALSE(errors.empty()) << r.text;
    // Other messages may come before it, so just the last one is compared with the solid's own
    // text.
    EXPECT_EQ(errors.back(), qvtest::Message(r.text, "Solid", r.solid)) << "one message of the solid, last";
  }
  theState.ClearErrors();
}

TEST(SolidQv_Sameness, ShellByShell) {
  const TopoDS_Shape box = Box10x20x30();
  Held<SolidQv> a(qvtest::CreateTree<SolidQv>(box));
  Held<SolidQv> sameShape(qvtest::CreateTree<SolidQv>(box));
  Held<SolidQv> equalBox(qvtest::CreateTree<SolidQv>(Box10x20x30()));
  // The top lies at 31 instead of 30, far beyond the tolerance of 1e-7.
  Held<SolidQv> longer(qvtest::CreateTree<SolidQv>(BRepPrimAPI_MakeBox(10.0, 20.0, 31.0).Shape()));
  Held<SolidQv> hollow(qvtest::CreateTree<SolidQv>(HollowBox()));
  // This box is equal too, but the node has no shell children. The answer is false because shell
  // nodes are compared, not the OCCT solids.
  Held<SolidQv> noShells(Bare(Box10x20x30()));
  struct Row {
    const char* what;
    const ShapeQv* other;
    bool same;
  };
  const Row rows[] = {
      {"itself", a.get(), true},
      {"the same OCCT solid", sameShape.get(), true},
      {"an equal box", equalBox.get(), true},
      {"a longer box", longer.get(), false},
      {"another shell count", hollow.get(), false},
      {"without shells", noShells.get(), false},
      {"not a solid", a->GetOuterShell(), false},
      {"null", nullptr, false},
  };
  for (const Row& r : rows) EXPECT_EQ(a->IsSameGeometricaly(r.other, 1e-7), r.same) << r.what;
}

// ---- Commands and assemblies -------------------------------------------------------------------

TEST(SolidQv_Commands, EnsureExternalNormalsTurnsAnInsideOutSolid) {
  TopoDS_Solid inverted;
  BRep_Builder().MakeSolid(inverted);
  // With its single shell reversed the normals point inwards and the signed volume is negative.
  // The assertion below makes sure the case really starts inside out.
  BRep_Builder().Add(inverted, ShellOf(Box10x20x30()).Reversed());
  ASSERT_LT(Volume(inverted), 0.0);
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(inverted));
  ASSERT_TRUE(solid);
  const uint64_t stamp = solid->GetTimeModified();
  EXPECT_TRUE(solid->Execute("EnsureExternalNormals", nullptr));
  // The volume of 10 x 20 x 30 is 6000, and its positive sign shows that the normals now point
  // outwards.
  EXPECT_NEAR(Volume(solid->Shape()), 6000.0, 1e-6);
  EXPECT_GT(solid->GetTimeModified(), stamp);

  Held<SolidQv> empty(new SolidQv);
  const uint64_t emptyStamp = empty->GetTimeModified();
  EXPECT_TRUE(empty->Execute("EnsureExternalNormals", nullptr)) << "no shells: nothing to do";
  EXPECT_EQ(empty->GetTimeModified(), emptyStamp);
  Dictionary d;
  EXPECT_TRUE(solid->Execute("GetType", &d)) << "other commands reach the base";
  EXPECT_EQ(d.GetInt("ShapeType_QV"), ShapeType_Solid);
}

TEST(SolidQv_Assembly, TheOuterShellOrAStandaloneAssembly) {
  Held<SolidQv> solid(qvtest::CreateTree<SolidQv>(HollowBox()));
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->GetAssemblyShell(false), solid->GetOuterShell());
  EXPECT_EQ(solid->GetAssemblyShell(true), solid->GetOuterShell()) << "with shells no assembly is made";
  EXPECT_EQ(solid->GetAssembly(), nullptr);

  Held<SolidQv> empty(new SolidQv);
  // The call with false must come first: it shows that nothing is created on a mere query. The
  // call with true then makes an assembly that stays with the node, as a CompSolid, and still
  // returns null because that is not a shell.
  EXPECT_EQ(empty->GetAssemblyShell(false), nullptr);
  EXPECT_EQ(empty->GetAssembly(), nullptr);
  EXPECT_EQ(empty->GetAssemblyShell(true), nullptr) << "a composite solid is no shell";
  EXPECT_EQ(empty->GetAssembly()->GetType(), ShapeType_CompSolid);
  EXPECT_TRUE(empty->OwnsAssembly());

  // AssignShape takes a shell without complaint. The mismatch surfaces when SolidOc() asks for the
  // shape as a solid.
  Held<SolidQv> wrongKind(Bare(ShellOf(Box10x20x30())));
  EXPECT_THROW(wrongKind->SolidOc(), Standard_TypeMismatch);
}
