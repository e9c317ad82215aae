#pragma once
// The IRV_gp_Ax2 part, built once on the held value of the right-handed coordinate system
// (gp_Ax2OI) and of the coordinate system that may be left-handed (gp_Ax3OI): each slot calls the
// member of the same name of the held gp_Ax2 or gp_Ax3. Another system given as an IRV_gp_Ax2
// argument is read as a gp_Ax2 (GpArguments.h) and, where the value is a gp_Ax3, taken as one.
#include <type_traits>

#include "interfaces/IRV_gp_Ax2.h"
#include "objects/core/GpArguments.h"
#include "objects/core/Wrapper.h"
#include "objects/core/gp_Ax1OI.h"

namespace QV {

template <class Outer>
struct GpAx2Part : IRV_gp_Ax2Stubs<Outer> {
  using IRV_gp_Ax2Stubs<Outer>::IRV_gp_Ax2Stubs;

  HRESULT SetDirection(const double v[3]) override {
    return With(ReadDir, v, [this](const gp_Dir& d) { Val().SetDirection(d); });
  }
  HRESULT Direction(WXVect* out) override { return WriteXYZ(out, Val().Direction().XYZ()); }
  HRESULT SetLocation(const double p[3]) override {
    return With(ReadPnt, p, [this](const gp_Pnt& pnt) { Val().SetLocation(pnt); });
  }
  HRESULT Location(WXVect* out) override { return WriteXYZ(out, Val().Location().XYZ()); }
  HRESULT SetXDirection(const double v[3]) override {
    return With(ReadDir, v, [this](const gp_Dir& d) { Val().SetXDirection(d); });
  }
  HRESULT XDirection(WXVect* out) override { return WriteXYZ(out, Val().XDirection().XYZ()); }
  HRESULT SetYDirection(const double v[3]) override {
    return With(ReadDir, v, [this](const gp_Dir& d) { Val().SetYDirection(d); });
  }
  HRESULT YDirection(WXVect* out) override { return WriteXYZ(out, Val().YDirection().XYZ()); }

  HRESULT Axis(IUnknown** out) override {
    if (!out) return S_OK;
    auto* axis = new gp_Ax1OI;
    axis->Val() = Val().Axis();
    return HandOutAs<IRV_gp_Ax1>(axis, out);
  }

  // Every triple is checked before the value changes; OCCT's construction errors (n parallel to
  // vx, a zero triple) reach the caller with the value unchanged.
  HRESULT Init(const double p[3], const double n[3], const double vx[3]) override {
    if (!p || !n || !vx) return DISP_E_PARAMNOTOPTIONAL;
    gp_Pnt pnt;
    gp_Dir dn, dx;
    ReadPnt(p, pnt);
    ReadDir(n, dn);
    ReadDir(vx, dx);
    Val() = Make(pnt, dn, dx);
    return S_OK;
  }
  HRESULT Init2(const double p[3], const double v[3]) override {
    if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
    gp_Pnt pnt;
    gp_Dir dv;
    ReadPnt(p, pnt);
    ReadDir(v, dv);
    Val() = Make(pnt, dv);
    return S_OK;
  }

  HRESULT SetAxis(IRV_gp_Ax1* axis) override {
    return With(ReadAx1, axis, [this](const gp_Ax1& a) { Val().SetAxis(a); });
  }
  HRESULT Angle(IRV_gp_Ax2* other, double* out) override {
    if (!out) return S_OK;
    return With(ReadAx2, other, [&](const gp_Ax2& a) { *out = Val().Angle(Make(a)); });
  }
  HRESULT IsCoplanar(IRV_gp_Ax1* axis, double linearTolerance, double angularTolerance, VARIANT_BOOL* out) override {
    if (!out) return S_OK;
    return With(ReadAx1, axis,
                [&](const gp_Ax1& a) { *out = ToVB(Val().IsCoplanar(a, linearTolerance, angularTolerance)); });
  }
  HRESULT IsCoplanar2(IRV_gp_Ax2* other, double linearTolerance, double angularTolerance, VARIANT_BOOL* out) override {
    if (!out) return S_OK;
    return With(ReadAx2, other,
                [&](const gp_Ax2& a) { *out = ToVB(Val().IsCoplanar(Make(a), linearTolerance, angularTolerance)); });
  }

 private:
  // The held gp_Ax2 or gp_Ax3 (its type is known once Outer is complete), and a new value of that
  // type made from args.
  auto& Val() { return this->m_outer->Val(); }
  template <class... Args>
  auto Make(const Args&... args) {
    return std::decay_t<decltype(Val())>(args...);
  }
};

}  // namespace QV
