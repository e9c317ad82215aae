// File dialogs with scripted answers, combo boxes and the data exchange between them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/ui/CComboBox.h"
#include "platform/mfc/ui/CFileDialog.h"
#include "platform/mfc/ui/DataExchange.h"

namespace {
// Plays save dialogs without a screen: answers queued with QV::ScriptFileDialogAnswer stand in for
// the user, and QV::FileDialogCalls gives back a record of each DoModal. ComboDialog overrides the
// steps of a modal run and keeps what it saw in public fields, which the tests compare once
// DoModal has returned. A run goes from the fill exchange through the item texts, the scripted
// path and selection and the name check to the read-back. The queue and the record are shared
// between dialogs, so the fixture clears them around each test. The last tests use the combo box
// and the exchange functions on plain windows.
constexpr int kComboId = 3002;
struct FillFailure {};

// A save dialog with a combo box, built as the module's dialogs are: the base's OnInitDialog,
// then the texts and the selection; the index exchanged with the combo; OnFileNameOK reads the
// controls. It records what it sees.
class ComboDialog : public CFileDialog {
 public:
  explicit ComboDialog(CWnd* parent = nullptr)
      : CFileDialog(FALSE, "*.step", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "STEP Files (*.step)|*.step;||",
                    parent) {}

  int index = 0;
  int rejections = 0;        // names OnFileNameOK refuses before it accepts
  bool failFilling = false;  // the fill-direction exchange throws
  // One entry per exchange, in call order: FALSE fills the controls, TRUE reads them. An accepted
  // run gives {FALSE, TRUE}, a cancelled one only {FALSE}.
  std::vector<BOOL> directions;
  // The start values differ from what a full OnInitDialog leaves (3 items, the chosen index,
  // kComboId), so a run that skipped it shows up.
  int countAfterInit = -1, selectionAfterInit = -1, idAtInit = 0;
  bool comboHadWindow = false;
  std::vector<std::string> pathsSeen;
  std::vector<int> selectionsSeen;
  CComboBox combo;

