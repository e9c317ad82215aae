#pragma once
// An application that keeps the user's options in its options file: loaded at start, saved at
// exit unless a usage type was set.
#include "module/app/AppOptions.h"
#include "module/app/UserOptionsFile.h"
#include "platform/com/Export.h"
#include "platform/mfc/app/CWinApp.h"
#include "platform/mfc/core/CString.h"

namespace QV {
class LogFile;

class QV_API WXAppBase : public CWinApp {
  DECLARE_DYNCREATE(WXAppBase)
 public:
  WXAppBase();
  ~WXAppBase() override;

  // Loads the options named by the options name and applies a stored precision below 16 to the
  // host; a damaged options file is closed and start-up goes on.
  BOOL InitInstance() override;
  // Keeps the host's precision (below 16) and saves the options unless a usage type was set.
  int ExitInstance() override;

  BOOL GetPersistParamBOOL(EPersistParam which) const;
  DWORD GetPersistParamDW(EPersistParam which) const;
  void SetPersistParam(EPersistParam which, DWORD value);
  void SetPersistParamBOOL(EPersistParam which, BOOL value);
  // Nothing.
  void Reset(EPersistParam which);

  void SetUsageType(EAppUsage usage) { m_usage = usage; }
  ViewPointArray& GetViewPoints() { return m_options.GetViewPoints(); }
  void AttachLogFile(LogFile* log) { m_options.AttachLog(log); }
  // Deletes the options file of `name`; a failure is swallowed.
  void Uninstall(CString& name);

 protected:
  UserOptionsFile m_options;
  CString m_optionsName;
  EAppUsage m_usage = AppUsageNormal;
};

}  // namespace QV
