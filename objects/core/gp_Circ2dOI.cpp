/*
 * Carries COM calls on a 2D circle over to one gp_Circ2d. QueryInterface picks the part that
 * answers, and that part works through Val() on the stored value, so a change made by one call
 * shows in the next. Axis arguments are first read into a local gp value, and the circle is
 * touched only once that read succeeded. Axes and reversed circles go out through HandOutValue as
 * copies.
 */
#include "objects/core/gp_Circ2dOI.h"

#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2dOI.h"

namespace QV {

HRESULT gp_Circ2dOI::QueryInterface(REFIID iid, void** out) {
  // The table names members, not an object, so one static table built on the first call serves
  // every instance. IUnknown goes to the same part as IRV_Standard_Object, which keeps the pointer
  // that COM compares for identity stable.
  static const QiTable<gp_Circ2dOI> table{
      QiPart<&gp_Circ2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Circ2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Circ2dOI::m_xRV_gp_Circ2d>(IID_IRV_gp_Circ2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Init() {
  Val() = gp_Circ2d();
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Init2(IRV_gp_Ax2d* xAxis, double radius, VARIANT_BOOL sense) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(xAxis, a)) return hr;
  // Any nonzero sense counts as true, so VARIANT_TRUE (-1) and a plain 1 both give a
  // counter-clockwise circle.
  Val() = gp_Circ2d(a, radius, sense != 0);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Init3(IRV_gp_Ax22d* axis, double radius) {
  gp_Ax22d a;
  if (const HRESULT hr = ReadAx22d(axis, a)) return hr;
  Val() = gp_Circ2d(a, radius);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SetLocation(const double p[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetLocation(PairToPnt2d(p));
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SetXAxis(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  // This also moves the centre to the location of the axis. The Y direction is worked out anew,
  // and the circle keeps its sense.
  Val().SetXAxis(a);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SetAxis(IRV_gp_Ax22d* axis) {
  gp_Ax22d a;
  if (const HRESULT hr = ReadAx22d(axis, a)) return hr;
  Val().SetAxis(a);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SetYAxis(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val().SetYAxis(a);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SetRadius(double radius) {
  Val().SetRadius(radius);
  return S_OK;
}

// With the default radius, the largest double, the area overflows to infinity until a smaller
// radius is set.
HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Area(double* out) { return WriteRequired(out, Val().Area()); }

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Coefficients(double* a, double* b, double* c, double* d, double* e, double* f) {
  if (!a || !b || !c || !d || !e || !f) return DISP_E_PARAMNOTOPTIONAL;
  // The terms belong to a*x^2 + b*y^2 + 2*c*x*y + 2*d*x + 2*e*y + f = 0. Centre (1, 2) and radius
  // 3 give 1, 1, 0, -1, -2 and 1 + 4 - 9 = -4.
  Val().Coefficients(*a, *b, *c, *d, *e, *f);
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Contains(const double p[2], double linearTol, VARIANT_BOOL* out) {
  if (!p || !out) return DISP_E_PARAMNOTOPTIONAL;
  *out = ToVB1(Val().Contains(PairToPnt2d(p), linearTol));
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Distance(const double p[2], double* out) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // Measured to the curve, not the disc: with radius 2, a point 5 from the centre gives 3 and the
  // centre itself gives 2.
  return WriteRequired(out, Val().Distance(PairToPnt2d(p)));
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::SquareDistance(const double p[2], double* out) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  return WriteRequired(out, Val().SquareDistance(PairToPnt2d(p)));
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Length(double* out) { return WriteRequired(out, Val().Length()); }

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Location(QV2D* out) { return WritePoint2D(out, Val().Location()); }

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Radius(double* out) { return WriteRequired(out, Val().Radius()); }

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Axis(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax22d, gp_Ax22dOI>(out, [this] { return Val().Axis(); });
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Position(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax22d, gp_Ax22dOI>(out, [this] { return Val().Position(); });
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::XAxis(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().XAxis(); });
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::YAxis(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().YAxis(); });
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Reverse() {
  // The Y direction flips while centre, X direction and radius stay, so the circle runs the other
  // way round.
  Val().Reverse();
  return S_OK;
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::Reversed(IUnknown** out) {
  return HandOutValue<IRV_gp_Circ2d, gp_Circ2dOI>(out, [this] { return Val().Reversed(); });
}

HRESULT gp_Circ2dOI::XRV_gp_Circ2d::IsDirect(VARIANT_BOOL* out) { return WriteRequired(out, ToVB1(Val().IsDirect())); }

}  // namespace QV
