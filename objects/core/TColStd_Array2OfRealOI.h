#pragma once
// The mirror wrapper of TColStd_Array2OfReal: an owned grid of doubles, none until Create. While it
// holds an array it also answers IMatrix_QV, with a new host matrix filled from the grid.
#include "interfaces/IRV_TColStd_Array2OfReal.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColStd_Array2OfRealName[] = "TColStd_Array2OfReal";

class QV_API TColStd_Array2OfRealOI
    : public Array2OI<TColStd_Array2OfRealOI, double, IRV_TColStd_Array2OfReal, kTColStd_Array2OfRealName> {
 public:
  TColStd_Array2OfRealOI() = default;
  // A grid with bounds 1 .. rows and 1 .. cols, its values unset; none for a negative size.
  TColStd_Array2OfRealOI(int rows, int cols) : Array2OI(rows, cols) {}

  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array2, IRV_TColStd_Array2OfReal;
  // IMatrix_QV while an array is held; the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  static bool HoldsArray(const TColStd_Array2OfRealOI* self) { return self->Val() != nullptr; }
  static HRESULT MatrixView(TColStd_Array2OfRealOI* self, REFIID iid, void** out);

  struct XRV_TColStd_Array2OfReal : IRV_TColStd_Array2OfRealStubs<TColStd_Array2OfRealOI> {
    using IRV_TColStd_Array2OfRealStubs::IRV_TColStd_Array2OfRealStubs;
    HRESULT Init(int rowLower, int rowUpper, int colLower, int colUpper) override;
    HRESULT SetValue(int row, int col, double value) override;
    HRESULT Value(int row, int col, double* out) override;
  };
  XRV_TColStd_Array2OfReal m_xRV_TColStd_Array2OfReal{this};
};

}  // namespace QV
