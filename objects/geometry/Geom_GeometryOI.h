#pragma once
// The wrapper of any 3D OCCT geometry, answering IRV_Geom_Geometry, IObject_QV and
// IRV_Standard_Object. It is the tear-off that the 3D geometry wrappers hand out for
// IRV_Geom_Geometry, on their own handle; its creator sets the handle (Val) before handing it out.
#include <Geom_Geometry.hxx>

#include "interfaces/IRV_Geom_Geometry.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API Geom_GeometryOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "Geom_Geometry";
  static constexpr char kClassName[] = "Geom_GeometryOI";

  // No geometry; the creator assigns the handle (shared, not copied).
  Geom_GeometryOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Handle(Geom_Geometry) & Val() { return m_geometry; }
  const Handle(Geom_Geometry) & Val() const { return m_geometry; }

  // The wrapper behind an interface pointer whose class is established; no reference taken.
  static Geom_GeometryOI* GetInverse(IRV_Geom_Geometry* p) { return InverseOf<Geom_GeometryOI>(p); }
  // A new wrapper sharing the geometry, handed out for iid (and destroyed when that fails).
  static HRESULT HandOutOn(const Handle(Geom_Geometry) & geometry, REFIID iid, void** out);

 private:
  StandardObjectPart<Geom_GeometryOI, kTypeName> m_xRV_Standard_Object{this};
  IRV_Geom_GeometryStubs<Geom_GeometryOI> m_xRV_Geom_Geometry{this};
  ObjectPart<Geom_GeometryOI, kClassName> m_xObject_QV{this};
  Handle(Geom_Geometry) m_geometry;
};

// The IRV_Geom_Geometry tear-off of a 3D geometry wrapper: a new Geom_GeometryOI on the geometry
// that the wrapper's GetH gives.
template <class Outer>
HRESULT GeometryTearOff(Outer* self, REFIID iid, void** out) {
  return Geom_GeometryOI::HandOutOn(self->GetH(), iid, out);
}

}  // namespace QV
