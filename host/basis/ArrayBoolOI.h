#pragma once
// A result array of booleans. Made with count 0, filled directly through `values` and handed out
// by QueryInterface; answers the implementation-pointer identifier with itself, so an incoming
// array is read directly.
#include <cstdint>
#include <vector>

#include "host/basis/IArrayBool_QV.h"
#include "host/basis/ResultArrayPart.h"
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API ArrayBoolOI : public WrapperObj {
 public:
  ArrayBoolOI() = default;
  ~ArrayBoolOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  void Add(bool value) { values.push_back(value); }

 private:
  using XArrayBool_QV = ResultArrayPart<IArrayBool_QVStubs<ArrayBoolOI>, bool, VARIANT_BOOL>;
  XArrayBool_QV m_xArrayBool_QV{this};

 public:
  std::vector<bool> values;
};

}  // namespace QV
