/*
 * Checks the conversions between host collections, standard vectors and strings on one side and
 * OCCT arrays, matrices and strings on the other. Most tests convert small hand-written data,
 * compare the result exactly, and where possible convert it back. Two things recur: index bounds,
 * because host arrays count from 0 while newly made OCCT arrays count from 1, and ownership,
 * because raw results go into a unique_ptr and interface results must be released. Reference and
 * live-object counts taken around the calls reveal anything left behind. Null sources, null
 * targets and sizes that don't match are covered beside the ordinary cases.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include "host/basis/ArrayBoolOI.h"
#include "host/basis/ArrayDoubleOI.h"
#include "host/basis/ArrayIntOI.h"
#include "host/linalg/Mat.h"
#include "host/linalg/MatrixOI.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/PointArrayOI.h"
#include "host/planar/PointArray2D.h"
#include "host/planar/PointArray2dOI.h"
#include "platform/com/Bstr.h"
#include "shape/convert/CollectionsAdaptor.h"

using QV::CollectionsAdaptor;

namespace {

// Host result objects made on the stack: never deleted by counting.
template <class T, class... A>
std::unique_ptr<T> ByValue(A... a) {
  auto p = std::make_unique<T>(a...);
  // The unique_ptr is the one owner. With this mark a Release that brings the count to zero leaves
  // the object alive, which PartOf depends on.
  p->SetByVal();
  return p;
}

// Fetches an interface without keeping a reference: QueryInterface adds one and Release gives it
// back at once. The pointer is good only while the owning object lives, and Itf must be the type
// that iid names, since the cast from void* checks nothing.
template <class Itf, class Obj>
Itf* PartOf(Obj& o, REFIID iid) {
  void* out = nullptr;
  EXPECT_EQ(o.QueryInterface(iid, &out), S_OK);
  o.Release();  // by value: the count only
  return static_cast<Itf*>(out);
}

// The negative, fractional and very small coordinates would show a lost sign, a cut to whole
// numbers or a rounding to zero, as the tests compare with tolerance 0.
QV::PointArray ThreePoints() {
  QV::PointArray p;
  p.Add(1, 2, 3);
  p.Add(-4, 5, 6.5);
  p.Add(0, 0, 1e-9);
  return p;
}

}  // namespace

TEST(CollectionsAdaptor_Vectors, VectorsToArraysFromIndexOne) {
  // The adaptor returns a raw pointer that the caller must delete, hence the unique_ptr here and
  // in the tests below.
  std::unique_ptr<NCollection_Array1<double>> a(CollectionsAdaptor::DoubleVectorToArray1OfReal({4, 5}));
  EXPECT_EQ(a->Lower(), 1);
  EXPECT_EQ(a->Upper(), 2);
  EXPECT_EQ(a->Value(1), 4.0);
  EXPECT_EQ(a->Value(2), 5.0);

  std::unique_ptr<NCollection_Array1<int>> empty(CollectionsAdaptor::IntVectorToArray1OfInt({}));
  // An empty vector still gives an array object, with lower bound 1 and no elements.
  EXPECT_EQ(empty->Length(), 0);
  EXPECT_EQ(empty->Lower(), 1);

  // Filling an array that is too short raises after writing what fits.
  NCollection_Array1<double> two(1, 2);
  two.Init(0);
  // 7 and 8 go to indices 1 and 2; the 9 would need index 3 and raises. The target is not rolled
  // back, so a caller who catches this holds a partly filled array.
  EXPECT_THROW(CollectionsAdaptor::DoubleVectorToArray1OfReal2({7, 8, 9}, two), Standard_OutOfRange);
  EXPECT_EQ(two(1), 7.0);
  EXPECT_EQ(two(2), 8.0);

  Handle(TColStd_HArray1OfBoolean) bits = new TColStd_HArray1OfBoolean(1, 3);
  // Any nonzero integer counts as true, negative ones included: 0, -2, 1 becomes false, true,
  // true.
  CollectionsAdaptor::ToOccBoolArray(std::vector<int>{0, -2, 1}, bits);
  EXPECT_EQ(bits->Value(1), false);
  EXPECT_EQ(bits->Value(2), true);
  EXPECT_EQ(bits->Value(3), true);
  // The same array is filled again, so index 2 has to change from true to false.
  CollectionsAdaptor::ToOccBoolArray(std::vector<bool>{true, false, false}, bits);
  EXPECT_EQ(bits->Value(1), true);
  EXPECT_EQ(bits->Value(2), false);

  Handle(TColStd_HArray1OfReal) none;
  // The filling forms need an existing target; a null handle raises and no array is made for it.
  EXPECT_THROW(CollectionsAdaptor::ToOcc(std::vector<double>{1}, none), Standard_NullObject);
}

TEST(CollectionsAdaptor_Vectors, ArraysToVectorsKeepTheirBounds) {
  NCollection_Array1<int> a(-2, 0);
  a(-2) = 7;
  a(-1) = 8;
  a(0) = 9;
  // The vector starts with one element to show that the conversion appends. The array's indices -2
  // to 0 land at vector positions 1 to 3, so a caller who wants only the array's values must pass
  // an empty vector.
  std::vector<int> v{1};
  CollectionsAdaptor::Array1OfIntToVector(a, v);
  EXPECT_EQ(v, (std::vector<int>{1, 7, 8, 9}));

  NCollection_Array1<double> d(3, 4);
  d(3) = 0.5;
  d(4) = -0.5;
  std::vector<double> dv;
  CollectionsAdaptor::Array1OfRealToVector(d, dv);
  EXPECT_EQ(dv, (std::vector<double>{0.5, -0.5}));
}

TEST(CollectionsAdaptor_Points, HostPointArraysRoundTrip) {
  const QV::PointArray p = ThreePoints();
  std::unique_ptr<NCollection_Array1<gp_Pnt>> a(CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt(p));
  ASSERT_EQ(a->Lower(), 1);
  ASSERT_EQ(a->Length(), 3);
  EXPECT_TRUE(a->Value(2).IsEqual(gp_Pnt(-4, 5, 6.5), 0.0));

  QV::PointArray back;
  // Four points, one more than the source has, so that the copy has to shrink the array as well as
  // overwrite it.
  back.Add(9, 9, 9);
  back.Add(9, 9, 9);
  back.Add(9, 9, 9);
  back.Add(9, 9, 9);
  CollectionsAdaptor::CopyOc(back, *a);  // resized to the OCCT array
  ASSERT_EQ(back.GetSize(), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(back[k].Dist(p[k]), 0.0) << k;

  std::unique_ptr<NCollection_Array1<gp_Vec>> vecs(CollectionsAdaptor::PointArrayToArrayOfVec(p));
  // Vectors are compared with two tolerances, one for length and one for angle.
  EXPECT_TRUE(vecs->Value(1).IsEqual(gp_Vec(1, 2, 3), 0.0, 0.0));
  Handle(TColgp_HArray1OfPnt) h = CollectionsAdaptor::PointArrayToHArray1OfPnt(p);
  EXPECT_EQ(h->Lower(), 1);
  EXPECT_TRUE(h->Value(3).IsEqual(gp_Pnt(0, 0, 1e-9), 0.0));

  QV::PointArray2D p2;
  p2.Add(1, 2);
  p2.Add(3, 4);
  std::unique_ptr<NCollection_Array1<gp_Pnt2d>> a2(CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt2d(p2));
  ASSERT_EQ(a2->Length(), 2);
  EXPECT_TRUE(a2->Value(2).IsEqual(gp_Pnt2d(3, 4), 0.0));
  QV::PointArray2D back2;
  back2.Add(0, 0);
  // Unlike the 3D copy above, the 2D copy keeps what is there: one point plus two makes three, and
  // the last is (3, 4), whose second coordinate is 4.
  CollectionsAdaptor::CopyOc(back2, *a2);  // appended
  ASSERT_EQ(back2.GetSize(), 3);
  EXPECT_EQ(back2[2][1], 4.0);

  NCollection_Array1<gp_Pnt2d> target(1, 2);
  target.Init(gp_Pnt2d(-1, -1));
  // A null source leaves the target as it was, which the (-1, -1) filling makes visible. The cast
  // is needed to pick the overload.
  CollectionsAdaptor::ToOcc(static_cast<const QV::PointArray2D*>(nullptr), target);
  EXPECT_TRUE(target(1).IsEqual(gp_Pnt2d(-1, -1), 0.0));
  CollectionsAdaptor::ToOcc(&p2, target);
  EXPECT_TRUE(target(1).IsEqual(gp_Pnt2d(1, 2), 0.0));
}

TEST(CollectionsAdaptor_Points, EmbeddingKeepsTheIndices) {
  NCollection_Array1<gp_Pnt2d> a(0, 2);
  a(0) = gp_Pnt2d(1, 2);
  a(1) = gp_Pnt2d(3, 4);
  a(2) = gp_Pnt2d(5, 6);
  std::unique_ptr<NCollection_Array1<gp_Pnt>> e(CollectionsAdaptor::EmbedTColgp_Array1OfPnt2d(a));
  // The new array takes over the source's bounds 0 to 2 instead of starting at 1, and z becomes 0.
  EXPECT_EQ(e->Lower(), 0);
  EXPECT_EQ(e->Upper(), 2);
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(e->Value(i).IsEqual(gp_Pnt(a(i).X(), a(i).Y(), 0.0), 0.0)) << i;

  NCollection_Array1<gp_Pnt> filled(0, 3);
  filled.Init(gp_Pnt(7, 7, 7));
  // This form writes at the source's own indices, so the target must cover them but may be larger:
  // index 3 has no source point and keeps (7, 7, 7).
  CollectionsAdaptor::EmbedTColgp_Array1OfPnt2d(a, filled);
  EXPECT_TRUE(filled(2).IsEqual(gp_Pnt(5, 6, 0), 0.0));
  EXPECT_TRUE(filled(3).IsEqual(gp_Pnt(7, 7, 7), 0.0));
}

TEST(CollectionsAdaptor_Points, HandedOutAsHostArrayObjects) {
  // Taken before any host object is made and compared at the end, so an object leaked by any step
  // in between fails the test.
  const int64_t live = QV::RefObj::LiveCount();
  NCollection_Array1<gp_Pnt> a(1, 2);
  a(1) = gp_Pnt(1, 2, 3);
  a(2) = gp_Pnt(4, 5, 6);

  IPointArray_QV* out = nullptr;
  // The caller receives one reference and has to release it.
  ASSERT_EQ(CollectionsAdaptor::CopyOc(a, &out), S_OK);
  int n = 0;
  ASSERT_EQ(out->GetCount(&n), S_OK);
  EXPECT_EQ(n, 2);
  WXVect p{};
  // The interface counts from 0, so point 1 is a(2) with z = 6.
  ASSERT_EQ(out->GetPoint(1, &p), S_OK);
  EXPECT_EQ(p.z, 6.0);

  // And back through the interface.
  std::unique_ptr<NCollection_Array1<gp_Pnt>> again(CollectionsAdaptor::ToOcc(out));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Lower(), 1);
  EXPECT_TRUE(again->Value(2).IsEqual(a(2), 0.0));
  Handle(TColgp_HArray1OfPnt) h = CollectionsAdaptor::ToHArray1(out);
  ASSERT_FALSE(h.IsNull());
  EXPECT_EQ(h->Length(), 2);
  std::unique_ptr<NCollection_Array1<gp_Vec>> v(CollectionsAdaptor::ToArrayOfVec(out));
  EXPECT_TRUE(v->Value(1).IsEqual(gp_Vec(1, 2, 3), 0.0, 0.0));
  // Reaching 0 here proves that none of the three conversions above kept a reference to the
  // source.
  EXPECT_EQ(out->Release(), 0u);

  NCollection_Array1<gp_Pnt2d> a2(1, 1);
  a2(1) = gp_Pnt2d(8, 9);
  I2DPointArray_QV* out2 = nullptr;
  ASSERT_EQ(CollectionsAdaptor::CopyOc(a2, &out2), S_OK);
  std::unique_ptr<NCollection_Array1<gp_Vec2d>> v2(CollectionsAdaptor::IPointArrayToTColgp_Array1OfVec2d(out2));
  EXPECT_TRUE(v2->Value(1).IsEqual(gp_Vec2d(8, 9), 0.0, 0.0));
  Handle(TColgp_HArray1OfPnt2d) h2 = CollectionsAdaptor::I2DPointArrayToHArray1OfPnt2d(out2);
  EXPECT_TRUE(h2->Value(1).IsEqual(gp_Pnt2d(8, 9), 0.0));
  std::unique_ptr<NCollection_Array1<gp_Pnt2d>> p2(CollectionsAdaptor::ToOcc(out2));
  EXPECT_EQ(p2->Length(), 1);
  EXPECT_EQ(out2->Release(), 0u);

  // A null out-pointer: the hand-out refuses and nothing is left behind.
  EXPECT_EQ(CollectionsAdaptor::CopyOc(a, static_cast<IPointArray_QV**>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CollectionsAdaptor::CopyOc(a2, static_cast<I2DPointArray_QV**>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(CollectionsAdaptor_Interfaces, HostArraysBehindInterfaces) {
  auto ints = ByValue<QV::ArrayIntOI>();
  // The values are set on the object itself and read through the interface, so both look at the
  // same data.
  ints->values = {3, 0, -1};
  auto* iInts = PartOf<IArrayInt_QV>(*ints, IID_IArrayInt_QV);
  std::unique_ptr<NCollection_Array1<int>> ai(CollectionsAdaptor::ToOcc(iInts));
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->Lower(), 1);
  EXPECT_EQ(ai->Value(3), -1);
  // The integers 3, 0, -1 follow the nonzero rule and give true, false, true.
  Handle(TColStd_HArray1OfBoolean) bi = CollectionsAdaptor::ToOccBoolArray(iInts);
  EXPECT_EQ(bi->Value(1), true);
  EXPECT_EQ(bi->Value(2), false);
  EXPECT_EQ(bi->Value(3), true);

  auto doubles = ByValue<QV::ArrayDoubleOI>();
  doubles->values = {0.25, 8};
  auto* iDoubles = PartOf<IArrayDouble_QV>(*doubles, IID_IArrayDouble_QV);
  std::unique_ptr<NCollection_Array1<double>> ad(CollectionsAdaptor::ToOcc(iDoubles));
  EXPECT_EQ(ad->Value(1), 0.25);
  Handle(TColStd_HArray1OfReal) hd = CollectionsAdaptor::ToHArray1(iDoubles);
  EXPECT_EQ(hd->Lower(), 1);
  EXPECT_EQ(hd->Value(2), 8.0);

  auto bools = ByValue<QV::ArrayBoolOI>();
  bools->values = {false, true};
  Handle(TColStd_HArray1OfBoolean) bb =
      CollectionsAdaptor::ToOccBoolArray(PartOf<IArrayBool_QV>(*bools, IID_IArrayBool_QV));
  EXPECT_EQ(bb->Length(), 2);
  EXPECT_EQ(bb->Value(2), true);

  // An empty host array gives an empty OCCT array, not null.
  ints->values.clear();
  // iInts still points at the same object, so this call reads the list just cleared.
  std::unique_ptr<NCollection_Array1<int>> emptyInts(CollectionsAdaptor::ToOcc(iInts));
  ASSERT_NE(emptyInts, nullptr);
  EXPECT_EQ(emptyInts->Length(), 0);

  // Null interfaces, and host objects that hold no array, give null.
  EXPECT_EQ(CollectionsAdaptor::ToOcc(static_cast<IArrayInt_QV*>(nullptr)), nullptr);
  // The casts choose among overloads that differ only in the interface type; a bare nullptr would
  // be ambiguous.
  EXPECT_EQ(CollectionsAdaptor::ToOcc(static_cast<IArrayDouble_QV*>(nullptr)), nullptr);
  EXPECT_TRUE(CollectionsAdaptor::ToHArray1(static_cast<IArrayDouble_QV*>(nullptr)).IsNull());
  EXPECT_TRUE(CollectionsAdaptor::ToOccBoolArray(static_cast<IArrayBool_QV*>(nullptr)).IsNull());
  EXPECT_TRUE(CollectionsAdaptor::ToOccBoolArray(static_cast<IArrayInt_QV*>(nullptr)).IsNull());
  EXPECT_EQ(CollectionsAdaptor::ToOcc(static_cast<IPointArray_QV*>(nullptr)), nullptr);
  EXPECT_EQ(CollectionsAdaptor::IMatrix_QV_to_TColStd_Array2OfReal(nullptr), nullptr);
  auto noPoints = ByValue<QV::PointArrayOI>(false);
  auto* iNoPoints = PartOf<IPointArray_QV>(*noPoints, IID_IPointArray_QV);
  // An object without an array gives null, whereas the empty array above gave a result of length
  // 0. Callers therefore have to test for null before asking for a length.
  EXPECT_EQ(CollectionsAdaptor::ToOcc(iNoPoints), nullptr);
  EXPECT_TRUE(CollectionsAdaptor::ToHArray1(iNoPoints).IsNull());
  EXPECT_EQ(CollectionsAdaptor::ToArrayOfVec(iNoPoints), nullptr);
  auto noPoints2 = ByValue<QV::PointArray2dOI>(false);
  auto* iNoPoints2 = PartOf<I2DPointArray_QV>(*noPoints2, IID_I2DPointArray_QV);
  EXPECT_EQ(CollectionsAdaptor::ToOcc(iNoPoints2), nullptr);
  EXPECT_EQ(CollectionsAdaptor::IPointArrayToTColgp_Array1OfVec2d(iNoPoints2), nullptr);
  EXPECT_TRUE(CollectionsAdaptor::I2DPointArrayToHArray1OfPnt2d(iNoPoints2).IsNull());

  // Every reference taken while reading was given back.
  EXPECT_EQ(ints->GetRefCount(), 0);
  EXPECT_EQ(doubles->GetRefCount(), 0);
  EXPECT_EQ(noPoints->GetRefCount(), 0);
}

TEST(CollectionsAdaptor_Matrices, MatricesFromIndexOne) {
  // Each cell holds 10 * row + column, so a value tells where it came from: 23 belongs to row 2,
  // column 3, and a swap of rows and columns would be noticed.
  NCollection_Array2<double> a(1, 2, 1, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) a(i, j) = 10 * i + j;
  // Starts larger than the source, so the checks on 2 and 3 show that the conversion sets the
  // size.
  QV::Mat m(5, 5);
  CollectionsAdaptor::TColStd_Array2OfReal_to_Mat(m, a);
  int rows = 0, cols = 0;
  m.GetDimensions(rows, cols);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  EXPECT_EQ(m.GetElem(0, 0), 11.0);
  // Matrix indices start at 0, so element (1, 2) is a(2, 3).
  EXPECT_EQ(m.GetElem(1, 2), 23.0);

  NCollection_Array2<double> b(1, 2, 1, 3);
  b.Init(0);
  CollectionsAdaptor::Mat_to_TColStd_Array2OfReal(m, b);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(b(i, j), a(i, j)) << i << "," << j;

  auto obj = ByValue<QV::MatrixOI>();
  obj->GetMat().Resize(3, 1);
  // Zero-based row 2, column 0 must come out at (3, 1) of the OCCT array.
  obj->GetMat().Set(2, 0, -6);
  std::unique_ptr<NCollection_Array2<double>> c(
      CollectionsAdaptor::IMatrix_QV_to_TColStd_Array2OfReal(PartOf<IMatrix_QV>(*obj, IID_IMatrix_QV)));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->LowerRow(), 1);
  EXPECT_EQ(c->UpperRow(), 3);
  EXPECT_EQ(c->LowerCol(), 1);
  EXPECT_EQ(c->UpperCol(), 1);
  EXPECT_EQ((*c)(3, 1), -6.0);
}

TEST(CollectionsAdaptor_Matrices, AGridWithOtherLowerBoundsGivesAMatrixOfItsSize) {
  // Rows 0 .. 1 (upper bound below the count) and columns 4 .. 6 (lower bound above 1).
  NCollection_Array2<double> a(0, 1, 4, 6);
  for (int i = 0; i <= 1; ++i)
    for (int j = 4; j <= 6; ++j) a(i, j) = 10 * i + j;
  // The size has to come from the number of rows and columns, not from the upper bounds, which
  // would give 1 by 6 here instead of 2 by 3.
  QV::Mat m(5, 5);
  CollectionsAdaptor::TColStd_Array2OfReal_to_Mat(m, a);
  int rows = 0, cols = 0;
  m.GetDimensions(rows, cols);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(m.GetElem(i, j), a(i, j + 4)) << i << "," << j;
}

TEST(CollectionsAdaptor_Arrays, AssignmentIntoHandleArrays) {
  NCollection_Array1<double> src(1, 2);
  src(1) = 1;
  src(2) = 2;
  Handle(TColStd_HArray1OfReal) h = new TColStd_HArray1OfReal(5, 6);
  CollectionsAdaptor::Copy(h, src);
  EXPECT_EQ(h->Lower(), 5);  // OCCT assignment keeps the target's bounds
  // Elements are matched by position and not by index: src(2) goes to h(6).
  EXPECT_EQ(h->Value(6), 2.0);
  CollectionsAdaptor::Copy(h, h->Array1());  // the same array: nothing

  Handle(TColgp_HArray1OfPnt) short3d = new TColgp_HArray1OfPnt(1, 1);
  // Assignment never resizes the target, so two points into an array of one raise an error.
  EXPECT_THROW(CollectionsAdaptor::Copy(short3d, NCollection_Array1<gp_Pnt>(1, 2)), Standard_DimensionMismatch);
  Handle(TColgp_HArray1OfPnt2d) none;
  EXPECT_THROW(CollectionsAdaptor::Copy(none, NCollection_Array1<gp_Pnt2d>(1, 2)), Standard_NullObject);
}

TEST(CollectionsAdaptor_Strings, AsciiStringsKeepTheirBytes) {
  // The last literal is split because a hex escape takes every hex digit that follows: without the
  // break, the letter e would be read as part of \x9F.
  const char* texts[] = {"", "plain",
                         "Gr\xC3\xBC\xC3\x9F"
                         "e \xE2\x82\xAC 5"};
  for (const char* t : texts) {
    const TCollection_AsciiString a(t);
    const CString c = CollectionsAdaptor::AsciiStringToCString(a);
    EXPECT_STREQ(static_cast<const char*>(c), t);
    // Lengths count bytes and not characters: the last text has 9 characters but 13 bytes.
    EXPECT_EQ(c.GetLength(), a.Length());
    EXPECT_TRUE(CollectionsAdaptor::CStringToAsciiString(c).IsEqual(a)) << t;
  }
}

TEST(CollectionsAdaptor_Strings, ExtendedStringsThroughBstrAndUtf8) {
  // "Aé€" followed by U+1D11E (a surrogate pair) and a CJK character.
  const char16_t units[] = {u'A', 0x00E9, 0x20AC, 0xD834, 0xDD1E, 0x6F22, 0};
  const char* utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xE6\xBC\xA2";
  const TCollection_ExtendedString ext(units);
  // Length counts UTF-16 units, so the surrogate pair takes two and five characters give 6.
  ASSERT_EQ(ext.Length(), 6);

  const int64_t liveBstr = BstrLiveCount();
  BSTR b = CollectionsAdaptor::ExtendedStringtoBSTR(ext);
  ASSERT_EQ(SysStringLen(b), 6u);
  // BSTR units count from 0, so b[3] is the fourth unit, the high half of the pair, passed through
  // unchanged.
  EXPECT_EQ(b[3], 0xD834);
  const TCollection_ExtendedString back = CollectionsAdaptor::BSTRtoExtendedString(b);
  EXPECT_TRUE(back.IsEqual(ext));
  // The BSTR belongs to the caller; the live count checked next shows that the way back made no
  // further one that stays allocated.
  SysFreeString(b);
  EXPECT_EQ(BstrLiveCount(), liveBstr);

  const std::string s = CollectionsAdaptor::ExtendedStringtoStdString(ext);
  EXPECT_EQ(s, utf8);
  // The true argument makes OCCT decode the bytes as UTF-8, which checks the result independently
  // of the adaptor.
  EXPECT_TRUE(TCollection_ExtendedString(s.c_str(), true).IsEqual(ext));
  EXPECT_EQ(CollectionsAdaptor::ExtendedStringtoStdString(TCollection_ExtendedString()), "");
}

TEST(CollectionsAdaptor_Strings, BstrLengthPrefixCounts) {
  const char16_t raw[] = {u'a', 0, u'b'};
  // The explicit length keeps the zero in the middle as data. A conversion that stopped at the
  // first zero would give length 1 instead of 3.
  BSTR b = SysAllocStringLen(raw, 3);
  const TCollection_ExtendedString e = CollectionsAdaptor::BSTRtoExtendedString(b);
  // Freed before the checks on purpose: the converted string must hold its own copy of the text.
  SysFreeString(b);
  ASSERT_EQ(e.Length(), 3);
  EXPECT_EQ(e.Value(1), u'a');
  EXPECT_EQ(e.Value(2), 0);
  EXPECT_EQ(e.Value(3), u'b');
  // UTF-8 stops at the first zero unit.
  EXPECT_EQ(CollectionsAdaptor::ExtendedStringtoStdString(e), "a");

  // A null BSTR and an allocated one of length 0 both count as empty text.
  EXPECT_EQ(CollectionsAdaptor::BSTRtoExtendedString(nullptr).Length(), 0);
  BSTR empty = SysAllocStringLen(nullptr, 0);
  EXPECT_EQ(CollectionsAdaptor::BSTRtoExtendedString(empty).Length(), 0);
  SysFreeString(empty);
}

TEST(CollectionsAdaptor_Strings, UnpairedSurrogatesRaise) {
  // In the last case a valid pair follows a stray high surrogate; the valid pair must not hide the
  // stray one.
  const std::u16string cases[] = {
      {u'x', char16_t(0xD834)},              // high surrogate at the end
      {char16_t(0xD834), u'x'},              // high surrogate before an ordinary unit
      {char16_t(0xDD1E), char16_t(0xD834)},  // low before high
      {char16_t(0xD834), char16_t(0xD834), char16_t(0xDD1E)},
  };
  for (const std::u16string& c : cases) {
    // The string is created at full length with blanks and then set unit by unit, from index 1, so
    // the broken sequences arrive exactly as listed.
    TCollection_ExtendedString e(int(c.size()), u' ');
    for (size_t i = 0; i < c.size(); ++i) e.SetValue(int(i) + 1, c[i]);
    // Malformed text raises an exception; no replacement character is put in and nothing is
    // dropped silently.
    EXPECT_THROW(CollectionsAdaptor::ExtendedStringtoStdString(e), std::range_error);
  }
}
