#pragma once
// The generic 3D curve wrapper: one Geom_Curve handle, which creators set (Val) before they hand
// the object out. Answers IRV_Standard_Object, IRV_Geom_Curve, ICurve_QV and IObject_QV, through
// its base IGeometricObject_QV and IObjectOriented_QV, and IRV_Geom_Geometry with a new
// Geom_GeometryOI on its curve.
#include <Geom_Curve.hxx>

#include "interfaces/ICurve_QV.h"
#include "interfaces/IRV_Geom_Curve.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API Geom_CurveOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "Geom_Curve";
  static constexpr char kClassName[] = "Geom_CurveOI";

  Geom_CurveOI() = default;
  // Takes over the given reference.
  explicit Geom_CurveOI(Handle(Geom_Curve) curve) : m_curve(std::move(curve)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Clone stays the base's.
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no curve leaves the wrapper empty.
  void AttachGeometry(const Handle(Geom_Geometry) & geometry) override;

  Handle(Geom_Curve) & Val() { return m_curve; }
  const Handle(Geom_Curve) & Val() const { return m_curve; }

  // The wrapper behind an ICurve_QV pointer (only this class implements ICurve_QV); no reference.
  static Geom_CurveOI* GetInverse(ICurve_QV* p) { return InverseOf<Geom_CurveOI>(p); }

 private:
  StandardObjectPart<Geom_CurveOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_Geom_CurveStubs<Geom_CurveOI> m_xRV_Geom_Curve{this};
  ICurve_QVStubs<Geom_CurveOI> m_xCurve_QV{this};
  ObjectPart<Geom_CurveOI, kClassName> m_xObject_QV{this};
  Handle(Geom_Curve) m_curve;
};

}  // namespace QV
