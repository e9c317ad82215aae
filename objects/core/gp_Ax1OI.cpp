/*
 * Carries out the COM calls on one gp_Ax1. QueryInterface picks a part, and the mirror part reads
 * and writes the axis through m_outer. Arguments pass through With and a reader (ReadDir, ReadPnt,
 * ReadAx1) that gives the converted value to a lambda; the four yes/no comparisons share
 * TestAgainst.
 */
#include "objects/core/gp_Ax1OI.h"

namespace QV {

namespace {

// A null out answers S_OK before the other axis is looked at; then test(other) is written as -1
// or 0.
template <class Test>
HRESULT TestAgainst(IRV_gp_Ax1* other, VARIANT_BOOL* out, Test test) {
  if (!out) return S_OK;
  return With(ReadAx1, other, [&](const gp_Ax1& a) { *out = ToVB(test(a)); });
}

}  // namespace

HRESULT gp_Ax1OI::QueryInterface(REFIID iid, void** out) {
  // Built once and shared by all instances, since the entries name members and not addresses.
  // IUnknown must stay tied to a single part: COM compares that pointer to tell whether two
  // interfaces belong to one object.
  static const QiTable<gp_Ax1OI> table{
      QiPart<&gp_Ax1OI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Ax1OI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Ax1OI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_Ax1OI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiPart<&gp_Ax1OI::m_xRV_gp_Ax1>(IID_IRV_gp_Ax1),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_Ax1OI::XRV_Standard_Object::Copy(IUnknown** out) {
  return HandOutCopy(out, [this] { return new gp_Ax1OI(*m_outer); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::SetDirection(const double v[3]) {
  // gp_Dir keeps a unit vector, so the length of v is lost: (0, 0, 5) reads back as (0, 0, 1).
  return With(ReadDir, v, [this](const gp_Dir& d) { m_outer->m_ax1.SetDirection(d); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::Direction(WXVect* out) { return WriteXYZ(out, m_outer->m_ax1.Direction().XYZ()); }

HRESULT gp_Ax1OI::XRV_gp_Ax1::SetLocation(const double p[3]) {
  return With(ReadPnt, p, [this](const gp_Pnt& pnt) { m_outer->m_ax1.SetLocation(pnt); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::Location(WXVect* out) { return WriteXYZ(out, m_outer->m_ax1.Location().XYZ()); }

HRESULT gp_Ax1OI::XRV_gp_Ax1::IsCoaxial(IRV_gp_Ax1* other, double angularTolerance, double linearTolerance,
                                        VARIANT_BOOL* out) {
  // Both the directions and the offsets between the lines count: axes along Z at (0, 0, 0) and (0,
  // 0, 7) are coaxial, as neither origin leaves the other's line.
  return TestAgainst(other, out,
                     [&](const gp_Ax1& a) { return m_outer->m_ax1.IsCoaxial(a, angularTolerance, linearTolerance); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::IsNormal(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) {
  return TestAgainst(other, out, [&](const gp_Ax1& a) { return m_outer->m_ax1.IsNormal(a, angularTolerance); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::IsOpposite(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) {
  return TestAgainst(other, out, [&](const gp_Ax1& a) { return m_outer->m_ax1.IsOpposite(a, angularTolerance); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::IsParallel(IRV_gp_Ax1* other, double angularTolerance, VARIANT_BOOL* out) {
  // Opposite directions count as parallel too, whereas IsOpposite accepts only those.
  return TestAgainst(other, out, [&](const gp_Ax1& a) { return m_outer->m_ax1.IsParallel(a, angularTolerance); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::Angle(IRV_gp_Ax1* other, double* out) {
  // As in TestAgainst, a null out is answered before other is read. The angle is in radians, 0 to
  // pi.
  if (!out) return S_OK;
  return With(ReadAx1, other, [&](const gp_Ax1& a) { *out = m_outer->m_ax1.Angle(a); });
}

HRESULT gp_Ax1OI::XRV_gp_Ax1::Reverse() {
  m_outer->m_ax1.Reverse();
  return S_OK;
}

}  // namespace QV
