/*
 * Plays a modal file dialog from a script. DoModal logs a call record, gives the dialog a window,
 * runs OnInitDialog, then takes queued answers until one is not IDOK or OnFileNameOK returns 0,
 * and finally writes the outcome into the record. The queue and the log are shared by the dialogs
 * of the process under one mutex. It is not held while the virtual methods run, so an override may
 * queue answers or open another dialog.
 */
#include "platform/mfc/ui/CFileDialog.h"

#include <deque>
#include <mutex>

#include "platform/mfc/ui/CComboBox.h"

namespace {
std::mutex g_mutex;
std::deque<QV::FileDialogAnswer> g_answers;
std::vector<QV::FileDialogCall> g_calls;

std::string Text(LPCSTR text) { return text ? text : ""; }

QV::FileDialogAnswer NextAnswer() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The default answer has the result IDCANCEL, so a dialog that runs out of script ends instead
  // of looping.
  if (g_answers.empty()) return {};
  QV::FileDialogAnswer answer = g_answers.front();
  g_answers.pop_front();
  return answer;
}

// MAKEINTRESOURCE puts a 16-bit id into the pointer itself, so a value up to 0xFFFF must not be
// read as text: an id of 101 gives 101, a real string's address gives -1.
int TemplateId(LPCSTR name) {
  if (!name) return 0;
  const auto value = reinterpret_cast<uintptr_t>(name);
  return value <= 0xFFFF ? static_cast<int>(value) : -1;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CWnd)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defExt, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parentWnd)
    : m_ofn{},
      m_open(openFileDialog),
      m_defExt(Text(defExt)),
      m_fileName(Text(fileName)),
      m_filter(Text(filter)),
      m_flags(flags),
      m_parent(parentWnd),
      m_path(m_fileName.c_str()) {
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.hwndOwner = parentWnd ? parentWnd->GetSafeHwnd() : nullptr;
  // The pointers lead into this object's own strings, so they outlive the caller's buffers. A null
  // argument stays null here, although the member holds an empty text.
  m_ofn.lpstrFilter = filter ? m_filter.c_str() : nullptr;
  m_ofn.lpstrDefExt = defExt ? m_defExt.c_str() : nullptr;
  m_ofn.Flags = flags | OFN_EXPLORER;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
  QV::FileDialogCall call{m_open,
                          m_defExt,
                          m_fileName,
                          m_flags,
                          m_filter,
                          m_parent,
                          m_ofn.hwndOwner,
                          Text(m_ofn.lpstrInitialDir),
                          Text(m_ofn.lpstrTitle),
                          m_ofn.Flags,
                          TemplateId(m_ofn.lpTemplateName),
                          IDCANCEL,
                          ""};
  size_t record;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // An index is kept, not a reference, because a nested dialog may grow the vector and move its
    // elements. If an exception leaves DoModal, the record keeps its initial IDCANCEL and empty
    // path.
    record = g_calls.size();
    g_calls.push_back(call);
  }
  INT_PTR result = IDCANCEL;
  {
    // The window is closed however the dialog ends, an exception included.
    QV::GiveWindowHandle(*this);
    struct Closer {
      CFileDialog& dialog;
      ~Closer() { dialog.ReleaseWindow(); }
    } closer{*this};
    // DDX_Control throws unless the dialog has a live window, so this comes after
    // GiveWindowHandle. It must also precede the answers, as it can bind the combo box they select
    // in.
    OnInitDialog();
    for (;;) {
      const QV::FileDialogAnswer answer = NextAnswer();
      if (answer.result != IDOK) {
        result = answer.result;
        break;
      }
      m_path = answer.path.c_str();
      if (answer.comboIndex) {
        // The map is ordered by control id, so with combo boxes under 1005 and 1010 the one under
        // 1005 gets the index.
        for (const auto& control : BoundControls()) {
          if (auto* combo = dynamic_cast<CComboBox*>(control.second)) {
            combo->SetCurSel(*answer.comboIndex);
            break;
          }
        }
      }
      // The path and the selection are already set, so an override can judge them. A rejected path
      // stays in m_path until another IDOK answer replaces it, even if the dialog is then
      // cancelled.
      if (OnFileNameOK() == 0) {
        result = IDOK;
        break;
      }
    }
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  if (record < g_calls.size()) {  // not cleared meanwhile
    g_calls[record].result = result;
    g_calls[record].path = static_cast<const char*>(m_path);
  }
  return result;
}

CString CFileDialog::GetPathName() const { return m_path; }

BOOL CFileDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

BOOL CFileDialog::OnFileNameOK() { return 0; }

namespace QV {
void ScriptFileDialogAnswer(FileDialogAnswer answer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_answers.push_back(std::move(answer));
}

std::vector<FileDialogCall> FileDialogCalls() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_calls;
}

void ClearFileDialogs() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls.clear();
  g_answers.clear();
}
}  // namespace QV
