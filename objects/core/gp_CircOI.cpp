/*
 * Lets COM callers read and change a 3D circle held as one gp_Circ. Centre and direction travel as
 * separate doubles, while points and placements go through With and a reader, and the lambda then
 * works on the plain gp value. The parts share that one circle through m_outer, so a change made
 * through one interface shows in the others.
 */
#include "objects/core/gp_CircOI.h"

#include "interfaces/IRV_gp_Ax2.h"

namespace QV {

HRESULT gp_CircOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_CircOI> table{
      QiPart<&gp_CircOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_CircOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_CircOI::m_xRV_gp_Circ>(IID_IRV_gp_Circ),
      QiSelf(),
      QiPart<&gp_CircOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_CircOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_CircOI::XRV_gp_Circ::SetLocation(double x, double y, double z) {
  m_outer->m_circ.SetLocation(gp_Pnt(x, y, z));
  return S_OK;
}

HRESULT gp_CircOI::XRV_gp_Circ::Location(double* x, double* y, double* z) {
  WriteCoords(m_outer->m_circ.Location().XYZ(), x, y, z);
  return S_OK;
}

// The new main axis passes through the current centre.
HRESULT gp_CircOI::XRV_gp_Circ::SetDirection(double x, double y, double z) {
  // gp_Dir normalises its input, so (0, 0, 2) acts as (0, 0, 1). The X and Y directions are
  // recomputed to stay perpendicular to the new axis.
  m_outer->m_circ.SetAxis(gp_Ax1(m_outer->m_circ.Location(), gp_Dir(x, y, z)));
  return S_OK;
}

HRESULT gp_CircOI::XRV_gp_Circ::Direction(double* x, double* y, double* z) {
  WriteCoords(m_outer->m_circ.Axis().Direction().XYZ(), x, y, z);
  return S_OK;
}

HRESULT gp_CircOI::XRV_gp_Circ::SetRadius(double radius) {
  m_outer->m_circ.SetRadius(radius);
  return S_OK;
}

HRESULT gp_CircOI::XRV_gp_Circ::Radius(double* out) { return WriteIfAsked(out, m_outer->m_circ.Radius()); }

HRESULT gp_CircOI::XRV_gp_Circ::Distance(const WXPoint* p, double* out) {
  // Without an out there is nothing to compute, so the call succeeds before p is even looked at.
  if (!out) return S_OK;
  // Distance to the curve in space: radius 2 about the origin in the XY plane and point (5, 0, 4)
  // give 3 in plane and 4 in height, so 5.
  return With(ReadPoint, p, [&](const gp_Pnt& pnt) { *out = m_outer->m_circ.Distance(pnt); });
}

HRESULT gp_CircOI::XRV_gp_Circ::Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) {
  if (!out) return S_OK;
  return With(ReadPoint, p, [&](const gp_Pnt& pnt) { *out = ToVB(m_outer->m_circ.Contains(pnt, linearTolerance)); });
}

HRESULT gp_CircOI::XRV_gp_Circ::Mirror(const WXPoint* p) {
  // The centre c moves to 2p - c and the radius stays: centre (3, 0, 0) mirrored in (1, 0, 0)
  // lands on (-1, 0, 0).
  return With(ReadPoint, p, [this](const gp_Pnt& pnt) { m_outer->m_circ.Mirror(pnt); });
}

HRESULT gp_CircOI::XRV_gp_Circ::SetPosition(IRV_gp_Ax2* position) {
  return With(ReadAx2, position, [this](const gp_Ax2& a) { m_outer->m_circ.SetPosition(a); });
}

HRESULT gp_CircOI::XRV_gp_Circ::Position(IRV_gp_Ax2* into) { return WriteAx2Into(into, m_outer->m_circ.Position()); }

}  // namespace QV
