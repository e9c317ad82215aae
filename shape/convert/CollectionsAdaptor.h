#pragma once
// Copies between OCCT's arrays and strings and the standard, MFC, OLE and host containers and
// strings. OCCT arrays made here always run from 1; host arrays and standard vectors from 0.
//
// "From index 1": element k of the source goes to OCCT index k + 1. Filling an existing OCCT array
// that is too short raises OCCT's Standard_OutOfRange, which passes to the caller. The functions
// that take a host interface reach the object behind it by the checked cast (the interface must be
// answered by the host class it names); a null or foreign interface, or one whose object holds no
// array, gives a null pointer or a null handle. Returned raw arrays belong to the caller (delete);
// a returned BSTR belongs to the caller (SysFreeString).
#include <string>
#include <vector>

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

struct IArrayInt_QV;
struct IArrayDouble_QV;
struct IArrayBool_QV;
struct IPointArray_QV;
struct I2DPointArray_QV;
struct IMatrix_QV;

namespace QV {

class PointArray;
class PointArray2D;
class Mat;

class QV_API CollectionsAdaptor {
 public:
  CollectionsAdaptor() {}
  CollectionsAdaptor(const CollectionsAdaptor&) {}
  CollectionsAdaptor& operator=(const CollectionsAdaptor&) { return *this; }
  ~CollectionsAdaptor() {}

  // ---- OCCT to standard containers and host arrays -------------------------------------------
  // Appends the elements Lower .. Upper.
  static void Array1OfIntToVector(const NCollection_Array1<int>& a, std::vector<int>& out);
  static void Array1OfRealToVector(const NCollection_Array1<double>& a, std::vector<double>& out);
  // Appends the points with indices 1 .. Length.
  static void CopyOc(PointArray2D& out, const NCollection_Array1<gp_Pnt2d>& a);
  // Sizes the host array to Length; host index k = OCCT index k + 1.
  static void CopyOc(PointArray& out, const NCollection_Array1<gp_Pnt>& a);
  // A new host array object filled as above and handed out for its interface; the status of the
  // hand-out (a null out gives DISP_E_PARAMNOTOPTIONAL and nothing is left behind).
  static HRESULT CopyOc(const NCollection_Array1<gp_Pnt2d>& a, I2DPointArray_QV** out);
  static HRESULT CopyOc(const NCollection_Array1<gp_Pnt>& a, IPointArray_QV** out);
  // OCCT array assignment into the handle's array: nothing when it is the same array; different
  // lengths raise Standard_DimensionMismatch; a null handle raises Standard_NullObject.
  static void Copy(Handle(TColStd_HArray1OfReal) & target, const NCollection_Array1<double>& a);
  static void Copy(Handle(TColgp_HArray1OfPnt2d) & target, const NCollection_Array1<gp_Pnt2d>& a);
  static void Copy(Handle(TColgp_HArray1OfPnt) & target, const NCollection_Array1<gp_Pnt>& a);

