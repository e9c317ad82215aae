#pragma once
// A result set of intervals. Made with count 0 and handed out by QueryInterface; answers the
// implementation-pointer identifier with itself.
#include "host/basis/ISetR1_QV.h"
#include "host/basis/SetR1.h"
#include "host/basis/WrapperObj.h"

namespace QV {

class QV_API SetR1OI : public WrapperObj {
 public:
  // With own, the object holds a new empty set of its own; without, it holds none.
  explicit SetR1OI(bool own = true);
  // Holds its own copy of other's set, if any.
  SetR1OI(const SetR1OI& other);
  SetR1OI& operator=(const SetR1OI& other);
  ~SetR1OI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  SetR1* GetSet() const { return m_set; }

 private:
  struct XSetR1_QV : ISetR1_QVStubs<SetR1OI> {
    using ISetR1_QVStubs::ISetR1_QVStubs;
    HRESULT GetRangeCount(int* out) override;
    HRESULT GetRange(int index, double* lower, double* upper) override;
    HRESULT GetSingletonCount(int64_t* out) override;
  };

  XSetR1_QV m_xSetR1_QV{this};
  SetR1* m_set = nullptr;
};

}  // namespace QV
