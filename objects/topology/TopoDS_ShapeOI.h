#pragma once
// The untyped shape wrapper: one TopoDS_Shape held by value, answering IRV_TopoDS_Shape and
// IObject_TW. While it holds a shape it hands out the typed wrapper of the shape's kind (only the
// wire's exists yet; another kind's typed identifier answers E_NOINTERFACE), and always an
// explorer over its shape; it passes the identifiers it does not answer to its outer object (the
// entity interface that a B-rep geometry gives it). It keeps one reference on its outer and owner
// objects. The shape model makes one from below through the wrapper registry and gives it a
// node's shape (Val) and its outer object (SetOuter). None of the slots of its interfaces is built
// yet.
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include "interfaces/IObject_TW.h"
#include "interfaces/IRV_TopoDS_Shape.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API TopoDS_ShapeOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "TopoDS_ShapeOI";

  // The null shape (no TShape, identity location, EXTERNAL); no outer, no owner.
  TopoDS_ShapeOI() = default;
  // A copy of the shape (the TShape is shared).
  explicit TopoDS_ShapeOI(const TopoDS_Shape& shape) : m_shape(shape) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  TopoDS_Shape& Val() { return m_shape; }
  const TopoDS_Shape& Val() const { return m_shape; }
  // Replaces the held shape (no type test).
  void AssignValue(const TopoDS_Shape& shape) { m_shape = shape; }

  // The outer object, asked for every identifier this wrapper does not answer itself. The
  // wrapper takes its own reference on it and gives back the one it held before.
  void SetOuter(IUnknown* outer) { m_outer = ComPtr<IUnknown>(outer); }
  IUnknown* GetOuter() const { return m_outer.Get(); }
  // The owner object, asked first for IObject_QV; counted like the outer object.
  void SetOwner(IUnknown* owner) { m_owner = ComPtr<IUnknown>(owner); }
  IUnknown* GetOwner() const { return m_owner.Get(); }

  // The wrapper behind an interface pointer, without a reference; null when p does not answer
  // the implementation-pointer identifier.
  static TopoDS_ShapeOI* GetInverse(IUnknown* p);

 private:
  static bool HoldsShape(const TopoDS_ShapeOI* self) { return !self->m_shape.IsNull(); }
  // The typed wrapper when the held shape is of kind Kind; otherwise E_NOINTERFACE.
  template <TopAbs_ShapeEnum Kind>
  static HRESULT TypedView(TopoDS_ShapeOI* self, REFIID iid, void** out);
  static HRESULT ExplorerView(TopoDS_ShapeOI* self, REFIID iid, void** out);

  IRV_TopoDS_ShapeStubs<TopoDS_ShapeOI> m_xRV_TopoDS_Shape{this};
  IObject_TWStubs<TopoDS_ShapeOI> m_xObject_TW{this};
  TopoDS_Shape m_shape;
  // Members die in reverse order: the outer object is given back before the owner.
  ComPtr<IUnknown> m_owner;
  ComPtr<IUnknown> m_outer;
};

}  // namespace QV
