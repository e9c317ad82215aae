#pragma once
// The ordered QueryInterface table. Each class lists its entries in the order its contract gives;
// earlier matches win. A null out-pointer answers 0x8002000F before anything else, and an
// identifier that no entry answers gives a null out-pointer and 0x80004002.
#include <initializer_list>
#include <vector>

#include "platform/com/IUnknown.h"
#include "platform/com/Status.h"

enum class QiKind {
  Part,      // write a nested part, AddRef the outer, 0
  Impl,      // write the implementation pointer, no reference, 0
  Base,      // ask the base class; a success is final
  TearOff,   // create a new object on the same data and return its own answer
  Delegate,  // ask an owner or outer object; a success is final
};

template <class Outer>
struct QiEntry {
  const GUID* iid;  // null: any identifier (Base, Delegate)
  QiKind kind;
  IUnknown* (*part)(Outer*);
  void* (*impl)(Outer*);
  HRESULT (*call)(Outer*, REFIID, void**);
};

// Entry makers. `M` is a pointer to a part member.
template <auto M, class Outer>
IUnknown* QiPartOf(Outer* o) {
  return static_cast<IUnknown*>(&(o->*M));
}

template <class Outer, auto M>
constexpr QiEntry<Outer> QiPart(const GUID& iid) {
  return {&iid, QiKind::Part, &QiPartOf<M, Outer>, nullptr, nullptr};
}
template <class Outer>
constexpr QiEntry<Outer> QiImpl(void* (*impl)(Outer*)) {
  return {&IID_ImplPointer, QiKind::Impl, nullptr, impl, nullptr};
}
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

struct QiOptions {
  // Some classes leave the out-pointer unwritten when nothing answers.
  bool leaveOutOnFailure = false;
};

template <class Outer>
class QiTable {
 public:
  QiTable(std::initializer_list<QiEntry<Outer>> entries, QiOptions options = {})
      : m_entries(entries), m_options(options) {}

  HRESULT Query(Outer* self, REFIID iid, void** out) const {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    for (const QiEntry<Outer>& e : m_entries) {
      switch (e.kind) {
        case QiKind::Part:
          if (*e.iid == iid) {
            *out = e.part(self);
            self->AddRef();
            return S_OK;
          }
          break;
        case QiKind::Impl:
          if (*e.iid == iid) {
            *out = e.impl(self);
            return S_OK;
          }
          break;
        case QiKind::TearOff:
          if (*e.iid == iid) {
            const HRESULT hr = e.call(self, iid, out);
            if (hr != S_OK && !m_options.leaveOutOnFailure) *out = nullptr;
            return hr;
          }
          break;
        case QiKind::Base:
        case QiKind::Delegate:
          if (!e.iid || *e.iid == iid) {
            void* got = nullptr;
            if (e.call(self, iid, &got) == S_OK) {
              *out = got;
              return S_OK;
            }
          }
          break;
      }
    }
    if (!m_options.leaveOutOnFailure) *out = nullptr;
    return E_NOINTERFACE;
  }

 private:
  std::vector<QiEntry<Outer>> m_entries;
  QiOptions m_options;
};
