/*
 * Lets COM clients build, combine and apply a 3D transformation held as one gp_Trsf. Interface
 * arguments pass through readers that turn them into OCCT values, and the change to the stored
 * value is made in a callback that receives the result. Results leave as plain numbers, as a new
 * quaternion wrapper, or as a host frame made from the current value.
 */
#include "objects/core/gp_TrsfOI.h"

#include "interfaces/IRV_gp_Quaternion.h"
#include "objects/core/GpArguments.h"
#include "objects/core/gp_QuaternionOI.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

namespace {

// Both systems are read before the transformation changes.
template <class Set>
HRESULT WithTwoSystems(IRV_gp_Ax3* from, IRV_gp_Ax3* to, Set set) {
  // Tests both pointers first, so a missing second system is reported before the first is read.
  if (!from || !to) return DISP_E_PARAMNOTOPTIONAL;
  gp_Ax3 a, b;
  HRESULT hr = ReadAx3(from, a);
  // The steps are chained on S_OK: the first other result skips the rest, set included, and goes
  // back to the caller.
  if (hr == S_OK) hr = ReadAx3(to, b);
  if (hr == S_OK) set(a, b);
  return hr;
}

}  // namespace

HRESULT gp_TrsfOI::QueryInterface(REFIID iid, void** out) {
  // Built once, at the first query, and shared by the wrappers of this class; the object itself
  // comes in with the Query call.
  static const QiTable<gp_TrsfOI> table{
      QiPart<&gp_TrsfOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_TrsfOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_TrsfOI::m_xRV_gp_Trsf>(IID_IRV_gp_Trsf),
      QiSelf(),
      QiTearOff(IID_IFrame_QV2, &FrameView),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_TrsfOI::FrameView(gp_TrsfOI* self, REFIID iid, void** out) {
  // The frame is made from the transformation as it stands at this moment, on each request that
  // reaches here.
  return HandOutTrsfFrame(self->m_trsf, iid, out);
}

HRESULT gp_TrsfOI::XRV_Standard_Object::Copy(IUnknown** out) {
  // The copy starts from the whole wrapper, so the new object has its own gp_Trsf and later
  // changes to one do not reach the other.
  return HandOutCopy(out, [this] { return new gp_TrsfOI(*m_outer); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetMirror(const double p[3]) {
  return With(ReadPnt, p, [this](const gp_Pnt& pnt) { m_outer->m_trsf.SetMirror(pnt); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetMirror2(IRV_gp_Ax1* axis) {
  return With(ReadAx1, axis, [this](const gp_Ax1& a) { m_outer->m_trsf.SetMirror(a); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetMirror3(IRV_gp_Ax2* plane) {
  // The mirror plane is spanned by the system's X and Y directions at its location; its main
  // direction is the normal.
  return With(ReadAx2, plane, [this](const gp_Ax2& a) { m_outer->m_trsf.SetMirror(a); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetRotation(IRV_gp_Ax1* axis, double angle) {
  // The angle is in radians, about the axis's location and direction.
  return With(ReadAx1, axis, [&](const gp_Ax1& a) { m_outer->m_trsf.SetRotation(a, angle); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetRotation2(IRV_gp_Quaternion* rotation) {
  return With(ReadQuaternion, rotation, [this](const gp_Quaternion& q) { m_outer->m_trsf.SetRotation(q); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetScale(const double p[3], double factor) {
  return With(ReadPnt, p, [&](const gp_Pnt& pnt) { m_outer->m_trsf.SetScale(pnt, factor); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetDisplacement(IRV_gp_Ax3* from, IRV_gp_Ax3* to) {
  // A displacement moves points from the first system to the second. If the second is the first
  // shifted by (10, 0, 0), the first one's origin goes to (10, 0, 0).
  return WithTwoSystems(from, to, [this](const gp_Ax3& a, const gp_Ax3& b) { m_outer->m_trsf.SetDisplacement(a, b); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTransformation(IRV_gp_Ax3* from, IRV_gp_Ax3* to) {
  // Here the point stays and its coordinates are re-expressed. With the same two systems, (10, 0,
  // 0) becomes (0, 0, 0), the inverse of SetDisplacement.
  return WithTwoSystems(from, to,
                        [this](const gp_Ax3& a, const gp_Ax3& b) { m_outer->m_trsf.SetTransformation(a, b); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTransformation2(IRV_gp_Ax3* to) {
  return With(ReadAx3, to, [this](const gp_Ax3& a) { m_outer->m_trsf.SetTransformation(a); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTransformation3(IRV_gp_Quaternion* rotation, const double translation[3]) {
  if (!rotation || !translation) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec t;
  // Null has been ruled out above, and the vector is ready before the quaternion is read, so the
  // callback can set both together.
  ReadVec(translation, t);
  return With(ReadQuaternion, rotation, [&](const gp_Quaternion& q) { m_outer->m_trsf.SetTransformation(q, t); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTranslation(const double v[3]) {
  return With(ReadVec, v, [this](const gp_Vec& vec) { m_outer->m_trsf.SetTranslation(vec); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTranslation2(const double p1[3], const double p2[3]) {
  if (!p1 || !p2) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt a, b;
  ReadPnt(p1, a);
  ReadPnt(p2, b);
  m_outer->m_trsf.SetTranslation(a, b);
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetTranslationPart(const double v[3]) {
  // Changes only the translation, whereas SetTranslation discards any rotation and scale.
  return With(ReadVec, v, [this](const gp_Vec& vec) { m_outer->m_trsf.SetTranslationPart(vec); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetScaleFactor(double factor) {
  m_outer->m_trsf.SetScaleFactor(factor);
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::SetValues(double a11, double a12, double a13, double a14, double a21, double a22,
                                          double a23, double a24, double a31, double a32, double a33, double a34) {
  // The fourth column is the translation. OCCT takes the scale as the cube root of the 3x3
  // determinant: 2 on the diagonal gives 8 and so a scale of 2. A zero determinant is refused with
  // an exception.
  m_outer->m_trsf.SetValues(a11, a12, a13, a14, a21, a22, a23, a24, a31, a32, a33, a34);
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::TranslationPart(WXVect* out) {
  return WriteXYZ(out, m_outer->m_trsf.TranslationPart());
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::GetRotation(IUnknown** out) {
  // Tested before the new wrapper is created, so this early return leaves no object behind.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  auto* rotation = new gp_QuaternionOI;
  rotation->Val() = m_outer->m_trsf.GetRotation();
  return HandOutAs<IRV_gp_Quaternion>(rotation, out);
}

// OCCT checks the indices (Standard_OutOfRange), after the out-pointer has been checked here.
HRESULT gp_TrsfOI::XRV_gp_Trsf::Value(int row, int col, double* out) {
  // Rows run from 1 to 3 and columns from 1 to 4; Value(1, 4) is the X translation.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = m_outer->m_trsf.Value(row, col);
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::Invert() {
  m_outer->m_trsf.Invert();
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::Multiply(IRV_gp_Trsf* t) {
  // The operand is applied first and the present transformation after it, so the order of calls
  // matters.
  return With(ReadTrsf, t, [this](const gp_Trsf& other) { m_outer->m_trsf.Multiply(other); });
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::Transforms(double* x, double* y, double* z) {
  // The three coordinates change together, so one missing pointer refuses the call with the other
  // two untouched.
  if (!x || !y || !z) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_trsf.Transforms(*x, *y, *z);
  return S_OK;
}

HRESULT gp_TrsfOI::XRV_gp_Trsf::Transforms2(WXVect* coord) {
  if (!coord) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec v;
  MatrOCCAdaptor::CopyVectorTo(*coord, v);
  // The move to gp_XYZ makes the translation count, which transforming a gp_Vec would leave out:
  // under a shift by (1, 0, 0), the input (2, 0, 0) comes back as (3, 0, 0).
  gp_XYZ xyz = v.XYZ();
  m_outer->m_trsf.Transforms(xyz);
  MatrOCCAdaptor::Copy(*coord, xyz);
  return S_OK;
}

}  // namespace QV
