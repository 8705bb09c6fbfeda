// The sticker list on the calendar's test screen: each item's state from the next sticker and the
// stars, the unlock through the popup, and where the list scrolls at start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/StickersScrollList.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/StickersModelCollection.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarStickersController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace DailyTest;
using Lanternfold::GUIControl::UIStackController;
using State = StickerController::State;
using Type = QPResourcesUtils::ResourceType;

// Each test opens the list for a given next sticker and number of stars, then reads the items'
// views. Open may be called again in one test, once the screen it made before has been destroyed.
struct Stickers : ScreenTest::ScreenFixture {
  DailyWorld world;
  StickersModelCollection stickers{*Json(R"({"stickers_v2": {"stickers": [
      {"id": "fern", "cost": 5, "reward": {"gold": 10}, "texture": "fern"},
      {"id": "moth", "cost": 10, "reward": {"gold": 20}, "texture": "moth"},
      {"id": "snail", "cost": 20, "reward": {"hint_power_up": 1}, "texture": "snail"}]}})")};
  Engyn::Ref<Engyn::SceneObject> screen;
  Engyn::Ref<StickersScrollList> list;
  bool started = false;

  // The screen for a player whose next sticker is `next`, owning `stars`.
  void Open(int32_t next, int64_t stars) {
    if (!started) Begin();
    // Only the last unlocked index is stored, so a next sticker of 0 is written as -1: nothing
    // unlocked yet.
    world.player->Stickers.SetLastStickerUnlocked(next - 1);
    QPResourcesUtils::SetResource(*world.player, Type::STAR, stars);
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/CalendarTestScreen.tpl.json";
    screen = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    list = screen->GetComponentInChildren<StickersScrollList>(true);
    // The list gets its stickers and its player before the frames that build its items.
    list->Parameters().Init(stickers, *world.player);
    host.StepFrames(2);
  }
  // Runs once for a test, since the root is started a single time while screens come and go. The
  // model and the bindings have to be in place before StartRoot.
  void Begin() {
    started = true;
    world.Model();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      // The stack is looked up when someone asks for the controller. The pointer shares ownership
      // with the stack's owner object but points at the controller itself, so holding it keeps the
      // owner alive.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  // An item without a holder or a view is given as -1, so it shows as a difference in the
  // comparison instead of a null read.
  std::vector<State> States() const {
    std::vector<State> out;
    for (int i = 0; i < 3; ++i) {
      auto* holder = list->HolderOfItem(i);
      out.push_back(holder && holder->View() ? holder->View()->GetState() : static_cast<State>(-1));
    }
    return out;
  }
  // Unchecked: the item must have a holder and a view, which a passed comparison of States() has
  // shown.
  StickerController& Item(int index) const { return *list->HolderOfItem(index)->View(); }
  int Popups() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (Engyn::RefCast<StickerPopup>(node->Controller)) ++n;
    return n;
  }
};

TEST_F(Stickers, EachItemsStateFollowsTheNextStickerAndTheStars) {
  struct Case {
    int32_t next;
    int64_t stars;
    std::vector<State> states;
    int scrolledTo;
  };
  // Only the next sticker can be Ready. With next 1 and 25 stars the snail's 20 is reached, yet it
  // stays Locked because the moth comes first; with next 2 and 12 stars the snail is next, but 12
  // is below 20. The list scrolls to the next sticker's index, held at 2 when next is 3, past the
  // last item.
  const Case cases[] = {
      {0, 3, {State::Locked, State::Locked, State::Locked}, 0},
      {0, 5, {State::Ready, State::Locked, State::Locked}, 0},
      {1, 25, {State::Unlocked, State::Ready, State::Locked}, 1},
      {2, 12, {State::Unlocked, State::Unlocked, State::Locked}, 2},
      {3, 0, {State::Unlocked, State::Unlocked, State::Unlocked}, 2},  // all unlocked: the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.next) + " next, " + std::to_string(c.stars) + " stars");
    Open(c.next, c.stars);
    ASSERT_TRUE(list);
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(list->ScrolledTo(), c.scrolledTo);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const StickerController& item = Item(i);
      const bool ready = c.states[static_cast<size_t>(i)] == State::Ready;
      EXPECT_EQ(item.FxContainer()->ActiveSelf(), ready);
      EXPECT_EQ(static_cast<bool>(item.ReadyAnimation()), ready) << "the shake";
      // The lock is shown on a Ready item too; it goes only with the unlock.
      EXPECT_EQ(item.Lock()->ActiveSelf(), c.states[static_cast<size_t>(i)] != State::Unlocked);
    }
    if (c.states[0] == State::Ready) {
      EXPECT_TRUE(Item(0).ReadyAnimation()->IsActive());
      EXPECT_EQ(Item(0).ReadyAnimation()->Id(), Engyn::tween::TweenId(std::string("StickerReadyToClaim")));
    }
    EXPECT_EQ(Item(0).NameLabel()->Text(), "curiosity_fern_title");
    screen->GetComponentInChildren<CalendarStickersController>(true)->SetTitle();
    EXPECT_EQ(screen->GetComponentInChildren<CalendarStickersController>(true)->Title()->Text(),
              "Curiosities");
    // Each case opens a new screen, so the old one is destroyed and a frame run before the next
    // Open.
    Engyn::Destroy(screen.Get());
    host.Step();
  }
}

