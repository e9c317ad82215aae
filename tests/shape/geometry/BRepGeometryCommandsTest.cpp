/*
 * Drives the named commands of BRepGeometry through Execute, with a Dictionary carrying the
 * arguments in and the answers out. A test puts pointers to its own objects under the keys a
 * command reads, runs it, then looks at the keys it wrote and at the shape nodes. The return value
 * says whether the command was handled, not whether it found anything, so a missed ray still
 * answers true. Hit records, cloned geometries and lists of geometries that a command hands back
 * belong to the test, which frees them. Several tests also check that no intermediate key stays
 * behind.
 */
#include <cmath>
#include <set>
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
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include "host/basis/Dictionary.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/meshcore/SimplIntersInfoEx.h"
#include "host/model/MaterialBase.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::BRepEntity;
using qvtest::BRepOf;

namespace {

// A dictionary on the stack, marked as such so that counting never deletes it.
struct LocalDict : Dictionary {
  LocalDict() { SetByVal(true); }
};

// Frees the records a command appended to a list.
void FreeRecords(CPtrList& list) {
  // GetNext moves the position on before the record is deleted. RemoveAll then drops the dangling
  // pointers, so the same list can serve the next command.
  for (POSITION pos = list.GetHeadPosition(); pos;) delete static_cast<SimplIntersInfoEx*>(list.GetNext(pos));
  list.RemoveAll();
}

// The key must hold a vector of geometries made with new: the geometries go first, then the
// vector, then the key, so that the dictionary keeps no dangling pointer. A missing key is fine
// and does nothing.
void FreeGeometries(Dictionary& d, const char* key) {
  auto* list = static_cast<std::vector<BRepGeometry*>*>(d.GetPointer(key));
  if (!list) return;
  for (BRepGeometry* g : *list) delete g;
  delete list;
  d.Remove(key);
}

TopoDS_Face InfinitePlaneFace() { return BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3())).Face(); }

// The builder gets a surface and no wires, so nothing limits the face along the cylinder's axis.
// MakeFace also leaves the radius of 5 as the only finite measure, which the finite clone is later
// checked against.
TopoDS_Face InfiniteCylinderFace() {
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, new Geom_CylindricalSurface(gp_Ax3(), 5.0), 1e-7);
  return face;
}

// The map holds an edge once however often it is used, so an edge shared by two faces or met twice
// in a wire counts as one.
int EdgeCount(const TopoDS_Shape& s) {
  TopTools_IndexedMapOfShape m;
  TopExp::MapShapes(s, TopAbs_EDGE, m);
  return m.Extent();
}

}  // namespace

TEST(BRepGeometry_Commands, IntersectionHitsTheNearestFaceInTheEntityFrame) {
  Entity* e = BRepEntity(Box10x20x30());
  struct Case {
    double frameZ;
    double t;
  } cases[] = {{0.0, 100.0}, {50.0, 150.0}};
  for (const Case& c : cases) {
    Frame frame;
    frame.SetOrigin(SMat(0, 0, c.frameZ));
    Ray ray(SMat(5, 10, -100), SMat(0, 0, 1));
    CPtrList infos;
    LocalDict d;
    d.SetPointer("Ray", &ray);
    d.SetPointer("Frame", &frame);
    d.SetPointer("listInfos", &infos);
    ASSERT_TRUE(BRepOf(e)->Execute("Intersection", &d));
    EXPECT_TRUE(d.GetBool("HaveIntersection"));
    ASSERT_EQ(infos.GetCount(), 1) << "only the nearer of the two faces the ray meets";
    auto* hit = static_cast<SimplIntersInfoEx*>(infos.GetHead());
    EXPECT_NEAR(hit->t, c.t, 1e-7) << c.frameZ;
    EXPECT_NEAR(hit->point[0], 5.0, 1e-7);
    EXPECT_NEAR(hit->point[1], 10.0, 1e-7);
    // The recorded point stays at z = 0 for both frames: it is given in the entity's coordinates,
    // while t is measured along the ray as it was passed in.
    EXPECT_NEAR(hit->point[2], 0.0, 1e-7);
    FreeRecords(infos);
  }
  e->Release();
}

