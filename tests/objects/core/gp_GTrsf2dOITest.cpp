// The general 2D affine transformation value wrapper: affinities and general maps shown by where
// they take points, its coefficients with OCCT's indices, the rigid transformation it may turn
// back into, and its composition, inversion and powers.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_TrsfForm.hxx>

#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_GTrsf2dOI.h"
#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax2dOI;
using QV::gp_GTrsf2dOI;
using QV::gp_Mat2dOI;
using QV::gp_Trsf2dOI;

// Where the transformation takes (x, y), through slot 26 (Transforms2).
gp_Pnt2d Image(IRV_gp_GTrsf2d* t, double x, double y) {
  // x and y are this function's own copies. The slot overwrites them in place, so the caller's
  // numbers survive and the same point can be sent again.
  EXPECT_EQ(CallSlot<HRESULT>(t, 26, &x, &y), S_OK);
  return gp_Pnt2d(x, y);
}

// The small tolerance leaves room for rounding, for instance in the rotation by M_PI / 2, whose
// cosine is not exactly zero as a double.
void ExpectPoint(const gp_Pnt2d& got, double x, double y) {
  EXPECT_NEAR(got.X(), x, 1e-14);
  EXPECT_NEAR(got.Y(), y, 1e-14);
}

// The affinity that doubles the distance to the X axis.
gp_GTrsf2d Stretch() {
  // A default gp_GTrsf2d is the identity. With ratio 2 about the X axis (x, y) goes to (x, 2y), so
  // (1, 1) lands on (1, 2), the value later tests use for an unchanged map.
  gp_GTrsf2d g;
  g.SetAffinity(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0);
  return g;
}

// Arguments come row by row: Matrix(2, 1, -1, 0) means x' = 2x + y and y' = -x.
gp_Mat2d Matrix(double a11, double a12, double a21, double a22) {
  gp_Mat2d m;
  m.SetRows(gp_XY(a11, a12), gp_XY(a21, a22));
  return m;
}

}  // namespace

