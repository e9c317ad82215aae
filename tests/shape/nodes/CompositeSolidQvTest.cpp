/*
 * Checks that a composite solid node keeps two records in step: its list of solid nodes and the
 * OCCT composite solid it holds. Trees are either built from a whole OCCT shape, with shells and
 * faces below the solids, or put together by hand from an empty composite and solid nodes without
 * children. Reference counts, modification stamps and the global error list serve as evidence, so
 * the order of calls within a test matters. Nodes sit in holders that own one reference, which the
 * expected counts include.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::Held;

namespace {

// The box measures 10 x 20 x 30 and starts at x, so boxes at 0 and 10 touch in the plane x = 10.
// They are built separately and share no OCCT face, edge or vertex there.
TopoDS_Solid BoxAt(double x) { return BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10.0, 20.0, 30.0).Solid(); }

// Solids are added as they are, without gluing touching faces. An empty list gives a valid
// composite solid with no members, which is not the same as a null shape.
TopoDS_CompSolid CompSolidOf(const std::vector<TopoDS_Solid>& solids) {
  TopoDS_CompSolid c;
  BRep_Builder b;
  b.MakeCompSolid(c);
  for (const TopoDS_Solid& s : solids) b.Add(c, s);
  return c;
}

// The composite solid as a member of a compound, as read from a file: frozen.
TopoDS_Shape Frozen(const TopoDS_Shape& s) {
  // Adding a shape to a compound clears its free flag, and TopoDS_Builder refuses to change the
  // members of a shape that is not free. The iterator returns the member in that state.
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  b.Add(c, s);
  return TopoDS_Iterator(c).Value();
}

// Counts in the OCCT shape and not in the node's list, so a test can compare both after a change.
int SolidCount(const TopoDS_Shape& s) {
  int n = 0;
  for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next()) ++n;
  return n;
}

// The node has no shell or face nodes below it, although its shape has them. The creation
// reference passes to the caller, who puts it in a holder.
SolidQv* BareSolid(const TopoDS_Shape& s) {
  auto* node = new SolidQv;
  node->AssignShape(s);
  return node;
}

// The factory's node already holds an empty OCCT composite solid, so solids can be added at once.
// A node made with plain new has no shape, and AddSolid throws on it.
CompositeSolidQv* Empty() { return static_cast<CompositeSolidQv*>(ShapeQv::CreateShape(ShapeType_CompSolid)); }

}  // namespace

// ---- The tree ----------------------------------------------------------------------------------

TEST(CompositeSolidQv_Tree, SolidsWithTheCompositeAsAssembly) {
  const TopoDS_CompSolid shape = CompSolidOf({BoxAt(0), BoxAt(10)});
  Held<CompositeSolidQv> root(qvtest::CreateTree<CompositeSolidQv>(shape));
  ASSERT_TRUE(root);
  ASSERT_EQ(root->GetSolids().size(), 2u);
  TopExp_Explorer ex(shape, TopAbs_SOLID);
  for (SolidQv* s : root->GetSolids()) {
    // The explorer advances together with the node list, so the comparison covers the order of the
    // solids as well as their identity.
    EXPECT_TRUE(s->IsSame(ex.Current()));
    EXPECT_EQ(s->GetAssembly(), root.get()) << "the composite solid is its solids' assembly";
    EXPECT_FALSE(s->OwnsAssembly());
    ex.Next();
  }
  EXPECT_TRUE(root->GetSharedFaces().empty()) << "nothing fills the shared-face list";
  struct Row {
    ShapeType_QV type;
    size_t count;
  };
  // Two boxes with 6 faces and 8 corners each give 12 faces and 16 vertices; shared topology would
  // give fewer. The composite counts itself under its own kind but not as a compound.
  for (const Row& r : {Row{ShapeType_Compound, 0}, Row{ShapeType_CompSolid, 1}, Row{ShapeType_Solid, 2},
                       Row{ShapeType_Face, 12}, Row{ShapeType_Vertex, 16}}) {
    std::vector<ShapeQv*> found;
    root->ListSubShapes(r.type, found);
    EXPECT_EQ(found.size(), r.count) << "type " << r.type;
  }
  std::vector<ShapeQv*> all;
  root->ListSubShapes(ShapeType_All, all);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), root.get());
  EXPECT_EQ(root->GetAssemblyShell(false), nullptr) << "its solids' assembly is no shell";
  qvtest::ReleaseKeepingOnlyTheKeptNodes(root.Detach());
}

// ListAncestors gives two answers: the return value says whether the shape lies below the
// composite, and the vector receives its ancestors of the requested kind. They can differ: a solid
// asked for solids above it is inside, yet nothing is listed.
TEST(CompositeSolidQv_Tree, Ancestors) {
  Held<CompositeSolidQv> root(qvtest::CreateTree<CompositeSolidQv>(CompSolidOf({BoxAt(0), BoxAt(10)})));
  Held<SolidQv> stranger(qvtest::CreateTree<SolidQv>(BoxAt(50)));
  ASSERT_TRUE(root && stranger);
  SolidQv* second = root->GetSolids()[1];
  // The face comes from the second solid, so a search that stopped at the first one would fail the
  // rows for the solid and the shell.
  ShapeQv* face = second->GetOuterShell()->GetFaces().front();
  struct Row {
    const char* what;
    ShapeQv* sub;
    ShapeType_QV type;
    bool inside;
    std::vector<ShapeQv*> listed;
  };
  const Row rows[] = {
      {"a solid, composite", second, ShapeType_CompSolid, true, {root.get()}},
      {"a solid, solid", second, ShapeType_Solid, true, {}},
      {"a face, composite", face, ShapeType_CompSolid, true, {root.get()}},
      {"a face, solid", face, ShapeType_Solid, true, {second}},
      {"a face, shell", face, ShapeType_Shell, true, {second->GetOuterShell()}},
      {"another solid", stranger.get(), ShapeType_CompSolid, false, {}},
      {"the composite itself", root.get(), ShapeType_Compound, false, {}},
      {"null", nullptr, ShapeType_CompSolid, false, {}},
  };
  for (const Row& r : rows) {
    std::vector<ShapeQv*> out;
    EXPECT_EQ(root->ListAncestors(r.sub, r.type, out), r.inside) << r.what;
    EXPECT_EQ(out, r.listed) << r.what;
  }
}

TEST(CompositeSolidQv_Tree, PlacementReachesTheSolids) {
  Held<CompositeSolidQv> root(qvtest::CreateTree<CompositeSolidQv>(CompSolidOf({BoxAt(0), BoxAt(10)})));
  ASSERT_TRUE(root);
  Frame frame;
  frame.SetOrigin(SMat(0, 0, 100));
  root->SetLocation(frame);
  // The explorer is opened after SetLocation and so walks the placed solids. IsSame compares the
  // location as well as the underlying shape, so a node left at its old place would not match.
  TopExp_Explorer ex(root->Shape(), TopAbs_SOLID);
  for (SolidQv* s : root->GetSolids()) {
    ASSERT_TRUE(ex.More());
    EXPECT_TRUE(s->IsSame(ex.Current())) << "each solid carries the placed solid";
    EXPECT_FALSE(s->Shape().Location().IsIdentity());
    EXPECT_TRUE(s->GetOuterShell()->IsSame(TopExp_Explorer(ex.Current(), TopAbs_SHELL).Current()))
        << "and passes it on to its shell";
    ex.Next();
  }
}

TEST(CompositeSolidQv_Tree, CopiesHoldTheirOwnSolidReferences) {
  Held<CompositeSolidQv> root(Empty());
  Held<SolidQv> a(BareSolid(BoxAt(0)));
  root->AddSolid(a.get());
  auto* copy = new CompositeSolidQv(*root.get());
  Held<CompositeSolidQv> assigned(new CompositeSolidQv);
  *assigned.get() = *copy;
  copy->Release();
  EXPECT_EQ(assigned->GetSolids(), root->GetSolids());
  // One reference each belongs to the holder, to root and to the assigned node, and the released
  // copy has given its own back. A copy that took over the list without counting would leave a
  // lower number here.
  EXPECT_EQ(a->GetRefCount(), 3);
}

// ---- Solids ------------------------------------------------------------------------------------

TEST(CompositeSolidQv_Solids, AddRemoveAndRemoveSubShape) {
  // Starting from a frozen shape makes AddSolid and RemoveSolid deal with the cleared free flag;
  // OCCT would otherwise throw on the first change.
  Held<CompositeSolidQv> root(qvtest::CreateTree<CompositeSolidQv>(Frozen(CompSolidOf({}))));
  ASSERT_TRUE(root);
  ASSERT_FALSE(root->Shape().Free());
  Held<SolidQv> a(BareSolid(BoxAt(0))), b(BareSolid(BoxAt(10))), c(BareSolid(BoxAt(20)));

  uint64_t stamp = root->GetTimeModified();
  root->AddSolid(a.get());
  root->AddSolid(b.get());
  root->AddSolid(c.get());
  root->AddSolid(nullptr);
  EXPECT_GT(root->GetTimeModified(), stamp);
  EXPECT_EQ(root->GetSolids(), (std::vector<SolidQv*>{a.get(), b.get(), c.get()}));
  EXPECT_EQ(SolidCount(root->Shape()), 3) << "added to the frozen OCCT composite solid";
  EXPECT_EQ(a->GetRefCount(), 2);

  stamp = root->GetTimeModified();
  root->RemoveSolid(a.get());
  EXPECT_GT(root->GetTimeModified(), stamp);
  EXPECT_EQ(root->GetSolids(), (std::vector<SolidQv*>{b.get(), c.get()}));
  EXPECT_EQ(SolidCount(root->Shape()), 2);
  EXPECT_EQ(a->GetRefCount(), 2) << "RemoveSolid keeps the reference: the remover holds it now";
  // Gives back the reference that RemoveSolid left behind, taking the count from 2 to 1. The
  // holder releases just its own, so the node would leak without this call.
  a->Release();
  stamp = root->GetTimeModified();
  root->RemoveSolid(a.get());
  root->RemoveSolid(nullptr);
  EXPECT_EQ(root->GetTimeModified(), stamp) << "not listed: nothing changes";

  // Unlike RemoveSolid, this call leaves no reference to the remover, so no Release follows it.
  EXPECT_TRUE(root->RemoveSubShape(b.get()));
  EXPECT_EQ(root->GetSolids(), std::vector<SolidQv*>{c.get()});
  EXPECT_EQ(SolidCount(root->Shape()), 1);
  EXPECT_EQ(b->GetRefCount(), 1) << "RemoveSubShape gives the list's reference back";
  EXPECT_FALSE(root->RemoveSubShape(b.get()));
  EXPECT_FALSE(root->RemoveSubShape(nullptr));

  Held<CompositeSolidQv> noShape(new CompositeSolidQv);
  // Without an OCCT composite solid to add to, AddSolid throws, and the list must still be empty
  // afterwards.
  EXPECT_THROW(noShape->AddSolid(a.get()), Standard_NullObject);
  EXPECT_TRUE(noShape->IsEmpty());
  Held<CompositeSolidQv> wrongKind(new CompositeSolidQv);
  // AssignShape accepts a shape of another kind; the mismatch shows up when CompSolidOc asks for
  // the shape as a composite solid.
  wrongKind->AssignShape(BoxAt(0));
  EXPECT_THROW(wrongKind->CompSolidOc(), Standard_TypeMismatch);
}

TEST(CompositeSolidQv_Solids, SamenessAndTheAttributeWalk) {
  const TopoDS_Solid first = BoxAt(0), second = BoxAt(10);
  Held<CompositeSolidQv> a(Empty()), sameSolids(Empty()), fewer(Empty()), other(Empty());
  // s1 and t1 are different nodes over one OCCT solid, as are s2 and t2. The comparison must
  // therefore look at the shapes, since comparing node pointers would call the second row
  // different.
  Held<SolidQv> s1(BareSolid(first)), s2(BareSolid(second)), t1(BareSolid(first)), t2(BareSolid(second)),
      u(BareSolid(BoxAt(40)));
  a->AddSolid(s1.get());
  a->AddSolid(s2.get());
  sameSolids->AddSolid(t1.get());
  sameSolids->AddSolid(t2.get());
  fewer->AddSolid(t1.get());
  other->AddSolid(t1.get());
  other->AddSolid(u.get());
  struct Row {
    const char* what;
    const ShapeQv* with;
    bool same;
  };
  const Row rows[] = {
      {"itself", a.get(), true},
      {"the same OCCT solids", sameSolids.get(), true},
      {"fewer solids", fewer.get(), false},
      {"another solid", other.get(), false},
      {"a solid", s1.get(), false},
      {"null", nullptr, false},
  };
  for (const Row& r : rows) EXPECT_EQ(a->IsSameGeometricaly(r.with, 1e-7), r.same) << r.what;

  Held<CompositeSolidQv> empty(Empty());
  uint64_t stamp = empty->GetTimeModified();
  empty->UpdateOcAttributes();
  EXPECT_EQ(empty->GetTimeModified(), stamp) << "a walk that visits no solid changes nothing";
  stamp = a->GetTimeModified();
  a->UpdateOcAttributes();
  EXPECT_GT(a->GetTimeModified(), stamp);
}

TEST(CompositeSolidQv_Validity, TheFirstFailingSolidByIndex) {
  Held<CompositeSolidQv> valid(Empty()), nullSolid(Empty()), missing(Empty());
  Held<SolidQv> s1(BareSolid(BoxAt(0))), s2(BareSolid(BoxAt(10)));
  valid->AddSolid(s1.get());
  nullSolid->AddSolid(s1.get());
  nullSolid->AddSolid(s2.get());
  // A solid node that lost its shape after it was added.
  Held<SolidQv> lost(BareSolid(BoxAt(20)));
  nullSolid->AddSolid(lost.get());
  // The order counts: the node is added while it still has a shape and loses it afterwards. It is
  // third in the list, after s1 and s2, which is why the message names solid 2.
  lost->DetachShape();
  missing->AddSolid(s1.get());
  missing->AddSolid(s2.get());
  TopoDS_Shape& shape = missing->Shape();
  // Removes the second solid from the OCCT shape directly, past the node. The list still has two
  // entries while the shape holds one member, so the search fails at index 1.
  TopoDS_Builder().Remove(shape, s2->Shape());

  theState.ClearErrors();
  EXPECT_TRUE(valid->IsValid());
  Held<CompositeSolidQv> none(new CompositeSolidQv);
  EXPECT_TRUE(none->IsValid());
  EXPECT_EQ(theState.GetErrorCount(), 0);
  struct Row {
    CompositeSolidQv* composite;
    std::string text;
  };
  for (const Row& r :
       {Row{nullSolid.get(), "Null shape in solid 2"}, Row{missing.get(), "Cant find shape of solid 1"}}) {
    // The error list is global, so it is cleared before each check; otherwise messages of the
    // previous row would be compared too.
    theState.ClearErrors();
    EXPECT_FALSE(r.composite->IsValid()) << r.text;
    EXPECT_EQ(qvtest::Errors(), std::vector<std::string>{qvtest::Message(r.text, "CompSolid", r.composite)});
  }

  // An invalid solid answers for itself: the composite solid adds no message.
  Held<CompositeSolidQv> root(qvtest::CreateTree<CompositeSolidQv>(CompSolidOf({BoxAt(0), BoxAt(10)})));
  ASSERT_TRUE(root);
  SolidQv* second = root->GetSolids()[1];
  // The damage lies two levels down, in the shell of the second solid, so the message must carry
  // that solid and shell index 0.
  second->GetOuterShell()->DetachShape();
  theState.ClearErrors();
  EXPECT_FALSE(root->IsValid());
  EXPECT_EQ(qvtest::Errors(), std::vector<std::string>{qvtest::Message("Null shape in shell 0", "Solid", second)});
  theState.ClearErrors();
}

TEST(CompositeSolidQv_Solids, FindOrCreateSharedFaceMakesAFaceOfTheShell) {
  Held<CompositeSolidQv> composite(Empty());
  Held<ShellQv> shell(new ShellQv);
  // Stored by value, because Current() refers into an explorer that is gone after this statement.
  const TopoDS_Shape face = TopExp_Explorer(BoxAt(0), TopAbs_FACE).Current();
  // The caller owns the returned face node. The shell is declared earlier and so outlives it,
  // which matters because the face has the shell as its assembly.
  Held<FaceQv> made(composite->FindOrCreateSharedFace(face, shell.get()));
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsSame(face));
  EXPECT_EQ(made->GetAssembly(), shell.get());
  EXPECT_EQ(composite->FindFaceIndex(made.get()), -1) << "the shared list stays empty";
  EXPECT_FALSE(composite->RemoveSubShape(made.get()));
}