TEST(BRepGeometry_Commands, IntersectionOfCurvesAndPoints) {
  // A wire has no faces: its edges are tried, and the hit is where the ray passes the edge.
  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true);
  Entity* wire = BRepEntity(square.Wire());
  Entity* vertex = BRepEntity(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 1)).Vertex());
  Frame frame;
  // Rises through (4, 0, 0), a point on the square's first edge, 7 above the start.
  Ray ray(SMat(4, 0, -7), SMat(0, 0, 1));
  CPtrList infos;
  LocalDict d;
  d.SetPointer("Ray", &ray);
  d.SetPointer("Frame", &frame);
  d.SetPointer("listInfos", &infos);
  ASSERT_TRUE(BRepOf(wire)->Execute("Intersection", &d));
  EXPECT_TRUE(d.GetBool("HaveIntersection"));
  ASSERT_EQ(infos.GetCount(), 1);
  auto* hit = static_cast<SimplIntersInfoEx*>(infos.GetHead());
  EXPECT_NEAR(hit->t, 7.0, 1e-7);
  EXPECT_EQ(hit->elementKind, SimplIntersInfoEx::EdgeElement);
  EXPECT_NE(dynamic_cast<EdgeQv*>(hit->element), nullptr);
  FreeRecords(infos);

  // The dictionary still holds true from the wire, so the false below shows that a miss overwrites
  // the earlier answer. The list was emptied before, hence the count of 0.
  ASSERT_TRUE(BRepOf(vertex)->Execute("Intersection", &d));
  EXPECT_FALSE(d.GetBool("HaveIntersection"));
  EXPECT_EQ(infos.GetCount(), 0);

  // Without a list the hit is still answered.
  d.Remove("listInfos");
  ASSERT_TRUE(BRepOf(wire)->Execute("Intersection", &d));
  EXPECT_TRUE(d.GetBool("HaveIntersection"));
  wire->Release();
  vertex->Release();
}

TEST(BRepGeometry_Commands, AnEdgeHitRecordsTheNearestPairOfParameters) {
  // A ray across a circle's rim: one extremum where it passes the rim, another opposite.
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 5.0);
  Entity* e = BRepEntity(BRepBuilderAPI_MakeEdge(circle).Edge());
  Frame frame;
  // Parallel to the z axis through (5, 0, 0), so it touches the rim there, while the opposite rim
  // point (-5, 0, 0) stays 10 away from the ray. Both are extrema of the distance, and the hit
  // must use the nearer one.
  Ray ray(SMat(5, 0, -7), SMat(0, 0, 1));
  CPtrList infos;
  LocalDict d;
  d.SetPointer("Ray", &ray);
  d.SetPointer("Frame", &frame);
  d.SetPointer("listInfos", &infos);
  ASSERT_TRUE(BRepOf(e)->Execute("Intersection", &d));
  ASSERT_EQ(infos.GetCount(), 1);
  auto* hit = static_cast<SimplIntersInfoEx*>(infos.GetHead());
  EXPECT_NEAR(hit->t, 7.0, 1e-7);
  // The parameter is turned back into a point before comparing, so 0 and 2 pi, which name the same
  // rim point, would both pass.
  EXPECT_NEAR(circle->Value(hit->u).Distance(gp_Pnt(5, 0, 0)), 0.0, 1e-7) << "u of the rim point, not the opposite";
  FreeRecords(infos);
  e->Release();
}

TEST(BRepGeometry_Commands, AnEdgeIsHitOnlyWhereItRuns) {
  // A segment along x from 0 to 10 and a quarter of a circle of radius 5 about the origin: their
  // curves (a line, a whole circle) run on where the edges end.
  const TopoDS_Edge segment = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  const TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), 5.0), 0.0, M_PI / 2).Edge();
  struct Case {
    const char* name;
    TopoDS_Edge edge;
    SMat origin;
    bool hit;
  } cases[] = {
      {"through the segment", segment, SMat(4, 0, -7), true},
      {"on the line beyond the segment's end", segment, SMat(20, 0, -7), false},
      {"on the line before the segment's start", segment, SMat(-3, 0, -7), false},
      {"through the arc", arc, SMat(0, 5, -7), true},
      {"through the circle where the arc is not", arc, SMat(-5, 0, -7), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity* e = BRepEntity(c.edge);
    Frame frame;
    Ray ray(c.origin, SMat(0, 0, 1));
    CPtrList infos;
    LocalDict d;
    d.SetPointer("Ray", &ray);
    d.SetPointer("Frame", &frame);
    d.SetPointer("listInfos", &infos);
    ASSERT_TRUE(BRepOf(e)->Execute("Intersection", &d));
    EXPECT_EQ(d.GetBool("HaveIntersection"), c.hit);
    // A miss adds no record, though the command itself has answered true.
    ASSERT_EQ(infos.GetCount(), c.hit ? 1 : 0);
    if (c.hit) {
      EXPECT_NEAR(static_cast<SimplIntersInfoEx*>(infos.GetHead())->t, 7.0, 1e-7);
    }
    FreeRecords(infos);
    e->Release();
  }
}

