#pragma once
// The counted base of almost every host and module object. Layout: table pointer, 32-bit count,
// 8-bit by-value mark. Table order: QueryInterface, Release, AddRef, destructor (Release before
// AddRef). A RefObj is never an IUnknown.
#include <cstdint>

#include "platform/com/Export.h"
#include "platform/com/Guid.h"
#include "platform/com/QiTable.h"
#include "platform/com/Status.h"

namespace QV {

class QV_API RefObj {
 public:
  // Count 1: the creation reference. Wrappers call Construct at the end of their constructors.
  RefObj();
  // A new object: count 1 and no by-value mark; nothing of the source's counting state is copied.
  RefObj(const RefObj&);
  // The target keeps its own count and mark.
  RefObj& operator=(const RefObj&) { return *this; }

  // Base answer: null out 0x8002000F; otherwise null and 0x80004002.
  virtual HRESULT QueryInterface(REFIID iid, void** out);
  // Count - 1 (never below 0); at 0 the object is destroyed unless it is marked by-value.
  virtual ULONG Release();
  virtual ULONG AddRef();
  virtual ~RefObj();

  // Count - 1 without deleting, never below 0.
  void RemoveRef();
  void SetByVal(bool on = true) { m_byVal = on ? 1 : 0; }
  bool IsByVal() const { return m_byVal != 0; }
  int32_t GetRefCount() const { return m_count; }

  // Objects alive in the process (all builds), and whether an address is the start of a live object.
  static int64_t LiveCount();
  static bool IsLive(const void* p);

 protected:
  // Count 0: a result object whose first QueryInterface gives the caller its reference.
  void Construct() { m_count = 0; }

 private:
  int32_t m_count;
  uint8_t m_byVal;
};

// The implementation-pointer answer of objects that answer it with themselves.
template <class Outer>
void* QiImplSelf(Outer* o) {
  return static_cast<void*>(static_cast<RefObj*>(o));
}
template <class Outer>
constexpr QiEntry<Outer> QiSelf() {
  return QiImpl<Outer>(&QiImplSelf<Outer>);
}
// A base entry that runs the QueryInterface of class Base.
template <class Outer, class Base>
HRESULT QiCallBase(Outer* o, REFIID iid, void** out) {
  return o->Base::QueryInterface(iid, out);
}
template <class Outer, class Base>
constexpr QiEntry<Outer> QiBaseClass() {
  return QiBase<Outer>(&QiCallBase<Outer, Base>);
}

}  // namespace QV
