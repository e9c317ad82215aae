// The 2 x 2 matrix value wrapper: the zero matrix it starts as, its setters and readers with OCCT's
// 1-based indices, and its algebra in place and as new objects.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include "objects/core/gp_Mat2dOI.h"
#include "objects/core/gp_Trsf2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Mat2dOI;

using Rows2 = std::array<double, 4>;  // a11, a12, a21, a22

// Takes the four numbers in reading order, row by row, so a matrix written as {1, 2, 3, 4} has 2
// at row 1, column 2.
gp_Mat2d Matrix(const Rows2& m) {
  gp_Mat2d out;
  out.SetRows(gp_XY(m[0], m[1]), gp_XY(m[2], m[3]));
  return out;
}

const gp_Mat2d& ValueOf(IUnknown* p) { return ObjectBehind<gp_Mat2dOI, IRV_gp_Mat2d>(p)->Val(); }

// OCCT counts rows and columns from 1 and the array counts from 0, so element (r, c) is compared
// with entry 2 (r - 1) + (c - 1).
void ExpectMatrix(const gp_Mat2d& got, const Rows2& want) {
  EXPECT_NEAR(got(1, 1), want[0], 1e-14);
  EXPECT_NEAR(got(1, 2), want[1], 1e-14);
  EXPECT_NEAR(got(2, 1), want[2], 1e-14);
  EXPECT_NEAR(got(2, 2), want[3], 1e-14);
}

// The determinant is 1 * 4 - 2 * 3 = -2, so this matrix can be inverted. It is not symmetric
// either, so a mix-up of rows and columns changes the result.
const Rows2 kM = {1, 2, 3, 4};
// This one does not commute with kM, which lets the two orders of multiplication be told apart.
const Rows2 kN = {0, 1, -2, 5};

}  // namespace

TEST(gp_Mat2dOI_Value, StartsAsTheZeroMatrix) {
  ComPtr<IRV_gp_Mat2d> m = HandOutAs<IRV_gp_Mat2d>(new gp_Mat2dOI);
  double det = 7;
  VARIANT_BOOL singular = 7;
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 15, &det), S_OK);       // Determinant
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 20, &singular), S_OK);  // IsSingular
  EXPECT_EQ(det, 0.0);
  // A zero determinant makes the matrix singular, so a freshly made object cannot be inverted
  // until it has been given values.
  EXPECT_EQ(singular, 1);
  ExpectMatrix(ValueOf(m.Get()), {0, 0, 0, 0});

  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 8), S_OK);  // SetIdentity
  ASSERT_EQ(m->Determinant(&det), S_OK);
  ASSERT_EQ(m->IsSingular(&singular), S_OK);
  EXPECT_EQ(det, 1.0);
  EXPECT_EQ(singular, 0);

  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 3), S_OK);  // Init: the zero matrix again
  ExpectMatrix(ValueOf(m.Get()), {0, 0, 0, 0});
}

