/*
 * Exposes one gp_Cylinder, an endless surface given by a placement and a radius, to COM callers.
 * Init replaces both at once, while SetRadius keeps the placement.
 */
#include "objects/core/gp_CylinderOI.h"

#include "interfaces/IRV_gp_Ax3.h"

namespace QV {

HRESULT gp_CylinderOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_CylinderOI> table{
      QiPart<&gp_CylinderOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_CylinderOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_CylinderOI::m_xRV_gp_Cylinder>(IID_IRV_gp_Cylinder),
      QiSelf(),
      QiPart<&gp_CylinderOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_CylinderOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_CylinderOI::XRV_gp_Cylinder::Init(IRV_gp_Ax3* position, double radius) {
  // The placement is a gp_Ax3, so a left-handed system is kept as such.
  return With(ReadAx3, position, [&](const gp_Ax3& a) { m_outer->m_cylinder = gp_Cylinder(a, radius); });
}

HRESULT gp_CylinderOI::XRV_gp_Cylinder::SetRadius(double radius) {
  m_outer->m_cylinder.SetRadius(radius);
  return S_OK;
}

HRESULT gp_CylinderOI::XRV_gp_Cylinder::Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2,
                                                     double* b3, double* c1, double* c2, double* c3, double* d) {
  // The b and c terms enter the equation doubled. Standard axes and radius 2 give x^2 + y^2 - 4 =
  // 0, so a1 = a2 = 1, d = -4 and the rest are 0.
  return WriteQuadricCoefficients(m_outer->m_cylinder, a1, a2, a3, b1, b2, b3, c1, c2, c3, d);
}

HRESULT gp_CylinderOI::XRV_gp_Cylinder::Radius(double* out) { return WriteIfAsked(out, m_outer->m_cylinder.Radius()); }

}  // namespace QV
