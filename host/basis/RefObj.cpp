#include "host/basis/RefObj.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_set>

#if defined(__SANITIZE_ADDRESS__)
#define QV_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QV_LEAK_CHECK 1
#endif
#endif
#ifdef QV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace QV {
namespace {
std::atomic<int64_t> g_live{0};

// Live-address registry: lets the checked cast assert that an implementation pointer is the start
// of a live object. Kept in every build; the cost is one hash insert per object. Addresses are
// stored complemented, so that the registry does not keep objects reachable for the leak checker:
// an object nobody holds any more is reported as a leak.
struct Registry {
  std::mutex lock;
  std::unordered_set<uintptr_t> live;
};
uintptr_t Key(const void* p) { return ~reinterpret_cast<uintptr_t>(p); }
Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: objects may die during static destruction
  return *r;
}
void Enter(const void* p) {
  ++g_live;
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  r.live.insert(Key(p));
}
void Leave(const void* p) {
  --g_live;
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  r.live.erase(Key(p));
}
}  // namespace

RefObj::RefObj() : m_count(1), m_byVal(0) { Enter(this); }
RefObj::RefObj(const RefObj&) : m_count(1), m_byVal(0) { Enter(this); }
RefObj::~RefObj() { Leave(this); }

HRESULT RefObj::QueryInterface(REFIID, void** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG RefObj::AddRef() { return ULONG(++m_count); }

ULONG RefObj::Release() {
  if (m_count > 0) --m_count;
  const ULONG left = ULONG(m_count);
  if (left == 0 && !m_byVal) delete this;
  return left;
}

void RefObj::RemoveRef() {
  if (m_count > 0) --m_count;
}

void RefObj::MarkKept() const {
#ifdef QV_LEAK_CHECK
  __lsan_ignore_object(this);
#endif
}

int64_t RefObj::LiveCount() { return g_live.load(); }

bool RefObj::IsLive(const void* p) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  return r.live.count(Key(p)) != 0;
}

}  // namespace QV
