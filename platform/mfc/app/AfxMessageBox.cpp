/*
 * Looks the application up on every call, so the caption follows the current one; the third
 * argument is ignored.
 */
#include "platform/mfc/app/AfxMessageBox.h"

#include "platform/mfc/app/CWinApp.h"

int AfxMessageBox(const char* text, UINT type, UINT) {
  CWinApp* app = AfxGetApp();
  const char* caption = app && app->m_pszAppName && *app->m_pszAppName ? app->m_pszAppName : "Derezizo";
  return MessageBoxA(nullptr, text, caption, type);
}
