// IGeometricObject_QV on its three paths: an OCCT geometry changed in place, and a shape (the node
// of a box, or a "BRep" entity holding the box) that gets a transformed copy; the statuses of the
// slots, sameness, copying and cloning.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/linalg/FrameOI.h"
#include "host/model/Entity.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/gp_ConeOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_LineOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"

using QV::GeometricObjectOI;

namespace {

// One corner lies at the origin, so the box spans (0, 0, 0) to (10, 20, 30) and has volume 6000,
// the numbers the tests below count on. Each call builds a new shape, so two calls give equal
// boxes that share nothing.
TopoDS_Shape Box10x20x30() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

// A new host frame object handed out as IFrame_QV.
ComPtr<IFrame_QV> FrameObject(const QV::Frame& f) {
  auto* obj = new QV::FrameOI(1);
  obj->GetFrame()->Copy(f);
  return HandOutAs<IFrame_QV>(obj);
}

// Origin (1, 2, 3), X along global Y, Y along global -X, Z along Z: local (x, y, z) lies at
// global (1 - y, 2 + x, 3 + z).
QV::Frame TurnedFrame() {
  QV::Frame f;
  f.SetOrigin(QV::SMat(1, 2, 3));
  // Two axes are given by index, X as 0 and Z as 2, and the third follows from them: Y = Z x X =
  // (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
  f.SetAxes(0, QV::SMat(0, 1, 0), 2, QV::SMat(0, 0, 1), false);
  return f;
}

// Only the origin is set; the axes stay as a new frame has them. It serves as the source frame of
// TransformFrameToFrame.
QV::Frame Shifted(double dx) {
  QV::Frame f;
  f.SetOrigin(QV::SMat(dx, 0, 0));
  return f;
}

// The shape as the node or the entity holds it, seen through IGeometricObject_QV. The view goes
// before the model that made it.
class ShapeHolder {
 public:
  // Just one of m_entity and m_node is set here, and the reference that comes with it is given
  // back in the destructor. The view is queried from the B-rep geometry in the entity case and
  // from the node itself otherwise.
  ShapeHolder(bool entity, const TopoDS_Shape& shape) {
    if (entity) {
      m_entity = qvtest::BRepEntity(shape);
      view = QueryAs<IGeometricObject_QV>(qvtest::BRepOf(m_entity));
    } else {
      m_node = QV::ShapeQv::Create(shape, nullptr, nullptr);
      view = QueryAs<IGeometricObject_QV>(m_node);
    }
  }
  ~ShapeHolder() {
    // The explicit reset is needed because members are destroyed only after the destructor body,
    // which would be after the model had been released.
    view.Reset();
    if (m_entity) m_entity->Release();
    if (m_node) m_node->Release();
  }
  // A copy would hold the same raw pointers and release them a second time.
  ShapeHolder(const ShapeHolder&) = delete;
  ShapeHolder& operator=(const ShapeHolder&) = delete;

  // The entity's root is looked up on each call and not kept, because a placement or CopyFrom can
  // give the entity a new root. A pointer taken before such a call must not be used after it.
  QV::ShapeQv* Node() const { return m_entity ? qvtest::BRepOf(m_entity)->GetShapeQv() : m_node; }
  const TopoDS_Shape& Shape() const { return Node()->Shape(); }
  QV::Entity* GetEntity() const { return m_entity; }

  ComPtr<IGeometricObject_QV> view;

