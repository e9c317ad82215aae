#pragma once
// The right-handed coordinate system value wrapper: one gp_Ax2 held by value, by default the
// standard axes at the origin. Answers IRV_Standard_Object (also for IUnknown), IRV_gp_Object, its
// mirror IRV_gp_Ax2 and IRV_gp_Transformation; asked for IRV_gp_Ax3 it hands out a new gp_Ax3OI on
// a copy of its value.
#include <gp_Ax2.hxx>

#include "objects/core/GpAx2Part.h"
#include "objects/core/GpPlacementParts.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_Ax2OI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax2";

  gp_Ax2OI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_Ax2OI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax2OI>(p); }

  gp_Ax2& Val() { return m_ax2; }
  const gp_Ax2& Val() const { return m_ax2; }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_Ax2OI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
  };
  static HRESULT Ax3View(gp_Ax2OI* self, REFIID iid, void** out);

  XRV_Standard_Object m_xRV_Standard_Object{this};
  GpObjectAxisPart<gp_Ax2OI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_Ax2OI> m_xRV_gp_Transformation{this};
  GpAx2Part<gp_Ax2OI> m_xRV_gp_Ax2{this};
  gp_Ax2 m_ax2;
};

}  // namespace QV
