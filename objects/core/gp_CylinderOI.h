#pragma once
// The cylinder value wrapper: one gp_Cylinder held by value, by default OCCT's (the standard axes
// at the origin, the largest radius). Answers IRV_Standard_Object (also for IUnknown), its mirror
// IRV_gp_Cylinder, IRV_gp_Object and IRV_gp_Transformation.
#include <gp_Cylinder.hxx>

#include "interfaces/IRV_gp_Cylinder.h"
#include "objects/core/GpFormParts.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_CylinderOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Cylinder";

  gp_CylinderOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_CylinderOI* GetInverse(IUnknown* p) { return InverseOf<gp_CylinderOI>(p); }

  gp_Cylinder& Val() { return m_cylinder; }
  const gp_Cylinder& Val() const { return m_cylinder; }

 private:
  struct QV_API XRV_gp_Cylinder : IRV_gp_CylinderStubs<gp_CylinderOI> {
    using IRV_gp_CylinderStubs::IRV_gp_CylinderStubs;
    HRESULT Init(IRV_gp_Ax3* position, double radius) override;
    HRESULT SetRadius(double radius) override;
    HRESULT Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3, double* c1, double* c2,
                         double* c3, double* d) override;
    HRESULT Radius(double* out) override;
  };

  GpCopyingStandardPart<gp_CylinderOI, kTypeName> m_xRV_Standard_Object{this};
  GpPositionAxisPart<gp_CylinderOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_CylinderOI> m_xRV_gp_Transformation{this};
  XRV_gp_Cylinder m_xRV_gp_Cylinder{this};
  gp_Cylinder m_cylinder;
};

}  // namespace QV
