// The 2D transformation value wrapper: each kind of transformation it is set to, shown by where it
// takes points; its parts and coefficients with OCCT's indices; and its composition, inversion and
// powers in place and as new objects.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <gp_TrsfForm.hxx>

#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "objects/core/gp_TrsfOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax2dOI;
using QV::gp_Mat2dOI;
using QV::gp_Trsf2dOI;

// Hands out a new 2D axis wrapper through the point (px, py) along (dx, dy); the direction must
// not be zero, as gp_Dir2d normalizes it.
ComPtr<IRV_gp_Ax2d> Axis(double px, double py, double dx, double dy) {
  return gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(px, py), gp_Dir2d(dx, dy)));
}

// Where the transformation takes (x, y), through slot 30 (Transforms).
gp_Pnt2d Image(IRV_gp_Trsf2d* t, double x, double y) {
  // x and y are this function's own copies. The slot gets their addresses and overwrites them, so
  // they hold the image afterwards.
  EXPECT_EQ(CallSlot<HRESULT>(t, 30, &x, &y), S_OK);
  return gp_Pnt2d(x, y);
}

// The coordinates in these tests are a few units at most, so 1e-14 leaves room only for the
// rounding of the sines and cosines.
void ExpectPoint(const gp_Pnt2d& got, double x, double y) {
  EXPECT_NEAR(got.X(), x, 1e-14);
  EXPECT_NEAR(got.Y(), y, 1e-14);
}

// Rotation by a quarter turn about the origin.
gp_Trsf2d QuarterTurn() {
  // Takes (x, y) to (-y, x), so (1, 0) goes to (0, 1). The tests below use that image to see
  // whether a transformation is still this one.
  gp_Trsf2d t;
  t.SetRotation(gp_Pnt2d(0, 0), M_PI / 2);
  return t;
}

}  // namespace

// Runs each setter through its slot number, then checks the form it reports and where three points
// go, against a formula worked out by hand.
TEST(gp_Trsf2dOI_Set, EachKindTakesPointsWhereItShould) {
  ComPtr<IRV_gp_Ax2d> horizontal = Axis(0, 1, 1, 0);  // y = 1
  ComPtr<IRV_gp_Ax2d> from = Axis(5, 0, 1, 0);
  ComPtr<IRV_gp_Ax2d> to = Axis(1, 1, 0, 1);
  // These arrays and the axes above are captured by reference in the cases, so they have to
  // outlive the loop.
  const double point[2] = {1, 1};
  const double centre[2] = {1, 0};
  const double by[2] = {3, 4};
  const double start[2] = {1, 1};
  const double end[2] = {0, 3};
  // A setter call, the form that it must leave behind and the map that it must amount to.
  struct Case {
    const char* what;
    std::function<HRESULT(IRV_gp_Trsf2d*)> set;
    gp_TrsfForm form;
    std::function<gp_Pnt2d(double, double)> image;
  };
  // The formulas follow from the arguments. Turning about (1, 0) takes (x - 1, y) to (-y, x - 1),
  // and adding the centre back gives (1 - y, x - 1). Between the two systems, (u, v) is the point
  // (5 + u, v), which lies (4 + u, v - 1) from (1, 1); along X (0, 1) and Y (-1, 0) that is (v -
  // 1, -4 - u).
  const Case cases[] = {
      {"SetMirror about a point", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 5, point); }, gp_PntMirror,
       [](double x, double y) { return gp_Pnt2d(2 - x, 2 - y); }},
      {"SetMirror2 about an axis", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 6, horizontal.Get()); },
       gp_Ax1Mirror, [](double x, double y) { return gp_Pnt2d(x, 2 - y); }},
      {"SetRotation", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 7, centre, M_PI / 2); }, gp_Rotation,
       [](double x, double y) { return gp_Pnt2d(1 - y, x - 1); }},
      {"SetScale", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 8, point, 2.0); }, gp_Scale,
       [](double x, double y) { return gp_Pnt2d(2 * x - 1, 2 * y - 1); }},
      // Coordinates in `from` (origin (5, 0), X (1, 0)) become coordinates in `to` (origin
      // (1, 1), X (0, 1), Y (-1, 0)).
      {"SetTransformation between two systems",
       [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 9, from.Get(), to.Get()); }, gp_CompoundTrsf,
       [](double u, double v) { return gp_Pnt2d(v - 1, -4 - u); }},
      {"SetTransformation2 into one system", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 10, to.Get()); },
       gp_CompoundTrsf, [](double x, double y) { return gp_Pnt2d(y - 1, 1 - x); }},
      {"SetTranslation by the pair itself", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 11, by); },
       gp_Translation, [](double x, double y) { return gp_Pnt2d(x + 3, y + 4); }},
      {"SetTranslation2 from a point to a point",
       [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 12, start, end); }, gp_Translation,
       [](double x, double y) { return gp_Pnt2d(x - 1, y + 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each setter replaces whatever was there before.
    ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(QuarterTurn());
    ASSERT_EQ(c.set(t.Get()), S_OK);
    // No form has the value -1, so a slot that answered S_OK without writing would fail the
    // comparison.
    int form = -1;
    ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 16, &form), S_OK);  // Form
    EXPECT_EQ(form, static_cast<int>(c.form));
    // The three points do not lie on one line, so together they fix a map of the plane: a wrong
    // transformation cannot agree on all of them.
    for (const gp_Pnt2d& p : {gp_Pnt2d(0, 0), gp_Pnt2d(1, 2), gp_Pnt2d(-3, 0.5)}) {
      const gp_Pnt2d want = c.image(p.X(), p.Y());
      ExpectPoint(Image(t.Get(), p.X(), p.Y()), want.X(), want.Y());
    }
  }
}

