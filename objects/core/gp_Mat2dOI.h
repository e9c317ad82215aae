#pragma once
// The 2 x 2 matrix value wrapper: one gp_Mat2d held by value, by default the zero matrix (not the
// identity). Answers IRV_Standard_Object (also for IUnknown; no copy offered) and IRV_gp_Mat2d.
// Reached as a result of other operations; not made by name.
#include <gp_Mat2d.hxx>

#include "interfaces/IRV_gp_Mat2d.h"
#include "objects/core/Gp2dValues.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_Mat2dOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Mat2d";

  gp_Mat2dOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The object behind one of its interfaces; no reference taken.
  static gp_Mat2dOI* GetInverse(IUnknown* p) { return InverseOf<gp_Mat2dOI>(p); }

  gp_Mat2d& Val() { return m_value; }
  const gp_Mat2d& Val() const { return m_value; }

 private:
  struct XRV_gp_Mat2d : IRV_gp_Mat2dStubs<gp_Mat2dOI> {
    using IRV_gp_Mat2dStubs::IRV_gp_Mat2dStubs;
    HRESULT Init() override;
    HRESULT Init2(const double col1[2], const double col2[2]) override;
    HRESULT SetCol(int col, const double value[2]) override;
    HRESULT SetCols(const double col1[2], const double col2[2]) override;
    HRESULT SetDiagonal(double x1, double x2) override;
    HRESULT SetIdentity() override;
    HRESULT SetRotation(double angle) override;
    HRESULT SetRow(int row, const double value[2]) override;
    HRESULT SetRows(const double row1[2], const double row2[2]) override;
    HRESULT SetScale(double s) override;
    HRESULT SetValue(int row, int col, double value) override;
    HRESULT Column(int col, QV2D* out) override;
    HRESULT Determinant(double* out) override;
    HRESULT Diagonal(QV2D* out) override;
    HRESULT Row(int row, QV2D* out) override;
    HRESULT Value(int row, int col, double* out) override;
    HRESULT ChangeValue(int row, int col, double* out) override;
    HRESULT IsSingular(VARIANT_BOOL* out) override;
    HRESULT Add(IRV_gp_Mat2d* other) override;
    HRESULT Added(IRV_gp_Mat2d* other, IUnknown** out) override;
    HRESULT Divide(double scalar) override;
    HRESULT Divided(double scalar, IUnknown** out) override;
    HRESULT Invert() override;
    HRESULT Inverted(IUnknown** out) override;
    HRESULT Multiplied(IRV_gp_Mat2d* other, IUnknown** out) override;
    HRESULT Multiply(IRV_gp_Mat2d* other) override;
    HRESULT PreMultiply(IRV_gp_Mat2d* other) override;
    HRESULT Multiplied2(double scalar, IUnknown** out) override;
    HRESULT Multiply2(double scalar) override;
    HRESULT Power(int n) override;
    HRESULT Powered(int n, IUnknown** out) override;
    HRESULT Subtract(IRV_gp_Mat2d* other) override;
    HRESULT Subtracted(IRV_gp_Mat2d* other, IUnknown** out) override;
    HRESULT Transpose() override;
    HRESULT Transposed(IUnknown** out) override;

    gp_Mat2d& Val() { return m_outer->Val(); }
    // A new matrix object holding make(), for IRV_gp_Mat2d; null out: S_OK, nothing made.
    template <class Make>
    static HRESULT HandOutMatrix(IUnknown** out, Make&& make) {
      return HandOutValue<IRV_gp_Mat2d, gp_Mat2dOI>(out, make);
    }
  };

  StandardObjectPart<gp_Mat2dOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_gp_Mat2d m_xRV_gp_Mat2d{this};
  gp_Mat2d m_value;
};

}  // namespace QV
