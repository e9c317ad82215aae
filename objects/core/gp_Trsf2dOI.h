#pragma once
// The 2D transformation value wrapper: one gp_Trsf2d held by value, by default the identity.
// Answers IRV_Standard_Object (also for IUnknown; no copy offered) and IRV_gp_Trsf2d. It is what
// the Transform operations of the 2D forms take. Reached as a result of other operations; not
// made by name.
#include <gp_Trsf2d.hxx>

#include "interfaces/IRV_gp_Trsf2d.h"
#include "objects/core/Gp2dValues.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Trsf2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Trsf2d";

  gp_Trsf2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Trsf2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Trsf2dOI>(p); }

  gp_Trsf2d& Val() { return m_value; }
  const gp_Trsf2d& Val() const { return m_value; }

 private:
  struct XRV_gp_Trsf2d : IRV_gp_Trsf2dStubs<gp_Trsf2dOI> {
    using IRV_gp_Trsf2dStubs::IRV_gp_Trsf2dStubs;
    HRESULT Init() override;
    HRESULT Init2(IRV_gp_Trsf* trsf) override;
    HRESULT SetMirror(const double p[2]) override;
    HRESULT SetMirror2(IRV_gp_Ax2d* axis) override;
    HRESULT SetRotation(const double p[2], double angle) override;
    HRESULT SetScale(const double p[2], double s) override;
    HRESULT SetTransformation(IRV_gp_Ax2d* from, IRV_gp_Ax2d* to) override;
    HRESULT SetTransformation2(IRV_gp_Ax2d* to) override;
    HRESULT SetTranslation(const double v[2]) override;
    HRESULT SetTranslation2(const double p1[2], const double p2[2]) override;
    HRESULT SetTranslationPart(const double v[2]) override;
    HRESULT SetScaleFactor(double s) override;
    HRESULT IsNegative(VARIANT_BOOL* out) override;
    HRESULT Form(int* out) override;
    HRESULT ScaleFactor(double* out) override;
    HRESULT TranslationPart(QV2D* out) override;
    HRESULT VectorialPart(IUnknown** out) override;
    HRESULT HVectorialPart(IUnknown** out) override;
    HRESULT RotationPart(double* out) override;
    HRESULT Value(int row, int col, double* out) override;
    HRESULT Invert() override;
    HRESULT Inverted(IUnknown** out) override;
    HRESULT Multiplied(IRV_gp_Trsf2d* t, IUnknown** out) override;
    HRESULT Multiply(IRV_gp_Trsf2d* t) override;
    HRESULT PreMultiply(IRV_gp_Trsf2d* t) override;
    HRESULT Power(int n) override;
    HRESULT Powered(int n, IUnknown** out) override;
    HRESULT Transforms(double* x, double* y) override;
    HRESULT Transforms2(QV2D* coord) override;

    gp_Trsf2d& Val() { return m_outer->Val(); }
  };

  StandardObjectPart<gp_Trsf2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Trsf2d m_xRV_gp_Trsf2d{this};
  gp_Trsf2d m_value;
};

}  // namespace QV
