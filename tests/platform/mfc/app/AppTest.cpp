// The current application object and message boxes captioned with its name.
#include <gtest/gtest.h>

#include "platform/mfc/app/AfxMessageBox.h"
#include "platform/mfc/app/CWinApp.h"
#include "platform/mfc/app/ExtensionModule.h"

namespace {
TEST(Application, TheLastOneMadeIsCurrentUntilDestroyed) {
  // Holds only if no application object is alive when the test starts, so other tests must not
  // leave one behind.
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp first("First");
    EXPECT_EQ(AfxGetApp(), &first);
    EXPECT_STREQ(first.m_pszAppName, "First");
    EXPECT_TRUE(first.IsKindOf(RUNTIME_CLASS(CWinApp)));
    EXPECT_STREQ(first.GetRuntimeClass()->m_lpszClassName, "CWinApp");
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  CWinApp a;
  {
    CWinApp b;
    EXPECT_EQ(AfxGetApp(), &b);
  }
  // Destroying the current application clears the pointer and does not fall back to an earlier
  // one: a is still alive here, yet nothing is current.
  EXPECT_EQ(AfxGetApp(), nullptr);  // the destroyed one was current
  EXPECT_EQ(a.m_pszAppName, nullptr);
}

TEST(Application, BaseAnswers) {
  CWinApp app;
  EXPECT_EQ(app.InitInstance(), TRUE);
  EXPECT_EQ(app.ExitInstance(), 0);
  // The answer depends on the count: 0 and the negative -3 give TRUE, while 1 gives FALSE.
  EXPECT_EQ(app.OnIdle(0), TRUE);
  EXPECT_EQ(app.OnIdle(1), FALSE);
  EXPECT_EQ(app.OnIdle(-3), TRUE);

  EXPECT_EQ(AfxGetInstanceHandle(), nullptr);
  int marker = 0;
  // The address of a local serves only as a distinct non-null handle value and is not read
  // through. The handle outlives this scope, so it is set back to null at the end; the null check
  // above relies on other tests doing the same.
  QV::SetAfxInstanceHandle(reinterpret_cast<HINSTANCE>(&marker));
  EXPECT_EQ(AfxGetInstanceHandle(), reinterpret_cast<HINSTANCE>(&marker));
  QV::SetAfxInstanceHandle(nullptr);
}

TEST(ExtensionModule, RegistrationMarksTheRecordOrIsRefusedAsSet) {
  // The call log is shared between tests, so it is emptied first to make the indices below start
  // at this test's own calls.
  QV::ClearExtensionModuleCalls();
  int first = 0, second = 0;
  const HMODULE module = reinterpret_cast<HMODULE>(&first);
  const HMODULE other = reinterpret_cast<HMODULE>(&second);

  AFX_EXTENSION_MODULE record{};
  EXPECT_EQ(AfxInitExtensionModule(record, module), TRUE);
  EXPECT_EQ(record.bInitialized, TRUE);
  EXPECT_EQ(record.hModule, module);
  EXPECT_EQ(AfxGetInstanceHandle(), module);  // the module's own handle

  // The scripted answer stays in force until it is set again, hence the return to TRUE after the
  // refused registration.
  QV::SetAfxInitExtensionModuleAnswer(FALSE);
  AFX_EXTENSION_MODULE refused{};
  EXPECT_EQ(AfxInitExtensionModule(refused, other), FALSE);
  // A refusal leaves the record as it was zero-initialised, and the instance handle keeps the
  // module registered before.
  EXPECT_EQ(refused.bInitialized, FALSE);
  EXPECT_EQ(refused.hModule, nullptr);
  EXPECT_EQ(AfxGetInstanceHandle(), module);
  QV::SetAfxInitExtensionModuleAnswer(TRUE);

  AfxTermExtensionModule(record, FALSE);
  const std::vector<QV::ExtensionModuleCall> calls = QV::ExtensionModuleCalls();
  // Refused registrations are logged too, so the sequence is an accepted init, a refused init and
  // one termination.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_TRUE(calls[0].init && calls[0].record == &record && calls[0].module == module && calls[0].answer);
  EXPECT_TRUE(calls[1].init && calls[1].record == &refused && calls[1].module == other && !calls[1].answer);
  EXPECT_FALSE(calls[2].init);
  EXPECT_EQ(calls[2].record, &record);
  EXPECT_EQ(calls[2].all, FALSE);
  QV::ClearExtensionModuleCalls();
  EXPECT_TRUE(QV::ExtensionModuleCalls().empty());
  QV::SetAfxInstanceHandle(nullptr);
}

TEST(Application, MessageBoxCaptionIsTheApplicationsNameOrTheModules) {
  QV::SetMessageBoxEcho(false);
  QV::ClearMessageBoxes();
  QV::ScriptMessageBoxAnswer(IDCANCEL);
  // The scripted answer is what the call returns. No application exists yet, so this box takes the
  // module's caption; the next one is raised while an application is alive and takes its name.
  EXPECT_EQ(AfxMessageBox("No shape selected for export!"), IDCANCEL);
  {
    CWinApp app("Morvane");
    AfxMessageBox("Fatal error during graphic initialization", MB_ICONERROR);
  }
  std::vector<QV::MessageBoxCall> calls = QV::MessageBoxCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].caption, "Derezizo");
  EXPECT_EQ(calls[0].type, MB_OK);
  EXPECT_EQ(calls[1].caption, "Morvane");
  EXPECT_EQ(calls[1].text, "Fatal error during graphic initialization");
  EXPECT_EQ(calls[1].type, MB_ICONERROR);
  QV::ClearMessageBoxes();
  // Echo was switched off for this test only and is shared state, so it is turned back on.
  QV::SetMessageBoxEcho(true);
}
}  // namespace
