/*
 * Checks how an EntityOccEx layer answers geometric questions about a B-rep entity: distances to
 * entities and points, interface requests, query contexts and the total shape of an entity tree.
 * Shapes are placed by their own corner, by the entity's frame or by both, so mixing up entity and
 * model coordinates shows as a wrong number. Expected values are worked out from simple boxes or
 * taken from OCCT's own distance algorithm. Many outputs start at a marker value, or at the
 * opposite of the expected answer, to tell a written output from an untouched one.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/Vertex.h"
#include "host/model/MeshGeometry.h"
#include "host/model/SurfacePointQv.h"
#include "host/modelext/BiNearVertexSet.h"
#include "host/modelext/EntityExIds.h"
#include "module/model/EntityOccEx.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

using QV::Entity;
using QV::EntityOccEx;
using QV::SMat;
using qvtest::Box;
using qvtest::BoxAt;
using qvtest::BRepEntity;

// What Dist returns when there is nothing it can measure; the tests compare it exactly, without a
// tolerance.
constexpr double kNone = 1e307;

// A B-rep entity with its layer; both go at the end of the scope.
struct Layered {
  // Declared before layer because members are initialised in this order and the layer is built
  // from the entity.
  Entity* entity;
  EntityOccEx layer;
  explicit Layered(const TopoDS_Shape& shape) : entity(BRepEntity(shape)), layer(entity) { layer.SetByVal(true); }
  // The frame moves after the layer has been built, so the tests rely on the layer reading the
  // frame when it is asked, not when it is constructed.
  Layered(const TopoDS_Shape& shape, double dx, double dy, double dz) : Layered(shape) {
    entity->GetFrame().Translate(dx, dy, dz);
  }
  // The body runs before the members are destroyed, so the layer object is still there when the
  // entity's reference is given up.
  ~Layered() { entity->Release(); }
  // A copy would release the same entity a second time.
  Layered(const Layered&) = delete;
  Layered& operator=(const Layered&) = delete;
};

void ExpectPoint(const SMat& p, double x, double y, double z) {
  EXPECT_NEAR(p[0], x, 1e-7);
  EXPECT_NEAR(p[1], y, 1e-7);
  EXPECT_NEAR(p[2], z, 1e-7);
}

// An L-shaped solid: a point in its notch is equally near two of its faces.
TopoDS_Shape LShape() {
  // Both boxes start at the origin, so the notch is the region beyond x = 10 and y = 10, bounded
  // by one face at x = 10 and one at y = 10.
  BRepAlgoAPI_Fuse fuse(BRepPrimAPI_MakeBox(20, 10, 10).Shape(), BRepPrimAPI_MakeBox(10, 20, 10).Shape());
  return fuse.Shape();
}

// ---- Distances -------------------------------------------------------------------------------

TEST(EntityOccEx_Dist, TwoCubesThirteenApartAreThreeApartWithGlobalPoints) {
  // The second cube placed by its shape, by its entity's frame, or both by frames.
  struct Case {
    const char* name;
    gp_Pnt cornerA;
    double frameA;
    gp_Pnt cornerB;
    double frameB;
  };
  // Corner plus frame shift gives the place in the model: in the last row A starts at -5 + 5 = 0
  // and B at 10 + 3 = 13. With sides of 10 the gap is 13 - 10 = 3 in every row.
  const Case cases[] = {
      {"placed shapes", gp_Pnt(0, 0, 0), 0, gp_Pnt(13, 0, 0), 0},
      {"placed by a frame", gp_Pnt(0, 0, 0), 0, gp_Pnt(0, 0, 0), 13},
      {"both framed", gp_Pnt(0, 0, 0), 100, gp_Pnt(0, 0, 0), 113},
      {"shape and frame", gp_Pnt(-5, 0, 0), 5, gp_Pnt(10, 0, 0), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layered a(BoxAt(c.cornerA, 10), c.frameA, 0, 0);
    Layered b(BoxAt(c.cornerB, 10), c.frameB, 0, 0);
    SMat onA, onB;
    EXPECT_NEAR(a.layer.Dist(b.entity, &onA, &onB), 3.0, 1e-7);
    // Low x side of the first cube in model coordinates; for "both framed" it is 100, so the
    // points must lie at x = 110 and x = 113.
    const double x0 = c.cornerA.X() + c.frameA;
    EXPECT_NEAR(onA[0], x0 + 10, 1e-7);
    EXPECT_NEAR(onB[0], x0 + 13, 1e-7);
    // The facing sides are parallel, so many point pairs are equally near; y and z can only be
    // compared with each other, not with fixed numbers.
    EXPECT_NEAR(onB[1], onA[1], 1e-7);
    EXPECT_NEAR(onB[2], onA[2], 1e-7);
    // Points are optional.
    EXPECT_NEAR(b.layer.Dist(a.entity, nullptr, nullptr), 3.0, 1e-7);
  }
}

TEST(EntityOccEx_Dist, AnEntityOfAnotherKindOrNoneIsNotMeasured) {
  Layered box(Box());
  auto* mesh = new Entity(new QV::MeshGeometry);
  // A marker value: the refused calls must leave the point as it is.
  SMat p(7, 7, 7);
  EXPECT_EQ(box.layer.Dist(mesh, &p, nullptr), kNone);
  EXPECT_EQ(box.layer.Dist(nullptr, &p, nullptr), kNone);
  ExpectPoint(p, 7, 7, 7);
  QV::BiNearVertexSet set;
  EXPECT_EQ(box.layer.Dist(mesh, set), kNone);
  EXPECT_EQ(box.layer.Dist(nullptr, set), kNone);
  EXPECT_EQ(set.GetCount(), 0);

  // Now the layer's own entity is the one without a B-rep. The distance is refused here too, yet
  // the answer still names the entity.
  EntityOccEx meshLayer(mesh);
  meshLayer.SetByVal(true);
  QV::SurfacePointQv found;
  EXPECT_EQ(meshLayer.Dist(SMat(1, 1, 1), found, nullptr), kNone);
  EXPECT_EQ(found.entity, mesh);
  EXPECT_EQ(meshLayer.Dist(box.entity, &p, nullptr), kNone);
  mesh->Release();
}

TEST(EntityOccEx_Dist, NearestPointOfAPointWithItsSupport) {
  // Box 10 x 10 x 10 placed at (100, 0, 0) by its frame; the probes are in model coordinates.
  struct Case {
    const char* name;
    SMat probe;
    double distance;
    int support;
    SMat local;  // nearest point, entity coordinates
  };
  // Taking the frame's 100 off x gives the local probe: (111, 11, 5) becomes (11, 11, 5), which is
  // 1 away from the edge in both x and y, hence the square root of 2. Support is 0 for a vertex, 1
  // for an edge and 2 for a face, as in OCCT's BRepExtrema_SupportType.
  const Case cases[] = {
      {"above the top face", SMat(103, 4, 11), 1.0, 2, SMat(3, 4, 10)},
      {"beside an edge", SMat(111, 11, 5), std::sqrt(2.0), 1, SMat(10, 10, 5)},
      {"off a corner", SMat(111, 11, 11), std::sqrt(3.0), 0, SMat(10, 10, 10)},
  };
  Layered box(Box(10, 10, 10), 100, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QV::SurfacePointQv found;
    bool ambiguous = true;
    EXPECT_NEAR(box.layer.Dist(c.probe, found, &ambiguous), c.distance, 1e-7);
    EXPECT_FALSE(ambiguous);
    EXPECT_EQ(found.entity, box.entity);
    EXPECT_EQ(found.kind, 2);
    // Stops the test on a mismatch, since the support index selects the node that is cast and
    // dereferenced below.
    ASSERT_EQ(found.subShape, c.support);
    ExpectPoint(found.point, c.local[0], c.local[1], c.local[2]);
    // Just the slot of the support kind is filled; the other two stay null.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(found.nodes[k] != nullptr, k == c.support) << k;
    auto* node = static_cast<QV::ShapeQv*>(found.nodes[c.support]);
    const int nodeType[3] = {7, 6, 4};  // vertex, edge, face
    EXPECT_EQ(int(node->GetType()), nodeType[c.support]);
    if (c.support == 2) {
      // (u, v) of the point on the face's plane.
      const TopoDS_Face& face = TopoDS::Face(node->Shape());
      // Evaluating the surface at (u, v) must give the local point (3, 4, 10), without the frame's
      // shift of 100.
      const gp_Pnt on = BRep_Tool::Surface(face)->Value(found.u, found.v);
      EXPECT_NEAR(on.Distance(gp_Pnt(3, 4, 10)), 0.0, 1e-7);
    } else if (c.support == 1) {
      double first = 0, last = 0;
      // On an edge, u is the parameter on its curve and v stays 0.
      const gp_Pnt on = BRep_Tool::Curve(TopoDS::Edge(node->Shape()), first, last)->Value(found.u);
      EXPECT_NEAR(on.Distance(gp_Pnt(10, 10, 5)), 0.0, 1e-7);
      EXPECT_EQ(found.v, 0.0);
    }

    // The host's form copies the same answer.
    QV::SurfacePoint host;
    SMat probe = c.probe;
    EXPECT_NEAR(box.layer.Dist(probe, host), c.distance, 1e-7);
    EXPECT_EQ(host.subShape, c.support);
    ExpectPoint(host.point, c.local[0], c.local[1], c.local[2]);
  }
}

TEST(EntityOccEx_Dist, APointEquallyNearTwoFacesIsAmbiguous) {
  Layered l(LShape());
  QV::SurfacePointQv found;
  bool ambiguous = false;
  // The probe is 15 - 10 = 5 away from both notch faces.
  EXPECT_NEAR(l.layer.Dist(SMat(15, 15, 5), found, &ambiguous), 5.0, 1e-7);
  EXPECT_TRUE(ambiguous);
  EXPECT_EQ(found.subShape, 2);
}

// The vertices of each pair carry the normals of the faces their support lies on: one on a face,
// two on a box edge, three on a box corner.
TEST(EntityOccEx_Dist, NearVertexPairsCarryTheNormalsOfTheirSupport) {
  struct Case {
    const char* name;
    gp_Pnt cornerB;
    double sideB;
    double distance;
  };
  // Both boxes are shifted by -1 in x below, so the gaps can be read straight from the corners: 12
  // - 10 = 2 on each separated axis. Three such axes give the square root of 12, two give the
  // square root of 8, and one gives 2.
  const Case cases[] = {
      {"corner to corner", gp_Pnt(12, 12, 12), 5, std::sqrt(12.0)},
      {"edge to edge", gp_Pnt(12, 12, 2), 5, std::sqrt(8.0)},
      {"small box over a face", gp_Pnt(12, 2, 2), 2, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first box is placed by its frame, the second by its shape.
    Layered a(Box(10, 10, 10), -1, 0, 0);
    Layered b(BoxAt(gp_Pnt(c.cornerB.X() - 1, c.cornerB.Y(), c.cornerB.Z()), c.sideB));
    QV::BiNearVertexSet set;
    EXPECT_NEAR(a.layer.Dist(b.entity, set), c.distance, 1e-7);

    // The reference answer: OCCT measures the same two shapes, the first one moved into model
    // coordinates by its frame.
    const TopoDS_Shape s1 = QV::ShapeAdaptor::ToGlobal(a.entity->GetFrame(), qvtest::BRepOf(a.entity)->TDS());
    const TopoDS_Shape& s2 = qvtest::BRepOf(b.entity)->TDS();
    BRepExtrema_DistShapeShape d(s1, s2, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
    // Pairs are compared one by one, so the set must hold OCCT's solutions in the same number and
    // order; OCCT counts them from 1, hence i + 1.
    ASSERT_EQ(set.GetCount(), d.NbSolution());
    // Indexed by support type: a corner touches three faces of a box, an edge two, a face point
    // one.
    const int rankBySupport[3] = {3, 2, 1};
    for (int i = 0; i < set.GetCount(); ++i) {
      const auto& pair = set.Get(i);
      EXPECT_EQ(pair.distance, set.Get(0).distance);
      EXPECT_EQ(pair.first->GetRank(), rankBySupport[d.SupportTypeShape1(i + 1)]) << i;
      EXPECT_EQ(pair.second->GetRank(), rankBySupport[d.SupportTypeShape2(i + 1)]) << i;
      const gp_Pnt p1 = d.PointOnShape1(i + 1), p2 = d.PointOnShape2(i + 1);
      ExpectPoint(pair.first->GetPoint(), p1.X(), p1.Y(), p1.Z());
      ExpectPoint(pair.second->GetPoint(), p2.X(), p2.Y(), p2.Z());
      EXPECT_EQ(pair.first->GetRefCount(), 1);
    }
  }
}

// ---- Interfaces and query contexts -----------------------------------------------------------

TEST(EntityOccEx_Query, TheHostExtensionInterfacesAreRefused) {
  Layered box(Box());
  for (const GUID& iid : {IID_IEntityEx1, IID_IEntityEx2}) {
    // Preset to a known address to show that a refusal does not write to the out pointer.
    void* out = &box;
    EXPECT_EQ(box.layer.QueryInterface(iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, &box);
    // The host's own layer answers them.
    QV::EntityEx host(box.entity);
    host.SetByVal(true);
    EXPECT_EQ(host.QueryInterface(iid, &out), S_OK);
    // Gives back the reference that a successful QueryInterface hands out.
    host.Release();
  }
  // Any other identifier is the host layer's: it refuses a null out pointer.
  QV::EntityEx host(box.entity);
  host.SetByVal(true);
  void* out = nullptr;
  EXPECT_EQ(box.layer.QueryInterface(IID_IUnknown, &out), host.QueryInterface(IID_IUnknown, &out));
  EXPECT_EQ(box.layer.QueryInterface(IID_IUnknown, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The refused identifiers are turned away even with a null pointer, so that check comes before
  // the host's check of the pointer.
  EXPECT_EQ(box.layer.QueryInterface(IID_IEntityEx1, nullptr), E_NOINTERFACE);
}

TEST(EntityOccEx_Query, NearestPointContextAnswersInModelCoordinates) {
  Layered box(Box(10, 10, 10), 0, 0, 50);
  // The frame lifts the box to z = 50 to 60, so the probe at z = 62 is 2 above the top face.
  SMat probe(5, 5, 62), answer;
  QV::QC context;
  context.command = 7;
  context.subCode = 1;
  context.subject = &probe;
  context.result = &answer;
  EXPECT_TRUE(box.layer.Execute(context));
  EXPECT_NEAR(context.distance, 2.0, 1e-7);
  ExpectPoint(answer, 5, 5, 60);

  // Another sub-code goes to the host's layer; missing points answer false.
  QV::QC other = context;
  other.subCode = 0;
  other.distance = -1;
  EXPECT_FALSE(box.layer.Execute(other));
  EXPECT_EQ(other.distance, -1);
  // Takes away the subject in the first round and the result point in the second.
  for (bool noSubject : {true, false}) {
    QV::QC missing = context;
    (noSubject ? missing.subject : missing.result) = nullptr;
    EXPECT_FALSE(box.layer.Execute(missing));
  }
  QV::QC unknown;
  unknown.command = 42;
  EXPECT_FALSE(box.layer.Execute(unknown));

  // A layer without an entity answers false even to a complete context.
  EntityOccEx orphan;
  orphan.SetByVal(true);
  EXPECT_FALSE(orphan.Execute(context));
}

TEST(EntityOccEx_Query, CloserThanComparesTheLimitWithTheDistance) {
  struct Case {
    double gap, limit;
    bool closer;
  };
  // The comparison is strict: a gap of 2 with a limit of 2 is not closer.
  const Case cases[] = {{3, 5, true}, {2, 1, false}, {2, 2, false}};
  Layered box(Box(10, 10, 10));
  for (const Case& c : cases) {
    SMat probe(5, 5, 10 + c.gap), answer(-1, -1, -1);
    QV::QC context;
    context.command = 8;
    context.subCode = 1;
    context.subject = &probe;
    context.result = &answer;
    context.distance = c.limit;
    // Starts as the opposite of the expected answer, so the call has to set it.
    context.flag = !c.closer;
    EXPECT_TRUE(box.layer.Execute(context));
    EXPECT_EQ(context.flag, c.closer) << c.gap << " " << c.limit;
    // The answer goes into the flag alone: the limit, the result point and the command must read
    // as they did before the call.
    EXPECT_EQ(context.distance, c.limit);
    ExpectPoint(answer, -1, -1, -1);
    EXPECT_EQ(context.command, 8);
  }
  QV::QC noPoint;
  noPoint.command = 8;
  noPoint.subCode = 1;
  EXPECT_FALSE(box.layer.Execute(noPoint));
}

TEST(EntityOccEx_Query, BooleanContextCutsTheEntityByTheSubject) {
  Layered target(Box(10, 10, 10));
  // The tool covers x = 5 to 15, so the cut leaves 5 x 10 x 10 = 500 of the target. The tool's
  // entity is hidden afterwards, not removed.
  Layered tool(Box(10, 10, 10), 5, 0, 0);
  QV::QC context;
  context.command = 1;
  context.subject = tool.entity;
  EXPECT_TRUE(target.layer.Execute(context));
  EXPECT_EQ(context.guard, QCGUARD_BOOLEAN_1);
  GProp_GProps props;
  BRepGProp::VolumeProperties(qvtest::BRepOf(target.entity)->TDS(), props);
  EXPECT_NEAR(props.Mass(), 500.0, 1e-6);
  EXPECT_FALSE(tool.entity->IsVisible());

  // Nothing to cut with: still handled.
  QV::QC none;
  // Unlike the two point queries, which answer false without their subject, this command counts as
  // handled.
  none.command = 1;
  EXPECT_TRUE(target.layer.Execute(none));
}

// ---- Total shape -----------------------------------------------------------------------------

TEST(EntityOccEx_Total, OwnShapePlacedByItsFrameWithoutTriangulation) {
  EXPECT_TRUE(EntityOccEx::BuildTotalShape(nullptr).IsNull());
  const TopoDS_Shape box = Box();
  // Gives the faces a triangulation first; without it the check at the end would prove nothing.
  BRepMesh_IncrementalMesh(box, 0.5);
  Entity* e = BRepEntity(box);
  e->GetFrame().Translate(1, 0, 0);
  const TopoDS_Shape total = EntityOccEx::BuildTotalShape(e);
  // IsPartner means the same TShape whatever the location, so the geometry is shared, not copied.
  // Triangulations belong to the shared faces, so the box itself has none after the call either.
  EXPECT_TRUE(total.IsPartner(box));
  EXPECT_NEAR(total.Location().Transformation().TranslationPart().X(), 1.0, 1e-12);
  for (TopExp_Explorer f(total, TopAbs_FACE); f.More(); f.Next()) {
    TopLoc_Location loc;
    EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(f.Current()), loc).IsNull());
  }
  e->Release();
}

TEST(EntityOccEx_Total, TreesGiveCompoundsOfTheirChildren) {
  // An assembly without geometry over two B-rep children: one compound of the two.
  auto* assembly = new Entity;
  assembly->SetName("Assembly");
  const TopoDS_Shape a = Box(), b = qvtest::Cylinder();
  Entity* childA = BRepEntity(a);
  childA->GetFrame().Translate(0, 5, 0);
  assembly->AddChild(childA);
  assembly->AddChild(BRepEntity(b));
  TopoDS_Shape total = EntityOccEx::BuildTotalShape(assembly);
  ASSERT_EQ(total.ShapeType(), TopAbs_COMPOUND);
  // The children keep their order, and the frame of a child becomes the location of its shape.
  ASSERT_EQ(total.NbChildren(), 2);
  TopoDS_Iterator it(total);
  EXPECT_TRUE(it.Value().IsPartner(a));
  EXPECT_NEAR(it.Value().Location().Transformation().TranslationPart().Y(), 5.0, 1e-12);
  it.Next();
  EXPECT_TRUE(it.Value().IsPartner(b));

  // A B-rep entity over children: its own shape, then the children's compound.
  Entity* part = BRepEntity(Box(1, 1, 1));
  part->AddChild(BRepEntity(b));
  total = EntityOccEx::BuildTotalShape(part);
  ASSERT_EQ(total.NbChildren(), 2);
  it.Initialize(total);
  EXPECT_EQ(it.Value().ShapeType(), TopAbs_SOLID);
  it.Next();
  EXPECT_EQ(it.Value().ShapeType(), TopAbs_COMPOUND);
  // Even a single shaped child is wrapped in a compound of its own.
  EXPECT_EQ(it.Value().NbChildren(), 1);

  // A B-rep entity whose only child has no shape: its own shape.
  Entity* lone = BRepEntity(Box(2, 2, 2));
  lone->AddChild(new Entity);
  total = EntityOccEx::BuildTotalShape(lone);
  // With nothing to add from the child, the shape comes back bare instead of inside a compound.
  EXPECT_TRUE(total.IsPartner(qvtest::BRepOf(lone)->TDS()));
  // An entity without shape or shaped children: an empty shape.
  auto* empty = new Entity;
  empty->AddChild(new Entity);
  EXPECT_TRUE(EntityOccEx::BuildTotalShape(empty).IsNull());

  // Releases the roots alone, as the children were handed to their parents by AddChild.
  for (Entity* e : {assembly, part, lone, empty}) e->Release();
}

}  // namespace
