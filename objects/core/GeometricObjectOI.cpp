/*
 * Places, compares, copies and clones a 3D object that is either an OCCT geometry from GetH or a
 * shape reached through m_model. The translate, rotate, scale and mirror slots check their
 * arguments, build an OCCT transformation and pass it to Place, which prefers the geometry and
 * otherwise replaces the node's shape. Unequal scale factors take PlaceShape instead, and the
 * frame slots take Transform, which sets a node's location. IsValid is only a first gate: a held
 * node or B-rep geometry without a shape passes it and is refused later, when ShapedNode returns
 * null.
 */
#include "objects/core/GeometricObjectOI.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/basis/Double.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Plane.h"
#include "host/linalg/Ray.h"
#include "objects/core/HeldModelObject.h"
#include "objects/core/ObjOrientOccOI.h"
#include "shape/convert/Geom_CurveAlgorithms.h"
#include "shape/convert/Geom_SurfaceAlgorithms.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(GeometricObjectOI)

namespace QV {

namespace {

// Below these an angle counts as zero and a factor as one: the operation does nothing.
constexpr double kNoChange = 1e-9;

// A new frame companion on the object, asked for the identifier.
HRESULT FrameCompanion(GeometricObjectOI* o, REFIID iid, void** out) {
  // Each query makes another companion, so two queries for this interface give two different
  // objects.
  return HandOut(new ObjOrientOccOI(o), iid, out);
}

// The wrapper behind an interface argument, once it has answered IGeometricObject_QV; null for a
// null or foreign argument. `keep` holds the argument's answer while the caller reads.
GeometricObjectOI* Unwrap(IGeometricObject_QV* p, ComPtr<IUnknown>& keep) {
  return ImplCast<GeometricObjectOI>(p, IID_IGeometricObject_QV, keep);
}

gp_Pnt CentreOf(const double centre[3]) {
  gp_Pnt p;
  MatrOCCAdaptor::WXPointTo(WXPoint{centre[0], centre[1], centre[2]}, p);
  return p;
}

// The axis through (px, py, pz) along (dx, dy, dz), normalised (a zero direction raises OCCT's
// construction error).
gp_Ax1 AxisOf(double px, double py, double pz, double dx, double dy, double dz) {
  gp_Ax1 axis;
  MatrOCCAdaptor::CopyTo(Ray(SMat(px, py, pz), SMat(dx, dy, dz)), axis);
  return axis;
}

// Returns a reference so that the caller can write the field. Any axis other than 0 and 1 selects
// z, so the range must be checked beforehand.
double& Component(XYZRecord& r, int axis) { return axis == 0 ? r.x : axis == 1 ? r.y : r.z; }

}  // namespace

GeometricObjectOI::GeometricObjectOI(const GeometricObjectOI* other) {
  if (other) CopyOI(*other);
}

HRESULT GeometricObjectOI::QueryInterface(REFIID iid, void** out) {
  // One table serves all instances. The delegate stands last, so the held object is asked only for
  // what the wrapper itself does not answer.
  static const QiTable<GeometricObjectOI> table{
      QiPart<&GeometricObjectOI::m_xGeometricObject_QV>(IID_IGeometricObject_QV),
      QiPart<&GeometricObjectOI::m_xGeometricObject_QV>(IID_IUnknown),
      QiSelf(),
      QiTearOff(IID_IObjectOriented_QV, &FrameCompanion),
      QiDelegate(&AskHeldModelObject<GeometricObjectOI>),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* GeometricObjectOI::Clone() {
  auto* clone = new GeometricObjectOI;
  // Only the model side is cloned here. A subclass that holds an OCCT geometry has to override
  // Clone to carry it over.
  clone->m_model = m_model.Clone();
  return clone;
}

Handle(Geom_Geometry) GeometricObjectOI::GetH() { return {}; }

void GeometricObjectOI::AttachGeometry(const Handle(Geom_Geometry) &) {}

GeometricObjectOI* GeometricObjectOI::GetInverse(IGeometricObject_QV* p) { return InverseOf<GeometricObjectOI>(p); }

// A held model object is enough, even when it has no shape yet; code that needs a shape must ask
// ShapedNode as well.
bool GeometricObjectOI::IsValid() { return m_model.Holds() || !GetH().IsNull(); }

void GeometricObjectOI::CopyOI(const GeometricObjectOI& other) { m_model = other.m_model; }

ShapeQv* GeometricObjectOI::ShapedNode() const {
  ShapeQv* node = GetShapeQv();
  return node && !node->IsNull() ? node : nullptr;
}

HRESULT GeometricObjectOI::Transform(const Frame& frame) {
  const Handle(Geom_Geometry) geometry = GetH();
  if (!geometry.IsNull()) {
    gp_Trsf trsf;
    MatrOCCAdaptor::CopyFrameToOcc(frame, trsf);
    // Alters the geometry in place, so others that share the handle see the change.
    geometry->Transform(trsf);
    return S_OK;
  }
  // The node's shape is placed, not copied: node shapes carry their entity's placement as their
  // location, so the frame replaces the location rather than composing with it.
  ShapeQv* node = ShapedNode();
  if (!node) return E_UNEXPECTED;
  // Because the location is replaced, applying the same frame twice leaves a node where the first
  // call put it, whereas the geometry branch above transforms it again. Place differs too: it adds
  // its transformation to the placement the shape already has.
  node->SetLocation(frame);
  // The B-rep geometry keeps the box of its shape until it is stamped modified, as taking a new
  // shape stamps it.
  if (BRepGeometry* geometry = GetBRepGeometry()) geometry->SetModifiedNow();
  return S_OK;
}

bool GeometricObjectOI::IsSameGeometricaly(GeometricObjectOI* other, double tol) {
  if (!other) return false;
  const Handle(Geom_Geometry) theirs = other->GetH();
  // The geometry comparison needs an OCCT geometry on both sides. If either lacks one, the test
  // falls through to the model objects of this side.
  if (!GetH().IsNull() && !theirs.IsNull()) return IsSameGeometricaly(theirs, tol);
  if (BRepGeometry* mine = GetBRepGeometry()) {
    BRepGeometry* theirsToo = other->GetBRepGeometry();
    // The caller's tol is not used for B-rep geometries. A B-rep geometry compared with a wrapper
    // that holds none is different, even if that wrapper holds a node.
    return theirsToo && mine->IsSameGeometricaly(theirsToo);
  }
  if (ShapeQv* node = GetNode()) return node->IsSameGeometricaly(other->GetNode(), tol);
  return false;
}

bool GeometricObjectOI::IsSameGeometricaly(const Handle(Geom_Geometry) & other, double tol) {
  const Handle(Geom_Geometry) mine = GetH();
  if (other.IsNull() || mine.IsNull()) return false;
  const Handle(Geom_Curve) myCurve = Handle(Geom_Curve)::DownCast(mine);
  const Handle(Geom_Curve) otherCurve = Handle(Geom_Curve)::DownCast(other);
  // One curve is enough to enter this branch, so a curve against a surface ends here as different
  // and never reaches the surface test.
  if (!myCurve.IsNull() || !otherCurve.IsNull()) {
    if (myCurve.IsNull() || otherCurve.IsNull()) return false;
    return Geom_CurveAlgorithms(myCurve).IsSameCurve(otherCurve, tol);
  }
  const Handle(Geom_Surface) mySurface = Handle(Geom_Surface)::DownCast(mine);
  const Handle(Geom_Surface) otherSurface = Handle(Geom_Surface)::DownCast(other);
  // Also rejects geometries that are neither curves nor surfaces, such as points, even when both
  // are equal.
  if (mySurface.IsNull() || otherSurface.IsNull()) return false;
  return Geom_SurfaceAlgorithms::IsSameSurface(mySurface, otherSurface, tol);
}

HRESULT GeometricObjectOI::Place(const gp_Trsf& trsf) {
  const Handle(Geom_Geometry) geometry = GetH();
  if (!geometry.IsNull()) {
    // The geometry takes precedence: when a subclass holds one, the shape path below is not
    // reached.
    geometry->Transform(trsf);
    return S_OK;
  }
  ShapeQv* node = ShapedNode();
  if (!node) return E_UNEXPECTED;
  const TopoDS_Shape& shape = node->Shape();
  // Drops the triangulation stored on the shape before the transformed one is built, so the new
  // shape does not start with the old mesh.
  BRepTools::Clean(shape, Standard_False);
  // The two false flags ask OCCT to copy neither geometry nor mesh. A plain move can then be
  // expressed as a location, with the result sharing its curves and surfaces with the source.
  BRepBuilderAPI_Transform transform(shape, trsf, Standard_False, Standard_False);
  // Taken last: an OCCT failure above leaves the shape as it was.
  AttachShape(transform.ModifiedShape(shape));
  return S_OK;
}

HRESULT GeometricObjectOI::PlaceShape(const gp_GTrsf& gtrsf) {
  ShapeQv* node = ShapedNode();
  if (!node) return E_UNEXPECTED;
  const TopoDS_Shape& shape = node->Shape();
  BRepTools::Clean(shape, Standard_False);
  // A general transformation cannot be stored as a location, and a circle scaled unequally is no
  // longer a circle, so OCCT rebuilds the geometry in NURBS form where needed.
  BRepBuilderAPI_GTransform transform(shape, gtrsf, Standard_False);
  AttachShape(transform.Shape());
  return S_OK;
}

HRESULT GeometricObjectOI::CopyContentFrom(GeometricObjectOI& other) {
  // What this object holds decides the route, not what the source holds. Without a model object
  // only an OCCT geometry can be taken; with one, only a shape can.
  if (!m_model.Holds()) {
    const Handle(Geom_Geometry) theirs = other.GetH();
    if (theirs.IsNull()) return DISP_E_PARAMNOTOPTIONAL;
    // The subclass takes the copy only when it is of its kind; otherwise it is given back what it
    // held, so that a refused copy loses nothing.
    const Handle(Geom_Geometry) held = GetH();
    // Copied so that later in-place transformations of one wrapper do not move the other.
    const Handle(Geom_Geometry) copy = theirs->Copy();
    AttachGeometry(copy);
    // Compares handles, not values: a subclass accepts by returning this very object from GetH.
    // The base, whose GetH is null, therefore refuses every geometry.
    if (GetH() != copy) {
      AttachGeometry(held);
      return DISP_E_PARAMNOTOPTIONAL;
    }
    return S_OK;
  }
  ShapeQv* source = other.ShapedNode();
  if (!source) return E_UNEXPECTED;
  // The geometry is copied too, but not the mesh, so the two shapes share no curves or surfaces.
  BRepBuilderAPI_Copy copier(source->Shape(), Standard_True, Standard_False);
  const TopoDS_Shape copy = copier.Shape();
  // The copy is already finished here, so copying a node onto itself does not lose the source
  // shape. A B-rep geometry has no node of its own to detach and simply takes the copy.
  if (ShapeQv* node = GetNode()) node->DetachShape();
  AttachShape(copy);
  return S_OK;
}

// ---- IGeometricObject_QV -----------------------------------------------------------------------
// Each slot makes its checks in the order its row gives; the zero-angle and unit-factor tests come
// first where the rows say so.

HRESULT GeometricObjectOI::XGeometricObject_QV::IsSameGeometricaly(IGeometricObject_QV* other, double tol,
                                                                   VARIANT_BOOL* result) {
  // With nowhere to put the answer there is nothing to do, so a null result succeeds before the
  // other arguments are looked at.
  if (!result) return S_OK;
  if (!other) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  ComPtr<IUnknown> keep;
  // An argument that is not one of these wrappers gives a null pointer here and counts as
  // different, not as an error. IsSame refuses the same argument with DISP_E_PARAMNOTOPTIONAL.
  GeometricObjectOI* o = Unwrap(other, keep);
  *result = o && m_outer->IsSameGeometricaly(o, tol) ? 1 : 0;
  return S_OK;
}

HRESULT GeometricObjectOI::XGeometricObject_QV::IsSame(IGeometricObject_QV* other, VARIANT_BOOL* result) {
  if (!result) return S_OK;
  *result = VARIANT_FALSE;
  ComPtr<IUnknown> keep;
  GeometricObjectOI* o = Unwrap(other, keep);
  if (!o) return DISP_E_PARAMNOTOPTIONAL;
  const GeometricObjectOI* me = m_outer;
  bool same;
  // Sameness here is identity of the held object, asked in the order B-rep geometry, node, OCCT
  // geometry. The first kind this object holds settles it.
  if (me->GetBRepGeometry()) {
    same = o->GetBRepGeometry() == me->GetBRepGeometry();
  } else if (me->GetNode()) {
    same = o->GetNode() == me->GetNode();
  } else {
    const Handle(Geom_Geometry) mine = m_outer->GetH();
    // Two separate circles with equal values are not the same, since handles are compared. Two
    // empty wrappers are not the same either.
    same = !mine.IsNull() && mine == o->GetH();
  }
  *result = ToVB(same);
  return S_OK;
}

HRESULT GeometricObjectOI::XGeometricObject_QV::CopyFrom(IGeometricObject_QV* other) {
  ComPtr<IUnknown> keep;
  GeometricObjectOI* o = Unwrap(other, keep);
  if (!o) return DISP_E_PARAMNOTOPTIONAL;
  return m_outer->CopyContentFrom(*o);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Clone(IUnknown** out) {
  if (!out) return S_OK;
  // The virtual call lets a subclass return its own kind, and a subclass that can make nothing
  // returns null.
  GeometricObjectOI* clone = m_outer->Clone();
  if (!clone) return ERROR_INVALID_STATE;
  return HandOutAs<IGeometricObject_QV>(clone, out);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Translate(const double v[3]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  return Translate(v[0], v[1], v[2]);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Translate(double dx, double dy, double dz) {
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  gp_Trsf trsf;
  trsf.SetTranslation(gp_Vec(dx, dy, dz));
  return m_outer->Place(trsf);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Rotate(double angle, const double dir[3]) {
  // The direction is checked before the angle, so a null pointer fails even with a zero angle.
  // RotateAboutAxis tests the angle first and succeeds in that case.
  if (!dir) return DISP_E_PARAMNOTOPTIONAL;
  return Rotate(angle, dir[0], dir[1], dir[2]);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Rotate(double angle, double dx, double dy, double dz) {
  // Returning early also spares AxisOf a direction that may be zero, which would raise an OCCT
  // error.
  if (Double::IsZero(angle, kNoChange)) return S_OK;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  gp_Trsf trsf;
  // The axis passes through the origin; use RotateAboutAxis for another point.
  trsf.SetRotation(AxisOf(0.0, 0.0, 0.0, dx, dy, dz), angle);
  return m_outer->Place(trsf);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::RotateAboutAxis(double angle, const double axis[6]) {
  if (Double::IsZero(angle, kNoChange)) return S_OK;
  if (!axis) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  gp_Trsf trsf;
  trsf.SetRotation(AxisOf(axis[0], axis[1], axis[2], axis[3], axis[4], axis[5]), angle);
  return m_outer->Place(trsf);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::RotateAboutAxis(double angle, double px, double py, double pz,
                                                                double dx, double dy, double dz) {
  // Packed as point then direction, the layout the array form reads.
  const double axis[6] = {px, py, pz, dx, dy, dz};
  return RotateAboutAxis(angle, axis);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Scale(const double centre[3], double factor) {
  if (Double::IsEqual(factor, 1.0, kNoChange)) return S_OK;
  if (!centre) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  gp_Trsf trsf;
  trsf.SetScale(CentreOf(centre), factor);
  return m_outer->Place(trsf);
}

// An OCCT geometry scales uniformly only: unequal factors are refused with nothing changed. A
// shape is scaled about the centre by the diagonal of the three factors.
HRESULT GeometricObjectOI::XGeometricObject_QV::ScaleNonUniform(const double centre[3], double fx, double fy,
                                                                double fz) {
  if (Double::IsEqual(fx, 1.0, kNoChange) && Double::IsEqual(fy, 1.0, kNoChange) && Double::IsEqual(fz, 1.0, kNoChange))
    return S_OK;
  if (!centre) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  if (!m_outer->GetH().IsNull()) {
    // Three equal factors such as (2, 2, 2) pass on to the uniform scale below; (2, 2, 3) stops
    // here. The comparison uses the same tolerance as the unit test above.
    if (!Double::IsEqual(fx, fy, kNoChange) || !Double::IsEqual(fx, fz, kNoChange)) return E_NOTIMPL;
    gp_Trsf trsf;
    trsf.SetScale(CentreOf(centre), fx);
    return m_outer->Place(trsf);
  }
  // x -> c + D (x - c): the diagonal D with the translation c - D c.
  const gp_Pnt c = CentreOf(centre);
  gp_GTrsf gtrsf;
  gtrsf.SetVectorialPart(gp_Mat(fx, 0.0, 0.0, 0.0, fy, 0.0, 0.0, 0.0, fz));
  // Keeps the centre fixed. With c = 10 and f = 2 the translation is 10 * (1 - 2) = -10, so x = 10
  // stays at 20 - 10 = 10 and x = 12 goes to 24 - 10 = 14.
  gtrsf.SetTranslationPart(gp_XYZ(c.X() * (1.0 - fx), c.Y() * (1.0 - fy), c.Z() * (1.0 - fz)));
  return m_outer->PlaceShape(gtrsf);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByFrame(IFrame_QV* frame) {
  if (!frame) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  Frame f;
  f.Copy(frame);
  return m_outer->Transform(f);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByInverseFrame(IFrame_QV* frame) {
  if (!frame) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  Frame f;
  f.Copy(frame);
  // Works on the local frame only; the result then follows the same rules as TransformByFrame,
  // including the replaced location of a node.
  f.Invert();
  return m_outer->Transform(f);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::TransformFrameToFrame(IFrame_QV* from, IFrame_QV* to) {
  if (!from || !to) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  const Frame a(from);
  Frame b(to);
  // The frame a is const, so it is b that this call changes, and b is what gets applied.
  a.ToLocal(b);
  return m_outer->Transform(b);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::TransformByFrame_18(IFrame_QV* frame) {
  return TransformByFrame(frame);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::MirrorCoordinatePlane(int axis, double offset) {
  if (axis < 0 || axis > 2) return DISP_E_PARAMNOTOPTIONAL;
  // Starts from all zeros, so only the chosen component is set in the point and in the normal.
  // Axis 2 with offset 5 gives the point (0, 0, 5) and the normal (0, 0, 1), which sends (1, 2, 3)
  // to (1, 2, 7).
  Plane_QV plane{};
  Component(plane.point, axis) = offset;
  Component(plane.dir, axis) = 1.0;
  return Mirror(&plane);
}

HRESULT GeometricObjectOI::XGeometricObject_QV::Mirror(const Plane_QV* plane) {
  if (!plane) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->IsValid()) return E_UNEXPECTED;
  Frame frame;
  // A plane without normal would leave the frame as it was and mirror about some other plane.
  if (!frame.SetAxisRay(2, Plane(*plane), true))
    throw Standard_ConstructionError("gp_Dir() - input vector has zero norm");
  gp_Ax2 ax2;
  MatrOCCAdaptor::CopyTo(&frame, ax2);
  gp_Trsf trsf;
  // The gp_Ax2 overload mirrors in the plane perpendicular to the main direction, hence the normal
  // on frame axis 2 above. The gp_Ax1 overload would mirror about a line instead.
  trsf.SetMirror(ax2);
  return m_outer->Place(trsf);
}

}  // namespace QV
