#pragma once
// The counted object of a PointArray2D. Answers I2DPointArray_QV, IUnknown and the
// implementation pointer (itself). Count 0 after construction.
#include "host/basis/WrapperObj.h"
#include "host/planar/I2DPointArray_QV.h"
#include "host/planar/PointArray2D.h"

namespace QV {

class QV_API PointArray2dOI : public WrapperObj {
 public:
  // true: holds a new empty array; false: none.
  explicit PointArray2dOI(bool own);
  PointArray2dOI(const PointArray2dOI&) = delete;
  PointArray2dOI& operator=(const PointArray2dOI&) = delete;
  ~PointArray2dOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Null when none is held.
  PointArray2D* GetArr() { return m_array; }
  I2DPointArray_QV* Interface() { return &m_xPointArray; }

 private:
  struct X2DPointArray_QV : I2DPointArray_QVStubs<PointArray2dOI> {
    using I2DPointArray_QVStubs::I2DPointArray_QVStubs;
    HRESULT GetCount(int* out) override;
    HRESULT GetPoint(int index, QV2D* out) override;
    HRESULT SetPoint(int index, const QV2D* p) override;
    HRESULT Add(const QV2D* p) override;
  };

  PointArray2D* m_array;
  X2DPointArray_QV m_xPointArray{this};
};

}  // namespace QV
