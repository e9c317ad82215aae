#pragma once
// The common base of the 3D geometry wrappers, and on its own the view through which a B-rep
// geometry or a topology node answers IGeometricObject_QV. It stands for an OCCT geometry held by
// a subclass (GetH), for a B-rep geometry, or for a node, and places, compares, copies and clones
// whichever it stands for: an OCCT geometry is changed in place, a B-rep geometry or a node gets a
// transformed copy of its shape (the shape path).
//
// The model-side object is held as HeldModelObject.h says: borrowed, except what Clone made.
// Nodes and B-rep geometries make their views from below through the wrapper registry and SetNode
// or SetBRepGeometry.
#include <Geom_Geometry.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/HeldModelObject.h"
#include "objects/core/Wrapper.h"

namespace QV {

class Frame;

class QV_API GeometricObjectOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "GeometricObjectOI";

  GeometricObjectOI() = default;
  // A view on a B-rep geometry; no reference is taken.
  explicit GeometricObjectOI(BRepGeometry* geometry) : m_model(geometry) {}
  // A view on a topology node; no reference is taken.
  explicit GeometricObjectOI(ShapeQv* node) : m_model(node) {}
  // Both pointers of other (none for a null other).
  explicit GeometricObjectOI(const GeometricObjectOI* other);

  // IGeometricObject_QV and IUnknown, the implementation pointer, IObjectOriented_QV (a new
  // frame companion), then the held node's and the held B-rep geometry's own answers.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new object (count 0) copying this one; null when nothing can be made. The base makes a new
  // plain object on a clone of the held B-rep geometry or node (which the new object holds a
  // reference on), or holding nothing.
  virtual GeometricObjectOI* Clone();
  // The OCCT geometry held; null in the base.
  virtual Handle(Geom_Geometry) GetH();
  // Subclasses take the geometry (down-cast to their kind; another kind leaves them empty); the
  // base does nothing.
  virtual void AttachGeometry(const Handle(Geom_Geometry) & geometry);

  static GeometricObjectOI* GetInverse(IGeometricObject_QV* p);

  // True when an OCCT geometry, a B-rep geometry or a node is held.
  bool IsValid();
  // Copies other's two model-side pointers into this object, and the reference on what other's
  // Clone made.
  void CopyOI(const GeometricObjectOI& other);
  // The held node, else the root node of the held B-rep geometry; null when there is none.
  ShapeQv* GetShapeQv() const { return m_model.GetShapeQv(); }
  // The held B-rep geometry takes the shape as a new root (BRepGeometry::AttachShape), else the
  // held node takes it (its Copy without parent); nothing when neither is held.
  void AttachShape(const TopoDS_Shape& shape) { m_model.AttachShape(shape); }
  // Places by the frame: the OCCT geometry is transformed by the frame's transformation; a node
  // (GetShapeQv) gets the frame as its location, which replaces the one it had. E_UNEXPECTED when
  // neither is there. On this path and every other shape path a node without a shape counts as
  // no node: there is nothing to place or to copy.
  HRESULT Transform(const Frame& frame);
  // Geometric sameness within tol: OCCT geometries by their curves or surfaces, B-rep geometries
  // by their roots (with the B-rep geometry's own tolerance), nodes by the node's own test.
  bool IsSameGeometricaly(GeometricObjectOI* other, double tol);
  // The held geometry against other: two curves by Geom_CurveAlgorithms::IsSameCurve, two
  // surfaces by Geom_SurfaceAlgorithms::IsSameSurface; anything else is not the same.
  bool IsSameGeometricaly(const Handle(Geom_Geometry) & other, double tol);

  BRepGeometry* GetBRepGeometry() const { return m_model.GetBRepGeometry(); }
  ShapeQv* GetNode() const { return m_model.GetNode(); }
  const HeldModelObject& HeldModel() const { return m_model; }
  // Makes this object a view on the node (borrowed), as the node's own constructor form does.
  void SetNode(ShapeQv* node) { m_model.SetNode(node); }
  // Makes this object a view on the B-rep geometry (borrowed), as the geometry's constructor form
  // does; for a geometry that makes its view from below through the wrapper registry.
  void SetBRepGeometry(BRepGeometry* geometry) { m_model.SetBRepGeometry(geometry); }

 protected:
  struct QV_API XGeometricObject_QV : IGeometricObject_QVStubs<GeometricObjectOI> {
    using IGeometricObject_QVStubs::IGeometricObject_QVStubs;
    HRESULT IsSameGeometricaly(IGeometricObject_QV* other, double tol, VARIANT_BOOL* result) override;
    HRESULT IsSame(IGeometricObject_QV* other, VARIANT_BOOL* result) override;
    HRESULT CopyFrom(IGeometricObject_QV* other) override;
    HRESULT Clone(IUnknown** out) override;
    HRESULT Translate(const double v[3]) override;
    HRESULT Translate(double dx, double dy, double dz) override;
    HRESULT Rotate(double angle, const double dir[3]) override;
    HRESULT Rotate(double angle, double dx, double dy, double dz) override;
    HRESULT RotateAboutAxis(double angle, const double axis[6]) override;
    HRESULT RotateAboutAxis(double angle, double px, double py, double pz, double dx, double dy, double dz) override;
    HRESULT Scale(const double centre[3], double factor) override;
    HRESULT ScaleNonUniform(const double centre[3], double fx, double fy, double fz) override;
    HRESULT TransformByFrame(IFrame_QV* frame) override;
    HRESULT TransformByInverseFrame(IFrame_QV* frame) override;
    HRESULT TransformFrameToFrame(IFrame_QV* from, IFrame_QV* to) override;
    HRESULT TransformByFrame_18(IFrame_QV* frame) override;
    HRESULT MirrorCoordinatePlane(int axis, double offset) override;
    HRESULT Mirror(const Plane_QV* plane) override;
  };

  XGeometricObject_QV m_xGeometricObject_QV{this};
  HeldModelObject m_model;

 private:
  // The transformation applied to the held OCCT geometry in place (Geom_Geometry's own
  // translate, rotate, scale and mirror are this call), else to a copy of the node's shape, which
  // the node or the B-rep geometry then takes. E_UNEXPECTED when neither is there.
  HRESULT Place(const gp_Trsf& trsf);
  // The shape path of a general (non-uniform) transformation; E_UNEXPECTED without a node.
  HRESULT PlaceShape(const gp_GTrsf& gtrsf);
  // GetShapeQv when that node holds a shape; null otherwise.
  ShapeQv* ShapedNode() const;
  // CopyFrom: this object takes a copy of other's OCCT geometry or of other's node's shape.
  HRESULT CopyContentFrom(GeometricObjectOI& other);
};

}  // namespace QV
