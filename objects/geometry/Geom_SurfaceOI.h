#pragma once
// The generic surface wrapper: one Geom_Surface handle, which creators set through Val() before they
// hand the object out. Answers IRV_Standard_Object, IRV_Geom_Surface, IUVSurface_QV and
// IObject_QV, and through its base IGeometricObject_QV while it holds a surface.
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
  static constexpr char kClassName[] = "Geom_SurfaceOI";

  Geom_SurfaceOI() = default;
  // Takes over the given reference.
  explicit Geom_SurfaceOI(Handle(Geom_Surface) s) : m_surface(std::move(s)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the surface; null when none is held.
  GeometricObjectOI* Clone() override;
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no surface leaves the wrapper empty.
  void AttachGeometry(const Handle(Geom_Geometry) & geometry) override;

  // The wrapper behind an IUVSurface_QV pointer (only this class hands that interface out).
  static Geom_SurfaceOI* GetInverse(IUVSurface_QV* p);

 protected:
  struct QV_API XUVSurface_QV : IUVSurface_QVStubs<Geom_SurfaceOI> {
    using IUVSurface_QVStubs::IUVSurface_QVStubs;
    HRESULT GetNormal(const double uv[2], WXVect* out) override;
  };

  StandardObjectPart<Geom_SurfaceOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_Geom_SurfaceStubs<Geom_SurfaceOI> m_xRV_Geom_Surface{this};
  XUVSurface_QV m_xUVSurface_QV{this};
  ObjectPart<Geom_SurfaceOI, kClassName> m_xObject_QV{this};

 public:
  Handle(Geom_Surface) & Val() { return m_surface; }
  const Handle(Geom_Surface) & Val() const { return m_surface; }

 private:
  Handle(Geom_Surface) m_surface;

  static bool HoldsSurface(const Geom_SurfaceOI* self) { return !self->m_surface.IsNull(); }
};

}  // namespace QV
