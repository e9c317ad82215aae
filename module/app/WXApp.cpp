/*
 * Ties the application object to its host state: install prepares the log, uninstall removes what
 * was stored, and the Log calls write through the log held by m_sm. The start, exit and idle
 * handlers pass straight on to the base classes.
 */
#include "module/app/WXApp.h"

#include "module/app/AppState.h"
#include "module/app/LogFile.h"
#include "module/app/WXFolders.h"
#include "platform/win/fs/FileSystem.h"

namespace QV {

IMPLEMENT_DYNAMIC(WXApp, WXAppBase)

namespace {
constexpr int kInstallLogLevel = 5;
}

WXApp::WXApp() = default;

WXApp::WXApp(uint32_t productId, uint32_t logValue, uint16_t versionMajor, uint16_t versionMinor,
             const unsigned char* productKey, char* productName)
    : m_sm(productId, logValue, versionMajor, versionMinor, productKey, productName) {}

WXApp::~WXApp() = default;

CString WXApp::GetInstallFolder() { return CString(); }

HKEY WXApp::OpenVersionKey(bool) { return nullptr; }

BOOL WXApp::InitInstance() { return WXAppBase::InitInstance(); }

int WXApp::ExitInstance() { return WXAppBase::ExitInstance(); }

BOOL WXApp::OnIdle(LONG count) { return CWinApp::OnIdle(count) ? TRUE : FALSE; }

bool WXApp::Install() {
  // Set first, because PrepareLog copies the state's level into the log.
  m_sm.SetLogLevel(kInstallLogLevel);
  AppState(m_sm).PrepareLog();
  return true;
}

void WXApp::Uninstall() {
  AppState state(m_sm);
  state.RemoveLog();
  CString name = state.GetAppName();
  WXAppBase::Uninstall(name);
  // With an empty name the path below would be the user's data folder itself.
  if (name.IsEmpty()) return;
  CString data = WXFolders::GetUserDataFolder(false);
  // The system removes only an empty folder, so this comes last, and a folder that still holds
  // files stays.
  if (!data.IsEmpty()) RemoveDirectoryA(data + "\\" + name);
}

void WXApp::Log(const char* text, bool) { GetLog().Write(text); }

void WXApp::Log(const char* text, CString& more, bool) { GetLog().Write(CString(text) + more); }

LogFile& WXApp::GetLog() { return m_sm.GetLog(); }

}  // namespace QV
