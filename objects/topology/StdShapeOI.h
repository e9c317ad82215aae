#pragma once
// The primitive-shape service: boxes, cylinders and cones, disks, spheres, tori, triangles,
// quadrilaterals, lines, circles, arcs and ellipses as new entities. IStdShape puts each into the
// model of the bound document context; IStdShape_QV and its twin IStdShapeRef_QV fill a given
// entity or make a new one.
#include "interfaces/IStdShape.h"
#include "interfaces/IStdShapeRef_QV.h"
#include "interfaces/IStdShape_QV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class ContextAdaptor;

class QV_API StdShapeOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "StdShapeOI";

  // No document context.
  StdShapeOI() = default;
  // Bound to the context, which is borrowed: the caller keeps its model alive.
  explicit StdShapeOI(ContextAdaptor* context) : m_context(context) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The bound context (borrowed; null for none).
  ContextAdaptor*& Val() { return m_context; }
  ContextAdaptor* Val() const { return m_context; }

  static StdShapeOI* GetInverse(IUnknown* p) { return InverseOf<StdShapeOI>(p); }

 private:
  IStdShapeStubs<StdShapeOI> m_xStdShape{this};
  IStdShape_QVStubs<StdShapeOI> m_xStdShape_QV{this};
  IStdShapeRef_QVStubs<StdShapeOI> m_xStdShapeRef_QV{this};
  ContextAdaptor* m_context = nullptr;
};

}  // namespace QV