TEST(gp_Mat2dOI_Value, SettersAndReadersUseOcctsIndices) {
  ComPtr<IRV_gp_Mat2d> m = HandOutAs<IRV_gp_Mat2d>(new gp_Mat2dOI);
  const double c1[2] = {1, 3};
  const double c2[2] = {2, 4};
  // The arrays are columns: (1, 3) and (2, 4) side by side give the rows (1, 2) and (3, 4).
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 4, c1, c2), S_OK);  // Init2, by columns
  ExpectMatrix(ValueOf(m.Get()), kM);

  QV2D xy{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 14, 2, &xy), S_OK);  // Column
  EXPECT_EQ(xy.x, 2.0);
  EXPECT_EQ(xy.y, 4.0);
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 17, 2, &xy), S_OK);  // Row
  EXPECT_EQ(xy.x, 3.0);
  EXPECT_EQ(xy.y, 4.0);
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 16, &xy), S_OK);  // Diagonal
  EXPECT_EQ(xy.x, 1.0);
  EXPECT_EQ(xy.y, 4.0);
  double v = 7;
  // The row comes first and the column second. Element (1, 2) is 2, and with the indices swapped
  // the answer would be 3.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 18, 1, 2, &v), S_OK);  // Value
  EXPECT_EQ(v, 2.0);
  // ChangeValue reads the same coefficient and changes nothing.
  double w = 7;
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 19, 1, 2, &w), S_OK);
  EXPECT_EQ(w, v);
  ExpectMatrix(ValueOf(m.Get()), kM);

  const double r[2] = {9, 8};
  // From here on each setter works on what the one before it left, so the order of these calls
  // matters to the expected values.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 5, 1, r), S_OK);  // SetCol
  ExpectMatrix(ValueOf(m.Get()), {9, 2, 8, 4});
  // The second row (8, 4) is replaced as a whole by (9, 8), while the first row keeps the 9 that
  // SetCol put there.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 10, 2, r), S_OK);  // SetRow
  ExpectMatrix(ValueOf(m.Get()), {9, 2, 9, 8});
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 6, c2, c1), S_OK);  // SetCols
  ExpectMatrix(ValueOf(m.Get()), {2, 1, 4, 3});
  // These are the same two arguments as for SetCols above, now laid down as rows, so the expected
  // matrix is the transpose of the previous one.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 11, c2, c1), S_OK);  // SetRows
  ExpectMatrix(ValueOf(m.Get()), {2, 4, 1, 3});
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 13, 2, 1, -6.0), S_OK);  // SetValue
  ExpectMatrix(ValueOf(m.Get()), {2, 4, -6, 3});
  // The diagonal alone is replaced, and 4 and -6 beside it stay. SetScale, in contrast, also
  // clears the elements off the diagonal.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 7, 5.0, -1.0), S_OK);  // SetDiagonal
  ExpectMatrix(ValueOf(m.Get()), {5, 4, -6, -1});
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 12, 3.0), S_OK);  // SetScale
  ExpectMatrix(ValueOf(m.Get()), {3, 0, 0, 3});
  // A quarter turn gives the rows (cos, -sin) and (sin, cos). The cosine of the rounded pi / 2 is
  // not exactly 0, which the tolerance in ExpectMatrix absorbs.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 9, M_PI / 2), S_OK);  // SetRotation
  ExpectMatrix(ValueOf(m.Get()), {0, -1, 1, 0});
}

