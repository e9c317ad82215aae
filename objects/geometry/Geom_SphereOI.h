#pragma once
// The spherical-surface wrapper: one Geom_SphericalSurface, shared with OCCT and with its
// tear-offs (null while empty). Answers ISphere_QV and IObject_QV, IUVSurface_QV and
// IRV_Geom_Surface with a new Geom_SurfaceOI on its surface, and through its base
// IGeometricObject_QV and IObjectOriented_QV.
#include <Geom_SphericalSurface.hxx>
#include <gp_Sphere.hxx>

#include "interfaces/ISphere_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjectPart.h"

namespace QV {

class QV_API Geom_SphereOI : public GeometricObjectOI {
 public:
  static constexpr char kClassName[] = "Geom_SphereOI";

  // Empty.
  Geom_SphereOI() = default;
  // With create, the sphere of radius 1 on the standard axis system; otherwise empty.
  explicit Geom_SphereOI(bool create);
  // A new surface on the value.
  explicit Geom_SphereOI(const gp_Sphere& sphere) : m_sphere(new Geom_SphericalSurface(sphere)) {}
  // Shares the given surface.
  explicit Geom_SphereOI(Handle(Geom_SphericalSurface) sphere) : m_sphere(std::move(sphere)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the surface; null when empty.
  GeometricObjectOI* Clone() override;
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no sphere leaves the wrapper empty.
  void AttachGeometry(const Handle(Geom_Geometry) & geometry) override;

  Handle(Geom_SphericalSurface) & Val() { return m_sphere; }
  const Handle(Geom_SphericalSurface) & Val() const { return m_sphere; }

  // The wrapper behind an ISphere_QV pointer; no reference taken.
  static Geom_SphereOI* GetInverse(ISphere_QV* p) { return InverseOf<Geom_SphereOI>(p); }

 private:
  static HRESULT SurfaceView(Geom_SphereOI* self, REFIID iid, void** out);

  ISphere_QVStubs<Geom_SphereOI> m_xSphere_QV{this};
  ObjectPart<Geom_SphereOI, kClassName> m_xObject_QV{this};
  Handle(Geom_SphericalSurface) m_sphere;
};

}  // namespace QV
