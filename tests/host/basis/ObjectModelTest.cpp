/*
 * Tests the base classes of the object model: reference counting and ownership, change and update
 * stamps, and the error text kept for each thread. Wrappers hold a reference on their owner, so
 * the tests follow both the owner's count and the global count of live objects. Stamps come from a
 * sequence that all objects and threads share, which lets an update be compared with a change made
 * elsewhere.
 */
#include <thread>

#include <gtest/gtest.h>

#include "host/basis/ModifiableBasic.h"
#include "host/basis/OIObj.h"
#include "host/basis/ObjectEx.h"
#include "host/basis/ObjectQvOI.h"
#include "host/basis/RefManager.h"
#include "host/basis/Updatable.h"
#include "host/basis/wxGetErrorMessage.h"

using QV::RefObj;

TEST(ObjectQvOI, ConstructorsLeaveCountZero) {
  QV::ObjectQvOI a;
  a.SetByVal();
  EXPECT_EQ(a.GetRefCount(), 0);
  // The copy starts its own life: it takes over neither the count nor the by-value mark.
  QV::ObjectQvOI b(a);
  EXPECT_EQ(b.GetRefCount(), 0);
  EXPECT_FALSE(b.IsByVal());
}

TEST(OIObj, KeepsOneReferenceOnItsOwnerPerObject) {
  const int64_t before = RefObj::LiveCount();
  auto* owner = new RefObj;  // creation reference: 1
  {
    QV::OIObj a(owner);
    EXPECT_EQ(a.GetRefCount(), 0);
    EXPECT_EQ(a.GetOwner(), owner);
    EXPECT_EQ(owner->GetRefCount(), 2);
    QV::OIObj b(a);
    // A copy takes a reference of its own: one from creation, one for a and one for b.
    EXPECT_EQ(owner->GetRefCount(), 3);
    auto* other = new RefObj;
    QV::OIObj c(other);
    other->Release();  // now held by c alone
    EXPECT_EQ(other->GetRefCount(), 1);
    c = b;  // gives back the reference on `other`, which goes away
    EXPECT_EQ(c.GetOwner(), owner);
    EXPECT_EQ(owner->GetRefCount(), 4);
    // The live objects are the owner and the three wrappers a, b and c; the other owner is already
    // gone.
    EXPECT_EQ(RefObj::LiveCount(), before + 1 + 3);
    // Self-assignment has to leave the count at 4. Releasing without a matching new reference
    // would lose the one that c holds.
    c = c;
    EXPECT_EQ(owner->GetRefCount(), 4);
  }
  EXPECT_EQ(owner->GetRefCount(), 1);
  QV::OIObj none;
  EXPECT_EQ(none.GetOwner(), nullptr);
  // The owner outlives the wrappers only while someone holds it: the last wrapper's release
  // destroys an owner whose creation reference was given back.
  auto* last = new QV::OIObj(owner);
  owner->Release();
  EXPECT_EQ(owner->GetRefCount(), 1);
  delete last;
  EXPECT_EQ(RefObj::LiveCount(), before + 1);  // only `none`
}

namespace {
struct Layer : QV::ObjectEx {
  using ObjectEx::ObjectEx;
  // Shared by all layers, so a test sets it to zero right before the deletions it wants to count.
  static int destroyed;
  ~Layer() override { ++destroyed; }
};
int Layer::destroyed = 0;
}  // namespace

TEST(ObjectEx, HostDefaultsAndDeleteUnlessByValue) {
  RefObj owner;
  Layer layer(&owner);
  layer.SetByVal();
  EXPECT_EQ(layer.GetOwner(), &owner);
  EXPECT_EQ(layer.Is("anything", nullptr), QV::ETri_Undetermined);
  EXPECT_FALSE(layer.Execute("cmd", nullptr));
  EXPECT_EQ(layer.GetData(), nullptr);
  int data = 0;
  layer.SetData(&data);
  EXPECT_EQ(layer.GetData(), &data);
  Layer copy(layer);
  EXPECT_EQ(copy.GetOwner(), &owner);
  EXPECT_EQ(copy.GetData(), &data);
  // Unlike ObjectQvOI, this class starts with a creation reference, and a copy gets its own
  // instead of the source's count.
  EXPECT_EQ(copy.GetRefCount(), 1);
  copy.SetByVal();

  Layer::destroyed = 0;
  layer.Delete();  // by-value: survives
  EXPECT_EQ(Layer::destroyed, 0);
  (new Layer(&owner))->Delete();
  EXPECT_EQ(Layer::destroyed, 1);
}

