#pragma once
// Windows without a window system. A window handle is a fake value from a counter that is live
// from when a window is given one until the window is destroyed; IsWindow answers whether a
// handle is live. Handles are never reused, so a stale one stays dead. Controls bound in a
// dialog (DDX_Control) are the dialog's children by control id and are destroyed with it.
#include <map>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/ui/MessageMap.h"
#include "platform/win/base/WinTypes.h"

class CDataExchange;
class CWnd;

namespace QV {
// Gives `wnd` a fresh live handle unless it already has one, and answers its handle.
QV_API HWND GiveWindowHandle(CWnd& wnd);
}  // namespace QV
// Binds `control` as control `id` of the exchange's dialog (DataExchange.h).
QV_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class QV_API CWnd : public CObject {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  // Destroys the window, if it has one, and its children's.
  ~CWnd() override;

  // Destroys the window and clears m_hWnd: TRUE. FALSE, and nothing changed, without a live
  // window or when the answer is forced (QV::SetDestroyWindowAnswer).
  virtual BOOL DestroyWindow();
  // Runs DoDataExchange in the given direction (TRUE: controls to members) and answers TRUE.
  // Exceptions of the exchange pass.
  virtual BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // The class's message map.
  virtual const AFX_MSGMAP* GetMessageMap() const;

  HWND GetSafeHwnd() const { return m_hWnd; }
  // The control bound under `id` in this window, or null.
  CWnd* GetDlgItem(int id) const;
  // The id under which this control is bound in its dialog (0 when unbound).
  int GetDlgCtrlID() const { return m_controlId; }
  CWnd* GetParent() const { return m_parent; }

  HWND m_hWnd;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  // Empty.
  virtual void DoDataExchange(CDataExchange* pDX);
  // The default processing of the current message: there is no message loop, so nothing is done
  // and the answer is 0.
  LRESULT Default();
  // WM_CLOSE: the default processing.
  void OnClose();
  // Called when the window's handle has been released (destroyed); controls drop their content.
  virtual void OnWindowDestroyed();
  // Destroys the window (if any) and its children's, whatever DestroyWindow would answer.
  void ReleaseWindow();
  // The controls bound in this window, by id.
  const std::map<int, CWnd*>& BoundControls() const { return m_children; }

 private:
  friend void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
  friend HWND QV::GiveWindowHandle(CWnd& wnd);
  void Unbind();

  CWnd* m_parent;
  int m_controlId;
  std::map<int, CWnd*> m_children;
};

// Whether `hwnd` is the handle of a live window.
QV_API BOOL IsWindow(HWND hwnd);

namespace QV {
// What DestroyWindow answers for a live window from now on (TRUE at start).
QV_API void SetDestroyWindowAnswer(BOOL answer);
}  // namespace QV