TEST(BRepGeometry_Commands, PresentationEntityOfOffsetFacesAndDefaultAppearances) {
  Entity* e = BRepEntity(Box10x20x30());
  std::vector<FaceQv*> faces;
  BRepOf(e)->GetShapeQv()->ListFaces(faces);
  CPtrList list;
  list.AddTail(faces[0]);
  LocalDict d;
  // Type 2 is accepted as a command but makes nothing. The same dictionary then runs with type 3,
  // so the selection type alone makes the difference.
  d.SetInt("SelectionType", 2);
  d.SetPointer("FaceList", &list);
  d.SetDouble("Offset", 2.0);
  ASSERT_TRUE(BRepOf(e)->Execute("CreatePresentationEntity", &d));
  EXPECT_FALSE(d.Has("Entity")) << "only selection type 3";
  d.SetInt("SelectionType", 3);
  ASSERT_TRUE(BRepOf(e)->Execute("CreatePresentationEntity", &d));
  auto* made = static_cast<Entity*>(d.GetPointer("Entity"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRefCount(), 1);  // the caller's
  auto* compound = dynamic_cast<CompoundQv*>(BRepOf(made)->GetShapeQv());
  ASSERT_NE(compound, nullptr);
  ASSERT_EQ(compound->GetShapeCount(), 1);
  Box moved, original;
  compound->GetFirstShape()->GetDims(moved);
  faces[0]->GetDims(original);
  // The absolute value accepts an offset to either side of the face; what counts is that it moved
  // by 2.
  EXPECT_NEAR(std::fabs(moved.GetLower(0) - original.GetLower(0)), 2.0, 1e-6);  // face 0 is x = 0
  made->Release();
  e->Release();

  // Default appearances for the dimensions among a compound's members: a face and an edge.
  BRep_Builder b;
  TopoDS_Compound mixed;
  b.MakeCompound(mixed);
  b.Add(mixed, InfinitePlaneFace());
  b.Add(mixed, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge());
  Entity* m = BRepEntity(mixed);
  LocalDict a;
  a.SetPointer("Entity", m);
  ASSERT_TRUE(BRepOf(m)->Execute("CreateDefaultAppearence", &a));
  // The appearance index is the dimension: the face fills 2, the edge fills 1, and 0 stays empty
  // because no lone vertex is among the members.
  EXPECT_EQ(m->GetAppearance(0), nullptr);
  EXPECT_NE(m->GetAppearance(1), nullptr);
  EXPECT_NE(m->GetAppearance(2), nullptr);
  m->Release();
}

TEST(BRepGeometry_Commands, MissingOrMistypedKeysAnswerAsTheirRowsSay) {
  Entity* e = BRepEntity(Box10x20x30());
  BRepGeometry* g = BRepOf(e);
  // The answers are not uniform. CopyTo, for one, answers true without a dictionary but false with
  // an empty one, so each combination has its own row and a change to a command's early exits
  // shows here.
  struct Row {
    const char* command;
    bool withDict;  // an empty dictionary, or none
    bool answer;
  } rows[] = {
      {"Intersection", false, false},
      {"Intersection", true, false},
      {"AttachQvEntity", false, false},
      {"AttachQvEntity", true, false},
      {"AttachShape", false, false},
      {"AttachShape", true, false},
      {"CopyTo", false, true},
      {"CopyTo", true, false},
      {"CopyVertexQvListToPointSet", false, true},
      {"CopyVertexQvListToPointSet", true, false},
      {"CopyEdgeQvListToSegmentStrip", false, true},
      {"CopyEdgeQvListToSegmentStrip", true, false},
      {"DetachSurfaceTexture", false, true},
      {"DetachSurfaceTexture", true, false},
      {"ListSubShapes", true, true},
      {"ListUnique", true, true},
      {"CreateShape", true, true},
      {"GetRayProjection", false, true},
      {"CreatePresentationEntity", true, true},
      {"CreateFiniteClone", true, true},
      {"AddNaturalWires", true, true},
      {"CreateDefaultAppearence", true, true},
      {"NoSuchCommand", true, false},
  };
  // Compares the address of the shared data, so a command that replaced the shape by an equal copy
  // would be noticed.
  const TopoDS_TShape* before = g->TDS().TShape().get();
  for (const Row& r : rows) {
    LocalDict d;
    EXPECT_EQ(g->Execute(r.command, r.withDict ? &d : nullptr), r.answer) << r.command << " " << r.withDict;
    // Even a command that answers true must not leave default values or empty results in the
    // dictionary when its inputs are missing.
    EXPECT_EQ(d.GetCount(), 0) << r.command << " wrote into the dictionary";
  }
  EXPECT_EQ(g->TDS().TShape().get(), before) << "the shape stays";

  // A pointer to something that is not a face node is no face.
  LocalDict d;
  int notANode = 0;
  d.SetPointer("Surface", &notANode);
  EXPECT_FALSE(g->Execute("DetachSurfaceTexture", &d));
  e->Release();
}

TEST(BRepGeometry_Commands, ListingCommands) {
  Entity* e = BRepEntity(Box10x20x30());
  BRepGeometry* g = BRepOf(e);
  std::vector<ShapeQv*> children;
  LocalDict d;
  d.SetInt("ShapeType_QV", ShapeType_Edge);
  d.SetPointer("ChildList", &children);
  ASSERT_TRUE(g->Execute("ListSubShapes", &d));
  // A box has 12 edges, each shared by two faces, so the list must hold an edge once and not once
  // per face.
  EXPECT_EQ(children.size(), 12u);

  auto* material = new MaterialBase;
  std::vector<FaceQv*> faces;
  g->GetShapeQv()->ListFaces(faces);
  faces[1]->AttachAppearance(material);
  // The same material sits on two faces, and the set below must still end with one entry.
  faces[4]->AttachAppearance(material);
  std::set<Appearance*> set;
  LocalDict u;
  u.SetString("What", "Appearances");
  // Asking what to list without a set to fill is declined, unlike the call with an empty
  // dictionary, which answers true.
  EXPECT_FALSE(g->Execute("ListUnique", &u)) << "no set";
  u.SetPointer("Set", &set);
  ASSERT_TRUE(g->Execute("ListUnique", &u));
  EXPECT_EQ(set, (std::set<Appearance*>{material}));
  EXPECT_TRUE(g->Is("HaveExtendedData", nullptr));

  LocalDict t;
  t.SetPointer("Surface", faces[1]);
  ASSERT_TRUE(g->Execute("DetachSurfaceTexture", &t));
  EXPECT_EQ(faces[1]->GetAppearance(false), nullptr);
  // Drops the test's own reference, taken by creating the material; the faces were attached
  // separately.
  material->Release();
  e->Release();
}

// The scene size of 100 gives a face from -50 to 50 and an outer wire a little larger. With a
// pixel size of 0.01 the gap is 0.02, two pixels. Without a pixel size, or with a size of zero, it
// is 0.25.
TEST(BRepGeometry_Commands, FiniteCloneOfAnInfinitePlaneFace) {
  struct Case {
    bool pixel;
    double pixelSize;
    double outer;
  } cases[] = {{false, 0.0, 50.25}, {true, 0.01, 50.02}, {true, 0.0, 50.25}};
  for (const Case& c : cases) {
    Entity* e = BRepEntity(InfinitePlaneFace());
    LocalDict d;
    d.SetDouble("SceneSize", 100.0);
    if (c.pixel) d.SetDouble("PixelSize", c.pixelSize);
    ASSERT_TRUE(BRepOf(e)->Execute("CreateFiniteClone", &d));
    // The wires must have been turned into geometries and their key removed; what the caller gets
    // is InfinityGeometryList.
    EXPECT_FALSE(d.Has("InfinityWires"));
    auto* cloned = static_cast<BRepGeometry*>(d.GetPointer("ClonedGeometry"));
    ASSERT_NE(cloned, nullptr);
    auto* compound = dynamic_cast<CompoundQv*>(cloned->GetShapeQv());
    ASSERT_NE(compound, nullptr);
    ASSERT_EQ(compound->GetShapeCount(), 1);
    auto* face = dynamic_cast<FaceQv*>(compound->GetFirstShape());
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->GetWireCount(), 1);
    Box box;
    face->GetDims(box);
    EXPECT_NEAR(box.GetLower(0), -50.0, 1e-6);
    EXPECT_NEAR(box.GetUpper(1), 50.0, 1e-6);
    EXPECT_TRUE(face->IsFinite(ETri_Undetermined));

    // The outer wire comes as a separate geometry and is not part of the cloned face, which keeps
    // its single boundary wire.
    auto* outer = static_cast<std::vector<BRepGeometry*>*>(d.GetPointer("InfinityGeometryList"));
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->size(), 1u);
    const TopoDS_Shape& w = (*outer)[0]->TDS();
    ASSERT_EQ(w.ShapeType(), TopAbs_WIRE);
    EXPECT_TRUE(BRep_Tool::IsClosed(w));
    EXPECT_EQ(EdgeCount(w), 4);
    for (TopExp_Explorer ex(w, TopAbs_VERTEX); ex.More(); ex.Next()) {
      const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(ex.Current()));
      // Checking both coordinates by absolute value puts the vertices on the corners of a square
      // about the origin, in whatever order they come.
      EXPECT_NEAR(std::fabs(p.X()), c.outer, 1e-9);
      EXPECT_NEAR(std::fabs(p.Y()), c.outer, 1e-9);
    }
    FreeGeometries(d, "InfinityGeometryList");
    // The clone is not owned by the entity, so it is deleted here apart from releasing the entity.
    delete cloned;
    e->Release();
  }
}

