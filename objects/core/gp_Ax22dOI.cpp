/*
 * Carries out the COM calls on one gp_Ax22d, a 2D origin with perpendicular unit X and Y
 * directions. Setters convert their arguments first and then change the value through Val(),
 * leaving gp_Ax22d to keep the directions perpendicular. Axes go out as new gp_Ax2dOI objects,
 * points and directions as QV2D.
 */
#include "objects/core/gp_Ax22dOI.h"

#include "objects/core/gp_Ax2dOI.h"

namespace QV {

HRESULT ReadAx22d(IRV_gp_Ax22d* p, gp_Ax22d& out) { return ReadValueOf<gp_Ax22dOI>(p, out); }

HRESULT gp_Ax22dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Ax22dOI> table{
      QiPart<&gp_Ax22dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Ax22dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Ax22dOI::m_xRV_gp_Ax22d>(IID_IRV_gp_Ax22d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::Init() {
  Val() = gp_Ax22d();
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::Init2(const double p[2], const double vx[2], const double vy[2]) {
  // Tested before the assignment, so a refused call leaves the old system in place.
  if (!p || !vx || !vy) return DISP_E_PARAMNOTOPTIONAL;
  // vy only chooses the side on which Y lies; Y itself is made perpendicular to X. With vx (1, 0),
  // vy (1, 1) gives Y (0, 1) and vy (1, -1) gives Y (0, -1).
  Val() = gp_Ax22d(PairToPnt2d(p), PairToDir2d(vx), PairToDir2d(vy));
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::Init3(const double p[2], const double v[2], VARIANT_BOOL sense) {
  if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
  // Any nonzero sense, 1 as well as -1, means counter-clockwise: v (1, 0) then gets Y (0, 1), and
  // with 0 it gets (0, -1).
  Val() = gp_Ax22d(PairToPnt2d(p), PairToDir2d(v), sense != 0);
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::Init4(IRV_gp_Ax2d* axis, VARIANT_BOOL sense) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val() = gp_Ax22d(a, sense != 0);
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetAxis(IRV_gp_Ax22d* axis) {
  gp_Ax22d a;
  if (const HRESULT hr = ReadAx22d(axis, a)) return hr;
  // The argument is a whole system here, so the origin and both directions are replaced.
  Val().SetAxis(a);
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetXAxis(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  // Moves the origin to that of the axis as well, and turns Y along so that the sense of the
  // system stays.
  Val().SetXAxis(a);
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetYAxis(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val().SetYAxis(a);
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetLocation(const double p[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetLocation(PairToPnt2d(p));
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetXDirection(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  // The origin stays and Y follows in the old sense: from X (1, 0), Y (0, -1), a new X of (0, 1)
  // gives Y (1, 0).
  Val().SetXDirection(PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::SetYDirection(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  // Here X is the one that follows: in a counter-clockwise system a new Y of (1, 0) gives X (0,
  // -1).
  Val().SetYDirection(PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::XAxis(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().XAxis(); });
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::YAxis(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().YAxis(); });
}

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::Location(QV2D* out) { return WritePoint2D(out, Val().Location()); }

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::XDirection(QV2D* out) { return WritePoint2D(out, Val().XDirection()); }

HRESULT gp_Ax22dOI::XRV_gp_Ax22d::YDirection(QV2D* out) { return WritePoint2D(out, Val().YDirection()); }

}  // namespace QV
