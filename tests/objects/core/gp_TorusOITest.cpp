// The torus value wrapper: its default value and its own mirror IRV_gp_Torus, the coefficients
// into a real array object among them. The parts it shares with the other forms are tested in
// GpFormsTest.cpp, its QueryInterface order and counting in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <ElSLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>

#include "host/linalg/FrameOI.h"
#include "interfaces/IRV_TColStd_Array1.h"
#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/TColStd_Array1OfIntegerOI.h"
#include "objects/core/TColStd_Array1OfRealOI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_TorusOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using QV::gp_TorusOI;

// The exponents of x, y and z of the 35 terms of gp_Torus::Coefficients, in their order.
constexpr int kTerms[35][3] = {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}, {3, 1, 0}, {3, 0, 1}, {1, 3, 0}, {0, 3, 1},
                               {1, 0, 3}, {0, 1, 3}, {2, 2, 0}, {2, 0, 2}, {0, 2, 2}, {2, 1, 1}, {1, 2, 1},
                               {1, 1, 2}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0},
                               {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2},
                               {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};

// The quartic of the coefficients from index `lower` on, at p.
double Quartic(const NCollection_Array1<double>& c, int lower, const gp_Pnt& p) {
  double sum = 0;
  for (int i = 0; i < 35; ++i)
    sum += c(lower + i) * std::pow(p.X(), kTerms[i][0]) * std::pow(p.Y(), kTerms[i][1]) * std::pow(p.Z(), kTerms[i][2]);
  return sum;
}

// A new array object of class OI with the bounds, handed out as IRV_TColStd_Array1.
template <class OI>
ComPtr<IRV_TColStd_Array1> ArrayOf(int lower, int upper) {
  ComPtr<IRV_TColStd_Array1> a = HandOutAs<IRV_TColStd_Array1>(new OI);
  EXPECT_EQ(a->Create(lower, upper), S_OK);
  return a;
}

}  // namespace

TEST(gp_TorusOI_Made, TheDefaultTorusHasRadii3And1) {
  auto* oi = new gp_TorusOI;
  EXPECT_EQ(oi->GetRefCount(), 0);
  ComPtr<IRV_gp_Torus> t = HandOutAs<IRV_gp_Torus>(oi);
  double major = 0, minor = 0, area = 0, volume = 0;
  EXPECT_EQ(t->MajorRadius(&major), S_OK);
  EXPECT_EQ(t->MinorRadius(&minor), S_OK);
  EXPECT_EQ(t->Area(&area), S_OK);
  EXPECT_EQ(t->Volume(&volume), S_OK);
  EXPECT_EQ(major, 3.0);
  EXPECT_EQ(minor, 1.0);
  EXPECT_DOUBLE_EQ(area, 12 * M_PI * M_PI);
  EXPECT_DOUBLE_EQ(volume, 6 * M_PI * M_PI);
  EXPECT_TRUE(oi->Val().Location().IsEqual(gp_Pnt(0, 0, 0), 0));
  EXPECT_TRUE(oi->Val().Axis().Direction().IsEqual(gp_Dir(0, 0, -1), 0));
  EXPECT_TRUE(oi->Val().Position().XDirection().IsEqual(gp_Dir(1, 0, 0), 0));
  for (HRESULT hr : {t->MajorRadius(nullptr), t->MinorRadius(nullptr), t->Area(nullptr), t->Volume(nullptr)})
    EXPECT_EQ(hr, S_OK);
}

TEST(gp_TorusOI_Mirror, InitSettersAndOcctsErrors) {
  auto* oi = new gp_TorusOI;
  ComPtr<IRV_gp_Torus> t = HandOutAs<IRV_gp_Torus>(oi);
  const gp_Ax3 placed(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const ComPtr<IRV_gp_Ax3> system = Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(placed);
  EXPECT_EQ(t->Init(system.Get(), 5, 2), S_OK);
  EXPECT_EQ(t->SetMajorRadius(6), S_OK);
  EXPECT_EQ(t->SetMinorRadius(1.5), S_OK);
  // OCCT refuses negative radii, and setters that let the minor radius reach the major one.
  EXPECT_THROW(t->Init(system.Get(), 5, -1), Standard_ConstructionError);
  EXPECT_THROW(t->SetMinorRadius(6), Standard_ConstructionError);
  EXPECT_THROW(t->SetMajorRadius(1), Standard_ConstructionError);
  EXPECT_THROW(t->SetMinorRadius(-1), Standard_ConstructionError);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(t->Init(gpv::As<IRV_gp_Ax3>(b), 5, 2), b.answer);
  }
  EXPECT_EQ(oi->Val().MajorRadius(), 6);
  EXPECT_EQ(oi->Val().MinorRadius(), 1.5);
  EXPECT_TRUE(oi->Val().Location().IsEqual(placed.Location(), 0));
}

TEST(gp_TorusOI_Coefficients, IntoARealArrayFromItsLowerBound) {
  auto* oi = new gp_TorusOI;
  oi->Val() = gp_Torus(gp_Ax3(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0)), 4, 1.5);
  ComPtr<IRV_gp_Torus> t = HandOutAs<IRV_gp_Torus>(oi);
  for (int lower : {1, 5}) {
    SCOPED_TRACE(lower);
    ComPtr<IRV_TColStd_Array1> array = ArrayOf<QV::TColStd_Array1OfRealOI>(lower, lower + 34);
    ASSERT_EQ(t->Coefficients(array.Get()), S_OK);
    const NCollection_Array1<double>& c = *QV::TColStd_Array1OfRealOI::GetInverse(array.Get())->Val();
    for (double u : {0.0, 1.0, 3.5})
      for (double v : {0.3, 2.0, 5.0})
        EXPECT_NEAR(Quartic(c, lower, ElSLib::Value(u, v, oi->Val())), 0, 1e-8) << u << ", " << v;
    EXPECT_GT(std::abs(Quartic(c, lower, oi->Val().Location())), 1);
  }

  // Fewer than 35 elements: OCCT's error.
  ComPtr<IRV_TColStd_Array1> shorter = ArrayOf<QV::TColStd_Array1OfRealOI>(1, 34);
  EXPECT_THROW(t->Coefficients(shorter.Get()), Standard_DimensionError);
}

TEST(gp_TorusOI_Coefficients, OnlyARealArrayWithElementsTakesThem) {
  ComPtr<IRV_gp_Torus> t = HandOutAs<IRV_gp_Torus>(new gp_TorusOI);
  ComPtr<IRV_TColStd_Array1> integers = ArrayOf<QV::TColStd_Array1OfIntegerOI>(1, 35);
  ComPtr<IRV_TColStd_Array1> none = HandOutAs<IRV_TColStd_Array1>(new QV::TColStd_Array1OfRealOI);
  ComPtr<IUnknown> frame = HandOutAs<IUnknown>(new QV::FrameOI(1));
  EXPECT_EQ(t->Coefficients(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->Coefficients(integers.Get()), E_UNEXPECTED);
  EXPECT_EQ(t->Coefficients(reinterpret_cast<IRV_TColStd_Array1*>(frame.Get())), E_UNEXPECTED);
  EXPECT_EQ(t->Coefficients(none.Get()), ERROR_INVALID_STATE);
}
