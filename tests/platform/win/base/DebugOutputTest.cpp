/*
 * Checks where OutputDebugStringA sends its text: to the innermost capture, to a sink set by hand,
 * or to standard error when there is none. A capture puts the previous sink back when it is
 * destroyed, so captures must end in reverse order, as nested scopes do.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/base/DebugOutput.h"
#include "platform/win/base/DebugOutputCapture.h"

namespace {

TEST(DebugOutputTest, CaptureRecordsEachTextExactly) {
  QV::DebugOutputCapture capture;
  OutputDebugStringA("Library Initializing!\n");
  OutputDebugStringA("");
  OutputDebugStringA(nullptr);  // ignored
  OutputDebugStringA("tab\tand no newline");
  // The empty text counts as a message of its own, while the null one leaves no entry.
  EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"Library Initializing!\n", "", "tab\tand no newline"}));
  EXPECT_EQ(capture.Text(), "Library Initializing!\ntab\tand no newline");
  capture.Clear();
  OutputDebugStringA("after\n");
  EXPECT_EQ(capture.Text(), "after\n");
}

TEST(DebugOutputTest, CapturesNestAndRestoreThePreviousSink) {
  std::vector<std::string> outer;
  QV::DebugOutputSink before = QV::SetDebugOutputSink([&](const char* t) { outer.emplace_back(t); });
  {
    QV::DebugOutputCapture first;
    {
      QV::DebugOutputCapture second;
      OutputDebugStringA("inner");
      EXPECT_EQ(second.Text(), "inner");
    }
    OutputDebugStringA("middle");
    EXPECT_EQ(first.Text(), "middle");
  }
  OutputDebugStringA("outer");
  EXPECT_EQ(outer, (std::vector<std::string>{"outer"}));
  // The sink refers to the local vector, so it must be replaced before outer is destroyed.
  QV::SetDebugOutputSink(std::move(before));
}

TEST(DebugOutputTest, WithoutASinkTextsGoToStandardError) {
  QV::DebugOutputSink before = QV::SetDebugOutputSink(nullptr);
  testing::internal::CaptureStderr();
  OutputDebugStringA("to stderr\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
  QV::SetDebugOutputSink(std::move(before));
}

}  // namespace
