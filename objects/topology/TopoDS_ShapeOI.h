#pragma once
// The untyped shape wrapper: one TopoDS_Shape held by value, answering IRV_TopoDS_Shape and
// IObject_TW. It hands out the typed wrapper of its shape's kind and an explorer over its shape,
// and passes the identifiers it does not answer to its outer object (the entity interface that
// a B-rep geometry gives it). It keeps one reference on its outer and owner objects.
//
// Of the mirror operations none is available yet (0x80004001); of the typed wrappers only the
// wire's exists, so a shape of another kind answers its typed identifier with 0x80004002.
#include <TopoDS_Shape.hxx>

#include "host/basis/RefObj.h"
#include "interfaces/IObject_TW.h"
#include "interfaces/IRV_TopoDS_Shape.h"
#include "platform/com/Export.h"
#include "platform/com/InterfacePart.h"

namespace QV {

class QV_API TopoDS_ShapeOI : public RefObj {
 public:
  // The null shape (no TShape, identity location, EXTERNAL); no outer, no owner.
  TopoDS_ShapeOI();
  // A copy of the shape (the TShape is shared).
  explicit TopoDS_ShapeOI(const TopoDS_Shape& shape);
  // Copies the shape and refers to the same outer and owner objects, with references of its own.
  TopoDS_ShapeOI(const TopoDS_ShapeOI& other);
  TopoDS_ShapeOI& operator=(const TopoDS_ShapeOI& other);
  ~TopoDS_ShapeOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  TopoDS_Shape& Val() { return m_shape; }
  const TopoDS_Shape& Val() const { return m_shape; }
  // Replaces the held shape (no type test).
  void AssignValue(const TopoDS_Shape& shape) { m_shape = shape; }

  // The outer object, asked for every identifier this wrapper does not answer itself. The
  // wrapper takes its own reference on it and gives back the one it held before.
  void SetOuter(IUnknown* outer);
  IUnknown* GetOuter() const { return m_outer; }
  // The owner object, asked first for IObject_QV; counted like the outer object.
  void SetOwner(IUnknown* owner);
  IUnknown* GetOwner() const { return m_owner; }

  // The wrapper behind an interface pointer, without a reference; null when p does not answer
  // the implementation-pointer identifier.
  static TopoDS_ShapeOI* GetInverse(IUnknown* p);

 private:
  struct XRV_TopoDS_Shape : InterfacePart<TopoDS_ShapeOI, IRV_TopoDS_Shape> {
    using InterfacePart::InterfacePart;
    HRESULT Location(IUnknown** out) override;
    HRESULT SetLocation(IUnknown* frame) override;
    HRESULT Orientation(int* out) override;
    HRESULT SetOrientation(int orientation) override;
    HRESULT ShapeType(int* out) override;
    HRESULT Free(VARIANT_BOOL* out) override;
    HRESULT SetFree(VARIANT_BOOL on) override;
    HRESULT Modified(VARIANT_BOOL* out) override;
    HRESULT SetModified(VARIANT_BOOL on) override;
    HRESULT Orientable(VARIANT_BOOL* out) override;
    HRESULT SetOrientable(VARIANT_BOOL on) override;
    HRESULT Closed(VARIANT_BOOL* out) override;
    HRESULT SetClosed(VARIANT_BOOL on) override;
    HRESULT Infinite(VARIANT_BOOL* out) override;
    HRESULT SetInfinite(VARIANT_BOOL on) override;
    HRESULT Convex(VARIANT_BOOL* out) override;
    HRESULT SetConvex(VARIANT_BOOL on) override;
    HRESULT Move(IUnknown* frame) override;
    HRESULT Reverse() override;
    HRESULT Complement() override;
    HRESULT Compose(int orientation) override;
    HRESULT IsPartner(IUnknown* other, VARIANT_BOOL* out) override;
    HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) override;
    HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* out) override;
    HRESULT Reserved27() override;
  };

  struct XObject_TW : InterfacePart<TopoDS_ShapeOI, IObject_TW> {
    using InterfacePart::InterfacePart;
    HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) override;
    HRESULT Hash(unsigned int* out) override;
    HRESULT CopyFrom(IUnknown* other) override;
    HRESULT Clone(IUnknown** out) override;
    HRESULT Reserved7() override;
    HRESULT Reserved8() override;
  };

  static HRESULT TypedView(TopoDS_ShapeOI* self, REFIID iid, void** out);
  static HRESULT ExplorerView(TopoDS_ShapeOI* self, REFIID iid, void** out);
  static HRESULT AskOwner(TopoDS_ShapeOI* self, REFIID iid, void** out);
  static HRESULT AskOuter(TopoDS_ShapeOI* self, REFIID iid, void** out);

  XRV_TopoDS_Shape m_xRV_TopoDS_Shape{this};
  XObject_TW m_xObject_TW{this};
  TopoDS_Shape m_shape;
  IUnknown* m_outer = nullptr;
  IUnknown* m_owner = nullptr;
};

}  // namespace QV