// Builds one transformation up in steps, rotation first, then translation, then scale, and checks
// after each that the earlier parts are still there. It then reads the parts back separately and
// returns to the identity.
TEST(gp_Trsf2dOI_Set, TheTranslationPartAndTheScaleFactorKeepTheRest) {
  ComPtr<IRV_gp_Trsf2d> t = HandOutAs<IRV_gp_Trsf2d>(new gp_Trsf2dOI);
  int form = -1;
  ASSERT_EQ(t->Form(&form), S_OK);
  EXPECT_EQ(form, static_cast<int>(gp_Identity));
  ExpectPoint(Image(t.Get(), 2, 3), 2, 3);

  const double centre[2] = {0, 0};
  // The rotation has to come first, since it replaces the whole transformation and would wipe out
  // a translation set earlier.
  ASSERT_EQ(t->SetRotation(centre, M_PI / 2), S_OK);
  const double v[2] = {1, 2};
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 13, v), S_OK);  // SetTranslationPart
  ExpectPoint(Image(t.Get(), 1, 0), 1, 3);             // turned to (0, 1), then moved by (1, 2)
  double angle = 0;
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 21, &angle), S_OK);  // RotationPart
  EXPECT_NEAR(angle, M_PI / 2, 1e-15);

  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 14, 2.0), S_OK);  // SetScaleFactor
  double s = 0;
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 17, &s), S_OK);  // ScaleFactor
  EXPECT_EQ(s, 2.0);
  // (1, 0) turns to (0, 1), is scaled to (0, 2) and then moved by (1, 2) to (1, 4). The
  // translation itself is not scaled.
  ExpectPoint(Image(t.Get(), 1, 0), 1, 4);
  // Neither 7 is a value expected back, so both fields must have been written by the slot.
  QV2D part{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 18, &part), S_OK);  // TranslationPart
  EXPECT_EQ(part.x, 1.0);
  EXPECT_EQ(part.y, 2.0);
  EXPECT_EQ(t->TranslationPart(nullptr), S_OK);

  // The vectorial part with the scale factor, and without.
  const int64_t live = QV::RefObj::LiveCount();
  // A plain pointer that receives one reference from each call below. It has to be released by
  // hand before it is used for the next matrix.
  IUnknown* m = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 19, &m), S_OK);  // VectorialPart
  // A reference into the matrix object, so the entries are read before the Release. The quarter
  // turn has -1 at (1, 2) and 1 at (2, 1), which the factor 2 makes -2 and 2.
  const gp_Mat2d& withScale = ObjectBehind<gp_Mat2dOI, IRV_gp_Mat2d>(m)->Val();
  EXPECT_NEAR(withScale(1, 2), -2.0, 1e-15);
  EXPECT_NEAR(withScale(2, 1), 2.0, 1e-15);
  m->Release();
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 20, &m), S_OK);  // HVectorialPart
  const gp_Mat2d& withoutScale = ObjectBehind<gp_Mat2dOI, IRV_gp_Mat2d>(m)->Val();
  EXPECT_NEAR(withoutScale(1, 2), -1.0, 1e-15);
  EXPECT_NEAR(withoutScale(2, 1), 1.0, 1e-15);
  m->Release();
  EXPECT_EQ(t->VectorialPart(nullptr), S_OK);
  EXPECT_EQ(t->HVectorialPart(nullptr), S_OK);
  // Both matrices are gone, and the calls with a null out-pointer left no object behind.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 3), S_OK);  // Init: back to the identity
  ASSERT_EQ(t->Form(&form), S_OK);
  EXPECT_EQ(form, static_cast<int>(gp_Identity));
  ExpectPoint(Image(t.Get(), 1, 0), 1, 0);
}

