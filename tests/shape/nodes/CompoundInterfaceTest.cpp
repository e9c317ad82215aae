// IBRepCompound_QV and IBRepCompositeSolid_QV: children by index, adding new ones of a kind (or
// nothing), adding and removing nodes.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(10, 20, 30).Shape(); }

// The box becomes child 0 and the edge child 1. The edge lies at z = 50, above the box's top at z
// = 30, so the two stay apart.
TopoDS_Shape CompoundOfABoxAndAnEdge() {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  b.Add(c, Box());
  b.Add(c, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 50), gp_Pnt(10, 0, 50)).Edge());
  return c;
}

TopoDS_Shape CompSolidOfABox() {
  TopoDS_CompSolid c;
  BRep_Builder b;
  b.MakeCompSolid(c);
  b.Add(c, Box());
  return c;
}

// The direct members of the OCCT shape.
int Members(const ShapeQv* node) {
  int n = 0;
  // The iterator stays on one level: a box counts as 1, whatever lies below it. Set beside the
  // node's own count, this shows whether list and shape changed together.
  for (TopoDS_Iterator it(node->Shape()); it.More(); it.Next()) ++n;
  return n;
}

}  // namespace

TEST(CompoundQv_Interface, ChildrenByIndex) {
  Held<CompoundQv> compound(CreateTree<CompoundQv>(CompoundOfABoxAndAnEdge()));
  ComPtr<IBRepCompound_QV> iface = Iface<IBRepCompound_QV>(compound.get());
  int n = -1;
  EXPECT_EQ(iface->GetCount(&n), S_OK);
  EXPECT_EQ(n, 2);
  Received<IUnknown> child;
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(iface->Get(i, child.Out()), S_OK);
    // GetInverse leads from the interface back to the node, so the comparison is between nodes and
    // does not depend on which interface pointer was handed out.
    EXPECT_EQ(ShapeQv::GetInverse(QueryAs<IBRepShape_QV>(child.Get()).Get()), compound->GetChildren()[size_t(i)]);
  }
  // With two children the valid indices are 0 and 1, so -1 and 2 are the nearest values outside.
  // They give the same error code as a null out pointer.
  for (int i : {-1, 2}) EXPECT_EQ(iface->Get(i, child.Out()), DISP_E_PARAMNOTOPTIONAL) << i;
  EXPECT_EQ(iface->Get(0, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // GetCount is more lenient than Get: a null pointer is accepted.
  EXPECT_EQ(iface->GetCount(nullptr), S_OK);
}

TEST(CompoundQv_Interface, AddNewMakesANodeOfTheKindOrNothing) {
  Held<CompoundQv> compound(CreateTree<CompoundQv>(CompoundOfABoxAndAnEdge()));
  ComPtr<IBRepCompound_QV> iface = Iface<IBRepCompound_QV>(compound.get());
  Received<IUnknown> made;
  // For these type numbers no node is made. Both counts are checked, since a half-finished
  // addition could change the node list or the OCCT shape alone.
  for (int type : {-1, 8, 9, 99}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(iface->AddNew(type, made.Out()), E_UNEXPECTED);
    EXPECT_FALSE(made);
    EXPECT_EQ(compound->GetShapeCount(), 2);
    EXPECT_EQ(Members(compound.get()), 2);
  }
  // With nowhere to return the node, the call succeeds and adds nothing, so no child appears that
  // the caller never heard of.
  EXPECT_EQ(iface->AddNew(ShapeType_Face, nullptr), S_OK);
  EXPECT_EQ(compound->GetShapeCount(), 2);

  ASSERT_EQ(iface->AddNew(ShapeType_Face, made.Out()), S_OK);
  ShapeQv* node = ShapeQv::GetInverse(QueryAs<IBRepShape_QV>(made.Get()).Get());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetType(), ShapeType_Face);
  // The new node goes to the end of the list, and its OCCT shape becomes the third member beside
  // the box and the edge.
  EXPECT_EQ(compound->GetChildren().back(), node);
  EXPECT_EQ(Members(compound.get()), 3);
  // The compound and the caller hold one reference each.
  EXPECT_EQ(node->GetRefCount(), 2);
}

