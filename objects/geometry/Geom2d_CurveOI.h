#pragma once
// The generic 2D curve wrapper: one Geom2d_Curve handle, which creators set (Val) before they hand
// the object out (the p-curves of edges leave the module this way). Answers IObject_QV,
// IRV_Standard_Object, IRV_Geom2d_Curve and ICurve2d_QV.
#include <Geom2d_Curve.hxx>

#include "host/basis/ObjectQvOI.h"
#include "interfaces/ICurve2d_QV.h"
#include "interfaces/IRV_Geom2d_Curve.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API Geom2d_CurveOI : public ObjectQvOI {
 public:
  static constexpr char kTypeName[] = "Geom2d_Curve";
  static constexpr char kClassName[] = "Geom2d_CurveOI";

  Geom2d_CurveOI() = default;
  // Shares the given curve.
  explicit Geom2d_CurveOI(Handle(Geom2d_Curve) curve) : m_curve(std::move(curve)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Handle(Geom2d_Curve) & Val() { return m_curve; }
  const Handle(Geom2d_Curve) & Val() const { return m_curve; }

  // The wrapper behind an ICurve2d_QV pointer (only this class implements ICurve2d_QV); no
  // reference taken.
  static Geom2d_CurveOI* GetInverse(ICurve2d_QV* p) { return InverseOf<Geom2d_CurveOI>(p); }

 private:
  StandardObjectPart<Geom2d_CurveOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_Geom2d_CurveStubs<Geom2d_CurveOI> m_xRV_Geom2d_Curve{this};
  ICurve2d_QVStubs<Geom2d_CurveOI> m_xCurve2d_QV{this};
  ObjectPart<Geom2d_CurveOI, kClassName> m_xObject_QV{this};
  Handle(Geom2d_Curve) m_curve;
};

}  // namespace QV
