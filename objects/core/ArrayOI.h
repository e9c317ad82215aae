#pragma once
// What the array wrappers share: the held array and its copy rule, the bounds that make an array,
// the IRV_Standard_Object part, the part of IRV_TColStd_Array1 or IRV_TColStd_Array2, and the
// element access of the typed mirror slots. A wrapper class derives from Array1OI or Array2OI,
// adds its typed mirror part and writes its QueryInterface table.
//
// Indices of the mirror interfaces are OCCT's own: an index outside the bounds makes OCCT raise
// Standard_OutOfRange, which passes to the caller.
#include <memory>
#include <utility>

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>
#include <TColStd_HArray1OfBoolean.hxx>

#include "interfaces/IRV_TColStd_Array1.h"
#include "interfaces/IRV_TColStd_Array2.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/Wrapper.h"

namespace QV {

// Bounds that make an OCCT array: upper >= lower - 1 (lower - 1 gives an array without elements),
// with the number of elements and the positions OCCT computes from the bounds within int.
QV_API bool IsArrayBounds(int lower, int upper);
QV_API bool IsArrayBounds(int rowLower, int rowUpper, int colLower, int colUpper);

// An array that the wrapper owns alone: a copy of the holder owns a new array equal to the
// source's, never the source's array object.
template <class A>
class OwnedArray {
 public:
  using Array = A;

  OwnedArray() = default;
  OwnedArray(const OwnedArray& other) : m_array(other.m_array ? new A(*other.m_array) : nullptr) {}
  OwnedArray(OwnedArray&&) noexcept = default;
  OwnedArray& operator=(const OwnedArray& other) { return *this = OwnedArray(other); }
  OwnedArray& operator=(OwnedArray&&) noexcept = default;

  template <class... Bounds>
  static OwnedArray Make(Bounds... bounds) {
    OwnedArray held;
    held.m_array.reset(new A(bounds...));
    return held;
  }
  // A new array with the same bounds and elements; none when there is none.
  OwnedArray Duplicate() const { return *this; }
  A* Get() const { return m_array.get(); }

 private:
  std::unique_ptr<A> m_array;
};

// The Boolean array, held by an OCCT handle: a copy of the holder shares the handle. A new array's
// flags start false: a bool left unset holds no valid value, and reading it is undefined (the
// number arrays may leave theirs unset).
class SharedBooleanArray {
 public:
  using Array = NCollection_Array1<Standard_Boolean>;

  SharedBooleanArray() = default;
  static SharedBooleanArray Make(int lower, int upper) {
    return SharedBooleanArray(new TColStd_HArray1OfBoolean(lower, upper, Standard_False));
  }
  // A new array with the same bounds and flags, copied one by one; none when there is none.
  SharedBooleanArray Duplicate() const {
    return m_handle.IsNull() ? SharedBooleanArray()
                             : SharedBooleanArray(new TColStd_HArray1OfBoolean(m_handle->Array1()));
  }
  Array* Get() const { return m_handle.IsNull() ? nullptr : &m_handle->ChangeArray1(); }

 private:
  explicit SharedBooleanArray(const Handle(TColStd_HArray1OfBoolean) & handle) : m_handle(handle) {}

  Handle(TColStd_HArray1OfBoolean) m_handle;
};

// The wrapper of class T behind an array argument, recognised by T's own mirror interface Mirror:
// a null argument or one that does not answer Mirror gives DISP_E_PARAMNOTOPTIONAL; an answer
// behind which no object of class T stands gives E_UNEXPECTED. keep holds the answer while the
// caller reads the array.
template <class T, class Mirror>
HRESULT ArrayArgument(IUnknown* other, ComPtr<IUnknown>& keep, T*& out) {
  out = nullptr;
  ComPtr<Mirror> typed = QueryAs<Mirror>(other);
  if (!typed) return DISP_E_PARAMNOTOPTIONAL;
  out = ImplCast<T>(typed.Get(), IidOf<Mirror>(), keep);
  return out ? S_OK : E_UNEXPECTED;
}

// Writes an element out as it is (numbers).
inline constexpr auto kAsIs = [](const auto& item, auto& out) { out = item; };

// The base of every array wrapper. Self is the wrapper class, Holder holds its array, Mirror is
// its typed mirror interface (by which an argument of the same class is recognised) and TypeName
// its OCCT class name. IRV_Standard_Object::Assign is offered only when Assignable: a null other
// answers S_OK and does nothing, another class E_UNEXPECTED.
template <class Self, class Holder, class Mirror, const char* TypeName, bool Assignable>
class QV_API ArrayOI : public WrapperObj {
 public:
  using Array = typename Holder::Array;

