#pragma once
// The common base of the 3D geometry wrappers, and on its own the view through which a B-rep
// geometry or a topology node answers IGeometricObject_QV. It stands for an OCCT geometry held by
// a subclass (GetH), for a B-rep geometry, or for a node; the two model-side pointers are
// borrowed: the object that makes the view outlives it while the client keeps the model alive.
// None of the slots of IGeometricObject_QV is built yet.
#include <Geom_Geometry.hxx>
#include <Standard_Handle.hxx>

#include "interfaces/IGeometricObject_QV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class BRepGeometry;
class ShapeQv;

class QV_API GeometricObjectOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "GeometricObjectOI";

  GeometricObjectOI() = default;
  // A view on a B-rep geometry; no reference is taken.
  explicit GeometricObjectOI(BRepGeometry* geometry) : m_geometry(geometry) {}
  // A view on a topology node; no reference is taken.
  explicit GeometricObjectOI(ShapeQv* node) : m_node(node) {}
  // Both pointers of other (none for a null other).
  explicit GeometricObjectOI(const GeometricObjectOI* other);

  // IGeometricObject_QV and IUnknown, the implementation pointer, IObjectOriented_QV (a new
  // frame companion), then the held node's and the held B-rep geometry's own answers.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new object (count 0) copying this one; null when nothing can be made. The base makes a new
  // empty view when it holds nothing; views on a node or a B-rep geometry are not cloned yet.
  virtual GeometricObjectOI* Clone();
  // The OCCT geometry held; null in the base.
  virtual Handle(Geom_Geometry) GetH();
  // Subclasses take the geometry (down-cast to their kind); the base does nothing.
  virtual void AttachGeometry(const Handle(Geom_Geometry) & geometry);

  static GeometricObjectOI* GetInverse(IGeometricObject_QV* p);

  // True when an OCCT geometry, a B-rep geometry or a node is held.
  bool IsValid();
  // Copies other's two model-side pointers into this object.
  void CopyOI(const GeometricObjectOI& other);

  BRepGeometry* GetBRepGeometry() const { return m_geometry; }
  ShapeQv* GetNode() const { return m_node; }
  // Makes this object a view on the B-rep geometry (borrowed), as the geometry's constructor form
  // does; for a geometry that makes its view from below through the wrapper registry.
  void SetBRepGeometry(BRepGeometry* geometry) { m_geometry = geometry; }

 protected:
  IGeometricObject_QVStubs<GeometricObjectOI> m_xGeometricObject_QV{this};
  BRepGeometry* m_geometry = nullptr;
  ShapeQv* m_node = nullptr;
};

}  // namespace QV
