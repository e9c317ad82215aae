#pragma once
// The common base of the 2D geometry wrappers, on the host's ObjectQV. It stands for an OCCT 2D
// geometry held by a subclass (GetH); like its 3D sister it can also carry a borrowed B-rep
// geometry or node, to which it passes the identifiers it does not answer. None of the slots of
// IGeometricObject2d_QV is built yet.
#include <Geom2d_Geometry.hxx>
#include <Standard_Handle.hxx>

#include "host/basis/ObjectQV.h"
#include "host/planar/Ray2D.h"
#include "interfaces/IGeometricObject2d_QV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class BRepGeometry;
class ShapeQv;

class QV_API GeometricObject2dOI : public WrapperObjectQV {
 public:
  GeometricObject2dOI() = default;
  // Views on a B-rep geometry or a node; no reference is taken.
  explicit GeometricObject2dOI(BRepGeometry* geometry) : m_geometry(geometry) {}
  explicit GeometricObject2dOI(ShapeQv* node) : m_node(node) {}
  // Both pointers of other (none for a null other).
  explicit GeometricObject2dOI(const GeometricObject2dOI* other);

  // IGeometricObject2d_QV and IUnknown, the implementation pointer, then the held node's and the
  // held B-rep geometry's own answers.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new object (count 0) copying this one; null when nothing can be made. The base makes a new
  // empty one when it holds nothing; views on a node or a B-rep geometry are not cloned yet.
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
  // Copies other's two model-side pointers into this object.
  void CopyOI(const GeometricObject2dOI& other);

  BRepGeometry* GetBRepGeometry() const { return m_geometry; }
  ShapeQv* GetNode() const { return m_node; }

 protected:
  IGeometricObject2d_QVStubs<GeometricObject2dOI> m_xGeometricObject2d_QV{this};
  BRepGeometry* m_geometry = nullptr;
  ShapeQv* m_node = nullptr;
};

}  // namespace QV