  // The held array; null when there is none.
  Array* Val() const { return m_array.Get(); }
  // This array becomes a copy of other's, none when other has none. The copy is made before the
  // array held goes, so other may be this object.
  void Copy(const ArrayOI& other) { m_array = other.m_array.Duplicate(); }

  static Self* GetInverse(IUnknown* p) { return InverseOf<Self>(p); }

 protected:
  ArrayOI() = default;

  // A new wrapper (count 0) holding a copy of the array.
  Self* NewCopy() const {
    Self* copy = new Self;
    copy->Copy(*this);
    return copy;
  }

  // A new array with these bounds in place of the one held. It is made before the old one is
  // destroyed, so a failed allocation (whose exception passes on) keeps it; bounds that make no
  // array answer DISP_E_BADINDEX and keep it too.
  template <class... Bounds>
  HRESULT CreateArray(Bounds... bounds) {
    if (!IsArrayBounds(bounds...)) return DISP_E_BADINDEX;
    m_array = Holder::Make(bounds...);
    return S_OK;
  }

  // Assign of IRV_TColStd_Array1 and IRV_TColStd_Array2 (see ArrayArgument).
  HRESULT AssignFrom(IUnknown* other) {
    ComPtr<IUnknown> keep;
    Self* source = nullptr;
    const HRESULT hr = ArrayArgument<Self, Mirror>(other, keep, source);
    if (hr == S_OK) Copy(*source);
    return hr;
  }

  // A number of the array: without an array ERROR_INVALID_STATE, then a null out writes nothing.
  template <class Get>
  HRESULT ArrayNumber(int* out, Get get) const {
    if (!Val()) return ERROR_INVALID_STATE;
    if (out) *out = get(*Val());
    return S_OK;
  }
  // The same with the null out tested first.
  template <class Get>
  HRESULT ArrayNumberIfAsked(int* out, Get get) const {
    return out ? ArrayNumber(out, get) : S_OK;
  }

  // The typed Value slots: a null out DISP_E_PARAMNOTOPTIONAL, then without an array
  // ERROR_INVALID_STATE; convert(element, *out) writes the element out.
  template <class Out, class Convert, class... Index>
  HRESULT ReadItem(Out* out, Convert convert, Index... index) const {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    if (!Val()) return ERROR_INVALID_STATE;
    convert(Val()->Value(index...), *out);
    return S_OK;
  }
  // The typed SetValue slots, given the OCCT element: without an array ERROR_INVALID_STATE.
  template <class... Index>
  HRESULT WriteItem(const typename Array::value_type& item, Index... index) {
    if (!Val()) return ERROR_INVALID_STATE;
    Val()->SetValue(index..., item);
    return S_OK;
  }

  struct XRV_Standard_Object : StandardObjectPart<ArrayOI, TypeName> {
    using StandardObjectPart<ArrayOI, TypeName>::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override {
      return this->HandOutCopy(out, [this] { return this->m_outer->NewCopy(); });
    }
    HRESULT Assign(IUnknown* other) override {
      if constexpr (!Assignable) {
        return StandardObjectPart<ArrayOI, TypeName>::Assign(other);  // the stub's answer
      } else {
        if (!other) return S_OK;
        return this->m_outer->AssignFrom(other) == S_OK ? S_OK : E_UNEXPECTED;
      }
    }
  };
  XRV_Standard_Object m_xRV_Standard_Object{this};