// One object goes through every way of setting it, from the identity through an affinity, a matrix
// with translation and single parts back to the identity. Each step relies on the state left by
// the one before.
TEST(gp_GTrsf2dOI_Set, AffinitiesAndGeneralMaps) {
  ComPtr<IRV_gp_GTrsf2d> g = HandOutAs<IRV_gp_GTrsf2d>(new gp_GTrsf2dOI);
  // gp_Identity is 0 in OCCT's enumeration, so starting from 0 would hide a call that writes
  // nothing.
  int form = -1;
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 13, &form), S_OK);  // Form
  EXPECT_EQ(form, static_cast<int>(gp_Identity));
  ExpectPoint(Image(g.Get(), 2, 3), 2, 3);

  ComPtr<IRV_gp_Ax2d> axis = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)));
  // Only the distance to the axis is scaled: (5, 2) lies 1 above y = 1 and moves to 3 above it, to
  // (5, 4).
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 6, axis.Get(), 3.0), S_OK);  // SetAffinity about y = 1
  ASSERT_EQ(g->Form(&form), S_OK);
  EXPECT_EQ(form, static_cast<int>(gp_Other));
  ExpectPoint(Image(g.Get(), 5, 2), 5, 4);

  // x' = 2x + y + 1, y' = -x + 3.
  ComPtr<IRV_gp_Mat2d> m = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(2, 1, -1, 0));
  const double v[2] = {1, 3};
  // Point (1, 1) gives x' = 2 + 1 + 1 = 4 and y' = -1 + 3 = 2. The matrix is not symmetric, so
  // swapped rows and columns would give another point.
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 5, m.Get(), v), S_OK);  // Init3
  ExpectPoint(Image(g.Get(), 1, 1), 4, 2);
  QV2D xy{1, 1};
  // Transforms overwrites the point it is given, while Transformed below reads p and writes its
  // result to a separate out.
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 24, &xy), S_OK);  // Transforms
  EXPECT_EQ(xy.x, 4.0);
  EXPECT_EQ(xy.y, 2.0);
  const double p[2] = {0, 2};
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 25, p, &xy), S_OK);  // Transformed
  EXPECT_EQ(xy.x, 3.0);
  EXPECT_EQ(xy.y, 3.0);
  EXPECT_EQ(g->Transformed(p, nullptr), S_OK);
  // With both pointers null the answer is still S_OK, so the missing out is looked at before the
  // missing point. A missing point with a valid out is refused, as the table of bad operands
  // shows.
  EXPECT_EQ(g->Transformed(nullptr, nullptr), S_OK);

  // The parts, piece by piece.
  const double t[2] = {-4, 0};
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 8, t), S_OK);     // SetTranslationPart
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 14, &xy), S_OK);  // TranslationPart
  EXPECT_EQ(xy.x, -4.0);
  EXPECT_EQ(xy.y, 0.0);
  ComPtr<IRV_gp_Mat2d> shear = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(1, 1, 0, 1));
  // Replaces the matrix and keeps the translation (-4, 0): (1, 1) goes to (1 + 1 - 4, 1) = (-2,
  // 1).
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 10, shear.Get()), S_OK);  // SetVectorialPart
  ExpectPoint(Image(g.Get(), 1, 1), -2, 1);
  const int64_t live = QV::RefObj::LiveCount();
  IUnknown* part = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 15, &part), S_OK);  // VectorialPart
  // A reference into the handed-out matrix object, so both coefficients are read before part is
  // released.
  const gp_Mat2d& vectorial = ObjectBehind<gp_Mat2dOI, IRV_gp_Mat2d>(part)->Val();
  // Indices are row, then column. The shear has 1 at (1, 2) and 0 at (2, 1), so a transposed copy
  // would fail here.
  EXPECT_EQ(vectorial(1, 2), 1.0);
  EXPECT_EQ(vectorial(2, 1), 0.0);
  part->Release();
  EXPECT_EQ(g->VectorialPart(nullptr), S_OK);
  EXPECT_EQ(g->TranslationPart(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 3), S_OK);  // Init
  ExpectPoint(Image(g.Get(), 1, 1), 1, 1);
}

