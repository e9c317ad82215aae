// The text service: made by the module, it never dies of counting; the entity identifier is
// answered by its one parent entity. Its own parts and counting are checked in the protocol table.
#include <gtest/gtest.h>

#include "host/model/Entity.h"
#include "objects/topology/BRepTextAlg.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

using QV::BRepTextAlg;

TEST(BRepTextAlg, TheModuleMakesOneThatCountingNeverDeletes) {
  const int64_t live = QV::RefObj::LiveCount();
  BRepTextAlg* made = QV::NewWrapper<BRepTextAlg>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRefCount(), 0);
  ComPtr<ITextSection_TW> section = HandOutAs<ITextSection_TW>(made);
  ASSERT_TRUE(section);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(QV::WrapperCast<BRepTextAlg>(section.Get(), IID_ITextSection_TW, keep), made);
  keep.Reset();
  section.Reset();
  ASSERT_TRUE(QV::RefObj::IsLive(made));
  EXPECT_EQ(made->GetRefCount(), 0);
  delete made;  // its creator's duty
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(BRepTextAlg, TheEntityIdentifierIsAnsweredByOneParentMadeWhenFirstAsked) {
  const int64_t live = QV::RefObj::LiveCount();
  QV::Entity* parent = nullptr;
  {
    BRepTextAlg text;
    const int64_t withText = QV::RefObj::LiveCount();
    IEntity_QV* first = nullptr;
    ASSERT_EQ(QueryAs(&text, IID_IEntity, &first), S_OK);
    EXPECT_EQ(QV::RefObj::LiveCount(), withText + 1);
    ComPtr<IUnknown> keep;
    parent = HostCast<QV::Entity>(first, IID_IEntity_QV, keep);
    keep.Reset();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGeometry(), nullptr);
    EXPECT_EQ(parent->GetRefCount(), 2);  // the text's and the caller's

    // Asked again, and through a copy (which shares the parent), the same entity answers.
    IEntity_QV* again = nullptr;
    ASSERT_EQ(QueryAs(&text, IID_IEntity, &again), S_OK);
    EXPECT_EQ(again, first);
    BRepTextAlg copy(text);
    IEntity_QV* fromCopy = nullptr;
    ASSERT_EQ(QueryAs(&copy, IID_IEntity, &fromCopy), S_OK);
    EXPECT_EQ(fromCopy, first);
    EXPECT_EQ(QV::RefObj::LiveCount(), withText + 2);  // the copy, and still one parent
    first->Release();
    again->Release();
    fromCopy->Release();
  }
  // The text never gives its reference back, so the parent outlives it for its other holders.
  ASSERT_TRUE(QV::RefObj::IsLive(parent));
  EXPECT_EQ(parent->GetRefCount(), 1);
  parent->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
