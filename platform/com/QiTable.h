#pragma once
// The ordered QueryInterface table. Each class lists its entries in the order its contract gives;
// earlier matches win. A null out-pointer answers DISP_E_PARAMNOTOPTIONAL before anything else,
// and an identifier that no entry answers gives a null out-pointer and E_NOINTERFACE (QiOptions
// changes either for the classes that answer otherwise).
//
//   HRESULT FooOI::QueryInterface(REFIID iid, void** out) {
//     static const QiTable<FooOI> table{
//         QiPart<&FooOI::m_xFoo_QV>(IID_IFoo_QV),      // a nested part; the identifier must name its interface
//         QiPart<&FooOI::m_xFoo_QV>(IID_IUnknown),
//         QiSelf(),                                   // the implementation pointer (host/basis/RefObj.h)
//         QiTearOff(IID_IBar, &FooOI::BarView),        // a new object's own answer
//         QiDelegateTo<&FooOI::m_owner>(),             // what the member holds, when it holds one
//         QiBaseClass<GeometricObjectOI>().When(&FooOI::IsHeld),  // guarded: only while IsHeld(this)
//     };
//     return table.Query(this, iid, out);
//   }
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

enum class QiKind {
  Part,      // write a nested part, AddRef the outer, S_OK
  Impl,      // write the implementation pointer, no reference, S_OK
  Base,      // ask the base class; a success is final
  TearOff,   // create a new object on the same data and return its own answer, which is final
  Delegate,  // ask an owner or outer object; a success is final
};

template <class Outer>
struct QiEntry {
  const GUID* iid;  // null: any identifier (Base, Delegate)
  QiKind kind;
  IUnknown* (*part)(Outer*);
  void* (*impl)(Outer*);
  HRESULT (*call)(Outer*, REFIID, void**);
  // When set, the entry counts only while guard(object) holds; otherwise the table goes on as if
  // the entry were not there.
  bool (*guard)(const Outer*) = nullptr;

  constexpr QiEntry When(bool (*g)(const Outer*)) const {
    QiEntry e = *this;
    e.guard = g;
    return e;
  }
};

namespace qi_detail {
template <class M>
struct Member;
template <class C, class P>
struct Member<P C::*> {
  using Class = C;
  using Type = P;
};

// An entry whose outer class is the table's: it becomes a QiEntry<Outer> in the table it is
// listed in. Make(Outer) gives the entry for a table of that class.
template <class Maker>
struct Deferred {
  Maker make;
  template <class Outer>
  constexpr operator QiEntry<Outer>() const {
    return make.template Make<Outer>();
  }
  template <class Outer>
  constexpr QiEntry<Outer> When(bool (*g)(const Outer*)) const {
    return QiEntry<Outer>(*this).When(g);
  }
};

template <auto M>
struct PartMaker {
  const GUID* iid;
  using Class = typename Member<decltype(M)>::Class;
  template <class Outer>
  static IUnknown* PartOf(Outer* o) {
    return static_cast<IUnknown*>(&(static_cast<Class*>(o)->*M));
  }
  template <class Outer>
  constexpr QiEntry<Outer> Make() const {
    static_assert(std::is_base_of<Class, Outer>::value, "the part is not a member of this class");
    return {iid, QiKind::Part, &PartOf<Outer>, nullptr, nullptr};
  }
};

template <auto M>
struct HolderMaker {
  const GUID* iid;
  using Class = typename Member<decltype(M)>::Class;
  template <class Outer>
  static HRESULT Ask(Outer* o, REFIID iid, void** out) {
    const auto& held = static_cast<Class*>(o)->*M;
    return held ? held->QueryInterface(iid, out) : E_NOINTERFACE;
  }
  template <class Outer>
  constexpr QiEntry<Outer> Make() const {
    static_assert(std::is_base_of<Class, Outer>::value, "the holder is not a member of this class");
    return {iid, QiKind::Delegate, nullptr, nullptr, &Ask<Outer>};
  }
};

template <class Base>
struct BaseMaker {
  template <class Outer>
  static HRESULT Ask(Outer* o, REFIID iid, void** out) {
    return o->Base::QueryInterface(iid, out);
  }
  template <class Outer>
  constexpr QiEntry<Outer> Make() const {
    static_assert(std::is_base_of<Base, Outer>::value, "not a base of this class");
    return {nullptr, QiKind::Base, nullptr, nullptr, &Ask<Outer>};
  }
};
}  // namespace qi_detail

