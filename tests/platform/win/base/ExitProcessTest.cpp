/*
 * Checks how ExitProcess can be observed without ending the test program. A hook sees the code
 * first and has to throw to keep the process alive; ExitProcessCapture is such a hook, and
 * restores the previous one when it ends.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/win/base/ExitProcess.h"

namespace {

TEST(ExitProcess, TheCaptureRecordsTheCodeAndThrowsPastTypedCatches) {
  QV::ExitProcessCapture capture;
  bool typedCaught = false;
  UINT thrown = 0;
  try {
    try {
      ExitProcess(1);
    } catch (const std::exception&) {
      // Stays false because ProcessExitRequested does not derive from std::exception, so ordinary
      // handlers cannot swallow an exit.
      typedCaught = true;
    }
  } catch (const QV::ProcessExitRequested& e) {
    thrown = e.code;
  }
  EXPECT_FALSE(typedCaught);
  EXPECT_EQ(thrown, 1u);
  EXPECT_THROW(ExitProcess(7), QV::ProcessExitRequested);
  EXPECT_EQ(capture.Codes(), (std::vector<UINT>{1, 7}));
}

TEST(ExitProcess, CapturesNestAndRestoreThePreviousHook) {
  std::vector<UINT> outer;
  QV::ExitProcessHook before = QV::SetExitProcessHook([&](UINT code) {
    outer.push_back(code);
    throw std::runtime_error("outer");
  });
  {
    QV::ExitProcessCapture capture;
    EXPECT_THROW(ExitProcess(2), QV::ProcessExitRequested);
    EXPECT_EQ(capture.Codes(), std::vector<UINT>{2});
  }
  EXPECT_THROW(ExitProcess(3), std::runtime_error);
  EXPECT_EQ(outer, std::vector<UINT>{3});
  QV::SetExitProcessHook(std::move(before));
}

TEST(ExitProcess, EndsTheProcessWithTheCodeWithoutHookOrWhenTheHookReturns) {
  EXPECT_EXIT(ExitProcess(5), ::testing::ExitedWithCode(5), "");
  // The statement runs in a child process, so the hook set there does not remain in this one.
  EXPECT_EXIT(
      {
        QV::SetExitProcessHook([](UINT) {});
        ExitProcess(4);
      },
      ::testing::ExitedWithCode(4), "");
}

}  // namespace
