/*
 * Keeps a combo box's strings and selection in memory, usable only while its window exists.
 * Without one the calls answer CB_ERR or empty text, and the destruction of the window discards
 * both.
 */
#include "platform/mfc/ui/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() : m_selection(CB_ERR) {}

CComboBox::~CComboBox() = default;

bool CComboBox::HasWindow() const { return IsWindow(m_hWnd) != FALSE; }

int CComboBox::AddString(LPCSTR text) {
  if (!HasWindow() || !text) return CB_ERR;
  m_items.emplace_back(text);
  return static_cast<int>(m_items.size()) - 1;
}

int CComboBox::SetCurSel(int index) {
  if (!HasWindow()) return CB_ERR;
  if (index < 0 || index >= static_cast<int>(m_items.size())) {
    // An index out of range also drops the previous selection, so -1 serves to deselect.
    m_selection = CB_ERR;
    return CB_ERR;
  }
  m_selection = index;
  return index;
}

int CComboBox::GetCurSel() const { return HasWindow() ? m_selection : CB_ERR; }

int CComboBox::GetCount() const { return HasWindow() ? static_cast<int>(m_items.size()) : CB_ERR; }

void CComboBox::GetLBText(int index, CString& text) const {
  if (HasWindow() && index >= 0 && index < static_cast<int>(m_items.size()))
    text = m_items[static_cast<size_t>(index)];
  else
    text.Empty();
}

void CComboBox::OnWindowDestroyed() {
  // Emptied here so that a window created later starts without old entries.
  m_items.clear();
  m_selection = CB_ERR;
}
