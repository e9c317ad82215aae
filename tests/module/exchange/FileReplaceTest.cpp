// Writing a named file so that an existing file survives a failed write.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "module/exchange/FileReplace.h"
#include "tests/module/exchange/ExchangeTestSupport.h"

namespace {

using QV::WriteReplacing;
using qvtest::FolderNames;
using qvtest::TestFolder;

// The writer gets a new, empty, regular file of its own in the target's folder; what it wrote
// then stands at the target, with the old file's permissions, and nothing else is left.
TEST(WriteReplacing, WrittenFileReplacesTheTargetInPlace) {
  TestFolder folder;
  const std::string target = folder.Native("part.step");
  TestFolder::Write(target, "old");
  ::chmod(target.c_str(), 0640);
  std::string given;
  const bool ok = WriteReplacing(target, [&](const std::string& path) {
    given = path;
    struct stat st;
    EXPECT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, 0);
    TestFolder::Write(path, "new");
    return true;
  });
  EXPECT_TRUE(ok);
  EXPECT_NE(given, target);
  EXPECT_EQ(given.substr(0, folder.Native().size() + 1), folder.Native() + "/");
  EXPECT_EQ(TestFolder::Read(target), "new");
  EXPECT_EQ(TestFolder::Mode(target), 0640u);
  EXPECT_EQ(FolderNames(folder.Native()), std::vector<std::string>{"part.step"});
}

// A writer that fails or throws leaves the old file as it was and no new file behind; a target
// that cannot be replaced (a folder) or a folder that does not exist answer false.
TEST(WriteReplacing, FailedWriteKeepsTheOldFile) {
  TestFolder folder;
  const std::string target = folder.Native("part.step");
  TestFolder::Write(target, "old");
  EXPECT_FALSE(WriteReplacing(target, [](const std::string& path) {
    TestFolder::Write(path, "half");
    return false;
  }));
  EXPECT_THROW(WriteReplacing(target,
                              [](const std::string& path) -> bool {
                                TestFolder::Write(path, "half");
                                throw std::runtime_error("writer");
                              }),
               std::runtime_error);
  EXPECT_EQ(TestFolder::Read(target), "old");
  EXPECT_EQ(FolderNames(folder.Native()), std::vector<std::string>{"part.step"});

  ASSERT_EQ(::mkdir(folder.Native("sub").c_str(), 0700), 0);
  EXPECT_FALSE(WriteReplacing(folder.Native("sub"), [](const std::string&) { return true; }));
  EXPECT_TRUE(TestFolder::IsDir(folder.Native("sub")));
  EXPECT_EQ(FolderNames(folder.Native()), (std::vector<std::string>{"part.step", "sub"}));

  bool called = false;
  EXPECT_FALSE(WriteReplacing(folder.Native("missing/part.step"), [&](const std::string&) { return called = true; }));
  EXPECT_FALSE(called);
}

// A target that does not exist yet is made, with the permissions a new file gets.
TEST(WriteReplacing, NewTargetIsMade) {
  TestFolder folder;
  const std::string target = folder.Native("new.igs");
  const mode_t mask = ::umask(022);
  EXPECT_TRUE(WriteReplacing(target, [](const std::string& path) {
    TestFolder::Write(path, "content");
    return true;
  }));
  ::umask(mask);
  EXPECT_EQ(TestFolder::Read(target), "content");
  EXPECT_EQ(TestFolder::Mode(target), 0644u);
}

}  // namespace
