#pragma once
// Shared by the tests of the gp value wrappers: objects made on a given value and held through one
// of their interfaces, the value behind an interface, and an impostor that answers every gp
// interface without being a gp value.
#include <vector>

#include <gtest/gtest.h>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_XYZ.hxx>

#include "host/linalg/FrameOI.h"
#include "interfaces/IRV_gp_Ax1.h"
#include "interfaces/IRV_gp_Ax2.h"
#include "interfaces/IRV_gp_Ax3.h"
#include "interfaces/IRV_gp_Quaternion.h"
#include "interfaces/IRV_gp_Trsf.h"
#include "objects/core/Wrapper.h"

namespace gpv {

// A new OI holding value, handed out as I.
template <class I, class OI, class V>
ComPtr<I> Holding(const V& value) {
  auto* obj = new OI;
  obj->Val() = value;
  return HandOutAs<I>(obj);
}

// The value of the OI behind p.
template <class OI>
auto& ValueOf(IUnknown* p) {
  OI* obj = OI::GetInverse(p);
  EXPECT_NE(obj, nullptr);
  return obj->Val();
}

inline gp_XYZ XYZ(const WXVect& v) { return gp_XYZ(v.x, v.y, v.z); }

inline ::testing::AssertionResult Near(const gp_XYZ& got, const gp_XYZ& want, double tol = 1e-12) {
  if (got.IsEqual(want, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.X() << ", " << got.Y() << ", " << got.Z() << ") is not ("
                                       << want.X() << ", " << want.Y() << ", " << want.Z() << ")";
}

// Answers every gp interface, and the implementation pointer with itself, but holds no gp value:
// an argument of the wrong class that only the class check can tell apart.
class ImpostorOI : public QV::WrapperObj {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    static const QiTable<ImpostorOI> table{
        QiPart<&ImpostorOI::m_ax1>(IID_IRV_gp_Ax1),
        QiPart<&ImpostorOI::m_ax1>(IID_IUnknown),
        QiPart<&ImpostorOI::m_ax2>(IID_IRV_gp_Ax2),
        QiPart<&ImpostorOI::m_ax3>(IID_IRV_gp_Ax3),
        QiPart<&ImpostorOI::m_trsf>(IID_IRV_gp_Trsf),
        QiPart<&ImpostorOI::m_quaternion>(IID_IRV_gp_Quaternion),
        QV::QiSelf(),
    };
    return table.Query(this, iid, out);
  }
  IRV_gp_Ax1Stubs<ImpostorOI> m_ax1{this};
  IRV_gp_Ax2Stubs<ImpostorOI> m_ax2{this};
  IRV_gp_Ax3Stubs<ImpostorOI> m_ax3{this};
  IRV_gp_TrsfStubs<ImpostorOI> m_trsf{this};
  IRV_gp_QuaternionStubs<ImpostorOI> m_quaternion{this};
};

// The arguments that are not what an interface argument must be, each with its answer: null, a
// host frame object (its pointer passed under the wrong type, as a binary client can; it answers
// the implementation-pointer identifier with its Frame), and the impostor.
struct BadArgument {
  const char* what;
  IUnknown* arg;
  HRESULT answer;
};

class BadArguments {
 public:
  BadArguments()
      : m_frame(HandOutAs<IUnknown>(new QV::FrameOI(1))),
        m_impostor(HandOutAs<IUnknown>(new ImpostorOI)),
        m_all{{"null", nullptr, DISP_E_PARAMNOTOPTIONAL},
              {"a host frame", m_frame.Get(), E_UNEXPECTED},
              {"an impostor", m_impostor.Get(), E_UNEXPECTED}} {}
  const std::vector<BadArgument>& All() const { return m_all; }

 private:
  ComPtr<IUnknown> m_frame;
  ComPtr<IUnknown> m_impostor;
  std::vector<BadArgument> m_all;
};

// The interface pointer I* that an argument is passed as, whatever it is.
template <class I>
I* As(IUnknown* p) {
  return reinterpret_cast<I*>(p);
}
template <class I>
I* As(const BadArgument& b) {
  return As<I>(b.arg);
}

// The same axis, within 1e-12.
inline bool SameAxis(const gp_Ax1& a, const gp_Ax1& b) {
  return a.Location().IsEqual(b.Location(), 1e-12) && a.Direction().IsEqual(b.Direction(), 1e-12);
}

// The same coordinate system, within 1e-12.
inline bool SameSystem(const gp_Ax2& a, const gp_Ax2& b) {
  return a.Location().IsEqual(b.Location(), 1e-12) && a.Direction().IsEqual(b.Direction(), 1e-12) &&
         a.XDirection().IsEqual(b.XDirection(), 1e-12) && a.YDirection().IsEqual(b.YDirection(), 1e-12);
}

}  // namespace gpv
