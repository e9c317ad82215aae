// The engraver as the module makes it for its interface request: bound to the subject entity,
// which it borrows. Its own parts and counting are checked in the protocol table.
#include <gtest/gtest.h>

#include "host/model/Entity.h"
#include "objects/topology/EngraveAlg.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

TEST(EngraveAlg, IsBoundToTheSubjectWithoutCountingIt) {
  const int64_t live = QV::RefObj::LiveCount();
  auto* subject = new QV::Entity;  // the creation reference stands for the model's
  QV::EngraveAlg* made = QV::NewWrapper<QV::EngraveAlg>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Val(), nullptr);
  made->Val() = subject;
  ComPtr<IEngrave_QV> engraver = HandOutAs<IEngrave_QV>(made);
  ASSERT_TRUE(engraver);
  EXPECT_EQ(QV::EngraveAlg(subject).Val(), subject);  // the constructor the module calls binds alike

  ComPtr<IUnknown> keep;
  ASSERT_EQ(QV::WrapperCast<QV::EngraveAlg>(engraver.Get(), IID_IEngrave_QV, keep), made);
  EXPECT_EQ(made->Val(), subject);
  keep.Reset();
  EXPECT_EQ(subject->GetRefCount(), 1);

  // The wrapper goes first, then the model: the subject is not released by the wrapper.
  engraver.Reset();
  EXPECT_EQ(subject->GetRefCount(), 1);
  subject->Release();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
