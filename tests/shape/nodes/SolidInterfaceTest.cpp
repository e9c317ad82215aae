// IBRepSolid_QV on a hollow box: the outer and inner shells, adding, replacing and removing them.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

// A box has exactly one shell, so the explorer already stands on it and Current() needs no More()
// check. The explorer and the box maker are temporaries, but the returned shell shares ownership
// of its geometry and outlives them.
TopoDS_Shell ShellOfBox(const gp_Pnt& corner, double size) {
  return TopoDS::Shell(TopExp_Explorer(BRepPrimAPI_MakeBox(corner, size, size, size).Shape(), TopAbs_SHELL).Current());
}

// A cube of 10 with a cubic hole of 6 in its middle.
TopoDS_Solid HollowBox() {
  TopoDS_Solid solid;
  BRep_Builder b;
  // MakeSolid has to come before Add, because a default TopoDS_Solid is null and can't take
  // children.
  b.MakeSolid(solid);
  // The order matters: the tests expect the shell added first at index 0 as the outer one and the
  // next at index 1 as the inner one.
  b.Add(solid, ShellOfBox(gp_Pnt(0, 0, 0), 10));
  // The hole runs from 2 to 8 on each axis, which leaves a wall of 2 all round. Reversing the
  // shell turns its faces so that the material lies outside the small cube.
  b.Add(solid, ShellOfBox(gp_Pnt(2, 2, 2), 6).Reversed());
  return solid;
}

// Counts in the OCCT shape and not in the node's own list. The tests check both, since an
// operation must keep the two in step.
int OcctShells(const SolidQv* solid) { return ShapeAdaptor::GetCount(solid->Shape(), TopAbs_SHELL); }

// The node behind a shell interface an operation handed out.
ShellQv* NodeOf(const Received<IBRepShell_QV>& shell) { return ShellQv::GetInverse(shell.Get()); }

}  // namespace

TEST(SolidQv_Interface, OuterAndInnerShellsByIndex) {
  Held<SolidQv> solid(CreateTree<SolidQv>(HollowBox()));
  ASSERT_EQ(solid->GetShellsCount(), 2);
  ComPtr<IBRepSolid_QV> iface = Iface<IBRepSolid_QV>(solid.get());

  // Starting at -1 makes an output that is never written fail the check, as neither 0 nor 1 could
  // come from the initial value.
  int inner = -1;
  EXPECT_EQ(iface->GetInnerShellCount(&inner), S_OK);
  EXPECT_EQ(inner, 1);
  Received<IBRepShell_QV> shell;
  ASSERT_EQ(iface->GetInnerShell(0, shell.Out()), S_OK);
  EXPECT_EQ(NodeOf(shell), solid->GetShells()[1]);
  // The index counts inner shells only, from zero. With one inner shell 0 is the sole valid index,
  // so 1 is refused although GetShells() has an entry there.
  for (int i : {-1, 1}) EXPECT_EQ(iface->GetInnerShell(i, shell.Out()), DISP_E_PARAMNOTOPTIONAL) << i;

  // The create flag makes no difference while an outer shell exists: both values hand out the same
  // node.
  for (VARIANT_BOOL create : {VARIANT_FALSE, VARIANT_TRUE}) {
    ASSERT_EQ(iface->GetOuterShell(create, shell.Out()), S_OK);
    EXPECT_EQ(NodeOf(shell), solid->GetOuterShell());
  }
  EXPECT_EQ(iface->GetOuterShell(VARIANT_TRUE, nullptr), S_OK);
  EXPECT_EQ(solid->GetShellsCount(), 2);
}

