#pragma once
// A drop-down list. Its items and selection belong to its window: without a window every call
// answers CB_ERR and changes nothing, and destroying the window empties the list.
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/ui/CWnd.h"

class QV_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  CComboBox();
  ~CComboBox() override;

  // Appends `text` and answers its index; CB_ERR for a null text.
  int AddString(LPCSTR text);
  // Selects item `index` and answers it. An index outside the list clears the selection and
  // answers CB_ERR (so does -1).
  int SetCurSel(int index);
  // The selected index, or CB_ERR when nothing is selected.
  int GetCurSel() const;
  int GetCount() const;
  // The text of item `index`; empty for an index outside the list.
  void GetLBText(int index, CString& text) const;

 protected:
  void OnWindowDestroyed() override;

 private:
  bool HasWindow() const;

  std::vector<CString> m_items;
  int m_selection;
};