TEST_F(Stickers, AReadyStickerOpenedTwiceUnlocksAndRewardsOnce) {
  // 7 stars reach the fern's 5 but not the moth's 10, so one item is Ready before the unlock and
  // none after it.
  Open(0, 7);
  const int64_t gold = world.player->Resources().Get("gold");
  Item(0).OnStickerClicked();
  Settle();
  ASSERT_EQ(Popups(), 1);
  // The unlock and the reward come with opening the popup, before anything is closed. A cost is a
  // threshold and not a price, so the 7 stars stay.
  EXPECT_EQ(world.player->Stickers.NextStickerToUnlock(), 1);
  EXPECT_EQ(world.player->Resources().Get("gold"), gold + 10);
  EXPECT_EQ(world.player->Resources().Get(QPResourcesUtils::ResourceTypeToName(Type::STAR)), 7)
      << "the stars are kept";
  // Opened again from the list before its refresh.
  ASSERT_EQ(Item(0).GetState(), State::Ready);
  Item(0).OnStickerClicked();
  Settle();
  EXPECT_EQ(world.player->Stickers.NextStickerToUnlock(), 1);
  EXPECT_EQ(world.player->Resources().Get("gold"), gold + 10);

  // Closing the first popup refreshes the list: the sticker shows unlocked.
  auto popup = Engyn::RefCast<StickerPopup>(stack->Stack()[0]->Controller);
  // Index 0 is the popup opened first and Top() the second. Only the one that did the unlock shows
  // claimed rewards.
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->ShowsClaimedRewards());
  auto second = Engyn::RefCast<StickerPopup>(stack->Top()->Controller);
  EXPECT_FALSE(second->ShowsClaimedRewards());
  popup->OnClose();
  Settle();
  EXPECT_EQ(Item(0).GetState(), State::Unlocked);
  EXPECT_EQ(Item(1).GetState(), State::Locked) << "7 stars do not reach 10";
}

TEST_F(Stickers, ALockedStickerShowsItsCostAndClosesWithoutAReward) {
  Open(1, 3);
  const int64_t gold = world.player->Resources().Get("gold");
  Item(1).OnStickerClicked();
  Settle();
  ASSERT_EQ(Popups(), 1);
  auto popup = Engyn::RefCast<StickerPopup>(stack->Top()->Controller);
  EXPECT_TRUE(popup->LockedContainer()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(popup->UnlockedContainer()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->UnlockText()->Text(), "Reach 10 stars to unlock");
  EXPECT_EQ(popup->PlaceName()->Text(), "CURIOSITY_MOTH_TITLE") << "no text for the test sticker: its key";
  popup->OnClose();
  Settle();
  EXPECT_EQ(Popups(), 0);
  EXPECT_EQ(world.player->Resources().Get("gold"), gold);
  EXPECT_EQ(world.player->Stickers.NextStickerToUnlock(), 1);
  // An unlocked one tells its story.
  Item(0).OnStickerClicked();
  Settle();
  auto story = Engyn::RefCast<StickerPopup>(stack->Top()->Controller);
  EXPECT_TRUE(story->UnlockedContainer()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(story->CuriosityText()->Text(), "curiosity_fern");
}

}  // namespace
