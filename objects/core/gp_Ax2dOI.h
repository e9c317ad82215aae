#pragma once
// The 2D axis value wrapper: one gp_Ax2d held by value, by default at (0, 0) along (1, 0).
// Answers IRV_Standard_Object (also for IUnknown; no copy offered) and IRV_gp_Ax2d.
#include <gp_Ax2d.hxx>

#include "interfaces/IRV_gp_Ax2d.h"
#include "objects/core/Gp2dTransformationPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Ax2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax2d";

  gp_Ax2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Ax2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax2dOI>(p); }

  gp_Ax2d& Val() { return m_value; }
  const gp_Ax2d& Val() const { return m_value; }

 private:
  struct XRV_gp_Ax2d : Gp2dTransformationPart<gp_Ax2dOI, IRV_gp_Ax2dStubs<gp_Ax2dOI>> {
    using Gp2dTransformationPart::Gp2dTransformationPart;
    HRESULT Init() override;
    HRESULT Init2(const double p[2], const double v[2]) override;
    HRESULT SetLocation(const double p[2]) override;
    HRESULT SetDirection(const double v[2]) override;
    HRESULT Location(QV2D* out) override;
    HRESULT Direction(QV2D* out) override;
    HRESULT IsCoaxial(IRV_gp_Ax2d* other, double angularTol, double linearTol, VARIANT_BOOL* out) override;
    HRESULT IsNormal(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) override;
    HRESULT IsOpposite(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) override;
    HRESULT IsParallel(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) override;
    HRESULT Angle(IRV_gp_Ax2d* other, double* out) override;
    HRESULT Reverse() override;
    HRESULT Reversed(IUnknown** out) override;
  };

  StandardObjectPart<gp_Ax2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Ax2d m_xRV_gp_Ax2d{this};
  gp_Ax2d m_value;
};

}  // namespace QV
