/*
 * Puts a gp_Pln behind COM: the setters replace the held plane as a whole, and the queries measure
 * against it or give its equation. The other parts come from shared templates and reach the same
 * plane through the outer object.
 */
#include "objects/core/gp_PlnOI.h"

#include "interfaces/IRV_gp_Ax3.h"

namespace QV {

// The plane's surface view (IPlane_QV, between IUnknown and IRV_gp_Pln) is not offered yet: the
// identifier comes to the final E_NOINTERFACE.
HRESULT gp_PlnOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_PlnOI> table{
      QiPart<&gp_PlnOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_PlnOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_PlnOI::m_xRV_gp_Pln>(IID_IRV_gp_Pln),
      QiSelf(),
      QiPart<&gp_PlnOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_PlnOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_PlnOI::XRV_gp_Pln::Init(IRV_gp_Ax3* position) {
  return With(ReadAx3, position, [this](const gp_Ax3& a) { m_outer->m_pln = gp_Pln(a); });
}

HRESULT gp_PlnOI::XRV_gp_Pln::Init2(const double p[3], const double v[3]) {
  if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
  // Only the normal is given, so OCCT picks the X and Y directions itself; Init takes a full
  // placement when they matter.
  m_outer->m_pln = gp_Pln(gp_Pnt(p[0], p[1], p[2]), gp_Dir(v[0], v[1], v[2]));
  return S_OK;
}

HRESULT gp_PlnOI::XRV_gp_Pln::Init3(double a, double b, double c, double d) {
  // The plane a*x + b*y + c*z + d = 0; a, b and c must not all be zero. (0, 0, 2, -6) is the plane
  // z = 3.
  m_outer->m_pln = gp_Pln(a, b, c, d);
  return S_OK;
}

HRESULT gp_PlnOI::XRV_gp_Pln::Coefficients(double* a, double* b, double* c, double* d) {
  if (!a || !b || !c || !d) return DISP_E_PARAMNOTOPTIONAL;
  // The equation comes back with a unit normal, not as entered: (0, 0, 2, -6) reads as (0, 0, 1,
  // -3).
  m_outer->m_pln.Coefficients(*a, *b, *c, *d);
  return S_OK;
}

// A null point is refused before a null out is let pass.
HRESULT gp_PlnOI::XRV_gp_Pln::Distance(const WXPoint* p, double* out) {
  return With(ReadPoint, p, [&](const gp_Pnt& pnt) { WriteIfAsked(out, m_outer->m_pln.Distance(pnt)); });
}

HRESULT gp_PlnOI::XRV_gp_Pln::Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) {
  return With(ReadPoint, p, [&](const gp_Pnt& pnt) {
    if (out) *out = ToVB(m_outer->m_pln.Contains(pnt, linearTolerance));
  });
}

}  // namespace QV
