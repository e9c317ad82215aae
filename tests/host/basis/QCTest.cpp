/*
 * Checks QC as a value: its empty defaults, the deep copy of its named parameters, and the flag
 * that ReturnFound both stores and returns. GetNamedParams(true) makes the dictionary on first
 * use, while GetNamedParams(false) only looks, so the latter serves to prove that none exists.
 * Ownership is tested through the RefObj live count taken before and after the contexts live.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"

using QV::QC;

TEST(QC, DefaultContextIsEmpty) {
  QC qc;
  EXPECT_EQ(qc.moduleId, nullptr);
  EXPECT_EQ(qc.subject, nullptr);
  EXPECT_EQ(qc.result, nullptr);
  EXPECT_EQ(qc.argument, 0);
  EXPECT_EQ(qc.command, 0);
  EXPECT_EQ(qc.guard, 0u);
  EXPECT_EQ(qc.flag1, 0);
  // The OR is zero only if both elements are zero, so one comparison covers the pair.
  EXPECT_EQ(qc.keepOperands[0] | qc.keepOperands[1], 0);
  EXPECT_TRUE(qc.modelPath.IsEmpty());
  EXPECT_EQ(qc.externalPath, nullptr);
  EXPECT_EQ(qc.value1 | qc.value2 | qc.value3 | qc.value4, 0);
  EXPECT_EQ(qc.materialQuery[0] | qc.materialQuery[1], 0);
  EXPECT_EQ(qc.distance, 0.0);
  EXPECT_FALSE(qc.flag);
  EXPECT_EQ(qc.GetNamedParams(false), nullptr);
}

TEST(QC, ACopyHasItsOwnNamedParameters) {
  // A baseline is compared instead of zero, so objects alive before this test do not matter.
  const int64_t before = QV::RefObj::LiveCount();
  {
    QC a;
    a.moduleId = &DMID_DEREZIZO;
    a.command = 8;
    a.subCode = 1;
    a.distance = 2.5;
    a.modelPath = "model.qvm";
    a.materialQuery[0] = QC_MATERIAL_QUERY[0];
    a.materialQuery[1] = QC_MATERIAL_QUERY[1];
    QV::Dictionary* params = a.GetNamedParams(true);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(a.GetNamedParams(true), params);  // made once
    params->SetString("ExternalFile", "side.xocaf");

    QC b(a);
    EXPECT_EQ(b.moduleId, &DMID_DEREZIZO);
    EXPECT_EQ(b.command, 8);
    EXPECT_EQ(b.subCode, 1);
    EXPECT_EQ(b.distance, 2.5);
    EXPECT_STREQ(b.modelPath, "model.qvm");
    EXPECT_EQ(b.materialQuery[1], 41);
    ASSERT_NE(b.GetNamedParams(false), nullptr);
    EXPECT_NE(b.GetNamedParams(false), params);
    EXPECT_EQ(b.GetNamedParams(false)->GetString("ExternalFile"), "side.xocaf");
    b.GetNamedParams(false)->SetInt("Extra", 1);
    EXPECT_FALSE(params->Has("Extra"));

    QC c;
    c.GetNamedParams(true)->SetInt("Old", 1);
    c = a;  // replaces the old parameters by a copy
    EXPECT_FALSE(c.GetNamedParams(false)->Has("Old"));
    EXPECT_NE(c.GetNamedParams(false), params);
    // On self-assignment source and target share one dictionary: freeing the old one before
    // copying it would lose the entries.
    c = c;
    EXPECT_EQ(c.GetNamedParams(false)->GetString("ExternalFile"), "side.xocaf");
    QC empty;
    c = empty;
    EXPECT_EQ(c.GetNamedParams(false), nullptr);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), before);  // every dictionary freed with its context
}

TEST(QC, ReturnFoundSetsTheFirstFlagAndAnswersIt) {
  QC qc;
  // Starting from 1 shows that a false answer clears the flag and does not just leave it.
  qc.flag1 = 1;
  EXPECT_FALSE(qc.ReturnFound(false));
  EXPECT_EQ(qc.flag1, 0);
  EXPECT_TRUE(qc.ReturnFound(true));
  EXPECT_EQ(qc.flag1, 1);
}
