// What every item on a tile shares: the tries rule over the board's word notice, the base
// reactions with and without an animator, the end of listening, and the spawner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/BagCollectible.hpp"
#include "game/board-screens/ui/CollectibleAnimator.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/BagCollectibleModel.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace CollectibleTest;
using Engyn::Ref;

// TooShort is the one result in this list that costs no try. NO_RESULT is listed too, so that a
// notice without an outcome is held to the same rule as a wrong word.
constexpr Result kAllResults[] = {Result::Invalid,        Result::InBoard,
                                  Result::InBonus,        Result::InBoardAlready,
                                  Result::InBonusAlready, Result::BonusCanNotBeCollected,
                                  Result::BlockedWord,    Result::TooShort,
                                  Result::Offensive,      Result::NO_RESULT};

struct Framework : ItemsFixture {
  Framework() { SetUpItems(); }

  // An item on a cell of its own, its badge and label wired, with or without an animator.
  Ref<CountingItem> MakeItem(int32_t tries, bool withAnimator = false) {
    // Built by hand rather than by the spawner, so the tests below can choose the tries and the
    // animator for themselves.
    auto object = Engyn::Build("Item").Add<Engyn::RectTransform>().Add<CountingItem>().Spawn();
    auto visual = Engyn::Build("Visual").Add<Engyn::RectTransform>().Spawn(&object->GetTransform());
    auto holder = Engyn::Build("Tries").Add<Engyn::RectTransform>().Spawn(&object->GetTransform());
    auto label = Engyn::Build("Label").Add<Engyn::RectTransform>().Add<Engyn::TextLabel>().Spawn(
        &holder->GetTransform());
    Ref<CollectibleAnimator> animator;
    if (withAnimator) {
      animator = object->AddComponent<CollectibleAnimator>();
      animator->SetVisualsContainers({visual->GetComponent<Engyn::RectTransform>()});
    }
    Ref<CountingItem> item = object->GetComponent<CountingItem>();
    // Wired before Init, because the starting tries already show on the label, or hide the badge,
    // by the time MakeItem returns.
    item->Wire(animator, label->GetComponent<Engyn::TextLabel>(), holder);
    cell = TileState::Make();
    // The link from tile to item is made here by hand. Disable later has to break it, which the
    // test on freeing the tile relies on.
    cell->SetCollectible(Ref<ICollectible>(item.Get()));
    item->Init(cell, std::make_shared<BaseCollectibleModel>(Kind::BOMB, tries, Engyn::Vector2Int{0, 0}),
               board.get());
    item->Enable();
    return item;
  }
  // Raises the notice directly, so no word has to be on the board. The listeners have run by the
  // time this returns, and the tests assert right after it without stepping a frame.
  void Notice(Result result, bool userWritten = true, const std::string& word = "word") {
    board->Reveal.WordValidationManager()->OnWordValidated().Raise(result, userWritten, word);
  }
  // Reads the child given to the animator as its visuals container, not the item's own transform,
  // since the shrink is played on that child.
  static Engyn::Vector3 Scale(const Ref<CountingItem>& item) {
    return item->GetTransform().Find("Visual")->LocalScale();
  }

  // The cell of the item made last. Each MakeItem replaces it, so a test that needs an earlier
  // item's cell must use or copy it before making the next one.
  Ref<TileState> cell;
};

// Ten results and three flags give 80 cases, each with three starting tries. A try is lost in 27
// of those 240 rounds: nine results, one setting of the flags, three tries.
TEST_F(Framework, OnlyAPlayersWordOffTheItemsTileCostsATryWhileTriesAreSubtracted) {
  struct Case {
    Result result;
    bool userWritten, marked, substract;
  };
  std::vector<Case> cases;
  for (Result r : kAllResults)
    for (bool user : {true, false})
      for (bool marked : {true, false})
        for (bool substract : {true, false}) cases.push_back({r, user, marked, substract});
  for (const Case& c : cases) {
    // 3 goes to 2 and 1 goes to 0. An item that starts at 0 still listens and gets its UpdateTry,
    // but its count stays at 0 instead of falling to -1, which would mean an item without tries.
    for (int32_t tries : {3, 1, 0}) {
      SCOPED_TRACE(testing::Message()
                   << Lanternfold::Utils::EnumUtils<Result>::GetName(c.result) << " user " << c.userWritten
                   << " marked " << c.marked << " substract " << c.substract << " tries " << tries);
      Ref<CountingItem> item = MakeItem(tries);
      item->SubstractTries = c.substract;
      // Must follow MakeItem, which has just put a new cell in place; set earlier, the mark would
      // land on the previous item's tile.
      cell->SetMarkedForReveal(c.marked);
      Notice(c.result, c.userWritten);
      // With 3 tries, a player's Invalid word off the tile leaves 2 and one update. The same word
      // marked for reveal, or one that is TooShort, leaves 3 and none.
      const bool costs = c.result != Result::TooShort && c.userWritten && !c.marked && c.substract;
      EXPECT_EQ(item->RemainingTries(), costs ? std::max(0, tries - 1) : tries);
      // An assert rather than an expect, as the lines below read the first entry.
      ASSERT_EQ(item->Updates.size(), costs ? 1u : 0u);
      if (costs) {
        EXPECT_EQ(item->Updates[0].first, c.result);
        EXPECT_EQ(item->Updates[0].second, std::max(0, tries - 1)) << "the tries are spent before UpdateTry";
        EXPECT_EQ(item->TriesText()->Text(), std::to_string(std::max(0, tries - 1)));
      }
      // Destroyed at once so that it leaves the notice; otherwise each later round would also
      // raise to the items of the rounds before.
      Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&item->GetSceneObject()));
    }
  }
}