TEST(CompoundQv_Interface, AddAndRemoveNodes) {
  Held<CompoundQv> compound(CreateTree<CompoundQv>(CompoundOfABoxAndAnEdge()));
  ComPtr<IBRepCompound_QV> iface = Iface<IBRepCompound_QV>(compound.get());
  Held<VertexQv> vertex(static_cast<VertexQv*>(ShapeQv::CreateShape(ShapeType_Vertex)));
  ComPtr<IUnknown> v = Iface<IUnknown>(vertex.get());
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  // Null and an object of a foreign class are refused alike, by Add as well as Remove, and the
  // compound keeps its two children.
  for (IUnknown* bad : {static_cast<IUnknown*>(nullptr), foreign.Get()}) {
    EXPECT_EQ(iface->Add(bad), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(iface->Remove(bad), DISP_E_PARAMNOTOPTIONAL);
  }
  EXPECT_EQ(compound->GetShapeCount(), 2);

  ASSERT_EQ(iface->Add(v.Get()), S_OK);
  EXPECT_EQ(compound->GetShapeCount(), 3);
  EXPECT_EQ(Members(compound.get()), 3);
  // The holder and v still refer to the vertex, so it outlives its removal from the compound.
  ASSERT_EQ(iface->Remove(v.Get()), S_OK);
  EXPECT_EQ(compound->GetShapeCount(), 2);
  EXPECT_EQ(Members(compound.get()), 2);
}

TEST(CompositeSolidQv_Interface, SolidsAddedAndRemoved) {
  Held<CompositeSolidQv> composite(CreateTree<CompositeSolidQv>(CompSolidOfABox()));
  ComPtr<IBRepCompositeSolid_QV> iface = Iface<IBRepCompositeSolid_QV>(composite.get());
  int n = -1;
  EXPECT_EQ(iface->GetCount(&n), S_OK);
  EXPECT_EQ(n, 1);
  Received<IUnknown> solid;
  ASSERT_EQ(iface->Get(0, solid.Out()), S_OK);
  EXPECT_EQ(SolidQv::GetInverse(QueryAs<IBRepSolid_QV>(solid.Get()).Get()), composite->GetSolids()[0]);
  // With one solid, index 1 is already past the end.
  for (int i : {-1, 1}) EXPECT_EQ(iface->Get(i, solid.Out()), DISP_E_PARAMNOTOPTIONAL) << i;

  // Only solid nodes are taken.
  Held<VertexQv> vertex(static_cast<VertexQv*>(ShapeQv::CreateShape(ShapeType_Vertex)));
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  for (IUnknown* bad : {static_cast<IUnknown*>(nullptr), foreign.Get(), Iface<IUnknown>(vertex.get()).Get()}) {
    EXPECT_EQ(iface->Add(bad), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(iface->Remove(bad), DISP_E_PARAMNOTOPTIONAL);
  }
  EXPECT_EQ(composite->GetSolids().size(), 1u);

  // As with the compound, a null out pointer is accepted and no solid is added.
  EXPECT_EQ(iface->AddNew(nullptr), S_OK);
  EXPECT_EQ(composite->GetSolids().size(), 1u);
  Received<IUnknown> made;
  ASSERT_EQ(iface->AddNew(made.Out()), S_OK);
  SolidQv* node = SolidQv::GetInverse(QueryAs<IBRepSolid_QV>(made.Get()).Get());
  ASSERT_NE(node, nullptr);
  // The new node comes with an OCCT solid of its own, which is why the composite's shape gains a
  // second member below.
  EXPECT_FALSE(node->IsNull());
  EXPECT_EQ(composite->GetSolids().back(), node);
  EXPECT_EQ(Members(composite.get()), 2);
  // The creation reference went back: the composite solid's and the caller's remain.
  EXPECT_EQ(node->GetRefCount(), 2);

  // Removal goes through the interface that AddNew returned, and both the list and the OCCT shape
  // must fall back to one solid.
  ASSERT_EQ(iface->Remove(made.Get()), S_OK);
  EXPECT_EQ(composite->GetSolids().size(), 1u);
  EXPECT_EQ(Members(composite.get()), 1);
}
