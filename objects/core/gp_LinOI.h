#pragma once
// The line value wrapper: one gp_Lin held by value, by default the Z axis. Answers
// IRV_Standard_Object (also for IUnknown), its mirror IRV_gp_Lin, IRV_gp_Object,
// IRV_gp_Transformation and IObject_QV, and offers the statics with which the Geom line wrapper
// recognises a line argument.
#include <gp_Lin.hxx>

#include "interfaces/ILine_QV.h"
#include "interfaces/IObject_QV.h"
#include "interfaces/IRV_gp_Lin.h"
#include "objects/core/GpFormParts.h"
#include "objects/core/ObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_LinOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Lin";
  static constexpr char kClassName[] = "gp_LinOI";
  // The tolerance of IsEqual when the parameters give none.
  static constexpr double kEqualTolerance = 1e-10;

  gp_LinOI() = default;
  explicit gp_LinOI(const gp_Lin& line) : m_lin(line) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_LinOI* GetInverse(IUnknown* p) { return InverseOf<gp_LinOI>(p); }

  // True when the object's "GetOiType" answer is exactly "gp_LinOI"; false for null.
  static bool IsGp_Line(IUnknown* p);
  // The gp_LinOI behind p when IsGp_Line holds and p's IRV_gp_Lin answer proves it one; null
  // otherwise. No reference is taken.
  static gp_LinOI* GetGpOi(IUnknown* p);
  // The line of the gp_LinOI behind p, or the Z axis line when there is none.
  static gp_Lin GetGpLin(ILine_QV* p);

  gp_Lin& Val() { return m_lin; }
  const gp_Lin& Val() const { return m_lin; }

 private:
  struct QV_API XRV_Standard_Object : GpCopyingStandardPart<gp_LinOI, kTypeName> {
    using GpCopyingStandardPart::GpCopyingStandardPart;
    // The line of another gp_LinOI.
    HRESULT Assign(IUnknown* other) override;
  };
  // SetAxis makes the line the axis.
  struct QV_API XRV_gp_Object : GpObjectPart<gp_LinOI> {
    using GpObjectPart::GpObjectPart;
    HRESULT SetAxis(IRV_gp_Ax1* axis) override;
  };
  struct QV_API XRV_gp_Lin : IRV_gp_LinStubs<gp_LinOI> {
    using IRV_gp_LinStubs::IRV_gp_LinStubs;
    HRESULT Init(IRV_gp_Ax1* axis) override;
    HRESULT Init2(const double p[3], const double v[3]) override;
    HRESULT Reversed(IUnknown** out) override;
    HRESULT Reverse() override;
    HRESULT SetDirection(const double v[3]) override;
    HRESULT SetLocation(const double p[3]) override;
    HRESULT SetPosition(IRV_gp_Ax1* axis) override;
    HRESULT Direction(WXVect* out) override;
    HRESULT Location(WXVect* out) override;
    HRESULT Position(IUnknown** out) override;
    HRESULT Angle(IRV_gp_Lin* other, double* out) override;
    HRESULT Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) override;
    HRESULT Normal(const WXPoint* p, IUnknown** out) override;
  };
  // IsSame, GetHash and CopyFrom answer E_NOTIMPL.
  struct QV_API XObject_QV : ObjectPart<gp_LinOI, kClassName> {
    using ObjectPart::ObjectPart;
    // 1 when the other line is the same within the tolerance (the double "Tolerance" of params
    // when present), 0 when not, -1 for an object that is no gp_LinOI.
    HRESULT IsEqual(IUnknown* other, IDictionary_QV* params, int* result) override;
    HRESULT Clone(IUnknown** out) override;
  };

  XRV_Standard_Object m_xRV_Standard_Object{this};
  XRV_gp_Object m_xRV_gp_Object{this};
  GpTransformationPart<gp_LinOI> m_xRV_gp_Transformation{this};
  XRV_gp_Lin m_xRV_gp_Lin{this};
  XObject_QV m_xObject_QV{this};
  gp_Lin m_lin;
};

}  // namespace QV
