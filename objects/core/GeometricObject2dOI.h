#pragma once
// The common base of the 2D geometry wrappers, on the host's ObjectQV. Its IGeometricObject2d_QV
// places the OCCT 2D geometry that a subclass holds (GetH): translate, rotate, scale, mirror,
// transform by a 2D frame, and the geometry's location as a point and a direction. Like its 3D
// sister it can also carry a B-rep geometry or a node, held as HeldModelObject.h says, to which it
// passes the identifiers it does not answer; those objects have no 2D operations (their slots
// answer E_UNEXPECTED as an empty wrapper's do).
#include <Geom2d_Geometry.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include "host/basis/ObjectQV.h"
#include "host/planar/Frame2D.h"
#include "host/planar/Ray2D.h"
#include "interfaces/IGeometricObject2d_QV.h"
#include "objects/core/HeldModelObject.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API GeometricObject2dOI : public WrapperObjectQV {
 public:
  GeometricObject2dOI() = default;
  // Views on a B-rep geometry or a node; no reference is taken.
  explicit GeometricObject2dOI(BRepGeometry* geometry) : m_model(geometry) {}
  explicit GeometricObject2dOI(ShapeQv* node) : m_model(node) {}
  // Both pointers of other (none for a null other).
  explicit GeometricObject2dOI(const GeometricObject2dOI* other);

  // IGeometricObject2d_QV and IUnknown, the implementation pointer, then the held node's and the
  // held B-rep geometry's own answers.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new object (count 0) copying this one. The base makes a new plain object on a clone of the
  // held B-rep geometry or node (which the new object holds a reference on), or holding nothing.
  GeometricObject2dOI* Clone() override;
  // A point and a direction of the geometry; the base answers false and leaves out alone.
  virtual bool GetGeomLocation(Ray2D& out);
  // The OCCT 2D geometry held; null in the base.
  virtual Handle(Geom2d_Geometry) GetH();
  // Subclasses take the geometry (down-cast to their kind); the base does nothing.
  virtual void AttachGeometry(const Handle(Geom2d_Geometry) & geometry);

  static GeometricObject2dOI* GetInverse(IGeometricObject2d_QV* p) { return InverseOf<GeometricObject2dOI>(p); }

  // True when an OCCT 2D geometry, a B-rep geometry or a node is held.
  bool IsValid();
  // The held node, else the root node of the held B-rep geometry; null when there is none.
  ShapeQv* GetShapeQv() const { return m_model.GetShapeQv(); }
  // The held B-rep geometry takes the shape as a new root (BRepGeometry::AttachShape), else the
  // held node takes it (its Copy with no parent); nothing when neither is held.
  void AttachShape(const TopoDS_Shape& shape) { m_model.AttachShape(shape); }
  // Copies other's two model-side pointers (and the reference on what other's Clone made).
  void CopyOI(const GeometricObject2dOI& other);
  // Transforms the held OCCT geometry by the transformation of the frame
  // (MatrOCCAdaptor::Frame2DToTransform); nothing without a geometry.
  void Transform(const Frame2D& frame);

  // Frees a block that GetLocation handed out (it is allocated with new[]; delete[] it in the
  // module, or call this from another module).
  static void FreeLocation(double* block);

  BRepGeometry* GetBRepGeometry() const { return m_model.GetBRepGeometry(); }
  ShapeQv* GetNode() const { return m_model.GetNode(); }
  const HeldModelObject& HeldModel() const { return m_model; }

 protected:
  struct XGeometricObject2d_QV : IGeometricObject2d_QVStubs<GeometricObject2dOI> {
    using IGeometricObject2d_QVStubs::IGeometricObject2d_QVStubs;
    HRESULT Translate(const double v[2]) override;
    HRESULT Translate(double dx, double dy) override;
    HRESULT Rotate(double angle, const double centre[2]) override;
    HRESULT Rotate(double angle, double cx, double cy) override;
    HRESULT Scale(const double centre[2], double factor) override;
    HRESULT MirrorCoordinateAxis(unsigned int axis) override;
    HRESULT Mirror(const double axis[4]) override;
    HRESULT TransformByFrame(IFrame2d_QV* frame) override;
    HRESULT TransformByInverseFrame(IFrame2d_QV* frame) override;
    HRESULT GetLocation(double** out) override;
  };

  XGeometricObject2d_QV m_xGeometricObject2d_QV{this};
  HeldModelObject m_model;
};

}  // namespace QV
