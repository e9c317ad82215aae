/*
 * Exposes a gp_Quaternion through COM, both as four plain components and as a rotation given by
 * vectors, by axis and angle or by Euler angles. Every call works on the one quaternion of the
 * outer object; quaternion operands are read first and vectors are converted to gp_Vec. Setting,
 * adding or scaling components does not keep unit length, so a caller that wants a unit quaternion
 * afterwards calls Normalize.
 */
#include "objects/core/gp_QuaternionOI.h"

#include "objects/core/GpArguments.h"
#include "objects/core/MirrorEnums.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT gp_QuaternionOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_QuaternionOI> table{
      QiPart<&gp_QuaternionOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_QuaternionOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_QuaternionOI::m_xRV_gp_Quaternion>(IID_IRV_gp_Quaternion),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_QuaternionOI::XRV_Standard_Object::Copy(IUnknown** out) {
  return HandOutCopy(out, [this] { return new gp_QuaternionOI(*m_outer); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::IsEqual(IRV_gp_Quaternion* other, VARIANT_BOOL* out) {
  if (!other) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  // Compares components, not rotations: (0, 0, 0, 1) and (0, 0, 0, -1) turn nothing, yet are
  // unequal.
  return With(ReadQuaternion, other, [&](const gp_Quaternion& q) { *out = ToVB(m_outer->m_quaternion.IsEqual(q)); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::SetRotation(const double from[3], const double to[3]) {
  if (!from || !to) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec a, b;
  // The results of ReadVec are not looked at here, which is why null arrays are refused above.
  ReadVec(from, a);
  ReadVec(to, b);
  // Takes the shortest turn from a to b, whatever their lengths. X to Y is a quarter turn about Z,
  // about (0, 0, 0.7071, 0.7071).
  m_outer->m_quaternion.SetRotation(a, b);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::SetRotation2(const double from[3], const double to[3],
                                                         const double help[3]) {
  if (!from || !to || !help) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec a, b, c;
  ReadVec(from, a);
  ReadVec(to, b);
  ReadVec(help, c);
  // Opposite vectors leave the axis open; the third vector then settles it and is otherwise
  // without effect.
  m_outer->m_quaternion.SetRotation(a, b, c);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::SetVectorAndAngle(const double axis[3], double angle) {
  // The angle is in radians and the components use its half: Z with PI gives (0, 0, 1, 0).
  return With(ReadVec, axis, [&](const gp_Vec& v) { m_outer->m_quaternion.SetVectorAndAngle(v, angle); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::GetVectorAndAngle(WXVect* axis, double* angle) {
  if (!axis || !angle) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec v;
  // The identity has no axis of its own; OCCT then answers the Z direction with angle 0.
  m_outer->m_quaternion.GetVectorAndAngle(v, *angle);
  MatrOCCAdaptor::Copy(*axis, v);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::SetEulerAngles(int order, double alpha, double beta, double gamma) {
  // The order decides how the three angles are combined, so they read back meaningfully only with
  // the same order.
  m_outer->m_quaternion.SetEulerAngles(ToGpEulerSequence(order), alpha, beta, gamma);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::GetEulerAngles(int order, double* alpha, double* beta, double* gamma) {
  if (!alpha || !beta || !gamma) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_quaternion.GetEulerAngles(ToGpEulerSequence(order), *alpha, *beta, *gamma);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Set(double x, double y, double z, double w) {
  m_outer->m_quaternion.Set(x, y, z, w);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Set2(IRV_gp_Quaternion* other) {
  return With(ReadQuaternion, other, [this](const gp_Quaternion& q) { m_outer->m_quaternion.Set(q); });
}

// The index is taken as an unsigned number, so a negative one is out of range too.
HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Coord(int index, double* out) {
  // A null out is let pass before the index is judged. Indices count from 0, in the order x, y, z,
  // w.
  if (!out) return S_OK;
  const gp_Quaternion& q = m_outer->m_quaternion;
  switch (static_cast<unsigned>(index)) {
    case 0:
      *out = q.X();
      return S_OK;
    case 1:
      *out = q.Y();
      return S_OK;
    case 2:
      *out = q.Z();
      return S_OK;
    case 3:
      *out = q.W();
      return S_OK;
    default:
      return DISP_E_BADINDEX;
  }
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::SetIdent() {
  m_outer->m_quaternion.SetIdent();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Reverse() {
  // Negates x, y and z only. Invert also divides by the squared norm, so the two agree just for
  // unit quaternions: (0, 0, 0, 2) stays as it is here but inverts to (0, 0, 0, 0.5).
  m_outer->m_quaternion.Reverse();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Invert() {
  m_outer->m_quaternion.Invert();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Norm(double* out) {
  if (out) *out = m_outer->m_quaternion.Norm();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Scale(double factor) {
  m_outer->m_quaternion.Scale(factor);
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Normalize() {
  m_outer->m_quaternion.Normalize();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Add(IRV_gp_Quaternion* other) {
  // A sum by component, not one rotation after another.
  return With(ReadQuaternion, other, [this](const gp_Quaternion& q) { m_outer->m_quaternion.Add(q); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Subtract(IRV_gp_Quaternion* other) {
  return With(ReadQuaternion, other, [this](const gp_Quaternion& q) { m_outer->m_quaternion.Subtract(q); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Dot(IRV_gp_Quaternion* other, double* out) {
  if (!out) return S_OK;
  return With(ReadQuaternion, other, [&](const gp_Quaternion& q) { *out = m_outer->m_quaternion.Dot(q); });
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::GetRotationAngle(double* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = m_outer->m_quaternion.GetRotationAngle();
  return S_OK;
}

HRESULT gp_QuaternionOI::XRV_gp_Quaternion::Multiply(WXVect* v) {
  if (!v) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec in;
  // v is both input and output, so it is copied before being overwritten. A quarter turn about Z
  // takes (1, 0, 0) to (0, 1, 0).
  MatrOCCAdaptor::CopyVectorTo(*v, in);
  MatrOCCAdaptor::Copy(*v, m_outer->m_quaternion.Multiply(in));
  return S_OK;
}

}  // namespace QV