 private:
  Holder m_array;
};

// The one-dimensional array wrappers, with IRV_TColStd_Array1.
template <class Self, class Holder, class Mirror, const char* TypeName>
class QV_API Array1OI : public ArrayOI<Self, Holder, Mirror, TypeName, false> {
 public:
  // A new array lower .. upper (see CreateArray); the real and integer arrays leave the new values
  // unset, the Boolean array starts with every flag false, the point and vector arrays with every
  // element at the origin.
  HRESULT Create(int lower, int upper) { return this->CreateArray(lower, upper); }

 protected:
  Array1OI() = default;

  struct XRV_TColStd_Array1 : IRV_TColStd_Array1Stubs<Array1OI> {
    using IRV_TColStd_Array1Stubs<Array1OI>::IRV_TColStd_Array1Stubs;
    HRESULT Create(int lower, int upper) override { return this->m_outer->Create(lower, upper); }
    HRESULT Assign(IUnknown* other) override { return this->m_outer->AssignFrom(other); }
    HRESULT Length(int* out) override {
      if (out) *out = this->m_outer->Val() ? this->m_outer->Val()->Length() : 0;
      return S_OK;
    }
    HRESULT Lower(int* out) override {
      return this->m_outer->ArrayNumber(out, [](const auto& a) { return a.Lower(); });
    }
    HRESULT Upper(int* out) override {
      return this->m_outer->ArrayNumber(out, [](const auto& a) { return a.Upper(); });
    }
  };
  XRV_TColStd_Array1 m_xRV_TColStd_Array1{this};
};

// The two-dimensional array wrappers of elements Item, with IRV_TColStd_Array2.
template <class Self, class Item, class Mirror, const char* TypeName>
class QV_API Array2OI : public ArrayOI<Self, OwnedArray<NCollection_Array2<Item>>, Mirror, TypeName, true> {
 public:
  // A new array (see CreateArray); real values are left unset, points start at the origin.
  HRESULT Create(int rowLower, int rowUpper, int colLower, int colUpper) {
    return this->CreateArray(rowLower, rowUpper, colLower, colUpper);
  }

 protected:
  Array2OI() = default;
  // An array with bounds 1 .. rows and 1 .. cols; none for a negative size.
  Array2OI(int rows, int cols) { Create(1, rows, 1, cols); }

  struct XRV_TColStd_Array2 : IRV_TColStd_Array2Stubs<Array2OI> {
    using IRV_TColStd_Array2Stubs<Array2OI>::IRV_TColStd_Array2Stubs;
    HRESULT Create(int rowLower, int rowUpper, int colLower, int colUpper) override {
      return this->m_outer->Create(rowLower, rowUpper, colLower, colUpper);
    }
    HRESULT Assign(IUnknown* other) override { return this->m_outer->AssignFrom(other); }
    HRESULT ColLength(int* out) override {
      return this->m_outer->ArrayNumber(out, [](const auto& a) { return a.NbRows(); });
    }
    HRESULT RowLength(int* out) override {
      return this->m_outer->ArrayNumber(out, [](const auto& a) { return a.NbColumns(); });
    }
    HRESULT LowerCol(int* out) override {
      return this->m_outer->ArrayNumberIfAsked(out, [](const auto& a) { return a.LowerCol(); });
    }
    HRESULT LowerRow(int* out) override {
      return this->m_outer->ArrayNumberIfAsked(out, [](const auto& a) { return a.LowerRow(); });
    }
    HRESULT UpperCol(int* out) override {
      return this->m_outer->ArrayNumberIfAsked(out, [](const auto& a) { return a.UpperCol(); });
    }
    HRESULT UpperRow(int* out) override {
      return this->m_outer->ArrayNumberIfAsked(out, [](const auto& a) { return a.UpperRow(); });
    }
  };
  XRV_TColStd_Array2 m_xRV_TColStd_Array2{this};
};

}  // namespace QV
