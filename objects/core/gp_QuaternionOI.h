/*
 * Declares a COM object around a rotation value. A client's interface call lands in one of two
 * nested parts, which is built with a pointer to the wrapper that holds the shared quaternion. C++
 * code comes in another way: GetInverse leads from an interface pointer back to the wrapper, and
 * Val to the value.
 */
#pragma once
// The quaternion value wrapper: one gp_Quaternion held by value, the identity (0, 0, 0, 1) by
// default. Answers IRV_Standard_Object (also for IUnknown) and its mirror IRV_gp_Quaternion.
#include <gp_Quaternion.hxx>

#include "interfaces/IRV_gp_Quaternion.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_QuaternionOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Quaternion";

  gp_QuaternionOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_QuaternionOI* GetInverse(IUnknown* p) { return InverseOf<gp_QuaternionOI>(p); }

  // The reference points into this wrapper and lasts no longer than the wrapper does.
  // gp_TrsfOI::GetRotation fills a new wrapper through it before handing the object out.
  gp_Quaternion& Val() { return m_quaternion; }
  const gp_Quaternion& Val() const { return m_quaternion; }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_QuaternionOI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
  };
  struct QV_API XRV_gp_Quaternion : IRV_gp_QuaternionStubs<gp_QuaternionOI> {
    using IRV_gp_QuaternionStubs::IRV_gp_QuaternionStubs;
    HRESULT IsEqual(IRV_gp_Quaternion* other, VARIANT_BOOL* out) override;
    HRESULT SetRotation(const double from[3], const double to[3]) override;
    // Opposite vectors have a zero cross product, which leaves the rotation axis open; help is the
    // extra vector that settles it.
    HRESULT SetRotation2(const double from[3], const double to[3], const double help[3]) override;
    HRESULT SetVectorAndAngle(const double axis[3], double angle) override;
    HRESULT GetVectorAndAngle(WXVect* axis, double* angle) override;
    HRESULT SetEulerAngles(int order, double alpha, double beta, double gamma) override;
    HRESULT GetEulerAngles(int order, double* alpha, double* beta, double* gamma) override;
    HRESULT Set(double x, double y, double z, double w) override;
    HRESULT Set2(IRV_gp_Quaternion* other) override;
    HRESULT Coord(int index, double* out) override;
    HRESULT SetIdent() override;
    HRESULT Reverse() override;
    HRESULT Invert() override;
    HRESULT Norm(double* out) override;
    HRESULT Scale(double factor) override;
    HRESULT Normalize() override;
    HRESULT Add(IRV_gp_Quaternion* other) override;
    HRESULT Subtract(IRV_gp_Quaternion* other) override;
    HRESULT Dot(IRV_gp_Quaternion* other, double* out) override;
    HRESULT GetRotationAngle(double* out) override;
    HRESULT Multiply(WXVect* v) override;
  };

  // The parts are constructed before m_quaternion, in declaration order, so a part's constructor
  // may keep the pointer but must not read the value.
  XRV_Standard_Object m_xRV_Standard_Object{this};
  XRV_gp_Quaternion m_xRV_gp_Quaternion{this};
  gp_Quaternion m_quaternion;
};

}  // namespace QV
