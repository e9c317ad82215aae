// The B-rep builder as the module makes it for its interface request. Its own parts and counting
// are checked in the protocol table.
#include <gtest/gtest.h>

#include "objects/topology/BRep_BuilderOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"
#include "tests/support/IidList.h"

TEST(BRep_BuilderOI, TheModuleGetsTheProductInterfaceButCannotReadTheObjectBack) {
  const int64_t live = QV::RefObj::LiveCount();
  QV::BRep_BuilderOI* made = QV::NewWrapper<QV::BRep_BuilderOI>();
  ASSERT_NE(made, nullptr);
  ComPtr<IBRepBuilder_QV> builder = HandOutAs<IBRepBuilder_QV>(made);
  ASSERT_TRUE(builder);
  EXPECT_EQ(made->GetRefCount(), 1);

  // It does not answer the implementation pointer, so it is never taken for a wrapper argument.
  ComPtr<IUnknown> keep;
  for (const GUID* iid : IidList{&IID_IBRepBuilder_QV, &IID_IRV_BRep_Builder, &IID_IUnknown}) {
    EXPECT_EQ(QV::WrapperCast<QV::BRep_BuilderOI>(builder.Get(), *iid, keep), nullptr) << ToString(*iid);
    EXPECT_FALSE(keep);
  }
  EXPECT_EQ(made->GetRefCount(), 1);
  builder.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
