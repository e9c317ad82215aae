#pragma once
// The wrapper classes live in the layers above the shape model and the module, which still make
// them (a node hands out its curve as a Geom_CurveOI) and read the ones that clients pass in (the
// curve behind an ICurve_QV argument). Each class that these layers need registers a maker and a
// checked cast here when the module is loaded (QV_REGISTER_WRAPPER in its source), and the lower
// layers reach it through its header by its name, without linking to it:
//
//   Geom_CurveOI* oi = NewWrapper<Geom_CurveOI>();   // count 0; null when not registered
//   oi->Val() = curve;
//   return HandOutAs<ICurve_QV>(oi, out);
//
//   ComPtr<IUnknown> keep;
//   if (Geom_CurveOI* c = WrapperCast<Geom_CurveOI>(arg, IID_ICurve_QV, keep)) ...
//
// A registered class names itself with `static constexpr char kClassName[]` and has a default
// constructor; what the callers set afterwards is reached through inline members of its header.
#include "host/basis/RefObj.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Export.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"

namespace QV {

class QV_API WrapperRegistry {
 public:
  using Make = RefObj* (*)();         // a new object of the class, count 0
  using Cast = RefObj* (*)(RefObj*);  // the object itself when it is of the class, else null

  // Registers the class of the given name; a second registration of a name replaces the first.
  static void Register(const char* name, Make make, Cast cast);
  // Null for a name that nobody registered.
  static Make FindMake(const char* name);
  static Cast FindCast(const char* name);
};

// A new object of class T (count 0), or null when T is not registered.
template <class T>
T* NewWrapper() {
  WrapperRegistry::Make make = WrapperRegistry::FindMake(T::kClassName);
  return make ? static_cast<T*>(make()) : nullptr;
}

// The checked unwrap (as ImplCast) for a class of a higher layer: the object of class T behind p,
// or null when p is foreign for classIid, is not a live object or is of another class.
template <class T>
T* WrapperCast(IUnknown* p, REFIID classIid, ComPtr<IUnknown>& keep) {
  WrapperRegistry::Cast cast = WrapperRegistry::FindCast(T::kClassName);
  void* raw = cast ? CheckedImplPointer(p, classIid, keep) : nullptr;
  RefObj* obj = raw && RefObj::IsLive(raw) ? cast(static_cast<RefObj*>(raw)) : nullptr;
  if (!obj) keep.Reset();
  return static_cast<T*>(obj);
}

// Hands a fresh wrapper made by NewWrapper out for iid (HandOut: deleted when the hand-out fails);
// E_NOINTERFACE when the class is not registered (fresh is null).
template <class T>
HRESULT HandOutWrapper(T* fresh, REFIID iid, void** out) {
  return fresh ? HandOut(fresh, iid, out) : E_NOINTERFACE;
}

// The same for interface I into a pointer of I or of one of its bases.
template <class I, class T, class Out>
HRESULT HandOutWrapperAs(T* fresh, Out** out) {
  return fresh ? HandOutAs<I>(fresh, out) : E_NOINTERFACE;
}

// Registers class Class (namespace QV) at load time; written once in the class's source file.
#define QV_REGISTER_WRAPPER(Class)                                                          \
  namespace {                                                                               \
  const bool kRegistered##Class =                                                           \
      (::QV::WrapperRegistry::Register(                                                     \
           ::QV::Class::kClassName, []() -> ::QV::RefObj* { return new ::QV::Class; },      \
           [](::QV::RefObj* o) -> ::QV::RefObj* { return dynamic_cast<::QV::Class*>(o); }), \
       true);                                                                               \
  }

}  // namespace QV
