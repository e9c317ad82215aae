/*
 * Simulates window lifetimes with a process-wide set of live handle values: GiveWindowHandle adds
 * one, ReleaseWindow removes it and IsWindow tests for it, under one mutex. The links between
 * parent and child live in the CWnd objects, outside that mutex. DDX_Control makes them, and
 * destroying a window reaches its children through them.
 */
#include "platform/mfc/ui/CWnd.h"

#include <cstdint>
#include <mutex>
#include <unordered_set>

#include "platform/mfc/ui/DataExchange.h"

namespace {
std::mutex g_mutex;
std::unordered_set<HWND> g_live;
uintptr_t g_next = 0x10000;
BOOL g_destroyAnswer = TRUE;
}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CObject)

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd::CWnd() : m_hWnd(nullptr), m_parent(nullptr), m_controlId(0) {}

CWnd::~CWnd() {
  // The derived part is already gone here, so for this object OnWindowDestroyed runs as CWnd's
  // empty version; bound children still get their own overrides.
  ReleaseWindow();
  Unbind();
  for (auto& child : m_children) child.second->m_parent = nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (!IsWindow(m_hWnd)) return FALSE;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_destroyAnswer) return FALSE;
  }
  ReleaseWindow();
  return TRUE;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CWnd* CWnd::GetDlgItem(int id) const {
  auto it = m_children.find(id);
  return it == m_children.end() ? nullptr : it->second;
}

LRESULT CWnd::Default() { return 0; }

void CWnd::OnClose() { Default(); }

void CWnd::OnWindowDestroyed() {}

void CWnd::ReleaseWindow() {
  // Children are released even when this window has no handle. They stay bound, and a later
  // DDX_Control gives them a new one.
  for (auto& child : m_children) child.second->ReleaseWindow();
  if (!m_hWnd) return;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_live.erase(m_hWnd);
  }
  m_hWnd = nullptr;
  // Runs with the handle already dead and the mutex free, so an override may call IsWindow.
  OnWindowDestroyed();
}

void CWnd::Unbind() {
  // m_controlId is the key in the parent's map, so it is reset only after the erase.
  if (m_parent) m_parent->m_children.erase(m_controlId);
  m_parent = nullptr;
  m_controlId = 0;
}

BOOL IsWindow(HWND hwnd) {
  if (!hwnd) return FALSE;
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_live.count(hwnd) ? TRUE : FALSE;
}

namespace QV {
HWND GiveWindowHandle(CWnd& wnd) {
  // IsWindow takes the same non-recursive mutex, so this check must come before the lock.
  if (IsWindow(wnd.m_hWnd)) return wnd.m_hWnd;
  std::lock_guard<std::mutex> lock(g_mutex);
  wnd.m_hWnd = reinterpret_cast<HWND>(g_next);
  // The first window gets 0x10000, the next 0x10010.
  g_next += 0x10;
  g_live.insert(wnd.m_hWnd);
  return wnd.m_hWnd;
}

void SetDestroyWindowAnswer(BOOL answer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_destroyAnswer = answer;
}
}  // namespace QV
