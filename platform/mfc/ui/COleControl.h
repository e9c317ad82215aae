#pragma once
// The ActiveX control's base, without a container. Every control is in a registry of live
// controls while it exists, so that a pointer of unknown class can be checked before it is used
// as a control. Its controlling unknown answers IUnknown and the implementation pointer (the
// start of the COleControl); its counts are external and never delete the control.
#include <atomic>
#include <memory>

#include "platform/com/Export.h"
#include "platform/com/IUnknown.h"
#include "platform/mfc/ui/CGdi.h"
#include "platform/mfc/ui/CRect.h"
#include "platform/mfc/ui/CWnd.h"

constexpr DWORD OLEDC_NODRAW = 0x1;
constexpr DWORD OLEDC_PAINTBKGND = 0x2;
constexpr DWORD OLEDC_OFFSCREEN = 0x4;

class QV_API COleControl : public CWnd {
  DECLARE_DYNAMIC(COleControl)
  DECLARE_MESSAGE_MAP()
 public:
  COleControl();
  ~COleControl() override;

  // Draws nothing.
  virtual void OnDraw(CDC* dc, const CRect& bounds, const CRect& invalid);

  // The control's one memory context, made on the first call; the rectangle and flags are not
  // used. It lives as long as the control.
  CDC* GetDC(LPCRECT rect = nullptr, DWORD flags = 0);
  // 1 for the control's own context, which stays alive for the next GetDC; 0 otherwise.
  int ReleaseDC(CDC* dc);

  IUnknown* GetControllingUnknown();

  // `p` as a control when it is the start of a live COleControl, else null.
  static COleControl* FromObject(const void* p);

 private:
  struct ControllingUnknown : IUnknown {
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    COleControl* owner = nullptr;
    std::atomic<ULONG> count{0};
  };

  ControllingUnknown m_xUnknown;
  std::unique_ptr<CDC> m_dc;
};
