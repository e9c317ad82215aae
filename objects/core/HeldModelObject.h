#pragma once
// What the geometry wrapper bases (3D and 2D) hold of the model besides an OCCT geometry: a B-rep
// geometry or a topology node, on which the view places, copies and clones, and to which it passes
// the identifiers it does not answer itself.
//
// Both are borrowed: the object that makes the view outlives it while the client keeps the model
// alive. The one exception is what the view's Clone made, a clone of the B-rep geometry or of the
// node that nobody else holds: the holder keeps one reference on it, and so does every copy of the
// holder, so that a client releasing what the delegated QueryInterface gave cannot free it under
// the view.
#include <TopoDS_Shape.hxx>

#include "host/basis/RefObj.h"

namespace QV {

class BRepGeometry;
class ShapeQv;

class QV_API HeldModelObject {
 public:
  HeldModelObject() = default;
  explicit HeldModelObject(BRepGeometry* geometry) : m_geometry(geometry) {}
  explicit HeldModelObject(ShapeQv* node) : m_node(node) {}

  BRepGeometry* GetBRepGeometry() const { return m_geometry; }
  ShapeQv* GetNode() const { return m_node; }
  bool Holds() const { return m_geometry || m_node; }
  // Borrows the node (or the B-rep geometry) in place of whatever was held.
  void SetNode(ShapeQv* node) { *this = HeldModelObject(node); }
  void SetBRepGeometry(BRepGeometry* geometry) { *this = HeldModelObject(geometry); }

  // A holder of a clone of what this one holds, with its reference on it: the B-rep geometry's
  // virtual Clone (with no dictionary), else the node's; an empty holder when nothing is held.
  HeldModelObject Clone() const;
  // The held node, else the root node of the held B-rep geometry; null when there is none.
  ShapeQv* GetShapeQv() const;
  // The held B-rep geometry takes the shape as its new root (BRepGeometry::AttachShape), else the
  // held node takes it (its Copy with no parent); nothing when neither is held.
  void AttachShape(const TopoDS_Shape& shape) const;
  // The held node's answer, then the held B-rep geometry's (a success is final); E_NOINTERFACE
  // when neither answers. Both are asked through their RefObj base.
  HRESULT QueryInterface(REFIID iid, void** out) const;

 private:
  BRepGeometry* m_geometry = nullptr;
  ShapeQv* m_node = nullptr;
  // The reference on what Clone made; empty otherwise.
  RefPtr<RefObj> m_owned;
};

// The QueryInterface step of a view (an entry QiDelegate(&AskHeldModelObject<View>)): what its
// held model object answers.
template <class View>
HRESULT AskHeldModelObject(View* v, REFIID iid, void** out) {
  return v->HeldModel().QueryInterface(iid, out);
}

}  // namespace QV
