// IBRepShape_QV and the node side of IObject_QV, and the statics that read the node behind an
// interface, on node trees of real shapes.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/WXHash.h"
#include "host/linalg/Frame.h"
#include "host/linalg/FrameOI.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "interfaces/IShapeArray_QV.h"
#include "objects/topology/ShapeArrayOI.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Errors;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

// The move goes into the location, so the result shares the TShape of s. Against s it is therefore
// a partner but not the same shape, and the comparison test below depends on that.
TopoDS_Shape Moved(const TopoDS_Shape& s, const gp_Vec& v) {
  gp_Trsf t;
  t.SetTranslation(v);
  return s.Moved(TopLoc_Location(t));
}

// The nodes of a shape array, in order.
std::vector<ShapeQv*> NodesOf(IShapeArray_QV* array) {
  std::vector<ShapeQv*> nodes;
  int n = 0;
  EXPECT_EQ(array->GetCount(&n), S_OK);
  for (int i = 0; i < n; ++i) {
    // Each element is received inside the loop and given back at the end of the pass, so the
    // returned pointers are borrowed and the array or the tree must keep the nodes alive. The
    // exact reference counts checked after this helper would be off if a reference stayed behind.
    Received<IBRepShape_QV> element;
    EXPECT_EQ(array->Get(i, element.Out()), S_OK);
    // An element with no node behind it would yield null here and then show up as a mismatch in
    // the caller's comparison.
    nodes.push_back(ShapeQv::GetInverse(element.Get()));
  }
  return nodes;
}

}  // namespace

