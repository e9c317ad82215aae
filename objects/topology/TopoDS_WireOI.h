#pragma once
// The typed wrapper of a wire: one wire held by value, answering IRV_TopoDS_Wire, and
// IRV_TopoDS_Shape with a new untyped wrapper on a copy of the wire. The wire node reads the wire
// of one that the polygon maker hands out from below, through the wrapper registry.
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include "interfaces/IRV_TopoDS_Wire.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API TopoDS_WireOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "TopoDS_WireOI";

  // The null shape.
  TopoDS_WireOI() = default;
  // A copy of the wire (the TShape is shared).
  explicit TopoDS_WireOI(const TopoDS_Wire& wire) : m_shape(wire) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  const TopoDS_Wire& Val() const { return m_shape; }
  // A null shape or a wire; a shape of another kind raises Standard_TypeMismatch "TopoDS::Wire".
  void AssignValue(const TopoDS_Shape& shape);

  static TopoDS_WireOI* GetInverse(IUnknown* p);

 private:
  static HRESULT ShapeView(TopoDS_WireOI* self, REFIID iid, void** out);

  IRV_TopoDS_WireStubs<TopoDS_WireOI> m_xRV_TopoDS_Wire{this};
  TopoDS_Wire m_shape;
};

}  // namespace QV
