#pragma once
// A result array of 32-bit integers. Made with count 0, filled directly through `values` and handed out
// by QueryInterface; answers the implementation-pointer identifier with itself, so an incoming
// array is read directly.
#include <cstdint>
#include <vector>

#include "host/basis/IArrayInt_QV.h"
#include "host/basis/ResultArrayPart.h"
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API ArrayIntOI : public WrapperObj {
 public:
  ArrayIntOI() = default;
  ~ArrayIntOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  void Add(int32_t value) { values.push_back(value); }

 private:
  using XArrayInt_QV = ResultArrayPart<IArrayInt_QVStubs<ArrayIntOI>, int32_t, int>;
  XArrayInt_QV m_xArrayInt_QV{this};

 public:
  std::vector<int32_t> values;
};

}  // namespace QV
