#pragma once
// What the 2D gp value wrappers share: reading the pairs of doubles that points and vectors arrive
// as, writing 2D results into a QV2D, reading the value behind an interface argument, and handing
// out a new wrapper that holds a result value.
//
// Statuses, as the whole gp family answers them: a null pair or argument DISP_E_PARAMNOTOPTIONAL,
// an interface argument that is not a wrapper of the expected class E_UNEXPECTED; OCCT's
// exceptions (a zero pair made a direction, an index out of range) pass to the caller.
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_GTrsf2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Mat2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>

#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "objects/core/GpArguments.h"
#include "objects/core/Wrapper.h"
#include "platform/com/Export.h"

namespace QV {

// A pair (x, y) as an OCCT point, vector, coordinate or direction (normalised; OCCT raises
// Standard_ConstructionError for a zero pair). The pair must not be null.
QV_API gp_Pnt2d PairToPnt2d(const double* pair);
QV_API gp_Vec2d PairToVec2d(const double* pair);
QV_API gp_XY PairToXY(const double* pair);
QV_API gp_Dir2d PairToDir2d(const double* pair);

// Writes a 2D result; a null out answers S_OK with nothing written.
QV_API HRESULT WritePoint2D(QV2D* out, const gp_XY& value);
inline HRESULT WritePoint2D(QV2D* out, const gp_Pnt2d& value) { return WritePoint2D(out, value.XY()); }
inline HRESULT WritePoint2D(QV2D* out, const gp_Dir2d& value) { return WritePoint2D(out, value.XY()); }

// Writes a scalar result into a required out-pointer: null DISP_E_PARAMNOTOPTIONAL.
template <class T>
HRESULT WriteRequired(T* out, T value) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = value;
  return S_OK;
}

// OCCT's own checks of gp_Mat2d, which the gp package compiles out of its non-debug build
// (gp_Mat2d.cxx defines No_Standard_OutOfRange and No_Standard_ConstructionError unless
// OCCT_DEBUG): without them a row or column index other than 1 reaches row or column 2, and the
// inverse of a singular matrix is made of infinities. These raise what OCCT raises in its debug
// build, with its texts: Standard_OutOfRange unless index is 1 or 2; Standard_ConstructionError
// when the matrix has no inverse (|determinant| <= gp::Resolution()).
QV_API void RequireIndex12(int index, const char* message);
QV_API void RequireInvertible(const gp_Mat2d& m);

// The value of the wrapper behind an interface argument, copied into out: null p
// DISP_E_PARAMNOTOPTIONAL; p not a wrapper of the interface's class E_UNEXPECTED (out unchanged).
// Each overload is defined with its class, on ReadValueOf (GpArguments.h).
QV_API HRESULT ReadAx2d(IRV_gp_Ax2d* p, gp_Ax2d& out);
QV_API HRESULT ReadAx22d(IRV_gp_Ax22d* p, gp_Ax22d& out);
QV_API HRESULT ReadLin2d(IRV_gp_Lin2d* p, gp_Lin2d& out);
QV_API HRESULT ReadMat2d(IRV_gp_Mat2d* p, gp_Mat2d& out);
QV_API HRESULT ReadTrsf2d(IRV_gp_Trsf2d* p, gp_Trsf2d& out);
QV_API HRESULT ReadGTrsf2d(IRV_gp_GTrsf2d* p, gp_GTrsf2d& out);

// A new Obj holding the value that make() gives, handed out for interface I. A null out answers
// S_OK and neither calls make nor makes anything; otherwise the answer is S_OK whatever the
// hand-out answers. OCCT's exceptions from make pass to the caller before anything is made.
template <class I, class Obj, class Make>
HRESULT HandOutValue(IUnknown** out, Make&& make) {
  if (!out) return S_OK;
  auto value = make();
  auto* fresh = new Obj;
  fresh->Val() = value;
  HandOutAs<I>(fresh, out);
  return S_OK;
}

}  // namespace QV
