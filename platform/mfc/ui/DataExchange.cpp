/*
 * Connects a dialog's controls and members during UpdateData: DDX_Control makes the binding that
 * DDX_CBIndex looks up by id, so it has to run first.
 */
#include "platform/mfc/ui/DataExchange.h"

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/ui/CComboBox.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  CWnd* dialog = pDX ? pDX->m_pDlgWnd : nullptr;
  if (!dialog || !IsWindow(dialog->m_hWnd)) AfxThrowInvalidArgException();
  CWnd* bound = dialog->GetDlgItem(id);
  // A control that is bound but lost its window, as when a dialog is shown again, goes on to be
  // rebound with a fresh handle.
  if (bound == &control && IsWindow(control.m_hWnd)) return;
  if (bound && bound != &control) AfxThrowInvalidArgException();
  control.Unbind();
  control.m_parent = dialog;
  control.m_controlId = id;
  dialog->m_children[id] = &control;
  QV::GiveWindowHandle(control);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  CWnd* dialog = pDX ? pDX->m_pDlgWnd : nullptr;
  CComboBox* combo = dialog ? dynamic_cast<CComboBox*>(dialog->GetDlgItem(id)) : nullptr;
  if (!combo) AfxThrowInvalidArgException();
  if (pDX->m_bSaveAndValidate)
    index = combo->GetCurSel();
  else
    combo->SetCurSel(index);
}
