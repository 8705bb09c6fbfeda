// The lives popup, its timer and the play flow, on a real screen stack with the shipped templates:
// with this build's empty manager and with the full manager on a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/installers/LivesSystemInstaller.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/LivesChangeSource.hpp"
#include "game/map/tests/LivesScreenTestSupport.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesTimerWidget.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace ScreenTest;
using Lanternfold::GUIControl::UIStackController;
using Events = std::vector<std::pair<int64_t, std::string>>;

// A board screen as far as it takes lives and replays through the flow.
class FakeBoard : public Engyn::Behaviour {
  ENGYN_TYPE(FakeBoard, (Engyn::Behaviour))
 public:
  // The manager is looked up at the time of the call, so the board follows whichever one the
  // current root holds.
  void FailLevel() { RootServices::TryResolve<ILivesManager>()->SubtractLive(LivesChangeSource::FailLevel); }
  void TryToReplayCurrentLevel() {
    // The popup may stay open longer than the board lives, so the callbacks hold an engine
    // reference that turns false once the board is destroyed. A captured this would be left
    // pointing at a dead object.
    Engyn::Ref<FakeBoard> self(this);
    RootServices::TryResolve<ILivesUIFlowHelper>()->HandleFlowWithLivesPopup(
        [self] {
          if (self) self->ReplayCurrentLevel();
        },
        [self] {
          if (self) self->GoToNodeMap();
        });
  }
  void ReplayCurrentLevel() { ++Replays; }
  void GoToNodeMap() { ++MapReturns; }
  int Replays = 0;
  int MapReturns = 0;
};

using LivesScreenTest = LivesTest::LivesScreenFixture;

TEST_F(LivesScreenTest, WithTheEmptyManagerThePopupShowsFiveLivesAndNoPurchase) {
  Start(false);
  auto popup = Push();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(*popup->LivesIcon()));
  EXPECT_FALSE(Shown(*popup->NoLivesIcon()));
  EXPECT_FALSE(Shown(*popup->BuyLivesButton()));
  EXPECT_EQ(Key(popup->PopupTitle()), "lives_popup_get_lives");
  EXPECT_EQ(Key(popup->LiveCountSubTitle()), "lives_popup_current_have");
  EXPECT_EQ(popup->LivesAmountLabel()->Text(), "5");
  // A missing translation would show the key itself, so the text must differ from it.
  EXPECT_NE(popup->PopupTitle()->Text(), "lives_popup_get_lives") << "an English text, not the key";
  EXPECT_EQ(popup->BuyLiveCostWidget()->CostLabel()->Text(), "1000") << "the price read at game-was-loaded";
}

TEST_F(LivesScreenTest, WithoutLivesThePopupOffersTheRefill) {
  // The second argument is the number of lives at the start, and a third one, where given, is the
  // gold.
  Start(true, 0);
  auto popup = Push();
  EXPECT_FALSE(Shown(*popup->LivesIcon()));
  EXPECT_TRUE(Shown(*popup->NoLivesIcon()));
  EXPECT_TRUE(Shown(*popup->BuyLivesButton()));
  EXPECT_EQ(Key(popup->PopupTitle()), "lives_popup_no_lives");
  EXPECT_EQ(Key(popup->LiveCountSubTitle()), "lives_popup_no_lives");
  EXPECT_EQ(popup->LivesAmountLabel()->Text(), "0");
}

TEST_F(LivesScreenTest, BuyingWithEnoughGoldFillsTheLivesAndThePopupFollows) {
  Start(true, 0, 1500);
  auto popup = Push();
  // The refill costs 1000, so 1500 gold leaves 500, and the lives go from 0 to 5. Both changes are
  // tracked, each with its own source.
  Tap(*popup, "Panel/Buy");
  EXPECT_EQ(world.Lives(), 5);
  EXPECT_EQ(world.player->Resources().Get("gold"), 500);
  EXPECT_EQ(world.LivesEvents(), (Events{{5, "gold_purchase"}}));
  EXPECT_EQ(GoldEvents(), (Events{{-1000, "lives_popup"}}));
  EXPECT_EQ(Played("btn_close"), 1);
  // The popup was not opened again: it has to listen for lives updates and redraw itself.
  EXPECT_TRUE(Shown(*popup->LivesIcon())) << "refreshed by the lives update";
  EXPECT_EQ(popup->LivesAmountLabel()->Text(), "5");
  EXPECT_EQ(Key(popup->PopupTitle()), "lives_popup_get_lives");
}

