#pragma once
// The counted object of a PointArray. Answers IPointArray_QV, IUnknown and the implementation
// pointer (itself). Count 0 after construction.
#include "host/basis/WrapperObj.h"
#include "host/linalg/IPointArray_QV.h"
#include "host/linalg/PointArray.h"

namespace QV {

class QV_API PointArrayOI : public WrapperObj {
 public:
  // true: holds a new empty array; false: none.
  explicit PointArrayOI(bool own);
  PointArrayOI(const PointArrayOI&) = delete;
  PointArrayOI& operator=(const PointArrayOI&) = delete;
  ~PointArrayOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Null when none is held.
  PointArray* GetArr() { return m_array; }
  IPointArray_QV* Interface() { return &m_xPointArray; }

 private:
  struct XPointArray_QV : IPointArray_QVStubs<PointArrayOI> {
    using IPointArray_QVStubs::IPointArray_QVStubs;
    HRESULT GetCount(int* out) override;
    HRESULT GetPoint(int index, WXVect* out) override;
    HRESULT SetPoint(int index, const WXPoint* p) override;
    HRESULT Add(const WXPoint* p) override;
    HRESULT SetCount(int count) override;
    HRESULT Clear() override;
  };

  PointArray* m_array;
  XPointArray_QV m_xPointArray{this};
};

}  // namespace QV