 private:
  QV::Entity* m_entity = nullptr;
  QV::ShapeQv* m_node = nullptr;
};

struct Path {
  const char* name;
  bool entity;
};
const Path kShapePaths[] = {{"node of a box", false}, {"BRep entity holding a box", true}};

// The two false flags leave out the triangulation and the shape tolerances, so the bounds come
// from the exact geometry. With tolerances included the box would be enlarged and the comparisons
// at 1e-6 could fail.
Bnd_Box BoundsOf(const TopoDS_Shape& s) {
  Bnd_Box b;
  BRepBndLib::AddOptimal(s, b, Standard_False, Standard_False);
  return b;
}

// With the default density of 1 the mass is the volume. It is signed by the orientation of the
// faces, so a mirrored solid left inside out would give a negative value and fail the check.
double VolumeOf(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

void ExpectBounds(const Bnd_Box& got, const gp_Pnt& lo, const gp_Pnt& hi, double tol) {
  double x0, y0, z0, x1, y1, z1;
  // Get raises an exception on a void box, so a shape without geometry ends the test here and not
  // with six odd numbers.
  got.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x0, lo.X(), tol);
  EXPECT_NEAR(y0, lo.Y(), tol);
  EXPECT_NEAR(z0, lo.Z(), tol);
  EXPECT_NEAR(x1, hi.X(), tol);
  EXPECT_NEAR(y1, hi.Y(), tol);
  EXPECT_NEAR(z1, hi.Z(), tol);
}

// A tolerance of 0 is allowed and asks for exactly equal coordinates; the tests use it where a
// refused call must have left the geometry untouched.
void ExpectPoint(const gp_Pnt& got, const gp_Pnt& want, double tol) {
  EXPECT_NEAR(got.X(), want.X(), tol);
  EXPECT_NEAR(got.Y(), want.Y(), tol);
  EXPECT_NEAR(got.Z(), want.Z(), tol);
}

// One placement through the interface, where it takes a point, and how it scales lengths and
// volumes. The non-uniform scalings are for shapes only.
struct Placement {
  const char* name;
  std::function<HRESULT(IGeometricObject_QV*)> apply;
  // The expected image of a point, worked out by hand and independent of the code under test. The
  // shape test applies it to the eight corners of the box, the curve test to the centre of a
  // circle.
  std::function<gp_Pnt(const gp_Pnt&)> map;
  // Read for uniform placements only. The non-uniform entries put 0 here, since no single factor
  // describes their lengths.
  double lengthFactor;
  // The product of the three axis factors, taken without sign: 2 * 2 * 2 = 8 for the uniform
  // scaling, 3 * 1 * 0.5 = 1.5 for the last non-uniform one, and 1 for mirrors.
  double volumeFactor;
  // Entries that set this to false are skipped by the curve test, because an OCCT geometry refuses
  // unequal factors.
  bool uniform = true;
};

const double kPi = M_PI;

// The table is built on the first call and shared by the tests. Its functions capture nothing and
// make their own arrays and frames, so an entry can be applied to any number of objects in any
// order.
const std::vector<Placement>& Placements() {
  static const std::vector<Placement> table = {
      {"Translate(1, 2, 3)", [](IGeometricObject_QV* g) { return g->Translate(1, 2, 3); },
       [](const gp_Pnt& p) { return gp_Pnt(p.X() + 1, p.Y() + 2, p.Z() + 3); }, 1, 1},
      {"Translate of an array",
       [](IGeometricObject_QV* g) {
         const double v[3] = {-4, 0, 0.5};
         return g->Translate(v);
       },
       [](const gp_Pnt& p) { return gp_Pnt(p.X() - 4, p.Y(), p.Z() + 0.5); }, 1, 1},
      {"Rotate by pi/2 about Z", [](IGeometricObject_QV* g) { return g->Rotate(kPi / 2, 0, 0, 1); },
       [](const gp_Pnt& p) { return gp_Pnt(-p.Y(), p.X(), p.Z()); }, 1, 1},
      {"Rotate about a direction array of length 2",
       [](IGeometricObject_QV* g) {
         // The length of the direction must not matter: the result is still a plain quarter turn,
         // here clockwise, taking (10, 0, 0) to (0, -10, 0).
         const double dir[3] = {0, 0, 2};
         return g->Rotate(-kPi / 2, dir);
       },
       [](const gp_Pnt& p) { return gp_Pnt(p.Y(), -p.X(), p.Z()); }, 1, 1},
      {"RotateAboutAxis by pi about the Z line through (5, 0, 0)",
       [](IGeometricObject_QV* g) { return g->RotateAboutAxis(kPi, 5, 0, 0, 0, 0, 1); },
       [](const gp_Pnt& p) { return gp_Pnt(10 - p.X(), -p.Y(), p.Z()); }, 1, 1},
      {"RotateAboutAxis of an array, pi/2 about X",
       [](IGeometricObject_QV* g) {
         // The first three numbers are a point on the axis, the last three its direction. The
         // quarter turn takes (0, 0, 30) to (0, -30, 0).
         const double axis[6] = {0, 0, 0, 1, 0, 0};
         return g->RotateAboutAxis(kPi / 2, axis);
       },
       [](const gp_Pnt& p) { return gp_Pnt(p.X(), -p.Z(), p.Y()); }, 1, 1},
      {"Scale by 2 about (1, 1, 1)",
       [](IGeometricObject_QV* g) {
         // Each coordinate becomes 1 + 2 * (p - 1) = 2p - 1, so the corner (10, 20, 30) goes to
         // (19, 39, 59) while (1, 1, 1) stays.
         const double c[3] = {1, 1, 1};
         return g->Scale(c, 2);
       },
       [](const gp_Pnt& p) { return gp_Pnt(2 * p.X() - 1, 2 * p.Y() - 1, 2 * p.Z() - 1); }, 2, 8},
      {"ScaleNonUniform (1, 1, 2) about the origin",
       [](IGeometricObject_QV* g) {
         const double c[3] = {0, 0, 0};
         return g->ScaleNonUniform(c, 1, 1, 2);
       },
       [](const gp_Pnt& p) { return gp_Pnt(p.X(), p.Y(), 2 * p.Z()); }, 0, 2, false},
      {"ScaleNonUniform (1, 1, 2) about (0, 0, 30)",
       [](IGeometricObject_QV* g) {
         // With the centre on the top face that face stays at z = 30 and the bottom goes from 0 to
         // 2 * 0 - 30 = -30. This tells a centre that is honoured from one that is ignored, which
         // the entry about the origin cannot do.
         const double c[3] = {0, 0, 30};
         return g->ScaleNonUniform(c, 1, 1, 2);
       },
       [](const gp_Pnt& p) { return gp_Pnt(p.X(), p.Y(), 2 * p.Z() - 30); }, 0, 2, false},
      {"ScaleNonUniform (3, 1, 0.5) about (2, 0, 0)",
       [](IGeometricObject_QV* g) {
         // In x the map is 2 + 3 * (x - 2) = 3x - 4, so 0..10 becomes -4..26, and z shrinks to
         // 0..15. The volume is 30 * 20 * 15 = 9000, which is 1.5 times 6000.
         const double c[3] = {2, 0, 0};
         return g->ScaleNonUniform(c, 3, 1, 0.5);
       },
       [](const gp_Pnt& p) { return gp_Pnt(3 * p.X() - 4, p.Y(), 0.5 * p.Z()); }, 0, 1.5, false},
      {"MirrorCoordinatePlane(2, 5.0)", [](IGeometricObject_QV* g) { return g->MirrorCoordinatePlane(2, 5.0); },
       [](const gp_Pnt& p) { return gp_Pnt(p.X(), p.Y(), 10 - p.Z()); }, 1, 1},
      {"MirrorCoordinatePlane(0, -1)", [](IGeometricObject_QV* g) { return g->MirrorCoordinatePlane(0, -1); },
       [](const gp_Pnt& p) { return gp_Pnt(-2 - p.X(), p.Y(), p.Z()); }, 1, 1},
      {"Mirror about the plane through the origin with normal (1, 1, 0)",
       [](IGeometricObject_QV* g) {
         // The normal is not of unit length and has to be normalised by the callee. Reflection
         // subtracts (x + y) from both x and y, which leaves (-y, -x): (10, 0, 0) goes to (0, -10,
         // 0).
         const Plane_QV plane{{0, 0, 0}, {1, 1, 0}};
         return g->Mirror(&plane);
       },
       [](const gp_Pnt& p) { return gp_Pnt(-p.Y(), -p.X(), p.Z()); }, 1, 1},
      {"TransformByFrame", [](IGeometricObject_QV* g) { return g->TransformByFrame(FrameObject(TurnedFrame()).Get()); },
       [](const gp_Pnt& p) { return gp_Pnt(1 - p.Y(), 2 + p.X(), 3 + p.Z()); }, 1, 1},
      {"TransformByFrame in slot 18",
       [](IGeometricObject_QV* g) { return g->TransformByFrame_18(FrameObject(TurnedFrame()).Get()); },
       [](const gp_Pnt& p) { return gp_Pnt(1 - p.Y(), 2 + p.X(), 3 + p.Z()); }, 1, 1},
      {"TransformByInverseFrame",
       [](IGeometricObject_QV* g) { return g->TransformByInverseFrame(FrameObject(TurnedFrame()).Get()); },
       [](const gp_Pnt& p) { return gp_Pnt(p.Y() - 2, 1 - p.X(), p.Z() - 3); }, 1, 1},
      {"TransformFrameToFrame",
       [](IGeometricObject_QV* g) {
         // The point is placed by the second frame and then expressed in the first: the origin
         // goes to (1, 2, 3) and then to (1 - 10, 2, 3) = (-9, 2, 3). Both temporary frame
         // pointers live until the end of the full expression, so they are valid during the call.
         return g->TransformFrameToFrame(FrameObject(Shifted(10)).Get(), FrameObject(TurnedFrame()).Get());
       },
       [](const gp_Pnt& p) { return gp_Pnt(-9 - p.Y(), 2 + p.X(), 3 + p.Z()); }, 1, 1},
  };
  return table;
}

}  // namespace

