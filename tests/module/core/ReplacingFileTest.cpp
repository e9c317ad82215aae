// A file a user names, written beside the target and put in its place only once written.
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "module/core/ReplacingFile.h"
#include "platform/win/fs/NativePath.h"
#include "tests/platform/win/fs/TestFolder.h"

using QV::ReplacingFile;
using QV::test::TestFolder;

TEST(ReplacingFile, TheTargetChangesOnlyOnCommit) {
  TestFolder dir;
  const std::string target = dir.Native("side.xml");
  TestFolder::Write(target, "old");
  std::string fresh;
  {
    ReplacingFile file(dir.Drive("side.xml").c_str());
    ASSERT_TRUE(file.IsOpen());
    // Kept outside the block because the object is gone by the time the path is checked for
    // removal.
    fresh = QV::ToNativePath(file.Path());
    // The compared prefix is the folder plus a slash, so the new file must lie in the target's own
    // folder.
    EXPECT_EQ(fresh.substr(0, dir.Native().size() + 1), dir.Native() + "/");
    ASSERT_TRUE(file.Write("new, not kept"));
    EXPECT_EQ(TestFolder::Read(fresh), "new, not kept");
    EXPECT_EQ(TestFolder::Read(target), "old");
  }
  // Without Commit the new file goes and the target stays.
  EXPECT_EQ(TestFolder::Read(target), "old");
  EXPECT_FALSE(TestFolder::Exists(fresh));

  // This time the target is given as a native path, not a drive path.
  ReplacingFile file(target.c_str());
  ASSERT_TRUE(file.Write("new"));
  ASSERT_TRUE(file.Commit());
  EXPECT_FALSE(file.IsOpen());
  // Commit ends the object's use: a later Write is refused, and the target still reads "new".
  EXPECT_FALSE(file.Write("again"));
  EXPECT_EQ(TestFolder::Read(target), "new");
}

TEST(ReplacingFile, ALinkInTheTargetsPlaceIsReplacedNotFollowed) {
  TestFolder dir;
  TestFolder::Write(dir.Native("elsewhere.xml"), "someone else's");
  ASSERT_EQ(::symlink(dir.Native("elsewhere.xml").c_str(), dir.Native("side.xml").c_str()), 0);
  ReplacingFile file(dir.Drive("side.xml").c_str());
  ASSERT_TRUE(file.Write("mine"));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(TestFolder::Read(dir.Native("elsewhere.xml")), "someone else's");
  EXPECT_EQ(TestFolder::Read(dir.Native("side.xml")), "mine");
  char buffer[8];
  // readlink gives -1 for a regular file. A link would give a positive count even with 8 bytes,
  // since readlink cuts a long path short.
  EXPECT_EQ(::readlink(dir.Native("side.xml").c_str(), buffer, sizeof buffer), -1) << "no link any more";
}

TEST(ReplacingFile, NoNewFileWithoutAFolderOrATarget) {
  TestFolder dir;
  // A bare nullptr has its own type, so the list's element type could not be deduced without the
  // cast.
  for (const char* target : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    ReplacingFile file(target);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
  }
  ReplacingFile file(dir.Drive("missing\\side.xml").c_str());
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Commit());
  // The failed open must not create the missing folder either.
  EXPECT_FALSE(TestFolder::Exists(dir.Native("missing")));
}
