#pragma once
// The interface part shared by the host's result arrays: count, indexed read and write, append
// and clear over the outer object's public `values`. Null out-pointer: 0x8002000F; index outside
// [0, count): 0x8002000B. Booleans leave as -1/0 and enter as "non-zero is true".
#include <type_traits>

#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

namespace QV {

template <class Outer, class Iface, class Elem, class Wire>
class ResultArrayPart : public InterfacePart<Outer, Iface> {
 public:
  using InterfacePart<Outer, Iface>::InterfacePart;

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
