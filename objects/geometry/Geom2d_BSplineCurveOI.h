#pragma once
// The 2D B-spline curve wrapper: one Geom2d_BSplineCurve handle (null until a curve is given),
// which creators set (Val) before they hand the object out. Answers IObject_QV, IBSplineCurve2d_QV,
// ICurve2d_QV with a new Geom2d_CurveOI on its curve, and through its base IGeometricObject2d_QV.
#include <Geom2d_BSplineCurve.hxx>

#include "interfaces/IBSplineCurve2d_QV.h"
#include "objects/core/GeometricObject2dOI.h"
#include "objects/core/ObjectPart.h"

namespace QV {

class QV_API Geom2d_BSplineCurveOI : public GeometricObject2dOI {
 public:
  static constexpr char kClassName[] = "Geom2d_BSplineCurveOI";

  Geom2d_BSplineCurveOI() = default;
  // Shares the given curve.
  explicit Geom2d_BSplineCurveOI(Handle(Geom2d_BSplineCurve) curve) : m_curve(std::move(curve)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the curve; null without a curve. GetGeomLocation stays the base's.
  GeometricObject2dOI* Clone() override;
  Handle(Geom2d_Geometry) GetH() override;
  // A geometry that is no B-spline curve leaves the wrapper without one.
  void AttachGeometry(const Handle(Geom2d_Geometry) & geometry) override;

  Handle(Geom2d_BSplineCurve) & Val() { return m_curve; }
  const Handle(Geom2d_BSplineCurve) & Val() const { return m_curve; }

  // The wrapper behind an IBSplineCurve2d_QV pointer; no reference taken.
  static Geom2d_BSplineCurveOI* GetInverse(IBSplineCurve2d_QV* p) { return InverseOf<Geom2d_BSplineCurveOI>(p); }

 private:
  static HRESULT CurveView(Geom2d_BSplineCurveOI* self, REFIID iid, void** out);

  IBSplineCurve2d_QVStubs<Geom2d_BSplineCurveOI> m_xBSplineCurve2d_QV{this};
  ObjectPart<Geom2d_BSplineCurveOI, kClassName> m_xObject_QV{this};
  Handle(Geom2d_BSplineCurve) m_curve;
};

}  // namespace QV
