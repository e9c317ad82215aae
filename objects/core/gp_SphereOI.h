#pragma once
// The sphere value wrapper: one gp_Sphere held by value, by default of radius 1 on the downward
// placement (DownwardPlacement). A geometric object that holds no OCCT geometry: its
// IGeometricObject_QV is the base's. Answers IRV_Standard_Object (also for IUnknown), ISphere_QV
// with a new Geom_SphereOI on a new surface made from the value, through its base
// IGeometricObject_QV and IObjectOriented_QV, its mirror IRV_gp_Sphere, IRV_gp_Object and
// IRV_gp_Transformation.
#include <gp_Sphere.hxx>

#include "interfaces/IRV_gp_Sphere.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/GpFormParts.h"

namespace QV {

class QV_API gp_SphereOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "gp_Sphere";
  static constexpr char kClassName[] = "gp_SphereOI";

  gp_SphereOI();

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper holding a copy of the value. GetH and AttachGeometry stay the base's: the value
  // is no OCCT geometry.
  GeometricObjectOI* Clone() override;

  // The wrapper behind any of its own interfaces; no reference taken.
  static gp_SphereOI* GetInverse(IUnknown* p) { return InverseOf<gp_SphereOI>(p); }

  gp_Sphere& Val() { return m_sphere; }
  const gp_Sphere& Val() const { return m_sphere; }

 private:
  struct QV_API XRV_gp_Sphere : IRV_gp_SphereStubs<gp_SphereOI> {
    using IRV_gp_SphereStubs::IRV_gp_SphereStubs;
    HRESULT Init(IRV_gp_Ax3* position, double radius) override;
    HRESULT SetRadius(double radius) override;
    HRESULT Area(double* out) override;
    HRESULT Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3, double* c1, double* c2,
                         double* c3, double* d) override;
    HRESULT Radius(double* out) override;
    HRESULT Volume(double* out) override;
  };
  static HRESULT SurfaceView(gp_SphereOI* self, REFIID iid, void** out);
  static HRESULT Companion(gp_SphereOI* self, REFIID iid, void** out);

  GpCopyingStandardPart<gp_SphereOI, kTypeName> m_xRV_Standard_Object{this};
  GpPositionPart<gp_SphereOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_SphereOI> m_xRV_gp_Transformation{this};
  XRV_gp_Sphere m_xRV_gp_Sphere{this};
  gp_Sphere m_sphere;
};

}  // namespace QV
