/*
 * Exposes a 2 x 2 matrix through COM, with all work done on the one gp_Mat2d of the outer object,
 * reached by Val(). Operations come in pairs: one changes the held matrix, its twin leaves it
 * alone and hands out a new matrix object through HandOutMatrix. Matrix operands are first copied
 * into a local by ReadMat2d, and a failed read returns before anything changes. Inversions are
 * preceded by a check that the matrix can be inverted.
 */
#include "objects/core/gp_Mat2dOI.h"

namespace QV {

HRESULT ReadMat2d(IRV_gp_Mat2d* p, gp_Mat2d& out) { return ReadValueOf<gp_Mat2dOI>(p, out); }

HRESULT gp_Mat2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Mat2dOI> table{
      QiPart<&gp_Mat2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Mat2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Mat2dOI::m_xRV_gp_Mat2d>(IID_IRV_gp_Mat2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// Resets to the zero matrix, which is singular; SetIdentity is the call for a neutral start.
HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Init() {
  Val() = gp_Mat2d();
  return S_OK;
}

// The pairs are columns: (1, 2) and (3, 4) make Value(1, 2) equal 3. The same pairs given to
// SetRows make it 2.
HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Init2(const double col1[2], const double col2[2]) {
  if (!col1 || !col2) return DISP_E_PARAMNOTOPTIONAL;
  Val() = gp_Mat2d(PairToXY(col1), PairToXY(col2));
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetCol(int col, const double value[2]) {
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  // Rows and columns count from 1, as in OCCT. The check stands before the write so that a refused
  // index leaves the matrix as it was.
  RequireIndex12(col, "gp_Mat2d::SetCol() - invalid index");
  Val().SetCol(col, PairToXY(value));
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetCols(const double col1[2], const double col2[2]) {
  if (!col1 || !col2) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetCols(PairToXY(col1), PairToXY(col2));
  return S_OK;
}

// Changes the diagonal only and keeps the other two coefficients, whereas SetScale replaces the
// whole matrix by s times the identity.
HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetDiagonal(double x1, double x2) {
  Val().SetDiagonal(x1, x2);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetIdentity() {
  Val().SetIdentity();
  return S_OK;
}

// The angle is in radians and the old content is lost: PI/2 gives the rows (0, -1) and (1, 0).
HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetRotation(double angle) {
  Val().SetRotation(angle);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetRow(int row, const double value[2]) {
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  RequireIndex12(row, "gp_Mat2d::SetRow() - invalid index");
  Val().SetRow(row, PairToXY(value));
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetRows(const double row1[2], const double row2[2]) {
  if (!row1 || !row2) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetRows(PairToXY(row1), PairToXY(row2));
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetScale(double s) {
  Val().SetScale(s);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::SetValue(int row, int col, double value) {
  Val().SetValue(row, col, value);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Column(int col, QV2D* out) {
  // A null out ends the call before the index is looked at, so a bad index goes unreported then.
  // Row does the same.
  if (!out) return S_OK;
  RequireIndex12(col, "gp_Mat2d::Column() - invalid index");
  return WritePoint2D(out, Val().Column(col));
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Determinant(double* out) { return WriteRequired(out, Val().Determinant()); }

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Diagonal(QV2D* out) { return WritePoint2D(out, Val().Diagonal()); }

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Row(int row, QV2D* out) {
  if (!out) return S_OK;
  RequireIndex12(row, "gp_Mat2d::Row() - invalid index");
  return WritePoint2D(out, Val().Row(row));
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Value(int row, int col, double* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = Val().Value(row, col);
  return S_OK;
}

// Reads only. OCCT's ChangeValue gives a reference to write through, but here the caller receives
// a plain number and must use SetValue to change the coefficient.
HRESULT gp_Mat2dOI::XRV_gp_Mat2d::ChangeValue(int row, int col, double* out) { return Value(row, col, out); }

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::IsSingular(VARIANT_BOOL* out) {
  return WriteRequired(out, ToVB1(Val().IsSingular()));
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Add(IRV_gp_Mat2d* other) {
  gp_Mat2d m;
  // Any nonzero HRESULT stops the operation, success codes such as S_FALSE included.
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  Val().Add(m);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Added(IRV_gp_Mat2d* other, IUnknown** out) {
  // Checked before the operand is read, so a null operand is not reported when no result is
  // wanted.
  if (!out) return S_OK;
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  return HandOutMatrix(out, [&] { return Val().Added(m); });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Divide(double scalar) {
  Val().Divide(scalar);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Divided(double scalar, IUnknown** out) {
  return HandOutMatrix(out, [&] { return Val().Divided(scalar); });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Invert() {
  // Must come before Invert, so that a refusal leaves the held matrix unchanged.
  RequireInvertible(Val());
  Val().Invert();
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Inverted(IUnknown** out) {
  return HandOutMatrix(out, [&] {
    // The check sits inside the maker, so it belongs to producing a result and not to the call as
    // such.
    RequireInvertible(Val());
    return Val().Inverted();
  });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Multiplied(IRV_gp_Mat2d* other, IUnknown** out) {
  if (!out) return S_OK;
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  return HandOutMatrix(out, [&] { return Val().Multiplied(m); });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Multiply(IRV_gp_Mat2d* other) {
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  // Computes this * m. As m is a separate copy, passing the object itself squares it.
  Val().Multiply(m);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::PreMultiply(IRV_gp_Mat2d* other) {
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  // Computes m * this, the other order. With this having rows (0, 1), (0, 0) and m having rows (0,
  // 0), (1, 0), the result has rows (0, 0), (0, 1); Multiply would give (1, 0), (0, 0).
  Val().PreMultiply(m);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Multiplied2(double scalar, IUnknown** out) {
  return HandOutMatrix(out, [&] { return Val().Multiplied(scalar); });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Multiply2(double scalar) {
  Val().Multiply(scalar);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Power(int n) {
  // Only negative powers invert. Power 0 gives the identity even for a singular matrix, and
  // diagonal (2, 4) to the power -2 gives (0.25, 0.0625).
  if (n < 0) RequireInvertible(Val());
  Val().Power(n);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Powered(int n, IUnknown** out) {
  return HandOutMatrix(out, [&] {
    if (n < 0) RequireInvertible(Val());
    return Val().Powered(n);
  });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Subtract(IRV_gp_Mat2d* other) {
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  Val().Subtract(m);
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Subtracted(IRV_gp_Mat2d* other, IUnknown** out) {
  if (!out) return S_OK;
  gp_Mat2d m;
  if (const HRESULT hr = ReadMat2d(other, m)) return hr;
  return HandOutMatrix(out, [&] { return Val().Subtracted(m); });
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Transpose() {
  Val().Transpose();
  return S_OK;
}

HRESULT gp_Mat2dOI::XRV_gp_Mat2d::Transposed(IUnknown** out) {
  return HandOutMatrix(out, [&] { return Val().Transposed(); });
}

}  // namespace QV