 protected:
  // Binding must come before the index: DDX_CBIndex throws the invalid-argument exception for an
  // id that has no control bound to it.
  void DoDataExchange(CDataExchange* pDX) override {
    // Recorded before the throw below, so a failed fill leaves its entry too.
    directions.push_back(pDX->m_bSaveAndValidate);
    if (failFilling && !pDX->m_bSaveAndValidate) throw FillFailure{};
    DDX_Control(pDX, kComboId, combo);
    DDX_CBIndex(pDX, kComboId, index);
  }
  // The base call comes first because it runs the fill exchange that binds the combo. Without a
  // window, AddString and SetCurSel would only answer CB_ERR.
  BOOL OnInitDialog() override {
    const BOOL result = CFileDialog::OnInitDialog();
    idAtInit = combo.GetDlgCtrlID();
    comboHadWindow = IsWindow(combo.m_hWnd);
    for (const char* text : {"zero", "one", "two"}) combo.AddString(text);
    // The exchange ran while the list was still empty, so the index can only take effect here,
    // after the texts are in.
    combo.SetCurSel(index);
    countAfterInit = combo.GetCount();
    selectionAfterInit = combo.GetCurSel();
    return result;
  }
  // A nonzero answer refuses the name and keeps the dialog open; 0 accepts it. The scripted path
  // and selection are already in place when this is called.
  BOOL OnFileNameOK() override {
    pathsSeen.push_back(static_cast<const char*>(GetPathName()));
    selectionsSeen.push_back(combo.GetCurSel());
    // Runs DoDataExchange in the reading direction, which copies the combo's selection into index.
    // This happens for refused names as well.
    UpdateData(TRUE);
    // With rejections at 1, the first call compares 1, answers 1 and leaves 0; the second compares
    // 0 and answers 0.
    return rejections-- > 0 ? 1 : 0;
  }
};

class FileDialogTest : public ::testing::Test {
 protected:
  // Clearing before as well as after keeps a test from consuming answers queued outside it.
  void SetUp() override { QV::ClearFileDialogs(); }
  void TearDown() override { QV::ClearFileDialogs(); }
};
using CFileDialogTest = FileDialogTest;

TEST_F(CFileDialogTest, RecordsTheArgumentsAndTheFinalDescription) {
  CWnd owner;
  // The owner needs its handle before the dialog is constructed, since hwndOwner is checked before
  // DoModal runs.
  const HWND ownerHandle = QV::GiveWindowHandle(owner);
  ComboDialog dialog(&owner);
  EXPECT_EQ(dialog.m_ofn.Flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER);
  EXPECT_EQ(dialog.m_ofn.hwndOwner, ownerHandle);
  const std::string folder = "/opt/cas\\..\\data\\step";
  // This stores a pointer into folder, so the string has to outlive DoModal.
  dialog.m_ofn.lpstrInitialDir = folder.c_str();
  dialog.m_ofn.Flags |= OFN_ENABLETEMPLATE;
  dialog.m_ofn.lpTemplateName = MAKEINTRESOURCE(145);
  dialog.m_ofn.lpstrTitle = "Save as STEP File";

  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // nothing scripted
  const std::vector<QV::FileDialogCall> calls = QV::FileDialogCalls();
  ASSERT_EQ(calls.size(), 1u);
  const QV::FileDialogCall& c = calls[0];
  EXPECT_EQ(c.open, FALSE);
  EXPECT_EQ(c.defExt, "*.step");
  EXPECT_EQ(c.fileName, "");
  // flags holds the constructor's argument, while ofnFlags below holds m_ofn.Flags as DoModal
  // found it, with OFN_EXPLORER from the constructor and OFN_ENABLETEMPLATE from the test.
  EXPECT_EQ(c.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(c.filter, "STEP Files (*.step)|*.step;||");
  EXPECT_EQ(c.parent, &owner);
  EXPECT_EQ(c.owner, ownerHandle);
  EXPECT_EQ(c.initialDir, folder);
  EXPECT_EQ(c.title, "Save as STEP File");
  EXPECT_EQ(c.ofnFlags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLETEMPLATE);
  EXPECT_EQ(c.templateId, 145);
  EXPECT_EQ(c.result, IDCANCEL);
  EXPECT_EQ(c.path, "");

  // The dialog was shown: the controls were filled, then never read.
  EXPECT_EQ(dialog.directions, std::vector<BOOL>{FALSE});
  // A cancel never reaches OnFileNameOK.
  EXPECT_TRUE(dialog.pathsSeen.empty());
  EXPECT_EQ(dialog.m_hWnd, nullptr);  // closed
}

TEST_F(CFileDialogTest, ScriptedAnswersAreTakenInOrderThenCancel) {
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/a.step", 2});
  QV::ScriptFileDialogAnswer({IDCANCEL, "/tmp/ignored.step", 1});
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/b.step", std::nullopt});
  struct Expected {
    INT_PTR result;
    const char* path;
    int index;
  };
  // The second answer's path and selection are dropped because it cancels. The third scripts no
  // selection, so the initial 0 stays. The fourth run finds the queue empty.
  const Expected expected[] = {
      {IDOK, "/tmp/a.step", 2}, {IDCANCEL, "", 0}, {IDOK, "/tmp/b.step", 0}, {IDCANCEL, "", 0}};
  for (const Expected& e : expected) {
    // A new dialog per row starts with index 0 and no path, so nothing carries over from the row
    // before; only the queue does.
    ComboDialog dialog;
    EXPECT_EQ(dialog.DoModal(), e.result) << e.path;
    EXPECT_EQ(std::string(static_cast<const char*>(dialog.GetPathName())), e.path);
    EXPECT_EQ(dialog.index, e.index) << e.path;
  }
  const std::vector<QV::FileDialogCall> calls = QV::FileDialogCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].path, "/tmp/a.step");
  EXPECT_EQ(calls[1].result, IDCANCEL);
  EXPECT_EQ(calls[2].result, IDOK);
  EXPECT_EQ(calls[3].result, IDCANCEL);
}

