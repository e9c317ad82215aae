/*
 * Checks raw triples and interface arguments and copies them into OCCT values, reporting failure
 * by status. Most interface readers accept one wrapper class through ReadValueOf; ReadAx2 does its
 * own lookup because two classes qualify.
 */
#include "objects/core/GpArguments.h"

#include "interfaces/IRV_gp_Ax1.h"
#include "interfaces/IRV_gp_Ax2.h"
#include "interfaces/IRV_gp_Ax3.h"
#include "interfaces/IRV_gp_Quaternion.h"
#include "interfaces/IRV_gp_Trsf.h"
#include "objects/core/Wrapper.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_QuaternionOI.h"
#include "objects/core/gp_TrsfOI.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT ReadPnt(const double* triple, gp_Pnt& out) {
  if (!triple) return DISP_E_PARAMNOTOPTIONAL;
  out.SetCoord(triple[0], triple[1], triple[2]);
  return S_OK;
}

HRESULT ReadVec(const double* triple, gp_Vec& out) {
  if (!triple) return DISP_E_PARAMNOTOPTIONAL;
  out.SetCoord(triple[0], triple[1], triple[2]);
  return S_OK;
}

HRESULT ReadDir(const double* triple, gp_Dir& out) {
  if (!triple) return DISP_E_PARAMNOTOPTIONAL;
  // The constructor normalises, so (0, 3, 4) becomes (0, 0.6, 0.8); it throws before the
  // assignment, leaving out as it was.
  out = gp_Dir(triple[0], triple[1], triple[2]);
  return S_OK;
}

HRESULT ReadAx1(IRV_gp_Ax1* arg, gp_Ax1& out) { return ReadValueOf<gp_Ax1OI>(arg, out); }

HRESULT ReadAx2(IRV_gp_Ax2* arg, gp_Ax2& out) {
  if (!arg) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  // Cast only to the common base, since the class is not yet known; keep must outlive the reads of
  // obj below. A null obj fails both casts and ends in E_UNEXPECTED.
  RefObj* obj = ImplCast<RefObj>(arg, IID_IRV_gp_Ax2, keep);
  if (auto* ax2 = dynamic_cast<gp_Ax2OI*>(obj)) {
    out = ax2->Val();
    return S_OK;
  }
  if (auto* ax3 = dynamic_cast<gp_Ax3OI*>(obj)) {
    // A left-handed X (1, 0, 0), Y (0, 1, 0), main (0, 0, -1) is read with main (0, 0, 1), X and Y
    // unchanged.
    out = ax3->Val().Ax2();
    return S_OK;
  }
  return E_UNEXPECTED;
}

HRESULT ReadAx3(IRV_gp_Ax3* arg, gp_Ax3& out) { return ReadValueOf<gp_Ax3OI>(arg, out); }

HRESULT ReadTrsf(IRV_gp_Trsf* arg, gp_Trsf& out) { return ReadValueOf<gp_TrsfOI>(arg, out); }

HRESULT ReadQuaternion(IRV_gp_Quaternion* arg, gp_Quaternion& out) { return ReadValueOf<gp_QuaternionOI>(arg, out); }

HRESULT WriteXYZ(WXVect* out, const gp_XYZ& v, HRESULT nullAnswer) {
  if (!out) return nullAnswer;
  MatrOCCAdaptor::Copy(*out, v);
  return S_OK;
}

}  // namespace QV