TEST(BRepGeometry_Commands, FiniteCloneOfAnInfiniteCylinderFace) {
  Entity* e = BRepEntity(InfiniteCylinderFace());
  LocalDict d;
  d.SetDouble("SceneSize", 100.0);
  ASSERT_TRUE(BRepOf(e)->Execute("CreateFiniteClone", &d));
  auto* cloned = static_cast<BRepGeometry*>(d.GetPointer("ClonedGeometry"));
  ASSERT_NE(cloned, nullptr);
  auto* face = dynamic_cast<FaceQv*>(static_cast<CompoundQv*>(cloned->GetShapeQv())->GetFirstShape());
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->GetWireCount(), 1);
  // The boundary runs round both end circles and along the seam twice, once in each direction,
  // which makes four uses of three edges.
  EXPECT_EQ(face->GetWire(0)->GetEdgeCount(), 4);
  Box box;
  face->GetDims(box);
  EXPECT_NEAR(box.GetLower(2), -50.0, 1e-6);
  EXPECT_NEAR(box.GetUpper(2), 50.0, 1e-6);

  auto* outer = static_cast<std::vector<BRepGeometry*>*>(d.GetPointer("InfinityGeometryList"));
  ASSERT_NE(outer, nullptr);
  // A cylinder is endless at two ends, so there is one circle for each, the lower first. They lie
  // 0.25 beyond the face's ends at -50 and 50, the same gap as for the plane without a pixel size.
  ASSERT_EQ(outer->size(), 2u);
  const double heights[] = {-50.25, 50.25};
  for (int i = 0; i < 2; ++i) {
    const TopoDS_Shape& w = (*outer)[i]->TDS();
    EXPECT_EQ(EdgeCount(w), 1);
    Box b;
    (*outer)[i]->GetDims(b);
    EXPECT_NEAR(b.GetLower(2), heights[i], 1e-6);
    EXPECT_NEAR(b.GetUpper(0), 5.0, 1e-6) << "a full circle of the cylinder";
  }
  FreeGeometries(d, "InfinityGeometryList");
  delete cloned;
  e->Release();
}

