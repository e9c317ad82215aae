// The one-character builder as the module makes it for its persistence tag: it never dies of
// counting. Its own parts and counting are checked in the protocol table.
#include <gtest/gtest.h>

#include "objects/topology/BRepCharAlg.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

using QV::BRepCharAlg;

TEST(BRepCharAlg, TheModuleMakesOneThatCountingNeverDeletesNorACopyOfIt) {
  const int64_t live = QV::RefObj::LiveCount();
  BRepCharAlg* made = QV::NewWrapper<BRepCharAlg>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRefCount(), 0);
  ComPtr<IRV_Standard_Object> object = HandOutAs<IRV_Standard_Object>(made);
  ASSERT_TRUE(object);
  BSTR name = nullptr;
  ASSERT_EQ(object->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "BRepCharAlg");
  SysFreeString(name);

  auto* copy = new BRepCharAlg(*made);
  EXPECT_EQ(copy->GetRefCount(), 0);
  object.Reset();
  for (BRepCharAlg* c : {made, copy}) {
    c->AddRef();
    EXPECT_EQ(c->Release(), 0u);
    ASSERT_TRUE(QV::RefObj::IsLive(c));
    delete c;  // its creator's duty
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
