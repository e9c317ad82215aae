// The two-dimensional array wrappers as mirrors: bounds, element access, copies and Assign on both
// classes from the table below, and the host matrix of the real grid. The point matrix interface
// and IObject_QV of the point grid are tested in TColgp_Array2OfPntOITest.cpp; QueryInterface
// order and counting with every class in the protocol table.
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Standard_OutOfRange.hxx>

#include "host/linalg/MatrixOI.h"
#include "objects/core/TColStd_Array1OfRealOI.h"
#include "objects/core/TColStd_Array2OfRealOI.h"
#include "objects/core/TColgp_Array2OfPntOI.h"
#include "platform/com/Bstr.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::RefObj;

// The slots of IRV_TColStd_Array2.
constexpr int kCreate = 3, kAssign = 4, kColLength = 5, kRowLength = 6, kLowerCol = 7, kLowerRow = 8, kUpperCol = 9,
              kUpperRow = 10;

ComPtr<IRV_TColStd_Array2> Array2Of(IUnknown* p) {
  ComPtr<IRV_TColStd_Array2> a = QueryAs<IRV_TColStd_Array2>(p);
  EXPECT_TRUE(a);
  return a;
}

HRESULT Create(IUnknown* p, int rowLower, int rowUpper, int colLower, int colUpper) {
  return CallSlot<HRESULT>(Array2Of(p).Get(), kCreate, rowLower, rowUpper, colLower, colUpper);
}

// The status and value of a getter slot of IRV_TColStd_Array2; the value stays 7777 when unwritten.
struct Got {
  HRESULT hr;
  int value;
};
Got Get(IUnknown* p, int slot) {
  Got g{S_OK, 7777};
  g.hr = CallSlot<HRESULT>(Array2Of(p).Get(), slot, &g.value);
  return g;
}
HRESULT GetNull(IUnknown* p, int slot) {
  return CallSlot<HRESULT>(Array2Of(p).Get(), slot, static_cast<int*>(nullptr));
}

// Rows, columns, lower row, upper row, lower column, upper column.
std::vector<int> Bounds(IUnknown* p) {
  return {Get(p, kColLength).value, Get(p, kRowLength).value, Get(p, kLowerRow).value,
          Get(p, kUpperRow).value,  Get(p, kLowerCol).value,  Get(p, kUpperCol).value};
}

// A two-dimensional class through the slots of its typed mirror. A number v stands for the real v
// or for the point (v, 2v, -v).
struct Array2Row {
  const char* name;
  std::function<RefObj*()> make;
  const char* typeName;
  // SetValue of v at (row, col); null passes a null pointer (pointerIn).
  std::function<HRESULT(IUnknown*, int row, int col, const double* v)> write;
  // Value at (row, col) into out; null passes a null out. A point that is not of the form above
  // reads as NaN.
  std::function<HRESULT(IUnknown*, int row, int col, double* out)> read;
  bool pointerIn;
};

const std::vector<Array2Row>& Array2Rows() {
  static const std::vector<Array2Row> rows = {
      {"TColStd_Array2OfRealOI", [] { return new QV::TColStd_Array2OfRealOI; }, "TColStd_Array2OfReal",
       [](IUnknown* p, int r, int c, const double* v) {
         ComPtr<IRV_TColStd_Array2OfReal> t = QueryAs<IRV_TColStd_Array2OfReal>(p);
         return CallSlot<HRESULT>(t.Get(), 4, r, c, *v);
       },
       [](IUnknown* p, int r, int c, double* out) {
         ComPtr<IRV_TColStd_Array2OfReal> t = QueryAs<IRV_TColStd_Array2OfReal>(p);
         return CallSlot<HRESULT>(t.Get(), 5, r, c, out);
       },
       false},
      {"TColgp_Array2OfPntOI", [] { return new QV::TColgp_Array2OfPntOI; }, "TColgp_Array2OfPnt",
       [](IUnknown* p, int r, int c, const double* v) {
         ComPtr<IRV_TColgp_Array2OfPnt> t = QueryAs<IRV_TColgp_Array2OfPnt>(p);
         const WXPoint w = v ? WXPoint{*v, 2 * *v, -*v} : WXPoint{};
         return CallSlot<HRESULT>(t.Get(), 4, r, c, v ? &w : static_cast<const WXPoint*>(nullptr));
       },
       [](IUnknown* p, int r, int c, double* out) {
         ComPtr<IRV_TColgp_Array2OfPnt> t = QueryAs<IRV_TColgp_Array2OfPnt>(p);
         WXVect got{};
         const HRESULT hr = CallSlot<HRESULT>(t.Get(), 5, r, c, out ? &got : nullptr);
         if (out && hr == S_OK) *out = got.y == 2 * got.x && got.z == -got.x ? got.x : std::nan("");
         return hr;
       },
       true},
  };
  return rows;
}