TEST(BRepGeometry_Commands, FiniteCloneWritesNothingWhereNothingIsNeeded) {
  // A model with only finite faces.
  Entity* box = BRepEntity(Box10x20x30());
  LocalDict d;
  d.SetDouble("SceneSize", 100.0);
  ASSERT_TRUE(BRepOf(box)->Execute("CreateFiniteClone", &d));
  // The one entry is the SceneSize put in above, so the command wrote nothing.
  EXPECT_EQ(d.GetCount(), 1);
  box->Release();

  // The face command itself: too small a scene, and the caller's question.
  Entity* plane = BRepEntity(InfinitePlaneFace());
  auto* face = dynamic_cast<FaceQv*>(BRepOf(plane)->GetShapeQv());
  ASSERT_NE(face, nullptr);
  LocalDict tiny;
  // Too small a scene to cut a face from: the command still answers true and leaves just its input
  // in the dictionary.
  tiny.SetDouble("SceneSize", 1e-8);
  ASSERT_TRUE(face->Execute("CreateFiniteClone", &tiny));
  EXPECT_EQ(tiny.GetCount(), 1);
  LocalDict ask;
  ask.SetDouble("SceneSize", 100.0);
  // The presence of CanDo turns the command into a question. It starts as false so that the true
  // read below must come from the command, and neither wires nor a change to the face may follow.
  ask.SetBool("CanDo", false);
  ASSERT_TRUE(face->Execute("CreateFiniteClone", &ask));
  EXPECT_TRUE(ask.GetBool("CanDo"));
  EXPECT_FALSE(ask.Has("InfinityWires"));
  EXPECT_EQ(face->GetWireCount(), 0);
  plane->Release();
}