TEST(gp_Mat2dOI_Value, IndicesOutsideOneToTwoRaiseOcctsRangeError) {
  ComPtr<IRV_gp_Mat2d> m = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(kM));
  const double r[2] = {1, 1};
  double v = 7;
  QV2D xy{7, 7};
  // The calls go beyond the range on both sides, with 0 and with 3, and in the row as well as in
  // the column index.
  const std::function<HRESULT()> calls[] = {
      [&] { return m->Value(3, 1, &v); },       [&] { return m->Value(1, 0, &v); },
      [&] { return m->ChangeValue(0, 1, &v); }, [&] { return m->SetValue(1, 3, 0.0); },
      [&] { return m->SetCol(0, r); },          [&] { return m->SetRow(3, r); },
      [&] { return m->Column(3, &xy); },        [&] { return m->Row(0, &xy); },
  };
  // OCCT's exception comes through the wrapper as it is. The message gives the position in the
  // table, since the calls have no names of their own.
  for (size_t i = 0; i < std::size(calls); ++i) EXPECT_THROW(calls[i](), Standard_OutOfRange) << "call " << i;
  ExpectMatrix(ValueOf(m.Get()), kM);
  EXPECT_EQ(v, 7);

  // Missing outs are answered before the indices are looked at.
  EXPECT_EQ(m->Value(3, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->ChangeValue(3, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // Column, Row and Diagonal accept a missing out, so even the bad index 3 goes unnoticed. Value
  // and ChangeValue refuse a missing out.
  EXPECT_EQ(m->Column(3, nullptr), S_OK);
  EXPECT_EQ(m->Row(3, nullptr), S_OK);
  EXPECT_EQ(m->Diagonal(nullptr), S_OK);
  EXPECT_EQ(m->Determinant(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->IsSingular(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->SetCol(1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The first row is valid and differs from the one held, so storing it before noticing the
  // missing second row would show in the final comparison.
  EXPECT_EQ(m->SetRows(r, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->Init2(nullptr, r), DISP_E_PARAMNOTOPTIONAL);
  ExpectMatrix(ValueOf(m.Get()), kM);
}

TEST(gp_Mat2dOI_Algebra, InPlaceAndAsNewObjects) {
  // M = [1 2; 3 4], N = [0 1; -2 5].
  ComPtr<IRV_gp_Mat2d> n = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(kN));
  IRV_gp_Mat2d* other = n.Get();
  using InPlace = std::function<HRESULT(IRV_gp_Mat2d*)>;
  using Made = std::function<HRESULT(IRV_gp_Mat2d*, IUnknown**)>;
  struct Case {
    const char* what;
    InPlace inPlace;
    Made made;  // null for an operation without an -ed form
    Rows2 result;
  };
  // Worked by hand, M N has the first row (1 * 0 + 2 * -2, 1 * 1 + 2 * 5) = (-4, 11), while N M
  // starts with (0 * 1 + 1 * 3, 0 * 2 + 1 * 4) = (3, 4). The slots do not follow one pattern: for
  // both kinds of Multiply the form that makes a new object comes before the one in place, and
  // elsewhere it comes after.
  const Case cases[] = {
      {"Add",
       [&](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 21, other); },
       [&](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 22, other, o); },
       {1, 3, 1, 9}},
      {"Divide",
       [](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 23, 2.0); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 24, 2.0, o); },
       {0.5, 1, 1.5, 2}},
      {"Invert",
       [](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 25); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 26, o); },
       {-2, 1, 1.5, -0.5}},
      {"Multiply: this times the other",
       [&](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 28, other); },
       [&](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 27, other, o); },
       {-4, 11, -8, 23}},
      {"PreMultiply: the other times this",
       [&](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 29, other); },
       nullptr,
       {3, 4, 13, 16}},
      {"Multiply by a scalar",
       [](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 31, 3.0); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 30, 3.0, o); },
       {3, 6, 9, 12}},
      {"Power 2",
       [](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 32, 2); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 33, 2, o); },
       {7, 10, 15, 22}},
      {"Power -1",
       [](IRV_gp_Mat2d* m) { return m->Power(-1); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return m->Powered(-1, o); },
       {-2, 1, 1.5, -0.5}},
      {"Subtract",
       [&](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 34, other); },
       [&](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 35, other, o); },
       {1, 1, 5, -1}},
      {"Transpose",
       [](IRV_gp_Mat2d* m) { return CallSlot<HRESULT>(m, 36); },
       [](IRV_gp_Mat2d* m, IUnknown** o) { return CallSlot<HRESULT>(m, 37, o); },
       {1, 3, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh matrix is made for each case, because the operation in place overwrites it.
    ComPtr<IRV_gp_Mat2d> m = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(kM));
    // An empty std::function tests as false, so PreMultiply skips this block.
    if (c.made) {
      const int64_t live = QV::RefObj::LiveCount();
      IUnknown* made = nullptr;
      ASSERT_EQ(c.made(m.Get(), &made), S_OK);
      gp_Mat2dOI* obj = ObjectBehind<gp_Mat2dOI, IRV_gp_Mat2d>(made);
      ASSERT_NE(obj, nullptr);
      // A count of exactly 1 means that the caller holds the sole reference, so the Release below
      // destroys the object.
      EXPECT_EQ(obj->GetRefCount(), 1);
      ExpectMatrix(obj->Val(), c.result);
      ExpectMatrix(ValueOf(m.Get()), kM);
      made->Release();
      // Without an out pointer the call succeeds and leaves no object behind, which the live count
      // on the next line confirms.
      EXPECT_EQ(c.made(m.Get(), nullptr), S_OK);
      EXPECT_EQ(QV::RefObj::LiveCount(), live);
    }
    // The form in place runs last, since the checks above need the matrix in its starting state.
    ASSERT_EQ(c.inPlace(m.Get()), S_OK);
    ExpectMatrix(ValueOf(m.Get()), c.result);
    ExpectMatrix(ValueOf(other), kN);
  }
}