TEST(GeometricObjectOI_ShapePath, EveryPlacementTakesTheBoxWhereItsTransformationSays) {
  for (const Path& path : kShapePaths) {
    for (const Placement& op : Placements()) {
      SCOPED_TRACE(std::string(path.name) + ": " + op.name);
      // A new box for every entry keeps the placements from adding up, so each map can be applied
      // to the original corners.
      ShapeHolder box(path.entity, Box10x20x30());
      ASSERT_TRUE(box.view);
      // The entity's box is asked for before the placement, so that it is kept from then on.
      QV::Box dims;
      if (path.entity) qvtest::BRepOf(box.GetEntity())->GetDims(dims);
      ASSERT_EQ(op.apply(box.view.Get()), S_OK);

      // An affine map takes the box to the hull of its eight mapped corners, so the bounds of
      // those corners are the exact bounds of the placed shape, also where a mirror or a turn
      // swaps lower and upper sides.
      Bnd_Box want;
      for (double x : {0.0, 10.0})
        for (double y : {0.0, 20.0})
          for (double z : {0.0, 30.0}) want.Add(op.map(gp_Pnt(x, y, z)));
      double x0, y0, z0, x1, y1, z1;
      want.Get(x0, y0, z0, x1, y1, z1);
      ExpectBounds(BoundsOf(box.Shape()), gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1), 1e-6);
      // The tolerance is relative to the expected volume: 0.006 for an unscaled box, 0.048 for one
      // scaled by 2.
      EXPECT_NEAR(VolumeOf(box.Shape()), 6000.0 * op.volumeFactor, 1e-6 * 6000.0 * op.volumeFactor);

      // The node tree follows the new shape: still one solid with six faces.
      QV::ShapeQv* node = box.Node();
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->GetType(), ShapeType_Solid);
      std::vector<QV::FaceQv*> faces;
      node->ListFaces(faces);
      EXPECT_EQ(faces.size(), 6u);
      if (path.entity) {
        EXPECT_EQ(node->GetEntity(), box.GetEntity()) << "the new root belongs to the entity";
        // The B-rep geometry's box follows the placement.
        qvtest::BRepOf(box.GetEntity())->GetDims(dims);
        const double lo[3] = {x0, y0, z0}, hi[3] = {x1, y1, z1};
        for (int axis = 0; axis < 3; ++axis) {
          EXPECT_NEAR(dims.GetLower(axis), lo[axis], 1e-3) << axis;
          EXPECT_NEAR(dims.GetUpper(axis), hi[axis], 1e-3) << axis;
        }
      }
    }
  }
}

// A shape carries a location, and on this path TransformByFrame overwrites it. Whatever was placed
// before is lost, and a second call with the same frame changes nothing; the curve path below
// behaves differently.
TEST(GeometricObjectOI_ShapePath, TransformByFrameSetsTheLocationRatherThanComposingIt) {
  for (const Path& path : kShapePaths) {
    SCOPED_TRACE(path.name);
    ShapeHolder box(path.entity, Box10x20x30());
    const QV::Frame frame = TurnedFrame();
    ComPtr<IFrame_QV> f = FrameObject(frame);
    // This shift has to vanish. It does so only because it was held in the location too; if it had
    // been worked into the geometry, the bounds below would still be off by 100.
    ASSERT_EQ(box.view->Translate(100, 0, 0), S_OK);
    ASSERT_EQ(box.view->TransformByFrame(f.Get()), S_OK);
    ASSERT_EQ(box.view->TransformByFrame(f.Get()), S_OK);
    QV::Frame located;
    QV::MatrOCCAdaptor::CopyOccLocation(located, box.Shape().Location());
    EXPECT_TRUE(QV::Frame::IsSame(located, frame, 1e-12));
    // Only the frame is left in the bounds: x runs from 1 - 20 = -19 to 1, y from 2 to 2 + 10 =
    // 12, and z from 3 to 33.
    ExpectBounds(BoundsOf(box.Shape()), gp_Pnt(-19, 2, 3), gp_Pnt(1, 12, 33), 1e-6);
  }
}

// The smallest shape on this path, a lone vertex: z becomes 2 * 5 - 7 = 3 while x and y stay.
TEST(GeometricObjectOI_ShapePath, AMirrorTakesAVertexAtZ7ToZ3) {
  QV::ShapeQv* vertex = QV::ShapeQv::Create(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 7)).Vertex(), nullptr, nullptr);
  {
    // The inner block ends the view before the node is released. The result is then read from the
    // node itself, which shows that the placement was stored there and not in the view.
    ComPtr<IGeometricObject_QV> view = QueryAs<IGeometricObject_QV>(vertex);
    ASSERT_EQ(view->MirrorCoordinatePlane(2, 5.0), S_OK);
  }
  ExpectPoint(BRep_Tool::Pnt(TopoDS::Vertex(vertex->Shape())), gp_Pnt(1, 2, 3), 1e-12);
  vertex->Release();
}

