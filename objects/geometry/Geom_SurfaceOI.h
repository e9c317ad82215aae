#pragma once
// The generic surface wrapper: one Geom_Surface handle, which creators set directly before they
// hand the object out. Answers IRV_Standard_Object, IRV_Geom_Surface, IUVSurface_QV and
// IObject_QV, and through its base IGeometricObject_QV while it holds a surface.
//
// Available so far: the normal (IUVSurface_QV::GetNormal), the type name, the string query and
// the counting protocol; the other operations answer 0x80004001.
#include <Geom_Surface.hxx>

#include "interfaces/IRV_Geom_Surface.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API Geom_SurfaceOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "Geom_Surface";
  static constexpr char kOiType[] = "Geom_SurfaceOI";

  Geom_SurfaceOI();
  // Takes over the given reference.
  explicit Geom_SurfaceOI(Handle(Geom_Surface) s);
  Geom_SurfaceOI(const Geom_SurfaceOI& other);
  Geom_SurfaceOI& operator=(const Geom_SurfaceOI& other);
  ~Geom_SurfaceOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the surface; null when none is held.
  GeometricObjectOI* Clone() override;
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no surface leaves the wrapper empty.
  void AttachGeometry(const Handle(Geom_Geometry)& geometry) override;

  // The wrapper behind an IUVSurface_QV pointer (only this class hands that interface out).
  static Geom_SurfaceOI* GetInverse(IUVSurface_QV* p);

 protected:
  struct QV_API XRV_Geom_Surface : InterfacePart<Geom_SurfaceOI, IRV_Geom_Surface> {
    using InterfacePart::InterfacePart;
    HRESULT UReverse() override;
    HRESULT VReverse() override;
    HRESULT TransformParameters(double* u, double* v, IRV_gp_Trsf* trsf) override;
    HRESULT Bounds(double* u1, double* u2, double* v1, double* v2) override;
    HRESULT IsUClosed(VARIANT_BOOL* out) override;
    HRESULT IsVClosed(VARIANT_BOOL* out) override;
    HRESULT IsUPeriodic(VARIANT_BOOL* out) override;
    HRESULT UPeriod(double* out) override;
    HRESULT IsVPeriodic(VARIANT_BOOL* out) override;
    HRESULT VPeriod(double* out) override;
    HRESULT UIso(double u, IUnknown** out) override;
    HRESULT VIso(double v, IUnknown** out) override;
    HRESULT Continuity(int* out) override;
    HRESULT IsCNu(int n, VARIANT_BOOL* out) override;
    HRESULT IsCNv(int n, VARIANT_BOOL* out) override;
    HRESULT D0(double u, double v, WXVect* p) override;
    HRESULT D1(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v) override;
    HRESULT D2(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v,
               WXVect* d2uv) override;
    HRESULT D3(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v, WXVect* d2uv,
               WXVect* d3u, WXVect* d3v, WXVect* d3uuv, WXVect* d3uvv) override;
    HRESULT DN(double u, double v, int nu, int nv, WXVect* out) override;
    HRESULT Value(double u, double v, WXVect* out) override;
  };

  struct QV_API XUVSurface_QV : InterfacePart<Geom_SurfaceOI, IUVSurface_QV> {
    using InterfacePart::InterfacePart;
    HRESULT GetSurfaceType(int* out) override;
    HRESULT GetRange(VARIANT_BOOL uFlag, double* first, double* last) override;
    HRESULT GetUVRange(double* range) override;
    HRESULT IsClosed(VARIANT_BOOL uFlag, VARIANT_BOOL* out) override;
    HRESULT IsPeriodic(VARIANT_BOOL uFlag, VARIANT_BOOL* out) override;
    HRESULT GetPeriod(VARIANT_BOOL uFlag, double* out) override;
    HRESULT GetIsoCurve(VARIANT_BOOL uFlag, double param, IUnknown** out) override;
    HRESULT GetPoint(const double uv[2], WXVect* out) override;
    HRESULT GetNormal(const double uv[2], WXVect* out) override;
    HRESULT GetTangent(const double uv[2], VARIANT_BOOL uFlag, WXVect* out) override;
    HRESULT GetD1(const double uv[2], WXVect* p, WXVect* d1u, WXVect* d1v) override;
    HRESULT GetD2(const double uv[2], WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v,
                  WXVect* d2uv) override;
    HRESULT GetDN(const double uv[2], int nu, int nv, WXVect* out) override;
    HRESULT ProjectPoint(const double point[3], double* uvOut) override;
    HRESULT ProjectPointAll(const double point[3], I2DPointArray_QV** out) override;
    HRESULT GetPCurve(ICurve_QV* curve, ICurve2d_QV** out) override;
    HRESULT GetPCurveInRange(ICurve_QV* curve, double first, double last, ICurve2d_QV** out) override;
    HRESULT IntersectSurface(IUVSurface_QV* other, ICurveArray_QV** out) override;
    HRESULT IntersectCurve(ICurve_QV* curve, IPointArray_QV** points, IPointArray_QV** params,
                           ICurveArray_QV** segments, I2DPointArray_QV** segmentParams) override;
    HRESULT ProjectCurve(ICurve_QV* curve, ICurve_QV** out) override;
    HRESULT ProjectCurve2d(ICurve_QV* curve, ICurve2d_QV** out) override;
    HRESULT GetRatioAtParams(const double uv[2], double* ratios) override;
    HRESULT GetParamsAtRatio(const double* ratios, double* uvOut) override;
    HRESULT GetPointLocation(const double point[3], double tolerance, int* out) override;
    HRESULT GetCurveLocation(ICurve_QV* curve, double tolerance, int samples, int* out) override;
    HRESULT GetSurfaceLocation(IUVSurface_QV* other, double tolerance, int samples, int* out) override;
    HRESULT GetFrame(const double uv[2], IUnknown** out) override;
  };

  struct QV_API XObject_QV : ObjectPart<Geom_SurfaceOI, kOiType> {
    using ObjectPart::ObjectPart;
    HRESULT IsSame(IUnknown* other, VARIANT_BOOL* result) override;
    HRESULT IsEqual(IUnknown* other, IDictionary_QV* params, int* result) override;
    HRESULT GetHash(unsigned int* out) override;
    HRESULT CopyFrom(IUnknown* other) override;
    HRESULT Clone(IUnknown** out) override;
  };

  StandardObjectPartNoCopy<Geom_SurfaceOI, kTypeName> m_xRV_Standard_Object{this};
  XRV_Geom_Surface m_xRV_Geom_Surface{this};
  XUVSurface_QV m_xUVSurface_QV{this};
  XObject_QV m_xObject_QV{this};

 public:
  Handle(Geom_Surface) surface;
};

}  // namespace QV
