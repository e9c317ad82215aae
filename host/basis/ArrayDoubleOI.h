#pragma once
// A result array of doubles. Made with count 0, filled directly through `values` and handed out
// by QueryInterface; answers the implementation-pointer identifier with itself, so an incoming
// array is read directly.
#include <cstdint>
#include <vector>

#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/RefObj.h"
#include "host/basis/ResultArrayPart.h"

namespace QV {

class QV_API ArrayDoubleOI : public RefObj {
 public:
  ArrayDoubleOI();
  ArrayDoubleOI(const ArrayDoubleOI& other);
  ArrayDoubleOI& operator=(const ArrayDoubleOI& other);
  ~ArrayDoubleOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  void Add(double value) { values.push_back(value); }

 private:
  using XArrayDouble_QV = ResultArrayPart<ArrayDoubleOI, IArrayDouble_QV, double, double>;
  XArrayDouble_QV m_xArrayDouble_QV{this};

 public:
  std::vector<double> values;
};

}  // namespace QV