TEST_F(CFileDialogTest, InitFillsTheControlsAndTheNameIsCheckedAfterPathAndSelection) {
  ComboDialog dialog;
  // Three different stages are told apart by value: OnInitDialog selects 1, the scripted answer
  // then moves the selection to 2, and the name check and the read-back both see 2.
  dialog.index = 1;
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/model.step", 2});
  ASSERT_EQ(dialog.DoModal(), IDOK);

  EXPECT_EQ(dialog.idAtInit, kComboId);  // bound by the base's exchange
  EXPECT_TRUE(dialog.comboHadWindow);
  EXPECT_EQ(dialog.countAfterInit, 3);
  EXPECT_EQ(dialog.selectionAfterInit, 1);
  EXPECT_EQ(dialog.directions, (std::vector<BOOL>{FALSE, TRUE}));
  EXPECT_EQ(dialog.pathsSeen, std::vector<std::string>{"/tmp/model.step"});
  EXPECT_EQ(dialog.selectionsSeen, std::vector<int>{2});
  EXPECT_EQ(dialog.index, 2);  // read back from the combo

  // The closed dialog's combo has no window and no items; shown again, it is filled afresh.
  EXPECT_FALSE(IsWindow(dialog.combo.m_hWnd));
  EXPECT_EQ(dialog.combo.GetCount(), CB_ERR);
  // No selection is scripted, so OnInitDialog's choice stands: index is still 2 from the first
  // run. The count is 3 and not 6 because the old items went with the old window.
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/again.step", std::nullopt});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.countAfterInit, 3);
  EXPECT_EQ(dialog.index, 2);
}

TEST_F(CFileDialogTest, ARefusedNameKeepsTheDialogOpenForTheNextAnswer) {
  ComboDialog accepted;
  accepted.rejections = 1;
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/refused.step", 0});
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/taken.step", 1});
  // One DoModal consumes both answers: the refused name sends it on to the next one.
  EXPECT_EQ(accepted.DoModal(), IDOK);
  EXPECT_EQ(accepted.pathsSeen, (std::vector<std::string>{"/tmp/refused.step", "/tmp/taken.step"}));
  EXPECT_EQ(std::string(static_cast<const char*>(accepted.GetPathName())), "/tmp/taken.step");

  ComboDialog cancelled;
  cancelled.rejections = 1;
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/refused.step", 0});
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);  // the queue ran out: the user gave up
  EXPECT_EQ(QV::FileDialogCalls().back().result, IDCANCEL);
}

TEST_F(CFileDialogTest, AFailingFillPassesOutAndClosesTheDialog) {
  ComboDialog dialog;
  dialog.failFilling = true;
  // This answer's name is never checked, because the fill exchange throws while the dialog is
  // being initialised. The call is recorded all the same.
  QV::ScriptFileDialogAnswer({IDOK, "/tmp/never.step", 0});
  EXPECT_THROW(dialog.DoModal(), FillFailure);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_TRUE(dialog.pathsSeen.empty());
  EXPECT_EQ(QV::FileDialogCalls().size(), 1u);
}

TEST(CComboBox, WithoutAWindowEverythingAnswersError) {
  CComboBox combo;
  CString text("kept");
  EXPECT_EQ(combo.AddString("a"), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(0), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.GetCount(), CB_ERR);
  // The text is emptied rather than left as it was, so a caller cannot mistake an old value for an
  // item.
  combo.GetLBText(0, text);
  EXPECT_TRUE(text.IsEmpty());
}

