#pragma once
// The sphere value wrapper: one gp_Sphere held by value, by default of radius 1 about the origin
// on the axes (main direction (0, 0, -1), X direction (1, 0, 0)). Answers IRV_Standard_Object,
// IRV_gp_Sphere, IRV_gp_Object and IRV_gp_Transformation, through its base IGeometricObject_QV
// and IObjectOriented_QV, and ISphere_QV with a new Geom_SphereOI on a new surface made from
// the value.
#include <gp_Sphere.hxx>

#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Sphere.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/StandardObjectPart.h"

namespace QV {

class QV_API gp_SphereOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "gp_Sphere";
  static constexpr char kClassName[] = "gp_SphereOI";

  gp_SphereOI();

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper holding a copy of the value. GetH and AttachGeometry stay the base's: the value
  // is no OCCT geometry.
  GeometricObjectOI* Clone() override;

  gp_Sphere& Val() { return m_sphere; }
  const gp_Sphere& Val() const { return m_sphere; }

 private:
  static HRESULT SurfaceView(gp_SphereOI* self, REFIID iid, void** out);

  StandardObjectPart<gp_SphereOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_gp_ObjectStubs<gp_SphereOI> m_xRV_gp_Object{this};
  IRV_gp_TransformationStubs<gp_SphereOI> m_xRV_gp_Transformation{this};
  IRV_gp_SphereStubs<gp_SphereOI> m_xRV_gp_Sphere{this};
  gp_Sphere m_sphere;
};

}  // namespace QV