TEST_F(Framework, TheTriesSetterHidesTheBadgeAndStopsListeningBelowZeroOnly) {
  Ref<CountingItem> item = MakeItem(2);
  EXPECT_TRUE(item->IsSubscribed());
  EXPECT_EQ(item->TriesText()->Text(), "2");
  // The change alone ends the listening, with no word needed.
  item->SetRemainingTries(-1);
  EXPECT_FALSE(item->IsSubscribed());
  EXPECT_FALSE(item->TriesHolder()->ActiveSelf());
  Notice(Result::Invalid);
  EXPECT_TRUE(item->Updates.empty()) << "a restored -1 hears no more words";
  EXPECT_EQ(item->RemainingTries(), -1);
  item->SetRemainingTries(4);
  EXPECT_TRUE(item->IsSubscribed());
  EXPECT_EQ(item->TriesText()->Text(), "4");
  EXPECT_FALSE(item->TriesHolder()->ActiveSelf()) << "the setter never shows the badge again";
  Notice(Result::Invalid);
  // One word takes 4 to 3, so coming back from -1 has subscribed the item once and not twice.
  EXPECT_EQ(item->RemainingTries(), 3);

  // An item that starts at -1 follows the same rule from Init on: no listening and no badge.
  Ref<CountingItem> untried = MakeItem(-1);
  EXPECT_FALSE(untried->IsSubscribed());
  EXPECT_FALSE(untried->TriesHolder()->ActiveSelf());
}

TEST_F(Framework, AtZeroTriesTheShrinkRunsThenDisablesAndWithoutAnAnimatorDisableIsImmediate) {
  Ref<CountingItem> plain = MakeItem(1);
  // The only try is spent, and with no animator to wait for, Disable has already run when the
  // raise returns.
  Notice(Result::Invalid);
  EXPECT_EQ(plain->Disabled, 1);
  EXPECT_FALSE(plain->GetSceneObject().ActiveSelf());

  // Two tries show both reactions: the first word leaves 1 and plays a tick, the second leaves 0
  // and starts the shrink.
  Ref<CountingItem> shrinking = MakeItem(2, true);
  Notice(Result::InBonus);
  EXPECT_EQ(shrinking->Disabled, 0) << "a tick at 1 try";
  EXPECT_EQ(Scale(shrinking).x, 1.f);
  Notice(Result::InBoardAlready);
  EXPECT_EQ(shrinking->Disabled, 0);
  // Still inside the 0.3 s shrink, so the scale lies between 1 and 0. The next step brings the
  // total to 0.35 s, just past its end.
  Seconds(0.25);
  EXPECT_EQ(shrinking->Disabled, 0);
  EXPECT_GT(Scale(shrinking).x, 0.f);
  EXPECT_LT(Scale(shrinking).x, 1.f);
  Seconds(0.1);
  EXPECT_EQ(shrinking->Disabled, 1) << "0.3 s after the last try";
  EXPECT_EQ(Scale(shrinking).x, 0.f);
  EXPECT_FALSE(shrinking->GetSceneObject().ActiveSelf());
}

TEST_F(Framework, ATickDuringTheShrinkCompletesItAndItsEndActionRuns) {
  Ref<CountingItem> item = MakeItem(1, true);
  Notice(Result::Invalid);
  // A few frames put the shrink under way but not at its end, which the assert below confirms.
  Frames(3);
  ASSERT_EQ(item->Disabled, 0);
  // The tick first brings the running shrink to its end, end action included. If it merely stopped
  // it, the item would stay half shrunk and never be disabled.
  item->Animator()->PlayTick();
  EXPECT_EQ(item->Disabled, 1);
  EXPECT_EQ(Scale(item).x, 0.f);
  EXPECT_FALSE(item->Animator()->Animation());
  Seconds(0.5);
  EXPECT_EQ(item->Disabled, 1) << "completed once";
}

