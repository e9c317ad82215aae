#pragma once
// Dialog data exchange: the direction of one exchange and the exchange of a combo box's index.
#include "platform/com/Export.h"
#include "platform/mfc/ui/CWnd.h"
#include "platform/win/base/WinTypes.h"

class QV_API CDataExchange {
 public:
  CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;
};

// DDX_Control (declared with CWnd): the first exchange binds `control` as control `id` of the
// dialog and gives it a window; later exchanges leave it bound. Throws CInvalidArgException*
// when the dialog has no window or `id` is bound to another control.

// Exchanges the selection of the combo box bound as control `id` with `index`, in the direction
// of the exchange. Throws CInvalidArgException* when no combo box is bound under `id`.
QV_API void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