  // ---- Standard containers and host arrays to OCCT -------------------------------------------
  // New arrays (1, n); an empty vector gives an empty array with lower bound 1.
  static NCollection_Array1<double>* DoubleVectorToArray1OfReal(const std::vector<double>& v);
  static NCollection_Array1<int>* IntVectorToArray1OfInt(const std::vector<int>& v);
  // Fill the given array from index 1 (a null handle raises Standard_NullObject).
  static void DoubleVectorToArray1OfReal2(const std::vector<double>& v, NCollection_Array1<double>& out);
  static void ToOcc(const std::vector<double>& v, Handle(TColStd_HArray1OfReal) & out);
  // Value != 0.
  static void ToOccBoolArray(const std::vector<int>& v, Handle(TColStd_HArray1OfBoolean) & out);
  static void ToOccBoolArray(const std::vector<bool>& v, Handle(TColStd_HArray1OfBoolean) & out);
  static NCollection_Array1<gp_Pnt>* PointArrayToTColgp_Array1OfPnt(const PointArray& p);
  static void PointArrayToTColgp_Array1OfPnt(const PointArray& p, NCollection_Array1<gp_Pnt>& out);
  static NCollection_Array1<gp_Pnt2d>* PointArrayToTColgp_Array1OfPnt2d(const PointArray2D& p);
  static void PointArrayToTColgp_Array1OfPnt2d(const PointArray2D& p, NCollection_Array1<gp_Pnt2d>& out);
  // A null array does nothing.
  static void ToOcc(const PointArray2D* p, NCollection_Array1<gp_Pnt2d>& out);
  // Each point as a vector.
  static NCollection_Array1<gp_Vec>* PointArrayToArrayOfVec(const PointArray& p);
  static Handle(TColgp_HArray1OfPnt) PointArrayToHArray1OfPnt(const PointArray& p);
  static Handle(TColgp_HArray1OfPnt2d) PointArrayToHArray1OfPnt2d(const PointArray2D& p);
  // (x, y, 0) at the same indices as the 2D array (Lower .. Upper).
  static NCollection_Array1<gp_Pnt>* EmbedTColgp_Array1OfPnt2d(const NCollection_Array1<gp_Pnt2d>& a);
  static void EmbedTColgp_Array1OfPnt2d(const NCollection_Array1<gp_Pnt2d>& a, NCollection_Array1<gp_Pnt>& out);
  // Array element (i + 1, j + 1) = matrix element (i, j) for every row and column of the matrix.
  static void Mat_to_TColStd_Array2OfReal(const Mat& m, NCollection_Array2<double>& out);
  // The matrix resized to the array's rows by columns, then element (i, j) = array element
  // (LowerRow + i, LowerCol + j): (i + 1, j + 1) for an array from 1.
  static void TColStd_Array2OfReal_to_Mat(Mat& m, const NCollection_Array2<double>& a);

  // ---- Host interfaces to OCCT (new arrays (1, n)) -------------------------------------------
  static NCollection_Array1<int>* ToOcc(IArrayInt_QV* a);
  static NCollection_Array1<double>* ToOcc(IArrayDouble_QV* a);
  static Handle(TColStd_HArray1OfReal) ToHArray1(IArrayDouble_QV* a);
  static Handle(TColStd_HArray1OfBoolean) ToOccBoolArray(IArrayBool_QV* a);
  // Value != 0.
  static Handle(TColStd_HArray1OfBoolean) ToOccBoolArray(IArrayInt_QV* a);
  static NCollection_Array1<gp_Pnt>* ToOcc(IPointArray_QV* a);
  static NCollection_Array1<gp_Pnt2d>* ToOcc(I2DPointArray_QV* a);
  static Handle(TColgp_HArray1OfPnt) ToHArray1(IPointArray_QV* a);
  static NCollection_Array1<gp_Vec>* ToArrayOfVec(IPointArray_QV* a);
  static Handle(TColgp_HArray1OfPnt2d) I2DPointArrayToHArray1OfPnt2d(I2DPointArray_QV* a);
  static NCollection_Array1<gp_Vec2d>* IPointArrayToTColgp_Array1OfVec2d(I2DPointArray_QV* a);
  // Rows 1 .. rows and columns 1 .. columns of the host matrix.
  static NCollection_Array2<double>* IMatrix_QV_to_TColStd_Array2OfReal(IMatrix_QV* m);

  // ---- Strings -------------------------------------------------------------------------------
  // Empty for a length below 1, else the string's characters.
  static CString AsciiStringToCString(const TCollection_AsciiString& s);
  static TCollection_AsciiString CStringToAsciiString(const CString& s);
  // Exactly SysStringLen units, embedded zero units included; null gives the empty string. A copy
  // that cannot be allocated throws com_error(E_OUTOFMEMORY).
  static TCollection_ExtendedString BSTRtoExtendedString(BSTR bstr);
  // A new BSTR of Length units; the caller owns it.
  static BSTR ExtendedStringtoBSTR(const TCollection_ExtendedString& s);
  // The UTF-16 units up to the first zero as UTF-8; a surrogate pair becomes one code point, an
  // unpaired surrogate raises std::range_error.
  static std::string ExtendedStringtoStdString(const TCollection_ExtendedString& s);
};

}  // namespace QV
