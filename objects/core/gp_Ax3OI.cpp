/*
 * Carries out the COM calls on one gp_Ax3, a coordinate system that may be right- or left-handed.
 * Calls that also exist for a gp_Ax2 are passed to Ax2Part(), so a change there affects both
 * interfaces. What depends on handedness, such as ReverseAxis, Direct and Ax2, works on m_ax3
 * directly, as do the comparisons with another gp_Ax3.
 */
#include "objects/core/gp_Ax3OI.h"

#include "objects/core/gp_Ax2OI.h"

namespace QV {

HRESULT gp_Ax3OI::QueryInterface(REFIID iid, void** out) {
  // IRV_gp_Ax2 is a part of this same object, unlike the gp_Ax3 that gp_Ax2OI gives out as a
  // separate one.
  static const QiTable<gp_Ax3OI> table{
      QiPart<&gp_Ax3OI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Ax3OI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Ax3OI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_Ax3OI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiPart<&gp_Ax3OI::m_xRV_gp_Ax2>(IID_IRV_gp_Ax2),
      QiPart<&gp_Ax3OI::m_xRV_gp_Ax3>(IID_IRV_gp_Ax3),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_Ax3OI::XRV_Standard_Object::Copy(IUnknown** out) {
  return HandOutCopy(out, [this] { return new gp_Ax3OI(*m_outer); });
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::Init(IRV_gp_Ax2* system) {
  // A gp_Ax2 is right-handed, so the system is too after this call, whatever it was before.
  return With(ReadAx2, system, [this](const gp_Ax2& a) { m_outer->m_ax3 = gp_Ax3(a); });
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::Init2(const double p[3], const double n[3], const double vx[3]) {
  // The numbering is shifted by one against the gp_Ax2 interface, as Init is taken here by the
  // conversion from a system: Init2 goes to Init, and Init3 to Init2.
  return Ax2Part().Init(p, n, vx);
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::Init3(const double p[3], const double v[3]) { return Ax2Part().Init2(p, v); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::ReverseAxis(int index) {
  // Flips one direction and leaves the other two, so each successful call changes the handedness.
  // From the standard axes, index 0 gives X (-1, 0, 0) and Direct then answers 0; a second call
  // with 0 restores both.
  gp_Ax3& a = m_outer->m_ax3;
  switch (index) {
    case 0:
      a.XReverse();
      return S_OK;
    case 1:
      a.YReverse();
      return S_OK;
    case 2:
      a.ZReverse();
      return S_OK;
    default:
      // An index outside 0 to 2 changes nothing.
      return DISP_E_PARAMNOTOPTIONAL;
  }
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::Direct(VARIANT_BOOL* out) {
  // True for a right-handed system, written as 1, whereas IsCoplanar below writes -1 for true.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = ToVB1(m_outer->m_ax3.Direct());
  return S_OK;
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::SetAxis(IRV_gp_Ax1* axis) { return Ax2Part().SetAxis(axis); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::SetDirection(const double v[3]) { return Ax2Part().SetDirection(v); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::SetLocation(const double p[3]) { return Ax2Part().SetLocation(p); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::SetXDirection(const double v[3]) { return Ax2Part().SetXDirection(v); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::SetYDirection(const double v[3]) { return Ax2Part().SetYDirection(v); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::Angle(IRV_gp_Ax3* other, double* out) {
  if (!other || !out) return DISP_E_PARAMNOTOPTIONAL;
  // Compares the main (Z) directions only; origins, X and Y play no part.
  return With(ReadAx3, other, [&](const gp_Ax3& a) { *out = m_outer->m_ax3.Angle(a); });
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::Axis(IUnknown** out) { return Ax2Part().Axis(out); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::Ax2(IUnknown** out) {
  if (!out) return S_OK;
  auto* system = new gp_Ax2OI;
  // A gp_Ax2 cannot be left-handed, so for such a system X and Y are kept and Z is reversed: X (1,
  // 0, 0), Y (0, 1, 0), Z (0, 0, -1) comes out with Z (0, 0, 1).
  system->Val() = m_outer->m_ax3.Ax2();
  return HandOutAs<IRV_gp_Ax2>(system, out);
}

// The null test comes before the shared part is called, so a null out gives S_OK here and in
// Location; XDirection and YDirection leave that answer to the part.
HRESULT gp_Ax3OI::XRV_gp_Ax3::Direction(WXVect* out) { return out ? Ax2Part().Direction(out) : S_OK; }

HRESULT gp_Ax3OI::XRV_gp_Ax3::Location(WXVect* out) { return out ? Ax2Part().Location(out) : S_OK; }

HRESULT gp_Ax3OI::XRV_gp_Ax3::XDirection(WXVect* out) { return Ax2Part().XDirection(out); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::YDirection(WXVect* out) { return Ax2Part().YDirection(out); }

HRESULT gp_Ax3OI::XRV_gp_Ax3::IsCoplanar(IRV_gp_Ax3* other, double linearTolerance, double angularTolerance,
                                         VARIANT_BOOL* out) {
  if (!other || !out) return DISP_E_PARAMNOTOPTIONAL;
  // Compares the XY planes, so a turn about Z makes no difference. The linear tolerance comes
  // first, the reverse of the order in gp_Ax1's IsCoaxial.
  return With(ReadAx3, other,
              [&](const gp_Ax3& a) { *out = ToVB(m_outer->m_ax3.IsCoplanar(a, linearTolerance, angularTolerance)); });
}

HRESULT gp_Ax3OI::XRV_gp_Ax3::IsCoplanar2(IRV_gp_Ax1* axis, double linearTolerance, double angularTolerance,
                                          VARIANT_BOOL* out) {
  if (!axis || !out) return DISP_E_PARAMNOTOPTIONAL;
  return Ax2Part().IsCoplanar(axis, linearTolerance, angularTolerance, out);
}

}  // namespace QV
