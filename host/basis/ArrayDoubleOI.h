#pragma once
// A result array of doubles. Made with count 0, filled directly through `values` and handed out
// by QueryInterface; answers the implementation-pointer identifier with itself, so an incoming
// array is read directly.
#include <cstdint>
#include <vector>

#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/ResultArrayPart.h"
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API ArrayDoubleOI : public WrapperObj {
 public:
  ArrayDoubleOI() = default;
  ~ArrayDoubleOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  void Add(double value) { values.push_back(value); }

 private:
  using XArrayDouble_QV = ResultArrayPart<IArrayDouble_QVStubs<ArrayDoubleOI>, double, double>;
  XArrayDouble_QV m_xArrayDouble_QV{this};

 public:
  std::vector<double> values;
};

}  // namespace QV
