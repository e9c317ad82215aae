#pragma once
// Helpers of the node interface tests: a node's interface, and an object of another module that
// answers the node interfaces' identifiers (and those of the curve, surface and point-array
// arguments) but is none of them.
#include "host/basis/WrapperObj.h"
#include "host/linalg/IPointArray_QV.h"
#include "host/planar/I2DPointArray_QV.h"
#include "interfaces/IBRepCompound_QV.h"
#include "interfaces/IBRepEdge_QV.h"
#include "interfaces/IBRepFace_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IBRepShell_QV.h"
#include "interfaces/IBRepSolid_QV.h"
#include "interfaces/IBRepVertex_QV.h"
#include "interfaces/IBRepWire_QV.h"
#include "interfaces/ICurve2d_QV.h"
#include "interfaces/ICurve_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"
#include "shape/nodes/ShapeQv.h"

namespace qvtest {

// The node's interface I (one more reference, held by the result).
template <class I>
ComPtr<I> Iface(QV::ShapeQv* node) {
  return QueryAs<I>(node);
}

// Holds the reference that an operation writes into a typed out-pointer:
//   Received<IShapeArray_QV> array;
//   shape->ListSubShapes(4, array.Out());
template <class I>
class Received {
 public:
  Received() = default;
  Received(const Received&) = delete;
  Received& operator=(const Received&) = delete;
  ~Received() { Reset(); }
  // Gives back what was held and offers the out-pointer.
  I** Out() {
    Reset();
    return &m_p;
  }
  void Reset() {
    if (I* p = m_p) {
      m_p = nullptr;
      p->Release();
    }
  }
  I* Get() const { return m_p; }
  I* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  I* m_p = nullptr;
};

// Answers IBRepShape_QV, the product interfaces of the node kinds, the curve, 2D-curve and surface
// interfaces and the two point-array interfaces with stubs of its own, and (unless told
// otherwise) the implementation pointer with itself.
class ForeignShape : public QV::WrapperObj {
 public:
  explicit ForeignShape(bool answersImplPointer = true) : m_answersImplPointer(answersImplPointer) {}

  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<ForeignShape> table{
        QiPart<&ForeignShape::m_shape>(IID_IBRepShape_QV),
        QiPart<&ForeignShape::m_shape>(IID_IUnknown),
        QiPart<&ForeignShape::m_vertex>(IID_IBRepVertex_QV),
        QiPart<&ForeignShape::m_face>(IID_IBRepFace_QV),
        QiPart<&ForeignShape::m_shell>(IID_IBRepShell_QV),
        QiPart<&ForeignShape::m_solid>(IID_IBRepSolid_QV),
        QiPart<&ForeignShape::m_compound>(IID_IBRepCompound_QV),
        QiPart<&ForeignShape::m_edge>(IID_IBRepEdge_QV),
        QiPart<&ForeignShape::m_wire>(IID_IBRepWire_QV),
        QiPart<&ForeignShape::m_curve>(IID_ICurve_QV),
        QiPart<&ForeignShape::m_curve2d>(IID_ICurve2d_QV),
        QiPart<&ForeignShape::m_surface>(IID_IUVSurface_QV),
        QiPart<&ForeignShape::m_points>(IID_IPointArray_QV),
        QiPart<&ForeignShape::m_points2d>(IID_I2DPointArray_QV),
        QV::QiSelf().When(&AnswersImplPointer),
    };
    return table.Query(this, iid, out);
  }

  // A new one, handed out as interface I.
  template <class I>
  static ComPtr<I> Make(bool answersImplPointer = true) {
    return HandOutAs<I>(new ForeignShape(answersImplPointer));
  }

 private:
  static bool AnswersImplPointer(const ForeignShape* self) { return self->m_answersImplPointer; }

  IBRepShape_QVStubs<ForeignShape> m_shape{this};
  IBRepVertex_QVStubs<ForeignShape> m_vertex{this};
  IBRepFace_QVStubs<ForeignShape> m_face{this};
  IBRepShell_QVStubs<ForeignShape> m_shell{this};
  IBRepSolid_QVStubs<ForeignShape> m_solid{this};
  IBRepCompound_QVStubs<ForeignShape> m_compound{this};
  IBRepEdge_QVStubs<ForeignShape> m_edge{this};
  IBRepWire_QVStubs<ForeignShape> m_wire{this};
  ICurve_QVStubs<ForeignShape> m_curve{this};
  ICurve2d_QVStubs<ForeignShape> m_curve2d{this};
  IUVSurface_QVStubs<ForeignShape> m_surface{this};
  IPointArray_QVStubs<ForeignShape> m_points{this};
  I2DPointArray_QVStubs<ForeignShape> m_points2d{this};
  bool m_answersImplPointer;
};

}  // namespace qvtest
