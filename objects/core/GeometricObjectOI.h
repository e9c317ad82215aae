#pragma once
// The common base of the 3D geometry wrappers, and on its own the view through which a B-rep
// geometry or a topology node answers IGeometricObject_QV. It stands for an OCCT geometry held by
// a subclass (GetH), for a B-rep geometry, or for a node; the two model-side pointers are
// borrowed: the object that makes the view outlives it while the client keeps the model alive.
//
// Placement, comparison and copy operations of IGeometricObject_QV answer 0x80004001 for now.
#include <Geom_Geometry.hxx>
#include <Standard_Handle.hxx>

#include "host/basis/RefObj.h"
#include "interfaces/IGeometricObject_QV.h"
#include "platform/com/Export.h"
#include "platform/com/InterfacePart.h"

namespace QV {

class BRepGeometry;
class ShapeQv;

class QV_API GeometricObjectOI : public RefObj {
 public:
  GeometricObjectOI();
  // A view on a B-rep geometry; no reference is taken.
  explicit GeometricObjectOI(BRepGeometry* geometry);
  // A view on a topology node; no reference is taken.
  explicit GeometricObjectOI(ShapeQv* node);
  // Both pointers of other (none for a null other).
  explicit GeometricObjectOI(const GeometricObjectOI* other);
  GeometricObjectOI(const GeometricObjectOI& other);
  GeometricObjectOI& operator=(const GeometricObjectOI& other);
  ~GeometricObjectOI() override;

  // IGeometricObject_QV and IUnknown, the implementation pointer, IObjectOriented_QV, then the
  // held node's and the held B-rep geometry's own answers.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new object (count 0) copying this one; null when nothing can be made. The base makes a new
  // empty view when it holds nothing; views on a node or a B-rep geometry are not cloned yet.
  virtual GeometricObjectOI* Clone();
  // The OCCT geometry held; null in the base.
  virtual Handle(Geom_Geometry) GetH();
  // Subclasses take the geometry (down-cast to their kind); the base does nothing.
  virtual void AttachGeometry(const Handle(Geom_Geometry)& geometry);

  static GeometricObjectOI* GetInverse(IGeometricObject_QV* p);

  // True when an OCCT geometry, a B-rep geometry or a node is held.
  bool IsValid();
  // Copies other's two model-side pointers into this object.
  void CopyOI(const GeometricObjectOI& other);

  BRepGeometry* GetBRepGeometry() const { return m_geometry; }
  ShapeQv* GetNode() const { return m_node; }

 protected:
  struct QV_API XGeometricObject_QV : InterfacePart<GeometricObjectOI, IGeometricObject_QV> {
    using InterfacePart::InterfacePart;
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
  BRepGeometry* m_geometry = nullptr;
  ShapeQv* m_node = nullptr;
};

}  // namespace QV
