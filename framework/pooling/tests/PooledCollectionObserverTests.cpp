/*
 * Checks observers that keep their own list of items by listening to a collection: one for what
 * came in, one for what went out, and a grouper for items of one type. The tests mostly change the
 * collection and then read the observer's list, so the notifications between the two are covered
 * as well. An item leaves an observer's list when the opposite event arrives. Lists are read as
 * snapshots, which an observer spawned from a pool borrows from that pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/ObjectPoolExtensions.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/PooledCollectionAddedObserver.hpp"
#include "framework/pooling/PooledCollectionGrouper.hpp"
#include "framework/pooling/PooledCollectionRemovedObserver.hpp"
#include "framework/pooling/tests/PooledTestItems.hpp"

namespace {

using namespace PoolingTests;
using Collection = PooledCollection<Item>;

// Compares order as well as content. Each call performs one walk, which matters to the test that
// counts the pool's spawns.
template <class Observer>
std::vector<int> Listed(const Observer& o) {
  std::vector<int> out;
  for (const auto& item : o.GetEnumerator()) out.push_back(item->value);
  return out;
}

TEST(PooledCollectionObservers, AddedObserverListsWhatCameInAndStayed) {
  Collection c;
  auto added = std::make_shared<PooledCollectionAddedObserver<Item>>();
  c.AddDelegate(added);
  auto x = Make<Cell>(1);
  c.Add(x);
  c.Add(x);  // refused by the collection: listed once
  c.Add(Make<Cell>(2));
  EXPECT_EQ(Listed(*added), (std::vector<int>{1, 2}));
  c.Remove(x);
  EXPECT_EQ(Listed(*added), (std::vector<int>{2}));
  added->Clear();
  EXPECT_EQ(added->Count(), 0);
}

TEST(PooledCollectionObservers, RemovedObserverListsWhatWentOutAndStayedOut) {
  Collection c;
  auto removed = std::make_shared<PooledCollectionRemovedObserver<Item>>();
  c.AddDelegate(removed);
  auto x = Make<Cell>(1), y = Make<Cell>(2);
  c.Add(x);
  c.RemoveAt(0);
  EXPECT_EQ(Listed(*removed), (std::vector<int>{1}));
  // Coming back in undoes the earlier removal, so the list is empty again before Clear reports x
  // and then y.
  c.Add(x);
  EXPECT_EQ(removed->Count(), 0);
  c.Add(y);
  c.Clear();
  EXPECT_EQ(Listed(*removed), (std::vector<int>{1, 2}));
}

// Only Cells count; a Plain is neither listed nor unlisted by any of them.
TEST(PooledCollectionObservers, ItemsOfAnotherTypeAreIgnored) {
  Collection c;
  auto added = std::make_shared<PooledCollectionAddedObserver<Item, Cell>>();
  auto removed = std::make_shared<PooledCollectionRemovedObserver<Item, Cell>>();
  auto group = std::make_shared<PooledCollectionGrouper<Item, Cell>>();
  c.AddDelegate(added);
  c.AddDelegate(removed);
  c.AddDelegate(group);
  auto plain = Make<Plain>(9);
  c.Add(plain);
  c.Add(Make<BigCell>(1));  // a Cell by derivation
  c.Remove(plain);
  EXPECT_EQ(Listed(*added), (std::vector<int>{1}));
  EXPECT_EQ(removed->Count(), 0);
  EXPECT_EQ(Listed(*group), (std::vector<int>{1}));
  // Called directly, without the collection, the grouper also answers false for an item that is
  // not a Cell, and its count stays at 1.
  EXPECT_FALSE(group->Remove(plain));
  EXPECT_FALSE(group->Add(plain));
  EXPECT_EQ(group->Count(), 1);
}

TEST(PooledCollectionObservers, GrouperRefusesWhatItHoldsAndWhatItLacks) {
  PooledCollectionGrouper<Item, Cell> group;
  auto x = Make<Cell>(1);
  EXPECT_TRUE(group.Add(x));
  EXPECT_FALSE(group.Add(x));
  EXPECT_FALSE(group.Add(Make<Cell>(1)));  // equal by value
  // Matching is by value here too: a different Cell with value 1 takes x out, which is why
  // removing x itself then finds nothing.
  EXPECT_TRUE(group.Remove(Make<Cell>(1)));
  EXPECT_FALSE(group.Remove(x));
}

TEST(PooledCollectionObservers, AWalkYieldsItsSnapshotWhileTheListChanges) {
  Collection c;
  auto added = std::make_shared<PooledCollectionAddedObserver<Item>>();
  c.AddDelegate(added);
  for (int v : {1, 2, 3}) c.Add(Make<Cell>(v));
  std::vector<int> seen;
  for (const auto& item : added->GetEnumerator()) {
    seen.push_back(item->value);
    // Removing from the collection notifies the observer, which shortens the very list being
    // walked. The walk must still reach 2 and 3.
    c.Remove(item);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(added->Count(), 0);
}

TEST(PooledCollectionObservers, RecyclingEmptiesAndThePoolThatSpawnsItIsItsOwn) {
  CountingPool pool;
  // Spawned rather than made with make_shared, so that the observer comes to know its pool.
  auto observer = ObjectPoolExtensions::Spawn<PooledCollectionRemovedObserver<Item>>(pool);
  Collection c;
  c.AddDelegate(observer);
  c.Add(Make<Cell>(1));
  c.Clear();
  ASSERT_EQ(observer->Count(), 1);
  // Read after the setup, because spawning the observer has already gone through the pool; the
  // difference then covers the walk alone.
  int before = pool.spawns;
  Listed(*observer);  // its walk takes its snapshot list from the pool that spawned it
  EXPECT_EQ(pool.spawns, before + 1);
  ObjectPoolUtils::Recycle(&pool, observer);
  EXPECT_EQ(observer->Count(), 0);
  EXPECT_EQ(ObjectPoolExtensions::Spawn<PooledCollectionRemovedObserver<Item>>(pool), observer);

  observer->Dispose();
  EXPECT_EQ(observer->Count(), 0);
}

}  // namespace
