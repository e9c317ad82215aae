#pragma once
// The mirror wrapper of TColgp_Array2OfPnt and the point matrix: an owned grid of points, none
// until Create or SetSize. IPointMatrix_QV addresses it from 0 at the grid's lower bounds; as
// IObject_QV two matrices are the same when they hold the same grid (or none), and equal when
// their grids have the same size and every point lies within 1e-10 of its counterpart.
#include <gp_Pnt.hxx>

#include "host/basis/IObject_QV.h"
#include "interfaces/IPointMatrix_QV.h"
#include "interfaces/IRV_TColgp_Array2OfPnt.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColgp_Array2OfPntName[] = "TColgp_Array2OfPnt";

class QV_API TColgp_Array2OfPntOI
    : public Array2OI<TColgp_Array2OfPntOI, gp_Pnt, IRV_TColgp_Array2OfPnt, kTColgp_Array2OfPntName> {
 public:
  TColgp_Array2OfPntOI() = default;
  // A grid with bounds 1 .. rows and 1 .. cols, every point at the origin; none for a negative
  // size.
  TColgp_Array2OfPntOI(int rows, int cols) : Array2OI(rows, cols) {}

  // IRV_Standard_Object (also for IUnknown), IObject_QV, IRV_TColStd_Array2, IPointMatrix_QV,
  // IRV_TColgp_Array2OfPnt, the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  // The point at 0-based (row, col): without an array ERROR_INVALID_STATE, outside the grid
  // DISP_E_BADINDEX.
  HRESULT PointAt(int row, int col, gp_Pnt*& at) const;

  struct XRV_TColgp_Array2OfPnt : IRV_TColgp_Array2OfPntStubs<TColgp_Array2OfPntOI> {
    using IRV_TColgp_Array2OfPntStubs::IRV_TColgp_Array2OfPntStubs;
    HRESULT Init(int rowLower, int rowUpper, int colLower, int colUpper) override;
    HRESULT SetValue(int row, int col, const WXPoint* value) override;
    HRESULT Value(int row, int col, WXVect* out) override;
  };
  struct XPointMatrix_QV : IPointMatrix_QVStubs<TColgp_Array2OfPntOI> {
    using IPointMatrix_QVStubs::IPointMatrix_QVStubs;
    HRESULT GetSize(int* rows, int* cols) override;
    HRESULT SetSize(int rows, int cols) override;
    HRESULT GetPoint(int row, int col, WXVect* out) override;
    HRESULT GetPoint(int row, int col, double* x, double* y, double* z) override;
    HRESULT SetPoint(int row, int col, const WXPoint* p) override;
    HRESULT SetPoint(int row, int col, double x, double y, double z) override;
    HRESULT CopyFrom(IPointMatrix_QV* other) override;
    HRESULT GetRowCount(int* out) override;
    HRESULT GetColumnCount(int* out) override;
  };
  // Execute is not offered (E_NOTIMPL); the params of IsEqual are not read.
  struct XObject_QV : IObject_QVStubs<TColgp_Array2OfPntOI> {
    using IObject_QVStubs::IObject_QVStubs;
    HRESULT IsSame(IUnknown* other, VARIANT_BOOL* result) override;
    HRESULT IsEqual(IUnknown* other, IDictionary_QV* params, int* result) override;
    HRESULT GetHash(unsigned int* out) override;
    HRESULT CopyFrom(IUnknown* other) override;
    HRESULT Clone(IUnknown** out) override;
  };
  XRV_TColgp_Array2OfPnt m_xRV_TColgp_Array2OfPnt{this};
  XPointMatrix_QV m_xPointMatrix_QV{this};
  XObject_QV m_xObject_QV{this};
};

}  // namespace QV
