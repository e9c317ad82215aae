#pragma once
// The plane wrapper: one Geom_Plane, read and changed by every operation (no cache). Answers
// IPlane_QV, IRV_Geom_Plane, IRV_JetBivar, IObject_QV and IRV_Standard_Object, through its base
// IGeometricObject_QV and IObjectOriented_QV, IUVSurface_QV and IRV_Geom_Surface with a new
// Geom_SurfaceOI and IRV_Geom_Geometry with a new Geom_GeometryOI, both on its plane. Its
// IRV_gp_Object part is answered for no identifier.
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>

#include "host/linalg/Plane.h"
#include "interfaces/IPlane_QV.h"
#include "interfaces/IRV_Geom_Plane.h"
#include "interfaces/IRV_JetBivar.h"
#include "interfaces/IRV_gp_Object.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

class QV_API Geom_PlaneOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "Geom_Plane";
  static constexpr char kClassName[] = "Geom_PlaneOI";

  // No plane.
  Geom_PlaneOI() = default;
  // A new plane through the host plane's point with its normal.
  explicit Geom_PlaneOI(const Plane& plane) { SetPlane(plane); }
  // A new plane on the value.
  explicit Geom_PlaneOI(const gp_Pln& plane) : m_plane(new Geom_Plane(plane)) {}
  // Shares the given plane.
  explicit Geom_PlaneOI(Handle(Geom_Plane) plane) : m_plane(std::move(plane)) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper on a copy of the plane; null without a plane.
  GeometricObjectOI* Clone() override;
  Handle(Geom_Geometry) GetH() override;
  // A geometry that is no plane leaves the wrapper without one.
  void AttachGeometry(const Handle(Geom_Geometry) & geometry) override;

  Handle(Geom_Plane) & Val() { return m_plane; }
  const Handle(Geom_Plane) & Val() const { return m_plane; }

  // Holds a new plane through the host plane's point with its normal.
  void SetPlane(const Plane& plane) {
    gp_Pln pln;
    MatrOCCAdaptor::CopyTo_gp_Pln(plane, pln);
    m_plane = new Geom_Plane(pln);
  }

  // The wrapper behind an IPlane_QV pointer (only this class implements IPlane_QV); no reference.
  static Geom_PlaneOI* GetInverse(IPlane_QV* p) { return InverseOf<Geom_PlaneOI>(p); }

 private:
  static HRESULT SurfaceView(Geom_PlaneOI* self, REFIID iid, void** out);

  StandardObjectPart<Geom_PlaneOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_gp_ObjectStubs<Geom_PlaneOI> m_xRV_gp_Object{this};
  IRV_JetBivarStubs<Geom_PlaneOI> m_xRV_JetBivar{this};
  IRV_Geom_PlaneStubs<Geom_PlaneOI> m_xRV_Geom_Plane{this};
  IPlane_QVStubs<Geom_PlaneOI> m_xPlane_QV{this};
  ObjectPart<Geom_PlaneOI, kClassName> m_xObject_QV{this};
  Handle(Geom_Plane) m_plane;
};

}  // namespace QV