TEST(GeometricObjectOI_ShapePath, WithoutANodeOrItsShapeNothingIsPlaced) {
  // A B-rep geometry that has lost its root: the view stands, but no node is reachable.
  QV::BRepGeometry geometry;
  // The view is declared after the geometry on the stack and is therefore destroyed before it.
  ComPtr<IGeometricObject_QV> rootless = HandOutAs<IGeometricObject_QV>(new GeometricObjectOI(&geometry));
  // Every entry has valid arguments and a real effect, so the status can only come from the
  // missing node, for the uniform and the non-uniform placements alike.
  for (const Placement& op : Placements()) EXPECT_EQ(op.apply(rootless.Get()), E_UNEXPECTED) << op.name;
  // The refused calls must not have made a root on the way.
  EXPECT_EQ(geometry.GetShapeQv(), nullptr);

  // A node of any kind that holds no shape has nothing to place, and nothing to give a copy of.
  ShapeHolder box(false, Box10x20x30());
  // The loop relies on the shape kinds being consecutive numbers from compound to vertex.
  for (int kind = ShapeType_Compound; kind <= ShapeType_Vertex; ++kind) {
    QV::ShapeQv* empty = QV::ShapeQv::Create(ShapeType_QV(kind));
    ComPtr<IGeometricObject_QV> view = QueryAs<IGeometricObject_QV>(empty);
    for (const Placement& op : Placements()) EXPECT_EQ(op.apply(view.Get()), E_UNEXPECTED) << kind << ": " << op.name;
    EXPECT_TRUE(empty->IsNull());
    // The empty node is refused as a source as well. The box is reused through the whole loop, and
    // its volume after the loop shows that no refused copy emptied it.
    EXPECT_EQ(box.view->CopyFrom(view.Get()), E_UNEXPECTED) << kind;
    view.Reset();
    empty->Release();
  }
  EXPECT_NEAR(VolumeOf(box.Shape()), 6000.0, 1e-6);
}

TEST(GeometricObjectOI_OcctPath, EveryUniformPlacementMovesTheCurveInPlace) {
  for (const Placement& op : Placements()) {
    if (!op.uniform) continue;
    SCOPED_TRACE(op.name);
    // The centre (1, 2, 7) has three different coordinates, so a mix-up of axes shows. The mirror
    // at z = 5 takes it to (1, 2, 3); the scaling about (1, 1, 1) takes it to (1, 3, 13) with
    // radius 3.
    Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 7), gp_Dir(0, 0, 1)), 1.5);
    ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(circle));
    ASSERT_EQ(op.apply(view.Get()), S_OK);
    // Handles compare by the object they point to, so this fails if the wrapper swapped in a
    // transformed copy. Whoever else holds the curve sees the change.
    EXPECT_EQ(GeometricObjectOI::GetInverse(view.Get())->GetH(), circle) << "changed in place";
    ExpectPoint(circle->Location(), op.map(gp_Pnt(1, 2, 7)), 1e-12);
    EXPECT_NEAR(circle->Radius(), 1.5 * op.lengthFactor, 1e-12);
  }
}

// A Geom geometry has no separate location that could be overwritten, so each call transforms the
// coordinates it finds. The same frame applied twice moves the circle twice, unlike on the shape
// path.
TEST(GeometricObjectOI_OcctPath, AFrameComposesWithThePlacementAlreadyMade) {
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1);
  ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(circle));
  ComPtr<IFrame_QV> f = FrameObject(TurnedFrame());
  ASSERT_EQ(view->TransformByFrame(f.Get()), S_OK);
  ASSERT_EQ(view->TransformByFrame(f.Get()), S_OK);
  // (0, 0, 0) -> (1, 2, 3) -> (1 - 2, 2 + 1, 3 + 3).
  ExpectPoint(circle->Location(), gp_Pnt(-1, 3, 6), 1e-12);
}

TEST(GeometricObjectOI_OcctPath, UnequalFactorsAreRefusedAndEqualOnesScaleUniformly) {
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), 2);
  ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(circle));
  const double origin[3] = {0, 0, 0};
  EXPECT_EQ(view->ScaleNonUniform(origin, 1, 1, 2), E_NOTIMPL);
  // Together with the accepted call below this brackets the tolerance for equal factors: a
  // difference of 1e-6 is refused, one of 1e-10 passes.
  EXPECT_EQ(view->ScaleNonUniform(origin, 3, 3, 3 + 1e-6), E_NOTIMPL);
  // The refusals must come before any change. The next checks also depend on it, since they start
  // from radius 2 and centre (1, 0, 0).
  EXPECT_NEAR(circle->Radius(), 2, 1e-15);
  ExpectPoint(circle->Location(), gp_Pnt(1, 0, 0), 0);

  // The factors count as equal and a uniform scaling by 3 is made: radius 2 * 3 = 6, centre 1 * 3
  // = 3. The looser 1e-9 leaves room for the small difference in the third factor.
  EXPECT_EQ(view->ScaleNonUniform(origin, 3, 3, 3 + 1e-10), S_OK);
  EXPECT_NEAR(circle->Radius(), 6, 1e-9);
  ExpectPoint(circle->Location(), gp_Pnt(3, 0, 0), 1e-9);
}

// A zero vector has no direction, and OCCT raises when one is built from it. The exception passes
// through the slot and is not turned into a status, so a caller has to be ready to catch it. It
// comes before the geometry is touched.
TEST(GeometricObjectOI_OcctPath, ADegenerateAxisOrNormalRaisesAndChangesNothing) {
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 1);
  ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(circle));
  const Plane_QV flat{{0, 0, 5}, {0, 0, 0}};
  EXPECT_THROW(view->Mirror(&flat), Standard_ConstructionError);
  EXPECT_THROW(view->Rotate(1.0, 0, 0, 0), Standard_ConstructionError);
  EXPECT_THROW(view->RotateAboutAxis(1.0, 1, 1, 1, 0, 0, 0), Standard_ConstructionError);
  ExpectPoint(circle->Location(), gp_Pnt(1, 2, 3), 0);
}

