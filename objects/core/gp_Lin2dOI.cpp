/*
 * Gives COM callers a 2D line, held as one gp_Lin2d: a location and a unit direction. Points and
 * vectors arrive as pairs of doubles, axes and other lines as interfaces that are read into locals
 * before the line is changed or measured. The distance and angle queries share two helpers that
 * check the arguments and then run a small lambda on the converted operand.
 */
#include "objects/core/gp_Lin2dOI.h"

#include "objects/core/gp_Ax2dOI.h"

namespace QV {

HRESULT ReadLin2d(IRV_gp_Lin2d* p, gp_Lin2d& out) { return ReadValueOf<gp_Lin2dOI>(p, out); }

HRESULT gp_Lin2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Lin2dOI> table{
      QiPart<&gp_Lin2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Lin2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Lin2dOI::m_xRV_gp_Lin2d>(IID_IRV_gp_Lin2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

namespace {

// A measure of the line against the point p, written into out.
template <class Measure>
HRESULT MeasureToPoint(const double p[2], double* out, Measure&& measure) {
  // Both pointers are checked before the lambda runs, so the lambdas of Distance and
  // SquareDistance need no checks of their own.
  if (!p || !out) return DISP_E_PARAMNOTOPTIONAL;
  *out = measure(PairToPnt2d(p));
  return S_OK;
}

// A measure of the line against the line behind other, written into out.
template <class Measure>
HRESULT MeasureToLine(IRV_gp_Lin2d* other, double* out, Measure&& measure) {
  // A null out is reported before other is read, so it wins over an unreadable line.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  gp_Lin2d line;
  if (const HRESULT hr = ReadLin2d(other, line)) return hr;
  *out = measure(line);
  return S_OK;
}

}  // namespace

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Init() {
  Val() = gp_Lin2d();
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Init2(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val() = gp_Lin2d(a);
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Init3(const double p[2], const double v[2]) {
  if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
  Val() = gp_Lin2d(PairToPnt2d(p), PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Init4(double a, double b, double c) {
  // The line a*x + b*y + c = 0 is located at its point nearest the origin, with direction (-b, a)
  // normalised. For 0, 2, -4 that is (0, 2) and (-1, 0). At least one of a and b must be nonzero.
  Val() = gp_Lin2d(a, b, c);
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Reverse() {
  Val().Reverse();
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Reversed(IUnknown** out) {
  return HandOutValue<IRV_gp_Lin2d, gp_Lin2dOI>(out, [this] { return Val().Reversed(); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::SetDirection(const double v[2]) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetDirection(PairToDir2d(v));
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::SetLocation(const double p[2]) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  Val().SetLocation(PairToPnt2d(p));
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::SetPosition(IRV_gp_Ax2d* axis) {
  gp_Ax2d a;
  if (const HRESULT hr = ReadAx2d(axis, a)) return hr;
  Val().SetPosition(a);
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Coefficients(double* a, double* b, double* c) {
  if (!a || !b || !c) return DISP_E_PARAMNOTOPTIONAL;
  // The result is scaled so that a^2 + b^2 = 1, so a line made from 0, 2, -4 gives back 0, 1, -2.
  Val().Coefficients(*a, *b, *c);
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Direction(QV2D* out) { return WritePoint2D(out, Val().Direction()); }

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Location(QV2D* out) { return WritePoint2D(out, Val().Location()); }

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Position(IUnknown** out) {
  return HandOutValue<IRV_gp_Ax2d, gp_Ax2dOI>(out, [this] { return Val().Position(); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Angle(IRV_gp_Lin2d* other, double* out) {
  // The angle is signed, from this line to the other, between -pi and pi: from the X to the Y
  // direction it is pi / 2, and the other way round -pi / 2.
  return MeasureToLine(other, out, [this](const gp_Lin2d& l) { return Val().Angle(l); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Contains(const double p[2], double linearTol, VARIANT_BOOL* out) {
  // Checked here and not through MeasureToPoint, because that helper writes a double and takes no
  // tolerance.
  if (!p || !out) return DISP_E_PARAMNOTOPTIONAL;
  *out = ToVB1(Val().Contains(PairToPnt2d(p), linearTol));
  return S_OK;
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Distance(const double p[2], double* out) {
  return MeasureToPoint(p, out, [this](const gp_Pnt2d& q) { return Val().Distance(q); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Distance2(IRV_gp_Lin2d* other, double* out) {
  // Lines that are not parallel meet somewhere, so their distance is 0; only parallel lines give a
  // gap.
  return MeasureToLine(other, out, [this](const gp_Lin2d& l) { return Val().Distance(l); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::SquareDistance(const double p[2], double* out) {
  return MeasureToPoint(p, out, [this](const gp_Pnt2d& q) { return Val().SquareDistance(q); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::SquareDistance2(IRV_gp_Lin2d* other, double* out) {
  return MeasureToLine(other, out, [this](const gp_Lin2d& l) { return Val().SquareDistance(l); });
}

HRESULT gp_Lin2dOI::XRV_gp_Lin2d::Normal(const double p[2], IUnknown** out) {
  // A null out ends the call with success even when p is null too, unlike in Distance, where it is
  // an error.
  if (!out) return S_OK;
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  // The new line passes through p, which need not lie on this line, and its direction is this
  // one's turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
  return HandOutValue<IRV_gp_Lin2d, gp_Lin2dOI>(out, [&] { return Val().Normal(PairToPnt2d(p)); });
}

}  // namespace QV
