/*
 * Checks the pooled collection: an ordered list of items, each filed under a type, that refuses
 * null and equal items, tells its observers of changes and hands removed items back to its pool.
 * Most tests attach a Recorder, whose events read as a sign plus the item's value or the text of a
 * probe, so both the order of notifications and the state seen from inside them can be compared.
 * Where an item goes on removal depends on whether the collection was given a pool: with one it is
 * recycled, without one it is disposed if it can be. Cloning and copying try several ways in turn,
 * and Strict turns an item that cannot be handled into an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/ObjectPoolExtensions.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/tests/PooledTestItems.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace PoolingTests;
using Collection = PooledCollection<Item>;
using ItemType = PooledItemType<Item>;

// Reads through the snapshot walk, so the result also shows the order of the items.
std::vector<int> Values(const Collection& c) {
  std::vector<int> out;
  for (const auto& item : c.GetEnumerator()) out.push_back(item->value);
  return out;
}

TEST(PooledCollection, RefusedAddsChangeNothingAndNotifyNobody) {
  Collection c;
  auto rec = std::make_shared<Recorder<Item>>();
  c.AddDelegate(rec);
  c.Add(Make<Plain>(1));
  EXPECT_FALSE(c.Add(nullptr, nullptr));
  // A different object, but equal to the one held, and Add goes by equality. Of the five calls
  // here just the first succeeds, which leaves one item and one event.
  EXPECT_FALSE(c.Add(Make<Plain>(1), &ItemType::Of<Item>()));  // equal by value
  c.Add(Make<Plain>(1));
  c.Add(std::shared_ptr<Item>());
  EXPECT_EQ(c.Count(), 1);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+1"}));
}

TEST(PooledCollection, LookupsByFiledType) {
  // A BigCell filed under Cell answers for Cell and its bases and interfaces, not for BigCell.
  Collection c;
  auto declared = Make<BigCell>(1);
  auto own = Make<Handle>(2);
  ASSERT_TRUE(c.Add(declared, &ItemType::Of<Cell>()));
  // A null type files the item under its own run-time type, as the Infos check for Handle shows.
  ASSERT_TRUE(c.Add(own, nullptr));
  EXPECT_EQ(*c.Infos()[0].Type, Engyn::TypeOf<Cell>());
  EXPECT_EQ(*c.Infos()[1].Type, Engyn::TypeOf<Handle>());

  struct Case {
    const ItemType& type;
    std::shared_ptr<Item> expected;
  };
  // Both items answer for Item, and the one filed first is returned. A null expectation means that
  // nothing is filed under that type or under one derived from it.
  const Case cases[] = {
      {ItemType::Of<Cell>(), declared},          {ItemType::Of<Item>(), declared},
      {ItemType::Of<IShape>(), declared},        {ItemType::Of<IRecyclable>(), declared},
      {ItemType::Of<BigCell>(), nullptr},        {ItemType::Of<Handle>(), own},
      {ItemType::Of<Engyn::IDisposable>(), own}, {ItemType::Of<Plain>(), nullptr},
  };
  for (const Case& k : cases) EXPECT_EQ(c.Get(k.type), k.expected) << k.type.Info().FullName();
  // An interface pointer may differ in address from the Item pointer to the same object, so the
  // expected value is converted with dynamic_cast first.
  EXPECT_EQ(c.Get<IShape>().get(), dynamic_cast<IShape*>(declared.get()));
  EXPECT_EQ(c.Get<Handle>(), own);

  std::vector<int> all;
  for (const auto& item : c.GetAll<Item>()) all.push_back(item->value);
  EXPECT_EQ(all, (std::vector<int>{1, 2}));
}

TEST(PooledCollection, RemoveByTypeGoesFromLastToFirst) {
  Collection c;
  auto rec = std::make_shared<Recorder<Item>>();
  c.Add(Make<Cell>(1));   // A1
  c.Add(Make<Plain>(2));  // B1
  c.Add(Make<Cell>(3));   // A2
  // Attached after the adds, so the events contain removals alone.
  c.AddDelegate(rec);
  // The Cells sit at 0 and 2 and go in the order 2, 0. Working from the end keeps the indexes
  // still to be visited valid.
  EXPECT_EQ(c.Remove<Cell>(), 2);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"-3", "-1"}));
  EXPECT_EQ(Values(c), (std::vector<int>{2}));
  EXPECT_EQ(c.Remove<Cell>(), 0);
}

TEST(PooledCollection, BadIndexesAndRepeatedObserversAreRefused) {
  Collection c;
  auto rec = std::make_shared<Recorder<Item>>();
  EXPECT_TRUE(c.AddDelegate(rec));
  EXPECT_FALSE(c.AddDelegate(rec));
  EXPECT_FALSE(c.AddDelegate(nullptr));
  c.Add(Make<Plain>(1));
  EXPECT_FALSE(c.RemoveAt(-1));
  // With one item the valid index is 0; an index equal to the count is refused for removal.
  EXPECT_FALSE(c.RemoveAt(1));
  EXPECT_FALSE(c.Set(5, Make<Plain>(9), nullptr));
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+1"}));  // heard once: held once
  EXPECT_TRUE(c.RemoveDelegate(rec));
  EXPECT_FALSE(c.RemoveDelegate(rec));
}

// What the collection looks like from inside each notification.
TEST(PooledCollection, NotificationsSeeTheCollectionInItsDocumentedState) {
  Collection c;
  auto rec = std::make_shared<Recorder<Item>>();
  // Runs inside the notification and captures c by reference, so it reports membership and count
  // at that very moment. For the first add it returns "1 in 1", recorded as "+1 in 1".
  rec->probe = [&c](const std::shared_ptr<Item>& item) {
    return std::to_string(item->value) + (c.Contains(item) ? " in " : " out ") + std::to_string(c.Count());
  };
  c.AddDelegate(rec);
  auto one = Make<Plain>(1), two = Make<Plain>(2), three = Make<Plain>(3);
  c.Add(one);
  c.Add(two);
  // Replacing is heard as a removal and an addition, with the count at 2 both times. The old item
  // is still contained when its removal is heard, unlike in Remove, where it is already out.
  c.Set(0, three, nullptr);  // the old item still in place, then the new one
  c.Remove(two);
  c.Add(two);
  c.Clear();  // empty before the first removal is heard
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+1 in 1", "+2 in 2", "-1 in 2", "+3 in 2", "-2 out 1",
                                                   "+2 in 2", "-3 out 0", "-2 out 0"}));
}

TEST(PooledCollection, RemovedItemsGoBackToThePoolAfterTheObserversOrAreDisposed) {
  CountingPool pool;
  Collection pooled(&pool);
  auto cell = Make<Cell>(1);
  pooled.Add(cell);
  // Reads the recycle count while the removal is being announced: 0 there and 1 after Remove
  // returns, so the item reaches the pool after the observers have heard.
  auto rec = std::make_shared<Recorder<Item>>(
      [&](const std::shared_ptr<Item>&) { return "recycles=" + std::to_string(cell->recycles); });
  pooled.AddDelegate(rec);
  pooled.Remove(cell);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"-recycles=0"}));
  EXPECT_EQ(cell->recycles, 1);
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Cell>(pool), cell);

  // Without a pool: disposed when it can be, else dropped; a recyclable disposes of nothing.
  Collection plain;
  auto handle = Make<Handle>(2);
  auto unpooledCell = Make<Cell>(3);
  plain.Add(handle);
  plain.Add(unpooledCell);
  plain.Add(Make<Plain>(4));
  plain.Clear();
  EXPECT_EQ(handle->disposed, 1);
  // With no pool to go back to, the recycle hook is not called.
  EXPECT_EQ(unpooledCell->recycles, 0);
}

TEST(PooledCollection, AnItemFiledUnderABaseGoesBackUnderThatBase) {
  ObjectPool pool;
  Collection c(&pool);
  auto big = Make<BigCell>(1);
  c.Add(big, &ItemType::Of<Cell>());
  c.Clear();
  // The pool files the item under the type the collection held it by, so asking for a Cell yields
  // the BigCell.
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Cell>(pool), big);
}

// A removed-observer keeps what it heard of: shared ownership keeps the item alive after the
// collection disposed of it.
TEST(PooledCollection, AnObserverMayKeepARemovedItem) {
  struct Keeper : IPooledCollectionDelegate<Item> {
    std::shared_ptr<Item> kept;
    void OnAdded(const std::shared_ptr<Item>&) override {}
    void OnRemoved(const std::shared_ptr<Item>& item) override { kept = item; }
  };
  auto keeper = std::make_shared<Keeper>();
  // Watches without owning. Since handle is moved into the collection, the keeper holds the last
  // reference once the scope ends.
  std::weak_ptr<Item> watch;
  {
    Collection c;
    c.AddDelegate(keeper);
    auto handle = Make<Handle>(7);
    watch = handle;
    c.Add(std::move(handle));
    c.RemoveAt(0);
  }
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(keeper->kept->value, 7);
  // Disposal and lifetime are separate: the item has been disposed once, yet the object and its
  // value can still be read.
  EXPECT_EQ(static_cast<Handle&>(*keeper->kept).disposed, 1);
}

TEST(PooledCollection, ObserversChangedDuringANotificationCountFromTheNextOne) {
  Collection c;
  struct Leaver : IPooledCollectionDelegate<Item> {
    Collection* owner = nullptr;
    int heard = 0;
    void OnAdded(const std::shared_ptr<Item>&) override {
      ++heard;
      // Changes the list of observers while that list is being notified. The observer behind this
      // one must still hear the same event, so "+1" appears in its record.
      owner->RemoveDelegate(this);
    }
    void OnRemoved(const std::shared_ptr<Item>&) override {}
  };
  auto leaver = std::make_shared<Leaver>();
  leaver->owner = &c;
  auto after = std::make_shared<Recorder<Item>>();
  c.AddDelegate(leaver);
  c.AddDelegate(after);
  c.Add(Make<Plain>(1));
  c.Add(Make<Plain>(2));
  EXPECT_EQ(leaver->heard, 1);
  EXPECT_EQ(after->events, (std::vector<std::string>{"+1", "+2"}));
}

TEST(PooledCollection, ClearOfAnEmptyCollectionTakesNothingFromThePool) {
  CountingPool pool;
  Collection c(&pool);
  // Gives Clear somebody to notify, so the zero below shows that emptiness alone is enough to
  // avoid borrowing a list.
  c.AddDelegate(std::make_shared<Recorder<Item>>());
  c.Clear();
  EXPECT_EQ(pool.spawns, 0);
}

TEST(PooledCollection, CloneTakesTheFirstWayThatApplies) {
  KnowItemTypes();
  struct Case {
    std::shared_ptr<Item> item;
    int value;  // of the clone
  };
  const Case cases[] = {
      {Make<PoolCloned>(1), 1},  // the item's pool clone
      {Make<Cell>(2), 2},        // a fresh Cell filled by its pool copy
      {Make<Copied>(3), 3},      // a fresh Copied filled by its plain copy
      {Make<Fresh>(4), -1},      // fresh, nothing copies: default state
      {Make<OwnCloned>(5), 5},   // no fresh object: its own clone
  };
  // A new collection for each case, so the clone's single record can only stem from this item.
  for (const Case& k : cases) {
    Collection c;
    c.Add(k.item);
    auto clone = c.Clone();
    ASSERT_EQ(clone->Count(), 1) << k.value;
    auto copy = clone->Infos()[0].Item;
    EXPECT_EQ(copy->value, k.value);
    EXPECT_NE(copy, k.item);
    // Compares run-time types, since a clone of the right value but of a base type would otherwise
    // pass.
    EXPECT_EQ(typeid(*copy), typeid(*k.item));
  }
  auto pooled = Make<PoolCloned>(1);
  Collection c;
  c.Add(pooled);
  // The value alone cannot tell which way the clone was made; this flag identifies the pool clone.
  EXPECT_TRUE(static_cast<PoolCloned&>(*c.Clone()->Infos()[0].Item).poolClone);
}

TEST(PooledCollection, StrictCloneFailsOnAnItemOnlyItsOwnCloneCouldCopy) {
  ObjectPool pool;
  Collection c(&pool);
  c.Add(Make<Cell>(1));
  c.Add(Make<OwnCloned>(2));
  EXPECT_EQ(c.Clone()->Count(), 2);
  // Without Strict the same two items clone to a count of 2. The flag is consulted when Clone
  // runs, so setting it now is enough.
  c.Strict = true;
  try {
    c.Clone();
    ADD_FAILURE() << "no failure";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(std::string(e.what()), "could not clone item " + Engyn::TypeOf<OwnCloned>().FullName());
  }
  // The part made is given back: its clone of the Cell is idle in the pool.
  auto idle = ObjectPoolExtensions::TrySpawn<Cell>(pool);
  // TrySpawn may also make a new Cell, so the value 1 and the recycle count 1 are what identify
  // the one given back.
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->value, 1);
  EXPECT_EQ(idle->recycles, 1);
}

TEST(PooledCollection, CopyKeepsOwnObjectsAndGivesBackTheSurplus) {
  ObjectPool pool;
  Collection dst(&pool), src;
  auto a = Make<Cell>(1), b = Make<Cell>(2), c = Make<Cell>(3);
  dst.Add(a);
  dst.Add(b);
  dst.Add(c);
  src.Add(Make<Cell>(9));
  auto rec = std::make_shared<Recorder<Item>>();
  dst.AddDelegate(rec);
  // Copies position by position: a takes over the 9 in place, and no event is heard for it. The
  // two positions src lacks are removed, the lower index first.
  dst.Copy(&src);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"-2", "-3"}));
  ASSERT_EQ(dst.Count(), 1);
  EXPECT_EQ(dst.Infos()[0].Item, a);  // kept, with src's content
  EXPECT_EQ(a->value, 9);
  EXPECT_EQ(b->recycles, 1);
  EXPECT_EQ(c->recycles, 1);

  // A null source leaves the collection as it is; a source that is not such a collection is
  // answered with false.
  dst.Copy(nullptr);
  EXPECT_EQ(Values(dst), (std::vector<int>{9}));
  EXPECT_FALSE(dst.Copy(static_cast<const Lanternfold::IO::ICopyable&>(*std::make_shared<Copied>(1))));
}

TEST(PooledCollection, CopyClonesWhatCannotBeCopiedAndRemovesWhatCannotBeCloned) {
  KnowItemTypes();
  Collection dst, src;
  dst.Add(Make<Plain>(1));
  src.Add(Make<Cell>(5));
  src.Add(Make<OwnCloned>(6));
  src.Add(Make<Plain>(7));  // no way to copy or clone it
  auto rec = std::make_shared<Recorder<Item>>();
  dst.AddDelegate(rec);
  dst.Copy(&src);
  EXPECT_EQ(Values(dst), (std::vector<int>{5, 6}));
  // The clone of 6 is added before position 0 is dealt with. There the Plain cannot take over a
  // Cell's content, so a clone replaces it, heard as "-1" and "+5". The 7 leaves no event and no
  // item.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+6", "-1", "+5"}));

  Collection strict;
  strict.Strict = true;
  strict.Add(Make<Plain>(1));
  try {
    strict.Copy(&src);
    ADD_FAILURE() << "no failure";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(std::string(e.what()), "could not copy item " + Engyn::TypeOf<Plain>().FullName());
  }
  // The exception does not roll the copy back: the collection held one item before the call and
  // holds three after it.
  EXPECT_EQ(strict.Count(), 3);  // already other's length
}

TEST(PooledCollection, EqualCollectionsHashAlike) {
  Collection a, b, c;
  for (int v : {1, 2, 3}) a.Add(Make<Plain>(v));
  // The same values in another order: equality and hash must both ignore position, so the hash has
  // to combine items in an order-independent way.
  for (int v : {3, 1, 2}) b.Add(Make<Plain>(v));
  for (int v : {1, 2, 3, 4}) c.Add(Make<Plain>(v));
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_TRUE(Collection::Equals(nullptr, nullptr));
  EXPECT_FALSE(Collection::Equals(&a, nullptr));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a == c);
  // Checked in both directions, because every item of a is found in c while the reverse does not
  // hold.
  EXPECT_FALSE(c == a);
  EXPECT_NE(a.GetHashCode(), c.GetHashCode());
}

TEST(PooledCollection, AddingACollectionToItselfClonesWhatItHeld) {
  Collection c;
  c.Add(Make<Copied>(1));
  c.Add(Make<Copied>(2));
  // Takes just the two items present at the start, so the result has four and the loop does not
  // feed on its own additions. The item at 2 is a clone of the one at 0: same value, another
  // object.
  c.Add(c);
  EXPECT_EQ(Values(c), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_NE(c.Infos()[0].Item, c.Infos()[2].Item);
}

TEST(PooledCollection, WalksOverLiveRecordsFailAfterAChangeSnapshotsDoNot) {
  Collection c;
  for (int v : {1, 2, 3}) c.Add(Make<Plain>(v));
  std::vector<int> seen;
  for (const auto& item : c.GetEnumerator()) {
    seen.push_back(item->value);
    // GetEnumerator walks a snapshot, so removing the current item neither skips the next one nor
    // ends the walk early.
    c.Remove(item);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.Count(), 0);

  for (int v : {1, 2}) c.Add(Make<Plain>(v));
  // GetAll walks the live records. The first pass adds 11, which equals nothing held and so is a
  // real change; the walk then throws. A refused add would have changed nothing.
  EXPECT_THROW(
      {
        for (const auto& item : c.GetAll<Item>()) c.Add(Make<Plain>(item->value + 10));
      },
      Engyn::InvalidOperationError);
}

TEST(PooledCollection, RecyclingEmptiesAndForgetsObservers) {
  ObjectPool pool;
  auto c = ObjectPoolExtensions::Spawn<Collection>(pool);
  c->Strict = true;
  auto rec = std::make_shared<Recorder<Item>>();
  c->AddDelegate(rec);
  c->Add(Make<Plain>(1));
  ObjectPoolUtils::Recycle(&pool, c);
  EXPECT_EQ(c->Count(), 0);
  // Shows that the observer is gone: the "-1" came from the emptying during recycling, and this
  // add leaves no "+2". Strict, in contrast, survives recycling.
  c->Add(Make<Plain>(2));
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+1", "-1"}));
  EXPECT_TRUE(c->Strict);
  // It kept its pool: a clone comes from it.
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Collection>(pool), c);
  EXPECT_EQ(c->ToString(), "[PooledCollection<PoolingTests.Item>:1]");
  EXPECT_EQ(Collection().ToString(), "[PooledCollection<PoolingTests.Item>:0]");
}

TEST(PooledCollection, AddOfATypeTakesItFromThePool) {
  ObjectPool pool;
  Collection c(&pool);
  auto first = c.Add<Cell>();
  // Must come before the second Add: two Cells with value 0 would be equal, and the collection
  // refuses an equal item.
  first->value = 4;
  auto second = c.Add<Cell>();  // a new Cell (value 0), not equal to the first
  EXPECT_NE(first, second);
  c.Clear();
  auto reused = c.Add<Cell>();
  // Accepts either Cell, so the test does not depend on the order in which Clear gives them back.
  // first and second keep both alive, which makes the comparison of identity meaningful.
  EXPECT_TRUE(reused == first || reused == second);
  EXPECT_EQ(c.Count(), 1);
}

TEST(PooledCollection, CopyToChecksRoom) {
  Collection c;
  c.Add(Make<Plain>(1));
  c.Add(Make<Plain>(2));
  // Three slots for two items: a start of 1 fills slots 1 and 2, a start of 2 would need a fourth
  // slot, and a start of 4 lies beyond the end.
  std::vector<std::shared_ptr<Item>> room(3);
  c.CopyTo(room, 1);
  EXPECT_EQ(room[2]->value, 2);
  EXPECT_THROW(c.CopyTo(room, 2), Engyn::ArgumentError);
  EXPECT_THROW(c.CopyTo(room, 4), Engyn::ArgumentError);
}

// Once warm, a pooled collection's frequent paths take every temporary list from its pool.
TEST(PooledCollection, WithAPoolClearNotifyAndEnumerateAllocateNothingOnceWarm) {
  ObjectPool pool;
  // Counts instead of using a Recorder, whose event strings could allocate and spoil the
  // measurement.
  struct Quiet : IPooledCollectionDelegate<Item> {
    int heard = 0;
    void OnAdded(const std::shared_ptr<Item>&) override { ++heard; }
    void OnRemoved(const std::shared_ptr<Item>&) override { ++heard; }
  };
  Collection quiet(&pool);
  // Room for twice the eight items of a round, so the collection's own storage does not grow while
  // measured.
  quiet.SetCapacity(16);
  auto observer = std::make_shared<Quiet>();
  quiet.AddDelegate(observer);
  auto round = [&] {
    for (int i = 0; i < 8; ++i) {
      auto cell = ObjectPoolExtensions::Spawn<Cell>(pool);
      // Distinct values keep the adds from being refused as equal, and make the sum 1 + 2 + ... +
      // 8 = 36, proof that the walk met all eight.
      cell->value = i + 1;
      quiet.Add(std::move(cell));
    }
    int sum = 0;
    for (const auto& item : quiet.GetEnumerator()) sum += item->value;
    quiet.Clear();
    return sum;
  };
  // Warm-up: these rounds leave the Cells and the temporary lists idle in the pool, for the third,
  // measured round to reuse.
  round();
  round();
  uint64_t before = Engyn::Testing::AllocationCount();
  int sum = round();
  // Read before the expectations, so that nothing the test framework allocates is counted.
  uint64_t after = Engyn::Testing::AllocationCount();
  EXPECT_EQ(sum, 36);
  EXPECT_EQ(after - before, 0u);
  EXPECT_GT(observer->heard, 0);
}

}  // namespace