// The refill's price pays once however it is tapped; a life lost afterwards offers it again.
TEST_F(LivesScreenTest, RepeatedTapsOnTheRefillsPricePayOnce) {
  struct Case {
    const char* taps;
    int presses;         // on the price itself, after the button's tap
    bool lateAfterLoss;  // one more once a life is lost again
  };
  // A double tap is the button's tap and one more press on the price, a triple tap adds two; the
  // late case first taps just once.
  const Case cases[] = {{"double", 1, false}, {"triple", 2, false}, {"late, after a life lost", 0, true}};
  Start(true, 0, 2500);
  auto manager = Lanternfold::Dependency::Services::Resolve<ILivesManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    world.player->Resources().Set("lives", 0);
    // Enough for two refills, so a second payment would really go through and show as 500 instead
    // of 1500. The cases share one player, so lives, gold and tracked events are reset for each.
    world.player->Resources().Set("gold", 2500);
    world.tracked.clear();
    auto popup = Push();
    Tap(*popup, "Panel/Buy");
    // Calls the price widget's handler directly, with no frame in between, so nothing that happens
    // only on a later frame can stop the repeat.
    for (int i = 0; i < c.presses; ++i) popup->BuyLiveCostWidget()->OnButtonPressed();
    host.StepFrames(5);
    EXPECT_EQ(world.Lives(), 5);
    EXPECT_EQ(world.player->Resources().Get("gold"), 1500) << "one refill paid";
    if (c.lateAfterLoss) {
      popup->BuyLiveCostWidget()->OnButtonPressed();
      EXPECT_EQ(world.player->Resources().Get("gold"), 1500) << "the lives are full";
      // Leaves four lives, so the refill is on offer again. The first press pays 1000 and fills
      // them, and the second finds them full.
      manager->SubtractLive(LivesChangeSource::FailLevel);
      popup->BuyLiveCostWidget()->OnButtonPressed();
      popup->BuyLiveCostWidget()->OnButtonPressed();
      EXPECT_EQ(world.player->Resources().Get("gold"), 500) << "a new purchase, paid once";
      EXPECT_EQ(world.Lives(), 5);
    }
    EXPECT_EQ(GoldEvents().size(), c.lateAfterLoss ? 2u : 1u);
    // Removes the popup at once, so the next case starts with a new one and with no press
    // remembered from this one.
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(LivesScreenTest, TheCloseActionRunsAfterACloseButtonCloseOnly) {
  Start(true, 3);
  int closes = 0;
  // The back key closes a popup only above another screen.
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *stack, ConfirmationPopupController::LoadTemplate(), nullptr, false);
  Settle();
  auto popup = Push([&] { ++closes; });
  // The back key also closes the popup, but it must not count as a press on the close button.
  stack->OnSpecialButtonClickedEvent();
  // The reference turns false when the popup is destroyed, so this waits for its real end, for at
  // most 120 frames.
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_EQ(closes, 0) << "the back key";

  popup = Push([&] { ++closes; });
  Tap(*popup, "Panel/Close");
  EXPECT_EQ(closes, 0) << "not before it has disappeared";
  EXPECT_TRUE(host.StepUntil([&] { return closes == 1; }, 120));
  // Further frames, to catch an action that would run a second time.
  host.StepFrames(30);
  EXPECT_EQ(closes, 1);
}

TEST_F(LivesScreenTest, WithTheEmptyManagerTheFlowPlaysOnTheNextFrame) {
  Start(false);
  Flow();
  // The play action is put off by a frame even when no popup is needed, so the caller can finish
  // its own work before the action runs.
  EXPECT_EQ(played, 0) << "never inside the call";
  host.Step();
  EXPECT_EQ(played, 1);
  host.StepFrames(5);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(notPlayed, 0);
  EXPECT_EQ(stack->Count(), 0);
}

TEST_F(LivesScreenTest, WithoutLivesABuyAndACloseRunThePlayActionOnceThePopupHasGone) {
  Start(true, 0);
  Flow();
  Settle();
  auto popup = Top();
  ASSERT_TRUE(popup) << "the lives popup opened";
  // Buying neither closes the popup nor plays. The flow decides once the popup has gone, and with
  // five lives by then it plays.
  Tap(*popup, "Panel/Buy");
  EXPECT_EQ(world.Lives(), 5);
  EXPECT_EQ(played, 0);
  Tap(*popup, "Panel/Close");
  EXPECT_TRUE(host.StepUntil([&] { return played == 1; }, 120));
  EXPECT_FALSE(stack->IsTop<LivesPopupController>());
  host.StepFrames(10);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(notPlayed, 0);
}

TEST_F(LivesScreenTest, WithoutLivesACloseWithoutBuyingRunsTheOtherAction) {
  Start(true, 0);
  Flow();
  Settle();
  ASSERT_TRUE(Top());
  // The lives are still at zero when the popup goes, so the flow takes the second callback and
  // never the first.
  Tap(*Top(), "Panel/Close");
  EXPECT_TRUE(host.StepUntil([&] { return notPlayed == 1; }, 120));
  host.StepFrames(10);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(notPlayed, 1);
}

TEST_F(LivesScreenTest, WithoutThePopupsTemplateTheFlowReportsItAndRunsTheOtherAction) {
  Start(true, 0);
  // A helper added in code has none of the fields a template would fill in, so it has no popup to
  // open.
  auto bare = Engyn::SceneObject::Create("Bare")->AddComponent<LivesUIFlowHelper>();
  // Created after Start, so it holds only what the flow logs; comparing the whole list also proves
  // that the error is reported once.
  ModelTest::ScopedLogCapture log;
  bare->HandleFlowWithLivesPopup([this] { ++played; }, [this] { ++notPlayed; });
  EXPECT_EQ(log.log->Errors, (std::vector<std::string>{LivesUIFlowHelper::PopupNotShownText}));
  EXPECT_EQ(notPlayed, 0);
  // The error is logged inside the call, but the callback still waits for the next frame, as in
  // the normal flow.
  host.Step();
  EXPECT_EQ(notPlayed, 1);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(stack->Count(), 0);
}