TEST_F(Framework, DisableFreesTheTileAndStopsListeningAndAGoneItemHearsNothing) {
  Ref<CountingItem> item = MakeItem(3);
  // Counted after the item subscribed, so the count must fall by exactly one, whoever else
  // listens.
  const size_t listeners = board->Reveal.WordValidationManager()->OnWordValidated().Count();
  item->Disable();
  EXPECT_FALSE(cell->HasCollectible());
  EXPECT_FALSE(item->IsSubscribed());
  EXPECT_EQ(board->Reveal.WordValidationManager()->OnWordValidated().Count(), listeners - 1);
  Notice(Result::Invalid);
  EXPECT_TRUE(item->Updates.empty());

  // A tile that took another item keeps it.
  Ref<CountingItem> moved = MakeItem(3);
  Ref<CountingItem> other = MakeItem(3);
  // By now this is the tile of the item made second. The first item is then pointed at it, while
  // the tile itself still holds the second.
  Ref<TileState> otherCell = cell;
  moved->SetTile(otherCell);
  // Disable may clear a tile only if that tile holds this very item; clearing it blindly would
  // take away the other one.
  moved->Disable();
  EXPECT_EQ(otherCell->Collectible(), Ref<ICollectible>(other.Get()));

  Ref<CountingItem> destroyed = MakeItem(3);
  const size_t before = board->Reveal.WordValidationManager()->OnWordValidated().Count();
  // Destroyed without Disable, so the destruction itself has to end the listening.
  Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&destroyed->GetSceneObject()));
  EXPECT_EQ(board->Reveal.WordValidationManager()->OnWordValidated().Count(), before - 1);
  Notice(Result::Invalid);
  // The item left on its tile still hears the word, 3 to 2, so the others' leaving did not cut it
  // off.
  EXPECT_EQ(other->RemainingTries(), 2);
}

TEST_F(Framework, AnItemStoppedDuringANoticeIsNotReachedByIt) {
  CountingItem* stopped = nullptr;
  // Listening before the items, so it hears the word first.
  auto stop = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
      [&stopped](Result, bool, const std::string&) {
        // Null until both items exist. Going to -1 here unsubscribes the second item while the
        // raise is still going through its listeners.
        if (stopped) stopped->SetRemainingTries(-1);
      });
  Ref<CountingItem> kept = MakeItem(3);
  Ref<CountingItem> second = MakeItem(3);
  stopped = second.Get();
  Notice(Result::Invalid);
  // The raise carries on past the removed listener, so the first item still pays its try.
  EXPECT_EQ(kept->RemainingTries(), 2);
  EXPECT_TRUE(second->Updates.empty());
  EXPECT_EQ(second->RemainingTries(), -1);
}

// The spawner on templates of its own.
struct Spawning : Framework {
  // The kind is written on the template itself, as the spawner picks a template by the kind of its
  // item.
  Ref<Engyn::SceneObject> Template(Kind kind, const std::string& name) {
    return Engyn::Build(name)
        .Add<Engyn::RectTransform>()
        .Add<CountingItem>([kind](CountingItem& item) { item.KindOf = kind; })
        .Template();
  }
  Ref<Engyn::RectTransform> TileRect() {
    auto rect =
        Engyn::Build("Tile").Add<Engyn::RectTransform>().Spawn()->GetComponent<Engyn::RectTransform>();
    // No two of these pairs are equal, so a value copied into the wrong field would show.
    rect->SetAnchorMin({0.f, 1.f});
    rect->SetAnchorMax({0.2f, 0.9f});
    rect->SetPivot({0.25f, 0.75f});
    rect->SetAnchoredPosition({35.f, -140.f});
    rect->SetSizeDelta({90.f, 110.f});
    return rect;
  }
  // The default of -1 makes an item without tries.
  std::shared_ptr<BaseCollectibleModel> Model(Kind kind, int32_t tries = -1) {
    return std::make_shared<BaseCollectibleModel>(kind, tries, Engyn::Vector2Int{1, 2});
  }
};

