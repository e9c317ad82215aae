#pragma once
// The transformation slots that the mirrors of the 2D forms share (gp_Ax2d, gp_Ax22d, gp_Lin2d,
// gp_Circ2d): each in-place operation is followed by its -ed form, which hands out a new wrapper
// of the class holding the transformed value (for the class's own mirror interface) and leaves the
// held value unchanged. A null out-pointer answers S_OK and nothing is made or computed.
//
// A class's mirror part derives from this template on the interface's stub base and adds its own
// slots:
//
//   struct XRV_gp_Ax2d : Gp2dTransformationPart<gp_Ax2dOI, IRV_gp_Ax2dStubs<gp_Ax2dOI>> {
//     using Gp2dTransformationPart::Gp2dTransformationPart;
//     HRESULT Init() override;
//   };
#include "objects/core/Gp2dValues.h"

namespace QV {

template <class Outer, class Stubs>
class Gp2dTransformationPart : public Stubs {
 public:
  using Stubs::Stubs;
  using MirrorInterface = typename Stubs::Interface;

  HRESULT Mirror(const double p[2]) override {
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    Val().Mirror(PairToPnt2d(p));
    return S_OK;
  }
  HRESULT Mirrored(const double p[2], IUnknown** out) override {
    if (!out) return S_OK;
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    return HandOutNew(out, [&] { return Val().Mirrored(PairToPnt2d(p)); });
  }
  HRESULT Mirror2(IRV_gp_Ax2d* axis) override {
    gp_Ax2d a;
    if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
    Val().Mirror(a);
    return S_OK;
  }
  HRESULT Mirrored2(IRV_gp_Ax2d* axis, IUnknown** out) override {
    if (!out) return S_OK;
    gp_Ax2d a;
    if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
    return HandOutNew(out, [&] { return Val().Mirrored(a); });
  }
  HRESULT Rotate(const double p[2], double angle) override {
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    Val().Rotate(PairToPnt2d(p), angle);
    return S_OK;
  }
  HRESULT Rotated(const double p[2], double angle, IUnknown** out) override {
    if (!out) return S_OK;
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    return HandOutNew(out, [&] { return Val().Rotated(PairToPnt2d(p), angle); });
  }
  HRESULT Scale(const double p[2], double s) override {
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    Val().Scale(PairToPnt2d(p), s);
    return S_OK;
  }
  HRESULT Scaled(const double p[2], double s, IUnknown** out) override {
    if (!out) return S_OK;
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
    return HandOutNew(out, [&] { return Val().Scaled(PairToPnt2d(p), s); });
  }
  HRESULT Transform(IRV_gp_Trsf2d* t) override {
    gp_Trsf2d trsf;
    if (const HRESULT hr = ReadTrsf2d(t, trsf)) return hr;
    Val().Transform(trsf);
    return S_OK;
  }
  HRESULT Transformed(IRV_gp_Trsf2d* t, IUnknown** out) override {
    if (!out) return S_OK;
    gp_Trsf2d trsf;
    if (const HRESULT hr = ReadTrsf2d(t, trsf)) return hr;
    return HandOutNew(out, [&] { return Val().Transformed(trsf); });
  }
  // By the pair itself, not by its unit vector.
  HRESULT Translate(const double v[2]) override {
    if (!v) return DISP_E_PARAMNOTOPTIONAL;
    Val().Translate(PairToVec2d(v));
    return S_OK;
  }
  HRESULT Translated(const double v[2], IUnknown** out) override {
    if (!out) return S_OK;
    if (!v) return DISP_E_PARAMNOTOPTIONAL;
    return HandOutNew(out, [&] { return Val().Translated(PairToVec2d(v)); });
  }
  HRESULT Translate2(const double p1[2], const double p2[2]) override {
    if (!p1 || !p2) return DISP_E_PARAMNOTOPTIONAL;
    Val().Translate(PairToPnt2d(p1), PairToPnt2d(p2));
    return S_OK;
  }
  HRESULT Translated2(const double p1[2], const double p2[2], IUnknown** out) override {
    if (!out) return S_OK;
    if (!p1 || !p2) return DISP_E_PARAMNOTOPTIONAL;
    return HandOutNew(out, [&] { return Val().Translated(PairToPnt2d(p1), PairToPnt2d(p2)); });
  }

 protected:
  auto& Val() { return this->m_outer->Val(); }

 private:
  template <class Make>
  static HRESULT HandOutNew(IUnknown** out, Make&& make) {
    return HandOutValue<MirrorInterface, Outer>(out, make);
  }
};

}  // namespace QV
