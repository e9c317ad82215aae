/*
 * Lets COM clients build, combine and apply a 2D transformation. Setters check or read their
 * arguments into local OCCT values first and change the stored gp_Trsf2d last, so an argument that
 * is refused leaves it as it was. Operations that yield a matrix or another transformation hand
 * out a new wrapper, while Invert, Multiply, PreMultiply and Power change the value in place.
 */
#include "objects/core/gp_Trsf2dOI.h"

#include "objects/core/GpArguments.h"
#include "objects/core/gp_Mat2dOI.h"

namespace QV {

// Copies the value behind the interface into out; Multiply, PreMultiply and Multiplied take their
// operand this way.
HRESULT ReadTrsf2d(IRV_gp_Trsf2d* p, gp_Trsf2d& out) { return ReadValueOf<gp_Trsf2dOI>(p, out); }

HRESULT gp_Trsf2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Trsf2dOI> table{
      QiPart<&gp_Trsf2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Trsf2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Trsf2dOI::m_xRV_gp_Trsf2d>(IID_IRV_gp_Trsf2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Init() {
  Val() = gp_Trsf2d();
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Init2(IRV_gp_Trsf* trsf) {
  gp_Trsf t;
  // Any result other than S_OK (zero) ends the call here, before the stored value changes.
  if (const HRESULT hr = ReadTrsf(trsf, t)) return hr;
  // The conversion keeps the part that acts in the XY plane; the Z components are dropped.
  Val() = gp_Trsf2d(t);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetMirror(const double p[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // Mirroring in a point is a half turn about it: with p = (1, 2), the point (3, 3) goes to (-1,
  // 1).
  Val().SetMirror(PairToPnt2d(p));
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetMirror2(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val().SetMirror(a);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetRotation(const double p[2], double angle) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // The angle is in radians, counter-clockwise when positive.
  Val().SetRotation(PairToPnt2d(p), angle);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetScale(const double p[2], double s) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // p is the fixed point: with p = (1, 0) and s = 2, the point (3, 1) goes to (5, 2).
  Val().SetScale(PairToPnt2d(p), s);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetTransformation(IRV_gp_Ax2d* from, IRV_gp_Ax2d* to) {
  gp_Ax2d a;
  gp_Ax2d b;
  // Both axes are read before the value is touched, so a bad second axis does not leave a
  // half-made change.
  if (const HRESULT hr = ReadAx2d(from, a)) return hr;
  if (const HRESULT hr = ReadAx2d(to, b)) return hr;
  Val().SetTransformation(a, b);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetTransformation2(IRV_gp_Ax2d* to) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(to, a)) return hr;
  Val().SetTransformation(a);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetTranslation(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  // Replaces the whole transformation by a pure translation; SetTranslationPart below keeps the
  // rotation and scale.
  Val().SetTranslation(PairToVec2d(v));
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetTranslation2(const double p1[2], const double p2[2]) {
  if (!p1 || !p2) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetTranslation(PairToPnt2d(p1), PairToPnt2d(p2));
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetTranslationPart(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetTranslationPart(PairToVec2d(v));
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::SetScaleFactor(double s) {
  Val().SetScaleFactor(s);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::IsNegative(VARIANT_BOOL* out) {
  return WriteRequired(out, ToVB1(Val().IsNegative()));
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Form(int* out) { return WriteRequired(out, static_cast<int>(Val().Form())); }

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::ScaleFactor(double* out) { return WriteRequired(out, Val().ScaleFactor()); }

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::TranslationPart(QV2D* out) { return WritePoint2D(out, Val().TranslationPart()); }

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::VectorialPart(IUnknown** out) {
  // This matrix includes the scale factor; the one from HVectorialPart does not. For a pure
  // scaling by 2 the diagonals are 2 and 1.
  return HandOutValue<IRV_gp_Mat2d, gp_Mat2dOI>(out, [this] { return Val().VectorialPart(); });
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::HVectorialPart(IUnknown** out) {
  return HandOutValue<IRV_gp_Mat2d, gp_Mat2dOI>(out, [this] { return Val().HVectorialPart(); });
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::RotationPart(double* out) { return WriteRequired(out, Val().RotationPart()); }

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Value(int row, int col, double* out) {
  // Tested before OCCT is asked. Rows run from 1 to 2 and columns from 1 to 3, column 3 being the
  // translation.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = Val().Value(row, col);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Invert() {
  Val().Invert();
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Inverted(IUnknown** out) {
  return HandOutValue<IRV_gp_Trsf2d, gp_Trsf2dOI>(out, [this] { return Val().Inverted(); });
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Multiplied(IRV_gp_Trsf2d* t, IUnknown** out) {
  // With nowhere to put the product the call succeeds at once, without looking at t.
  if (!out) return S_OK;
  gp_Trsf2d other;
  if (const HRESULT hr = ReadTrsf2d(t, other)) return hr;
  return HandOutValue<IRV_gp_Trsf2d, gp_Trsf2dOI>(out, [&] { return Val().Multiplied(other); });
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Multiply(IRV_gp_Trsf2d* t) {
  gp_Trsf2d other;
  if (const HRESULT hr = ReadTrsf2d(t, other)) return hr;
  // The operand acts first. If this value scales by 2 about the origin and t moves by (1, 0), the
  // point (1, 0) goes to (4, 0); with PreMultiply it goes to (3, 0).
  Val().Multiply(other);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::PreMultiply(IRV_gp_Trsf2d* t) {
  gp_Trsf2d other;
  if (const HRESULT hr = ReadTrsf2d(t, other)) return hr;
  Val().PreMultiply(other);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Power(int n) {
  // A power of 0 gives the identity, and a negative one repeats the inverse, so -1 equals Invert.
  Val().Power(n);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Powered(int n, IUnknown** out) {
  return HandOutValue<IRV_gp_Trsf2d, gp_Trsf2dOI>(out, [&] { return Val().Powered(n); });
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Transforms(double* x, double* y) {
  if (!x || !y) return DISP_E_PARAMNOTOPTIONAL;
  // OCCT takes the coordinates by reference, so the caller's x and y are both input and result.
  Val().Transforms(*x, *y);
  return S_OK;
}

HRESULT gp_Trsf2dOI::XRV_gp_Trsf2d::Transforms2(QV2D* coord) {
  if (!coord) return DISP_E_PARAMNOTOPTIONAL;
  gp_XY xy(coord->x, coord->y);
  Val().Transforms(xy);
  return WritePoint2D(coord, xy);
}

}  // namespace QV