namespace {
// The stamp is bound to the node that contains it, so a change of the node puts its own stamp out
// of date.
struct Node : RefObj, QV::ModifiableBasic {
  QV::Updatable updated{this};
};
}  // namespace

TEST(ModifiableBasic_Stamps, SuccessiveChangesAreOrderedAndUpdatesFollowThem) {
  Node n;
  EXPECT_EQ(n.GetTimeModified(), 0u);
  // The node was never modified either and its stamp is 0, so the missing first update alone makes
  // it out of date.
  EXPECT_TRUE(n.updated.IsOutOfDate());  // never updated
  n.updated.SetUpdatedNow();
  EXPECT_TRUE(n.updated.IsUpToDate());
  n.SetModifiedNow();
  const uint64_t first = n.GetTimeModified();
  EXPECT_GT(first, n.updated.GetTimeUpdated());
  EXPECT_TRUE(n.updated.IsOutOfDate());
  n.updated.SetUpdatedNow();
  EXPECT_FALSE(n.updated.IsOutOfDate());
  n.SetModifiedNow();
  EXPECT_GT(n.GetTimeModified(), first);
  EXPECT_TRUE(n.updated.IsOutOfDate());

  // UpdateModified keeps the later stamp.
  QV::ModifiableBasic older, newer;
  older.SetModifiedNow();
  newer.SetModifiedNow();
  QV::ModifiableBasic merged = older;
  merged.UpdateModified(newer);
  EXPECT_EQ(merged.GetTimeModified(), newer.GetTimeModified());
  // Passing the earlier stamp must not move the merged one back, so the order of merging does not
  // matter.
  merged.UpdateModified(older.GetTimeModified());
  EXPECT_EQ(merged.GetTimeModified(), newer.GetTimeModified());

  // A copy is bound to what it is told, and an unbound stamp only asks for a first update.
  Node m;
  QV::Updatable rebound(n.updated, &m);
  EXPECT_EQ(rebound.GetBound(), &m);
  EXPECT_EQ(rebound.GetTimeUpdated(), n.updated.GetTimeUpdated());
  // The copy keeps the update time but now compares it with m, which was never modified, so it
  // counts as up to date.
  EXPECT_FALSE(rebound.IsOutOfDate());
  QV::UpdatableBasic unbound;
  EXPECT_TRUE(unbound.IsOutOfDate());
  unbound.SetUpdatedNow();
  EXPECT_TRUE(unbound.IsUpToDate());
}

TEST(ModifiableBasic_Stamps, StampsStayDistinctAcrossThreads) {
  constexpr int kPerThread = 1000;
  std::vector<uint64_t> a, b;
  auto take = [](std::vector<uint64_t>& out) {
    // Each thread stamps an object of its own, so distinct values can come only from the shared
    // sequence and not from the object.
    QV::ModifiableBasic m;
    for (int i = 0; i < kPerThread; ++i) {
      m.SetModifiedNow();
      out.push_back(m.GetTimeModified());
    }
  };
  std::thread t1(take, std::ref(a)), t2(take, std::ref(b));
  t1.join();
  t2.join();
  std::vector<uint64_t> all(a);
  all.insert(all.end(), b.begin(), b.end());
  std::sort(all.begin(), all.end());
  // Sorting puts equal stamps side by side, so one pass finds a duplicate among all 2000. The list
  // a was copied and keeps its original order, which must already be rising.
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
}

TEST(RefManager, HostForwardingDoesNothing) {
  QV::RefManager m;
  RefObj obj;
  m.OnReferenceDeleted(&obj);
  EXPECT_EQ(obj.GetRefCount(), 1);
}

TEST(wxGetErrorMessage, IsKeptPerThread) {
  QV::SetLastErrorText("first failure");
  EXPECT_EQ(QV::wxGetErrorMessage(), "first failure");
  // Starts with a text that is not expected, so the empty result proves that the other thread read
  // its own message.
  std::string seenElsewhere = "unset";
  std::thread([&] { seenElsewhere = QV::wxGetErrorMessage(); }).join();
  EXPECT_EQ(seenElsewhere, "");
  // A null text clears the message instead of being kept or refused.
  QV::SetLastErrorText(nullptr);
  EXPECT_EQ(QV::wxGetErrorMessage(), "");
}
