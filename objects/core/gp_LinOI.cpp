/*
 * Gives a gp_Lin its COM face: each interface part reads its arguments into OCCT values, works on
 * the one line of the outer object and writes numbers back or wraps a result in a new object. The
 * parts share m_outer->m_lin, so a change made through one interface shows at once through the
 * others. Argument readers run before the line is assigned, and the static helpers recognise a
 * gp_LinOI behind a foreign interface pointer.
 */
#include "objects/core/gp_LinOI.h"

#include "host/basis/IDictionary_QV.h"
#include "host/basis/ObjectQV.h"
#include "interfaces/IRV_gp_Ax1.h"
#include "objects/core/gp_Ax1OI.h"
#include "shape/convert/CurveAdaptor.h"

namespace QV {

namespace {

// The line of the gp_LinOI behind an argument that names one by its mirror interface.
HRESULT ReadLin(IUnknown* arg, gp_Lin& out) { return ReadValueOf<gp_LinOI, IRV_gp_Lin>(arg, out); }

}  // namespace

HRESULT gp_LinOI::QueryInterface(REFIID iid, void** out) {
  // Built on the first call and shared by all objects, so it holds member addresses and not object
  // addresses. IUnknown goes to one fixed part because COM compares IUnknown pointers to tell
  // whether two interfaces belong to the same object.
  static const QiTable<gp_LinOI> table{
      QiPart<&gp_LinOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_LinOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_LinOI::m_xRV_gp_Lin>(IID_IRV_gp_Lin),
      QiSelf(),
      QiPart<&gp_LinOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_LinOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiPart<&gp_LinOI::m_xObject_QV>(IID_IObject_QV),
  };
  return table.Query(this, iid, out);
}

bool gp_LinOI::IsGp_Line(IUnknown* p) { return p && ObjectQV::GetOiType(p) == kClassName; }

// The class name is tested first, then the cast goes through the mirror interface. Whatever
// reference keep holds is dropped on return, so the pointer is borrowed and p must outlive its
// use.
gp_LinOI* gp_LinOI::GetGpOi(IUnknown* p) {
  if (!IsGp_Line(p)) return nullptr;
  ComPtr<IUnknown> keep;
  return ImplCast<gp_LinOI>(p, IID_IRV_gp_Lin, keep);
}

// Gives a copy. A caller that must tell a real Z axis line from a failed recognition has to ask
// GetGpOi.
gp_Lin gp_LinOI::GetGpLin(ILine_QV* p) {
  const gp_LinOI* line = GetGpOi(p);
  return line ? line->m_lin : gp_Lin();
}

HRESULT gp_LinOI::XRV_Standard_Object::Assign(IUnknown* other) {
  return With(ReadLin, other, [this](const gp_Lin& l) { m_outer->m_lin = l; });
}

HRESULT gp_LinOI::XRV_gp_Object::SetAxis(IRV_gp_Ax1* axis) {
  return With(ReadAx1, axis, [this](const gp_Ax1& a) { m_outer->m_lin.SetPosition(a); });
}

HRESULT gp_LinOI::XRV_gp_Lin::Init(IRV_gp_Ax1* axis) {
  return With(ReadAx1, axis, [this](const gp_Ax1& a) { m_outer->m_lin = gp_Lin(a); });
}

// gp_Dir normalises its input: v = (0, 3, 4) is stored as (0, 0.6, 0.8). A zero vector has no
// direction and must not be passed.
HRESULT gp_LinOI::XRV_gp_Lin::Init2(const double p[3], const double v[3]) {
  if (!p || !v) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_lin = gp_Lin(gp_Pnt(p[0], p[1], p[2]), gp_Dir(v[0], v[1], v[2]));
  return S_OK;
}

HRESULT gp_LinOI::XRV_gp_Lin::Reversed(IUnknown** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  return HandOutAs<IRV_gp_Lin>(new gp_LinOI(m_outer->m_lin.Reversed()), out);
}

HRESULT gp_LinOI::XRV_gp_Lin::Reverse() {
  m_outer->m_lin.Reverse();
  return S_OK;
}

HRESULT gp_LinOI::XRV_gp_Lin::SetDirection(const double v[3]) {
  return With(ReadDir, v, [this](const gp_Dir& d) { m_outer->m_lin.SetDirection(d); });
}

HRESULT gp_LinOI::XRV_gp_Lin::SetLocation(const double p[3]) {
  return With(ReadPnt, p, [this](const gp_Pnt& pnt) { m_outer->m_lin.SetLocation(pnt); });
}

HRESULT gp_LinOI::XRV_gp_Lin::SetPosition(IRV_gp_Ax1* axis) {
  return With(ReadAx1, axis, [this](const gp_Ax1& a) { m_outer->m_lin.SetPosition(a); });
}

HRESULT gp_LinOI::XRV_gp_Lin::Direction(WXVect* out) { return WriteXYZ(out, m_outer->m_lin.Direction().XYZ(), S_OK); }

HRESULT gp_LinOI::XRV_gp_Lin::Location(WXVect* out) { return WriteXYZ(out, m_outer->m_lin.Location().XYZ()); }

HRESULT gp_LinOI::XRV_gp_Lin::Position(IUnknown** out) {
  if (!out) return S_OK;
  auto* axis = new gp_Ax1OI;
  axis->Val() = m_outer->m_lin.Position();
  return HandOutAs<IRV_gp_Ax1>(axis, out);
}

// The angle is in radians from 0 to PI, so lines of opposite direction give PI and not 0.
HRESULT gp_LinOI::XRV_gp_Lin::Angle(IRV_gp_Lin* other, double* out) {
  if (!other) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  return With(ReadLin, other, [&](const gp_Lin& l) { *out = m_outer->m_lin.Angle(l); });
}

HRESULT gp_LinOI::XRV_gp_Lin::Contains(const WXPoint* p, double linearTolerance, VARIANT_BOOL* out) {
  return With(ReadPoint, p, [&](const gp_Pnt& pnt) {
    if (out) *out = ToVB(m_outer->m_lin.Contains(pnt, linearTolerance));
  });
}

// OCCT raises when the point lies on the line.
HRESULT gp_LinOI::XRV_gp_Lin::Normal(const WXPoint* p, IUnknown** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt pnt;
  const HRESULT hr = ReadPoint(p, pnt);
  if (hr != S_OK) return hr;
  // The normal starts at the point and leads away from this line: for the Z axis and (3, 0, 5) it
  // has direction (1, 0, 0).
  const gp_Lin normal = m_outer->m_lin.Normal(pnt);
  return HandOutAs<IRV_gp_Lin>(new gp_LinOI(normal), out);
}

HRESULT gp_LinOI::XObject_QV::IsEqual(IUnknown* other, IDictionary_QV* params, int* result) {
  if (!other) return DISP_E_PARAMNOTOPTIONAL;
  if (!result) return S_OK;
  *result = 0;
  gp_Lin line;
  // A failed read becomes an answer, not an error: the caller gets S_OK and must look at the
  // result for -1.
  if (ReadLin(other, line) != S_OK) {
    *result = -1;
    return S_OK;
  }
  *result = CurveAdaptor::IsSame(m_outer->m_lin, line, EqualityTolerance(params, kEqualTolerance)) ? 1 : 0;
  return S_OK;
}

HRESULT gp_LinOI::XObject_QV::Clone(IUnknown** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  return HandOutAs<IObject_QV>(new gp_LinOI(*m_outer), out);
}

}  // namespace QV
