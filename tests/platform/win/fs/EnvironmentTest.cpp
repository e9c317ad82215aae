// The environment of the Windows C run-time over the process environment.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/fs/Environment.h"
#include "tests/support/TestFolder.h"

namespace {
using QV::test::ScopedEnv;

// The value getenv_s answers, or "<absent>".
std::string Read(const char* name) {
  char buffer[512];
  // An odd start value, so that a call which succeeds without setting the length tends to show up
  // as a bad length.
  size_t length = 99;
  if (getenv_s(&length, buffer, sizeof buffer, name) != 0) return "<error>";
  // A length of 0 means the variable is absent; the buffer must then hold an empty string, not
  // leftovers.
  if (length == 0) return buffer[0] ? "<not emptied>" : "<absent>";
  return length == std::strlen(buffer) + 1 ? buffer : "<bad length>";
}
std::string Process(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "<absent>";
}

class Environment : public ::testing::Test {
 protected:
  // Both layers are cleaned: the variables that _putenv passed on to the process, and the overlay
  // that keeps the values as given. PATH is not listed because the process's own copy is never
  // changed.
  void TearDown() override {
    for (const char* name : {"CASROOT", "CSF_QvTestDefaults", "QV_TEST_PLAIN", "QV_TEST_SIZE"}) ::unsetenv(name);
    QV::ResetEnvironmentOverlay();
  }
};

TEST_F(Environment, ValuesReadBackAsGivenAndReachTheProcessAsTheyMust) {
  // Kept in a string of its own, since the table below points into it and the process's PATH must
  // still equal it at the end.
  const std::string path = Process("PATH");
  struct Case {
    const char* assignment;
    const char* name;
    const char* read;
    const char* process;
  } cases[] = {
      {"CASROOT=Z:\\opt\\occt\\", "CASROOT", "Z:\\opt\\occt\\", "/opt/occt/"},
      {"CSF_QvTestDefaults=Z:\\opt\\occt\\data\\StdResource", "CSF_QvTestDefaults", "Z:\\opt\\occt\\data\\StdResource",
       "/opt/occt/data/StdResource"},
      {"QV_TEST_PLAIN=a;b\\c=d", "QV_TEST_PLAIN", "a;b\\c=d", "a;b\\c=d"},
      {"PATH=Z:\\opt\\occt\\;C:\\old", "PATH", "Z:\\opt\\occt\\;C:\\old", path.c_str()},  // the process's stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_putenv(c.assignment), 0) << c.assignment;
    EXPECT_EQ(Read(c.name), c.read) << c.assignment;
    EXPECT_EQ(Process(c.name), c.process) << c.assignment;
  }
  // "NAME=" removes the variable; the process keeps its own PATH.
  for (const Case& c : cases) {
    EXPECT_EQ(_putenv((std::string(c.name) + "=").c_str()), 0);
    EXPECT_EQ(Read(c.name), "<absent>") << c.name;
  }
  EXPECT_EQ(Process("CASROOT"), "<absent>");
  EXPECT_EQ(Process("PATH"), path);

  // What the process holds itself is read as it is.
  ScopedEnv own("QV_TEST_SIZE", "own");
  EXPECT_EQ(Read("QV_TEST_SIZE"), "own");
}

TEST_F(Environment, BadAssignmentsChangeNothing) {
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* bad : {static_cast<const char*>(nullptr), "QV_TEST_PLAIN", "=value", ""}) {
    EXPECT_EQ(_putenv(bad), -1) << (bad ? bad : "null");
  }
  EXPECT_EQ(Read("QV_TEST_PLAIN"), "<absent>");
}

TEST_F(Environment, SizesBuffersAndArguments) {
  ASSERT_EQ(_putenv("QV_TEST_SIZE=0123456789"), 0);
  size_t length = 0;
  EXPECT_EQ(getenv_s(&length, nullptr, 0, "QV_TEST_SIZE"), 0);  // the size query
  // Ten digits plus the terminator.
  EXPECT_EQ(length, 11u);
  EXPECT_EQ(getenv_s(&length, nullptr, 0, "QV_TEST_ABSENT"), 0);
  EXPECT_EQ(length, 0u);

  char small[10] = "garbage";
  // Ten bytes are one too few. The needed size is still reported, and the buffer is emptied rather
  // than filled with a cut value.
  EXPECT_EQ(getenv_s(&length, small, sizeof small, "QV_TEST_SIZE"), ERANGE);
  EXPECT_EQ(length, 11u);
  EXPECT_STREQ(small, "");
  char exact[11];
  EXPECT_EQ(getenv_s(&length, exact, sizeof exact, "QV_TEST_SIZE"), 0);
  EXPECT_STREQ(exact, "0123456789");

  char buffer[4];
  // Each of these calls breaks one rule: no place for the length, no name, a size without a
  // buffer, a buffer without a size. A null buffer is accepted only together with size 0, as in
  // the query above.
  EXPECT_EQ(getenv_s(nullptr, buffer, sizeof buffer, "QV_TEST_SIZE"), EINVAL);
  EXPECT_EQ(getenv_s(&length, buffer, sizeof buffer, nullptr), EINVAL);
  EXPECT_EQ(getenv_s(&length, nullptr, 4, "QV_TEST_SIZE"), EINVAL);
  EXPECT_EQ(getenv_s(&length, buffer, 0, "QV_TEST_SIZE"), EINVAL);
}

}  // namespace
