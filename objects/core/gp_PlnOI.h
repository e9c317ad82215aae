#pragma once
// The plane value wrapper: one gp_Pln held by value, by default the XY plane through the origin on
// the standard axes. Answers IRV_Standard_Object (also for IUnknown), its mirror IRV_gp_Pln,
// IRV_gp_Object and IRV_gp_Transformation.
#include <gp_Pln.hxx>

#include "interfaces/IRV_gp_Pln.h"
#include "objects/core/GpFormParts.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_PlnOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Pln";

  gp_PlnOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_PlnOI* GetInverse(IUnknown* p) { return InverseOf<gp_PlnOI>(p); }

  gp_Pln& Val() { return m_pln; }
  const gp_Pln& Val() const { return m_pln; }

 private:
  struct QV_API XRV_gp_Pln : IRV_gp_PlnStubs<gp_PlnOI> {
    using IRV_gp_PlnStubs::IRV_gp_PlnStubs;
    HRESULT Init(IRV_gp_Ax3* position) override;
    HRESULT Init2(const double p[3], const double v[3]) override;
    HRESULT Init3(double a, double b, double c, double d) override;
    HRESULT Coefficients(double* a, double* b, double* c, double* d) override;
    HRESULT Distance(const WXPoint* p, double* out) override;
    HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) override;
  };

  GpCopyingStandardPart<gp_PlnOI, kTypeName> m_xRV_Standard_Object{this};
  GpPositionAxisPart<gp_PlnOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_PlnOI> m_xRV_gp_Transformation{this};
  XRV_gp_Pln m_xRV_gp_Pln{this};
  gp_Pln m_pln;
};

}  // namespace QV