TEST(SolidQv_Interface, RemoveShellTakesItOutOfTheOcctSolid) {
  Held<SolidQv> solid(CreateTree<SolidQv>(HollowBox()));
  ComPtr<IBRepSolid_QV> iface = Iface<IBRepSolid_QV>(solid.get());
  ComPtr<IBRepShell_QV> foreign = ForeignShape::Make<IBRepShell_QV>();
  EXPECT_EQ(iface->RemoveShell(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->RemoveShell(foreign.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(OcctShells(solid.get()), 2);

  ShellQv* inner = solid->GetShells()[1];
  ComPtr<IBRepShell_QV> innerIface = Iface<IBRepShell_QV>(inner);
  // Taken while innerIface already holds its reference, so the later drop by one can only be the
  // list's. innerIface also keeps the node alive for reading the count after the removal.
  const int32_t count = inner->GetRefCount();
  ASSERT_EQ(iface->RemoveShell(innerIface.Get()), S_OK);
  EXPECT_EQ(OcctShells(solid.get()), 1);
  EXPECT_EQ(solid->GetShellsCount(), 1);
  EXPECT_EQ(inner->GetRefCount(), count - 1);  // the list's reference is given back
  int n = -1;
  iface->GetInnerShellCount(&n);
  EXPECT_EQ(n, 0);
}

TEST(SolidQv_Interface, SetOuterShellHoldsEveryShellOnce) {
  struct Row {
    const char* what;
    int newOuter;  // 0 the outer shell, 1 the inner shell, 2 a shell of another box
    int shells;    // in the list and in the OCCT solid afterwards
  };
  const Row rows[] = {
      {"a new shell replaces the outer one", 2, 2},
      {"the inner shell leaves its place and replaces the outer one", 1, 1},
      {"the outer shell itself changes nothing", 0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Held<SolidQv> solid(CreateTree<SolidQv>(HollowBox()));
    Held<ShellQv> other(CreateTree<ShellQv>(ShellOfBox(gp_Pnt(20, 0, 0), 4)));
    ShellQv* oldOuter = solid->GetOuterShell();
    // The old outer shell may die with the list's reference.
    const TopoDS_Shape oldShape = oldOuter->Shape();
    // The node is picked before the call, because SetOuterShell changes which shell stands at
    // which index.
    ShellQv* shell = r.newOuter == 2 ? other.get() : solid->GetShells()[size_t(r.newOuter)];
    ComPtr<IBRepShell_QV> shellIface = Iface<IBRepShell_QV>(shell);
    const int32_t count = shell->GetRefCount();

    ASSERT_EQ(Iface<IBRepSolid_QV>(solid.get())->SetOuterShell(shellIface.Get()), S_OK);
    EXPECT_EQ(solid->GetOuterShell(), shell);
    // Starting from outer and inner, a new shell gives new and inner, so 2. Moving the inner shell
    // to the front drops the old outer one and leaves just 1.
    EXPECT_EQ(solid->GetShellsCount(), r.shells);
    EXPECT_EQ(OcctShells(solid.get()), r.shells);
    EXPECT_TRUE(ShapeAdaptor::IsChild(solid->Shape(), shell->Shape()));
    // oldOuter may be dangling by now, so only its address is compared and the shape saved earlier
    // is used for the lookup. The row that sets the outer shell again is skipped, as its shape
    // must stay.
    if (shell != oldOuter) {
      EXPECT_FALSE(ShapeAdaptor::IsChild(solid->Shape(), oldShape));
    }
    // One list entry, one reference.
    EXPECT_EQ(shell->GetRefCount(), r.newOuter == 2 ? count + 1 : count);
  }

  Held<SolidQv> solid(CreateTree<SolidQv>(HollowBox()));
  ComPtr<IBRepSolid_QV> iface = Iface<IBRepSolid_QV>(solid.get());
  // A node made by plain new, with no OCCT shell given to it, is refused just like a null pointer,
  // and the solid keeps its two shells.
  Held<ShellQv> empty(new ShellQv);
  EXPECT_EQ(iface->SetOuterShell(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->SetOuterShell(ForeignShape::Make<IBRepShell_QV>().Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->SetOuterShell(Iface<IBRepShell_QV>(empty.get()).Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(solid->GetShellsCount(), 2);
}

TEST(SolidQv_Interface, AddingShells) {
  Held<SolidQv> solid(CreateTree<SolidQv>(HollowBox()));
  ComPtr<IBRepSolid_QV> iface = Iface<IBRepSolid_QV>(solid.get());
  // This cube spans 3 to 4 on each axis and so lies inside the hole, which spans 2 to 8.
  Held<ShellQv> other(CreateTree<ShellQv>(ShellOfBox(gp_Pnt(3, 3, 3), 1)));

  EXPECT_EQ(iface->AddInnerShell(nullptr), DISP_E_PARAMNOTOPTIONAL);
  ASSERT_EQ(iface->AddInnerShell(Iface<IBRepShell_QV>(other.get()).Get()), S_OK);
  EXPECT_EQ(solid->GetShells().back(), other.get());
  EXPECT_EQ(OcctShells(solid.get()), 3);
  // A shell the solid holds already is not added again.
  ASSERT_EQ(iface->AddInnerShell(Iface<IBRepShell_QV>(other.get()).Get()), S_OK);
  EXPECT_EQ(solid->GetShellsCount(), 3);
  EXPECT_EQ(OcctShells(solid.get()), 3);

  Received<IBRepShell_QV> made;
  ASSERT_EQ(iface->AddNewInnerShell(made.Out()), S_OK);
  ShellQv* node = NodeOf(made);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(solid->GetShells().back(), node);
  EXPECT_EQ(node->GetRefCount(), 2);  // the solid's and the caller's
  EXPECT_EQ(OcctShells(solid.get()), 4);
  // Without an output pointer the call still succeeds but adds nothing, so the count stays at 4.
  EXPECT_EQ(iface->AddNewInnerShell(nullptr), S_OK);
  EXPECT_EQ(OcctShells(solid.get()), 4);
}

TEST(SolidQv_Interface, ASolidWithoutShells) {
  Held<SolidQv> bare(new SolidQv);
  ComPtr<IBRepSolid_QV> iface = Iface<IBRepSolid_QV>(bare.get());
  int n = -1;
  EXPECT_EQ(iface->GetInnerShellCount(&n), S_OK);
  EXPECT_EQ(n, 0);
  Received<IBRepShell_QV> shell;
  EXPECT_EQ(iface->GetInnerShell(0, shell.Out()), DISP_E_PARAMNOTOPTIONAL);
  // A missing outer shell is no error when creation isn't asked for: the call succeeds and hands
  // out null.
  ASSERT_EQ(iface->GetOuterShell(VARIANT_FALSE, shell.Out()), S_OK);
  EXPECT_FALSE(shell);
  // Making a shell needs the OCCT solid.
  EXPECT_EQ(iface->GetOuterShell(VARIANT_TRUE, shell.Out()), E_UNEXPECTED);
  EXPECT_EQ(iface->AddNewInnerShell(shell.Out()), E_UNEXPECTED);
  // The failed calls must not leave a shell node behind in the list.
  EXPECT_EQ(bare->GetShellsCount(), 0);

  // Unlike the bare node, this one comes with an OCCT solid that has no shells yet, so an outer
  // shell can be created. The cast relies on the type passed to CreateShape.
  Held<SolidQv> empty(static_cast<SolidQv*>(ShapeQv::CreateShape(ShapeType_Solid)));
  ASSERT_EQ(Iface<IBRepSolid_QV>(empty.get())->GetOuterShell(VARIANT_TRUE, shell.Out()), S_OK);
  EXPECT_EQ(NodeOf(shell), empty->GetOuterShell());
  // The created shell must show up in the OCCT solid as well as in the node's list, once in each.
  EXPECT_EQ(OcctShells(empty.get()), 1);
  EXPECT_EQ(empty->GetShellsCount(), 1);
}
