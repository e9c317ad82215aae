/*
 * Tests the context passed along while a model is saved or loaded: its starting values, the path
 * of the side file and the shared dictionary. The side path is the one set explicitly or else the
 * model path with ".xocaf" added. Each copy of a context holds a reference on the same dictionary,
 * which goes away with the last of them.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/PC.h"

using QV::PC;

TEST(PC, StartsEmptyWithTheFormatNotYetDetected) {
  PC pc;
  EXPECT_EQ(pc.kindCode, 0);
  EXPECT_EQ(pc.mode, 0);
  EXPECT_EQ(pc.format, 16);
  EXPECT_EQ(pc.documentAdaptor, nullptr);
  EXPECT_EQ(pc.model, nullptr);
  EXPECT_EQ(pc.dictionary, nullptr);
  // Joined with OR, so one comparison shows that all four values are zero.
  EXPECT_EQ(pc.result | pc.flags[0] | pc.flags[1] | pc.flags[2], 0);
  EXPECT_TRUE(pc.modelPath.IsEmpty());
  EXPECT_TRUE(pc.externalPath.IsEmpty());
}

TEST(PC, TheExternalPathIsTheSetOneOrDerivedFromTheModelPath) {
  struct Case {
    const char* model;
    const char* external;
    // Tells whether a derived path is also stored in the context. Without it the answer is the
    // same but externalPath stays empty, as in the first case. With an empty model path nothing is
    // derived or stored.
    bool create;
    const char* answer;
    const char* stored;
  } cases[] = {
      {"C:\\m\\model.qvm", nullptr, false, "C:\\m\\model.qvm.xocaf", ""},
      {"C:\\m\\model.qvm", nullptr, true, "C:\\m\\model.qvm.xocaf", "C:\\m\\model.qvm.xocaf"},
      {"C:\\m\\model.qvm", "D:\\side.xml", true, "D:\\side.xml", "D:\\side.xml"},
      {"", nullptr, true, "", ""},
  };
  for (const Case& c : cases) {
    PC pc;
    pc.modelPath = c.model;
    if (c.external) pc.SetExternalPathSz(c.external);
    EXPECT_STREQ(pc.GetExternalPath(c.create), c.answer) << c.model;
    EXPECT_STREQ(pc.externalPath, c.stored) << c.model;
  }
  // Save and load of one model reach the same side file.
  PC save, load;
  save.modelPath = load.modelPath = "Z:\\tmp\\a.qvm";
  // The mode differs between the two contexts to show that it has no part in the path.
  save.mode = 1;
  EXPECT_STREQ(save.GetExternalPath(true), load.GetExternalPath(true));
}

TEST(PC, CopiesShareTheDictionaryEachWithItsOwnReference) {
  const int64_t live = QV::RefObj::LiveCount();
  {
    auto* original = new PC;
    original->dictionary = new QV::Dictionary;  // the context takes over the creation reference
    original->mode = 1;
    original->flags[2] = 7;
    PC copy(*original);
    EXPECT_EQ(copy.dictionary, original->dictionary);
    EXPECT_EQ(copy.dictionary->GetRefCount(), 2);
    EXPECT_EQ(copy.mode, 1);
    EXPECT_EQ(copy.flags[2], 7);

    PC assigned;
    assigned.dictionary = new QV::Dictionary;
    assigned = copy;  // gives its own dictionary back
    EXPECT_EQ(assigned.dictionary, original->dictionary);
    // One reference each for the original, the copy and the assigned context; the dictionary that
    // assigned held before is released.
    EXPECT_EQ(original->dictionary->GetRefCount(), 3);
    // Must neither release the dictionary nor add a reference, so the count stays 3.
    assigned = assigned;
    EXPECT_EQ(original->dictionary->GetRefCount(), 3);

    original->dictionary->SetInt("Seen", 1);
    delete original;  // the copies keep the shared dictionary alive
    EXPECT_EQ(copy.dictionary->GetInt("Seen"), 1);
    EXPECT_EQ(copy.dictionary->GetRefCount(), 2);
  }
  // The two remaining contexts end with the block and give back the last references, so a leaked
  // dictionary would show up here.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