TEST(gp_Mat2dOI_Algebra, ASingularMatrixDoesNotInvertAndBadOperandsChangeNothing) {
  // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0.
  ComPtr<IRV_gp_Mat2d> singular = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix({1, 2, 2, 4}));
  // The exception is caught by hand because the test also compares its message, which EXPECT_THROW
  // would not give access to.
  try {
    singular->Invert();
    ADD_FAILURE() << "no error";
  } catch (const Standard_ConstructionError& e) {
    EXPECT_STREQ(e.GetMessageString(), "gp_Mat2d::Invert() - matrix has zero determinant");
  }
  IUnknown* made = nullptr;
  EXPECT_THROW(singular->Inverted(&made), Standard_ConstructionError);
  // A negative power needs the inverse first, so it fails in the same way as Invert.
  EXPECT_THROW(singular->Power(-1), Standard_ConstructionError);
  EXPECT_THROW(singular->Powered(-2, &made), Standard_ConstructionError);
  EXPECT_EQ(made, nullptr);
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(singular->Inverted(nullptr), S_OK) << "nothing is computed for a null out";
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
  ExpectMatrix(ValueOf(singular.Get()), {1, 2, 2, 4});

  ComPtr<IRV_gp_Mat2d> m = gpv::Holding<IRV_gp_Mat2d, gp_Mat2dOI>(Matrix(kM));
  // A transformation object is one of the module's, but not a matrix.
  ComPtr<IRV_gp_Trsf2d> trsf = HandOutAs<IRV_gp_Trsf2d>(new QV::gp_Trsf2dOI);
  auto* notAMatrix = reinterpret_cast<IRV_gp_Mat2d*>(trsf.Get());
  using Call = std::function<HRESULT(IRV_gp_Mat2d*, IUnknown**)>;
  // All the calls share one signature so that one loop can drive them. Those that work in place
  // ignore the out pointer.
  const Call calls[] = {
      [&](IRV_gp_Mat2d* o, IUnknown**) { return m->Add(o); },
      [&](IRV_gp_Mat2d* o, IUnknown** out) { return m->Added(o, out); },
      [&](IRV_gp_Mat2d* o, IUnknown**) { return m->Multiply(o); },
      [&](IRV_gp_Mat2d* o, IUnknown** out) { return m->Multiplied(o, out); },
      [&](IRV_gp_Mat2d* o, IUnknown**) { return m->PreMultiply(o); },
      [&](IRV_gp_Mat2d* o, IUnknown**) { return m->Subtract(o); },
      [&](IRV_gp_Mat2d* o, IUnknown** out) { return m->Subtracted(o, out); },
  };
  for (const Call& call : calls) {
    made = nullptr;
    EXPECT_EQ(call(nullptr, &made), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(call(notAMatrix, &made), E_UNEXPECTED);
    EXPECT_EQ(made, nullptr);
    // A refusal must come before any arithmetic, so the matrix is compared again after both bad
    // operands.
    ExpectMatrix(ValueOf(m.Get()), kM);
  }
  // This slot follows directly on Transposed at 37. It has to stay in the table and answer
  // E_NOTIMPL.
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 38), E_NOTIMPL);  // reserved
}
