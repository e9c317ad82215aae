/*
 * Checks the copies between OCCT's geometry types and the host's frames, rays, circles and plain
 * records, in both directions. Frames go to a gp_Trsf or a location with their axes as matrix
 * columns and keep a mirror, whereas the axis systems gp_Ax2 and gp_Ax3 are rebuilt right-handed
 * from two directions. OCCT directions have unit length, so a host vector loses its length there
 * and a zero vector raises an exception. Null frames and interfaces are accepted, but null plane
 * and line handles raise. Comparing the count of live host objects before and after shows whether
 * a reference leaked.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>
#include <TopoDS_Shape.hxx>

#include "host/basis/RefObj.h"
#include "host/linalg/Circle.h"
#include "host/linalg/Frame.h"
#include "host/linalg/FrameOI.h"
#include "host/linalg/Ray.h"
#include "host/planar/Frame2D.h"
#include "host/planar/Ray2D.h"
#include "shape/convert/MatrOCCAdaptor.h"

using QV::Frame;
using QV::MatrOCCAdaptor;
using QV::SMat;

namespace {

const double kPi = std::acos(-1.0);

// Turning about (1, 1, 1) moves all three axes and gives a matrix that is not symmetric, so
// swapped rows and columns would show up as a wrong result.
gp_Trsf Rotation30AboutDiagonal() {
  gp_Trsf r;
  r.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), kPi / 6.0);
  return r;
}

// The frame whose axes are the unit axes turned 30 degrees about (1, 1, 1), with origin (1, 2, 3).
Frame RotatedFrame() {
  const gp_Trsf r = Rotation30AboutDiagonal();
  Frame f;
  const gp_XYZ unit[3] = {gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1)};
  for (int i = 0; i < 3; ++i) {
    gp_XYZ a = unit[i];
    // Transforms would also add a translation, but that is zero because the rotation axis passes
    // through the origin. The unit axis therefore stays a unit direction.
    r.Transforms(a);
    f.SetAxis(i, SMat(a.X(), a.Y(), a.Z()));
  }
  f.SetOrigin(SMat(1, 2, 3));
  return f;
}

// Compares by distance and accepts equality, so a tolerance of 0.0 demands exactly the same
// coordinates.
void ExpectSame(const SMat& a, const SMat& b, double tol, const char* what) {
  EXPECT_LE(a.Dist(b), tol) << what << ": (" << a[0] << ", " << a[1] << ", " << a[2] << ") vs (" << b[0] << ", " << b[1]
                            << ", " << b[2] << ")";
}

void ExpectFramesSame(const Frame& a, const Frame& b, double tol) {
  ExpectSame(a.GetOrigin(), b.GetOrigin(), tol, "origin");
  for (int i = 0; i < 3; ++i) ExpectSame(a.GetAxis(i), b.GetAxis(i), tol, "axis");
}

// These overloads bring OCCT's triples to the host type with their values unchanged, so that
// ExpectSame serves for points, directions and raw coordinates.
SMat S(const gp_XYZ& v) { return SMat(v.X(), v.Y(), v.Z()); }
SMat S(const gp_Dir& v) { return SMat(v.X(), v.Y(), v.Z()); }
SMat S(const gp_Pnt& v) { return SMat(v.X(), v.Y(), v.Z()); }

}  // namespace

TEST(MatrOCCAdaptor_Frames, RotatedFrameRoundTripsThroughTransformAndLocation) {
  const Frame f = RotatedFrame();

  gp_Trsf t;
  MatrOCCAdaptor::CopyFrameToOcc(f, t);
  // The axes are the matrix columns: frame-local points map to global ones, as Frame::ToGlobal.
  for (const gp_XYZ& local : {gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0.5, -2, 7)}) {
    // Transforms works in place, so g starts as a copy. For the local point (1, 0, 0) the result
    // is axis 0 plus the origin (1, 2, 3).
    gp_XYZ g = local;
    t.Transforms(g);
    SMat expected = S(local);
    f.ToGlobal(expected);
    ExpectSame(S(g), expected, 1e-12, "mapped point");
  }

  Frame back;
  // Starting from another origin shows that the copy overwrites the origin as well as the axes.
  back.SetOrigin(SMat(9, 9, 9));
  MatrOCCAdaptor::CopyOccTransform(back, t);
  ExpectFramesSame(back, f, 1e-12);

  TopLoc_Location loc;
  MatrOCCAdaptor::CopyToOccLocation(f, loc);
  Frame viaLoc;
  MatrOCCAdaptor::CopyOccLocation(viaLoc, loc);
  ExpectFramesSame(viaLoc, f, 1e-12);
}

TEST(MatrOCCAdaptor_Frames, ScaledTransformGivesUnitAxes) {
  gp_Trsf scale;
  scale.SetScale(gp_Pnt(0, 0, 0), 2.0);
  gp_Trsf move;
  move.SetTranslation(gp_Vec(1, 2, 3));
  // The product acts from right to left: scale, turn, move. Scaling about the origin before the
  // move leaves the translation at (1, 2, 3), while the matrix columns get length 2.
  const gp_Trsf t = move * Rotation30AboutDiagonal() * scale;
  ASSERT_NEAR(t.ScaleFactor(), 2.0, 1e-15);

  Frame f;
  MatrOCCAdaptor::CopyOccTransform(f, t);
  const Frame rotated = RotatedFrame();
  for (int i = 0; i < 3; ++i) {
    // The factor 2 must not reach the frame, whose axes have to equal those of the pure rotation.
    EXPECT_NEAR(f.GetAxis(i).Length(), 1.0, 1e-12);
    ExpectSame(f.GetAxis(i), rotated.GetAxis(i), 1e-12, "axis");
  }
  ExpectSame(f.GetOrigin(), SMat(1, 2, 3), 1e-12, "origin");
}

TEST(MatrOCCAdaptor_Frames, IdentityLocations) {
  // The empty location resets the frame.
  Frame f = RotatedFrame();
  // The frame was rotated before, so an exact identity afterwards shows that an empty location is
  // written and not skipped.
  MatrOCCAdaptor::CopyOccLocation(f, TopLoc_Location());
  EXPECT_TRUE(f.IsIdentity(0.0));

  // The identity frame gives a location with one datum whose transformation is the identity.
  TopLoc_Location loc;
  MatrOCCAdaptor::CopyToOccLocation(Frame(), loc);
  // TopLoc_Location::IsIdentity asks whether the location has no datum at all, so it is false here
  // although nothing is moved. To learn whether a location moves anything, look at its
  // transformation, as the loop below does.
  EXPECT_FALSE(loc.IsIdentity());
  EXPECT_FALSE(loc.FirstDatum().IsNull());
  const gp_Trsf& t = loc.Transformation();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(t.Value(r, c), (r == c ? 1.0 : 0.0)) << r << "," << c;
}

TEST(MatrOCCAdaptor_Frames, FrameToAxisSystemReadsOnlyAxesZeroAndTwo) {
  // A left-handed frame (axis 1 reversed): the result is right-handed, Y = Z x X.
  Frame left;
  left.SetAxis(1, SMat(0, -1, 0));
  left.SetOrigin(SMat(4, 5, 6));
  gp_Ax3 ax;
  MatrOCCAdaptor::CopyFrameTo(left, ax);
  // Direct means right-handed. With X (1, 0, 0) and Z (0, 0, 1), Z x X is (0, 1, 0), the opposite
  // of the frame's own axis 1.
  EXPECT_TRUE(ax.Direct());
  ExpectSame(S(ax.YDirection()), SMat(0, 1, 0), 1e-15, "Y");
  ExpectSame(S(ax.Location()), SMat(4, 5, 6), 0.0, "origin");

  // An X axis not perpendicular to Z is projected onto the plane normal to Z.
  Frame skew;
  skew.SetAxis(0, SMat(1, 0, 1));
  gp_Ax2 ax2;
  MatrOCCAdaptor::CopyTo(&skew, ax2);
  // Taking the Z part out of (1, 0, 1) leaves (1, 0, 0).
  ExpectSame(S(ax2.XDirection()), SMat(1, 0, 0), 1e-15, "X");
  ExpectSame(S(ax2.Direction()), SMat(0, 0, 1), 0.0, "Z");

  // A null frame changes nothing.
  const gp_Ax2 before(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 0));
  gp_Ax2 untouched = before;
  // The cast names the overload that takes a frame pointer.
  MatrOCCAdaptor::CopyTo(static_cast<const Frame*>(nullptr), untouched);
  EXPECT_TRUE(untouched.Location().IsEqual(before.Location(), 0.0));
  EXPECT_TRUE(untouched.Direction().IsEqual(before.Direction(), 0.0));

  // Axis 0 parallel to axis 2 has no X direction.
  Frame parallel;
  parallel.SetAxis(0, SMat(0, 0, 3));
  // The cross product of (0, 0, 3) with Z is zero, which leaves nothing to build an X direction
  // from.
  EXPECT_THROW(MatrOCCAdaptor::CopyFrameTo(parallel, ax), Standard_ConstructionError);
}

TEST(MatrOCCAdaptor_Frames, AxisSystemsToFramesAreCompletedRightHanded) {
  // gp_Ax2: X and Y are taken, Z is completed.
  const gp_Ax2 a2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, -1), gp_Dir(0, 1, 0));
  Frame f;
  MatrOCCAdaptor::CopyGp(f, a2);
  ExpectSame(f.GetOrigin(), SMat(1, 2, 3), 0.0, "origin");
  ExpectSame(f.GetAxis(0), SMat(0, 1, 0), 1e-15, "X");
  // Z x X = (0, 0, -1) x (0, 1, 0) = (1, 0, 0). X x Y then gives (0, 0, -1) again, so completing Z
  // from the other two loses nothing.
  ExpectSame(f.GetAxis(1), S(a2.YDirection()), 1e-15, "Y");
  ExpectSame(f.GetAxis(2), SMat(0, 0, -1), 1e-15, "Z");

  // A left-handed gp_Ax3: its Y direction is not read; the frame gets Y = Z x X.
  gp_Ax3 a3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // Y becomes (0, -1, 0) while X and Z stay as they are. This mirror does not survive the copy,
  // unlike that of a gp_Trsf.
  a3.YReverse();
  ASSERT_FALSE(a3.Direct());
  MatrOCCAdaptor::CopyGp_Ax3(f, a3);
  ExpectSame(f.GetAxis(0), SMat(1, 0, 0), 1e-15, "X");
  ExpectSame(f.GetAxis(1), SMat(0, 1, 0), 1e-15, "Y");
  ExpectSame(f.GetAxis(2), SMat(0, 0, 1), 1e-15, "Z");
  ExpectSame(f.GetOrigin(), SMat(0, 0, 1), 0.0, "origin");
}

TEST(MatrOCCAdaptor_Frames, InterfaceOverloadsReachTheHostFrame) {
  // Taken before the host objects are built. The inner block ends their lives before the count is
  // compared again.
  const int64_t live = QV::RefObj::LiveCount();
  {
    Frame held = RotatedFrame();
    QV::FrameOI obj(held);  // wraps the frame above
    obj.SetByVal();
    IFrame_QV* itf = obj.Interface();

    // Host to OCCT through the interface: the same as from the frame itself.
    gp_Ax3 viaItf, direct;
    MatrOCCAdaptor::CopyIFrameTo(itf, viaItf);
    MatrOCCAdaptor::CopyFrameTo(held, direct);
    EXPECT_TRUE(viaItf.Location().IsEqual(direct.Location(), 1e-15));
    EXPECT_TRUE(viaItf.Direction().IsEqual(direct.Direction(), 1e-15));
    EXPECT_TRUE(viaItf.XDirection().IsEqual(direct.XDirection(), 1e-15));

    gp_Trsf t;
    MatrOCCAdaptor::CopyIFrameTo(itf, t);
    Frame back;
    MatrOCCAdaptor::CopyOccTransform(back, t);
    ExpectFramesSame(back, held, 1e-12);

    // OCCT to host through the interface writes into the held frame.
    const gp_Ax2 a2(gp_Pnt(7, 8, 9), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
    // The object wraps held and not a copy of it, so what is written through the interface can be
    // read from held directly.
    MatrOCCAdaptor::CopyGp(itf, a2);
    ExpectSame(held.GetOrigin(), SMat(7, 8, 9), 0.0, "origin");
    ExpectSame(held.GetAxis(2), SMat(1, 0, 0), 1e-15, "Z");
    const gp_Ax3 a3(gp_Pnt(-1, 0, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1));
    MatrOCCAdaptor::CopyGp_Ax3(itf, a3);
    ExpectSame(held.GetOrigin(), SMat(-1, 0, 0), 0.0, "origin");
    ExpectSame(held.GetAxis(0), SMat(0, 0, 1), 1e-15, "X");
    // Y = Z x X = (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    ExpectSame(held.GetAxis(1), SMat(1, 0, 0), 1e-15, "Y");
    // References taken on the object during the copies have been given back by now. One left over
    // would outlive the object, which is a local variable and ends with this block.
    EXPECT_EQ(obj.GetRefCount(), 0);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // Null interfaces change nothing; the gp_Trsf form reads the identity.
  gp_Ax3 ax(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0));
  MatrOCCAdaptor::CopyIFrameTo(nullptr, ax);
  EXPECT_TRUE(ax.Location().IsEqual(gp_Pnt(1, 2, 3), 0.0));
  EXPECT_TRUE(ax.Direction().IsEqual(gp_Dir(0, 1, 0), 0.0));
  MatrOCCAdaptor::CopyGp(nullptr, gp_Ax2());
  MatrOCCAdaptor::CopyGp_Ax3(nullptr, gp_Ax3());
  gp_Trsf moved;
  // A non-zero start tells a reset from no change. The transformation is set to the identity,
  // while the axis system above keeps its values when the interface is null.
  moved.SetTranslation(gp_Vec(1, 0, 0));
  MatrOCCAdaptor::CopyIFrameTo(nullptr, moved);
  EXPECT_EQ(moved.TranslationPart().X(), 0.0);
}

TEST(MatrOCCAdaptor_Frames, LocationHandedOutAsHostFrameObject) {
  const int64_t live = QV::RefObj::LiveCount();
  TopLoc_Location loc;
  MatrOCCAdaptor::CopyToOccLocation(RotatedFrame(), loc);

  // A null output pointer is accepted with S_OK, and no object may stay behind, since nobody could
  // release it.
  EXPECT_EQ(MatrOCCAdaptor::OcLocationToIFrame(loc, nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IFrame* out = nullptr;
  // The caller owns one reference to the object handed out and has to release it.
  ASSERT_EQ(MatrOCCAdaptor::OcLocationToIFrame(loc, &out), S_OK);
  ASSERT_NE(out, nullptr);
  ComPtr<IUnknown> keep;
  // The returned pointer leads into the host object, so f must not be read once keep and out have
  // let go of it.
  const Frame* f = QV::FrameOI::GetFrame(out, keep);
  ASSERT_NE(f, nullptr);
  ExpectFramesSame(*f, RotatedFrame(), 1e-12);
  // Emptied before the final Release, which has to drop the last reference and so return 0.
  keep.Reset();
  EXPECT_EQ(out->Release(), 0u);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(MatrOCCAdaptor_Frames, CombiningLocationsWithFrames) {
  const Frame f = RotatedFrame();
  gp_Trsf inner;
  inner.SetRotation(gp_Ax1(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), 0.3);
  // This has to follow SetRotation, which sets a translation of its own because the axis does not
  // pass through the origin. That translation is replaced and the turn is kept.
  inner.SetTranslationPart(gp_Vec(0, 5, 0));
  const TopLoc_Location loc(inner);

  const TopLoc_Location global = MatrOCCAdaptor::ToGlobal(f, loc);
  // F * loc: a point goes through loc first, then through the frame.
  gp_Pnt p(1, 2, 3), q = p;
  p.Transform(global.Transformation());
  q.Transform(inner);
  MatrOCCAdaptor::ToGlobal(f, q);
  EXPECT_LE(p.Distance(q), 1e-12);

  // ToLocal applies the inverse of the frame from the left: F^-1 * (F * loc) = loc.
  const TopLoc_Location back = MatrOCCAdaptor::ToLocal(f, global);
  EXPECT_TRUE(MatrOCCAdaptor::IsSameLocation(back, loc, 1e-12));
  EXPECT_FALSE(MatrOCCAdaptor::IsSameLocation(global, loc, 1e-6));
  // The empty location and a location with an identity datum place alike.
  EXPECT_TRUE(
      MatrOCCAdaptor::IsSameLocation(TopLoc_Location(), MatrOCCAdaptor::ToLocal(Frame(), TopLoc_Location()), 0.0));

  // Points and vectors in place: ToLocal undoes ToGlobal; vectors ignore the origin.
  gp_Pnt pt(3, -1, 2);
  MatrOCCAdaptor::ToGlobal(f, pt);
  MatrOCCAdaptor::ToLocal(f, pt);
  EXPECT_LE(pt.Distance(gp_Pnt(3, -1, 2)), 1e-12);
  gp_Vec v(1, 0, 0);
  MatrOCCAdaptor::ToGlobal(f, v);
  // The vector (1, 0, 0) comes out as axis 0. Had the origin been added as for a point, the result
  // would be off by (1, 2, 3).
  ExpectSame(SMat(v.X(), v.Y(), v.Z()), f.GetAxis(0), 1e-15, "vector");
  MatrOCCAdaptor::ToLocal(f, v);
  ExpectSame(SMat(v.X(), v.Y(), v.Z()), SMat(1, 0, 0), 1e-12, "vector back");
}

TEST(MatrOCCAdaptor_Frames, MirroredFramesRoundTripButShapesRefuseThem) {
  // A left-handed host frame gives a negative transformation; reading it back keeps the mirror.
  Frame mirrored = RotatedFrame();
  // Reversing a single axis turns the determinant of the axes from 1 to -1.
  mirrored.SetAxis(1, mirrored.GetAxis(1) * -1.0);
  TopLoc_Location loc;
  MatrOCCAdaptor::CopyToOccLocation(mirrored, loc);
  // OCCT keeps the mirror in the sign of the scale factor. Reading the transformation back has to
  // drop the size of that factor, as for the scaled one, but not its sign.
  ASSERT_TRUE(loc.Transformation().IsNegative());
  Frame back;
  MatrOCCAdaptor::CopyOccLocation(back, loc);
  ExpectFramesSame(back, mirrored, 1e-12);

  // OCCT refuses it as a shape location.
  TopoDS_Shape shape;
  // A TopLoc_Location can hold the mirror, but putting it on a shape raises, so a caller has to
  // deal with left-handed frames before placing a shape.
  EXPECT_THROW(shape.Location(loc), Standard_DomainError);
}

TEST(MatrOCCAdaptor_Planes, RayToPlaneKeepsXAsFarAsOcctAllows) {
  struct Case {
    SMat normal;
    SMat x;  // expected X direction, starting from the standard position
  };
  // When the new normal is parallel to X, another axis takes the place of X: the old Y for a
  // normal along +X, the old Z for one along -X. Otherwise X is projected onto the plane: (1, 0,
  // 0) less half of (1, 0, 1) is (0.5, 0, -0.5), which normalises to (1, 0, -1) / sqrt(2).
  const Case cases[] = {
      {SMat(1, 0, 0), SMat(0, 1, 0)},
      {SMat(-1, 0, 0), SMat(0, 0, 1)},
      {SMat(0, 0, 2), SMat(1, 0, 0)},
      {SMat(0, 1, 1), SMat(1, 0, 0)},
      {SMat(1, 0, 1), SMat(1, 0, -1) * (1.0 / std::sqrt(2.0))},
  };
  for (const Case& c : cases) {
    // The plane starts with its normal along Y and not in the standard position, so the table
    // holds only if its old axes are discarded.
    Handle(Geom_Plane) plane = new Geom_Plane(gp_Pnt(9, 9, 9), gp_Dir(0, 1, 0));
    const QV::Ray ray(SMat(1, 2, 3), c.normal);
    MatrOCCAdaptor::CopyToGeom_Plane(ray, plane);
    const gp_Ax3 pos = plane->Position();
    ExpectSame(S(pos.Location()), SMat(1, 2, 3), 0.0, "location");
    SMat n = c.normal;
    // A ray's direction may have any length, such as (0, 0, 2), while a plane's normal has length
    // 1. The expected value is normalised to match.
    n.Normalize(0.0);
    ExpectSame(S(pos.Direction()), n, 1e-15, "normal");
    ExpectSame(S(pos.XDirection()), c.x, 1e-15, "X");
    EXPECT_TRUE(pos.Direct());

    QV::Ray read;
    MatrOCCAdaptor::CopyGeom_Plane(read, plane);
    ExpectSame(read.origin, SMat(1, 2, 3), 0.0, "origin read");
    ExpectSame(read.direction, n, 1e-15, "normal read");
  }

  // An existing plane keeps its X direction where it can.
  gp_Pln pln(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  // The old X direction (0, 1, 0) is already perpendicular to the new normal, so projecting it
  // changes nothing.
  MatrOCCAdaptor::CopyTo_gp_Pln(QV::Ray(SMat(0, 0, 5), SMat(1, 0, 0)), pln);
  ExpectSame(S(pln.Position().XDirection()), SMat(0, 1, 0), 1e-15, "kept X");

  // The copy writes into the plane that the handle refers to and does not create one, so a null
  // handle raises.
  EXPECT_THROW(MatrOCCAdaptor::CopyToGeom_Plane(QV::Ray(), Handle(Geom_Plane)()), Standard_NullObject);
}

TEST(MatrOCCAdaptor_Curves, CircleAndLines) {
  QV::Circle c;
  c.centre = SMat(1, 2, 3);
  c.radius = 4;
  Handle(Geom_Circle) gc = MatrOCCAdaptor::CircleToGeom_Circle(c);
  ExpectSame(S(gc->Location()), SMat(1, 2, 3), 0.0, "centre");
  ExpectSame(S(gc->Position().XDirection()), SMat(1, 0, 0), 0.0, "X");
  EXPECT_EQ(gc->Radius(), 4.0);

  c.normal = SMat(0, 0, 0);
  EXPECT_THROW(MatrOCCAdaptor::CircleToGeom_Circle(c), Standard_ConstructionError);
  // The normal is valid again from here, so the negative radius alone causes the next exception.
  c.normal = SMat(0, 0, 1);
  c.radius = -1;
  EXPECT_THROW(MatrOCCAdaptor::CircleToGeom_Circle(c), Standard_Failure);

  // Host directions are normalised on the way to OCCT and copied unchanged on the way back.
  gp_Lin lin;
  MatrOCCAdaptor::RayToOc(QV::Ray(SMat(1, 1, 1), SMat(0, 3, 4)), lin);
  // (0, 3, 4) has length 5, which gives (0, 0.6, 0.8).
  ExpectSame(S(lin.Direction()), SMat(0, 0.6, 0.8), 1e-15, "direction");
  QV::Ray ray;
  MatrOCCAdaptor::CopyGeom_Line(ray, new Geom_Line(lin));
  ExpectSame(ray.origin, SMat(1, 1, 1), 0.0, "origin");
  ExpectSame(ray.direction, SMat(0, 0.6, 0.8), 1e-15, "direction");
  // A zero direction cannot be normalised, so it raises and does not give an arbitrary line.
  EXPECT_THROW(MatrOCCAdaptor::RayToOc(QV::Ray(SMat(), SMat()), lin), Standard_ConstructionError);

  gp_Vec vec;
  MatrOCCAdaptor::CopyVectorTo(SMat(0, 3, 4), vec);
  // A gp_Vec keeps the length 5, whereas the gp_Dir filled from the same vector below is reduced
  // to length 1.
  EXPECT_EQ(vec.Magnitude(), 5.0);
  gp_Dir dir;
  MatrOCCAdaptor::CopyVectorTo(SMat(0, 3, 4), dir);
  ExpectSame(S(dir), SMat(0, 0.6, 0.8), 1e-15, "dir");

  const Point_QV p{1, 2, 3};
  EXPECT_TRUE(MatrOCCAdaptor::To_gp_Pnt(&p).IsEqual(gp_Pnt(1, 2, 3), 0.0));
  // A null record gives the origin, so the caller cannot tell it from a real point at (0, 0, 0).
  EXPECT_TRUE(MatrOCCAdaptor::To_gp_Pnt(nullptr).IsEqual(gp_Pnt(0, 0, 0), 0.0));

  SMat widened;
  MatrOCCAdaptor::CopyVertex(widened, Graphic3d_Vertex(0.1f, 2.0f, -3.0f));
  // Widening keeps the float's value exactly. 0.1f is about 0.1000000015, so a comparison with the
  // double 0.1 would fail.
  EXPECT_EQ(widened[0], double(0.1f));
}

TEST(MatrOCCAdaptor_Records, ThreeDoubleRecordsFromEveryOcctTriple) {
  WXVect out{0, 0, 0};
  MatrOCCAdaptor::Copy(out, gp_Pnt(1, 2, 3));
  EXPECT_EQ(out.x, 1.0);
  EXPECT_EQ(out.z, 3.0);
  MatrOCCAdaptor::Copy(out, gp_Vec(0, 3, -4));  // not normalised
  EXPECT_EQ(out.y, 3.0);
  EXPECT_EQ(out.z, -4.0);
  MatrOCCAdaptor::Copy(out, gp_Dir(0, 3, -4));
  // The triple was normalised when the gp_Dir was built, so the record receives 3 / 5 = 0.6.
  EXPECT_NEAR(out.y, 0.6, 1e-15);
  MatrOCCAdaptor::Copy(out, gp_XYZ(7, 8, 9));
  EXPECT_EQ(out.x, 7.0);

  gp_Vec v;
  MatrOCCAdaptor::WXPointTo(WXPoint{0, 3, 4}, v);
  EXPECT_EQ(v.Magnitude(), 5.0);

  QV::Ray ray;
  MatrOCCAdaptor::Copy(ray, gp_Lin(gp_Pnt(1, 2, 3), gp::DY()));
  ExpectSame(ray.origin, SMat(1, 2, 3), 0.0, "origin");
  ExpectSame(ray.direction, SMat(0, 1, 0), 0.0, "direction");
}

TEST(MatrOCCAdaptor_2D, TransformPutsTheAxesInRows) {
  QV::Frame2D f(QV::Ray2D(5, 0, 0, 1));  // X (0, 1), Y (-1, 0), origin (5, 0)
  gp_Trsf2d t;
  MatrOCCAdaptor::Frame2DToTransform(f, t);
  // With the axes in rows, the point (1, 0) is multiplied with each axis: X gives 0 and Y gives
  // -1, and adding the origin (5, 0) yields (5, -1). With the axes in columns the result would be
  // (5, 1).
  gp_Pnt2d p(1, 0);
  p.Transform(t);
  EXPECT_NEAR(p.X(), 5.0, 1e-15);
  EXPECT_NEAR(p.Y(), -1.0, 1e-15);
}

TEST(MatrOCCAdaptor_2D, LinesAndDirections) {
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  // The line has to exist already, as its location and direction are overwritten in place.
  MatrOCCAdaptor::Lineal2D_to_Geom2d_Line(QV::Ray2D(1, 2, 3, 4), line);
  EXPECT_TRUE(line->Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
  // The direction (3, 4) has length 5, which gives (0.6, 0.8).
  EXPECT_NEAR(line->Direction().X(), 0.6, 1e-15);

  QV::Ray2D r;
  MatrOCCAdaptor::CopyGeom2d_Line(r, line);
  EXPECT_NEAR(r.direction[1], 0.8, 1e-15);
  EXPECT_EQ(r.origin[0], 1.0);

  gp_Ax2d ax;
  MatrOCCAdaptor::CopyTo(QV::Ray2D(0, 0, 0, -2), ax);
  EXPECT_EQ(ax.Direction().Y(), -1.0);
  QV::Ray2D back;
  MatrOCCAdaptor::Copy(back, ax);
  // The length 2 was lost on the way to OCCT, so the ray comes back with direction (0, -1) and not
  // (0, -2).
  EXPECT_EQ(back.direction[1], -1.0);

  gp_Dir2d d;
  // As in three dimensions, a zero direction has no unit form and raises.
  EXPECT_THROW(MatrOCCAdaptor::CopyDirection2Dto(QV::Point2D(0, 0), d), Standard_ConstructionError);
  Handle(Geom2d_Line) none;
  EXPECT_THROW(MatrOCCAdaptor::Lineal2D_to_Geom2d_Line(r, none), Standard_NullObject);
}