// The cases fix which test comes first when several apply: null argument, negligible amount, or
// nothing held. The order differs between slots, so reordering the tests inside one slot changes
// the status its callers see.
TEST(GeometricObjectOI_Statuses, ArgumentsAndTheZeroTestsComeInTheOrderOfEachSlot) {
  const double v[3] = {1, 2, 3};
  const double axis[6] = {0, 0, 0, 0, 0, 1};
  const Plane_QV plane{{0, 0, 0}, {0, 0, 1}};
  ComPtr<IFrame_QV> f = FrameObject(TurnedFrame());
  // The cases use this raw pointer, which stays valid because f holds the frame to the end of the
  // test.
  IFrame_QV* frame = f.Get();
  struct Case {
    const char* call;
    std::function<HRESULT(IGeometricObject_QV*)> run;
    // The status from an object that holds nothing. E_UNEXPECTED here means that the call got as
    // far as the emptiness test; another value was decided earlier and so holds for a filled
    // object too.
    HRESULT onEmpty;
    // On a held curve: what the slot does with it (S_OK unless the slot refuses).
    HRESULT onCurve = S_OK;
  };
  // A negligible angle gives S_OK even on an empty object, so that test precedes the emptiness
  // test. The array form of Rotate checks for null before the angle, while RotateAboutAxis, Scale
  // and ScaleNonUniform look at the amount first and accept null when there is nothing to do. The
  // functions capture the local arrays by reference and must not outlive this test.
  const Case cases[] = {
      {"Translate(null)", [&](IGeometricObject_QV* g) { return g->Translate(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Translate(v)", [&](IGeometricObject_QV* g) { return g->Translate(v); }, E_UNEXPECTED},
      {"Translate(1, 2, 3)", [&](IGeometricObject_QV* g) { return g->Translate(1, 2, 3); }, E_UNEXPECTED},
      {"Rotate(1e-10, null)", [&](IGeometricObject_QV* g) { return g->Rotate(1e-10, nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"Rotate(1e-10, 0, 0, 1)", [&](IGeometricObject_QV* g) { return g->Rotate(1e-10, 0, 0, 1); }, S_OK},
      {"Rotate(1.0, 0, 0, 1)", [&](IGeometricObject_QV* g) { return g->Rotate(1.0, 0, 0, 1); }, E_UNEXPECTED},
      {"RotateAboutAxis(1e-10, null)", [&](IGeometricObject_QV* g) { return g->RotateAboutAxis(1e-10, nullptr); },
       S_OK},
      {"RotateAboutAxis(1.0, null)", [&](IGeometricObject_QV* g) { return g->RotateAboutAxis(1.0, nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"RotateAboutAxis(1.0, axis)", [&](IGeometricObject_QV* g) { return g->RotateAboutAxis(1.0, axis); },
       E_UNEXPECTED},
      {"RotateAboutAxis(1.0, seven doubles)",
       [&](IGeometricObject_QV* g) { return g->RotateAboutAxis(1.0, 0, 0, 0, 0, 0, 1); }, E_UNEXPECTED},
      {"Scale(null, 1 + 1e-10)", [&](IGeometricObject_QV* g) { return g->Scale(nullptr, 1 + 1e-10); }, S_OK},
      {"Scale(null, 2)", [&](IGeometricObject_QV* g) { return g->Scale(nullptr, 2); }, DISP_E_PARAMNOTOPTIONAL},
      {"Scale(v, 2)", [&](IGeometricObject_QV* g) { return g->Scale(v, 2); }, E_UNEXPECTED},
      {"ScaleNonUniform(null, 1, 1, 1)", [&](IGeometricObject_QV* g) { return g->ScaleNonUniform(nullptr, 1, 1, 1); },
       S_OK},
      {"ScaleNonUniform(null, 1, 1, 2)", [&](IGeometricObject_QV* g) { return g->ScaleNonUniform(nullptr, 1, 1, 2); },
       DISP_E_PARAMNOTOPTIONAL},
      {"ScaleNonUniform(v, 1, 1, 2)", [&](IGeometricObject_QV* g) { return g->ScaleNonUniform(v, 1, 1, 2); },
       E_UNEXPECTED, E_NOTIMPL},
      {"TransformByFrame(null)", [&](IGeometricObject_QV* g) { return g->TransformByFrame(nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"TransformByFrame(f)", [&](IGeometricObject_QV* g) { return g->TransformByFrame(frame); }, E_UNEXPECTED},
      {"TransformByFrame_18(null)", [&](IGeometricObject_QV* g) { return g->TransformByFrame_18(nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"TransformByInverseFrame(null)", [&](IGeometricObject_QV* g) { return g->TransformByInverseFrame(nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
      {"TransformByInverseFrame(f)", [&](IGeometricObject_QV* g) { return g->TransformByInverseFrame(frame); },
       E_UNEXPECTED},
      {"TransformFrameToFrame(null, f)",
       [&](IGeometricObject_QV* g) { return g->TransformFrameToFrame(nullptr, frame); }, DISP_E_PARAMNOTOPTIONAL},
      {"TransformFrameToFrame(f, null)",
       [&](IGeometricObject_QV* g) { return g->TransformFrameToFrame(frame, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"TransformFrameToFrame(f, f)", [&](IGeometricObject_QV* g) { return g->TransformFrameToFrame(frame, frame); },
       E_UNEXPECTED},
      {"MirrorCoordinatePlane(3, 0)", [&](IGeometricObject_QV* g) { return g->MirrorCoordinatePlane(3, 0); },
       DISP_E_PARAMNOTOPTIONAL},
      {"MirrorCoordinatePlane(-1, 0)", [&](IGeometricObject_QV* g) { return g->MirrorCoordinatePlane(-1, 0); },
       DISP_E_PARAMNOTOPTIONAL},
      {"MirrorCoordinatePlane(2, 0)", [&](IGeometricObject_QV* g) { return g->MirrorCoordinatePlane(2, 0); },
       E_UNEXPECTED},
      {"Mirror(null)", [&](IGeometricObject_QV* g) { return g->Mirror(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Mirror(plane)", [&](IGeometricObject_QV* g) { return g->Mirror(&plane); }, E_UNEXPECTED},
      {"CopyFrom(null)", [&](IGeometricObject_QV* g) { return g->CopyFrom(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Clone(null)", [&](IGeometricObject_QV* g) { return g->Clone(nullptr); }, S_OK},
  };
  // Objects that hold nothing to place: the plain base, and a value form whose IGeometricObject_QV
  // is the base's.
  struct Empty {
    const char* what;
    // Makes a new object for each run; the view that receives it takes over its lifetime.
    std::function<GeometricObjectOI*()> make;
  };
  const Empty empties[] = {{"GeometricObjectOI", [] { return new GeometricObjectOI; }},
                           {"gp_ConeOI", [] { return new QV::gp_ConeOI; }}};
  for (const Empty& e : empties) {
    ComPtr<IGeometricObject_QV> view = HandOutAs<IGeometricObject_QV>(e.make());
    ASSERT_TRUE(view);
    for (const Case& c : cases) EXPECT_EQ(c.run(view.Get()), c.onEmpty) << e.what << ": " << c.call;
  }
  // A held curve passes the emptiness test; the null arguments answer as before.
  Handle(Geom_Line) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  // One line goes through all the cases in turn and its placements add up. That does no harm,
  // because only the statuses are compared.
  ComPtr<IGeometricObject_QV> held = HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(line));
  for (const Case& c : cases) {
    // Only E_UNEXPECTED depends on being empty. Translate(v) thus turns from E_UNEXPECTED into
    // S_OK, ScaleNonUniform(v, 1, 1, 2) into E_NOTIMPL, and Translate(null) keeps
    // DISP_E_PARAMNOTOPTIONAL.
    const HRESULT want = c.onEmpty == E_UNEXPECTED ? c.onCurve : c.onEmpty;
    EXPECT_EQ(c.run(held.Get()), want) << "curve wrapper: " << c.call;
  }
}

namespace {

// An object that answers IGeometricObject_QV and the implementation pointer but is no wrapper of
// the module's geometry base.
class ForeignGeometric : public QV::WrapperObj {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // IUnknown is answered by the same stub as the geometric interface, and QiSelf adds the
    // implementation pointer. A slot that took that answer as proof of a geometry wrapper would go
    // wrong on this object. The table is static, so it is built once for the class.
    static const QiTable<ForeignGeometric> table{
        QiPart<&ForeignGeometric::m_xGeometricObject_QV>(IID_IGeometricObject_QV),
        QiPart<&ForeignGeometric::m_xGeometricObject_QV>(IID_IUnknown),
        QV::QiSelf(),
    };
    return table.Query(this, iid, out);
  }
  IGeometricObject_QVStubs<ForeignGeometric> m_xGeometricObject_QV{this};
};

// The handle may be null, which gives a curve wrapper that holds no curve; the CopyFrom test uses
// one as a source and as a target.
ComPtr<IGeometricObject_QV> CurveView(const Handle(Geom_Curve) & c) {
  return HandOutAs<IGeometricObject_QV>(new QV::Geom_CurveOI(c));
}

ComPtr<IGeometricObject_QV> SurfaceView(const Handle(Geom_Surface) & s) {
  return HandOutAs<IGeometricObject_QV>(new QV::Geom_SurfaceOI(s));
}

Handle(Geom_Circle) UnitCircle() { return new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1); }

VARIANT_BOOL SameGeometry(IGeometricObject_QV* a, IGeometricObject_QV* b, double tol = 1e-7) {
  // 7 is none of the answers 0, 1 and -1, so a slot that returned S_OK without writing a result
  // would be noticed by the caller's comparison.
  VARIANT_BOOL r = 7;
  EXPECT_EQ(a->IsSameGeometricaly(b, tol, &r), S_OK);
  return r;
}

VARIANT_BOOL SameObject(IGeometricObject_QV* a, IGeometricObject_QV* b) {
  // The same starting value as above, but this slot answers true as VARIANT_TRUE, which is -1,
  // where the geometric comparison answers 1.
  VARIANT_BOOL r = 7;
  EXPECT_EQ(a->IsSame(b, &r), S_OK);
  return r;
}

// The slot-6 clone, with the status it answered.
ComPtr<IUnknown> CloneOf(IGeometricObject_QV* g, HRESULT* status) {
  IUnknown* raw = nullptr;
  *status = g->Clone(&raw);
  // Attach takes over the reference that Clone handed out and adds none. If Clone made nothing,
  // raw is still null and the result is empty.
  return ComPtr<IUnknown>::Attach(raw);
}

}  // namespace

TEST(GeometricObjectOI_Sameness, GeometriesCompareByTheirCurvesOrSurfaces) {
  Handle(Geom_Circle) circle = UnitCircle();
  ComPtr<IGeometricObject_QV> a = CurveView(circle);
  // Copy returns the general geometry type, so the handle has to be cast back to a curve.
  ComPtr<IGeometricObject_QV> copy = CurveView(Handle(Geom_Curve)::DownCast(circle->Copy()));
  // The radius differs by 0.001, which is above the default tolerance of 1e-7 and below the 0.01
  // passed further down, so the two comparisons give opposite answers.
  ComPtr<IGeometricObject_QV> bigger = CurveView(new Geom_Circle(gp_Ax2(), 1.001));
  ComPtr<IGeometricObject_QV> plane = SurfaceView(new Geom_Plane(gp_Pln()));
  ComPtr<IGeometricObject_QV> samePlane = SurfaceView(new Geom_Plane(gp_Pln()));

  EXPECT_EQ(SameGeometry(a.Get(), copy.Get()), 1) << "1, not -1, for the same geometry";
  EXPECT_EQ(SameGeometry(a.Get(), bigger.Get()), 0);
  EXPECT_EQ(SameGeometry(a.Get(), bigger.Get(), 0.01), 1);
  EXPECT_EQ(SameGeometry(a.Get(), plane.Get()), 0) << "a curve against a surface";
  EXPECT_EQ(SameGeometry(plane.Get(), a.Get()), 0);
  EXPECT_EQ(SameGeometry(plane.Get(), samePlane.Get()), 1);

  // The identity test: the same OCCT object, not an equal one.
  ComPtr<IGeometricObject_QV> sameHandle = CurveView(circle);
  EXPECT_EQ(SameObject(a.Get(), sameHandle.Get()), VARIANT_TRUE);
  EXPECT_EQ(SameObject(a.Get(), copy.Get()), VARIANT_FALSE);
  ComPtr<IGeometricObject_QV> empty = HandOutAs<IGeometricObject_QV>(new GeometricObjectOI);
  EXPECT_EQ(SameObject(a.Get(), empty.Get()), VARIANT_FALSE);
  // Holding nothing is never the same as holding nothing, not even for one and the same object.
  EXPECT_EQ(SameObject(empty.Get(), empty.Get()), VARIANT_FALSE);
}

TEST(GeometricObjectOI_Sameness, NodesAndBRepGeometriesCompareByTheirShapes) {
  for (const Path& path : kShapePaths) {
    SCOPED_TRACE(path.name);
    ShapeHolder a(path.entity, Box10x20x30());
    ShapeHolder b(path.entity, Box10x20x30());
    // Only the height differs, 31 against 30, so both the kind of shape and the number of faces
    // agree and the comparison has to look at the geometry.
    ShapeHolder c(path.entity, BRepPrimAPI_MakeBox(10.0, 20.0, 31.0).Shape());
    EXPECT_EQ(SameGeometry(a.view.Get(), b.view.Get()), 1);
    EXPECT_EQ(SameGeometry(a.view.Get(), c.view.Get()), 0);
    EXPECT_EQ(SameObject(a.view.Get(), b.view.Get()), VARIANT_FALSE);
    // Views made separately on one model-side object are the same object.
    ComPtr<IGeometricObject_QV> again = path.entity ? QueryAs<IGeometricObject_QV>(qvtest::BRepOf(a.GetEntity()))
                                                    : QueryAs<IGeometricObject_QV>(a.Node());
    // The two views are different interface pointers, so the answer that follows cannot come from
    // comparing those; it rests on the node or B-rep geometry behind them.
    EXPECT_NE(again.Get(), a.view.Get());
    EXPECT_EQ(SameObject(a.view.Get(), again.Get()), VARIANT_TRUE);
  }
  // A node and a B-rep geometry of the same shape are not compared.
  ShapeHolder node(false, Box10x20x30());
  ShapeHolder entity(true, Box10x20x30());
  EXPECT_EQ(SameGeometry(entity.view.Get(), node.view.Get()), 0);
  EXPECT_EQ(SameGeometry(node.view.Get(), entity.view.Get()), 0);
}

TEST(GeometricObjectOI_Sameness, TheArgumentsAreCheckedFirst) {
  ComPtr<IGeometricObject_QV> a = CurveView(UnitCircle());
  ComPtr<IGeometricObject_QV> foreign = HandOutAs<IGeometricObject_QV>(new ForeignGeometric);
  ComPtr<IGeometricObject_QV> empty = HandOutAs<IGeometricObject_QV>(new GeometricObjectOI);
  VARIANT_BOOL r = 7;
  // Without a place for the result the call does nothing and still answers S_OK.
  EXPECT_EQ(a->IsSameGeometricaly(a.Get(), 0, nullptr), S_OK);
  EXPECT_EQ(a->IsSameGeometricaly(nullptr, 0, &r), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(empty->IsSameGeometricaly(a.Get(), 0, &r), E_UNEXPECTED);
  // Neither of the two failed calls wrote a result. IsSame differs here: it clears its result
  // before it checks the other object.
  EXPECT_EQ(r, 7);
  // An object that is no geometry wrapper just counts as different here, while IsSame and CopyFrom
  // below refuse it as a bad argument.
  EXPECT_EQ(a->IsSameGeometricaly(foreign.Get(), 0, &r), S_OK);
  EXPECT_EQ(r, 0);

  EXPECT_EQ(a->IsSame(a.Get(), nullptr), S_OK);
  r = 7;
  EXPECT_EQ(a->IsSame(nullptr, &r), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(r, 0) << "the result is cleared first";
  r = 7;
  EXPECT_EQ(a->IsSame(foreign.Get(), &r), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(a->CopyFrom(foreign.Get()), DISP_E_PARAMNOTOPTIONAL);
}

TEST(GeometricObjectOI_CopyFrom, AGeometryWrapperTakesACopyOfItsOwnKindOnly) {
  Handle(Geom_Circle) mine = UnitCircle();
  ComPtr<IGeometricObject_QV> target = CurveView(mine);
  // A raw pointer into the wrapper, valid for as long as target holds it. It lets the test see
  // which handle the wrapper has after each call.
  GeometricObjectOI* t = GeometricObjectOI::GetInverse(target.Get());

  // Another kind of geometry is refused and the wrapper keeps its own.
  ComPtr<IGeometricObject_QV> plane = SurfaceView(new Geom_Plane(gp_Pln()));
  EXPECT_EQ(target->CopyFrom(plane.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->GetH(), mine);
  ComPtr<IGeometricObject_QV> empty = CurveView(Handle(Geom_Curve)());
  // The source is of the right kind but holds no curve, and it is refused like a wrong kind, so a
  // copy cannot empty the target.
  EXPECT_EQ(target->CopyFrom(empty.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->GetH(), mine);

  // A curve is taken as a copy.
  Handle(Geom_Line) line = new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0));
  ComPtr<IGeometricObject_QV> source = CurveView(line);
  EXPECT_EQ(target->CopyFrom(source.Get()), S_OK);
  ASSERT_FALSE(t->GetH().IsNull());
  // The handle differs while the geometry compares equal, so later changes to the source's line do
  // not reach the target.
  EXPECT_NE(t->GetH(), line);
  EXPECT_EQ(SameGeometry(target.Get(), source.Get()), 1);
  EXPECT_EQ(SameObject(target.Get(), source.Get()), VARIANT_FALSE);

  // An empty curve wrapper takes it too; a base object takes no geometry at all.
  EXPECT_EQ(empty->CopyFrom(source.Get()), S_OK);
  EXPECT_EQ(SameGeometry(empty.Get(), source.Get()), 1);
  ComPtr<IGeometricObject_QV> base = HandOutAs<IGeometricObject_QV>(new GeometricObjectOI);
  // The plain base has no kind of geometry of its own, so no source can match it and it stays
  // empty.
  EXPECT_EQ(base->CopyFrom(source.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_FALSE(GeometricObjectOI::GetInverse(base.Get())->IsValid());
}

TEST(GeometricObjectOI_CopyFrom, AShapeTakesACopyOfTheOthersShape) {
  for (const Path& path : kShapePaths) {
    SCOPED_TRACE(path.name);
    ShapeHolder target(path.entity, Box10x20x30());
    // The source is of the other path than the target, so the copy goes from entity to node and
    // from node to entity. The sphere about (1, 2, 3) with radius 4 has the bounds (-3, -2, -1) to
    // (5, 6, 7), which the box cannot be mistaken for.
    ShapeHolder source(!path.entity, BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 4).Shape());
    ASSERT_EQ(target.view->CopyFrom(source.view.Get()), S_OK);
    EXPECT_EQ(target.Node()->GetType(), ShapeType_Solid);
    // Partners share the same underlying shape data, even when location or orientation differ; a
    // real copy shares none.
    EXPECT_FALSE(target.Shape().IsPartner(source.Shape())) << "a copy, not the source's shape";
    EXPECT_NEAR(VolumeOf(target.Shape()), VolumeOf(source.Shape()), 1e-9 * VolumeOf(source.Shape()));
    ExpectBounds(BoundsOf(target.Shape()), gp_Pnt(-3, -2, -1), gp_Pnt(5, 6, 7), 1e-6);
    if (path.entity) {
      EXPECT_EQ(target.Node()->GetEntity(), target.GetEntity());
    }

    // A wrapper that holds only an OCCT geometry has no shape to give.
    ComPtr<IGeometricObject_QV> curve = CurveView(UnitCircle());
    // The status is the one for a source without a shape, not the one for a wrong argument. The
    // volume check after it shows that the target kept the sphere.
    EXPECT_EQ(target.view->CopyFrom(curve.Get()), E_UNEXPECTED);
    EXPECT_NEAR(VolumeOf(target.Shape()), VolumeOf(source.Shape()), 1e-9 * VolumeOf(source.Shape()));
  }
}

TEST(GeometricObjectOI_Clone, ACloneOfABRepGeometryViewOwnsItsNewGeometry) {
  ShapeHolder box(true, Box10x20x30());
  // Preset to a failure, so that S_OK can only have come from the slot.
  HRESULT hr = E_UNEXPECTED;
  ComPtr<IUnknown> out = CloneOf(box.view.Get(), &hr);
  ASSERT_EQ(hr, S_OK);
  ComPtr<IGeometricObject_QV> clone = out.As<IGeometricObject_QV>();
  ASSERT_TRUE(clone);
  GeometricObjectOI* c = GeometricObjectOI::GetInverse(clone.Get());
  QV::BRepGeometry* cloned = c->GetBRepGeometry();
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned, qvtest::BRepOf(box.GetEntity()));
  // The pointers out and clone hold references on the wrapper, not on the geometry, which is why
  // the count is 1 although there are two of them.
  EXPECT_EQ(cloned->GetRefCount(), 1) << "held by the clone alone";
  EXPECT_FALSE(cloned->TDS().IsPartner(box.Shape()));
  EXPECT_EQ(SameGeometry(clone.Get(), box.view.Get()), 1);

  // Placing the clone leaves the original alone.
  ASSERT_EQ(clone->Translate(0, 0, 100), S_OK);
  // The original still spans 0..30 in z while the clone runs from 100 to 130, so the two share no
  // location or node.
  ExpectBounds(BoundsOf(box.Shape()), gp_Pnt(0, 0, 0), gp_Pnt(10, 20, 30), 1e-6);
  ExpectBounds(BoundsOf(cloned->TDS()), gp_Pnt(0, 0, 100), gp_Pnt(10, 20, 130), 1e-6);

  // A copy of the clone holds the geometry too; the last holder frees it.
  {
    // The copy lives on the stack and takes a reference of its own, so the count goes to 2 and
    // falls back to 1 at the end of the block. A copy that took none would free the geometry too
    // early.
    GeometricObjectOI copy(*c);
    EXPECT_EQ(copy.GetBRepGeometry(), cloned);
    EXPECT_EQ(cloned->GetRefCount(), 2);
  }
  // Both pointers keep the wrapper alive, so both have to go before the last reference on the
  // geometry does. After that, cloned serves only as an address to ask about.
  out.Reset();
  clone.Reset();
  EXPECT_FALSE(QV::RefObj::IsLive(cloned));
}

TEST(GeometricObjectOI_Clone, TheSlotHandsOutANewObjectOrAnswersThatNoneCanBeMade) {
  // A node's view clones to a view on a new node.
  ShapeHolder box(false, Box10x20x30());
  HRESULT hr = E_UNEXPECTED;
  ComPtr<IUnknown> out = CloneOf(box.view.Get(), &hr);
  ASSERT_EQ(hr, S_OK);
  // The temporary interface pointer is gone after this statement; the wrapper lives on through
  // out, so c must not be used once out is reset.
  GeometricObjectOI* c = GeometricObjectOI::GetInverse(out.As<IGeometricObject_QV>().Get());
  ASSERT_NE(c->GetNode(), nullptr);
  EXPECT_NE(c->GetNode(), box.Node());
  out.Reset();

  // An object holding nothing clones to a new empty object.
  ComPtr<IGeometricObject_QV> empty = HandOutAs<IGeometricObject_QV>(new GeometricObjectOI);
  out = CloneOf(empty.Get(), &hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_TRUE(out);
  EXPECT_NE(static_cast<void*>(out.Get()), static_cast<void*>(empty.Get()));
  EXPECT_FALSE(GeometricObjectOI::GetInverse(out.As<IGeometricObject_QV>().Get())->IsValid());
  out.Reset();

  // A line wrapper without a line has no clone.
  const int64_t live = QV::RefObj::LiveCount();
  ComPtr<IGeometricObject_QV> noLine = HandOutAs<IGeometricObject_QV>(new QV::Geom_LineOI(Handle(Geom_Line)()));
  out = CloneOf(noLine.Get(), &hr);
  // An empty base object clones to an empty one, but this wrapper reports a status instead. The
  // out pointer stays null, so the caller has nothing to release.
  EXPECT_EQ(hr, ERROR_INVALID_STATE);
  EXPECT_FALSE(out);
  noLine.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
