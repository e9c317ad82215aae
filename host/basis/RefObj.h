#pragma once
// The counted base of almost every host and module object. Layout: table pointer, 32-bit count,
// 8-bit by-value mark. Table order: QueryInterface, Release, AddRef, destructor (Release before
// AddRef). A RefObj is never an IUnknown.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Export.h"
#include "platform/com/Guid.h"
#include "platform/com/QiTable.h"
#include "platform/com/Status.h"

namespace QV {

class QV_API RefObj {
 public:
  // Count 1: the creation reference. Objects made for a caller start at 0 instead (WrapperObj).
  RefObj();
  // A new object: count 1 and no by-value mark; nothing of the source's counting state is copied.
  RefObj(const RefObj&);
  // The target keeps its own count and mark.
  RefObj& operator=(const RefObj&) { return *this; }

  // Base answer: null out DISP_E_PARAMNOTOPTIONAL; otherwise null and E_NOINTERFACE.
  virtual HRESULT QueryInterface(REFIID iid, void** out);
  // Count - 1 (never below 0); at 0 the object is destroyed unless it is marked by-value.
  virtual ULONG Release();
  virtual ULONG AddRef();
  virtual ~RefObj();

  // Count - 1 without deleting, never below 0.
  void RemoveRef();
  // For an object that a reference never given back keeps alive where the counting rules say so
  // (a removal that drops its reference, a slot that keeps one): nothing changes, and the leak
  // check of the sanitizer build reports neither the object nor what it holds.
  void MarkKept() const;
  void SetByVal(bool on = true) { m_byVal = on ? 1 : 0; }
  bool IsByVal() const { return m_byVal != 0; }
  int32_t GetRefCount() const { return m_count; }

  // Objects alive in the process (all builds), and whether an address is the start of a live object.
  static int64_t LiveCount();
  static bool IsLive(const void* p);

 private:
  friend class WrapperObj;
  friend class WrapperObjectQV;
  // Count 0: an object whose first QueryInterface gives its caller the one reference.
  void Construct() { m_count = 0; }

  int32_t m_count;
  uint8_t m_byVal;
};

// A counted pointer to a host object: the same holder as for interfaces (AddRef on copy, Release
// on destruction), for a RefObj or a class derived from it.
template <class T>
using RefPtr = ComPtr<T>;

// The implementation-pointer answer of objects that answer it with themselves.
template <class Outer>
void* QiImplSelf(Outer* o) {
  return static_cast<void*>(static_cast<RefObj*>(o));
}
struct QiSelfMaker {
  template <class Outer>
  constexpr QiEntry<Outer> Make() const {
    return QiImpl<Outer>(&QiImplSelf<Outer>);
  }
};
// The table entry of the implementation-pointer identifier, answered with the object itself.
constexpr qi_detail::Deferred<QiSelfMaker> QiSelf() { return {{}}; }

}  // namespace QV
