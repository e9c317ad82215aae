/*
 * Holds a transformation and answers the gp mirror interfaces around it, refusing every attempt to
 * move it through them. Frame identifiers are served by NewFrame, which creates a separate object
 * from the held transformation. Copy and Assign are the working operations of the standard part.
 */
#include "objects/core/gp_ObjectOrientedOI.h"

#include "objects/core/GpArguments.h"

namespace QV {

namespace {

// Never succeeds: a null argument is named as missing, any other gets E_NOTIMPL. Taking const
// void* lets it serve interface pointers and arrays alike.
HRESULT RefuseNull(const void* arg) { return arg ? E_NOTIMPL : DISP_E_PARAMNOTOPTIONAL; }

}  // namespace

// A placement at (5, 0, 0) with the standard directions gives a pure translation by (5, 0, 0).
gp_ObjectOrientedOI::gp_ObjectOrientedOI(const gp_Ax3& placement) { m_trsf.SetDisplacement(gp_Ax3(), placement); }

HRESULT gp_ObjectOrientedOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_ObjectOrientedOI> table{
      QiPart<&gp_ObjectOrientedOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_ObjectOrientedOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiSelf(),
      QiPart<&gp_ObjectOrientedOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_ObjectOrientedOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiTearOff(IID_IFrame_QV2, &NewFrame),
      QiTearOff(IID_IFrame, &NewFrame),
      QiTearOff(IID_IFrame_QV4, &NewFrame),
      QiTearOff(IID_IFrame_QV5, &NewFrame),
  };
  return table.Query(this, iid, out);
}

HRESULT gp_ObjectOrientedOI::NewFrame(gp_ObjectOrientedOI* self, REFIID iid, void** out) {
  return HandOutTrsfFrame(self->m_trsf, iid, out);
}

HRESULT gp_ObjectOrientedOI::XRV_Standard_Object::Copy(IUnknown** out) {
  return HandOutCopy(out, [this] { return new gp_ObjectOrientedOI(m_outer->m_trsf); });
}

HRESULT gp_ObjectOrientedOI::XRV_Standard_Object::Assign(IUnknown* other) {
  // The class has no mirror interface of its own, so the source is sought through
  // IRV_Standard_Object.
  return ReadValueOf<gp_ObjectOrientedOI, IRV_Standard_Object>(other, m_outer->m_trsf);
}

HRESULT gp_ObjectOrientedOI::XRV_gp_Object::SetAxis(IRV_gp_Ax1* axis) { return RefuseNull(axis); }

HRESULT gp_ObjectOrientedOI::XRV_gp_Transformation::Translate(const double v[3]) { return RefuseNull(v); }

HRESULT gp_ObjectOrientedOI::XRV_gp_Transformation::Scale(const double centre[3], double) { return RefuseNull(centre); }

HRESULT gp_ObjectOrientedOI::XRV_gp_Transformation::Transform(IRV_gp_Trsf* trsf) { return RefuseNull(trsf); }

}  // namespace QV
