/*
 * Serves a torus value to COM clients by passing calls on to the gp_Torus inside the wrapper.
 * QueryInterface picks the part for an identifier, and that part reads or changes the one shared
 * torus. Arguments that are objects are first turned into OCCT values or wrappers, and only then
 * used.
 */
#include "objects/core/gp_TorusOI.h"

#include "interfaces/IRV_TColStd_Array1.h"
#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/TColStd_Array1OfRealOI.h"

namespace QV {

// Radii 3 and 1 give an area of 4 * pi^2 * 3 * 1, about 118.4, and a volume of 2 * pi^2 * 3 * 1,
// about 59.2.
gp_TorusOI::gp_TorusOI() : m_torus(DownwardPlacement(), 3.0, 1.0) {}

// The torus's surface view (ITorus_QV, between IUnknown and the base) is not offered yet: the
// identifier comes to the final E_NOINTERFACE.
HRESULT gp_TorusOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_TorusOI> table{
      QiPart<&gp_TorusOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_TorusOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiBaseClass<GeometricObjectOI>(),
      QiPart<&gp_TorusOI::m_xRV_gp_Torus>(IID_IRV_gp_Torus),
      QiSelf(),
      QiPart<&gp_TorusOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_TorusOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* gp_TorusOI::Clone() { return new gp_TorusOI(*this); }

HRESULT gp_TorusOI::XRV_gp_Torus::Init(IRV_gp_Ax3* position, double majorRadius, double minorRadius) {
  // The new torus is complete before it is assigned, so if gp_Torus throws on the radii, the old
  // value stays.
  return With(ReadAx3, position, [&](const gp_Ax3& a) { m_outer->m_torus = gp_Torus(a, majorRadius, minorRadius); });
}

HRESULT gp_TorusOI::XRV_gp_Torus::SetMajorRadius(double radius) {
  // OCCT checks a new radius against the other current one, so order matters: from 3 and 1 to 10
  // and 5, set the major radius first, since a minor radius of 5 does not fit a major radius of 3.
  m_outer->m_torus.SetMajorRadius(radius);
  return S_OK;
}

HRESULT gp_TorusOI::XRV_gp_Torus::SetMinorRadius(double radius) {
  m_outer->m_torus.SetMinorRadius(radius);
  return S_OK;
}

HRESULT gp_TorusOI::XRV_gp_Torus::Area(double* out) { return WriteIfAsked(out, m_outer->m_torus.Area()); }

HRESULT gp_TorusOI::XRV_gp_Torus::Coefficients(IRV_TColStd_Array1* array) {
  return WithObjectBehind<TColStd_Array1OfRealOI, IRV_TColStd_Array1>(array, [this](TColStd_Array1OfRealOI& reals) {
    // The array wrapper can exist without an array, so this test must come before the dereference
    // below.
    if (!reals.Val()) return ERROR_INVALID_STATE;
    // OCCT fills the caller's array in place and does not resize it; a quartic in x, y and z has
    // 35 coefficients.
    m_outer->m_torus.Coefficients(*reals.Val());
    return S_OK;
  });
}

HRESULT gp_TorusOI::XRV_gp_Torus::MajorRadius(double* out) { return WriteIfAsked(out, m_outer->m_torus.MajorRadius()); }

HRESULT gp_TorusOI::XRV_gp_Torus::MinorRadius(double* out) { return WriteIfAsked(out, m_outer->m_torus.MinorRadius()); }

HRESULT gp_TorusOI::XRV_gp_Torus::Volume(double* out) { return WriteIfAsked(out, m_outer->m_torus.Volume()); }

}  // namespace QV
