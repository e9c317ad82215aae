#pragma once
// The interface part shared by the host's result arrays, on the stub base of the array's
// interface: count, indexed read and write, append and clear over the outer object's public
// `values`. Null out-pointer: DISP_E_PARAMNOTOPTIONAL; index outside [0, count): DISP_E_BADINDEX.
// Booleans leave as -1/0 and enter as "non-zero is true".
#include <type_traits>

#include "platform/com/Status.h"

namespace QV {

template <class Stubs, class Elem, class Wire>
class ResultArrayPart : public Stubs {
 public:
  using Stubs::Stubs;

  HRESULT GetCount(int* out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    *out = int(Values().size());
    return S_OK;
  }
  HRESULT GetAt(int index, Wire* out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (!InRange(index)) return DISP_E_BADINDEX;
    *out = ToWire(Values()[size_t(index)]);
    return S_OK;
  }
  HRESULT SetAt(int index, Wire value) override {
    if (!InRange(index)) return DISP_E_BADINDEX;
    Values()[size_t(index)] = FromWire(value);
    return S_OK;
  }
  HRESULT Add(Wire value) override {
    Values().push_back(FromWire(value));
    return S_OK;
  }
  HRESULT Clear() override {
    Values().clear();
    return S_OK;
  }

 private:
  auto& Values() { return this->m_outer->values; }
  bool InRange(int index) { return index >= 0 && size_t(index) < Values().size(); }
  static Wire ToWire(Elem e) {
    if constexpr (std::is_same<Elem, bool>::value)
      return ToVB(e);
    else
      return Wire(e);
  }
  static Elem FromWire(Wire w) {
    if constexpr (std::is_same<Elem, bool>::value)
      return w != 0;
    else
      return Elem(w);
  }
};

}  // namespace QV