TEST_F(LivesScreenTest, ABoardsReplayGoesThroughTheFlow) {
  Start(true, 1);
  auto board = Engyn::SceneObject::Create("Board")->AddComponent<FakeBoard>();
  // Uses up the only life, so the replay below has to go through the popup.
  board->FailLevel();
  EXPECT_EQ(world.Lives(), 0);
  EXPECT_EQ(world.LivesEvents(), (Events{{-1, "fail_level"}}));
  board->TryToReplayCurrentLevel();
  Settle();
  ASSERT_TRUE(Top());
  Tap(*Top(), "Panel/Buy");
  Tap(*Top(), "Panel/Close");
  EXPECT_TRUE(host.StepUntil([&] { return board->Replays == 1; }, 120));
  EXPECT_EQ(board->MapReturns, 0);

  // A board gone while the popup was open gets no call.
  Lanternfold::Dependency::Services::Resolve<ILivesManager>()->SubtractLives(5, LivesChangeSource::FailLevel);
  // The five bought lives have just been taken away again, so the flow opens a second popup.
  board->TryToReplayCurrentLevel();
  Settle();
  ASSERT_TRUE(Top());
  Engyn::Destroy(&board->GetSceneObject());
  // Lets the destruction take effect while the popup is still open.
  host.Step();
  // Closing without a purchase would send the board to the map. The callback's check finds the
  // board gone and does nothing, and the popup still closes normally.
  Tap(*Top(), "Panel/Close");
  host.StepFrames(30);
  EXPECT_EQ(stack->Count(), 0);
}

}  // namespace

namespace {

using LivesScreenTest = LivesTest::LivesScreenFixture;

TEST_F(LivesScreenTest, WithoutEnoughGoldTheStoreOpensFromThePopup) {
  // One gold short of the price of 1000, the closest case that must not buy.
  Start(true, 0, 999);
  auto popup = Push();
  Tap(*popup, "Panel/Buy");
  Settle();
  ASSERT_TRUE(stack->IsTop<StorePopupController>());
  auto store = Engyn::RefCast<StorePopupController>(stack->Top()->Controller);
  ASSERT_NE(store->OpeningSource(), nullptr);
  EXPECT_EQ(*store->OpeningSource(), StorePopupController::ShopOpeningSource::LIVES_POPUP);
  EXPECT_EQ(world.Lives(), 0);
  EXPECT_EQ(world.player->Resources().Get("gold"), 999);
  // A refused purchase must leave no trace: no lives or gold event is tracked when the store opens
  // instead.
  EXPECT_TRUE(world.tracked.empty());
}

TEST_F(LivesScreenTest, FullLivesBuyNothing) {
  Start(true, 5, 5000);
  auto popup = Push();
  // Calls the handler directly, since a popup with full lives does not offer the button to tap.
  // The purchase must refuse by itself and must not open the store either.
  popup->OnBuyButtonPressed();
  EXPECT_EQ(world.player->Resources().Get("gold"), 5000);
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(LivesScreenTest, TheTimerShowsFullOrCountsDownToTheNextLife) {
  Start(true, 5);
  auto popup = Push();
  auto timer = popup->GetSceneObject()
                   .GetTransform()
                   .Find("Panel/Timer")
                   ->GetSceneObject()
                   .GetComponent<LivesTimerWidget>();
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->TimeLeftText()->Text(), "Full");
  // With full lives there is no next life to wait for, so the counter has to stand still.
  EXPECT_FALSE(timer->Counter()->IsCounting());

  auto manager = Lanternfold::Dependency::Services::Resolve<ILivesManager>();
  manager->SubtractLive(LivesChangeSource::FailLevel);
  // No frame has run since the loss, so the timer must react to the lives update itself.
  EXPECT_TRUE(timer->Counter()->IsCounting());
  EXPECT_EQ(timer->Counter()->EndTimestamp(), static_cast<double>(lives->NextRefillTimestamp()));
  // A life takes 1800 seconds, half an hour, and none of it has passed yet.
  EXPECT_EQ(timer->TimeLeftText()->Text(), DateUtils::GetLocalizedTime(1800, false));
  world.Advance(600);
  // The clock jumps by 600 seconds, but the label changes only when frames run; then 1800 - 600 =
  // 1200 seconds are left.
  host.StepFrames(70);
  EXPECT_EQ(timer->TimeLeftText()->Text(), DateUtils::GetLocalizedTime(1200, false));

  // Filling the lives in the middle of a countdown must stop it at once and bring back the full
  // text, without waiting for a frame.
  manager->FillLives(LivesChangeSource::GoldPurchase);
  EXPECT_FALSE(timer->Counter()->IsCounting());
  EXPECT_EQ(timer->TimeLeftText()->Text(), "Full");
}

}  // namespace
