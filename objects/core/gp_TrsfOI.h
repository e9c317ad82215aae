#pragma once
// The transformation value wrapper: one gp_Trsf held by value, the identity by default. Answers
// IRV_Standard_Object (also for IUnknown) and its mirror IRV_gp_Trsf; asked for the host frame
// identifier {D0C32852-...} it hands out a new host frame object carrying the transformation. Its
// IObjectOriented part hands out the same frame; QueryInterface offers that part for no
// identifier.
#include <gp_Trsf.hxx>

#include "interfaces/IRV_gp_Trsf.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/TrsfFrame.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_TrsfOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Trsf";

  gp_TrsfOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  static gp_TrsfOI* GetInverse(IUnknown* p) { return InverseOf<gp_TrsfOI>(p); }

  gp_Trsf& Val() { return m_trsf; }
  const gp_Trsf& Val() const { return m_trsf; }
  // The part that QueryInterface does not hand out.
  IObjectOriented* ObjectOriented() { return &m_xObjectOriented; }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_TrsfOI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
  };
  struct QV_API XRV_gp_Trsf : IRV_gp_TrsfStubs<gp_TrsfOI> {
    using IRV_gp_TrsfStubs::IRV_gp_TrsfStubs;
    HRESULT SetMirror(const double p[3]) override;
    HRESULT SetMirror2(IRV_gp_Ax1* axis) override;
    HRESULT SetMirror3(IRV_gp_Ax2* plane) override;
    HRESULT SetRotation(IRV_gp_Ax1* axis, double angle) override;
    HRESULT SetRotation2(IRV_gp_Quaternion* rotation) override;
    HRESULT SetScale(const double p[3], double factor) override;
    HRESULT SetDisplacement(IRV_gp_Ax3* from, IRV_gp_Ax3* to) override;
    HRESULT SetTransformation(IRV_gp_Ax3* from, IRV_gp_Ax3* to) override;
    HRESULT SetTransformation2(IRV_gp_Ax3* to) override;
    HRESULT SetTransformation3(IRV_gp_Quaternion* rotation, const double translation[3]) override;
    HRESULT SetTranslation(const double v[3]) override;
    HRESULT SetTranslation2(const double p1[3], const double p2[3]) override;
    HRESULT SetTranslationPart(const double v[3]) override;
    HRESULT SetScaleFactor(double factor) override;
    HRESULT SetValues(double a11, double a12, double a13, double a14, double a21, double a22, double a23, double a24,
                      double a31, double a32, double a33, double a34) override;
    HRESULT TranslationPart(WXVect* out) override;
    HRESULT GetRotation(IUnknown** out) override;
    HRESULT Value(int row, int col, double* out) override;
    HRESULT Invert() override;
    HRESULT Multiply(IRV_gp_Trsf* t) override;
    HRESULT Transforms(double* x, double* y, double* z) override;
    HRESULT Transforms2(WXVect* coord) override;
  };
  static HRESULT FrameView(gp_TrsfOI* self, REFIID iid, void** out);

  XRV_Standard_Object m_xRV_Standard_Object{this};
  TrsfFramePart<gp_TrsfOI> m_xObjectOriented{this};
  XRV_gp_Trsf m_xRV_gp_Trsf{this};
  gp_Trsf m_trsf;
};

}  // namespace QV
