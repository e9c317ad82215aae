#include "objects/geometry/Geom_SurfaceOI.h"

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/linalg/SMat.h"
#include "objects/core/InverseOf.h"
#include "platform/com/QiTable.h"

namespace QV {

namespace {

// The base answers only while a surface is held; an empty wrapper answers nothing beyond its own
// parts and the implementation pointer.
HRESULT AskBase(Geom_SurfaceOI* o, REFIID iid, void** out) {
  if (o->surface.IsNull()) return E_NOINTERFACE;
  return o->GeometricObjectOI::QueryInterface(iid, out);
}

SMat ToSMat(const gp_Vec& v) { return SMat(v.X(), v.Y(), v.Z()); }

}  // namespace

Geom_SurfaceOI::Geom_SurfaceOI() { Construct(); }

Geom_SurfaceOI::Geom_SurfaceOI(Handle(Geom_Surface) s) : surface(std::move(s)) { Construct(); }

Geom_SurfaceOI::Geom_SurfaceOI(const Geom_SurfaceOI& other) : GeometricObjectOI(other), surface(other.surface) {
  Construct();
}

Geom_SurfaceOI& Geom_SurfaceOI::operator=(const Geom_SurfaceOI& other) {
  GeometricObjectOI::operator=(other);
  surface = other.surface;
  return *this;
}

Geom_SurfaceOI::~Geom_SurfaceOI() = default;

HRESULT Geom_SurfaceOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_SurfaceOI> table{
      QiPart<Geom_SurfaceOI, &Geom_SurfaceOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<Geom_SurfaceOI, &Geom_SurfaceOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<Geom_SurfaceOI, &Geom_SurfaceOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<Geom_SurfaceOI, &Geom_SurfaceOI::m_xRV_Geom_Surface>(IID_IRV_Geom_Surface),
      QiPart<Geom_SurfaceOI, &Geom_SurfaceOI::m_xUVSurface_QV>(IID_IUVSurface_QV),
      QiSelf<Geom_SurfaceOI>(),
      // The typed surface views join here, after the empty test and before the base.
      QiBase<Geom_SurfaceOI>(&AskBase),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* Geom_SurfaceOI::Clone() {
  if (surface.IsNull()) return nullptr;
  return new Geom_SurfaceOI(Handle(Geom_Surface)::DownCast(surface->Copy()));
}

Handle(Geom_Geometry) Geom_SurfaceOI::GetH() { return surface; }

void Geom_SurfaceOI::AttachGeometry(const Handle(Geom_Geometry)& geometry) {
  surface = Handle(Geom_Surface)::DownCast(geometry);
}

Geom_SurfaceOI* Geom_SurfaceOI::GetInverse(IUVSurface_QV* p) { return InverseOf<Geom_SurfaceOI>(p); }

// --- IUVSurface_QV

HRESULT Geom_SurfaceOI::XUVSurface_QV::GetNormal(const double uv[2], WXVect* out) {
  const Handle(Geom_Surface)& s = m_outer->surface;
  if (s.IsNull()) return ERROR_INVALID_STATE;
  if (!uv) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  gp_Pnt p;
  gp_Vec d1u, d1v;
  s->D1(uv[0], uv[1], p, d1u, d1v);
  // Where the derivatives are parallel (a pole, a degenerate edge) there is no normal and the
  // zero vector is written.
  SMat normal;
  normal.CrossProdNormalized(ToSMat(d1u), ToSMat(d1v));
  normal.CopyTo(*out);
  return S_OK;
}

// Not available yet.
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetSurfaceType(int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetRange(VARIANT_BOOL, double*, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetUVRange(double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::IsClosed(VARIANT_BOOL, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::IsPeriodic(VARIANT_BOOL, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetPeriod(VARIANT_BOOL, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetIsoCurve(VARIANT_BOOL, double, IUnknown**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetPoint(const double*, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetTangent(const double*, VARIANT_BOOL, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetD1(const double*, WXVect*, WXVect*, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetD2(const double*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*) {
  return E_NOTIMPL;
}
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetDN(const double*, int, int, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::ProjectPoint(const double*, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::ProjectPointAll(const double*, I2DPointArray_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetPCurve(ICurve_QV*, ICurve2d_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetPCurveInRange(ICurve_QV*, double, double, ICurve2d_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::IntersectSurface(IUVSurface_QV*, ICurveArray_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::IntersectCurve(ICurve_QV*, IPointArray_QV**, IPointArray_QV**, ICurveArray_QV**,
                                                      I2DPointArray_QV**) {
  return E_NOTIMPL;
}
HRESULT Geom_SurfaceOI::XUVSurface_QV::ProjectCurve(ICurve_QV*, ICurve_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::ProjectCurve2d(ICurve_QV*, ICurve2d_QV**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetRatioAtParams(const double*, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetParamsAtRatio(const double*, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetPointLocation(const double*, double, int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetCurveLocation(ICurve_QV*, double, int, int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetSurfaceLocation(IUVSurface_QV*, double, int, int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XUVSurface_QV::GetFrame(const double*, IUnknown**) { return E_NOTIMPL; }

// --- IRV_Geom_Surface: not available yet.

HRESULT Geom_SurfaceOI::XRV_Geom_Surface::UReverse() { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::VReverse() { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::TransformParameters(double*, double*, IRV_gp_Trsf*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::Bounds(double*, double*, double*, double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsUClosed(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsVClosed(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsUPeriodic(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::UPeriod(double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsVPeriodic(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::VPeriod(double*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::UIso(double, IUnknown**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::VIso(double, IUnknown**) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::Continuity(int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsCNu(int, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::IsCNv(int, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::D0(double, double, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::D1(double, double, WXVect*, WXVect*, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::D2(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*) {
  return E_NOTIMPL;
}
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::D3(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*,
                                             WXVect*, WXVect*, WXVect*, WXVect*) {
  return E_NOTIMPL;
}
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::DN(double, double, int, int, WXVect*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XRV_Geom_Surface::Value(double, double, WXVect*) { return E_NOTIMPL; }

// --- IObject_QV: the string query comes from ObjectPart; the rest is not available yet.

HRESULT Geom_SurfaceOI::XObject_QV::IsSame(IUnknown*, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XObject_QV::IsEqual(IUnknown*, IDictionary_QV*, int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XObject_QV::GetHash(unsigned int*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XObject_QV::CopyFrom(IUnknown*) { return E_NOTIMPL; }
HRESULT Geom_SurfaceOI::XObject_QV::Clone(IUnknown**) { return E_NOTIMPL; }

}  // namespace QV
