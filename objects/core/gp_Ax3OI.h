#pragma once
// The coordinate system value wrapper that may be right- or left-handed: one gp_Ax3 held by value,
// by default the standard axes at the origin. Answers IRV_Standard_Object (also for IUnknown),
// IRV_gp_Object, IRV_gp_Transformation, IRV_gp_Ax2 (on its own gp_Ax3) and its mirror IRV_gp_Ax3.
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/GpAx2Part.h"
#include "objects/core/GpPlacementParts.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_Ax3OI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Ax3";

  gp_Ax3OI() = default;
  // The location and the main, X and Y directions of system, unchanged.
  explicit gp_Ax3OI(const gp_Ax2& system) : m_ax3(system) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_Ax3OI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax3OI>(p); }

  gp_Ax3& Val() { return m_ax3; }
  const gp_Ax3& Val() const { return m_ax3; }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_Ax3OI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
  };
  // The slots that IRV_gp_Ax2 also has are that part's, with this interface's own answers to null
  // outs.
  struct QV_API XRV_gp_Ax3 : IRV_gp_Ax3Stubs<gp_Ax3OI> {
    using IRV_gp_Ax3Stubs::IRV_gp_Ax3Stubs;
    HRESULT Init(IRV_gp_Ax2* system) override;
    HRESULT Init2(const double p[3], const double n[3], const double vx[3]) override;
    HRESULT Init3(const double p[3], const double v[3]) override;
    HRESULT ReverseAxis(int index) override;
    HRESULT Direct(VARIANT_BOOL* out) override;
    HRESULT SetAxis(IRV_gp_Ax1* axis) override;
    HRESULT SetDirection(const double v[3]) override;
    HRESULT SetLocation(const double p[3]) override;
    HRESULT SetXDirection(const double v[3]) override;
    HRESULT SetYDirection(const double v[3]) override;
    HRESULT Angle(IRV_gp_Ax3* other, double* out) override;
    HRESULT Axis(IUnknown** out) override;
    HRESULT Ax2(IUnknown** out) override;
    HRESULT Direction(WXVect* out) override;
    HRESULT Location(WXVect* out) override;
    HRESULT XDirection(WXVect* out) override;
    HRESULT YDirection(WXVect* out) override;
    HRESULT IsCoplanar(IRV_gp_Ax3* other, double linearTolerance, double angularTolerance, VARIANT_BOOL* out) override;
    HRESULT IsCoplanar2(IRV_gp_Ax1* axis, double linearTolerance, double angularTolerance, VARIANT_BOOL* out) override;

   private:
    GpAx2Part<gp_Ax3OI>& Ax2Part() { return m_outer->m_xRV_gp_Ax2; }
  };

  XRV_Standard_Object m_xRV_Standard_Object{this};
  GpObjectAxisPart<gp_Ax3OI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_Ax3OI> m_xRV_gp_Transformation{this};
  GpAx2Part<gp_Ax3OI> m_xRV_gp_Ax2{this};
  XRV_gp_Ax3 m_xRV_gp_Ax3{this};
  gp_Ax3 m_ax3;
};

}  // namespace QV
