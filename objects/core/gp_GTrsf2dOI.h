#pragma once
// The general 2D affine transformation value wrapper: one gp_GTrsf2d held by value, by default the
// identity. Answers IRV_Standard_Object (also for IUnknown; no copy offered) and IRV_gp_GTrsf2d.
// Reached as a result of other operations; not made by name.
#include <gp_GTrsf2d.hxx>

#include "interfaces/IRV_gp_GTrsf2d.h"
#include "objects/core/Gp2dValues.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_GTrsf2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_GTrsf2d";

  gp_GTrsf2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_GTrsf2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_GTrsf2dOI>(p); }

  gp_GTrsf2d& Val() { return m_value; }
  const gp_GTrsf2d& Val() const { return m_value; }

 private:
  struct XRV_gp_GTrsf2d : IRV_gp_GTrsf2dStubs<gp_GTrsf2dOI> {
    using IRV_gp_GTrsf2dStubs::IRV_gp_GTrsf2dStubs;
    HRESULT Init() override;
    HRESULT Init2(IRV_gp_Trsf2d* t) override;
    HRESULT Init3(IRV_gp_Mat2d* m, const double v[2]) override;
    HRESULT SetAffinity(IRV_gp_Ax2d* axis, double ratio) override;
    HRESULT SetValue(int row, int col, double value) override;
    HRESULT SetTranslationPart(const double v[2]) override;
    HRESULT SetTrsf2d(IRV_gp_Trsf2d* t) override;
    HRESULT SetVectorialPart(IRV_gp_Mat2d* m) override;
    HRESULT IsNegative(VARIANT_BOOL* out) override;
    HRESULT IsSingular(VARIANT_BOOL* out) override;
    HRESULT Form(int* out) override;
    HRESULT TranslationPart(QV2D* out) override;
    HRESULT VectorialPart(IUnknown** out) override;
    HRESULT Value(int row, int col, double* out) override;
    HRESULT Invert() override;
    HRESULT Inverted(IUnknown** out) override;
    HRESULT Multiply(IRV_gp_GTrsf2d* t) override;
    HRESULT Multiplied(IRV_gp_GTrsf2d* t, IUnknown** out) override;
    HRESULT PreMultiply(IRV_gp_GTrsf2d* t) override;
    HRESULT Power(int n) override;
    HRESULT Powered(int n, IUnknown** out) override;
    HRESULT Transforms(QV2D* coord) override;
    HRESULT Transformed(const double coord[2], QV2D* out) override;
    HRESULT Transforms2(double* x, double* y) override;
    HRESULT Trsf2d(IUnknown** out) override;

    gp_GTrsf2d& Val() { return m_outer->Val(); }
  };

  StandardObjectPart<gp_GTrsf2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_GTrsf2d m_xRV_gp_GTrsf2d{this};
  gp_GTrsf2d m_value;
};

}  // namespace QV
