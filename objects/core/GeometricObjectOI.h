#pragma once
// The common base of the 3D geometry wrappers, and on its own the view through which a B-rep
// geometry or a topology node answers IGeometricObject_QV. It stands for an OCCT geometry held by
// a subclass (GetH), for a B-rep geometry, or for a node; the two model-side pointers are
// borrowed: the object that makes the view outlives it while the client keeps the model alive.
// The one exception is the node of a clone, which nobody else holds: the clone keeps one
// reference on it (and so does every copy of the clone). Nodes make their views from below
// through the wrapper registry and SetNode. None of the slots of IGeometricObject_QV is built yet.
#include <Geom_Geometry.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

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
  // empty view when it holds nothing, and a view on a clone of the node when it holds a node;
  // views on a B-rep geometry are not cloned yet.
  virtual GeometricObjectOI* Clone();
  // The OCCT geometry held; null in the base.
  virtual Handle(Geom_Geometry) GetH();
  // Subclasses take the geometry (down-cast to their kind); the base does nothing.
  virtual void AttachGeometry(const Handle(Geom_Geometry) & geometry);

  static GeometricObjectOI* GetInverse(IGeometricObject_QV* p);

  // True when an OCCT geometry, a B-rep geometry or a node is held.
  bool IsValid();
  // Copies other's two model-side pointers into this object, and the reference on an owned node.
  void CopyOI(const GeometricObjectOI& other);
  // The held node; null without one (the root node of a held B-rep geometry waits for the B-rep
  // geometry).
  ShapeQv* GetShapeQv() const { return m_node; }
  // The held node takes the shape (its Copy without parent); nothing without a node.
  void AttachShape(const TopoDS_Shape& shape);

  BRepGeometry* GetBRepGeometry() const { return m_geometry; }
  ShapeQv* GetNode() const { return m_node; }
  // Makes this object a view on the node (borrowed), as the node's own constructor form does.
  void SetNode(ShapeQv* node) {
    m_node = node;
    m_ownedNode.Reset();
  }
  // Makes this object a view on the B-rep geometry (borrowed), as the geometry's constructor form
  // does; for a geometry that makes its view from below through the wrapper registry.
  void SetBRepGeometry(BRepGeometry* geometry) { m_geometry = geometry; }

 protected:
  IGeometricObject_QVStubs<GeometricObjectOI> m_xGeometricObject_QV{this};
  BRepGeometry* m_geometry = nullptr;
  ShapeQv* m_node = nullptr;
  // The node's reference when the node is a clone's own, else empty.
  RefPtr<RefObj> m_ownedNode;
};

}  // namespace QV