TEST(ShapeQv_Interface, ComparesNodesByShapeAndByObject) {
  const TopoDS_Shape box = Box10x20x30();
  // The four nodes separate the cases: a and same share box as it stands, moved shares its TShape
  // at z + 40, and other comes from a second box of equal size, so equal geometry alone must not
  // count as a match.
  Held<SolidQv> a(CreateTree<SolidQv>(box));
  Held<SolidQv> same(CreateTree<SolidQv>(box));
  Held<SolidQv> moved(CreateTree<SolidQv>(Moved(box, gp_Vec(0, 0, 40))));
  Held<SolidQv> other(CreateTree<SolidQv>(Box10x20x30()));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(a.get());
  ComPtr<IObject_QV> object = Iface<IObject_QV>(a.get());
  ComPtr<IBRepShape_QV> foreign = ForeignShape::Make<IBRepShape_QV>();

  struct Row {
    const char* what;
    IBRepShape_QV* other;
    VARIANT_BOOL partner;  // written as 1, not -1
    VARIANT_BOOL same;
  };
  ComPtr<IBRepShape_QV> sameIface = Iface<IBRepShape_QV>(same.get());
  ComPtr<IBRepShape_QV> movedIface = Iface<IBRepShape_QV>(moved.get());
  ComPtr<IBRepShape_QV> otherIface = Iface<IBRepShape_QV>(other.get());
  const Row rows[] = {
      {"itself", shape.Get(), 1, VARIANT_TRUE},
      {"another node on the same shape", sameIface.Get(), 1, VARIANT_TRUE},
      {"the same TShape in another place", movedIface.Get(), 1, VARIANT_FALSE},
      {"another shape", otherIface.Get(), 0, VARIANT_FALSE},
      {"an object that is no node", foreign.Get(), 0, VARIANT_FALSE},
      {"null", nullptr, 0, VARIANT_FALSE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // 7 is neither of the expected answers, so a call that returns S_OK without writing its result
    // fails the row. This matters for the foreign and null rows, where the answer must still be
    // written as 0.
    VARIANT_BOOL partner = 7, sameAnswer = 7;
    EXPECT_EQ(shape->IsPartner(r.other, &partner), S_OK);
    EXPECT_EQ(shape->IsSame(r.other, &sameAnswer), S_OK);
    EXPECT_EQ(partner, r.partner);
    EXPECT_EQ(sameAnswer, r.same);
  }

  // The very interface pointer, not the same object through another interface.
  VARIANT_BOOL b = 7;
  EXPECT_EQ(shape->IsSameObject(shape.Get(), &b), S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);
  // The object is the same node, but its IObject_QV pointer has a different value from the
  // IBRepShape_QV pointer, so the comparison of pointers says no.
  EXPECT_EQ(shape->IsSameObject(object.Get(), &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);

  // IObject_QV compares the objects behind the pointers.
  EXPECT_EQ(object->IsSame(shape.Get(), &b), S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);
  // This pair counts as the same shape in the table above, yet these are two nodes, so the
  // comparison of objects says no.
  EXPECT_EQ(object->IsSame(sameIface.Get(), &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);
  EXPECT_EQ(object->IsSame(nullptr, &b), DISP_E_PARAMNOTOPTIONAL);
  ComPtr<IBRepShape_QV> opaque = ForeignShape::Make<IBRepShape_QV>(false);
  b = 7;
  // The call fails and still writes its answer: b goes from 7 to VARIANT_FALSE, so a caller that
  // ignores the status does not read an old value.
  EXPECT_EQ(object->IsSame(opaque.Get(), &b), E_UNEXPECTED);
  EXPECT_EQ(b, VARIANT_FALSE);
  EXPECT_EQ(object->IsSame(shape.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(ShapeQv_Interface, ListsHoldOneReferencePerListedNode) {
  Held<SolidQv> solid(CreateTree<SolidQv>(Box10x20x30()));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(solid.get());
  struct Row {
    ShapeType_QV type;
    int count;
  };
  // The counts hold only if shared nodes are listed once: six faces with four sides each give 24
  // sides, shared by two faces each, so 12 edges; their 24 corners are shared by three faces each,
  // so 8 vertices.
  for (const Row& r : {Row{ShapeType_Face, 6}, Row{ShapeType_Edge, 12}, Row{ShapeType_Vertex, 8}}) {
    SCOPED_TRACE(r.type);
    std::vector<ShapeQv*> expected;
    solid->ListSubShapes(r.type, expected);
    ASSERT_EQ(int(expected.size()), r.count);
    std::vector<int32_t> counts;
    // The counts are read before the array exists, so the later difference of exactly one per node
    // is the array's own reference.
    for (ShapeQv* n : expected) counts.push_back(n->GetRefCount());

    Received<IShapeArray_QV> array;
    ASSERT_EQ(shape->ListSubShapes(r.type, array.Out()), S_OK);
    // The interface has to list the same nodes in the same order as the direct call on the node,
    // not merely the same number of them.
    EXPECT_EQ(NodesOf(array.Get()), expected);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i]->GetRefCount(), counts[i] + 1);
    // The class member reads the nodes' shapes.
    ShapeArrayOI* impl = ShapeArrayOI::GetInverse(array.Get());
    ASSERT_NE(impl, nullptr);
    EXPECT_TRUE(impl->Get(r.count - 1).IsSame(expected.back()->Shape()));
    // Valid indices run from 0 to count - 1, so count itself is the first one out of range: 6 for
    // the faces.
    EXPECT_THROW(impl->Get(r.count), std::out_of_range);
    // Dropping the array must give back the one reference it took on each node, which brings the
    // counts to their starting values.
    array.Reset();
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i]->GetRefCount(), counts[i]);
  }
  EXPECT_EQ(shape->ListSubShapes(ShapeType_Face, nullptr), S_OK);
}

TEST(ShapeQv_Interface, AncestorArraysLeaveTheCountsAsTheyWere) {
  Held<SolidQv> solid(CreateTree<SolidQv>(Box10x20x30()));
  std::vector<ShapeQv*> vertices;
  solid->ListSubShapes(ShapeType_Vertex, vertices);
  // The corner is borrowed from the tree that solid holds. Three faces of a box meet in each
  // corner, hence the 3 below.
  ShapeQv* corner = vertices.front();
  std::vector<ShapeQv*> faces;
  corner->ListAncestors(ShapeType_Face, faces);
  ASSERT_EQ(faces.size(), 3u);
  std::vector<int32_t> counts;
  for (ShapeQv* f : faces) counts.push_back(f->GetRefCount());

  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(corner);
  Received<IShapeArray_QV> array;
  ASSERT_EQ(shape->ListAncestors(ShapeType_Face, array.Out()), S_OK);
  EXPECT_EQ(NodesOf(array.Get()), faces);
  // The counts are compared after the array is gone, so this test says nothing about what the
  // array holds while it lives, just that nothing is left over or given back twice.
  array.Reset();
  for (size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(faces[i]->GetRefCount(), counts[i]);
}

TEST(ShapeQv_Interface, TypeDimensionHashToleranceAndLocation) {
  struct Row {
    const char* what;
    ShapeQv* node;
    int type;
    int dimension;
  };
  // This node holds no shape, so its type can come only from the kind of the node.
  Held<FaceQv> empty(new FaceQv);
  Held<SolidQv> solid(CreateTree<SolidQv>(Moved(Box10x20x30(), gp_Vec(5, 6, 7))));
  Held<VertexQv> vertex(CreateTree<VertexQv>(VertexAt(1, 2, 3)));
  const Row rows[] = {
      {"a new face node without shape", empty.get(), ShapeType_Face, 4},
      {"a solid", solid.get(), ShapeType_Solid, 2},
      {"a vertex", vertex.get(), ShapeType_Vertex, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(r.node);
    // The start values differ from the types and dimensions in the table, so an output that is not
    // written shows up.
    int type = -1, dimension = -1, hash = 7;
    EXPECT_EQ(shape->GetType(&type), S_OK);
    EXPECT_EQ(shape->GetDimension(&dimension), S_OK);
    EXPECT_EQ(shape->GetHash(&hash), S_OK);
    EXPECT_EQ(type, r.type);
    EXPECT_EQ(dimension, r.dimension);
    EXPECT_EQ(hash, r.node->GetHash());
    EXPECT_EQ(shape->GetType(nullptr), S_OK);
  }

  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(solid.get());
  Received<IFrame> frame;
  ASSERT_EQ(shape->GetLocation(frame.Out()), S_OK);
  ComPtr<IUnknown> keep;
  Frame* f = FrameOI::GetFrame(frame.Get(), keep);
  ASSERT_NE(f, nullptr);
  // The solid was built from a box moved by (5, 6, 7), and the location read as a frame must have
  // its origin at that translation.
  EXPECT_LT(f->GetOrigin().Dist(SMat(5, 6, 7)), 1e-12);
  EXPECT_EQ(shape->GetLocation(nullptr), S_OK);

  double tolerance = 0;
  ComPtr<IBRepShape_QV> v = Iface<IBRepShape_QV>(vertex.get());
  EXPECT_EQ(v->GetTolerance(&tolerance), S_OK);
  EXPECT_DOUBLE_EQ(tolerance, BRep_Tool::Tolerance(vertex->VertexOc()));
}

TEST(ShapeQv_Interface, ValidityClearsTheErrorStateAndRunsTheShapeCheck) {
  TopoDS_Shape box = Box10x20x30();
  Held<SolidQv> solid(CreateTree<SolidQv>(box));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(solid.get());
  // A message left from earlier work. IsValid has to remove it, so that the messages found after
  // the call belong to that check alone.
  theState.PushError("earlier", false, false);
  VARIANT_BOOL valid = 7;
  EXPECT_EQ(shape->IsValid(&valid), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_TRUE(Errors().empty());

  // A corner moved away from its edges and faces.
  BRep_Builder().UpdateVertex(TopoDS::Vertex(TopExp_Explorer(box, TopAbs_VERTEX).Current()), gp_Pnt(-5, -5, -5), 1e-7);
  // The vertex edit went into the TVertex that box and the solid node share, so the node sees it
  // without being told. The corner now lies more than 8 units from its old place, far beyond the
  // tolerance of 1e-7.
  EXPECT_EQ(shape->IsValid(&valid), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  const std::vector<std::string> errors = Errors();
  ASSERT_FALSE(errors.empty());
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // message starts with the prefix.
  for (const std::string& e : errors) EXPECT_EQ(e.rfind("Native: ", 0), 0u) << e;

  // A null out-pointer runs nothing.
  theState.ClearErrors();
  theState.PushError("earlier", false, false);
  EXPECT_EQ(shape->IsValid(nullptr), S_OK);
  // The planted message is still there, which shows that neither the clearing nor the shape check
  // ran. With a result pointer the same call would have removed it.
  EXPECT_EQ(Errors(), std::vector<std::string>{"earlier"});
  // The error list is shared state, so the planted message is taken out before the next test runs.
  theState.ClearErrors();
}

TEST(ShapeQv_Interface, RemoveSubShapeTakesNodesOnly) {
  // The node keeps its own handle on the shell, so the temporary box may go at the end of this
  // statement.
  Held<ShellQv> shell(CreateTree<ShellQv>(TopExp_Explorer(Box10x20x30(), TopAbs_SHELL).Current()));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(shell.get());
  FaceQv* face = shell->GetFaces().front();
  ComPtr<IBRepShape_QV> faceIface = Iface<IBRepShape_QV>(face);
  ComPtr<IBRepShape_QV> foreign = ForeignShape::Make<IBRepShape_QV>();

  // Null is accepted as nothing to do, while an object without a node is refused. Both must leave
  // the shape and the node list at six faces.
  EXPECT_EQ(shape->RemoveSubShape(nullptr), S_OK);
  EXPECT_EQ(shape->RemoveSubShape(foreign.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(ShapeAdaptor::GetCount(shell->Shape(), TopAbs_FACE), 6);
  EXPECT_EQ(shell->GetFaces().size(), 6u);

  EXPECT_EQ(shape->RemoveSubShape(faceIface.Get()), S_OK);
  // The removal has to reach two places, the TopoDS shape and the shell's list of face nodes. If
  // they got out of step, one of these two counts would still be 6.
  EXPECT_EQ(ShapeAdaptor::GetCount(shell->Shape(), TopAbs_FACE), 5);
  EXPECT_EQ(shell->GetFaces().size(), 5u);
}

TEST(ShapeQv_Interface, ColourThroughTheAppearance) {
  Held<EdgeQv> edge(CreateTree<EdgeQv>(TopExp_Explorer(Box10x20x30(), TopAbs_EDGE).Current()));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(edge.get());
  const float red[4] = {1.0f, 0.0f, 0.0f, 0.5f};

  // Without appearance nothing is read or set, and none is made unless asked for.
  float rgba[4] = {7, 7, 7, 7};
  // Success does not mean that a colour was written: the buffer keeps its 7, so callers have to
  // preset it.
  EXPECT_EQ(shape->GetColor(rgba), S_OK);
  EXPECT_EQ(rgba[0], 7.0f);
  EXPECT_EQ(shape->SetColor(red), S_OK);
  // A null colour is refused even though there is no appearance to set it on, so the argument is
  // checked before the appearance is looked up.
  EXPECT_EQ(shape->SetColor(nullptr), DISP_E_PARAMNOTOPTIONAL);
  Received<IUnknown> appearance;
  EXPECT_EQ(shape->GetAppearance(VARIANT_FALSE, appearance.Out()), S_OK);
  EXPECT_FALSE(appearance);
  // Neither the colour calls nor the request with VARIANT_FALSE may have made an appearance on the
  // way.
  EXPECT_EQ(edge->GetAppearance(false), nullptr);

  ASSERT_EQ(shape->GetAppearance(VARIANT_TRUE, appearance.Out()), S_OK);
  ASSERT_TRUE(appearance);
  Appearance* made = edge->GetAppearance(false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetType(), Appearance::LineStyleType);
  const uint64_t before = edge->GetTimeModified();
  EXPECT_EQ(shape->SetColor(red), S_OK);
  // Changing the colour of the appearance counts as a modification of the node and must raise its
  // stamp.
  EXPECT_GT(edge->GetTimeModified(), before);
  EXPECT_EQ(shape->GetColor(rgba), S_OK);
  // 0, 0.5 and 1 are exact in binary floating point, so plain equality is the right comparison.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rgba[i], red[i]);

  // The test gives up its own interface first, so it does not hold the appearance beyond the
  // detach.
  appearance.Reset();
  EXPECT_EQ(shape->DetachAppearance(), S_OK);
  EXPECT_EQ(edge->GetAppearance(false), nullptr);
}

TEST(ShapeQv_Interface, IsEqualChecksItsArgumentsFirst) {
  // a and atA are built by separate calls at one point, so the expected 1 rests on the position
  // and not on a shared node.
  Held<VertexQv> a(CreateTree<VertexQv>(VertexAt(1, 2, 3)));
  Held<VertexQv> atA(CreateTree<VertexQv>(VertexAt(1, 2, 3)));
  Held<VertexQv> elsewhere(CreateTree<VertexQv>(VertexAt(1, 2, 4)));
  Held<VertexQv> empty(new VertexQv);
  Held<VertexQv> empty2(new VertexQv);
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  struct Row {
    const char* what;
    VertexQv* node;
    IUnknown* other;
    HRESULT status;
    int result;  // 9: left as it was
  };
  ComPtr<IUnknown> atAIface = Iface<IUnknown>(atA.get());
  ComPtr<IUnknown> elsewhereIface = Iface<IUnknown>(elsewhere.get());
  ComPtr<IUnknown> emptyIface = Iface<IUnknown>(empty.get());
  ComPtr<IUnknown> empty2Iface = Iface<IUnknown>(empty2.get());
  const Row rows[] = {
      {"same position", a.get(), atAIface.Get(), S_OK, 1},
      {"another position", a.get(), elsewhereIface.Get(), S_OK, 0},
      {"only one holds a shape", a.get(), emptyIface.Get(), S_OK, 0},
      {"neither holds a shape", empty2.get(), emptyIface.Get(), S_OK, -1},
      {"null argument", a.get(), nullptr, DISP_E_PARAMNOTOPTIONAL, 9},
      {"no node", a.get(), foreign.Get(), DISP_E_PARAMNOTOPTIONAL, 9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The possible answers are 1, 0 and -1, so a 9 that is still there proves that a refused
    // argument leaves the result unwritten.
    int result = 9;
    EXPECT_EQ(Iface<IObject_QV>(r.node)->IsEqual(r.other, nullptr, &result), r.status);
    EXPECT_EQ(result, r.result);
  }
  // Without a place for the result the call succeeds, although the same null argument is refused
  // in the table. The result pointer is looked at first.
  EXPECT_EQ(Iface<IObject_QV>(a.get())->IsEqual(nullptr, nullptr, nullptr), S_OK);
}

TEST(ShapeQv_Interface, CloneAndCopyFromTakeCopiesOfTheShape) {
  Held<SolidQv> solid(CreateTree<SolidQv>(Box10x20x30()));
  ComPtr<IObject_QV> object = Iface<IObject_QV>(solid.get());

  Received<IUnknown> cloned;
  ASSERT_EQ(object->Clone(cloned.Out()), S_OK);
  auto* clone = dynamic_cast<SolidQv*>(ShapeQv::GetInverse(QueryAs<IObject_QV>(cloned.Get()).Get()));
  ASSERT_NE(clone, nullptr);
  // One reference means that cloned alone holds the new node. The interface used for the lookup
  // was a temporary and has given its reference back.
  EXPECT_EQ(clone->GetRefCount(), 1);
  // Not even a partner: the clone has a TShape of its own, so later edits of one solid do not
  // reach the other.
  EXPECT_FALSE(clone->IsPartner(solid.get()));
  EXPECT_EQ(clone->GetShellsCount(), 1);
  EXPECT_EQ(object->Clone(nullptr), S_OK);
  // A node without shape has no clone.
  Held<SolidQv> bare(new SolidQv);
  // The out-pointer still holds the first clone on entry and must come back empty on failure.
  // clone was borrowed from it and must not be used past this line.
  EXPECT_EQ(Iface<IObject_QV>(bare.get())->Clone(cloned.Out()), E_UNEXPECTED);
  EXPECT_FALSE(cloned);

  // CopyFrom: a node of the same kind that holds a shape.
  Held<VertexQv> target(CreateTree<VertexQv>(VertexAt(0, 0, 0)));
  Held<VertexQv> source(CreateTree<VertexQv>(VertexAt(4, 5, 6)));
  Held<VertexQv> empty(new VertexQv);
  ComPtr<IObject_QV> t = Iface<IObject_QV>(target.get());
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  EXPECT_EQ(t->CopyFrom(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->CopyFrom(foreign.Get()), DISP_E_PARAMNOTOPTIONAL);
  // A solid node holds a shape but is of another kind, while the vertex node in the next call is
  // of the right kind but holds none. Both conditions are needed.
  EXPECT_EQ(t->CopyFrom(Iface<IUnknown>(solid.get()).Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->CopyFrom(Iface<IUnknown>(empty.get()).Get()), DISP_E_PARAMNOTOPTIONAL);
  // None of the four refused calls may have touched the target, which still sits at its first
  // position.
  EXPECT_LT(BRep_Tool::Pnt(target->VertexOc()).Distance(gp_Pnt(0, 0, 0)), 1e-12);

  ASSERT_EQ(t->CopyFrom(Iface<IUnknown>(source.get()).Get()), S_OK);
  EXPECT_LT(BRep_Tool::Pnt(target->VertexOc()).Distance(gp_Pnt(4, 5, 6)), 1e-12);
  // The position was taken over but not the TShape, so moving the source's vertex later leaves the
  // target where it is.
  EXPECT_FALSE(target->IsPartner(source.get()));
}

TEST(ShapeQv_Interface, HashAndStringCommands) {
  Held<SolidQv> solid(CreateTree<SolidQv>(Box10x20x30()));
  ComPtr<IObject_QV> object = Iface<IObject_QV>(solid.get());
  unsigned hash = 0;
  EXPECT_EQ(object->GetHash(&hash), S_OK);
  // This hash is made from the node's address. The GetHash of IBRepShape_QV returns the node's own
  // shape hash instead, so the two are not interchangeable.
  EXPECT_EQ(hash, WXHash::Hash(solid.get()));
  EXPECT_EQ(object->GetHash(nullptr), DISP_E_PARAMNOTOPTIONAL);

  struct Row {
    const char* command;
    bool withDictionary;
    HRESULT status;
    VARIANT_BOOL handled;
    int type;  // the "ShapeType_QV" entry; 0x7fffffff when missing
  };
  const Row rows[] = {
      {"GetType", true, S_OK, VARIANT_TRUE, ShapeType_Solid},
      {"GetType", false, S_OK, VARIANT_FALSE, 0x7fffffff},
      {"NoSuchCommand", true, S_OK, VARIANT_FALSE, 0x7fffffff},
      {nullptr, true, DISP_E_PARAMNOTOPTIONAL, 7, 0x7fffffff},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.command ? r.command : "(null)");
    // A fresh dictionary for each row, or else the type written by the first row would be found
    // again in the rows that expect none.
    Dictionary dict;
    VARIANT_BOOL handled = 7;
    // An unknown command, or GetType without a dictionary, is a success that reports "not
    // handled". A null command is an error and leaves handled at 7.
    EXPECT_EQ(object->Execute(r.command, r.withDictionary ? dict.Interface() : nullptr, &handled), r.status);
    EXPECT_EQ(handled, r.handled);
    EXPECT_EQ(dict.GetInt("ShapeType_QV"), r.type);
  }
  // Both the dictionary and the handled pointer may be null for a command sent this way.
  EXPECT_EQ(object->Execute("EnsureExternalNormals", nullptr, nullptr), S_OK);
}

TEST(ShapeQv_Statics, ReadTheNodeBehindAnInterface) {
  Held<SolidQv> solid(CreateTree<SolidQv>(Box10x20x30()));
  ComPtr<IBRepShape_QV> shape = Iface<IBRepShape_QV>(solid.get());
  ComPtr<IBRepShape_QV> foreign = ForeignShape::Make<IBRepShape_QV>();
  EXPECT_EQ(ShapeQv::GetInverse(shape.Get()), solid.get());
  EXPECT_EQ(ShapeQv::GetInverse(Iface<IObject_QV>(solid.get()).Get()), solid.get());
  EXPECT_EQ(ShapeQv::GetInverse(foreign.Get()), nullptr);
  EXPECT_EQ(ShapeQv::GetInverse(static_cast<IBRepShape_QV*>(nullptr)), nullptr);
  // The count is compared around the lookup because GetInverse returns a borrowed pointer: a
  // caller must not release what it gets.
  const int32_t count = solid->GetRefCount();
  EXPECT_EQ(SolidQv::GetInverse(Iface<IBRepSolid_QV>(solid.get()).Get()), solid.get());
  EXPECT_EQ(solid->GetRefCount(), count);

  EXPECT_TRUE(ShapeQv::Oc(shape.Get()).IsSame(solid->Shape()));
  // Where GetInverse reports an object without a node by returning null, Oc throws, so its callers
  // need no null test but must expect the exception.
  EXPECT_THROW(ShapeQv::Oc(foreign.Get()), Standard_NullObject);
  EXPECT_THROW(SolidQv::Oc(nullptr), Standard_NullObject);

  const TopoDS_Shape other = Box10x20x30();
  ShapeQv::AttachShape(shape.Get(), other);
  // The shape was attached through the interface, and the node itself now holds it in place of its
  // first box.
  EXPECT_TRUE(solid->IsSame(other));
  EXPECT_THROW(ShapeQv::AttachShape(foreign.Get(), other), Standard_NullObject);
}
