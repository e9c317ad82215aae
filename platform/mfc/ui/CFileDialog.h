#pragma once
// File dialogs without a window system. DoModal shows nothing: it records the dialog's arguments
// and its m_ofn as they stand, runs OnInitDialog, and takes the user's answers from a scripted
// queue (QV::ScriptFileDialogAnswer); with the queue empty the user cancels. An IDOK answer sets
// the path and the combo selection, then OnFileNameOK decides: 0 accepts the name, anything else
// keeps the dialog open for the next answer.
#include <optional>
#include <string>
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"
#include "platform/mfc/ui/CWnd.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/ui/MessageBox.h"

// The part of the common dialog's description that callers set.
struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  LPCSTR lpstrFilter;  // the filter as given to the constructor
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  LPCSTR lpstrDefExt;
  LPCSTR lpTemplateName;  // a name, or an id made with MAKEINTRESOURCE
};
using OPENFILENAME = OPENFILENAMEA;

class QV_API CFileDialog : public CWnd {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // `flags` go into m_ofn.Flags together with OFN_EXPLORER (the modern style).
  explicit CFileDialog(BOOL openFileDialog, LPCSTR defExt = nullptr, LPCSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                       CWnd* parentWnd = nullptr);
  ~CFileDialog() override;

  // IDOK or IDCANCEL (or another scripted result), as described above.
  virtual INT_PTR DoModal();
  // The chosen path (the file name given to the constructor before a choice).
  CString GetPathName() const;

  OPENFILENAME m_ofn;

 protected:
  // The controls are filled from the members (UpdateData(FALSE)); TRUE.
  virtual BOOL OnInitDialog();
  // 0: the name is accepted.
  virtual BOOL OnFileNameOK();

 private:
  BOOL m_open;
  std::string m_defExt;
  std::string m_fileName;
  std::string m_filter;
  DWORD m_flags;
  CWnd* m_parent;
  CString m_path;
};

namespace QV {
// One answer of the user to a file dialog.
struct FileDialogAnswer {
  INT_PTR result = IDCANCEL;
  std::string path;               // set on IDOK
  std::optional<int> comboIndex;  // selected in the dialog's first combo box on IDOK
};
// Queues the answer of the next dialog shown.
QV_API void ScriptFileDialogAnswer(FileDialogAnswer answer);

// One dialog shown: the constructor's arguments, m_ofn when DoModal began, and the outcome. A
// null text is recorded as empty.
struct FileDialogCall {
  BOOL open;
  std::string defExt;
  std::string fileName;
  DWORD flags;  // as given to the constructor
  std::string filter;
  CWnd* parent;
  HWND owner;
  std::string initialDir;
  std::string title;
  DWORD ofnFlags;
  int templateId;  // 0 without a template, -1 for a named one
  INT_PTR result;
  std::string path;  // GetPathName after DoModal
};
QV_API std::vector<FileDialogCall> FileDialogCalls();
// Forgets the recorded dialogs and the queued answers.
QV_API void ClearFileDialogs();
}  // namespace QV
