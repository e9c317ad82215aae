#pragma once
// The cone value wrapper: one gp_Cone held by value, by default on the downward placement
// (DownwardPlacement) with reference radius 1 and semi-angle 3.14159265358979 / 4, a hair below
// pi / 4. A geometric object that holds no OCCT geometry: its IGeometricObject_QV is the base's.
// Answers IRV_Standard_Object (also for IUnknown), through its base IGeometricObject_QV and
// IObjectOriented_QV, its mirror IRV_gp_Cone, IRV_gp_Object and IRV_gp_Transformation.
#include <gp_Cone.hxx>

#include "interfaces/IRV_gp_Cone.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/GpFormParts.h"

namespace QV {

class QV_API gp_ConeOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "gp_Cone";
  static constexpr double kDefaultSemiAngle = 3.14159265358979 / 4;

  gp_ConeOI();

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper holding a copy of the value. GetH and AttachGeometry stay the base's: the value
  // is no OCCT geometry.
  GeometricObjectOI* Clone() override;

  // The wrapper behind any of its own interfaces; no reference taken.
  static gp_ConeOI* GetInverse(IUnknown* p) { return InverseOf<gp_ConeOI>(p); }

  gp_Cone& Val() { return m_cone; }
  const gp_Cone& Val() const { return m_cone; }

 private:
  struct QV_API XRV_gp_Cone : IRV_gp_ConeStubs<gp_ConeOI> {
    using IRV_gp_ConeStubs::IRV_gp_ConeStubs;
    HRESULT Init(IRV_gp_Ax3* position, double semiAngle, double radius) override;
    HRESULT SetRadius(double radius) override;
    HRESULT SetSemiAngle(double angle) override;
    HRESULT Apex(WXVect* out) override;
    HRESULT Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3, double* c1, double* c2,
                         double* c3, double* d) override;
    HRESULT RefRadius(double* out) override;
    HRESULT SemiAngle(double* out) override;
  };

  GpCopyingStandardPart<gp_ConeOI, kTypeName> m_xRV_Standard_Object{this};
  GpPositionAxisPart<gp_ConeOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_ConeOI> m_xRV_gp_Transformation{this};
  XRV_gp_Cone m_xRV_gp_Cone{this};
  gp_Cone m_cone;
};

}  // namespace QV