TEST(BRepGeometry_Commands, NaturalWiresOfTwoFacesLeaveNoWireVectorBehind) {
  BRep_Builder b;
  TopoDS_Compound two;
  b.MakeCompound(two);
  for (double z : {0.0, 20.0}) {
    TopoDS_Face bare;
    b.MakeFace(bare, new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1)), 5.0), 1e-7);
    b.Add(two, BRepBuilderAPI_MakeFace(BRep_Tool::Surface(bare), 0, 2 * M_PI, 0, 10, 1e-7).Face());
  }
  // Bounded faces without wires need their natural boundary.
  TopoDS_Compound bare;
  b.MakeCompound(bare);
  for (TopExp_Explorer ex(two, TopAbs_FACE); ex.More(); ex.Next()) {
    TopoDS_Face f;
    // Takes over the surface alone, so the new face has no wires although the face it comes from
    // has them.
    b.MakeFace(f, BRep_Tool::Surface(TopoDS::Face(ex.Current())), 1e-7);
    b.Add(bare, f);
  }
  Entity* e = BRepEntity(bare);
  // Confirms the starting condition; without it the command would have nothing to add and the
  // checks below would say little.
  ASSERT_TRUE(BRepOf(e)->Is("NeedNaturalWires", nullptr));
  LocalDict d;
  ASSERT_TRUE(BRepOf(e)->Execute("AddNaturalWires", &d));
  // The face command's vector of wires is an intermediate result. With two faces it must be
  // cleared after each of them, so neither may leave the key behind.
  EXPECT_FALSE(d.Has("NaturalWires"));
  auto* cloned = static_cast<BRepGeometry*>(d.GetPointer("ClonedGeometry"));
  ASSERT_NE(cloned, nullptr);
  // Both faces must arrive in one clone, not just the last one handled.
  EXPECT_EQ(static_cast<CompoundQv*>(cloned->GetShapeQv())->GetShapeCount(), 2);
  FreeGeometries(d, "NaturalGeometryList");
  delete cloned;
  e->Release();

  // A sphere needs none: nothing is written.
  TopoDS_Face sphere;
  b.MakeFace(sphere, new Geom_SphericalSurface(gp_Ax3(), 3.0), 1e-7);
  Entity* s = BRepEntity(sphere);
  auto* face = dynamic_cast<FaceQv*>(BRepOf(s)->GetShapeQv());
  ASSERT_NE(face, nullptr);
  LocalDict n;
  // Called on the face node directly, so the check concerns the face's own decision and not a
  // later clean-up by the geometry.
  ASSERT_TRUE(face->Execute("AddNaturalWires", &n));
  EXPECT_FALSE(n.Has("NaturalWires"));
  s->Release();
}