// The indices run over two rows and three columns, counted from 1, with the translation in column
// 3. The sign and the singularity are then steered through the coefficient at (2, 2).
TEST(gp_GTrsf2dOI_Set, CoefficientsByOcctsIndicesAndTheSignAndSingularity) {
  ComPtr<IRV_gp_GTrsf2d> g = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(Stretch());
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 7, 1, 3, 5.0), S_OK);  // SetValue: the X translation
  double v = 7;
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 16, 1, 3, &v), S_OK);  // Value
  EXPECT_EQ(v, 5.0);
  ASSERT_EQ(g->Value(2, 2, &v), S_OK);
  EXPECT_EQ(v, 2.0);
  // x = 1 + 5 and y = 2 * 1, so SetValue moved the map without disturbing the stretch.
  ExpectPoint(Image(g.Get(), 1, 1), 6, 2);
  v = 7;
  // Row 3 and column 4 are just past the end and row 0 just before the start. All three raise, and
  // neither v nor the map changes.
  EXPECT_THROW(g->Value(3, 1, &v), Standard_OutOfRange);
  EXPECT_THROW(g->Value(1, 4, &v), Standard_OutOfRange);
  EXPECT_THROW(g->SetValue(0, 1, 1.0), Standard_OutOfRange);
  EXPECT_EQ(v, 7);
  // Row 3 would raise if the index were looked at, so an answer without an exception shows the
  // order of the checks.
  EXPECT_EQ(g->Value(3, 1, nullptr), DISP_E_PARAMNOTOPTIONAL) << "the out-pointer is tested first";
  ExpectPoint(Image(g.Get(), 1, 1), 6, 2);

  VARIANT_BOOL b = 7;
  // The matrix is diagonal with 1 and 2, determinant 2. Setting the second entry to -2 makes the
  // determinant negative, setting it to 0 makes the map singular.
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 11, &b), S_OK);  // IsNegative
  EXPECT_EQ(b, 0);
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 12, &b), S_OK);  // IsSingular
  EXPECT_EQ(b, 0);
  ASSERT_EQ(g->SetValue(2, 2, -2.0), S_OK);
  ASSERT_EQ(g->IsNegative(&b), S_OK);
  EXPECT_EQ(b, 1);
  ASSERT_EQ(g->SetValue(2, 2, 0.0), S_OK);
  ASSERT_EQ(g->IsSingular(&b), S_OK);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(g->IsNegative(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(g->IsSingular(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(g->Form(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // These slots take up places in the interface but answer E_NOTIMPL, so they are called without
  // arguments.
  for (int slot = 28; slot <= 33; ++slot) EXPECT_EQ(CallSlot<HRESULT>(g.Get(), slot), E_NOTIMPL) << slot;
}

// Takes a rotation into the general form and out again, then shows that a stretch, which does not
// keep distances, cannot be read back as a gp_Trsf2d.
TEST(gp_GTrsf2dOI_Trsf2d, ARigidTransformationGoesBothWaysAndAnAffinityRaises) {
  gp_Trsf2d turn;
  // A quarter turn about (1, 1): the point (2, 1) sits at offset (1, 0), which turns into (0, 1),
  // so it lands on (1, 2).
  turn.SetRotation(gp_Pnt2d(1, 1), M_PI / 2);
  ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(turn);
  ComPtr<IRV_gp_GTrsf2d> g = HandOutAs<IRV_gp_GTrsf2d>(new gp_GTrsf2dOI);
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 4, t.Get()), S_OK);  // Init2
  ExpectPoint(Image(g.Get(), 2, 1), 1, 2);

  const int64_t live = QV::RefObj::LiveCount();
  IUnknown* back = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 27, &back), S_OK);  // Trsf2d
  gp_Trsf2dOI* rigid = ObjectBehind<gp_Trsf2dOI, IRV_gp_Trsf2d>(back);
  ASSERT_NE(rigid, nullptr);
  // An object's interfaces may have different addresses, so comparing the pointers checks that the
  // out can be used directly as IRV_gp_Trsf2d.
  EXPECT_EQ(back, QueryAs<IRV_gp_Trsf2d>(back).Get()) << "handed out as the transformation mirror";
  gp_XY p(2, 1);
  rigid->Val().Transforms(p);
  EXPECT_NEAR(p.X(), 1.0, 1e-14);
  EXPECT_NEAR(p.Y(), 2.0, 1e-14);
  back->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  ASSERT_EQ(CallSlot<HRESULT>(g.Get(), 9, t.Get()), S_OK);  // SetTrsf2d
  ExpectPoint(Image(g.Get(), 2, 1), 1, 2);

  ComPtr<IRV_gp_GTrsf2d> stretch = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(Stretch());
  // A new baseline is needed, since the stretch wrapper made above raised the count.
  const int64_t withStretch = QV::RefObj::LiveCount();
  back = nullptr;
  // The exception has to come before anything is handed out: back stays null and the count stays
  // level, so no half-made object remains.
  EXPECT_THROW(stretch->Trsf2d(&back), Standard_ConstructionError);
  EXPECT_EQ(back, nullptr);
  EXPECT_EQ(stretch->Trsf2d(nullptr), S_OK) << "nothing is converted for a null out";
  EXPECT_EQ(QV::RefObj::LiveCount(), withStretch);
}

// Each case checks the form that makes a new object and the one that works in place against the
// same expected point.
TEST(gp_GTrsf2dOI_Combine, CompositionInversionAndPowers) {
  // this: the stretch of y by 2; other: the shift by (0, 1).
  gp_GTrsf2d shift;
  shift.SetTranslationPart(gp_XY(0, 1));
  ComPtr<IRV_gp_GTrsf2d> other = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(shift);
  IRV_gp_GTrsf2d* o = other.Get();
  // Both calls receive the map as an argument instead of capturing it, so every case can run on a
  // fresh object.
  struct Case {
    const char* what;
    std::function<HRESULT(IRV_gp_GTrsf2d*)> inPlace;
    std::function<HRESULT(IRV_gp_GTrsf2d*, IUnknown**)> made;  // null for no -ed form
    gp_Pnt2d imageOf11;                                        // where the result takes (1, 1)
  };
  // Traced for (1, 1): Multiply shifts to (1, 2), then stretches to (1, 4); PreMultiply stretches
  // to (1, 2), then shifts to (1, 3). Power 3 scales y by 2^3 = 8 and Power -2 by 1/4.
  const Case cases[] = {
      {"Multiply: the other first, then this", [&](IRV_gp_GTrsf2d* g) { return CallSlot<HRESULT>(g, 19, o); },
       [&](IRV_gp_GTrsf2d* g, IUnknown** out) { return CallSlot<HRESULT>(g, 20, o, out); }, gp_Pnt2d(1, 4)},
      {"PreMultiply: this first, then the other", [&](IRV_gp_GTrsf2d* g) { return CallSlot<HRESULT>(g, 21, o); },
       nullptr, gp_Pnt2d(1, 3)},
      {"Invert", [](IRV_gp_GTrsf2d* g) { return CallSlot<HRESULT>(g, 17); },
       [](IRV_gp_GTrsf2d* g, IUnknown** out) { return CallSlot<HRESULT>(g, 18, out); }, gp_Pnt2d(1, 0.5)},
      {"Power 3", [](IRV_gp_GTrsf2d* g) { return CallSlot<HRESULT>(g, 22, 3); },
       [](IRV_gp_GTrsf2d* g, IUnknown** out) { return CallSlot<HRESULT>(g, 23, 3, out); }, gp_Pnt2d(1, 8)},
      {"Power -2", [](IRV_gp_GTrsf2d* g) { return g->Power(-2); },
       [](IRV_gp_GTrsf2d* g, IUnknown** out) { return g->Powered(-2, out); }, gp_Pnt2d(1, 0.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IRV_gp_GTrsf2d> g = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(Stretch());
    // A std::function built from nullptr is empty and tests false, which skips this part for
    // PreMultiply.
    if (c.made) {
      const int64_t live = QV::RefObj::LiveCount();
      IUnknown* made = nullptr;
      ASSERT_EQ(c.made(g.Get(), &made), S_OK);
      // QueryAs takes a reference of its own, so the raw one can go at once; from then on result
      // alone keeps the new object alive.
      ComPtr<IRV_gp_GTrsf2d> result = QueryAs<IRV_gp_GTrsf2d>(made);
      made->Release();
      ASSERT_TRUE(result);
      ExpectPoint(Image(result.Get(), 1, 1), c.imageOf11.X(), c.imageOf11.Y());
      ExpectPoint(Image(g.Get(), 1, 1), 1, 2);  // the held one stays
      // The result must be let go before the live count is compared, or it would be counted as
      // left over.
      result.Reset();
      EXPECT_EQ(c.made(g.Get(), nullptr), S_OK);
      EXPECT_EQ(QV::RefObj::LiveCount(), live);
    }
    // Comes last because it changes g, while the checks above need the original stretch.
    ASSERT_EQ(c.inPlace(g.Get()), S_OK);
    ExpectPoint(Image(g.Get(), 1, 1), c.imageOf11.X(), c.imageOf11.Y());
  }
}

// The first half drives the four ways to an inverse with a map that has none; the second passes
// null or foreign operands to a sound map.
TEST(gp_GTrsf2dOI_Combine, ASingularMapDoesNotInvertAndBadOperandsChangeNothing) {
  // The projection onto the X axis: no inverse. OCCT's error, as for the matrix, and no
  // infinities in the held value.
  gp_GTrsf2d flat;
  // Ratio 0 sends (x, y) to (x, 0), so the matrix has determinant 0.
  flat.SetAffinity(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0);
  ComPtr<IRV_gp_GTrsf2d> g = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(flat);
  IUnknown* made = nullptr;
  // A negative power needs the inverse first, so Power(-1) and Powered(-3) have to fail with the
  // same error as Invert and Inverted.
  const std::function<void()> inversions[] = {
      [&] { g->Invert(); },
      [&] { g->Inverted(&made); },
      [&] { g->Power(-1); },
      [&] { g->Powered(-3, &made); },
  };
  for (const auto& invert : inversions) {
    // A plain try block is used because the message is compared as well as the type. An exception
    // of another type is not caught here and fails the test.
    try {
      invert();
      ADD_FAILURE() << "no error";
    } catch (const Standard_ConstructionError& e) {
      EXPECT_STREQ(e.GetMessageString(), "gp_Mat2d::Invert() - matrix has zero determinant");
    }
  }
  EXPECT_EQ(made, nullptr);
  // The projection still takes (3, 3) to (3, 0), so the failed in-place Invert and Power left the
  // held map alone.
  ExpectPoint(Image(g.Get(), 3, 3), 3, 0);

  ComPtr<IRV_gp_GTrsf2d> s = gpv::Holding<IRV_gp_GTrsf2d, gp_GTrsf2dOI>(Stretch());
  ComPtr<IRV_gp_Mat2d> matrix = HandOutAs<IRV_gp_Mat2d>(new gp_Mat2dOI);
  ComPtr<IRV_gp_Trsf2d> trsf = HandOutAs<IRV_gp_Trsf2d>(new gp_Trsf2dOI);
  // A rigid transformation would make sense as a factor, yet Multiply accepts only the general
  // transformation's own mirror and answers E_UNEXPECTED.
  auto* notAGTrsf = reinterpret_cast<IRV_gp_GTrsf2d*>(trsf.Get());
  auto* notATrsf = reinterpret_cast<IRV_gp_Trsf2d*>(matrix.Get());
  auto* notAMatrix = reinterpret_cast<IRV_gp_Mat2d*>(trsf.Get());
  auto* notAnAxis = reinterpret_cast<IRV_gp_Ax2d*>(matrix.Get());
  const double v[2] = {1, 1};
  double x = 1;
  QV2D xy{1, 1};
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT answer;
  };
  // Init3 is tried with a valid matrix and no translation: it has to refuse before storing the
  // matrix, or the image checked in the loop would change.
  const Case cases[] = {
      {"Multiply by a rigid transformation's mirror", [&] { return s->Multiply(notAGTrsf); }, E_UNEXPECTED},
      {"Multiplied by nothing", [&] { return s->Multiplied(nullptr, &made); }, DISP_E_PARAMNOTOPTIONAL},
      {"PreMultiply by nothing", [&] { return s->PreMultiply(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init2 with a matrix", [&] { return s->Init2(notATrsf); }, E_UNEXPECTED},
      {"SetTrsf2d with nothing", [&] { return s->SetTrsf2d(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init3 with a transformation", [&] { return s->Init3(notAMatrix, v); }, E_UNEXPECTED},
      {"Init3 without a translation", [&] { return s->Init3(matrix.Get(), nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetVectorialPart with nothing", [&] { return s->SetVectorialPart(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetAffinity about a matrix", [&] { return s->SetAffinity(notAnAxis, 2.0); }, E_UNEXPECTED},
      {"SetTranslationPart of nothing", [&] { return s->SetTranslationPart(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Transforms of nothing", [&] { return s->Transforms(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Transformed of no point", [&] { return s->Transformed(nullptr, &xy); }, DISP_E_PARAMNOTOPTIONAL},
      {"Transforms2 without x", [&] { return s->Transforms2(nullptr, &x); }, DISP_E_PARAMNOTOPTIONAL},
  };
  // All cases share s, so its image of (1, 1) is taken again after each call to catch an operand
  // that was applied in part before the refusal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    made = nullptr;
    EXPECT_EQ(c.call(), c.answer);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(xy.x, 1);
    ExpectPoint(Image(s.Get(), 1, 1), 1, 2);
  }
}
