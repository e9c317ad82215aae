#pragma once
// The 2D line value wrapper: one gp_Lin2d held by value, by default through (0, 0) along (1, 0).
// Answers IRV_Standard_Object (also for IUnknown; no copy offered) and IRV_gp_Lin2d. Reached as a
// result of other operations; not made by name.
#include <gp_Lin2d.hxx>

#include "interfaces/IRV_gp_Lin2d.h"
#include "objects/core/Gp2dTransformationPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Lin2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Lin2d";

  gp_Lin2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Lin2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Lin2dOI>(p); }

  gp_Lin2d& Val() { return m_value; }
  const gp_Lin2d& Val() const { return m_value; }

 private:
  struct XRV_gp_Lin2d : Gp2dTransformationPart<gp_Lin2dOI, IRV_gp_Lin2dStubs<gp_Lin2dOI>> {
    using Gp2dTransformationPart::Gp2dTransformationPart;
    HRESULT Init() override;
    HRESULT Init2(IRV_gp_Ax2d* axis) override;
    HRESULT Init3(const double p[2], const double v[2]) override;
    HRESULT Init4(double a, double b, double c) override;
    HRESULT Reverse() override;
    HRESULT Reversed(IUnknown** out) override;
    HRESULT SetDirection(const double v[2]) override;
    HRESULT SetLocation(const double p[2]) override;
    HRESULT SetPosition(IRV_gp_Ax2d* axis) override;
    HRESULT Coefficients(double* a, double* b, double* c) override;
    HRESULT Direction(QV2D* out) override;
    HRESULT Location(QV2D* out) override;
    HRESULT Position(IUnknown** out) override;
    HRESULT Angle(IRV_gp_Lin2d* other, double* out) override;
    HRESULT Contains(const double p[2], double linearTol, VARIANT_BOOL* out) override;
    HRESULT Distance(const double p[2], double* out) override;
    HRESULT Distance2(IRV_gp_Lin2d* other, double* out) override;
    HRESULT SquareDistance(const double p[2], double* out) override;
    HRESULT SquareDistance2(IRV_gp_Lin2d* other, double* out) override;
    HRESULT Normal(const double p[2], IUnknown** out) override;
  };

  StandardObjectPart<gp_Lin2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Lin2d m_xRV_gp_Lin2d{this};
  gp_Lin2d m_value;
};

}  // namespace QV
