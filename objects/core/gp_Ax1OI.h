/*
 * Declares a wrapper whose interfaces are member parts, each built with a pointer to the wrapper
 * that holds the axis. C++ callers can go past the interfaces: GetInverse leads from an interface
 * pointer to the object, and Val from there to the gp_Ax1.
 */
#pragma once
// The axis value wrapper: one gp_Ax1 held by value, by default at the origin along (0, 0, 1).
// Answers IRV_Standard_Object (also for IUnknown), IRV_gp_Object, IRV_gp_Transformation and its
// mirror IRV_gp_Ax1.
#include <gp_Ax1.hxx>

#include "interfaces/IRV_gp_Ax1.h"
#include "objects/core/GpPlacementParts.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_Ax1OI : public WrapperObj {
 public:
  // A template argument of StandardObjectPart, so it has to be an array with static storage; a
  // string literal cannot be passed there.
  static constexpr char kTypeName[] = "gp_Ax1";

  gp_Ax1OI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Takes no reference, so the caller must keep p alive while using the result.
  static gp_Ax1OI* GetInverse(IUnknown* p) { return InverseOf<gp_Ax1OI>(p); }

  // A reference to the held axis itself: a write through it shows in the next interface call.
  gp_Ax1& Val() { return m_ax1; }
  const gp_Ax1& Val() const { return m_ax1; }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_Ax1OI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
  };
  struct QV_API XRV_gp_Ax1 : IRV_gp_Ax1Stubs<gp_Ax1OI> {
    using IRV_gp_Ax1Stubs::IRV_gp_Ax1Stubs;
    HRESULT SetDirection(const double v[3]) override;
    HRESULT Direction(WXVect* out) override;
    HRESULT SetLocation(const double p[3]) override;
    HRESULT Location(WXVect* out) override;
    HRESULT IsCoaxial(IRV_gp_Ax1* other, double angularTolerance, double linearTolerance, VARIANT_BOOL* out) override;
    HRESULT IsNormal(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) override;
    HRESULT IsOpposite(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) override;
    HRESULT IsParallel(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) override;
    HRESULT Angle(IRV_gp_Ax1* other, double* out) override;
    HRESULT Reverse() override;
  };

  XRV_Standard_Object m_xRV_Standard_Object{this};
  GpObjectPart<gp_Ax1OI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_Ax1OI> m_xRV_gp_Transformation{this};
  XRV_gp_Ax1 m_xRV_gp_Ax1{this};
  // Declared after the parts and so constructed after them: a part's constructor may store the
  // wrapper's pointer but must not read the axis.
  gp_Ax1 m_ax1;
};

}  // namespace QV
