#pragma once
// The IRV_gp_Object and IRV_gp_Transformation parts of the positioned gp values, built once on the
// class's held value, Outer::Val() (gp_Ax1, gp_Ax2, gp_Ax3, and the forms placed like them). Each
// changes the value in place with the OCCT operation of the same name and answers S_OK; null
// arguments and foreign interface arguments answer as GpArguments.h says, with nothing changed.
//
//   GpObjectPart<gp_Ax1OI> m_xRV_gp_Object{this};                  // SetLocation, Location
//   GpObjectAxisPart<gp_Ax2OI> m_xRV_gp_Object{this};              // ... and SetAxis
//   GpTransformationPart<gp_Ax1OI> m_xRV_gp_Transformation{this};  // every slot
#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/GpArguments.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

template <class Outer>
struct GpObjectPart : IRV_gp_ObjectStubs<Outer> {
  using IRV_gp_ObjectStubs<Outer>::IRV_gp_ObjectStubs;

  HRESULT SetLocation(double x, double y, double z) override {
    this->m_outer->Val().SetLocation(gp_Pnt(x, y, z));
    return S_OK;
  }
  // Each non-null out receives one coordinate.
  HRESULT Location(double* x, double* y, double* z) override {
    const gp_Pnt& p = this->m_outer->Val().Location();
    if (x) *x = p.X();
    if (y) *y = p.Y();
    if (z) *z = p.Z();
    return S_OK;
  }
};

template <class Outer>
struct GpObjectAxisPart : GpObjectPart<Outer> {
  using GpObjectPart<Outer>::GpObjectPart;

  HRESULT SetAxis(IRV_gp_Ax1* axis) override {
    return With(ReadAx1, axis, [this](const gp_Ax1& a) { this->m_outer->Val().SetAxis(a); });
  }
};

template <class Outer>
struct GpTransformationPart : IRV_gp_TransformationStubs<Outer> {
  using IRV_gp_TransformationStubs<Outer>::IRV_gp_TransformationStubs;

  HRESULT Translate(const double v[3]) override {
    return With(ReadVec, v, [this](const gp_Vec& vec) { this->m_outer->Val().Translate(vec); });
  }
  HRESULT Rotate(IRV_gp_Ax1* axis, double angle) override {
    return With(ReadAx1, axis, [&](const gp_Ax1& a) { this->m_outer->Val().Rotate(a, angle); });
  }
  HRESULT Scale(const double centre[3], double factor) override {
    return With(ReadPnt, centre, [&](const gp_Pnt& p) { this->m_outer->Val().Scale(p, factor); });
  }
  HRESULT Mirror(const WXPoint* point) override {
    if (!point) return DISP_E_PARAMNOTOPTIONAL;
    gp_Pnt p;
    MatrOCCAdaptor::WXPointTo(*point, p);
    this->m_outer->Val().Mirror(p);
    return S_OK;
  }
  HRESULT Mirror(IRV_gp_Ax1* axis) override {
    return With(ReadAx1, axis, [this](const gp_Ax1& a) { this->m_outer->Val().Mirror(a); });
  }
  HRESULT Mirror(IRV_gp_Ax2* plane) override {
    return With(ReadAx2, plane, [this](const gp_Ax2& a) { this->m_outer->Val().Mirror(a); });
  }
  HRESULT Transform(IRV_gp_Trsf* trsf) override {
    return With(ReadTrsf, trsf, [this](const gp_Trsf& t) { this->m_outer->Val().Transform(t); });
  }
};

}  // namespace QV