double ReadAt(const Array2Row& row, IUnknown* p, int r, int c) {
  double got = -123;
  EXPECT_EQ(row.read(p, r, c, &got), S_OK) << "(" << r << ", " << c << ")";
  return got;
}

// Writes r * 10 + c at every place of a grid with the given bounds.
void Fill(const Array2Row& row, IUnknown* p, int rowLower, int rowUpper, int colLower, int colUpper) {
  for (int r = rowLower; r <= rowUpper; ++r)
    for (int c = colLower; c <= colUpper; ++c) {
      const double v = r * 10 + c;
      ASSERT_EQ(row.write(p, r, c, &v), S_OK);
    }
}

}  // namespace

TEST(Array2OI_Bounds, CreateGivesOcctBoundsAndRefusesBoundsThatMakeNoArray) {
  struct Case {
    int rowLower, rowUpper, colLower, colUpper;
    HRESULT hr;
  };
  const Case cases[] = {
      {1, 2, 1, 3, S_OK},
      {0, 1, -2, 0, S_OK},
      {3, 2, 1, 4, S_OK},  // no rows
      {1, 3, 5, 4, S_OK},  // no columns
      {1, -1, 1, 1, DISP_E_BADINDEX},
      {1, 1, 2, 0, DISP_E_BADINDEX},
      // Bounds for which OCCT cannot compute the size or the positions in int: a grid too large,
      // a row bound at the end of int, and one row whose position is rowLower * columns.
      {0, 70000, 0, 70000, DISP_E_BADINDEX},
      {INT_MAX, INT_MAX, 1, 1, DISP_E_BADINDEX},
      {46341, 46341, 46341, 92681, DISP_E_BADINDEX},
  };
  for (const Array2Row& row : Array2Rows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IUnknown> a = HandOutAs<IUnknown>(row.make());
    ASSERT_TRUE(a);
    // Without an array: the counts refuse before looking at the out-pointer, the bounds after it.
    for (int slot : {kColLength, kRowLength}) {
      EXPECT_EQ(GetNull(a.Get(), slot), ERROR_INVALID_STATE);
      EXPECT_EQ(Get(a.Get(), slot).hr, ERROR_INVALID_STATE);
    }
    for (int slot : {kLowerCol, kLowerRow, kUpperCol, kUpperRow}) {
      EXPECT_EQ(GetNull(a.Get(), slot), S_OK);
      EXPECT_EQ(Get(a.Get(), slot).hr, ERROR_INVALID_STATE);
      EXPECT_EQ(Get(a.Get(), slot).value, 7777);
    }

    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.rowLower) + ".." + std::to_string(c.rowUpper) + " x " + std::to_string(c.colLower) +
                   ".." + std::to_string(c.colUpper));
      ASSERT_EQ(Create(a.Get(), 2, 3, 0, 1), S_OK);
      Fill(row, a.Get(), 2, 3, 0, 1);
      EXPECT_EQ(Create(a.Get(), c.rowLower, c.rowUpper, c.colLower, c.colUpper), c.hr);
      if (c.hr != S_OK) {
        EXPECT_EQ(Bounds(a.Get()), (std::vector<int>{2, 2, 2, 3, 0, 1}));
        EXPECT_EQ(ReadAt(row, a.Get(), 3, 1), 31.0) << "the array held before was lost";
        continue;
      }
      EXPECT_EQ(Bounds(a.Get()), (std::vector<int>{c.rowUpper - c.rowLower + 1, c.colUpper - c.colLower + 1, c.rowLower,
                                                   c.rowUpper, c.colLower, c.colUpper}));
      for (int slot : {kColLength, kRowLength, kLowerCol, kLowerRow, kUpperCol, kUpperRow})
        EXPECT_EQ(GetNull(a.Get(), slot), S_OK);
    }
  }
}

