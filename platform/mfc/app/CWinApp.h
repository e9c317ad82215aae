#pragma once
// The application object. Constructing one makes it the current application, which AfxGetApp
// answers until it is destroyed (several may be made one after another in one process).
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"

class QV_API CWinApp : public CObject {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  // TRUE.
  virtual BOOL InitInstance();
  // 0.
  virtual int ExitInstance();
  // TRUE while `count` is below 1 (more idle work wanted), else FALSE.
  virtual BOOL OnIdle(LONG count);

  // The application's name, or null.
  const char* m_pszAppName;

 private:
  CString m_appName;
};

// The current application, or null.
QV_API CWinApp* AfxGetApp();

// The instance handle of the module state: the module of the last successful
// AfxInitExtensionModule, or the handle set last; null before either.
QV_API HINSTANCE AfxGetInstanceHandle();

namespace QV {
// The handle AfxGetInstanceHandle answers from now on.
QV_API void SetAfxInstanceHandle(HINSTANCE instance);
}  // namespace QV
