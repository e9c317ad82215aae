/*
 * Lets a control be recognised from a bare pointer. The constructor enters the object's address in
 * a locked set and the destructor removes it, so FromObject can compare an address without reading
 * the memory behind it. The controlling unknown hands out that same address for IID_ImplPointer.
 */
#include "platform/mfc/ui/COleControl.h"

#include <mutex>
#include <unordered_set>

#include "platform/com/Status.h"

namespace {
std::mutex g_mutex;
std::unordered_set<const void*> g_live;
}  // namespace

IMPLEMENT_DYNAMIC(COleControl, CWnd)

BEGIN_MESSAGE_MAP(COleControl, CWnd)
END_MESSAGE_MAP()

COleControl::COleControl() {
  m_xUnknown.owner = this;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_live.insert(static_cast<const void*>(this));
}

COleControl::~COleControl() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_live.erase(static_cast<const void*>(this));
}

void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

CDC* COleControl::GetDC(LPCRECT, DWORD) {
  if (!m_dc) {
    m_dc = std::make_unique<CDC>();
    m_dc->Attach(::CreateCompatibleDC(nullptr));
  }
  return m_dc.get();
}

int COleControl::ReleaseDC(CDC* dc) { return dc && dc == m_dc.get() ? 1 : 0; }

IUnknown* COleControl::GetControllingUnknown() { return &m_xUnknown; }

COleControl* COleControl::FromObject(const void* p) {
  if (!p) return nullptr;
  std::lock_guard<std::mutex> lock(g_mutex);
  // The lock covers the lookup only; the caller has to keep the control alive while using the
  // result.
  return g_live.count(p) ? static_cast<COleControl*>(const_cast<void*>(p)) : nullptr;
}

HRESULT COleControl::ControllingUnknown::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_NOINTERFACE;
  if (iid == IID_IUnknown) {
    AddRef();
    *out = static_cast<IUnknown*>(this);
    return S_OK;
  }
  // The owner is answered without AddRef, so the caller gets no reference to release.
  if (iid == IID_ImplPointer) {
    *out = owner;
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG COleControl::ControllingUnknown::AddRef() { return ++count; }

ULONG COleControl::ControllingUnknown::Release() {
  ULONG current = count.load();
  // Retries when another thread changed the count, and stops at 0 so that a surplus Release can't
  // wrap the unsigned value: from 1 it answers 0, and the next call answers 0 again.
  while (current > 0 && !count.compare_exchange_weak(current, current - 1)) {
  }
  return current > 0 ? current - 1 : 0;
}
