/*
 * Drives ComponentContainer through its queued changes: Add and Remove record, ApplyChanges makes
 * the result visible and tells the recorder, and a component that leaves must be finished exactly
 * once. The parameterized cases run the same steps with a counting pool and without one, and the
 * counters in Piece tell recycling from disposal. The tests hold their own shared_ptr to the
 * components, so those counters can still be read after the container has let go. The last test
 * covers the common type slots, which are static and so must be reset at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pooling/ComponentContainer.hpp"
#include "framework/pooling/ObjectPool.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace ComponentContainerTests {

using namespace Lanternfold;
using Lanternfold::Utils::ComponentContainer;

struct IShiny {
  virtual ~IShiny() = default;
};

// Counts how it is finished: recycled by a pool, or disposed without one.
struct Piece : Pooling::IRecyclable, Engyn::IDisposable {
  int recycles = 0, disposes = 0;
  void OnSpawn(Pooling::IObjectPool*) override {}
  void OnRecycle(Pooling::IObjectPool*) override { ++recycles; }
  void Dispose() override { ++disposes; }
  // Adds both endings, so a component finished twice shows 2 even when it was recycled once and
  // disposed once.
  int Finished() const { return recycles + disposes; }
};
// IShiny is unrelated to Piece, so reaching it from a Piece pointer takes a sideways dynamic cast.
// The interface lookups below depend on that.
struct Wheel : Piece, IShiny {};
struct BigWheel : Wheel {};
struct Tile : Piece {};

using Container = ComponentContainer<Piece>;
using Type = Container::ItemType;

// Hears of every applied change, with how finished the component was at that moment.
struct Recorder : Utils::IComponentContainerDelegate<Piece> {
  std::vector<std::string> calls;
  void OnAdded(const std::shared_ptr<Piece>& c) override {
    calls.push_back("added " + std::to_string(c->Finished()));
  }
  void OnRemoved(const std::shared_ptr<Piece>& c) override {
    calls.push_back("removed " + std::to_string(c->Finished()));
  }
};

// A pool that counts what comes back to it.
struct CountingPool : Pooling::ObjectPool {
  // Holds the type each object came back under, not the object. The container's own lists arrive
  // here too, which the disposal test counts.
  std::vector<const Engyn::TypeInfo*> recycled;

 protected:
  void OnRecycled(Pooling::PooledObject& obj) override {
    recycled.push_back(obj.type);
    Pooling::ObjectPool::OnRecycled(obj);
  }
};

// Every case runs with a pool and without one.
class ComponentContainerTest : public testing::TestWithParam<bool> {
 protected:
  // The container is declared last because it takes pointers to the pool and the recorder. Members
  // are destroyed in reverse order, so both outlive it.
  CountingPool pool;
  Recorder recorder;
  Container container{GetParam() ? &pool : nullptr, &recorder};
  bool Pooled() const { return GetParam(); }
  // Finished once: back in the pool, or disposed without one.
  void ExpectFinishedOnce(const Piece& p, const char* what) {
    // The sum catches a second ending and the next check catches the wrong kind: one disposal in a
    // pooled run passes the first and fails the second.
    EXPECT_EQ(p.Finished(), 1) << what;
    EXPECT_EQ(Pooled() ? p.recycles : p.disposes, 1) << what;
  }
};
INSTANTIATE_TEST_SUITE_P(PoolOrNone, ComponentContainerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithPool" : "WithoutPool"; });

TEST_P(ComponentContainerTest, ChangesWaitForApply) {
  auto wheel = container.Add<Wheel>();
  ASSERT_TRUE(wheel);
  EXPECT_EQ(container.Count(), 0);
  EXPECT_EQ(container.Get<Wheel>(), nullptr) << "pending changes are not visible";
  container.ApplyChanges();
  EXPECT_EQ(container.Count(), 1);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"added 0"}));
  EXPECT_EQ(container[0], wheel);
  // With one component applied the valid index is 0, so 1 is the first index out of range.
  EXPECT_THROW(container[1], Engyn::OutOfRangeError);

  EXPECT_TRUE(container.Remove(wheel));
  EXPECT_EQ(container.Get<Wheel>(), wheel) << "visible until the removal applies";
  container.ApplyChanges();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"added 0", "removed 0"}))
      << "told before it is disposed";
  ExpectFinishedOnce(*wheel, "after the removal applied");
  EXPECT_EQ(container.Count(), 0);
  EXPECT_FALSE(container.Remove(wheel)) << "nothing left to remove";
  EXPECT_FALSE(container.Remove(nullptr));
}

TEST_P(ComponentContainerTest, RemovingAPendingAdditionDisposesIt) {
  auto tile = std::make_shared<Tile>();
  EXPECT_EQ(container.Add(tile, Type::Of<Tile>()), tile);
  EXPECT_TRUE(container.Remove(tile));
  // Cancelling an addition that was never applied finishes the component at once, without waiting
  // for ApplyChanges, and the recorder hears nothing of it.
  ExpectFinishedOnce(*tile, "dropped before apply");
  container.ApplyChanges();
  EXPECT_EQ(container.Count(), 0);
  EXPECT_TRUE(recorder.calls.empty());
  if (Pooled()) {
    EXPECT_EQ(container.Add<Tile>(), tile) << "the pool hands it out again";
  }
  container.Add(nullptr, Type::Of<Tile>());
  container.ApplyChanges();
  // The one in the pooled run is the tile spawned again just above, still pending until this
  // apply. The null adds nothing in either run.
  EXPECT_EQ(container.Count(), Pooled() ? 1 : 0) << "null is not recorded";
}

TEST_P(ComponentContainerTest, LookupsByTypeGiveTheFirstAppliedOfAKind) {
  auto big = std::make_shared<BigWheel>();
  auto wheel = std::make_shared<Wheel>();
  auto tile = std::make_shared<Tile>();
  // The order tile, big, wheel decides the answers below. Asking for Piece matches tile at index
  // 0; asking for Wheel or IShiny passes over tile and stops at big, index 1.
  container.Add(tile, Type::Of<Tile>());
  container.Add(big, Type::Of<BigWheel>());
  container.Add(wheel, Type::Of<Wheel>());
  container.ApplyChanges();
  EXPECT_EQ(container.Get(Type::Of<Wheel>()), big) << "both derive from Wheel: the first applied";
  EXPECT_EQ(container.Get<IShiny>(), std::dynamic_pointer_cast<IShiny>(big)) << "through an interface";
  EXPECT_EQ(container.Get<Tile>(), tile);
  EXPECT_EQ(container.Get(Type::Of<Piece>()), tile);
  EXPECT_EQ(container.Get<BigWheel>(), big);

  std::vector<std::shared_ptr<Wheel>> wheels;
  container.GetAll<Wheel>(wheels);
  EXPECT_EQ(wheels, (std::vector<std::shared_ptr<Wheel>>{big, wheel}));
  std::vector<std::shared_ptr<Piece>> shiny{tile};
  container.GetAll(Type::Of<IShiny>(), shiny);
  EXPECT_EQ(shiny, (std::vector<std::shared_ptr<Piece>>{big, wheel})) << "emptied first";

  // A component registered under a base type is still an instance of its own.
  auto filedAsPiece = std::make_shared<Wheel>();
  container.Add(filedAsPiece, Type::Of<Piece>());
  container.ApplyChanges();
  EXPECT_EQ(container.Get<Wheel>(), big) << "lookups go by the registration type";
  container.GetAll<Wheel>(wheels);
  // The three are big, wheel and filedAsPiece. The last is filed under Piece, which is not a
  // Wheel, but its run-time type is one.
  EXPECT_EQ(wheels.size(), 3u) << "GetAll goes by the component itself";

  std::vector<std::shared_ptr<Piece>> walked(container.begin(), container.end());
  EXPECT_EQ(walked, (std::vector<std::shared_ptr<Piece>>{tile, big, wheel, filedAsPiece}));
  EXPECT_TRUE(container.Contains(wheel));
  EXPECT_FALSE(container.Contains(std::make_shared<Wheel>()));
}

TEST_P(ComponentContainerTest, RemoveAllCountsPendingAndAppliedAlike) {
  auto applied = container.Add<Wheel>();
  auto tile = container.Add<Tile>();
  container.ApplyChanges();
  auto pending = container.Add<BigWheel>();
  // The applied wheel is only scheduled, while the pending BigWheel, which derives from Wheel, is
  // cancelled on the spot. The tile matches neither way and stays.
  EXPECT_EQ(container.RemoveAll<Wheel>(), 2) << "one cancelled addition, one scheduled removal";
  ExpectFinishedOnce(*pending, "the cancelled addition");
  EXPECT_EQ(applied->Finished(), 0) << "not before the apply";
  container.ApplyChanges();
  ExpectFinishedOnce(*applied, "the applied one");
  EXPECT_EQ(container.Count(), 1);
  // Only the tile is left by now, so the interface matches nothing and the base type on the next
  // line matches one.
  EXPECT_EQ(container.RemoveAll(Type::Of<IShiny>()), 0);
  EXPECT_EQ(container.RemoveAll(Type::Of<Piece>()), 1);
  container.ApplyChanges();
  ExpectFinishedOnce(*tile, "removed as a Piece");
}

TEST_P(ComponentContainerTest, AnObjectListedTwiceIsDisposedOnce) {
  auto twice = std::make_shared<Wheel>();
  container.Add(twice, Type::Of<Wheel>());
  container.Add(twice, Type::Of<Wheel>());
  container.ApplyChanges();
  EXPECT_EQ(container.Count(), 2);
  EXPECT_TRUE(container.Remove(twice));
  container.ApplyChanges();
  EXPECT_EQ(container.Count(), 0) << "every index goes";
  // Both removals report 0, so the object is finished only after its last index has been
  // announced. Finishing it between the two would log "removed 1".
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"added 0", "added 0", "removed 0", "removed 0"}));
  ExpectFinishedOnce(*twice, "one removal of a doubly applied object");

  auto pendingTwice = std::make_shared<Tile>();
  container.Add(pendingTwice, Type::Of<Tile>());
  container.Add(pendingTwice, Type::Of<Tile>());
  EXPECT_TRUE(container.Remove(pendingTwice));
  ExpectFinishedOnce(*pendingTwice, "two pending additions removed");

  auto cleared = std::make_shared<Tile>();
  container.Add(cleared, Type::Of<Tile>());
  container.Add(cleared, Type::Of<Piece>());
  // The result counts entries, not objects: one tile queued under Tile and again under Piece gives
  // 2, yet it may be finished only once.
  EXPECT_EQ(container.RemoveAll<Piece>(), 2);
  ExpectFinishedOnce(*cleared, "two pending additions removed by type");

  auto dropped = std::make_shared<Tile>();
  container.Add(dropped, Type::Of<Tile>());
  container.Add(dropped, Type::Of<Tile>());
  container.ClearChanges();
  ExpectFinishedOnce(*dropped, "two pending additions cleared");

  auto applied = std::make_shared<Tile>(), pendingToo = std::make_shared<Tile>();
  container.Add(applied, Type::Of<Tile>());
  container.Add(applied, Type::Of<Tile>());
  container.ApplyChanges();
  // Queued after the apply, so it is still pending when Clear runs. Clear empties just the applied
  // components; Dispose later finishes this one.
  container.Add(pendingToo, Type::Of<Tile>());
  container.Clear();
  EXPECT_EQ(container.Count(), 0);
  ExpectFinishedOnce(*applied, "cleared while applied twice");
  EXPECT_EQ(pendingToo->Finished(), 0) << "pending changes stay";
  container.Dispose();
  ExpectFinishedOnce(*pendingToo, "pending when disposed");
  if (Pooled()) {
    // The components used in this test are tiles and wheels, so whatever else came back is taken
    // to be a list. The tile queued under both Tile and Piece would be counted here if it came
    // back as a Piece.
    int lists = 0;
    for (const Engyn::TypeInfo* t : pool.recycled)
      if (t != &Engyn::TypeOf<Tile>() && t != &Engyn::TypeOf<Wheel>()) ++lists;
    EXPECT_EQ(lists, 3) << "the three lists went back to the pool";
  }
  EXPECT_THROW(container.Add<Tile>(), Engyn::ObjectDisposedError);
  container.Dispose();  // a second time does nothing
}

TEST_P(ComponentContainerTest, CompareHashAndText) {
  EXPECT_EQ(container.ToString(), "[ComponentContainer<ComponentContainerTests.Piece>:0]");
  Container other(Pooled() ? &pool : nullptr, nullptr);
  EXPECT_TRUE(container == other) << "two empty ones";
  EXPECT_TRUE(Container::Equals(static_cast<const Container*>(nullptr), nullptr));
  EXPECT_FALSE(Container::Equals(&container, nullptr));
  auto a = std::make_shared<Tile>();
  auto b = std::make_shared<Wheel>();
  container.Add(a, Type::Of<Tile>());
  container.Add(b, Type::Of<Wheel>());
  other.Add(b, Type::Of<Piece>());
  other.Add(a, Type::Of<Piece>());
  container.ApplyChanges();
  other.ApplyChanges();
  // The two containers hold a and b in opposite order and under different registration types, so
  // neither may take part in the comparison.
  EXPECT_TRUE(container.Equals(&other)) << "the same objects, in any order, under any type";
  EXPECT_FALSE(container.Equals(static_cast<const Engyn::Object*>(nullptr)));
  EXPECT_TRUE(container.Equals(static_cast<const Engyn::Object*>(&other)));
  EXPECT_EQ(container.ToString(), "[ComponentContainer<ComponentContainerTests.Piece>:2]");
  // Rebuilds the expected hash by starting from 0 and folding in a, then b, the order in which
  // they were applied. The casts make Hash work on Piece, the container's element type, not on
  // Tile or Wheel.
  int32_t hash =
      Utils::CryptographyUtils::HashCombine(0, Pooling::PooledItemEquality::Hash(std::shared_ptr<Piece>(a)));
  hash = Utils::CryptographyUtils::HashCombine(hash,
                                               Pooling::PooledItemEquality::Hash(std::shared_ptr<Piece>(b)));
  EXPECT_EQ(container.GetHashCode(), hash);
  other.Remove(a);
  other.ApplyChanges();
  EXPECT_TRUE(container != other);
}

// Common slots are per element type: this one has its own.
struct Gadget : Piece {};
struct Lamp : Gadget {};
struct BrightLamp : Lamp {};
struct Bell : Gadget {};

TEST(ComponentContainerCommon, SlotsAnswerForTheirTypeAndItsBases) {
  using Gadgets = ComponentContainer<Gadget>;
  using G = Gadgets::ItemType;
  Gadgets::AddCommonType(1, G::Of<Lamp>());
  EXPECT_TRUE(Gadgets::IsCommonType(G::Of<Lamp>()));
  EXPECT_TRUE(Gadgets::IsCommonType(G::Of<BrightLamp>())) << "derives from a common type";
  EXPECT_TRUE(Gadgets::IsCommonType(G::Of<Gadget>())) << "a base of a common type";
  EXPECT_FALSE(Gadgets::IsCommonType(G::Of<Bell>()));
  // Slot 1 was accepted above; 5 lies beyond the slots, and the call must throw instead of storing
  // the type.
  EXPECT_THROW(Gadgets::AddCommonType(5, G::Of<Bell>()), Engyn::IndexOutOfRangeError);

  Gadgets gadgets;
  auto bell = gadgets.Add<Bell>();
  auto lamp = gadgets.Add<BrightLamp>();
  auto second = gadgets.Add<Lamp>();
  EXPECT_EQ(gadgets.Get<Lamp>(), nullptr) << "the slot is empty before the apply";
  gadgets.ApplyChanges();
  // Slot 1 is registered for Lamp, and the BrightLamp fills it because it derives from Lamp and
  // was applied before the plain Lamp.
  EXPECT_EQ(gadgets.Get<Lamp>(1), lamp);
  EXPECT_EQ(gadgets.Get<Bell>(1), nullptr) << "the slot holds no Bell";
  // The bell was applied first and is a Gadget too, yet lamp answers: a filled slot with a
  // matching type is preferred to the order of the list.
  EXPECT_EQ(gadgets.Get<Gadget>(), lamp) << "the slot of a type that derives from the one asked for";
  EXPECT_EQ(gadgets.Get<Bell>(), bell);
  gadgets.Remove(lamp);
  gadgets.ApplyChanges();
  EXPECT_EQ(gadgets.Get<Lamp>(), second) << "the next one of its type takes the slot";
  gadgets.Dispose();
  EXPECT_EQ(second->disposes, 1);
  EXPECT_EQ(bell->disposes, 1);
  // The table is static and outlives this container, so an entry left here would be seen by later
  // users of ComponentContainer<Gadget>.
  Gadgets::CommonTypes[1] = nullptr;
}

}  // namespace ComponentContainerTests
