#pragma once
// The circle value wrapper: one gp_Circ held by value, by default OCCT's (the standard axes at the
// origin, the largest radius). Answers IRV_Standard_Object (also for IUnknown), its mirror
// IRV_gp_Circ, IRV_gp_Object and IRV_gp_Transformation.
#include <gp_Circ.hxx>

#include "interfaces/IRV_gp_Circ.h"
#include "objects/core/GpFormParts.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_CircOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Circ";

  gp_CircOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_CircOI* GetInverse(IUnknown* p) { return InverseOf<gp_CircOI>(p); }

  gp_Circ& Val() { return m_circ; }
  const gp_Circ& Val() const { return m_circ; }

 private:
  struct QV_API XRV_gp_Circ : IRV_gp_CircStubs<gp_CircOI> {
    using IRV_gp_CircStubs::IRV_gp_CircStubs;
    HRESULT SetLocation(double x, double y, double z) override;
    HRESULT Location(double* x, double* y, double* z) override;
    HRESULT SetDirection(double x, double y, double z) override;
    HRESULT Direction(double* x, double* y, double* z) override;
    HRESULT SetRadius(double radius) override;
    HRESULT Radius(double* out) override;
    HRESULT Distance(const WXPoint* p, double* out) override;
    HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) override;
    HRESULT Mirror(const WXPoint* p) override;
    HRESULT SetPosition(IRV_gp_Ax2* position) override;
    HRESULT Position(IRV_gp_Ax2* into) override;
  };

  GpCopyingStandardPart<gp_CircOI, kTypeName> m_xRV_Standard_Object{this};
  GpObjectAxisPart<gp_CircOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_CircOI> m_xRV_gp_Transformation{this};
  XRV_gp_Circ m_xRV_gp_Circ{this};
  gp_Circ m_circ;
};

}  // namespace QV
