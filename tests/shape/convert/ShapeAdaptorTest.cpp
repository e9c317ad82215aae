/*
 * Exercises ShapeAdaptor on small OCCT shapes and one file: making and editing topology, queries,
 * sampling into points and boxes, and conversion to a host surface. Many tests rest on OCCT's
 * sharing: a TopoDS_Shape is a light value with a location and an orientation over a shared
 * TShape, so an edit through one copy is seen through the others. They take a part with FirstOf,
 * edit it and count again through the whole. The surface tests that pass a face map carry it
 * through their conversions and end with ReleaseFaceMap, which frees the faces recorded there.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_FrozenShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/PointArray.h"
#include "host/model/Patch.h"
#include "host/model/SurfaceBase.h"
#include "host/modelext/SurfaceTwAssembler.h"
#include "platform/mfc/core/CMapPtrToPtr.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_ShellAdaptor.h"
#include "tests/support/TestShapes.h"

using namespace QV;

namespace {

// Returns a std::string so that EXPECT_EQ compares the text; two plain char pointers would be
// compared by address.
std::string MessageOf(const Standard_Failure& f) { return f.GetMessageString(); }

// A frame rotated by `angle` about Z, with the given origin.
Frame RotatedFrame(double angle, const SMat& origin) {
  // The axes are the images of X, Y and Z under the rotation, so they stay orthonormal and
  // right-handed for any angle, as a shape location needs.
  Frame f;
  f.SetAxis(0, SMat(std::cos(angle), std::sin(angle), 0.0));
  f.SetAxis(1, SMat(-std::sin(angle), std::cos(angle), 0.0));
  f.SetAxis(2, SMat(0.0, 0.0, 1.0));
  f.SetOrigin(origin);
  return f;
}

gp_Trsf ToTrsf(const Frame& f) {
  gp_Trsf t;
  const SMat &x = f.GetAxis(0), &y = f.GetAxis(1), &z = f.GetAxis(2), &o = f.GetOrigin();
  // SetValues takes the matrix row by row, so the axes end up as columns and the origin as the
  // fourth: the point (1, 0, 0) goes to x + o.
  t.SetValues(x[0], y[0], z[0], o[0], x[1], y[1], z[1], o[1], x[2], y[2], z[2], o[2]);
  return t;
}

// gp_Trsf counts from 1 and has three rows of four values. Comparing the numbers makes two
// transforms equal however they were composed.
bool SameTrsf(const gp_Trsf& a, const gp_Trsf& b, double tol) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      if (std::abs(a.Value(r, c) - b.Value(r, c)) > tol) return false;
  return true;
}

}  // namespace

// ---- Making and editing --------------------------------------------------------------------------

TEST(ShapeAdaptor_MakeShape, EveryKindIsANewEmptyForwardShapeOnTheRightSharedData) {
  // The kinds that have shared data of their own. TopAbs_SHAPE is no real kind and is tried
  // separately at the end.
  const TopAbs_ShapeEnum kinds[] = {TopAbs_COMPOUND, TopAbs_COMPSOLID, TopAbs_SOLID, TopAbs_SHELL,
                                    TopAbs_FACE,     TopAbs_WIRE,      TopAbs_EDGE,  TopAbs_VERTEX};
  for (TopAbs_ShapeEnum kind : kinds) {
    SCOPED_TRACE(int(kind));
    TopoDS_Shape s;
    ShapeAdaptor::MakeShape(kind, s);
    ASSERT_FALSE(s.IsNull());
    EXPECT_EQ(kind, s.ShapeType());
    EXPECT_TRUE(s.Location().IsIdentity());
    EXPECT_EQ(TopAbs_FORWARD, s.Orientation());
    EXPECT_TRUE(ShapeAdaptor::IsEmpty(s));
    // OCCT creates compounds as not orientable, and MakeShape has to keep that flag.
    if (kind == TopAbs_COMPOUND) {
      EXPECT_FALSE(s.TShape()->Orientable());
    }
    // Remaking a shape of its own kind gives new shared data.
    const Handle(TopoDS_TShape) before = s.TShape();
    // The handle in before keeps the old shared data alive, so new data cannot land at the same
    // address and make the comparison fail by chance.
    ShapeAdaptor::MakeShape(kind, s);
    EXPECT_NE(before, s.TShape());
  }
  TopoDS_Shape face, edge, vertex;
  ShapeAdaptor::MakeShape(TopAbs_FACE, face);
  ShapeAdaptor::MakeShape(TopAbs_EDGE, edge);
  ShapeAdaptor::MakeShape(TopAbs_VERTEX, vertex);
  // Tolerances and geometry live in the BRep classes. A face, edge or vertex on plain TopoDS data
  // would have the right kind, yet BRep_Tool and BRep_Builder could not work with it.
  EXPECT_FALSE(Handle(BRep_TFace)::DownCast(face.TShape()).IsNull());
  EXPECT_FALSE(Handle(BRep_TEdge)::DownCast(edge.TShape()).IsNull());
  EXPECT_FALSE(Handle(BRep_TVertex)::DownCast(vertex.TShape()).IsNull());

  TopoDS_Shape any;
  // Asking for TopAbs_SHAPE makes nothing and raises nothing, so a null shape stays null.
  ShapeAdaptor::MakeShape(TopAbs_SHAPE, any);
  EXPECT_TRUE(any.IsNull());
}

// MakeShape casts the shape it is given to the requested kind before it makes anything. A null
// shape passes the cast, a shape of the same kind is remade, and another kind raises with the name
// of the cast as its message.
TEST(ShapeAdaptor_MakeShape, AShapeOfAnotherKindRaisesTheCastsTypeMismatch) {
  const struct {
    TopAbs_ShapeEnum kind;
    const char* message;
  } cases[] = {{TopAbs_COMPOUND, "TopoDS::Compound"}, {TopAbs_COMPSOLID, "TopoDS::CompSolid"},
               {TopAbs_SOLID, "TopoDS::Solid"},       {TopAbs_SHELL, "TopoDS::Shell"},
               {TopAbs_FACE, "TopoDS::Face"},         {TopAbs_WIRE, "TopoDS::Wire"},
               {TopAbs_EDGE, "TopoDS::Edge"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh vertex for each case, so the type check after the catch proves that this very call
    // left it alone.
    TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape();
    try {
      ShapeAdaptor::MakeShape(c.kind, vertex);
      // Without this line a call that raises nothing would pass the test silently.
      ADD_FAILURE() << "no exception";
    } catch (const Standard_TypeMismatch& e) {
      EXPECT_EQ(c.message, MessageOf(e));
    }
    EXPECT_EQ(TopAbs_VERTEX, vertex.ShapeType());
  }
  // The vertex cast needs an argument of another kind, so this case starts from an edge.
  TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Shape();
  try {
    ShapeAdaptor::MakeShape(TopAbs_VERTEX, edge);
    ADD_FAILURE() << "no exception";
  } catch (const Standard_TypeMismatch& e) {
    EXPECT_EQ(std::string("TopoDS::Vertex"), MessageOf(e));
  }
}

TEST(ShapeAdaptor_Edit, AddAndRemoveWorkOnFrozenSharedDataThatEveryCopySees) {
  TopoDS_Shape box = Box10x20x30();
  TopoDS_Shape shell = FirstOf(box, TopAbs_SHELL);
  // OCCT clears the Free flag of a shape's shared data when a builder adds it to a parent. A shell
  // taken out of a solid is therefore frozen.
  ASSERT_FALSE(shell.TShape()->Free());
  // OCCT's builder alone refuses a frozen shell.
  TopoDS_Shape extra = FirstOf(BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1, 1, 1).Shape(), TopAbs_FACE);
  EXPECT_THROW(TopoDS_Builder().Add(shell, extra), TopoDS_FrozenShape);

  ShapeAdaptor::AddChild(shell, extra);
  // OCCT's own Add would leave the new child frozen; after AddChild it can still be edited.
  EXPECT_TRUE(extra.TShape()->Free());
  // Only shell was edited, yet box counts 6 + 1 = 7 faces because both reach the same shared data.
  EXPECT_EQ(7, ShapeAdaptor::GetCount(box, TopAbs_FACE));
  EXPECT_TRUE(ShapeAdaptor::IsChild(box, extra));

  ShapeAdaptor::RemoveSubShape(shell, extra);
  EXPECT_EQ(6, ShapeAdaptor::GetCount(box, TopAbs_FACE));
  EXPECT_FALSE(ShapeAdaptor::IsChild(box, extra));

  // A removal as met from a located, reversed parent.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 5));
  TopoDS_Shape moved = shell.Moved(TopLoc_Location(shift)).Reversed();
  // This face carries the parent's shift and reversal on top of its own placement, while the
  // shared list holds it without them. The removal has to undo both before it can find the entry.
  TopoDS_Shape metFace = FirstOf(moved, TopAbs_FACE);
  ShapeAdaptor::RemoveSubShape(moved, metFace);
  // The shared list loses one of its six faces, so the unmoved box sees five.
  EXPECT_EQ(5, ShapeAdaptor::GetCount(box, TopAbs_FACE));

  TopoDS_Shape nullShape;
  // A null on either side is refused, the parent as well as the child.
  EXPECT_THROW(ShapeAdaptor::AddChild(nullShape, extra), Standard_NullObject);
  EXPECT_THROW(ShapeAdaptor::AddChild(shell, nullShape), Standard_NullObject);
}

// A shape that contained itself, directly or through others, would send an explorer round for
// ever. AddChild therefore looks for the parent's shared data inside the child before it adds
// anything.
TEST(ShapeAdaptor_AddChild, AChildThatIsOrHoldsTheParentIsRefused) {
  // outer holds middle, middle holds inner; each also holds a face of a box.
  BRep_Builder b;
  TopoDS_Compound inner, middle, outer;
  b.MakeCompound(inner);
  b.MakeCompound(middle);
  b.MakeCompound(outer);
  const TopoDS_Shape box = Box10x20x30();
  // Filled from the inside out: once a compound has been added to another, OCCT's builder treats
  // it as frozen and takes no more children for it.
  b.Add(inner, FirstOf(box, TopAbs_FACE));
  b.Add(middle, inner);
  b.Add(outer, middle);
  const TopoDS_Shape solid = FirstOf(box, TopAbs_SOLID);
  TopoDS_Shape shell = FirstOf(box, TopAbs_SHELL);
  // The moved, reversed copy shows that neither location nor orientation may hide a cycle: what
  // counts is the shared data.
  const struct {
    const char* name;
    TopoDS_Shape parent;
    TopoDS_Shape child;
  } refused[] = {
      {"itself", inner, inner},
      {"the compound holding it", inner, middle},
      {"a compound two levels up", inner, outer},
      {"a moved, reversed copy of its holder", inner, outer.Moved(TopLoc_Location(gp_Trsf())).Reversed()},
      {"a solid round the shell", shell, solid},
  };
  for (const auto& c : refused) {
    TopoDS_Shape parent = c.parent;
    // A refused call must leave no trace, neither an extra child nor a Free flag changed to allow
    // the edit.
    const int before = ChildCount(parent);
    const bool wasFree = parent.TShape()->Free();
    // Stops here when accepted: exploring a cycle never ends.
    ASSERT_THROW(ShapeAdaptor::AddChild(parent, c.child), Standard_DomainError) << c.name;
    EXPECT_EQ(before, ChildCount(parent)) << c.name;
    EXPECT_EQ(wasFree, parent.TShape()->Free()) << c.name;
  }
  // The one face at the bottom is still met once, along outer, middle, inner.
  EXPECT_EQ(1, ShapeAdaptor::GetCount(outer, TopAbs_FACE));

  // Sharing is not a cycle: a compound may take what another of its children holds already.
  TopoDS_Shape parent = outer;
  ShapeAdaptor::AddChild(parent, inner);
  // parent was only a copy, but outer sees the addition through the shared data: its children are
  // now middle and inner.
  EXPECT_EQ(2, ChildCount(outer));
  // The explorer meets the same face along both ways, through middle and directly through inner,
  // and counts it twice.
  EXPECT_EQ(2, ShapeAdaptor::GetCount(outer, TopAbs_FACE));
}

// The child's kind is one step below the parent's, such as a wire for a face. The two-argument
// form also hands the new child back.
TEST(ShapeAdaptor_Edit, AddNewChildMakesAChildOfTheChildType) {
  const struct {
    TopAbs_ShapeEnum parent;
    TopAbs_ShapeEnum child;
  } cases[] = {{TopAbs_COMPOUND, TopAbs_COMPSOLID}, {TopAbs_SOLID, TopAbs_SHELL}, {TopAbs_SHELL, TopAbs_FACE},
               {TopAbs_FACE, TopAbs_WIRE},          {TopAbs_WIRE, TopAbs_EDGE},   {TopAbs_EDGE, TopAbs_VERTEX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.parent));
    TopoDS_Shape parent, child;
    ShapeAdaptor::MakeShape(c.parent, parent);
    ShapeAdaptor::AddNewChild(parent, child);
    ASSERT_FALSE(child.IsNull());
    EXPECT_EQ(c.child, child.ShapeType());
    EXPECT_EQ(1, ChildCount(parent));
    // The child has to stay free, so that a caller can go on and fill it with children of its own.
    EXPECT_TRUE(child.TShape()->Free());
    // The form without a result still adds: the parent now has two children.
    ShapeAdaptor::AddNewChild(parent);
    EXPECT_EQ(2, ChildCount(parent));
  }
}

TEST(ShapeAdaptor_Edit, RemoveAllSubShapesEmptiesAFaceAndRefusesOtherChildren) {
  TopoDS_Shape box = Box10x20x30();
  TopoDS_Shape face = FirstOf(box, TopAbs_FACE);
  // A box face has a single wire, so one child is what the call below has to remove.
  ASSERT_EQ(1, ChildCount(face));
  // Children are cast to wires on their way out, which is why a face can be emptied and a shell,
  // whose children are faces, cannot.
  ShapeAdaptor::RemoveAllSubShapes(face);
  EXPECT_TRUE(ShapeAdaptor::IsEmpty(face));
  // The box sees its face without wires.
  EXPECT_EQ(20, ShapeAdaptor::GetCount(box, TopAbs_EDGE));

  TopoDS_Shape shell = FirstOf(box, TopAbs_SHELL);
  try {
    ShapeAdaptor::RemoveAllSubShapes(shell);
    ADD_FAILURE() << "no exception";
  } catch (const Standard_TypeMismatch& e) {
    EXPECT_EQ(std::string("TopoDS::Wire"), MessageOf(e));
  }
  TopoDS_Shape nullShape;
  // A null shape is accepted and stays null; unlike AddChild, nothing is raised.
  ShapeAdaptor::RemoveAllSubShapes(nullShape);
  EXPECT_TRUE(nullShape.IsNull());
}

TEST(ShapeAdaptor_Edit, CloneDropsMeshesAndDeepCopyKeepsThem) {
  TopoDS_Shape box = Box10x20x30();
  // Meshing stores a triangulation in the faces of box itself. That gives the two kinds of copy
  // something to differ in.
  BRepMesh_IncrementalMesh(box, 1.0);
  TopLoc_Location l;
  ASSERT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(FirstOf(box, TopAbs_FACE)), l).IsNull());

  TopoDS_Shape clone = ShapeAdaptor::Clone(box);
  TopoDS_Shape deep;
  ShapeAdaptor::DeepCopy(box, deep);
  for (const TopoDS_Shape* copy : {&clone, &deep}) {
    // Both copies need shared data of their own; otherwise an edit to the copy would reach the
    // source.
    EXPECT_NE(box.TShape(), copy->TShape());
    EXPECT_EQ(6, ShapeAdaptor::GetCount(*copy, TopAbs_FACE));
    Box b;
    // An edge box comes from sampling the 3D curve, so a box that is not empty shows that the
    // curve was copied along with the topology.
    ShapeAdaptor::GetBoundingBox(TopoDS::Edge(FirstOf(*copy, TopAbs_EDGE)), b);
    EXPECT_FALSE(b.IsEmpty());
  }
  // The same question to both copies: the clone's face has lost its mesh, the deep copy's face
  // still has one.
  EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(FirstOf(clone, TopAbs_FACE)), l).IsNull());
  EXPECT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(FirstOf(deep, TopAbs_FACE)), l).IsNull());
}

// ---- Queries -------------------------------------------------------------------------------------

TEST(ShapeAdaptor_Query, ChildTypeIsTheNextLowerKind) {
  EXPECT_EQ(TopAbs_COMPSOLID, ShapeAdaptor::GetChildType(TopAbs_COMPOUND));
  EXPECT_EQ(TopAbs_WIRE, ShapeAdaptor::GetChildType(TopAbs_FACE));
  // Nothing lies below a vertex, so the answer is TopAbs_SHAPE, which also serves for TopAbs_SHAPE
  // itself and for a null shape.
  EXPECT_EQ(TopAbs_SHAPE, ShapeAdaptor::GetChildType(TopAbs_VERTEX));
  EXPECT_EQ(TopAbs_SHAPE, ShapeAdaptor::GetChildType(TopAbs_SHAPE));
  EXPECT_EQ(TopAbs_SHELL, ShapeAdaptor::GetChildType(FirstOf(Box10x20x30(), TopAbs_SOLID)));
  EXPECT_EQ(TopAbs_SHAPE, ShapeAdaptor::GetChildType(TopoDS_Shape()));
}

TEST(ShapeAdaptor_Query, NodeAndSelectionKindsOfOcctKinds) {
  // The conversion keeps the number of each kind, from TopAbs_COMPOUND up to and including
  // TopAbs_SHAPE.
  for (int k = TopAbs_COMPOUND; k <= TopAbs_SHAPE; ++k)
    EXPECT_EQ(int(ShapeAdaptor::OccToShapeType(TopAbs_ShapeEnum(k))), k);
  // Faces, vertices, wires, edges and solids each have a number of their own; the other four kinds
  // share 0.
  struct Row {
    TopAbs_ShapeEnum kind;
    int item;
  } rows[] = {{TopAbs_FACE, 3},  {TopAbs_VERTEX, 1},   {TopAbs_WIRE, 11},     {TopAbs_EDGE, 2}, {TopAbs_SOLID, 12},
              {TopAbs_SHELL, 0}, {TopAbs_COMPOUND, 0}, {TopAbs_COMPSOLID, 0}, {TopAbs_SHAPE, 0}};
  for (const Row& r : rows) EXPECT_EQ(int(ShapeAdaptor::ShapeEnumToSelectionItemType(r.kind)), r.item) << r.kind;
}

// GetCount follows the explorer and meets a shared part once per use: 6 faces with 4 edges give
// 24, and 2 vertices per edge give 48. GetChild numbers distinct parts, 12 edges and 8 vertices,
// so GetCount is no upper limit for its index.
TEST(ShapeAdaptor_Query, CountsEveryOccurrenceWhileChildrenAreDistinct) {
  const TopoDS_Shape box = Box10x20x30();
  const struct {
    TopAbs_ShapeEnum kind;
    int occurrences;
    int distinct;
  } cases[] = {{TopAbs_FACE, 6, 6}, {TopAbs_EDGE, 24, 12}, {TopAbs_VERTEX, 48, 8}, {TopAbs_SHAPE, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(c.occurrences, ShapeAdaptor::GetCount(box, c.kind));
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(box, c.kind, map);
    // OCCT's map counts from 1 and GetChild from 0, so child 0 is map(1). IsEqual includes the
    // orientation, which has to be that of the first occurrence.
    for (int i = 0; i < c.distinct; ++i) EXPECT_TRUE(ShapeAdaptor::GetChild(i, box, c.kind).IsEqual(map(i + 1)));
    // The first index past the end gives a null shape, while a negative index raises.
    EXPECT_TRUE(ShapeAdaptor::GetChild(c.distinct, box, c.kind).IsNull());
  }
  EXPECT_EQ(0, ShapeAdaptor::GetCount(TopoDS_Shape(), TopAbs_FACE));
  EXPECT_THROW(ShapeAdaptor::GetChild(-1, box, TopAbs_FACE), Standard_OutOfRange);
}

TEST(ShapeAdaptor_Query, ChildRefPointsIntoTheParentsSharedData) {
  TopoDS_Shape box = Box10x20x30();
  TopoDS_Shape solid = FirstOf(box, TopAbs_SOLID);
  TopoDS_Shape shell = FirstOf(solid, TopAbs_SHELL);
  // The pointer leads to the entry in the child list of the solid's shared data. It is good only
  // while that data lives and the entry stays in the list. The search goes by the child: with 7 it
  // finds the same entry as with 0 further down.
  TopoDS_Shape* ref = ShapeAdaptor::GetChildRef(solid, shell, 7);
  ASSERT_NE(nullptr, ref);
  EXPECT_EQ(shell.TShape(), ref->TShape());
  // Writing through the pointer changes the entry that every copy of the solid explores.
  const TopAbs_Orientation before = FirstOf(box, TopAbs_SHELL).Orientation();
  ref->Reverse();
  EXPECT_EQ(TopAbs::Reverse(before), FirstOf(box, TopAbs_SHELL).Orientation());

  // A located parent: the child as exploration meets it.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1, 2, 3));
  TopoDS_Shape moved = solid.Moved(TopLoc_Location(shift));
  // The child met in moved has the parent's shift added. Taking that off again leads to the very
  // same list entry, hence the same pointer.
  EXPECT_EQ(ref, ShapeAdaptor::GetChildRef(moved, FirstOf(moved, TopAbs_SHELL), 0));

  TopoDS_Shape otherShell = FirstOf(Box10x20x30(), TopAbs_SHELL);
  EXPECT_EQ(nullptr, ShapeAdaptor::GetChildRef(solid, otherShell, 0));
  // The shared data matches but the child's own location does not, so it is no entry of this
  // solid.
  EXPECT_EQ(nullptr, ShapeAdaptor::GetChildRef(solid, shell.Moved(TopLoc_Location(shift)), 0));
  EXPECT_EQ(nullptr, ShapeAdaptor::GetChildRef(TopoDS_Shape(), shell, 0));
  EXPECT_EQ(nullptr, ShapeAdaptor::GetChildRef(solid, TopoDS_Shape(), 0));
}

TEST(ShapeAdaptor_Query, IsChildOfCompoundsIsDirectOtherwiseByExploration) {
  BRep_Builder b;
  TopoDS_Compound outer, inner, nested;
  b.MakeCompound(outer);
  b.MakeCompound(inner);
  b.MakeCompound(nested);
  // Each compound gets its content before it goes into the next one, since adding it freezes it
  // for OCCT's builder.
  b.Add(nested, BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 0)).Shape());
  b.Add(inner, nested);
  b.Add(outer, inner);
  EXPECT_TRUE(ShapeAdaptor::IsChild(outer, inner));
  EXPECT_FALSE(ShapeAdaptor::IsChild(outer, nested));  // a grandchild

  const TopoDS_Shape box = Box10x20x30();
  // The edge lies several levels down and is still found: for a parent that is no compound the
  // whole tree is searched.
  EXPECT_TRUE(ShapeAdaptor::IsChild(box, FirstOf(box, TopAbs_EDGE)));
  // Orientation plays no part in the match, whereas an equal-looking edge of another box fails
  // because its shared data differs.
  EXPECT_TRUE(ShapeAdaptor::IsChild(box, FirstOf(box, TopAbs_EDGE).Reversed()));
  EXPECT_FALSE(ShapeAdaptor::IsChild(box, FirstOf(Box10x20x30(), TopAbs_EDGE)));
  EXPECT_FALSE(ShapeAdaptor::IsChild(box, TopoDS_Shape()));
  EXPECT_FALSE(ShapeAdaptor::IsChild(TopoDS_Shape(), box));
}

TEST(ShapeAdaptor_Query, FindEdgeAndFindParentFace) {
  // The last argument closes the polygon, so three points give three edges.
  const TopoDS_Wire wire = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), true).Wire();
  const TopoDS_Edge inWire = TopoDS::Edge(FirstOf(wire, TopAbs_EDGE));
  TopoDS_Edge found;
  // The edge is looked up reversed on purpose: the search ignores orientation and hands back the
  // wire's own occurrence.
  ASSERT_TRUE(ShapeAdaptor::FindEdge(wire, TopoDS::Edge(inWire.Reversed()), found));
  EXPECT_TRUE(found.IsEqual(inWire));  // with its orientation in the wire
  // Equal end points are not enough; a newly built edge has other shared data and is not found.
  EXPECT_FALSE(ShapeAdaptor::FindEdge(wire, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge(), found));

  const TopoDS_Shape box = Box10x20x30();
  const TopoDS_Shape edge = FirstOf(box, TopAbs_EDGE);
  // Two faces of the box share this edge. The test accepts either one and only asks that the
  // result holds the edge.
  const TopoDS_Face parent = ShapeAdaptor::FindParentFace(box, edge);
  ASSERT_FALSE(parent.IsNull());
  EXPECT_TRUE(ShapeAdaptor::IsChild(parent, edge));
  // A vertex that belongs to another box has no parent here, which is told by a null face and not
  // by an exception.
  EXPECT_TRUE(ShapeAdaptor::FindParentFace(box, FirstOf(Box10x20x30(), TopAbs_VERTEX)).IsNull());
  EXPECT_TRUE(ShapeAdaptor::FindParentFace(box, TopoDS_Shape()).IsNull());
}

TEST(ShapeAdaptor_Query, SamenessOfSharedDataAndLocations) {
  const TopoDS_Shape box = Box10x20x30();
  gp_Trsf a, b;
  a.SetTranslation(gp_Vec(1, 0, 0));
  b.SetTranslation(gp_Vec(2, 0, 0));
  // The same placement by two different chains of location data.
  const TopoDS_Shape twice = box.Moved(TopLoc_Location(a)).Moved(TopLoc_Location(a));
  // Two shifts by 1 and one shift by 2 put the box in the same place, but OCCT compares locations
  // by their chain of data and finds them different.
  const TopoDS_Shape once = box.Moved(TopLoc_Location(b));
  EXPECT_FALSE(ShapeAdaptor::IsSame(twice, once));
  EXPECT_FALSE(ShapeAdaptor::IsSame2(twice, once, false));
  // With true, IsSame2 compares the resulting transforms, so 1 + 1 matches 2.
  EXPECT_TRUE(ShapeAdaptor::IsSame2(twice, once, true));
  EXPECT_TRUE(ShapeAdaptor::IsSame(box, box.Reversed()));
  EXPECT_TRUE(ShapeAdaptor::IsSame2(box, box.Reversed(), false));
  gp_Trsf nearly;
  // A shift of 1e-7 already counts as a difference, so the tolerance of the comparison has to be
  // finer than that.
  nearly.SetTranslation(gp_Vec(2 + 1e-7, 0, 0));
  EXPECT_FALSE(ShapeAdaptor::IsSame2(twice, box.Moved(TopLoc_Location(nearly)), true));
  // Even with the transforms compared, two separately built boxes are not the same: the shared
  // data is checked as well.
  EXPECT_FALSE(ShapeAdaptor::IsSame2(box, Box10x20x30(), true));

  EXPECT_TRUE(ShapeAdaptor::IsSameGeometry(box, FirstOf(BRepPrimAPI_MakeSphere(3).Shape(), TopAbs_FACE), 0.0));
  EXPECT_FALSE(ShapeAdaptor::IsSameGeometry(box, TopoDS_Shape(), 1.0));
}

TEST(ShapeAdaptor_Query, LocationsFromAndToFrames) {
  const Frame f = RotatedFrame(0.5, SMat(1, 2, 3));
  gp_Trsf l;
  l.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.3);
  // SetTranslationPart keeps the rotation set just before; SetTranslation would reset it to none.
  l.SetTranslationPart(gp_Vec(4, 5, 6));
  const TopoDS_Shape located = Box10x20x30().Located(TopLoc_Location(l));

  const TopoDS_Shape global = ShapeAdaptor::ToGlobal(f, located);
  // Only the location is new; the result still shares its topology with the argument.
  EXPECT_EQ(located.TShape(), global.TShape());
  EXPECT_TRUE(SameTrsf(ToTrsf(f), global.Location().Transformation(), 1e-12));  // F, not F * L

  const TopoDS_Shape local = ShapeAdaptor::ToLocal(f, located);
  // Here the shape's own location stays in the product: the inverse of F is applied after L. With
  // mere translations, F by 1 and L by 4, the result would be a shift by 3.
  gp_Trsf expected = ToTrsf(f).Inverted() * l;
  EXPECT_TRUE(SameTrsf(expected, local.Location().Transformation(), 1e-12));

  TopoDS_Shape target = located;
  ShapeAdaptor::SetShapeLocation(f, target);
  Frame back;
  ShapeAdaptor::GetShapeLocation(target, back);
  EXPECT_TRUE(Frame::IsSame(f, back, 1e-12));
  // back still holds the earlier frame, so this also shows that a shape without a location
  // overwrites it with an exact identity.
  ShapeAdaptor::GetShapeLocation(Box10x20x30(), back);
  EXPECT_TRUE(back.IsIdentity(0.0));

  // A mirrored frame is no valid location.
  Frame mirrored;
  // Turning Z alone gives the axes a determinant of 1 * 1 * -1 = -1. OCCT takes only rigid motions
  // without mirroring as locations.
  mirrored.SetAxis(2, SMat(0, 0, -1));
  EXPECT_THROW(ShapeAdaptor::SetShapeLocation(mirrored, target), Standard_DomainError);
  EXPECT_THROW(ShapeAdaptor::ToGlobal(mirrored, located), Standard_DomainError);
}

TEST(ShapeAdaptor_Query, ToleranceOfVerticesEdgesAndFacesOnly) {
  const TopoDS_Shape box = Box10x20x30();
  BRep_Builder b;
  TopoDS_Vertex v = TopoDS::Vertex(FirstOf(box, TopAbs_VERTEX));
  TopoDS_Edge e = TopoDS::Edge(FirstOf(box, TopAbs_EDGE));
  TopoDS_Face f = TopoDS::Face(FirstOf(box, TopAbs_FACE));
  // UpdateVertex and UpdateEdge only ever raise a tolerance; these values lie far above the ones a
  // new box has, so they take effect. Three different values would reveal a mix-up of the kinds.
  b.UpdateVertex(v, 0.5);
  b.UpdateEdge(e, 0.25);
  b.UpdateFace(f, 0.125);
  EXPECT_DOUBLE_EQ(0.5, ShapeAdaptor::GetTolerance(v));
  EXPECT_DOUBLE_EQ(0.25, ShapeAdaptor::GetTolerance(e));
  EXPECT_DOUBLE_EQ(0.125, ShapeAdaptor::GetTolerance(f));
  // Shells and wires store no tolerance of their own, so they and a null shape get the fixed
  // 0.001.
  EXPECT_DOUBLE_EQ(0.001, ShapeAdaptor::GetTolerance(FirstOf(box, TopAbs_SHELL)));
  EXPECT_DOUBLE_EQ(0.001, ShapeAdaptor::GetTolerance(FirstOf(box, TopAbs_WIRE)));
  EXPECT_DOUBLE_EQ(0.001, ShapeAdaptor::GetTolerance(TopoDS_Shape()));
}

TEST(ShapeAdaptor_Query, CheckStatusNames) {
  // A known status is written as the prefix and its name. Status 0 and the two values beyond the
  // ends, -1 and 37, give the bare prefix.
  const struct {
    int status;
    const char* text;
  } cases[] = {{0, "BRepCheck_"},           {1, "BRepCheck_InvalidPointOnCurve"},
               {13, "BRepCheck_FreeEdge"},  {30, "BRepCheck_SubshapeNotInShape"},
               {36, "BRepCheck_CheckFail"}, {37, "BRepCheck_"},
               {-1, "BRepCheck_"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.text, ShapeAdaptor::BRepCheck_Status_ToString(BRepCheck_Status(c.status))) << c.status;
}

// ---- Points, boxes and sampling ------------------------------------------------------------------

TEST(ShapeAdaptor_Points, EdgePointsFollowTheLocatedCurve) {
  gp_Trsf shift;
  // The curve itself lies at z = 0; points at z = 7 prove that the edge's location was applied.
  shift.SetTranslation(gp_Vec(0, 0, 7));
  const TopoDS_Edge edge =
      TopoDS::Edge(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)).Edge().Moved(TopLoc_Location(shift)));
  PointArray points;
  points.Add(9, 9, 9);
  ShapeAdaptor::ToPointArray(edge, points);
  // More than two, because one point was there before and a line needs at least its two ends.
  ASSERT_GT(points.GetSize(), 2);
  EXPECT_EQ(9.0, points[0][0]);  // appended after what was there
  for (int i = 1; i < points.GetSize(); ++i) {
    EXPECT_NEAR(7.0, points[i][2], 1e-12);
    EXPECT_LE(points[i][0], 4.0 + 1e-12);
  }
  Box box;
  ShapeAdaptor::GetBoundingBox(edge, box);
  EXPECT_NEAR(0.0, box.GetLower(0), 1e-12);
  EXPECT_NEAR(4.0, box.GetUpper(0), 1e-12);

  // No 3D curve: nothing.
  TopoDS_Edge bare;
  // This edge has shared data but no curve. It must be skipped just as quietly as the null edge
  // after it.
  BRep_Builder().MakeEdge(bare);
  PointArray none;
  ShapeAdaptor::ToPointArray(bare, none);
  ShapeAdaptor::ToPointArray(TopoDS_Edge(), none);
  EXPECT_EQ(0, none.GetSize());
}

// SampleWire returns one array of coordinates per edge, with the matching point counts in sizes.
// All of it belongs to the caller, who frees each inner array, then the outer one and sizes, with
// delete[].
TEST(ShapeAdaptor_Sampling, SampleWireSamplesEveryEdgeInOrder) {
  const TopoDS_Wire wire =
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0), gp_Pnt(3, 4, 0), gp_Pnt(0, 4, 0), true).Wire();
  // Start values that no result can have, so an output left unwritten would show.
  int nEdges = -1, total = -1;
  int* sizes = nullptr;
  double length = 0.0;
  double** samples = ShapeAdaptor::SampleWire(wire, 0.01, nEdges, sizes, total, &length);
  ASSERT_NE(nullptr, samples);
  ASSERT_EQ(4, nEdges);
  int sum = 0;
  // The corner at which each edge begins, in the order of the polygon. Samples in another order or
  // running backwards would start elsewhere.
  const double firsts[4][2] = {{0, 0}, {3, 0}, {3, 4}, {0, 4}};
  for (int k = 0; k < nEdges; ++k) {
    ASSERT_GE(sizes[k], 2);
    sum += sizes[k];
    EXPECT_NEAR(firsts[k][0], samples[k][0], 1e-12);
    EXPECT_NEAR(firsts[k][1], samples[k][1], 1e-12);
    delete[] samples[k];
  }
  EXPECT_EQ(sum, total);
  // The length is summed over the edges: 3 + 4 + 3 + 4 = 14.
  EXPECT_NEAR(14.0, length, 1e-9);
  delete[] samples;
  delete[] sizes;

  // An empty wire: empty arrays and nothing counted.
  TopoDS_Wire empty;
  BRep_Builder().MakeWire(empty);
  // The outputs are overwritten, so the arrays of the first call had to be freed before. The
  // length is optional, and null skips it.
  samples = ShapeAdaptor::SampleWire(empty, 0.01, nEdges, sizes, total, nullptr);
  EXPECT_EQ(0, nEdges);
  EXPECT_EQ(0, total);
  delete[] samples;
  delete[] sizes;
}

TEST(ShapeAdaptor_Points, ShapePointsAreVerticesThenEdgesThenBoundedFaces) {
  const TopoDS_Shape box = Box10x20x30();
  PointArray points;
  ShapeAdaptor::ToPointArray(box, points);
  int edgePoints = 0;
  // Sums per occurrence, as the shape overload does: an edge shared by two faces is met and
  // sampled twice.
  for (TopExp_Explorer ex(box, TopAbs_EDGE); ex.More(); ex.Next()) {
    PointArray one;
    ShapeAdaptor::ToPointArray(TopoDS::Edge(ex.Current()), one);
    edgePoints += one.GetSize();
  }
  ASSERT_GT(edgePoints, 24);
  // 48 vertex occurrences, the edge samples, and no face points: faces on planes are infinite.
  ASSERT_EQ(48 + edgePoints, points.GetSize());
  int i = 0;
  // The first 48 points have to be the vertices in the explorer's order, compared without any
  // tolerance.
  for (TopExp_Explorer ex(box, TopAbs_VERTEX); ex.More(); ex.Next(), ++i) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(ex.Current()));
    EXPECT_TRUE(SMat::IsSame(SMat(p.X(), p.Y(), p.Z()), points[i], 0.0));
  }
  Box bounds;
  // The bounds come from the sampled points. A box from BRepBndLib would be widened by the shape's
  // tolerance and miss this 1e-12.
  ShapeAdaptor::GetBoundingBox(box, bounds);
  const double lower[3] = {0, 0, 0}, upper[3] = {10, 20, 30};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(lower[axis], bounds.GetLower(axis), 1e-12);
    EXPECT_NEAR(upper[axis], bounds.GetUpper(axis), 1e-12);
  }

  // Bounded faces add their 7 x 7 grid; a vertex adds only itself.
  for (const TopoDS_Shape& round : {BRepPrimAPI_MakeSphere(2.0).Shape(), BRepPrimAPI_MakeTorus(5.0, 1.0).Shape()}) {
    // edges grows over all calls of the loop, since each call appends. The sphere and the torus
    // have one face each, so a single grid of 7 * 7 = 49 points is expected on top.
    PointArray all, edges;
    ShapeAdaptor::ToPointArray(round, all);
    for (TopExp_Explorer ex(round, TopAbs_EDGE); ex.More(); ex.Next())
      ShapeAdaptor::ToPointArray(TopoDS::Edge(ex.Current()), edges);
    EXPECT_EQ(ShapeAdaptor::GetCount(round, TopAbs_VERTEX) + edges.GetSize() + 49, all.GetSize());
  }
  PointArray one;
  ShapeAdaptor::ToPointArray(FirstOf(box, TopAbs_VERTEX), one);
  EXPECT_EQ(1, one.GetSize());
  // A null shape adds nothing and clears nothing, so the one point stays.
  ShapeAdaptor::ToPointArray(TopoDS_Shape(), one);
  EXPECT_EQ(1, one.GetSize());
}

// The decision is made on the underlying surface and not on the trimmed face. A plane has no end,
// nor has a cylinder along its axis, so such a face yields neither a box nor points.
TEST(ShapeAdaptor_Points, FaceBoxesOnlyForBoundedSurfaces) {
  const TopoDS_Shape planeFace = FirstOf(Box10x20x30(), TopAbs_FACE);
  const TopoDS_Shape cylinderFace = FirstOf(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape(), TopAbs_FACE);
  for (const TopoDS_Shape* face : {&planeFace, &cylinderFace}) {
    Box box;
    // A point put in beforehand shows that a refused face leaves the box as it was: it still runs
    // from 1 to 1.
    box.Include(SMat(1, 1, 1));
    EXPECT_FALSE(ShapeAdaptor::GetBoundingBox(TopoDS::Face(*face), box));
    EXPECT_EQ(1.0, box.GetLower(0));
    EXPECT_EQ(1.0, box.GetUpper(2));
    PointArray points;
    ShapeAdaptor::ToPointArray(TopoDS::Face(*face), points);
    EXPECT_EQ(0, points.GetSize());
  }
  Box untouched;
  EXPECT_FALSE(ShapeAdaptor::GetBoundingBox(TopoDS_Face(), untouched));
  EXPECT_TRUE(untouched.IsEmpty());

  const TopoDS_Face sphereFace = TopoDS::Face(FirstOf(BRepPrimAPI_MakeSphere(3.0).Shape(), TopAbs_FACE));
  Box box;
  // Seven steps over the full turn are 60 degrees apart and hit x = 3 and x = -3 exactly, but in y
  // they reach only 3 * sin 60 = 2.598. That is why the checks cover x and z and leave y out.
  ASSERT_TRUE(ShapeAdaptor::GetBoundingBox(sphereFace, box));
  // The grid runs over both poles and through (+-3, 0, 0).
  EXPECT_NEAR(-3.0, box.GetLower(0), 1e-9);
  EXPECT_NEAR(3.0, box.GetUpper(0), 1e-9);
  EXPECT_NEAR(-3.0, box.GetLower(2), 1e-9);
  EXPECT_NEAR(3.0, box.GetUpper(2), 1e-9);
}

// ---- Host surface --------------------------------------------------------------------------------

namespace {

// GetNextAssoc moves pos on and sets it to null after the last entry, which ends the loop. The
// values are the recorded faces, the keys their patches.
std::vector<void*> MapValues(const CMapPtrToPtr& map) {
  std::vector<void*> out;
  POSITION pos = map.GetStartPosition();
  while (pos != nullptr) {
    void *key = nullptr, *value = nullptr;
    map.GetNextAssoc(pos, key, value);
    out.push_back(value);
  }
  return out;
}

// IsEqual asks for the same shared data, location and orientation, so a face of an equal box or a
// turned copy does not pass.
bool IsFaceOf(const TopoDS_Shape& shape, const TopoDS_Face& face) {
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next())
    if (ex.Current().IsEqual(face)) return true;
  return false;
}

}  // namespace

TEST(ShapeAdaptor_Surface, OnePatchPerFaceAndFacesThatOutliveTheCall) {
  TopoDS_Shape box = Box10x20x30();
  SurfaceBase target;
  // If this patch survived, the count below would be 7 and not 6.
  target.AddPatch(new Patch);  // emptied first
  CMapPtrToPtr faceMap;
  // Meshes the shape it is given: the triangulations checked below are found on the caller's own
  // box.
  ShapeAdaptor::ShapeToSurfaceTW(box, 0.5, target, &faceMap);
  EXPECT_EQ(6, target.GetPatchCount());
  EXPECT_EQ(1, target.GetCopyAttributesCount());
  EXPECT_TRUE(target.IsValidOrientation());
  // A positive signed volume means that the patches face outward.
  EXPECT_GT(target.GetSignedVolume(), 0.0);
  TopLoc_Location l;
  for (TopExp_Explorer ex(box, TopAbs_FACE); ex.More(); ex.Next())
    EXPECT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(ex.Current()), l).IsNull());

  ASSERT_EQ(6, faceMap.GetCount());
  for (int i = 0; i < target.GetPatchCount(); ++i) {
    void* face = nullptr;
    // The map goes from the patch pointer to a TopoDS_Face pointer, both stored as void*, so the
    // cast below relies on this order of key and value.
    ASSERT_TRUE(faceMap.Lookup(target.GetPatch(i), face));
    EXPECT_TRUE(IsFaceOf(box, *static_cast<TopoDS_Face*>(face)));
  }
  std::vector<void*> first = MapValues(faceMap);

  // A second conversion with the same map keeps the faces of the first readable.
  SurfaceBase other;
  // The sphere adds its single face to the six of the box, giving 7 entries.
  ShapeAdaptor::ShapeToSurfaceTW(BRepPrimAPI_MakeSphere(2.0).Shape(), 0.5, other, &faceMap);
  EXPECT_EQ(7, faceMap.GetCount());
  // Reads through the old pointers: they stay valid across conversions, until ReleaseFaceMap frees
  // the faces.
  for (void* face : first) EXPECT_EQ(TopAbs_FACE, static_cast<TopoDS_Face*>(face)->ShapeType());

  int foreign = 0;
  // An entry that no conversion made. The release has to take out its own seven and leave this
  // one, whose value is the address of a local int and must never be deleted.
  faceMap.SetAt(&foreign, &foreign);
  ShapeAdaptor::ReleaseFaceMap(&faceMap);
  ASSERT_EQ(1, faceMap.GetCount());
  void* kept = nullptr;
  EXPECT_TRUE(faceMap.Lookup(&foreign, kept));
  // A second release finds nothing of its own and does no harm, so callers may repeat it.
  ShapeAdaptor::ReleaseFaceMap(&faceMap);  // nothing kept any more
  EXPECT_EQ(1, faceMap.GetCount());
}

TEST(ShapeAdaptor_Surface, InvertedShapesComeOutTurnedOutward) {
  TopoDS_Shape inverted = BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape();
  // Turns the box inside out; taken over as it is, it would give a signed volume of -8.
  TopoDS_ShellAdaptor::SwapSides(inverted);
  SurfaceBase target;
  ShapeAdaptor::ShapeToSurfaceTW(inverted, 0.5, target, nullptr);
  EXPECT_EQ(6, target.GetPatchCount());
  EXPECT_TRUE(target.IsValidOrientation());
  // The size has to be right as well as the sign: 2 * 2 * 2 = 8.
  EXPECT_NEAR(8.0, target.GetSignedVolume(), 1e-9);
}

TEST(ShapeAdaptor_Surface, AFailingAssemblyLeavesTheTargetAsItWas) {
  SurfaceBase target;
  ShapeAdaptor::ShapeToSurfaceTW(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), 0.5, target, nullptr);
  ASSERT_EQ(6, target.GetPatchCount());
  // Arms a failure for the next assembly only. The counter is shared by the whole program, so the
  // call below has to use it up or a later test would fail instead.
  SurfaceTwAssembler::FailNextAssemblies(1);
  EXPECT_THROW(ShapeAdaptor::ShapeToSurfaceTW(BRepPrimAPI_MakeSphere(1.0).Shape(), 0.5, target, nullptr),
               std::runtime_error);
  EXPECT_EQ(0, SurfaceTwAssembler::GetPendingFailures());
  // The target still has the six patches of the box, not none and not the single one of the
  // sphere. It may be emptied only once the new assembly has succeeded.
  EXPECT_EQ(6, target.GetPatchCount());
}

// The map is keyed by patch address. Entries for patches that vanish with a failed assembly would
// leave keys pointing at freed memory, so faces may be recorded only after it has succeeded.
TEST(ShapeAdaptor_ShapeToSurfaceTW, AFailingAssemblyRecordsNoDeletedPatch) {
  // The face map of an earlier conversion stays; the failing one adds nothing to it.
  CMapPtrToPtr faceMap;
  SurfaceBase earlier;
  ShapeAdaptor::ShapeToSurfaceTW(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), 0.5, earlier, &faceMap);
  ASSERT_EQ(6, faceMap.GetCount());
  SurfaceTwAssembler::FailNextAssemblies(1);
  SurfaceBase target;
  EXPECT_THROW(ShapeAdaptor::ShapeToSurfaceTW(BRepPrimAPI_MakeSphere(1.0).Shape(), 0.5, target, &faceMap),
               std::runtime_error);
  EXPECT_EQ(6, faceMap.GetCount());
  for (int i = 0; i < earlier.GetPatchCount(); ++i) {
    void* face = nullptr;
    // The count alone could hide a swap of entries, so each patch of the first conversion is
    // looked up again.
    EXPECT_TRUE(faceMap.Lookup(earlier.GetPatch(i), face));
  }
  // The six faces of the first conversion are still known to the release after the failure in
  // between.
  ShapeAdaptor::ReleaseFaceMap(&faceMap);
  EXPECT_EQ(0, faceMap.GetCount());
}

TEST(ShapeAdaptor_Surface, ARealFileBecomesOnePatchPerFace) {
  TopoDS_Shape shape;
  BRep_Builder b;
  // The path is joined by the compiler, so QV_OCCT_DATA_DIR has to be a string literal.
  ASSERT_TRUE(BRepTools::Read(shape, QV_OCCT_DATA_DIR "/occ/Motor-c.brep", b));
  SurfaceBase target;
  CMapPtrToPtr faceMap;
  ShapeAdaptor::ShapeToSurfaceTW(shape, 1.0, target, &faceMap);
  // GetCount counts occurrences, so a face used twice in the shape would need two patches and two
  // entries in the map.
  const int faces = ShapeAdaptor::GetCount(shape, TopAbs_FACE);
  EXPECT_EQ(faces, target.GetPatchCount());
  EXPECT_EQ(faces, faceMap.GetCount());
  // Frees the recorded faces; the map itself holds bare pointers and would not delete them.
  ShapeAdaptor::ReleaseFaceMap(&faceMap);
  EXPECT_EQ(0, faceMap.GetCount());
}
