#pragma once
// An application with the host state object and its log, and with the install and uninstall of
// the application's log and options.
#include "host/basis/WXASMGeom.h"
#include "module/app/WXAppBase.h"
#include "platform/com/Export.h"

namespace QV {
class LogFile;

class QV_API WXApp : public WXAppBase {
  DECLARE_DYNAMIC(WXApp)
 public:
  WXApp();
  // The values go to the state object (product id, the log's value, version major and minor,
  // product key, product name).
  WXApp(uint32_t productId, uint32_t logValue, uint16_t versionMajor, uint16_t versionMinor,
        const unsigned char* productKey, char* productName);
  ~WXApp() override;

  // The application's install folder; "" here.
  virtual CString GetInstallFolder();
  // The application's version key; null here.
  virtual HKEY OpenVersionKey(bool create);

  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG count) override;

  // Prepares the log (level 5; opened with the limit 500000 when not open yet).
  bool Install();
  using WXAppBase::Uninstall;
  // Removes the log, the options file of the application's name and its folder.
  void Uninstall();

  // One line into the application log (the two texts joined); `flag` is not used.
  void Log(const char* text, bool flag);
  void Log(const char* text, CString& more, bool flag);

  WXASMGeom& GetSM() { return m_sm; }
  LogFile& GetLog();

 protected:
  WXASMGeom m_sm;
};

}  // namespace QV
