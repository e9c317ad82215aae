#pragma once
// The 2D coordinate system value wrapper: one gp_Ax22d held by value, by default at (0, 0) with X
// (1, 0) and Y (0, 1). Answers IRV_Standard_Object (also for IUnknown; no copy offered) and
// IRV_gp_Ax22d.
#include <gp_Ax22d.hxx>

#include "interfaces/IRV_gp_Ax22d.h"
#include "objects/core/Gp2dTransformationPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Ax22dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax22d";

  gp_Ax22dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Ax22dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax22dOI>(p); }

  gp_Ax22d& Val() { return m_value; }
  const gp_Ax22d& Val() const { return m_value; }

 private:
  struct XRV_gp_Ax22d : Gp2dTransformationPart<gp_Ax22dOI, IRV_gp_Ax22dStubs<gp_Ax22dOI>> {
    using Gp2dTransformationPart::Gp2dTransformationPart;
    HRESULT Init() override;
    HRESULT Init2(const double p[2], const double vx[2], const double vy[2]) override;
    HRESULT Init3(const double p[2], const double v[2], VARIANT_BOOL sense) override;
    HRESULT Init4(IRV_gp_Ax2d* axis, VARIANT_BOOL sense) override;
    HRESULT SetAxis(IRV_gp_Ax22d* axis) override;
    HRESULT SetXAxis(IRV_gp_Ax2d* axis) override;
    HRESULT SetYAxis(IRV_gp_Ax2d* axis) override;
    HRESULT SetLocation(const double p[2]) override;
    HRESULT SetXDirection(const double v[2]) override;
    HRESULT SetYDirection(const double v[2]) override;
    HRESULT XAxis(IUnknown** out) override;
    HRESULT YAxis(IUnknown** out) override;
    HRESULT Location(QV2D* out) override;
    HRESULT XDirection(QV2D* out) override;
    HRESULT YDirection(QV2D* out) override;
  };

  StandardObjectPart<gp_Ax22dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Ax22d m_xRV_gp_Ax22d{this};
  gp_Ax22d m_value;
};

}  // namespace QV