TEST_F(Spawning, TheFirstTemplateOfTheKindIsSetUpForTheTileAndKindsWithoutOneGiveNothing) {
  Ref<Engyn::SceneObject> gone = Template(Kind::BOMB, "Gone");
  // A null entry and one destroyed just below come before the bombs, so the search has to step
  // over both without reading a kind from them.
  spawner->SetCollectibleTemplates({Engyn::Ref<Engyn::SceneObject>(), gone, Template(Kind::BAG, "Bag"),
                                    Template(Kind::BOMB, "FirstBomb"), Template(Kind::BOMB, "SecondBomb")});
  Engyn::DestroyImmediate(gone);
  Ref<Engyn::RectTransform> tile = TileRect();
  // The tile as the board shows it: the spawner sizes the item from it.
  auto tileView = tile->GetSceneObject().AddComponent<Tile>();
  board->Tiles.AddTileView(tileView);
  Ref<TileState> cellOfTile = tileView->Cell();
  auto model = Model(Kind::BOMB, 2);
  Ref<ICollectible> item = spawner->SpawnCollectible(model, cellOfTile);
  ASSERT_TRUE(item);
  auto* counting = dynamic_cast<CountingItem*>(item.Get());
  // The name shows both that the first match in list order wins and that a copy was made, not the
  // template itself moved.
  EXPECT_EQ(counting->GetSceneObject().Name(), "FirstBomb(Clone)");
  EXPECT_EQ(&counting->GetTransform().Parent()->GetSceneObject(), &spawner->GetSceneObject());
  EXPECT_EQ(counting->GetTile(), cellOfTile);
  // The very same model object, not an equal copy.
  EXPECT_EQ(counting->Model(), model);
  EXPECT_EQ(counting->BaseBoardController(), board.get());
  EXPECT_EQ(counting->RemainingTries(), 2);
  EXPECT_TRUE(counting->GetSceneObject().ActiveSelf()) << "enabled";
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&counting->GetTransform());
  EXPECT_EQ(rect->Pivot(), tile->Pivot());
  EXPECT_EQ(rect->AnchorMax(), tile->AnchorMax());
  EXPECT_EQ(rect->AnchorMin(), tile->AnchorMin());
  EXPECT_EQ(rect->AnchoredPosition(), tile->AnchoredPosition());
  EXPECT_EQ(rect->OffsetMax(), tile->OffsetMax());
  EXPECT_EQ(rect->OffsetMin(), tile->OffsetMin());

  // None of these kinds is among the templates set above, so each must come back empty.
  for (Kind kind : {Kind::ROCKET, Kind::BLOCKED, Kind::KEY, Kind::LOCK, Kind::NONE, Kind::SQUIRREL}) {
    SCOPED_TRACE(Lanternfold::Utils::EnumUtils<Kind>::GetName(kind));
    EXPECT_FALSE(spawner->SpawnCollectible(Model(kind), Ref<TileState>(cellOfTile.Get())));
  }
  EXPECT_FALSE(spawner->SpawnCollectible(nullptr, Ref<TileState>(cellOfTile.Get())));
  // Only the bomb is there: the spawns that gave nothing left no half-made object under the
  // spawner.
  EXPECT_EQ(spawner->GetTransform().ChildCount(), 1);
}

TEST_F(Spawning, EverySpawnRefreshesTheLayerCamerasFoundOrNot) {
  spawner->SetCollectibleTemplates({Template(Kind::BAG, "Bag")});
  auto view = Engyn::Build("View").Add<Engyn::RectTransform>().Add<Engyn::Canvas>().Spawn();
  auto controller = view->AddComponent<Lanternfold::GUIControl::UIViewController>();
  layers->Add(*controller);
  auto canvas = view->GetComponent<Engyn::Canvas>();
  // Read after the controller joined the layers, so this is the order a refresh restores.
  const int order = canvas->SortingOrder();
  for (Kind kind : {Kind::BAG, Kind::ROCKET}) {
    SCOPED_TRACE(Lanternfold::Utils::EnumUtils<Kind>::GetName(kind));
    // Pushed off by 40 before each spawn, so finding the old order again proves that this spawn
    // did the refresh. ROCKET has no template, and the refresh must happen all the same.
    canvas->SetSortingOrder(order + 40);
    spawner->SpawnCollectible(Model(kind), {});
    EXPECT_EQ(canvas->SortingOrder(), order);
  }
}

TEST_F(Spawning, ClearDestroysEveryItemInactiveOnesIncluded) {
  spawner->SetCollectibleTemplates({Template(Kind::BAG, "Bag")});
  std::vector<Ref<ICollectible>> items;
  for (int i = 0; i < 3; ++i) items.push_back(spawner->SpawnCollectible(Model(Kind::BAG), {}));
  // Disabling leaves the object inactive under the spawner, where a search over active children
  // alone would miss it.
  items[1]->Disable();
  ASSERT_FALSE(items[1]->CollectibleObject()->ActiveSelf());
  spawner->Clear();
  Frames(1);
  // The vector still holds the references; they test false because the objects behind them are
  // destroyed.
  for (const auto& item : items) EXPECT_FALSE(item);
  EXPECT_EQ(spawner->GetTransform().ChildCount(), 0);
}

}  // namespace