// Reads entries of a transformation with known parts by row and column, tries indices just outside
// the range, and then follows the sign through two kinds of mirror.
TEST(gp_Trsf2dOI_Read, CoefficientsByOcctsIndicesAndTheSign) {
  gp_Trsf2d value = QuarterTurn();
  value.SetTranslationPart(gp_Vec2d(5, -6));
  ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(value);
  double v = 7;
  // Rows run from 1 to 2 and columns from 1 to 3, the third column being the translation (5, -6).
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 22, 2, 3, &v), S_OK);  // Value: the Y translation
  EXPECT_EQ(v, -6.0);
  ASSERT_EQ(t->Value(1, 3, &v), S_OK);
  EXPECT_EQ(v, 5.0);
  ASSERT_EQ(t->Value(2, 1, &v), S_OK);
  EXPECT_NEAR(v, 1.0, 1e-15);
  v = 7;
  EXPECT_THROW(t->Value(3, 1, &v), Standard_OutOfRange);
  EXPECT_THROW(t->Value(1, 4, &v), Standard_OutOfRange);
  EXPECT_THROW(t->Value(0, 1, &v), Standard_OutOfRange);
  // The three exceptions left the out-value alone.
  EXPECT_EQ(v, 7);
  EXPECT_EQ(t->Value(3, 1, nullptr), DISP_E_PARAMNOTOPTIONAL) << "the out-pointer is tested first";

  VARIANT_BOOL negative = 7;
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 15, &negative), S_OK);  // IsNegative
  EXPECT_EQ(negative, 0);
  // A reflection about the X axis reverses orientation, so the sign becomes negative.
  ComPtr<IRV_gp_Ax2d> axis = Axis(0, 0, 1, 0);
  ASSERT_EQ(t->SetMirror2(axis.Get()), S_OK);
  ASSERT_EQ(t->IsNegative(&negative), S_OK);
  // True is written as 1 here and not as VARIANT_TRUE, which is -1, so a caller that compares with
  // VARIANT_TRUE would miss it.
  EXPECT_EQ(negative, 1);
  // A point symmetry in the plane is a half turn, not a reflection.
  const double p[2] = {0, 0};
  ASSERT_EQ(t->SetMirror(p), S_OK);
  ASSERT_EQ(t->IsNegative(&negative), S_OK);
  EXPECT_EQ(negative, 0);

  EXPECT_EQ(t->IsNegative(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->Form(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->ScaleFactor(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(t->RotationPart(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // These six slots are called with the object alone, and they all answer E_NOTIMPL.
  for (int slot = 32; slot <= 37; ++slot) EXPECT_EQ(CallSlot<HRESULT>(t.Get(), slot), E_NOTIMPL) << slot;
}

// Tries each operation on a quarter turn, first in the form that makes a new object, where there
// is one, and then in place. Both must take (1, 0) to the same point.
TEST(gp_Trsf2dOI_Combine, CompositionInversionAndPowers) {
  // this: a quarter turn; other: the shift by (1, 0).
  gp_Trsf2d shift;
  shift.SetTranslation(gp_Vec2d(1, 0));
  ComPtr<IRV_gp_Trsf2d> other = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(shift);
  IRV_gp_Trsf2d* o = other.Get();
  // One operation in its two forms. The loop skips the first half of its checks when made is
  // empty.
  struct Case {
    const char* what;
    std::function<HRESULT(IRV_gp_Trsf2d*)> inPlace;
    std::function<HRESULT(IRV_gp_Trsf2d*, IUnknown**)> made;  // null for no -ed form
    gp_Pnt2d imageOf10;                                       // where the result takes (1, 0)
  };
  // Multiply shifts (1, 0) to (2, 0) and then turns it to (0, 2), while PreMultiply turns it to
  // (0, 1) first and then shifts it to (1, 1). Power 3 is three quarter turns, the same as one
  // backwards, so it shares its image with Invert; power -2 is a half turn.
  const Case cases[] = {
      {"Multiply: the other first, then this", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 26, o); },
       [&](IRV_gp_Trsf2d* t, IUnknown** out) { return CallSlot<HRESULT>(t, 25, o, out); }, gp_Pnt2d(0, 2)},
      {"PreMultiply: this first, then the other", [&](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 27, o); },
       nullptr, gp_Pnt2d(1, 1)},
      {"Invert", [](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 23); },
       [](IRV_gp_Trsf2d* t, IUnknown** out) { return CallSlot<HRESULT>(t, 24, out); }, gp_Pnt2d(0, -1)},
      {"Power 3", [](IRV_gp_Trsf2d* t) { return CallSlot<HRESULT>(t, 28, 3); },
       [](IRV_gp_Trsf2d* t, IUnknown** out) { return CallSlot<HRESULT>(t, 29, 3, out); }, gp_Pnt2d(0, -1)},
      {"Power 0", [](IRV_gp_Trsf2d* t) { return t->Power(0); },
       [](IRV_gp_Trsf2d* t, IUnknown** out) { return t->Powered(0, out); }, gp_Pnt2d(1, 0)},
      {"Power -2", [](IRV_gp_Trsf2d* t) { return t->Power(-2); },
       [](IRV_gp_Trsf2d* t, IUnknown** out) { return t->Powered(-2, out); }, gp_Pnt2d(-1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(QuarterTurn());
    // This part comes before the in-place call because it needs t to be still the quarter turn,
    // both as operand and for the check that it was not changed.
    if (c.made) {
      const int64_t live = QV::RefObj::LiveCount();
      IUnknown* made = nullptr;
      ASSERT_EQ(c.made(t.Get(), &made), S_OK);
      // The query takes a second reference, which explains the count of 2 below. After made is
      // released, result is the only owner.
      ComPtr<IRV_gp_Trsf2d> result = QueryAs<IRV_gp_Trsf2d>(made);
      gp_Trsf2dOI* obj = ObjectBehind<gp_Trsf2dOI, IRV_gp_Trsf2d>(made);
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->GetRefCount(), 2);
      made->Release();
      ExpectPoint(Image(result.Get(), 1, 0), c.imageOf10.X(), c.imageOf10.Y());
      ExpectPoint(Image(t.Get(), 1, 0), 0, 1);  // the held one stays a quarter turn
      // Released before counting, so that live is reached again only if neither this object nor
      // the call with a null out-pointer leaves anything behind.
      result.Reset();
      EXPECT_EQ(c.made(t.Get(), nullptr), S_OK);
      EXPECT_EQ(QV::RefObj::LiveCount(), live);
    }
    ASSERT_EQ(c.inPlace(t.Get()), S_OK);
    ExpectPoint(Image(t.Get(), 1, 0), c.imageOf10.X(), c.imageOf10.Y());
  }
}

// First shows that a transformation of scale zero cannot be inverted by any of the three routes,
// then passes null and foreign operands to a quarter turn that must come through unchanged.
TEST(gp_Trsf2dOI_Combine, AZeroScaleDoesNotInvertAndBadOperandsChangeNothing) {
  gp_Trsf2d flat;
  flat.SetScaleFactor(0.0);
  ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(flat);
  // Caught by hand instead of with EXPECT_THROW because the message is compared too. ADD_FAILURE
  // reports the case where Invert returns normally.
  try {
    t->Invert();
    ADD_FAILURE() << "no error";
  } catch (const Standard_ConstructionError& e) {
    EXPECT_STREQ(e.GetMessageString(), "gp_Trsf2d::Invert() - transformation has zero scale");
  }
  IUnknown* made = nullptr;
  EXPECT_THROW(t->Inverted(&made), Standard_ConstructionError);
  // A negative power needs the inverse, so it fails for the same reason as Invert.
  EXPECT_THROW(t->Power(-1), Standard_ConstructionError);
  // Inverted threw before it wrote its out-pointer.
  EXPECT_EQ(made, nullptr);
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(t->Inverted(nullptr), S_OK) << "nothing is computed for a null out";
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  ComPtr<IRV_gp_Trsf2d> r = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(QuarterTurn());
  // A live object of another class. The casts below change only the pointer's static type, so the
  // wrapper has to find out by itself that the operand is not what it takes.
  ComPtr<IRV_gp_Mat2d> matrix = HandOutAs<IRV_gp_Mat2d>(new gp_Mat2dOI);
  auto* notATrsf = reinterpret_cast<IRV_gp_Trsf2d*>(matrix.Get());
  auto* notAnAxis = reinterpret_cast<IRV_gp_Ax2d*>(matrix.Get());
  ComPtr<IRV_gp_Ax2d> axis = Axis(0, 0, 1, 0);
  const double p[2] = {1, 1};
  // Given to Transforms as its first coordinate, which the slot would overwrite on success; it
  // must still be 1 after the refusal for the missing y.
  double x = 1;
  // The calls are bound to r and the operands above, and they differ only in which argument is
  // wrong.
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT answer;
  };
  const Case cases[] = {
      {"Multiply by nothing", [&] { return r->Multiply(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Multiply by a matrix", [&] { return r->Multiply(notATrsf); }, E_UNEXPECTED},
      {"Multiplied by a matrix", [&] { return r->Multiplied(notATrsf, &made); }, E_UNEXPECTED},
      {"PreMultiply by nothing", [&] { return r->PreMultiply(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetMirror2 about a matrix", [&] { return r->SetMirror2(notAnAxis); }, E_UNEXPECTED},
      {"SetTransformation from nothing", [&] { return r->SetTransformation(nullptr, axis.Get()); },
       DISP_E_PARAMNOTOPTIONAL},
      {"SetTransformation to a matrix", [&] { return r->SetTransformation(axis.Get(), notAnAxis); }, E_UNEXPECTED},
      {"SetTransformation2 to nothing", [&] { return r->SetTransformation2(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetMirror about no point", [&] { return r->SetMirror(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetRotation about no point", [&] { return r->SetRotation(nullptr, 1.0); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetScale about no point", [&] { return r->SetScale(nullptr, 2.0); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetTranslation by nothing", [&] { return r->SetTranslation(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetTranslation2 to no point", [&] { return r->SetTranslation2(p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetTranslationPart of nothing", [&] { return r->SetTranslationPart(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Transforms without y", [&] { return r->Transforms(&x, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Transforms2 of nothing", [&] { return r->Transforms2(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Multiplied is the only case that passes this pointer. Clearing it each round keeps one
    // failure from showing up again in the cases that follow.
    made = nullptr;
    EXPECT_EQ(c.call(), c.answer);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(x, 1);
    // (1, 0) still goes to (0, 1), so r is the same quarter turn after each refusal.
    ExpectPoint(Image(r.Get(), 1, 0), 0, 1);
  }
}

// The slot takes the point as one record and writes the image into that record, where Transforms
// takes two separate coordinates.
TEST(gp_Trsf2dOI_Transforms, APointGivenAsARecordIsWrittenBack) {
  gp_Trsf2d value = QuarterTurn();
  value.SetTranslationPart(gp_Vec2d(0, 1));
  ComPtr<IRV_gp_Trsf2d> t = gpv::Holding<IRV_gp_Trsf2d, gp_Trsf2dOI>(value);
  // (2, 0) turns to (0, 2) and the translation (0, 1) moves it on to (0, 3).
  QV2D xy{2, 0};
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 31, &xy), S_OK);  // Transforms2
  EXPECT_NEAR(xy.x, 0.0, 1e-15);
  EXPECT_NEAR(xy.y, 3.0, 1e-15);
}

// Sets a 2D transformation from a 3D one and checks where a point goes, then checks that refused
// arguments leave that result in place.
TEST(gp_Trsf2dOI_Init, TakesThePlanePartOfA3DTransformation) {
  // A quarter turn about Z, then the shift by (1, 2, 3): in the plane (1, 0) goes to (1, 3).
  gp_Trsf turn;
  // SetRotation replaces the translation as well, so the translation part has to be set after it.
  turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
  turn.SetTranslationPart(gp_Vec(1, 2, 3));
  ComPtr<IRV_gp_Trsf> trsf = gpv::Holding<IRV_gp_Trsf, QV::gp_TrsfOI>(turn);
  ComPtr<IRV_gp_Trsf2d> t = HandOutAs<IRV_gp_Trsf2d>(new gp_Trsf2dOI);
  ASSERT_EQ(CallSlot<HRESULT>(t.Get(), 4, trsf.Get()), S_OK);  // Init2
  // (1, 0) turns to (0, 1) and is moved by (1, 2) to (1, 3); the shift of 3 along Z has no
  // counterpart in the plane and drops out.
  ExpectPoint(Image(t.Get(), 1, 0), 1, 3);

  // A 2D transformation is not a 3D one.
  ComPtr<IRV_gp_Trsf2d> flat = HandOutAs<IRV_gp_Trsf2d>(new gp_Trsf2dOI);
  EXPECT_EQ(t->Init2(reinterpret_cast<IRV_gp_Trsf*>(flat.Get())), E_UNEXPECTED);
  EXPECT_EQ(t->Init2(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The same image as before, so neither the 2D object nor the null pointer changed what the first
  // Init2 had set.
  ExpectPoint(Image(t.Get(), 1, 0), 1, 3);
}
