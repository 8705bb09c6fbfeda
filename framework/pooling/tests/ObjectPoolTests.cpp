/*
 * Checks an object pool through three routes: its own methods, the typed extensions, and the
 * utilities, which also accept a null pool. The structs at the top stand for the kinds of object
 * the pool treats differently, and record or count the calls the tests ask about. Tests that need
 * a pool build a local one, so idle objects do not carry over from one test to the next. Several
 * tests keep their own shared_ptr to an object after recycling it, so they can read its state
 * while it is idle and recognise it when it is spawned again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/ObjectPoolExtensions.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace Lanternfold::Pooling;

// Records the pool hooks it receives.
struct Recyclable : IRecyclable {
  // Appended in order of arrival, since the tests compare the whole sequence as well as the last
  // entry. The null or non-null pool is part of the text.
  std::vector<std::string> calls;
  int value = 0;
  void OnSpawn(IObjectPool* pool) override { calls.push_back(pool ? "spawn(pool)" : "spawn(null)"); }
  void OnRecycle(IObjectPool* pool) override { calls.push_back(pool ? "recycle(pool)" : "recycle(null)"); }
};

struct Disposable : Engyn::IDisposable {
  int disposed = 0;
  void Dispose() override { ++disposed; }
};

// Has neither hooks nor Dispose. It must stay an aggregate, because a test builds it as Plain{7}.
struct Plain {
  int value = 0;
};

// Has no default constructor, so it cannot be made from its type alone; spawning it is expected to
// give an empty result, not an exception.
struct NeedsArgument {
  explicit NeedsArgument(int) {}
};

struct Base {
  virtual ~Base() = default;
};
// Base knows nothing of IRecyclable, so a hook call on a Derived held as Base shows that the
// object's own type was consulted.
struct Derived : Base, IRecyclable {
  int recycles = 0;
  void OnSpawn(IObjectPool*) override {}
  void OnRecycle(IObjectPool*) override { ++recycles; }
};

struct Registered : Engyn::Object, IRecyclable {
  std::vector<std::string> calls;
  void OnSpawn(IObjectPool* pool) override { calls.push_back(pool ? "spawn(pool)" : "spawn(null)"); }
  void OnRecycle(IObjectPool*) override {}
};

TEST(ObjectPool, LastRecycledComesOutFirst) {
  ObjectPool pool;
  auto a = std::make_shared<Plain>(), b = std::make_shared<Plain>();
  // Taken now because the moves below leave a and b empty.
  Plain* pa = a.get();
  Plain* pb = b.get();
  ObjectPoolUtils::Recycle(&pool, std::move(a));
  ObjectPoolUtils::Recycle(&pool, std::move(b));
  auto first = ObjectPoolExtensions::Spawn<Plain>(pool);
  auto second = ObjectPoolExtensions::Spawn<Plain>(pool);
  auto fresh = ObjectPoolExtensions::Spawn<Plain>(pool);
  EXPECT_EQ(first.get(), pb);
  EXPECT_EQ(second.get(), pa);
  // first and second still own their objects here, so the allocator cannot have reused either
  // address for fresh.
  EXPECT_NE(fresh.get(), pa);
  EXPECT_NE(fresh.get(), pb);
}

TEST(ObjectPool, RecyclingTwiceFailsAndKeepsOneIdleCopy) {
  ObjectPool pool;
  auto a = std::make_shared<Plain>();
  pool.Recycle(PooledObject::Of(a));
  try {
    pool.Recycle(PooledObject::Of(a));
    ADD_FAILURE() << "second recycle accepted";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "object already recycled");
  }
  // The first spawn returns the single idle copy. The second finds nothing idle and makes a new
  // object, which it could not do had the failed recycle stored a again.
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Plain>(pool), a);
  EXPECT_NE(ObjectPoolExtensions::Spawn<Plain>(pool), a);
}

TEST(ObjectPool, ContainersComeBackEmptyOtherObjectsUnchanged) {
  ObjectPool pool;
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
  auto map = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
  auto plain = std::make_shared<Plain>(Plain{7});
  // Passed by copy, so the test can still look into the containers while they sit in the pool.
  ObjectPoolUtils::Recycle(&pool, list);
  ObjectPoolUtils::Recycle(&pool, map);
  ObjectPoolUtils::Recycle(&pool, plain);
  EXPECT_TRUE(list->empty());
  EXPECT_TRUE(map->empty());
  // A newly made Plain would hold 0, so 7 shows both that the recycled one came back and that its
  // fields were left alone.
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Plain>(pool)->value, 7);
}

TEST(ObjectPool, SpawnHooksWithAndWithoutFallback) {
  ObjectPool pool;
  int fallbackCalls = 0;
  auto withFallback =
      ObjectPoolExtensions::Spawn<Recyclable>(pool, std::function<std::shared_ptr<Recyclable>()>([&] {
                                                ++fallbackCalls;
                                                return std::make_shared<Recyclable>();
                                              }));
  EXPECT_EQ(fallbackCalls, 1);
  // The lambda's object hears one hook, with the pool; the extra call without a pool belongs to
  // objects made from their type.
  EXPECT_EQ(withFallback->calls, (std::vector<std::string>{"spawn(pool)"}));

  // Made from the type alone: told once without the pool, then once with it.
  auto byType = ObjectPoolExtensions::TrySpawn<Recyclable>(pool);
  ASSERT_TRUE(byType);
  EXPECT_EQ(byType->calls, (std::vector<std::string>{"spawn(null)", "spawn(pool)"}));

  ObjectPoolUtils::Recycle(&pool, byType);
  EXPECT_EQ(byType->calls.back(), "recycle(pool)");
  // withFallback is still held by the test and was not recycled, so byType is the one idle
  // Recyclable.
  EXPECT_EQ(ObjectPoolExtensions::TrySpawn<Recyclable>(pool), byType);
  EXPECT_EQ(byType->calls.back(), "spawn(pool)");

  EXPECT_EQ(ObjectPoolExtensions::TrySpawn<NeedsArgument>(pool), nullptr);
}

TEST(ObjectPool, RegisteredTypesAreMadeByType) {
  // The spawn below receives a TypeInfo at run time and no template argument, so the type is
  // entered in the registry first.
  Engyn::TypeRegistry::Add<Registered>("orlath-tests");
  ObjectPool pool;
  PooledObject made = ObjectPoolUtils::Spawn(&pool, Engyn::TypeOf<Registered>());
  ASSERT_TRUE(made);
  auto obj = made.As<Registered>();
  EXPECT_EQ(obj->calls, (std::vector<std::string>{"spawn(null)", "spawn(pool)"}));
  EXPECT_FALSE(ObjectPoolUtils::Spawn(Engyn::TypeOf<NeedsArgument>()));
}

TEST(ObjectPool, ObjectsSeenThroughABaseAreFiledUnderTheirOwnType) {
  ObjectPool pool;
  auto derived = std::make_shared<Derived>();
  std::shared_ptr<Base> asBase = derived;
  // A null return means the object was taken; without a pool, a plain object is handed back
  // instead.
  EXPECT_EQ(ObjectPoolUtils::Recycle(&pool, std::move(asBase)), nullptr);
  EXPECT_EQ(derived->recycles, 1);
  EXPECT_EQ(ObjectPoolExtensions::Spawn<Derived>(pool), derived);
  // Filed under a type the object is not: refused rather than handed out as the wrong type.
  EXPECT_THROW(ObjectPoolUtils::Recycle(&pool, std::make_shared<Plain>(), &Engyn::TypeOf<Derived>()),
               Engyn::InvalidCastError);
  // A fallback that makes another type is a cast failure.
  IObjectPool::Fallback other = [] { return PooledObject::New<Plain>(); };
  // The spawn above already took the one idle Derived, so the fallback runs and yields a Plain.
  // The expectation covers the spawn and the cast together.
  EXPECT_THROW(pool.Spawn(Engyn::TypeOf<Derived>(), &other).As<Derived>(), Engyn::InvalidCastError);
}

TEST(ObjectPoolUtils, WithoutAPool) {
  auto recyclable = std::make_shared<Recyclable>();
  // Without a pool the outcome depends on the object: a recyclable hears its hook with null, a
  // disposable is disposed, and both give null; a plain object comes back to the caller.
  EXPECT_EQ(ObjectPoolUtils::Recycle(nullptr, recyclable), nullptr);
  EXPECT_EQ(recyclable->calls, (std::vector<std::string>{"recycle(null)"}));

  auto disposable = std::make_shared<Disposable>();
  EXPECT_EQ(ObjectPoolUtils::Recycle(nullptr, disposable), nullptr);
  EXPECT_EQ(disposable->disposed, 1);

  auto plain = std::make_shared<Plain>();
  EXPECT_EQ(ObjectPoolUtils::Recycle(nullptr, plain), plain);

  auto spawned = ObjectPoolUtils::Spawn<Recyclable>(nullptr);
  EXPECT_EQ(spawned->calls, (std::vector<std::string>{"spawn(null)"}));
  // An object passed in is returned itself; no new one is made.
  EXPECT_EQ(ObjectPoolUtils::Spawn<Recyclable>(nullptr, spawned), spawned);
  EXPECT_EQ(*ObjectPoolUtils::Spawn<int>(nullptr), 0);
}

TEST(ObjectPool, IterateWalksASnapshotAndHandsTheListBack) {
  ObjectPool pool;
  std::vector<int> source = {1, 2, 3};
  std::vector<int> seen;
  // The source grows to {1, 2, 3, 10, 20, 30} during the loop. Walking it directly would risk
  // invalid iterators once push_back reallocates.
  for (int v : ObjectPoolExtensions::Iterate<int>(pool, source)) {
    seen.push_back(v);
    source.push_back(v * 10);  // the loop changes the source
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  auto list = ObjectPoolExtensions::TrySpawn<std::vector<int>>(pool);
  ASSERT_TRUE(list);  // the snapshot's list, back in the pool
  EXPECT_TRUE(list->empty());

  seen.clear();
  const std::vector<int> other = {4, 5};
  for (int v : ObjectPoolUtils::Iterate<int>(nullptr, other)) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int>{4, 5}));
}

TEST(ObjectPool, ClearDisposesIdleObjectsOnce) {
  auto d1 = std::make_shared<Disposable>(), d2 = std::make_shared<Disposable>();
  {
    ObjectPool pool;
    ObjectPoolUtils::Recycle(&pool, d1);
    ObjectPoolUtils::Recycle(&pool, d2);
    ObjectPoolUtils::Recycle(&pool, std::make_shared<Plain>());
    pool.Clear();
    EXPECT_EQ(d1->disposed, 1);
    EXPECT_EQ(d2->disposed, 1);
    EXPECT_EQ(ObjectPoolExtensions::TrySpawn<Disposable>(pool)->disposed, 0);  // a new one: the pool is empty
    // An explicit Dispose after Clear, followed by the destructor at the end of the scope, must
    // leave both counts at 1.
    pool.Dispose();
  }
  EXPECT_EQ(d1->disposed, 1);
  EXPECT_EQ(d2->disposed, 1);
}

TEST(ObjectPool, WarmSpawnAndRecycleAllocateNothing) {
  // Proves that allocations are counted at all; otherwise the zero expected at the end would hold
  // for the wrong reason.
  uint64_t probe = Engyn::Testing::AllocationCount();
  auto counted = std::make_unique<int>(1);
  ASSERT_GT(Engyn::Testing::AllocationCount(), probe);  // the counting allocator is in place

  ObjectPool pool;
  ObjectPoolUtils::Recycle(&pool, std::make_shared<Recyclable>());
  ObjectPoolUtils::Recycle(&pool, std::make_shared<std::vector<int>>());
  auto warm = ObjectPoolExtensions::Spawn<Recyclable>(pool);
  // The recorder must not grow while measured. It gets 3 entries during setup and 20 in the loop
  // (10 rounds of spawn and recycle), well under 64.
  warm->calls.reserve(64);
  ObjectPoolUtils::Recycle(&pool, std::move(warm));

  uint64_t before = Engyn::Testing::AllocationCount();
  for (int i = 0; i < 10; ++i) {
    auto r = ObjectPoolExtensions::Spawn<Recyclable>(pool);
    // Recycle gives null for an object it took, so r ends empty and the next round draws the same
    // object from the pool.
    r = ObjectPoolUtils::Recycle(&pool, std::move(r));
    auto list = ObjectPoolExtensions::Spawn<std::vector<int>>(pool);
    list = ObjectPoolUtils::Recycle(&pool, std::move(list));
  }
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
}

}  // namespace
