/*
 * Carries out the COM calls on one gp_Ax2d, a 2D origin with a unit direction. Other axes come in
 * as interfaces and are read by ReadAx2d into a local gp_Ax2d before they are used; the yes/no
 * comparisons do this through Compare. Reverse changes the held axis, while Reversed leaves it
 * alone and hands out a new object.
 */
#include "objects/core/gp_Ax2dOI.h"

namespace QV {

HRESULT ReadAx2d(IRV_gp_Ax2d* p, gp_Ax2d& out) { return ReadValueOf<gp_Ax2dOI>(p, out); }

HRESULT gp_Ax2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Ax2dOI> table{
      QiPart<&gp_Ax2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Ax2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Ax2dOI::m_xRV_gp_Ax2d>(IID_IRV_gp_Ax2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

namespace {

// The answer of one of gp_Ax2d's comparisons with the axis behind other, written as 1 or 0.
template <class Test>
HRESULT Compare(IRV_gp_Ax2d* other, VARIANT_BOOL* out, Test&& test) {
  // A null out is an error here, while the gp_Ax1 wrapper answers it with S_OK.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  gp_Ax2d a;
  // A nonzero answer from the reader goes back unchanged, and *out is not written.
  if (const HRESULT hr = ReadAx2d(other, a)) return hr;
  *out = ToVB1(test(a));
  return S_OK;
}

}  // namespace

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Init() {
  Val() = gp_Ax2d();
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Init2(const double p[2], const double v[2]) {
  if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
  // The direction is brought to unit length: v (3, 4) is held as (0.6, 0.8).
  Val() = gp_Ax2d(PairToPnt2d(p), PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::SetLocation(const double p[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetLocation(PairToPnt2d(p));
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::SetDirection(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetDirection(PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Location(QV2D* out) { return WritePoint2D(out, Val().Location()); }

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Direction(QV2D* out) { return WritePoint2D(out, Val().Direction()); }

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::IsCoaxial(IRV_gp_Ax2d* other, double angularTol, double linearTol, VARIANT_BOOL* out) {
  // Needs equal directions and near lines: axes along (1, 0) at (0, 0) and (5, 0) are coaxial, but
  // one at (0, 5) fails unless linearTol is at least 5.
  return Compare(other, out, [&](const gp_Ax2d& a) { return Val().IsCoaxial(a, angularTol, linearTol); });
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::IsNormal(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) {
  return Compare(other, out, [&](const gp_Ax2d& a) { return Val().IsNormal(a, angularTol); });
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::IsOpposite(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) {
  return Compare(other, out, [&](const gp_Ax2d& a) { return Val().IsOpposite(a, angularTol); });
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::IsParallel(IRV_gp_Ax2d* other, double angularTol, VARIANT_BOOL* out) {
  // Directions that differ by about pi pass as well; IsOpposite takes only that case.
  return Compare(other, out, [&](const gp_Ax2d& a) { return Val().IsParallel(a, angularTol); });
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Angle(IRV_gp_Ax2d* other, double* out) {
  // The angle is signed, in radians from -pi to pi, and counter-clockwise is positive: from (1, 0)
  // to (0, 1) it is pi/2, and with the two axes swapped -pi/2. The order of the axes therefore
  // matters.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(other, a)) return hr;
  *out = Val().Angle(a);
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Reverse() {
  // Only the direction flips; the origin stays.
  Val().Reverse();
  return S_OK;
}

HRESULT gp_Ax2dOI::XRV_gp_Ax2d::Reversed(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().Reversed(); });
}

}  // namespace QV
