#pragma once
// How the gp value wrappers read their arguments and write their results. Triples (three doubles
// by pointer) become OCCT points, vectors and directions; an interface argument that names another
// gp value gives that object's value; points and directions go out into WXVect records.
//
// A null pointer answers DISP_E_PARAMNOTOPTIONAL. An interface argument is read only after it has
// answered its own interface and the object behind that answer has proved to be of the class the
// interface stands for; any other object is foreign and answers E_UNEXPECTED. Nothing is written
// into `out` unless the answer is S_OK.
#include <type_traits>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

#include "host/linalg/XYZRecord.h"
#include "objects/core/Wrapper.h"
#include "platform/com/Export.h"
#include "platform/com/Status.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax2;
struct IRV_gp_Ax3;
struct IRV_gp_Trsf;
struct IRV_gp_Quaternion;

namespace QV {

// The object of class Obj behind an interface argument p, once p has answered interface I, given to
// use(obj) while p's answer is held: a null p answers DISP_E_PARAMNOTOPTIONAL, any other object
// E_UNEXPECTED without calling use. The answer is then S_OK, or use's own when it gives one.
template <class Obj, class I, class Use>
HRESULT WithObjectBehind(IUnknown* p, Use&& use) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  ComPtr<IUnknown> keep;
  Obj* obj = ImplCast<Obj>(p, IidOf<I>(), keep);
  if (!obj) return E_UNEXPECTED;
  if constexpr (std::is_void_v<decltype(use(*obj))>) {
    use(*obj);
    return S_OK;
  } else {
    return use(*obj);
  }
}

// The value (Val()) of the Obj behind p, copied into out; out is unchanged unless the answer is
// S_OK. I is the interface p is passed as, or is named where p comes as IUnknown.
template <class Obj, class I, class V>
HRESULT ReadValueOf(IUnknown* p, V& out) {
  return WithObjectBehind<Obj, I>(p, [&](const Obj& obj) { out = obj.Val(); });
}
template <class Obj, class I, class V>
HRESULT ReadValueOf(I* p, V& out) {
  return ReadValueOf<Obj, I>(static_cast<IUnknown*>(p), out);
}

QV_API HRESULT ReadPnt(const double* triple, gp_Pnt& out);
QV_API HRESULT ReadVec(const double* triple, gp_Vec& out);
// Normalised: a zero triple raises OCCT's "gp_Dir() - input vector has zero norm".
QV_API HRESULT ReadDir(const double* triple, gp_Dir& out);

// The value of the gp_Ax1OI behind the argument.
QV_API HRESULT ReadAx1(IRV_gp_Ax1* arg, gp_Ax1& out);
// The value of the gp_Ax2OI behind the argument; a gp_Ax3OI gives its right-handed system
// (gp_Ax3::Ax2, the main direction reversed when the value is left-handed).
QV_API HRESULT ReadAx2(IRV_gp_Ax2* arg, gp_Ax2& out);
// The value of the gp_Ax3OI behind the argument (a gp_Ax2OI answers with a new one on its value).
QV_API HRESULT ReadAx3(IRV_gp_Ax3* arg, gp_Ax3& out);
QV_API HRESULT ReadTrsf(IRV_gp_Trsf* arg, gp_Trsf& out);
QV_API HRESULT ReadQuaternion(IRV_gp_Quaternion* arg, gp_Quaternion& out);

// Writes v into *out; a null out answers nullAnswer and writes nothing.
QV_API HRESULT WriteXYZ(WXVect* out, const gp_XYZ& v, HRESULT nullAnswer = DISP_E_PARAMNOTOPTIONAL);

// Reads arg with one of the readers above and calls use(value); a failed read is answered
// without calling use:
//
//   return With(ReadAx1, axis, [&](const gp_Ax1& a) { Val().Rotate(a, angle); });
template <class V, class A, class Arg, class Use>
HRESULT With(HRESULT (*read)(A, V&), Arg arg, Use&& use) {
  V value;
  const HRESULT hr = read(arg, value);
  if (hr == S_OK) use(static_cast<const V&>(value));
  return hr;
}

}  // namespace QV
