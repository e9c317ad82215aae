/*
 * Serves a 2D frame from a single Ray2D in the outer object, which the interface part reads and
 * writes after checking its pointers. Y is computed from the direction on request, so it cannot
 * disagree with X. GetRay2D exposes the same ray, and a direction written there is returned
 * without being normalized.
 */
#include "host/planar/Frame2dOI.h"

namespace QV {

HRESULT Frame2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Frame2dOI> table{
      QiPart<&Frame2dOI::m_xFrame2d>(IID_IFrame2d_QV),
      QiPart<&Frame2dOI::m_xFrame2d>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT Frame2dOI::XFrame2d_QV::SetOrigin(const double origin[2]) {
  if (!origin) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_ray.origin.CopyData(origin);
  return S_OK;
}

HRESULT Frame2dOI::XFrame2d_QV::GetOrigin(double out[2]) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_ray.origin.CopyDataTo(out);
  return S_OK;
}

HRESULT Frame2dOI::XFrame2d_QV::SetXAxis(const double axis[2]) {
  if (!axis) return DISP_E_PARAMNOTOPTIONAL;
  // Normalizes a copy, so a refused axis leaves the stored direction untouched; (3,4) is stored as
  // (0.6,0.8).
  Point2D u(axis);
  // A zero axis has no direction: refused like a missing one.
  if (!u.Normalize()) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_ray.direction = u;
  return S_OK;
}

HRESULT Frame2dOI::XFrame2d_QV::GetXAxis(double out[2]) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_ray.direction.CopyDataTo(out);
  return S_OK;
}

HRESULT Frame2dOI::XFrame2d_QV::Reset() {
  // A default Ray2D has direction (1,0), not zero, so both axes stay defined after a reset.
  m_outer->m_ray = Ray2D();
  return S_OK;
}

HRESULT Frame2dOI::XFrame2d_QV::GetYAxis(double out[2]) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_ray.direction.Turned().CopyDataTo(out);
  return S_OK;
}

}  // namespace QV