TEST(Array2OI_Elements, TypedMirrorsReadAndWriteWithinOcctBounds) {
  for (const Array2Row& row : Array2Rows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IUnknown> a = HandOutAs<IUnknown>(row.make());
    ASSERT_TRUE(a);
    double out = 0;
    const double v = 4.5;
    EXPECT_EQ(row.read(a.Get(), 1, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(row.read(a.Get(), 1, 1, &out), ERROR_INVALID_STATE);
    if (row.pointerIn) {
      EXPECT_EQ(row.write(a.Get(), 1, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
    }
    EXPECT_EQ(row.write(a.Get(), 1, 1, &v), ERROR_INVALID_STATE);

    // Rows -1 .. 0, columns 3 .. 5: every place holds its own value.
    ASSERT_EQ(Create(a.Get(), -1, 0, 3, 5), S_OK);
    Fill(row, a.Get(), -1, 0, 3, 5);
    for (int r = -1; r <= 0; ++r)
      for (int c = 3; c <= 5; ++c) EXPECT_EQ(ReadAt(row, a.Get(), r, c), r * 10 + c);
    EXPECT_EQ(row.read(a.Get(), 0, 3, nullptr), DISP_E_PARAMNOTOPTIONAL);

    // A place outside the stored grid raises OCCT's range error.
    for (auto [r, c] : {std::pair{1, 3}, std::pair{-2, 5}, std::pair{0, 6}}) {
      SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
      EXPECT_EQ(qvtest::RaisedMessage<Standard_OutOfRange>([&] { row.read(a.Get(), r, c, &out); }),
                "NCollection_Array1::at");
      EXPECT_EQ(qvtest::RaisedMessage<Standard_OutOfRange>([&] { row.write(a.Get(), r, c, &v); }),
                "NCollection_Array1::at");
    }
  }
}

TEST(Array2OI_StandardObject, NamesTheOcctClassCopiesAndAssigns) {
  for (const Array2Row& row : Array2Rows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IRV_Standard_Object> a = HandOutAs<IRV_Standard_Object>(row.make());
    ASSERT_TRUE(a);
    BSTR name = nullptr;
    ASSERT_EQ(a->GetTypeName(&name), S_OK);
    EXPECT_EQ(Utf8FromBstr(name), row.typeName);
    SysFreeString(name);

    ASSERT_EQ(Create(a.Get(), 1, 2, 1, 3), S_OK);
    Fill(row, a.Get(), 1, 2, 1, 3);
    IUnknown* raw = nullptr;
    ASSERT_EQ(a->Copy(&raw), S_OK);
    ComPtr<IUnknown> copy = ComPtr<IUnknown>::Attach(raw);
    EXPECT_EQ(QueryAs<IRV_Standard_Object>(copy.Get()).Get(), copy.Get());
    EXPECT_EQ(Bounds(copy.Get()), Bounds(a.Get()));
    EXPECT_EQ(ReadAt(row, copy.Get(), 2, 3), 23.0);
    const double zero = 0;
    ASSERT_EQ(row.write(a.Get(), 2, 3, &zero), S_OK);
    EXPECT_EQ(ReadAt(row, copy.Get(), 2, 3), 23.0) << "the copy shares the array";

    // Assign: nothing for null, refused for any other class, else a copy whatever the sizes.
    ComPtr<IUnknown> real1d = HandOutAs<IUnknown>(new QV::TColStd_Array1OfRealOI);
    ComPtr<IUnknown> other2d = HandOutAs<IUnknown>(std::string(row.name) == "TColgp_Array2OfPntOI"
                                                       ? static_cast<RefObj*>(new QV::TColStd_Array2OfRealOI(2, 3))
                                                       : new QV::TColgp_Array2OfPntOI(2, 3));
    EXPECT_EQ(a->Assign(nullptr), S_OK);
    EXPECT_EQ(a->Assign(real1d.Get()), E_UNEXPECTED);
    EXPECT_EQ(a->Assign(other2d.Get()), E_UNEXPECTED);
    EXPECT_EQ(Bounds(a.Get()), (std::vector<int>{2, 3, 1, 2, 1, 3}));
    ASSERT_EQ(Create(copy.Get(), 0, 0, 7, 8), S_OK);
    Fill(row, copy.Get(), 0, 0, 7, 8);
    EXPECT_EQ(a->Assign(copy.Get()), S_OK);
    EXPECT_EQ(Bounds(a.Get()), (std::vector<int>{1, 2, 0, 0, 7, 8}));
    EXPECT_EQ(ReadAt(row, a.Get(), 0, 8), 8.0);
  }
}

TEST(Array2OI_Assign, CopiesAnArrayOfTheSameClassWhateverItsSize) {
  for (const Array2Row& row : Array2Rows()) {
    SCOPED_TRACE(row.name);
    ComPtr<IUnknown> target = HandOutAs<IUnknown>(row.make());
    ComPtr<IUnknown> source = HandOutAs<IUnknown>(row.make());
    ComPtr<IUnknown> real1d = HandOutAs<IUnknown>(new QV::TColStd_Array1OfRealOI);
    ASSERT_EQ(Create(target.Get(), 1, 2, 1, 2), S_OK);
    Fill(row, target.Get(), 1, 2, 1, 2);
    EXPECT_EQ(CallSlot<HRESULT>(Array2Of(target.Get()).Get(), kAssign, static_cast<IUnknown*>(nullptr)),
              DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(Array2Of(target.Get())->Assign(real1d.Get()), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(Bounds(target.Get()), (std::vector<int>{2, 2, 1, 2, 1, 2}));

    ASSERT_EQ(Create(source.Get(), 5, 7, -1, -1), S_OK);
    Fill(row, source.Get(), 5, 7, -1, -1);
    EXPECT_EQ(CallSlot<HRESULT>(Array2Of(target.Get()).Get(), kAssign, source.Get()), S_OK);
    EXPECT_EQ(Bounds(target.Get()), (std::vector<int>{3, 1, 5, 7, -1, -1}));
    for (int r = 5; r <= 7; ++r) EXPECT_EQ(ReadAt(row, target.Get(), r, -1), r * 10 - 1);
    // From itself it keeps its values.
    EXPECT_EQ(Array2Of(target.Get())->Assign(target.Get()), S_OK);
    EXPECT_EQ(ReadAt(row, target.Get(), 6, -1), 59.0);
  }
}

TEST(Array2OI_Construction, MakesOneBasedGridsAndCopiesThem) {
  QV::TColStd_Array2OfRealOI grid(2, 3);
  ASSERT_NE(grid.Val(), nullptr);
  EXPECT_EQ(grid.GetRefCount(), 0);
  EXPECT_EQ(grid.Val()->LowerRow(), 1);
  EXPECT_EQ(grid.Val()->UpperRow(), 2);
  EXPECT_EQ(grid.Val()->LowerCol(), 1);
  EXPECT_EQ(grid.Val()->UpperCol(), 3);
  QV::TColgp_Array2OfPntOI points(3, 1);
  ASSERT_NE(points.Val(), nullptr);
  EXPECT_EQ(points.Val()->NbRows(), 3);
  EXPECT_EQ(points.Val()->NbColumns(), 1);
  EXPECT_TRUE(points.Val()->Value(3, 1).IsEqual(gp_Pnt(0, 0, 0), 0));
  EXPECT_EQ(QV::TColgp_Array2OfPntOI(-1, 2).Val(), nullptr);
  QV::TColgp_Array2OfPntOI empty(0, 4);
  ASSERT_NE(empty.Val(), nullptr);
  EXPECT_EQ(empty.Val()->Length(), 0);

  // Copies hold grids of their own.
  points.Val()->SetValue(2, 1, gp_Pnt(4, 5, 6));
  QV::TColgp_Array2OfPntOI copy(points);
  QV::TColgp_Array2OfPntOI assigned;
  assigned = points;
  for (QV::TColgp_Array2OfPntOI* c : {&copy, &assigned}) {
    ASSERT_NE(c->Val(), nullptr);
    EXPECT_NE(c->Val(), points.Val());
    EXPECT_TRUE(c->Val()->Value(2, 1).IsEqual(gp_Pnt(4, 5, 6), 0));
  }
}

TEST(TColStd_Array2OfRealOI_Matrix, HandsOutANewHostMatrixOfTheGrid) {
  // The matrix runs from 0 at the grid's lower bounds, whatever they are.
  struct Bounds {
    int rowLower, rowUpper, colLower, colUpper;
  };
  for (const Bounds& b : {Bounds{1, 2, 1, 3}, Bounds{0, 1, 0, 2}, Bounds{5, 6, -1, 1}}) {
    SCOPED_TRACE(::testing::Message() << b.rowLower << ".." << b.rowUpper << " x " << b.colLower << ".." << b.colUpper);
    auto* grid = new QV::TColStd_Array2OfRealOI;
    ComPtr<IRV_TColStd_Array2OfReal> mirror = HandOutAs<IRV_TColStd_Array2OfReal>(grid);
    ASSERT_EQ(mirror->Init(b.rowLower, b.rowUpper, b.colLower, b.colUpper), S_OK);
    for (int r = b.rowLower; r <= b.rowUpper; ++r)
      for (int c = b.colLower; c <= b.colUpper; ++c) ASSERT_EQ(mirror->SetValue(r, c, r + c / 8.0), S_OK);

    const int64_t live = RefObj::LiveCount();
    ComPtr<IMatrix_QV> matrix = QueryAs<IMatrix_QV>(mirror.Get());
    ASSERT_TRUE(matrix);
    EXPECT_EQ(RefObj::LiveCount(), live + 1);
    int rows = 0, cols = 0;
    ASSERT_EQ(matrix->GetDimensions(&rows, &cols), S_OK);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 3);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j) {
        double v = 0;
        ASSERT_EQ(matrix->GetElem(i, j, &v), S_OK);
        EXPECT_EQ(v, (b.rowLower + i) + (b.colLower + j) / 8.0) << i << ", " << j;
      }
    // The matrix is a copy: the grid's later values do not reach it.
    ASSERT_EQ(mirror->SetValue(b.rowLower, b.colLower, 100), S_OK);
    double first = 0;
    ASSERT_EQ(matrix->GetElem(0, 0, &first), S_OK);
    EXPECT_EQ(first, b.rowLower + b.colLower / 8.0);
    matrix.Reset();
    EXPECT_EQ(RefObj::LiveCount(), live);
  }
}