// The nested part `M` (a pointer to a part member) for `iid`, which must identify the part's
// interface or one of its bases (IUnknown): an identifier of another interface does not compile.
template <auto M, class I>
constexpr qi_detail::Deferred<qi_detail::PartMaker<M>> QiPart(const Iid<I>& iid) {
  using Part = typename qi_detail::Member<decltype(M)>::Type;
  static_assert(std::is_base_of<I, typename Part::Interface>::value,
                "QiPart: the identifier names another interface than the part implements");
  return {{&iid}};
}
// The implementation-pointer identifier answered with impl(object).
template <class Outer>
constexpr QiEntry<Outer> QiImpl(void* (*impl)(Outer*)) {
  return {&IID_ImplPointer, QiKind::Impl, nullptr, impl, nullptr};
}
// Base class Base's own QueryInterface, for any identifier.
template <class Base>
constexpr qi_detail::Deferred<qi_detail::BaseMaker<Base>> QiBaseClass() {
  return {{}};
}
// Any identifier, asked of call(object); a success is final.
template <class Outer>
constexpr QiEntry<Outer> QiBase(HRESULT (*call)(Outer*, REFIID, void**)) {
  return {nullptr, QiKind::Base, nullptr, nullptr, call};
}
template <class Outer>
constexpr QiEntry<Outer> QiTearOff(const GUID& iid, HRESULT (*call)(Outer*, REFIID, void**)) {
  return {&iid, QiKind::TearOff, nullptr, nullptr, call};
}
template <class Outer>
constexpr QiEntry<Outer> QiDelegate(HRESULT (*call)(Outer*, REFIID, void**)) {
  return {nullptr, QiKind::Delegate, nullptr, nullptr, call};
}

// The object that member `M` (a pointer or a counted holder) holds, asked for any identifier (or
// only for `iid`); nothing while the member holds nothing. A success is final.
template <auto M>
constexpr qi_detail::Deferred<qi_detail::HolderMaker<M>> QiDelegateTo() {
  return {{nullptr}};
}
template <auto M>
constexpr qi_detail::Deferred<qi_detail::HolderMaker<M>> QiDelegateTo(const GUID& iid) {
  return {{&iid}};
}

struct QiOptions {
  // Some classes leave the out-pointer unwritten when nothing answers.
  bool leaveOutOnFailure = false;
  // The answer to a null out-pointer; a few classes answer S_OK.
  HRESULT nullOut = DISP_E_PARAMNOTOPTIONAL;
};

template <class Outer>
class QiTable {
 public:
  QiTable(std::initializer_list<QiEntry<Outer>> entries, QiOptions options = {})
      : m_entries(entries), m_options(options) {}

  HRESULT Query(Outer* self, REFIID iid, void** out) const {
    if (!out) return m_options.nullOut;
    for (const QiEntry<Outer>& e : m_entries) {
      if (e.iid && *e.iid != iid) continue;
      if (e.guard && !e.guard(self)) continue;
      switch (e.kind) {
        case QiKind::Part:
          *out = e.part(self);
          self->AddRef();
          return S_OK;
        case QiKind::Impl:
          *out = e.impl(self);
          return S_OK;
        case QiKind::TearOff: {
          const HRESULT hr = e.call(self, iid, out);
          if (hr != S_OK && !m_options.leaveOutOnFailure) *out = nullptr;
          return hr;
        }
        case QiKind::Base:
        case QiKind::Delegate: {
          void* got = nullptr;
          if (e.call(self, iid, &got) == S_OK) {
            *out = got;
            return S_OK;
          }
          break;
        }
      }
    }
    if (!m_options.leaveOutOnFailure) *out = nullptr;
    return E_NOINTERFACE;
  }

 private:
  std::vector<QiEntry<Outer>> m_entries;
  QiOptions m_options;
};
