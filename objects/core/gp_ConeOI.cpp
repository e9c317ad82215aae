/*
 * Wraps one gp_Cone, given by a placement, a semi-angle in radians and the radius in the plane of
 * the placement's location. The apex is not stored but follows from these three, so a change to
 * any of them can move it. Being a geometric object too, the wrapper also answers for its base
 * class in QueryInterface and can be cloned.
 */
#include "objects/core/gp_ConeOI.h"

#include "interfaces/IRV_gp_Ax3.h"

namespace QV {

gp_ConeOI::gp_ConeOI() : m_cone(DownwardPlacement(), kDefaultSemiAngle, 1.0) {}

// The cone's surface view (ICone_QV, between IUnknown and the implementation pointer) is not
// offered yet: the identifier comes to the final E_NOINTERFACE.
HRESULT gp_ConeOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_ConeOI> table{
      QiPart<&gp_ConeOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_ConeOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<GeometricObjectOI>(),
      QiPart<&gp_ConeOI::m_xRV_gp_Cone>(IID_IRV_gp_Cone),
      QiPart<&gp_ConeOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_ConeOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* gp_ConeOI::Clone() { return new gp_ConeOI(*this); }

HRESULT gp_ConeOI::XRV_gp_Cone::Init(IRV_gp_Ax3* position, double semiAngle, double radius) {
  return With(ReadAx3, position, [&](const gp_Ax3& a) { m_outer->m_cone = gp_Cone(a, semiAngle, radius); });
}

HRESULT gp_ConeOI::XRV_gp_Cone::SetRadius(double radius) {
  // The semi-angle stays, so a larger radius pushes the apex further from the reference plane.
  m_outer->m_cone.SetRadius(radius);
  return S_OK;
}

HRESULT gp_ConeOI::XRV_gp_Cone::SetSemiAngle(double angle) {
  m_outer->m_cone.SetSemiAngle(angle);
  return S_OK;
}

// The apex lies radius / tan(semi-angle) from the location, against the main direction: radius 2
// with a tangent of 0.5 puts it 4 away.
HRESULT gp_ConeOI::XRV_gp_Cone::Apex(WXVect* out) { return WriteXYZ(out, m_outer->m_cone.Apex().XYZ(), S_OK); }

HRESULT gp_ConeOI::XRV_gp_Cone::Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3,
                                             double* c1, double* c2, double* c3, double* d) {
  // For standard axes, radius 1 and a tangent of 1, x^2 + y^2 = (1 + z)^2 gives a1 = a2 = 1 and a3
  // = c3 = d = -1.
  return WriteQuadricCoefficients(m_outer->m_cone, a1, a2, a3, b1, b2, b3, c1, c2, c3, d);
}

HRESULT gp_ConeOI::XRV_gp_Cone::RefRadius(double* out) { return WriteIfAsked(out, m_outer->m_cone.RefRadius()); }

HRESULT gp_ConeOI::XRV_gp_Cone::SemiAngle(double* out) { return WriteIfAsked(out, m_outer->m_cone.SemiAngle()); }

}  // namespace QV