TEST(CComboBox, ItemsAndSelection) {
  CComboBox combo;
  QV::GiveWindowHandle(combo);
  EXPECT_EQ(combo.GetCount(), 0);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.AddString("AsIs"), 0);
  EXPECT_EQ(combo.AddString("ManifoldSolidBrep"), 1);
  EXPECT_EQ(combo.AddString(nullptr), CB_ERR);
  EXPECT_EQ(combo.GetCount(), 2);
  CString text;
  combo.GetLBText(1, text);
  EXPECT_EQ(text, "ManifoldSolidBrep");
  combo.GetLBText(2, text);
  EXPECT_TRUE(text.IsEmpty());

  struct Case {
    int select;
    int answer;
    int selected;
  };
  // A valid choice precedes each invalid one, so the CB_ERR from GetCurSel shows that a failed
  // SetCurSel clears the selection. With two items, 2 is one past the end.
  for (const Case& c : {Case{1, 1, 1}, Case{2, CB_ERR, CB_ERR}, Case{0, 0, 0}, Case{-1, CB_ERR, CB_ERR}}) {
    EXPECT_EQ(combo.SetCurSel(c.select), c.answer) << c.select;
    EXPECT_EQ(combo.GetCurSel(), c.selected) << c.select;
  }
  combo.DestroyWindow();
  QV::GiveWindowHandle(combo);
  EXPECT_EQ(combo.GetCount(), 0);  // the items went with the window
}

// Runs `exchange` and answers whether it threw the invalid-argument exception.
template <class F>
bool ThrowsInvalidArg(F exchange) {
  try {
    exchange();
  } catch (CInvalidArgException* e) {
    // MFC exceptions are thrown by pointer, and the catcher has to release them with Delete.
    // Exceptions of other types pass through to the test.
    e->Delete();
    return true;
  }
  return false;
}

TEST(CDataExchange, BindingAndIndexNeedTheDialogAndTheControl) {
  CWnd dialog;
  CComboBox combo, second;
  int index = 0;
  CDataExchange fill(&dialog, FALSE);
  EXPECT_TRUE(ThrowsInvalidArg([&] { DDX_Control(&fill, kComboId, combo); }));  // dialog not shown
  QV::GiveWindowHandle(dialog);
  EXPECT_TRUE(ThrowsInvalidArg([&] { DDX_CBIndex(&fill, kComboId, index); }));  // nothing bound yet
  DDX_Control(&fill, kComboId, combo);
  EXPECT_EQ(dialog.GetDlgItem(kComboId), &combo);
  EXPECT_EQ(combo.GetParent(), &dialog);
  EXPECT_TRUE(IsWindow(combo.m_hWnd));
  const HWND bound = combo.m_hWnd;
  DDX_Control(&fill, kComboId, combo);  // again: stays as it is
  EXPECT_EQ(combo.m_hWnd, bound);
  // The id already belongs to combo, so a second control cannot take it over.
  EXPECT_TRUE(ThrowsInvalidArg([&] { DDX_Control(&fill, kComboId, second); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { DDX_CBIndex(&fill, 3001, index); }));

  combo.AddString("a");
  combo.AddString("b");
  index = 1;
  // Filling copies index to the combo; the save exchange below copies the other way, so index
  // follows the selection back to 0.
  DDX_CBIndex(&fill, kComboId, index);
  EXPECT_EQ(combo.GetCurSel(), 1);
  combo.SetCurSel(0);
  CDataExchange save(&dialog, TRUE);
  DDX_CBIndex(&save, kComboId, index);
  EXPECT_EQ(index, 0);

  dialog.DestroyWindow();  // the control goes with its dialog
  EXPECT_FALSE(IsWindow(bound));
  EXPECT_EQ(combo.m_hWnd, nullptr);
}

TEST(CDataExchange, AControlDestroyedFirstLeavesTheDialog) {
  CWnd dialog;
  QV::GiveWindowHandle(dialog);
  {
    // The inner scope destroys the combo while its dialog still lives. The dialog must forget it
    // then, or GetDlgItem would answer a dangling pointer.
    CComboBox combo;
    CDataExchange fill(&dialog, FALSE);
    DDX_Control(&fill, kComboId, combo);
  }
  EXPECT_EQ(dialog.GetDlgItem(kComboId), nullptr);
}
}  // namespace
