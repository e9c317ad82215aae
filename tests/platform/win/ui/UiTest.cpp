// Recorded message boxes and cursors.
#include <gtest/gtest.h>

#include "platform/win/ui/Cursor.h"
#include "platform/win/ui/MessageBox.h"

namespace {
TEST(MessageBoxes, AreRecordedInOrderAndAnsweredFromTheScript) {
  QV::ClearMessageBoxes();
  QV::SetMessageBoxEcho(false);
  // One scripted answer serves one box: the first call returns IDCANCEL, the second falls back to
  // IDOK.
  QV::ScriptMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "Writing has failed", "ERROR", MB_ICONERROR), IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "Nothing to transfer", nullptr, MB_OK), IDOK);
  std::vector<QV::MessageBoxCall> calls = QV::MessageBoxCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "Writing has failed");
  EXPECT_EQ(calls[0].caption, "ERROR");
  EXPECT_EQ(calls[0].type, MB_ICONERROR);
  // A null caption is recorded as empty text.
  EXPECT_EQ(calls[1].caption, "");
  QV::ClearMessageBoxes();
  EXPECT_TRUE(QV::MessageBoxCalls().empty());
  // The echo setting outlives the test, so it is switched back on for whatever runs next.
  QV::SetMessageBoxEcho(true);
}

TEST(Cursors, FixedHandlesAndTheSequenceSet) {
  QV::ClearCursors();
  HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(wait, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(wait, arrow);
  EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), wait);
  // An id other than the known cursors gives null.
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
  // SetCursor returns the cursor set before it, which is null right after ClearCursors.
  EXPECT_EQ(SetCursor(wait), nullptr);
  EXPECT_EQ(SetCursor(arrow), wait);
  EXPECT_EQ(QV::CursorsSet(), (std::vector<HCURSOR>{wait, arrow}));
  QV::ClearCursors();
  EXPECT_TRUE(QV::CursorsSet().empty());
}
}  // namespace
