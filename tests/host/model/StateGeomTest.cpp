/*
 * Covers the global theState: its error stack, the mesh deviation it derives from a size, its core
 * context and its dumped entities. Because this one object outlives each test, the error and
 * context tests clear their part both before and after use, and the dump test clears what it
 * added.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/basis/wxGetErrorMessage.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"

using QV::theState;

TEST(StateGeom, MessagesStayUntilClearedAndTheLastOneIsTheHostsLastError) {
  theState.ClearErrors();
  EXPECT_EQ(theState.GetErrorCount(), 0);
  EXPECT_EQ(theState.GetLastError().text, "");

  theState.PushError("first", false, false);
  theState.PushError("axisX must not be collinear to normal in IEllipse_QV.Init3()", true, false);
  ASSERT_EQ(theState.GetErrorCount(), 2);
  EXPECT_EQ(theState.GetError(0).text, "first");
  // A copy, so the text can still be compared after ClearErrors empties the stack.
  const QV::StateError last = theState.GetLastError();
  EXPECT_EQ(last.text, "axisX must not be collinear to normal in IEllipse_QV.Init3()");
  EXPECT_TRUE(last.flag1);
  EXPECT_FALSE(last.flag2);
  EXPECT_EQ(QV::wxGetErrorMessage(), last.text);

  theState.ClearErrors();
  EXPECT_EQ(theState.GetErrorCount(), 0);
  // The host's last error text outlives the stack.
  EXPECT_EQ(QV::wxGetErrorMessage(), last.text);
  theState.PushError(nullptr, false, true);
  // A null message is still pushed, as an empty text with its flags kept.
  EXPECT_EQ(theState.GetLastError().text, "");
  EXPECT_TRUE(theState.GetLastError().flag2);
  theState.ClearErrors();
}

TEST(StateGeom, DefaultDeviationIsAThousandthOfTheSizeWithAFloor) {
  const struct {
    double size, deviation;
  } cases[] = {{1000.0, 1.0}, {2.5, 0.0025}, {1e-3, 1e-6}, {0.0, 1e-6}, {-5.0, 1e-6}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(theState.GetParametricToMeshDeviation(c.size), c.deviation) << c.size;
}

TEST(StateGeom, CoreContextExistsOnlyOnceCreated) {
  theState.ClearCoreContext();
  EXPECT_EQ(theState.GetCoreContext(false), nullptr);
  QV::Dictionary* core = theState.GetCoreContext(true);
  ASSERT_NE(core, nullptr);
  core->SetBool("PresizeBoundingBoxes", true);
  EXPECT_EQ(theState.GetCoreContext(false), core);
  // Asking with true again returns the existing context, so the setting made above is still there.
  EXPECT_TRUE(theState.GetCoreContext(true)->GetBool("PresizeBoundingBoxes"));
  theState.ClearCoreContext();
  EXPECT_EQ(theState.GetCoreContext(false), nullptr);
}

TEST(StateGeomDbg, TakesOverDumpedEntitiesUntilCleared) {
  const int64_t live = QV::RefObj::LiveCount();
  auto* a = new QV::Entity;
  auto* b = new QV::Entity;
  int key = 0;
  theState.Dbg().Dump(a, 1, 0);
  theState.Dbg().Dump(&key, b, true, false);
  ASSERT_EQ(theState.Dbg().GetDumpCount(), 2);
  EXPECT_EQ(theState.Dbg().GetDump(0).entity, a);
  EXPECT_EQ(theState.Dbg().GetDump(0).a, 1);
  EXPECT_EQ(theState.Dbg().GetDump(1).key, &key);
  // The keyed form stores its two booleans as numbers, so true and false read back as a = 1 and b
  // = 0.
  EXPECT_EQ(theState.Dbg().GetDump(1).a, 1);
  EXPECT_EQ(theState.Dbg().GetDump(1).b, 0);
  // Dump took over the reference from new without adding one, so the test must not release the
  // entities; ClearDumps does.
  EXPECT_EQ(a->GetRefCount(), 1);
  theState.Dbg().ClearDumps();
  EXPECT_EQ(theState.Dbg().GetDumpCount(), 0);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
