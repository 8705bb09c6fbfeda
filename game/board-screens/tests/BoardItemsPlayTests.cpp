// A fixture level with a bag, a power-up and a resource played on the board through traced words:
// the wallet and the tracking at the end, and the cost of the word notice with many items.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/BagCollectible.hpp"
#include "game/board-screens/ui/PowerUpCollectible.hpp"
#include "game/board-screens/ui/ResourceCollectible.hpp"
#include "game/board-screens/ui/TravelParticleController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using namespace CollectibleTest;
using Engyn::Ref;
using ResourceType = QPResourcesUtils::ResourceType;

// GoogleTest builds a new fixture for each test, so every test starts from its own item set-up.
struct ItemsLevel : ItemsFixture {
  ItemsLevel() { SetUpItems(); }
};

// Each word sets off one item: "cats" empties the bag's tile, "car" fires the power-up and "rat"
// pays the resource. Reveals must settle between words, so that one item's effect is over before
// the next is checked.
TEST_F(ItemsLevel, TracedWordsCollectTheBagThePowerUpAndTheResource) {
  Play(FixtureLevel("ItemsLevel.json"));
  Ref<BagCollectible> bag = ItemAt<BagCollectible>(0, 3);
  Ref<PowerUpCollectible> powerUp = ItemAt<PowerUpCollectible>(1, 0);
  Ref<ResourceCollectible> resource = ItemAt<ResourceCollectible>(2, 2);
  ASSERT_TRUE(bag && powerUp && resource);
  // Read before any word is played; the equal count at the end shows that the power-up acted on
  // the board and was not added to the wallet.
  const int64_t hints = player->Resources().Get(ResourceType::POWER_UP_HINT);

  Validate("cats");
  ASSERT_TRUE(SettleReveals());
  EXPECT_FALSE(TileAt(0, 3).HasCollectible());
  Validate("car");
  ASSERT_TRUE(SettleReveals());
  EXPECT_EQ(Played("btn_tip"), 1);
  Seconds(3);
  int hinted = 0;
  // Either of the two tiles may take the hint, so the revealed ones are summed (each counts 0 or
  // 1) and exactly one is expected.
  for (auto [r, c] : {std::pair{2, 1}, std::pair{2, 2}}) hinted += TileAt(r, c).IsLetterRevealed();
  EXPECT_EQ(hinted, 1) << "the power-up's hint showed one of the last word's letters";
  Validate("rat");
  ASSERT_TRUE(SettleReveals());
  Seconds(6);

  // The starting 100, the bag's 50 and the resource's 5; the last two must also appear as tracked
  // rows below.
  EXPECT_EQ(Gold(), 100 + 50 + 5);
  EXPECT_EQ(player->Resources().Get(ResourceType::POWER_UP_HINT), hints);
  std::vector<std::string> subcategories;
  for (const auto& d : tracked) {
    EXPECT_EQ(d.Category, "map");
    EXPECT_EQ(d.ResourceType, ResourceType::GOLD);
    subcategories.push_back(d.Subcategory + " " + std::to_string(d.Amount));
  }
  // Sorted because the order in which the two payments land is not under test. Comparing the whole
  // list also proves that the power-up tracked no gold.
  std::sort(subcategories.begin(), subcategories.end());
  EXPECT_EQ(subcategories, (std::vector<std::string>{"bag 50", "resource 5"}));
  std::vector<Engyn::Vector2Int> taken = remover->Positions();
  std::sort(taken.begin(), taken.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  // The power-up's cell (1, 0) must be absent: only the bag and the resource are recorded by the
  // remover.
  EXPECT_EQ(taken, (std::vector<Engyn::Vector2Int>{{0, 3}, {2, 2}}));
  // The Refs still resolve here: collected items are switched off, not destroyed.
  for (const auto& item :
       {Ref<ICollectible>(bag.Get()), Ref<ICollectible>(powerUp.Get()), Ref<ICollectible>(resource.Get())})
    EXPECT_FALSE(item->CollectibleObject()->ActiveSelf());
}

// Closes the board while the bag's particles and the resource's coin are still travelling, then
// checks the gold and that no destroyed object is kept alive.
TEST_F(ItemsLevel, ClosingTheBoardMidFlightLeavesNothingHeldAndTheBagsGoldPaid) {
  Play(FixtureLevel("ItemsLevel.json"));
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Validate("cats");
  // Waits for the first travelling particle, for at most 300 steps of 1/60 s, or 5 s; without one
  // the close would not happen mid-flight.
  ASSERT_TRUE(host.StepUntil(
      [&] {
        return !config->BoardFxContainer->GetSceneObject()
                    .GetComponentsInChildren<TravelParticleController>()
                    .empty();
      },
      300, 1.0 / 60));
  TileAt(2, 2).RevealLetter();  // the resource's coin leaves for the gold counter
  Frames(5);
  board->Close();
  board->Reset();
  spawner->Clear();
  Engyn::Transform& fx = config->BoardFxContainer->GetTransform();
  // Goes from the last child to the first, so the indices still to come stay valid if the list
  // shrinks.
  for (int i = fx.ChildCount() - 1; i >= 0; --i) Engyn::Destroy(&fx.GetChild(i).GetSceneObject());
  Seconds(4);
  // 100 + 50: the bag is paid in full, while the 5 of the resource, whose coin was cut off on its
  // way, is not.
  EXPECT_EQ(Gold(), 150) << "the bag's burst pays as it goes";
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing holds the destroyed items";
}

// Checks that telling 30 items about a word costs no heap allocation. All of them sit on cell (1,
// 0), and each starts with 1000 tries so that none runs out.
TEST_F(ItemsLevel, AWordHeardByThirtyItemsAllocatesNothing) {
  Play(LevelWithItems({"cats", "a...", "rat."}, "[]"));
  std::vector<Ref<CountingItem>> items;
  for (int i = 0; i < 30; ++i) {
    auto object = Engyn::Build("Item").Add<Engyn::RectTransform>().Add<CountingItem>().Spawn();
    auto label = Engyn::Build("Label").Add<Engyn::RectTransform>().Add<Engyn::TextLabel>().Spawn(
        &object->GetTransform());
    auto animator = object->AddComponent<CollectibleAnimator>();
    Ref<CountingItem> item = object->GetComponent<CountingItem>();
    item->Wire(animator, label->GetComponent<Engyn::TextLabel>(), {});
    item->Init(TileAt(1, 0).Cell(),
               std::make_shared<BaseCollectibleModel>(Kind::BOMB, 1000, Engyn::Vector2Int{1, 0}),
               board.get());
    // Room for the 11 updates each item receives, so that the test's own recording does not
    // allocate.
    item->Updates.reserve(16);
    items.push_back(item);
  }
  const std::string word = "word";
  auto hearAll = [&] {
    for (const auto& item : items) item->WordValidated(Result::Invalid, true, word);
  };
  // One uncounted round first, so that work done only on the first word stays out of the
  // measurement.
  hearAll();
  Frames(1);
  // Words come frames apart: the frame's own work (the labels' layout among it) is not counted.
  uint64_t allocations = 0;
  for (int i = 0; i < 10; ++i) {
    const uint64_t before = Engyn::Testing::AllocationCount();
    hearAll();
    allocations += Engyn::Testing::AllocationCount() - before;
    Frames(1);
  }
  EXPECT_EQ(allocations, 0u);
  // One warm-up round and ten counted ones, each costing one try.
  for (const auto& item : items) EXPECT_EQ(item->RemainingTries(), 1000 - 11);
}

}  // namespace
