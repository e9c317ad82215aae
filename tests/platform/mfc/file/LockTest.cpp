// The mutex and its scoped lock across threads.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/mfc/file/CMutex.h"
#include "platform/mfc/file/CSingleLock.h"

namespace {
TEST(Locks, OwnerTakesAgainOthersWaitUntilTheTimeout) {
  CMutex mutex;
  CSingleLock outer(&mutex);
  ASSERT_TRUE(outer.Lock(100));
  EXPECT_TRUE(outer.IsLocked());
  CSingleLock inner(&mutex);
  EXPECT_TRUE(inner.Lock(0));  // the same thread takes it again

  std::atomic<int> other{-1};
  auto start = std::chrono::steady_clock::now();
  std::thread([&] {
    CSingleLock lock(&mutex);
    // This must run in another thread, since the owner would simply be let in again.
    other = lock.Lock(150);
  }).join();
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(other, FALSE);
  // Allows 10 ms less than the 150 asked for, as slack for timer rounding.
  EXPECT_GE(waited, std::chrono::milliseconds(140));

  inner.Unlock();
  // inner has already given back its hold, so a second Unlock fails. outer still holds the mutex
  // until its own Unlock.
  EXPECT_FALSE(inner.Unlock());
  outer.Unlock();
  std::thread([&] {
    CSingleLock lock(&mutex, TRUE);
    other = lock.IsLocked();
  }).join();
  EXPECT_EQ(other, TRUE);
}

TEST(Locks, TimeoutOverrideShortensFiniteWaits) {
  CMutex mutex;
  CSingleLock held(&mutex, TRUE);
  QV::SetLockTimeoutOverride(20);
  auto start = std::chrono::steady_clock::now();
  std::atomic<int> got{-1};
  std::thread([&] {
    CSingleLock lock(&mutex);
    // Without the override this would wait a full minute; the bound of five seconds below tells
    // the two apart.
    got = lock.Lock(60000);
  }).join();
  // The override outlives the test, so it is taken back before the checks.
  QV::SetLockTimeoutOverride(INFINITE);
  EXPECT_EQ(got, FALSE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(QV::EffectiveLockTimeout(2000), 2000u);
}

TEST(Locks, LockGoesBackAtTheEndOfItsLife) {
  CMutex mutex;
  { CSingleLock lock(&mutex, TRUE); }
  std::atomic<int> got{-1};
  std::thread([&] {
    CSingleLock lock(&mutex);
    // A timeout of 0 does not wait, so this succeeds only if the scope above has already released
    // the mutex.
    got = lock.Lock(0);
  }).join();
  EXPECT_EQ(got, TRUE);
}
}  // namespace
