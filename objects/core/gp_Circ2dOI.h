#pragma once
// The 2D circle value wrapper: one gp_Circ2d held by value, by default OCCT's (standard axes at
// the origin, radius the largest double). Answers IRV_Standard_Object (also for IUnknown; no copy
// offered) and IRV_gp_Circ2d.
#include <gp_Circ2d.hxx>

#include "interfaces/IRV_gp_Circ2d.h"
#include "objects/core/Gp2dTransformationPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Circ2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Circ2d";

  gp_Circ2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Circ2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Circ2dOI>(p); }

  gp_Circ2d& Val() { return m_value; }
  const gp_Circ2d& Val() const { return m_value; }

 private:
  struct XRV_gp_Circ2d : Gp2dTransformationPart<gp_Circ2dOI, IRV_gp_Circ2dStubs<gp_Circ2dOI>> {
    using Gp2dTransformationPart::Gp2dTransformationPart;
    HRESULT Init() override;
    HRESULT Init2(IRV_gp_Ax2d* xAxis, double radius, VARIANT_BOOL sense) override;
    HRESULT Init3(IRV_gp_Ax22d* axis, double radius) override;
    HRESULT SetLocation(const double p[2]) override;
    HRESULT SetXAxis(IRV_gp_Ax2d* axis) override;
    HRESULT SetAxis(IRV_gp_Ax22d* axis) override;
    HRESULT SetYAxis(IRV_gp_Ax2d* axis) override;
    HRESULT SetRadius(double radius) override;
    HRESULT Area(double* out) override;
    HRESULT Coefficients(double* a, double* b, double* c, double* d, double* e, double* f) override;
    HRESULT Contains(const double p[2], double linearTol, VARIANT_BOOL* out) override;
    HRESULT Distance(const double p[2], double* out) override;
    HRESULT SquareDistance(const double p[2], double* out) override;
    HRESULT Length(double* out) override;
    HRESULT Location(QV2D* out) override;
    HRESULT Radius(double* out) override;
    HRESULT Axis(IUnknown** out) override;
    HRESULT Position(IUnknown** out) override;
    HRESULT XAxis(IUnknown** out) override;
    HRESULT YAxis(IUnknown** out) override;
    HRESULT Reverse() override;
    HRESULT Reversed(IUnknown** out) override;
    HRESULT IsDirect(VARIANT_BOOL* out) override;
  };

  StandardObjectPart<gp_Circ2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Circ2d m_xRV_gp_Circ2d{this};
  gp_Circ2d m_value;
};

}  // namespace QV
