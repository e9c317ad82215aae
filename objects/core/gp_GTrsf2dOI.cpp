/*
 * Works on a general 2D affine map held as one gp_GTrsf2d: a 2 by 2 matrix, a translation and a
 * form that tells what kind of map it is. The form decides how the map is inverted, and gp_Other
 * needs a check beforehand. Operands are copied into locals first, so a failed read leaves the map
 * as it was. Inverted, Multiplied and Powered leave it alone and hand out their result, while
 * their counterparts change it in place.
 */
#include "objects/core/gp_GTrsf2dOI.h"

#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"

namespace QV {

HRESULT ReadGTrsf2d(IRV_gp_GTrsf2d* p, gp_GTrsf2d& out) { return ReadValueOf<gp_GTrsf2dOI>(p, out); }

namespace {

// A general transformation inverts its matrix through gp_Mat2d, whose check OCCT's non-debug build
// leaves out (see RequireInvertible); the other forms invert as a gp_Trsf2d, which checks itself.
void RequireInvertibleGeneral(const gp_GTrsf2d& t) {
  // Only gp_Other reaches the check; a matrix such as (1 0; 0 0), with determinant 0, is the case
  // it is there for.
  if (t.Form() == gp_Other) RequireInvertible(t.VectorialPart());
}

}  // namespace

HRESULT gp_GTrsf2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_GTrsf2dOI> table{
      QiPart<&gp_GTrsf2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_GTrsf2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_GTrsf2dOI::m_xRV_gp_GTrsf2d>(IID_IRV_gp_GTrsf2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Init() {
  Val() = gp_GTrsf2d();
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Init2(IRV_gp_Trsf2d* t) {
  gp_Trsf2d trsf;
  if (const HRESULT hr = ReadTrsf2d(t, trsf)) return hr;
  Val() = gp_GTrsf2d(trsf);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Init3(IRV_gp_Mat2d* m, const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  gp_Mat2d mat;
  if (const HRESULT hr = ReadMat2d(m, mat)) return hr;
  // The form becomes gp_Other whatever the matrix holds, even for an identity matrix, so a later
  // Invert takes the checked path.
  Val() = gp_GTrsf2d(mat, PairToXY(v));
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::SetAffinity(IRV_gp_Ax2d* axis, double ratio) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  // Points on the axis stay and distances from it are multiplied by ratio: about the X axis with
  // ratio 2, (3, 1) goes to (3, 2). Ratio 0 flattens the plane onto the axis and cannot be
  // inverted.
  Val().SetAffinity(a, ratio);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::SetValue(int row, int col, double value) {
  // Rows run from 1 to 2 and columns from 1 to 3, where column 3 is the translation. Writing to
  // column 1 or 2 turns the form into gp_Other.
  Val().SetValue(row, col, value);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::SetTranslationPart(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetTranslationPart(PairToXY(v));
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::SetTrsf2d(IRV_gp_Trsf2d* t) {
  gp_Trsf2d trsf;
  if (const HRESULT hr = ReadTrsf2d(t, trsf)) return hr;
  Val().SetTrsf2d(trsf);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::SetVectorialPart(IRV_gp_Mat2d* m) {
  gp_Mat2d mat;
  if (const HRESULT hr = ReadMat2d(m, mat)) return hr;
  // The translation is kept, but the form becomes gp_Other.
  Val().SetVectorialPart(mat);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::IsNegative(VARIANT_BOOL* out) {
  return WriteRequired(out, ToVB1(Val().IsNegative()));
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::IsSingular(VARIANT_BOOL* out) {
  return WriteRequired(out, ToVB1(Val().IsSingular()));
}

// The number is that of the gp_TrsfForm enumerator, from 0 for gp_Identity to 8 for gp_Other.
HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Form(int* out) { return WriteRequired(out, static_cast<int>(Val().Form())); }

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::TranslationPart(QV2D* out) { return WritePoint2D(out, Val().TranslationPart()); }

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::VectorialPart(IUnknown** out) {
  return HandOutValue<IRV_gp_Mat2d, gp_Mat2dOI>(out, [this] { return Val().VectorialPart(); });
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Value(int row, int col, double* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = Val().Value(row, col);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Invert() {
  // This has to come before Invert, which would otherwise already have worked on a matrix without
  // an inverse.
  RequireInvertibleGeneral(Val());
  Val().Invert();
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Inverted(IUnknown** out) {
  return HandOutValue<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(out, [this] {
    RequireInvertibleGeneral(Val());
    return Val().Inverted();
  });
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Multiply(IRV_gp_GTrsf2d* t) {
  gp_GTrsf2d other;
  if (const HRESULT hr = ReadGTrsf2d(t, other)) return hr;
  // The operand is applied first. If this map doubles and the operand shifts by (1, 0), the origin
  // goes to (1, 0) and then (2, 0). As other is a copy, t may be this very object.
  Val().Multiply(other);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Multiplied(IRV_gp_GTrsf2d* t, IUnknown** out) {
  if (!out) return S_OK;
  gp_GTrsf2d other;
  if (const HRESULT hr = ReadGTrsf2d(t, other)) return hr;
  return HandOutValue<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(out, [&] { return Val().Multiplied(other); });
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::PreMultiply(IRV_gp_GTrsf2d* t) {
  gp_GTrsf2d other;
  if (const HRESULT hr = ReadGTrsf2d(t, other)) return hr;
  // Here the operand is applied last: with the same two maps the origin stays put under the
  // doubling and then goes to (1, 0).
  Val().PreMultiply(other);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Power(int n) {
  // Only negative powers need the inverse; power 0 gives the identity even for a singular matrix.
  if (n < 0) RequireInvertibleGeneral(Val());
  Val().Power(n);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Powered(int n, IUnknown** out) {
  return HandOutValue<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(out, [&] {
    if (n < 0) RequireInvertibleGeneral(Val());
    return Val().Powered(n);
  });
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Transforms(QV2D* coord) {
  if (!coord) return DISP_E_PARAMNOTOPTIONAL;
  gp_XY xy(coord->x, coord->y);
  Val().Transforms(xy);
  return WritePoint2D(coord, xy);
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Transformed(const double coord[2], QV2D* out) {
  if (!out) return S_OK;
  if (!coord) return DISP_E_PARAMNOTOPTIONAL;
  return WritePoint2D(out, Val().Transformed(PairToXY(coord)));
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Transforms2(double* x, double* y) {
  if (!x || !y) return DISP_E_PARAMNOTOPTIONAL;
  Val().Transforms(*x, *y);
  return S_OK;
}

HRESULT gp_GTrsf2dOI::XRV_gp_GTrsf2d::Trsf2d(IUnknown** out) {
  // A gp_Trsf2d cannot hold a general matrix, so this conversion is meant for forms other than
  // gp_Other.
  return HandOutValue<IRV_gp_Trsf2d, gp_Trsf2dOI>(out, [this] { return Val().Trsf2d(); });
}

}  // namespace QV
