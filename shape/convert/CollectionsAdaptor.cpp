/*
 * Copies data between OCCT types and the host's own, shifting between zero-based containers and
 * arrays that mostly start at 1. Functions taking a host interface first cast it to its
 * implementation object and then copy that object's data, often with the same fill routines that
 * serve plain vectors, point arrays and matrices. The results are copies and do not depend on the
 * source afterwards. Raw arrays and BSTRs pass to the caller, while handles count their own
 * references. The string functions also cross between counted and zero-terminated text, and from
 * UTF-16 to UTF-8.
 */
#include "shape/convert/CollectionsAdaptor.h"

#include <memory>
#include <stdexcept>

#include <Standard_NullObject.hxx>

#include "host/basis/ArrayBoolOI.h"
#include "host/basis/ArrayDoubleOI.h"
#include "host/basis/ArrayIntOI.h"
#include "host/basis/RefObj.h"
#include "host/linalg/Mat.h"
#include "host/linalg/MatrixOI.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/PointArrayOI.h"
#include "host/planar/PointArray2D.h"
#include "host/planar/PointArray2dOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"

namespace QV {

namespace {

// Has to run before the handle is dereferenced; `where` becomes the exception's message, so it
// names the entry point.
template <class H>
void RequireTarget(const H& h, const char* where) {
  if (h.IsNull()) throw Standard_NullObject(where);
}

// The result is a plain heap array that the caller must delete. Values {4, 7} end up as index 1 =
// 4 and index 2 = 7, each converted by T(v).
template <class T, class V>
NCollection_Array1<T>* NewArrayOf(const V& values) {
  auto* a = new NCollection_Array1<T>(1, int(values.size()));
  int i = 1;
  for (const auto& v : values) a->SetValue(i++, T(v));
  return a;
}

// Tests against zero instead of casting, so -3 and 1 both become true. The handle owns the array,
// so nobody deletes it.
template <class V>
Handle(TColStd_HArray1OfBoolean) NewBoolArrayOf(const V& values) {
  Handle(TColStd_HArray1OfBoolean) a = new TColStd_HArray1OfBoolean(1, int(values.size()));
  int i = 1;
  for (const auto& v : values) a->SetValue(i++, v != 0);
  return a;
}

// Overwrites an existing array from index 1. Elements past the number of values keep what they
// held.
template <class V>
void FillBoolArray(const V& values, Handle(TColStd_HArray1OfBoolean) & out) {
  RequireTarget(out, "CollectionsAdaptor::ToOccBoolArray");
  int i = 1;
  for (const auto& v : values) out->SetValue(i++, v != 0);
}

// The point array behind a host interface, or null.
PointArray* HostPoints(IPointArray_QV* a, ComPtr<IUnknown>& keep) {
  // The returned pointer leads into the object behind the interface and is not owned. The caller's
  // `keep`, which ImplCast is handed, has to stay in scope while the pointer is used.
  PointArrayOI* o = ImplCast<PointArrayOI>(a, IID_IPointArray_QV, keep);
  return o ? o->GetArr() : nullptr;
}

// Same contract as HostPoints, for the 2D array: null when the cast fails or the object has no
// array.
PointArray2D* HostPoints2D(I2DPointArray_QV* a, ComPtr<IUnknown>& keep) {
  PointArray2dOI* o = ImplCast<PointArray2dOI>(a, IID_I2DPointArray_QV, keep);
  return o ? o->GetArr() : nullptr;
}

// Picks one to four bytes by the size of the code point: the lead byte carries the top bits and
// each following byte six more. 0x20AC takes the third branch and gives E2 82 AC. Surrogates are
// not checked here; ExtendedStringtoStdString sorts them out first.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Frees the string on each way out of the scope, including an exception. It must not be copied,
// since both copies would free the same string.
struct BstrHolder {
  BSTR s;
  ~BstrHolder() { SysFreeString(s); }
};

}  // namespace

// ---- OCCT to standard containers and host arrays ---------------------------------------------

void CollectionsAdaptor::Array1OfIntToVector(const NCollection_Array1<int>& a, std::vector<int>& out) {
  // Value takes the array's own indices, so the walk starts at Lower: an array 0 .. 2 read from 1
  // would lose its first element.
  for (int i = a.Lower(); i <= a.Upper(); ++i) out.push_back(a.Value(i));
}

void CollectionsAdaptor::Array1OfRealToVector(const NCollection_Array1<double>& a, std::vector<double>& out) {
  for (int i = a.Lower(); i <= a.Upper(); ++i) out.push_back(a.Value(i));
}

// The source must start at 1, because the loop ends at Length, which equals Upper only then.
// Points already in `out` stay in front of the new ones.
void CollectionsAdaptor::CopyOc(PointArray2D& out, const NCollection_Array1<gp_Pnt2d>& a) {
  for (int i = 1; i <= a.Length(); ++i) out.Add(a.Value(i).X(), a.Value(i).Y());
}

// Unlike the 2D overload this replaces the contents: SetSize comes first so that Set has a slot
// for each index.
void CollectionsAdaptor::CopyOc(PointArray& out, const NCollection_Array1<gp_Pnt>& a) {
  out.SetSize(a.Length());
  for (int k = 0; k < a.Length(); ++k) {
    const gp_Pnt& p = a.Value(k + 1);
    out.Set(k, p.X(), p.Y(), p.Z());
  }
}

HRESULT CollectionsAdaptor::CopyOc(const NCollection_Array1<gp_Pnt2d>& a, I2DPointArray_QV** out) {
  // The unique_ptr frees the new object if filling it raises; release() then passes it to HandOut,
  // which answers for it from there on, on failure too.
  auto obj = std::make_unique<PointArray2dOI>(true);
  CopyOc(*obj->GetArr(), a);
  return HandOut(obj.release(), IID_I2DPointArray_QV, out);
}

HRESULT CollectionsAdaptor::CopyOc(const NCollection_Array1<gp_Pnt>& a, IPointArray_QV** out) {
  auto obj = std::make_unique<PointArrayOI>(true);
  CopyOc(*obj->GetArr(), a);
  return HandOut(obj.release(), IID_IPointArray_QV, out);
}

void CollectionsAdaptor::Copy(Handle(TColStd_HArray1OfReal) & target, const NCollection_Array1<double>& a) {
  RequireTarget(target, "CollectionsAdaptor::Copy");
  // Writes into the array the handle already refers to, so other holders of the same handle see
  // the new values.
  target->ChangeArray1() = a;
}

void CollectionsAdaptor::Copy(Handle(TColgp_HArray1OfPnt2d) & target, const NCollection_Array1<gp_Pnt2d>& a) {
  RequireTarget(target, "CollectionsAdaptor::Copy");
  target->ChangeArray1() = a;
}

void CollectionsAdaptor::Copy(Handle(TColgp_HArray1OfPnt) & target, const NCollection_Array1<gp_Pnt>& a) {
  RequireTarget(target, "CollectionsAdaptor::Copy");
  target->ChangeArray1() = a;
}

// ---- Standard containers and host arrays to OCCT ---------------------------------------------

NCollection_Array1<double>* CollectionsAdaptor::DoubleVectorToArray1OfReal(const std::vector<double>& v) {
  return NewArrayOf<double>(v);
}

NCollection_Array1<int>* CollectionsAdaptor::IntVectorToArray1OfInt(const std::vector<int>& v) {
  return NewArrayOf<int>(v);
}

// Expects an array starting at 1. Elements after v.size() are left alone, so a longer target keeps
// its old tail.
void CollectionsAdaptor::DoubleVectorToArray1OfReal2(const std::vector<double>& v, NCollection_Array1<double>& out) {
  for (size_t k = 0; k < v.size(); ++k) out.SetValue(int(k) + 1, v[k]);
}

void CollectionsAdaptor::ToOcc(const std::vector<double>& v, Handle(TColStd_HArray1OfReal) & out) {
  RequireTarget(out, "CollectionsAdaptor::ToOcc");
  // Reached only with a non-null handle, since ChangeArray1 is called through it.
  DoubleVectorToArray1OfReal2(v, out->ChangeArray1());
}

void CollectionsAdaptor::ToOccBoolArray(const std::vector<int>& v, Handle(TColStd_HArray1OfBoolean) & out) {
  FillBoolArray(v, out);
}

void CollectionsAdaptor::ToOccBoolArray(const std::vector<bool>& v, Handle(TColStd_HArray1OfBoolean) & out) {
  // Reading a const std::vector<bool> yields plain bools, so the template written for numbers
  // serves here unchanged.
  FillBoolArray(v, out);
}

NCollection_Array1<gp_Pnt>* CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt(const PointArray& p) {
  // Held by a unique_ptr while it is filled, so an exception leaves no array behind; release()
  // makes it the caller's.
  auto a = std::make_unique<NCollection_Array1<gp_Pnt>>(1, p.GetSize());
  PointArrayToTColgp_Array1OfPnt(p, *a);
  return a.release();
}

// The shared fill behind the raw and the handle versions; `out` needs indices 1 .. GetSize.
void CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt(const PointArray& p, NCollection_Array1<gp_Pnt>& out) {
  for (int k = 0; k < p.GetSize(); ++k) out.SetValue(k + 1, gp_Pnt(p[k][0], p[k][1], p[k][2]));
}

NCollection_Array1<gp_Pnt2d>* CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt2d(const PointArray2D& p) {
  auto a = std::make_unique<NCollection_Array1<gp_Pnt2d>>(1, p.GetSize());
  PointArrayToTColgp_Array1OfPnt2d(p, *a);
  return a.release();
}

void CollectionsAdaptor::PointArrayToTColgp_Array1OfPnt2d(const PointArray2D& p, NCollection_Array1<gp_Pnt2d>& out) {
  for (int k = 0; k < p.GetSize(); ++k) out.SetValue(k + 1, gp_Pnt2d(p[k][0], p[k][1]));
}

void CollectionsAdaptor::ToOcc(const PointArray2D* p, NCollection_Array1<gp_Pnt2d>& out) {
  if (p) PointArrayToTColgp_Array1OfPnt2d(*p, out);
}

// Has its own loop because the elements are gp_Vec and the shared fill writes gp_Pnt.
NCollection_Array1<gp_Vec>* CollectionsAdaptor::PointArrayToArrayOfVec(const PointArray& p) {
  auto* a = new NCollection_Array1<gp_Vec>(1, p.GetSize());
  for (int k = 0; k < p.GetSize(); ++k) a->SetValue(k + 1, gp_Vec(p[k][0], p[k][1], p[k][2]));
  return a;
}

Handle(TColgp_HArray1OfPnt) CollectionsAdaptor::PointArrayToHArray1OfPnt(const PointArray& p) {
  // Filling goes through ChangeArray1, the plain array inside the handle, which lets the raw and
  // the handle versions share one loop.
  Handle(TColgp_HArray1OfPnt) a = new TColgp_HArray1OfPnt(1, p.GetSize());
  PointArrayToTColgp_Array1OfPnt(p, a->ChangeArray1());
  return a;
}

Handle(TColgp_HArray1OfPnt2d) CollectionsAdaptor::PointArrayToHArray1OfPnt2d(const PointArray2D& p) {
  Handle(TColgp_HArray1OfPnt2d) a = new TColgp_HArray1OfPnt2d(1, p.GetSize());
  PointArrayToTColgp_Array1OfPnt2d(p, a->ChangeArray1());
  return a;
}

// Keeps the source's bounds instead of moving to 1: a 2D array 3 .. 5 gives a 3D array 3 .. 5.
NCollection_Array1<gp_Pnt>* CollectionsAdaptor::EmbedTColgp_Array1OfPnt2d(const NCollection_Array1<gp_Pnt2d>& a) {
  auto* out = new NCollection_Array1<gp_Pnt>(a.Lower(), a.Upper());
  for (int i = a.Lower(); i <= a.Upper(); ++i) out->SetValue(i, gp_Pnt(a.Value(i).X(), a.Value(i).Y(), 0.0));
  return out;
}

// The target must cover Lower .. Upper of the source, because the points are written at the
// source's indices.
void CollectionsAdaptor::EmbedTColgp_Array1OfPnt2d(const NCollection_Array1<gp_Pnt2d>& a,
                                                   NCollection_Array1<gp_Pnt>& out) {
  for (int i = a.Lower(); i <= a.Upper(); ++i) out.SetValue(i, gp_Pnt(a.Value(i).X(), a.Value(i).Y(), 0.0));
}

// The array must have at least the matrix's rows and columns, both counted from 1; further
// elements keep their values. For a 2 by 3 matrix the last element (1, 2) goes to (2, 3).
void CollectionsAdaptor::Mat_to_TColStd_Array2OfReal(const Mat& m, NCollection_Array2<double>& out) {
  int rows = 0, cols = 0;
  m.GetDimensions(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) out.SetValue(i + 1, j + 1, m.GetElem(i, j));
}

// Read from the array's own lower bounds: the array mirror makes grids with any bounds, and
// sizing by the upper bounds and reading from 1 would give such a grid a wrong matrix or raise.
void CollectionsAdaptor::TColStd_Array2OfReal_to_Mat(Mat& m, const NCollection_Array2<double>& a) {
  // Counts, not upper bounds: rows 0 .. 2 give NbRows 3 although UpperRow is 2, and the loop then
  // reads rows 0, 1 and 2.
  const int rows = a.NbRows(), cols = a.NbColumns();
  m.Resize(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) m.Set(i, j, a.Value(a.LowerRow() + i, a.LowerCol() + j));
}

// ---- Host interfaces to OCCT -----------------------------------------------------------------

NCollection_Array1<int>* CollectionsAdaptor::ToOcc(IArrayInt_QV* a) {
  // Declared in this scope so that it lives until the values have been copied; the returned array
  // does not refer to the host object.
  ComPtr<IUnknown> keep;
  ArrayIntOI* o = ImplCast<ArrayIntOI>(a, IID_IArrayInt_QV, keep);
  return o ? NewArrayOf<int>(o->values) : nullptr;
}

NCollection_Array1<double>* CollectionsAdaptor::ToOcc(IArrayDouble_QV* a) {
  ComPtr<IUnknown> keep;
  ArrayDoubleOI* o = ImplCast<ArrayDoubleOI>(a, IID_IArrayDouble_QV, keep);
  return o ? NewArrayOf<double>(o->values) : nullptr;
}

Handle(TColStd_HArray1OfReal) CollectionsAdaptor::ToHArray1(IArrayDouble_QV* a) {
  ComPtr<IUnknown> keep;
  ArrayDoubleOI* o = ImplCast<ArrayDoubleOI>(a, IID_IArrayDouble_QV, keep);
  if (!o) return Handle(TColStd_HArray1OfReal)();
  // NewArrayOf makes a plain array that a handle cannot take over, so the handle's array is
  // created at full size and then filled.
  Handle(TColStd_HArray1OfReal) h = new TColStd_HArray1OfReal(1, int(o->values.size()));
  DoubleVectorToArray1OfReal2(o->values, h->ChangeArray1());
  return h;
}

// A failed cast is told apart from an empty array by IsNull on the result.
Handle(TColStd_HArray1OfBoolean) CollectionsAdaptor::ToOccBoolArray(IArrayBool_QV* a) {
  ComPtr<IUnknown> keep;
  ArrayBoolOI* o = ImplCast<ArrayBoolOI>(a, IID_IArrayBool_QV, keep);
  return o ? NewBoolArrayOf(o->values) : Handle(TColStd_HArray1OfBoolean)();
}

Handle(TColStd_HArray1OfBoolean) CollectionsAdaptor::ToOccBoolArray(IArrayInt_QV* a) {
  ComPtr<IUnknown> keep;
  ArrayIntOI* o = ImplCast<ArrayIntOI>(a, IID_IArrayInt_QV, keep);
  return o ? NewBoolArrayOf(o->values) : Handle(TColStd_HArray1OfBoolean)();
}

NCollection_Array1<gp_Pnt>* CollectionsAdaptor::ToOcc(IPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  // Null covers both a failed cast and an object without an array, so one test below is enough.
  const PointArray* p = HostPoints(a, keep);
  return p ? PointArrayToTColgp_Array1OfPnt(*p) : nullptr;
}

NCollection_Array1<gp_Pnt2d>* CollectionsAdaptor::ToOcc(I2DPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  const PointArray2D* p = HostPoints2D(a, keep);
  return p ? PointArrayToTColgp_Array1OfPnt2d(*p) : nullptr;
}

Handle(TColgp_HArray1OfPnt) CollectionsAdaptor::ToHArray1(IPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  const PointArray* p = HostPoints(a, keep);
  return p ? PointArrayToHArray1OfPnt(*p) : Handle(TColgp_HArray1OfPnt)();
}

NCollection_Array1<gp_Vec>* CollectionsAdaptor::ToArrayOfVec(IPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  const PointArray* p = HostPoints(a, keep);
  return p ? PointArrayToArrayOfVec(*p) : nullptr;
}

Handle(TColgp_HArray1OfPnt2d) CollectionsAdaptor::I2DPointArrayToHArray1OfPnt2d(I2DPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  const PointArray2D* p = HostPoints2D(a, keep);
  return p ? PointArrayToHArray1OfPnt2d(*p) : Handle(TColgp_HArray1OfPnt2d)();
}

// Takes the 2D point interface despite its name; a point (x, y) becomes the vector (x, y).
NCollection_Array1<gp_Vec2d>* CollectionsAdaptor::IPointArrayToTColgp_Array1OfVec2d(I2DPointArray_QV* a) {
  ComPtr<IUnknown> keep;
  const PointArray2D* p = HostPoints2D(a, keep);
  if (!p) return nullptr;
  auto* out = new NCollection_Array1<gp_Vec2d>(1, p->GetSize());
  out->Init(gp_Vec2d(0.0, 0.0));
  for (int k = 0; k < p->GetSize(); ++k) out->SetValue(k + 1, gp_Vec2d((*p)[k][0], (*p)[k][1]));
  return out;
}

NCollection_Array2<double>* CollectionsAdaptor::IMatrix_QV_to_TColStd_Array2OfReal(IMatrix_QV* m) {
  ComPtr<IUnknown> keep;
  MatrixOI* o = ImplCast<MatrixOI>(m, IID_IMatrix_QV, keep);
  if (!o) return nullptr;
  int rows = 0, cols = 0;
  // The dimensions are read first because the array must already fit the matrix when the shared
  // copy writes into it.
  o->GetMat().GetDimensions(rows, cols);
  auto out = std::make_unique<NCollection_Array2<double>>(1, rows, 1, cols);
  Mat_to_TColStd_Array2OfReal(o->GetMat(), *out);
  return out.release();
}

// ---- Strings ---------------------------------------------------------------------------------

CString CollectionsAdaptor::AsciiStringToCString(const TCollection_AsciiString& s) {
  if (s.Length() < 1) return CString();
  // Passing the length keeps the exact count of characters, embedded zeros included.
  return CString(s.ToCString(), s.Length());
}

// Goes through a zero-terminated pointer, so characters after an embedded zero are dropped, unlike
// in the opposite conversion.
TCollection_AsciiString CollectionsAdaptor::CStringToAsciiString(const CString& s) {
  return TCollection_AsciiString(static_cast<const char*>(s));
}

// Copies unit by unit, since a constructor that takes a pointer would stop at the first zero unit.
TCollection_ExtendedString CollectionsAdaptor::BSTRtoExtendedString(BSTR bstr) {
  if (!bstr) return TCollection_ExtendedString();
  // The length prefix, not the first zero unit, gives the length.
  const BstrHolder copy{SysAllocStringLen(bstr, SysStringLen(bstr))};
  const int n = int(SysStringLen(copy.s));
  if (n == 0) return TCollection_ExtendedString();
  // Created at full length with a filler, because SetValue replaces existing characters and does
  // not extend the string. OCCT counts from 1 and the BSTR from 0, hence i - 1.
  TCollection_ExtendedString out(n, Standard_ExtCharacter(' '));
  for (int i = 1; i <= n; ++i) out.SetValue(i, copy.s[i - 1]);
  return out;
}

BSTR CollectionsAdaptor::ExtendedStringtoBSTR(const TCollection_ExtendedString& s) {
  const int n = s.Length();
  // With a null source the units are reserved but not filled, so the loop must write each one. An
  // empty string gives a BSTR of length 0, not a null pointer.
  BSTR out = SysAllocStringLen(nullptr, uint32_t(n));
  for (int i = 1; i <= n; ++i) out[i - 1] = s.Value(i);
  return out;
}

std::string CollectionsAdaptor::ExtendedStringtoStdString(const TCollection_ExtendedString& s) {
  std::string out;
  const int n = s.Length();
  for (int i = 1; i <= n; ++i) {
    const uint32_t u = s.Value(i);
    // Tested before the surrogate checks, so a bad surrogate behind the first zero raises nothing.
    if (u == 0) break;
    if (u >= 0xD800 && u <= 0xDBFF) {
      // A high surrogate in last place gets 0 as its partner, which fails the range test and
      // raises the same error.
      const uint32_t low = i < n ? uint32_t(s.Value(i + 1)) : 0u;
      if (low < 0xDC00 || low > 0xDFFF) throw std::range_error("unpaired high surrogate");
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
      // largest pair gives 0x10FFFF, so four UTF-8 bytes suffice.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      // Steps over the low half; a low surrogate met at the top of the loop is therefore one
      // without a partner.
      ++i;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      throw std::range_error("unpaired low surrogate");
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace QV
