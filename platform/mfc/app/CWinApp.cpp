/*
 * Keeps the current application and the instance handle in two atomics, which the Afx getters read
 * without a lock.
 */
#include "platform/mfc/app/CWinApp.h"

#include <atomic>

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {
std::atomic<CWinApp*> g_current{nullptr};
std::atomic<HINSTANCE> g_instance{nullptr};
}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(nullptr), m_appName(appName) {
  // A null name stays null here, while m_appName holds the text otherwise.
  if (appName) m_pszAppName = m_appName;
  g_current = this;
}

CWinApp::~CWinApp() {
  CWinApp* self = this;
  // Clears the pointer only if it still names this object, so destroying an older application
  // leaves a newer one current.
  g_current.compare_exchange_strong(self, nullptr);
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::OnIdle(LONG count) { return count < 1 ? TRUE : FALSE; }

CWinApp* AfxGetApp() { return g_current; }

HINSTANCE AfxGetInstanceHandle() { return g_instance; }

namespace QV {
void SetAfxInstanceHandle(HINSTANCE instance) { g_instance = instance; }
}  // namespace QV
