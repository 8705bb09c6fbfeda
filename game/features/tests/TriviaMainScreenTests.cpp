// The trivia main screen over a real stack and the shipped template: its states, the claim after
// a run, the wheel's spins, the schedule's end, the map icon and a golden run of the trivia events,
// with a scripted wheel manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/gui/StackNode.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/features/tests/TriviaTestSupport.hpp"
#include "game/features/ui/FeatureMilestonesBarController.hpp"
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/TriviaMainScreenController.hpp"
#include "game/installers/TriviaFeatureInstaller.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/SpinningWheelEntry.hpp"
#include "game/store/SpinningWheelTheme.hpp"
#include "game/store/ui/SpinningWheelController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Lanternfold;
using State = TriviaScreenState;

namespace {

constexpr int64_t kStart = TriviaTest::TriviaRoot::kStart;
constexpr int64_t kEnd = 1768219200;  // the fixture schedule's end
constexpr const char* kTicket = "trivia_ticket";

// Draws a fixed reward; a grant gives it and takes one ticket of the theme, as the real one does.
class ScriptedWheel : public Engyn::Object, public ISpinningWheelManager {
 public:
  explicit ScriptedWheel(std::shared_ptr<PlayerModel> player) : _player(std::move(player)) {}
  // Spinning needs at least one unit of the theme's own cost resource, so the daily "ticket" does
  // not pay for the trivia wheel.
  bool CanSpin(const SpinningWheelTheme& theme) override {
    return _player->Resources().Get(theme.Cost()) > 0;
  }
  bool CanWatchAd() override { return false; }
  SpinningWheelThemePtr ActiveTheme() override { return {}; }
  ResourceType ActiveTicket() override { return ResourceType::TRIVIA_SPINNING_WHEEL_TICKET; }
  Engyn::Event<const SpinningWheelList&>& RewardsUpdated() override { return _updated; }
  Engyn::Event<const SpinningWheelEntryPtr&>& DrawCompleted() override { return _drawn; }
  // Notes the theme and raises the update with an empty list: listeners hear that the rewards
  // changed without getting any entries.
  void GenerateNewRewards(const SpinningWheelTheme& theme, int32_t) override {
    Composed.push_back(theme.Id());
    _updated.Raise(SpinningWheelList());
  }
  SpinningWheelEntryPtr NextReward() override { return Entry; }
  // Raises the result before returning, so a draw is complete within the call that asked for it
  // and needs no frames.
  void GetRandomRewardFromThePool() override { _drawn.Raise(Entry); }
  // With the trivia theme and the default entry, one grant adds 25 gold and takes 1 trivia_ticket.
  // The cost's name is recorded so a test can see which resource paid.
  void GiveReward(const SpinningWheelTheme& theme, const SpinningWheelEntryPtr& reward) override {
    Granted.push_back(theme.Cost());
    _player->Resources().Add(reward->BaseReward());
    _player->Resources().Add(theme.Cost(), -1);
  }

  SpinningWheelEntryPtr Entry =
      std::make_shared<SpinningWheelEntry>(ResourcePool{{"gold", 25}}, ResourcePool{}, 1.0, 1.0, false);
  std::vector<int32_t> Composed;
  std::vector<std::string> Granted;

 private:
  std::shared_ptr<PlayerModel> _player;
  Engyn::Event<const SpinningWheelList&> _updated;
  Engyn::Event<const SpinningWheelEntryPtr&> _drawn;
};

class CountingReminder : public Engyn::Object, public IAdsReminderManager {
 public:
  // Only counts: the callback is not called and the empty reference says that no reminder
  // appeared.
  Engyn::Ref<Engyn::SceneObject> TryShowAdsReminder(std::function<void()>) override {
    ++Shown;
    return {};
  }
  int Shown = 0;
};

// The trivia wheel theme (id 4, as the fixture row names) beside the daily one.
constexpr const char* kWheelConfig = R"({"spinning_wheel": {"themes": [
  {"id": 0, "cost": "ticket", "rewards": "daily"}, {"id": 4, "cost": "trivia_ticket", "rewards": "trivia"}],
  "daily": [{"reward": {"gold": 5}, "weight": 1, "appear_weight": 1}],
  "trivia": [{"reward": {"gold": 25}, "weight": 1, "appear_weight": 1}], "config": []}})";

// The order of the members matters: the clock comes first, so the objects built after it see the
// fixed time, and playerModel comes before the wheel, whose initialiser takes it.
struct TriviaScreen : ScreenTest::ScreenFixture {
  FeatureTest::ScopedClock clock{kStart + 3600};
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<FeatureTest::SpyPlayerData> playerData = std::make_shared<FeatureTest::SpyPlayerData>();
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<GameModel> gameModel = std::make_shared<GameModel>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<FeatureUiTest::RecordingTracker> economy =
      std::make_shared<FeatureUiTest::RecordingTracker>();
  std::shared_ptr<ScriptedWheel> wheel = std::make_shared<ScriptedWheel>(playerModel);
  std::shared_ptr<CountingReminder> reminder = std::make_shared<CountingReminder>();
  std::shared_ptr<TriviaFeatureInstaller> installer = std::make_shared<TriviaFeatureInstaller>();

  TriviaScreen() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* sound : {"btn_close", "btn_main", "sfx_region_unlocked"})
      library->sounds.push_back({sound, {}, "ui", false});
    audio->SetLibrary(library);
    PlayerInitData data;
    data.CampaignLanguage = "en";
    playerModel->Init(std::move(data));
    // The level is kept in two places, the player model and the fake player data, and both are set
    // to 5 so that they agree.
    playerModel->SetHighestLevelNotCompleted(5);
    playerData->HighestLevel = 5;
    gameModel->Parse(Attributes::JsonAttrParser().ParseString(kWheelConfig));
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<AssetBundlesClient::AssetBundleManagerInstaller>());
    // The callback runs inside StartRoot, so the fakes, the player and the parsed wheel
    // configuration are ready by then.
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<AppEvents::IAppEvents>().ToInstance(events);
      c.Bind<Base::IPlayerData>().ToInstance(playerData);
      c.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FeatureTest::FakeAppInfo>());
      c.Bind<PlayerModel>().ToInstance(playerModel);
      // Resolves to the same PlayerModel that the scripted wheel holds, so rewards from milestones
      // and from the wheel add up in one place, the one Gold() and Tickets() read.
      c.Bind<IPlayerResources>().ToLookup<PlayerModel>();
      c.Bind<GameModel>().ToInstance(gameModel);
      c.Bind<IEconomyTracker>().ToInstance(economy);
      c.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
      c.Bind<ISpinningWheelManager>().ToInstance(wheel);
      c.Bind<IAdsReminderManager>().ToInstance(reminder);
      // The real trivia installer goes on top of the fakes, so the tests run the feature's own
      // wiring.
      installer->InstallBindings(c);
    };
    StartRoot();
    // Messages from building the root are dropped, so Errors() reports only what a test causes.
    host.Log().Clear();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Dependency::Services::Find<T>();  // the test reads the root it started
  }
  std::shared_ptr<TriviaBucketManager> Buckets() { return Get<TriviaBucketManager>(); }
  FeatureScheduleManager<TriviaFeature>& Schedule() { return *Get<FeatureScheduleManager<TriviaFeature>>(); }
  // Null until a schedule has started, so tests that count milestones need Configure with the
  // load.
  FeatureMilestonesManager* Milestones() { return Buckets()->FeatureMilestonesManager().get(); }

  // The fixture's table, with `edit` applied to its text, handed over; then the load when `load`.
  void Configure(bool load = true, const std::function<void(std::string&)>& edit = {}) {
    std::string text = TriviaTest::FixtureText();
    // The edit works on the text before it is parsed, so it can change any part of the fixture.
    if (edit) edit(text);
    Get<TriviaFeature>()->InitWithConfig(*FeatureTest::Table(text));
    // The feature and the bucket manager each take the player on their own, and both have it
    // before the load signal.
    Get<TriviaFeature>()->SetPlayer(playerModel);
    Buckets()->SetPlayer(playerModel);
    // The result is thrown away: the call is there to create the icon before the load is
    // signalled, so it is in place to hear it.
    Get<IFeatureIconComponent>();
    // Stopping here leaves the feature configured but without a started schedule, the state in
    // which Milestones() is null.
    if (!load) return;
    events->TriggerGameWasLoaded();
    Schedule().Update();
  }
  // Milestone 1 (goal 1) with a big picture.
  static void BigIconOnTheFirst(std::string& text) {
    // The trailing comma keeps the search from matching a goal such as 10. The fixture has to
    // contain this exact spelling: replace throws std::out_of_range when find comes back
    // empty-handed.
    const std::string first = R"("goal": 1,)";
    text.replace(
        text.find(first), first.size(),
        R"("goal": 1, "icon_big": {"texture": "trivia_tutorial_3", "rect": [0, 0, 420, 420], "rotation": [0, 0, 0]},)");
  }
  Engyn::Ref<TriviaMainScreenController> Open() {
    // Goes through the instantiator interface rather than creating the screen itself, so the
    // feature's own way of opening it is what gets tested.
    auto screen = Engyn::RefCast<TriviaMainScreenController>(
        Get<IFeaturePopupInstantiator<TriviaFeature>>()->OpenMainPopup("map_icon"));
    Settle();
    // A template that does not load names its fault in the log.
    if (!screen)
      for (const auto& e : host.Log().Messages(Engyn::LogType::Exception)) ADD_FAILURE() << e;
    return screen;
  }
  Engyn::Ref<RewardInstantPopupController> RewardPopup() {
    auto top = stack->Top();
    return top ? Engyn::RefCast<RewardInstantPopupController>(top->Controller)
               : Engyn::Ref<RewardInstantPopupController>();
  }
  // Steps until the reward popup is on top, then lets it close by a tap.
  bool TakeReward() {
    // Gives up with false after 600 steps without a popup. The first Settle lets the popup finish
    // opening before it is closed; the second leaves the screen at rest for the checks that
    // follow.
    if (!host.StepUntil([&] { return static_cast<bool>(RewardPopup()); }, 600)) return false;
    Settle();
    RewardPopup()->Close();
    return host.StepUntil([&] { return !RewardPopup(); }, 600) && Settle();
  }
  int64_t Gold() { return playerModel->Resources().Get("gold"); }
  int64_t Tickets() { return playerModel->Resources().Get(kTicket); }
  std::vector<std::string> Tracked(const std::string& prefix) {
    std::vector<std::string> names;
    // Searching backwards from position 0 can match only at the very start, so "trivia.wheel"
    // finds "trivia.wheel_spin" but no name that merely contains it.
    for (const auto& e : tracker->Events)
      if (e.Name.rfind(prefix, 0) == 0) names.push_back(e.Name);
    return names;
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
};

// Accepts null as not shown, and counts a component under an inactive parent as hidden even if its
// own object is active.
bool Shown(const Engyn::Component* c) {
  return c && c->GetSceneObject().ActiveInHierarchy();
}

}  // namespace

TEST_F(TriviaScreen, ThePreviewClaimsNothingAndShowsItsLayoutWithTheWheelUnlocked) {
  // Half an hour before the start, set before Configure so that the first update already finds the
  // preview.
  clock.Set(kStart - 1800);
  Configure();
  ASSERT_TRUE(Schedule().IsScheduleInPreview());
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->CurrentState(), State::Preview);
  EXPECT_FALSE(screen->View()._spinningWheelController->IsLocked());
  // The refusal must also leave the buttons usable, since no reward popup will follow to enable
  // them again.
  EXPECT_FALSE(screen->TryClaimCurrentMilestone());
  EXPECT_TRUE(screen->ButtonsEnabled());
  // Goes through all the layouts, so one left active from another state fails as well as a missing
  // preview layout.
  for (const auto& layout : screen->View()._stateTimelines)
    EXPECT_EQ(Shown(layout.Director.Get()), layout.State == State::Preview);
  EXPECT_TRUE(Tracked("trivia.milestone").empty());
  EXPECT_EQ(wheel->Composed, std::vector<int32_t>{4}) << "the event's theme, composed once";
}

TEST_F(TriviaScreen, AClaimAfterARunHoldsTheButtonsUntilItsRewardPopupCloses) {
  Configure(true, BigIconOnTheFirst);
  ASSERT_TRUE(Schedule().IsScheduleRunning());
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->CurrentState(), State::NoSpin);
  ASSERT_TRUE(Shown(screen->View()._bigIconAsset.Get())) << "the next milestone's big reward";
  EXPECT_FALSE(Shown(screen->View()._spinningWheelController.Get()));
  EXPECT_TRUE(Shown(screen->View()._featureMilestonesBarController.Get()));
  EXPECT_TRUE(screen->ButtonsEnabled());

  // Back from a run that reached both milestones at once: one claim per call.
  Milestones()->IncreaseMilestoneCount();
  Milestones()->IncreaseMilestoneCount();
  Milestones()->IncreaseMilestoneCount();
  const int64_t gold = Gold();
  // Calls the exit handler directly, which stands for the return from a board without playing one.
  screen->OnExitBoard();
  EXPECT_FALSE(screen->ButtonsEnabled());
  EXPECT_EQ(Tracked("trivia.milestone"), std::vector<std::string>{"trivia.milestone_claimed"});
  // The 10 gold is credited with the claim, before its popup exists. The popup only presents it,
  // which is why the amount is unchanged after TakeReward.
  EXPECT_EQ(Gold(), gold + 10);
  host.StepFrames(10);
  EXPECT_FALSE(RewardPopup()) << "the bar waits half a second first";
  ASSERT_TRUE(TakeReward());
  EXPECT_TRUE(screen->ButtonsEnabled());
  EXPECT_EQ(Milestones()->MilestoneStorageData().MilestoneGoalClaimed, 1) << "the second waits";
  EXPECT_EQ(Gold(), gold + 10);

  // The second claim needs another call. It brings 30 more, 40 in total, and with nothing left to
  // claim the state becomes Completed.
  screen->OnExitBoard();
  ASSERT_TRUE(TakeReward());
  EXPECT_EQ(Gold(), gold + 40);
  EXPECT_EQ(Tracked("trivia.milestone").size(), 2u);
  EXPECT_EQ(screen->CurrentState(), State::Completed);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TriviaScreen, AScreenClosedDuringTheClaimsWaitResumesNothing) {
  Configure();
  // The milestone is already pending when the screen opens, so opening alone triggers the claim.
  Milestones()->IncreaseMilestoneCount();
  auto screen = Open();  // the claim starts at set-up
  ASSERT_TRUE(screen);
  EXPECT_EQ(Tracked("trivia.milestone").size(), 1u);
  screen->Close();
  // Runs well past the half second the claim waits. The waiting part must notice that its screen
  // is gone instead of showing the popup or touching destroyed objects.
  host.StepFrames(200);
  EXPECT_FALSE(screen) << "destroyed";
  EXPECT_FALSE(RewardPopup());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TriviaScreen, TwoTicketsGiveTwoSpinsEachGrantingTheDrawnRewardForOneTicket) {
  Configure();
  // Added before the screen opens, since the first state is chosen while it is being set up.
  playerModel->Resources().Add(kTicket, 2);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->CurrentState(), State::Spin);
  // The wheel unlocks first, then the spin button shows and the buttons work.
  ASSERT_TRUE(host.StepUntil([&] { return screen->ButtonsEnabled(); }, 300));
  EXPECT_FALSE(screen->View()._spinningWheelController->IsLocked());
  ASSERT_TRUE(Shown(screen->View()._spinButton.Get()));

  const int64_t gold = Gold();
  // The scripted wheel draws and grants at once, so the ticket is already gone when Invoke
  // returns, with no frame stepped in between. The button hides in the same call, which prevents a
  // second click during the spin.
  screen->View()._spinButton->OnClick().Invoke();
  EXPECT_FALSE(Shown(screen->View()._spinButton.Get()));
  EXPECT_EQ(Tickets(), 1);
  ASSERT_TRUE(TakeReward());
  EXPECT_EQ(Gold(), gold + 25);
  // One ticket is left, so the screen has to return to the spin state by itself; the next click
  // relies on the button shown here.
  EXPECT_EQ(screen->CurrentState(), State::Spin);
  EXPECT_TRUE(Shown(screen->View()._spinButton.Get()));
  EXPECT_TRUE(screen->ButtonsEnabled());

  screen->View()._spinButton->OnClick().Invoke();
  ASSERT_TRUE(TakeReward());
  // Two grants of 25. With the last ticket spent, the screen falls back to NoSpin.
  EXPECT_EQ(Gold(), gold + 50);
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(screen->CurrentState(), State::NoSpin);
  EXPECT_EQ(wheel->Granted, (std::vector<std::string>{kTicket, kTicket}));
  EXPECT_EQ(Tracked("trivia.wheel"), (std::vector<std::string>{"trivia.wheel_spin", "trivia.wheel_spin"}));
}

TEST_F(TriviaScreen, TheScheduleEndClosesTheScreenWhileNoRunIsOn) {
  Configure();
  auto screen = Open();
  ASSERT_TRUE(screen);
  // Only the time moves. The test neither updates the schedule nor closes the screen, so the
  // running frames have to find out that the event is over.
  clock.Set(kEnd + 10);
  ASSERT_TRUE(host.StepUntil([&] { return !screen; }, 300));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TriviaScreen, WithoutAMilestonesManagerTheScreenShowsNoBarAndNothingToClaim) {
  Configure(false);
  ASSERT_FALSE(Milestones()) << "no schedule started in this run";
  // The wheel of the last schedule's row, whose tickets remain.
  Get<TriviaFeatureActiveEventModel>()->SpinningWheelId = 4;
  // The ticket together with the wheel id set above is enough for the spin state, even though no
  // schedule has started.
  playerModel->Resources().Add(kTicket, 1);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->CurrentState(), State::Spin);
  EXPECT_FALSE(screen->TryClaimCurrentMilestone());
  EXPECT_FALSE(Shown(screen->View()._featureMilestonesBarController.Get()));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TriviaScreen, AnEmptyRunStartsNothingLogsOnceAndShowsTheButtonDisabled) {
  // Every bucket completed: no questions are left for a run.
  Configure();
  while (!Buckets()->ReachedMaxBucket()) Buckets()->IncreaseBucketIndex();
  auto screen = Open();
  ASSERT_TRUE(screen);
  // Emptied right before the presses, so the count of one below means that two presses log the
  // message once.
  host.Log().Clear();
  screen->OnQuestionsPressed();
  screen->OnQuestionsPressed();
  const auto errors = Errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), TriviaMainScreenController::kNoQuestionsText), 1);
  EXPECT_FALSE(screen->View()._questionsButton->IsInteractable());
  ASSERT_TRUE(stack->Top());
  // Comparing the top of the stack with the screen proves that no board was pushed. The cast
  // brings the pointer to the base type the stack holds.
  EXPECT_EQ(stack->Top()->Controller.Get(), static_cast<GUIControl::UIViewController*>(screen.Get()));
  EXPECT_FALSE(screen->PlayingBoard());
}

TEST_F(TriviaScreen, TheIconWaitsWithATicketOrAPendingMilestoneAndTheMapAndTitleShareIt) {
  Configure();
  auto icon = Get<TriviaFeatureSagaMapIconComponent>();
  EXPECT_EQ(icon->IconGameObjectName(), "TriviaButton");
  // The cast to the interface is needed because a base inside the object may lie at another
  // address than the object itself.
  EXPECT_EQ(Get<IFeatureIconComponent>().get(), static_cast<IFeatureIconComponent*>(icon.get()));
  EXPECT_FALSE(icon->IsRewardToCollect());
  playerModel->Resources().Add(kTicket, 1);
  EXPECT_TRUE(icon->IsRewardToCollect()) << "tickets only";
  // Appearing makes the icon choose its state anew, so the waiting ticket now shows in State()
  // too.
  icon->OnAppeared();
  EXPECT_EQ(icon->State(), FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT);
  // Takes the ticket away again, so that the pending milestone alone can be the reason for the
  // next result.
  playerModel->Resources().Add(kTicket, -1);
  Milestones()->IncreaseMilestoneCount();
  EXPECT_TRUE(icon->IsRewardToCollect()) << "a milestone to claim";
}

namespace {

// A run from the screen's questions button, left as the board leaves: hidden, then its exit.
// The parameter: whether something happened during the run (a video, a milestone reached).
struct TriviaScreenRun : TriviaScreen, testing::WithParamInterface<bool> {
  Engyn::Ref<BoardSceneController> StartRun(TriviaMainScreenController& screen) {
    screen.OnQuestionsPressed();
    Settle();
    host.Log().Clear();  // the bare fixture's board logs its missing board colours
    // Empty when something other than a board came on top, which the callers check before they use
    // it.
    auto top = stack->Top();
    return top ? Engyn::RefCast<BoardSceneController>(top->Controller) : Engyn::Ref<BoardSceneController>();
  }
  void LeaveRun(Engyn::Ref<BoardSceneController>& board) {
    // Hidden first and only then the exit event, so the screen below handles the return while the
    // board is already out of view.
    board->Hide();
    board->Exits.OnExitBoard().Raise();
    Settle();
  }
};

}  // namespace

TEST_P(TriviaScreenRun, TheAdsReminderFollowsARunOnlyWhenAVideoPlayedBetweenItsQuestions) {
  // No interstitial plays here (none is bound): the reminder's only cause is a video in the run.
  const bool videoPlayed = GetParam();
  Configure();
  auto screen = Open();
  ASSERT_TRUE(screen);
  auto board = StartRun(*screen);
  ASSERT_TRUE(board) << "the board pushed";
  ASSERT_TRUE(screen->PlayingBoard());
  if (videoPlayed) {
    auto trivia = std::dynamic_pointer_cast<TriviaBoardController>(board->BaseBoardController());
    ASSERT_TRUE(trivia);
    // Raised by hand in place of a real advertisement; the screen learns of the video through this
    // event.
    trivia->OnVideoAdPlayed.Raise();
  }
  // Gives the return a claim to show, so the test also covers the order: the reminder waits until
  // the reward popup has closed.
  Milestones()->IncreaseMilestoneCount();
  LeaveRun(board);
  host.StepFrames(10);
  EXPECT_EQ(reminder->Shown, 0) << "not before the second's wait";
  ASSERT_TRUE(TakeReward()) << "the run's claim";
  // Compares the outcome with the parameter: with a video the reminder has to arrive within 120
  // steps, and without one all 120 have to pass without it.
  EXPECT_EQ(host.StepUntil([&] { return reminder->Shown > 0; }, 120), videoPlayed);
  EXPECT_EQ(reminder->Shown, videoPlayed ? 1 : 0) << "once per run";
  EXPECT_TRUE(screen) << "the screen stays";
}

TEST_P(TriviaScreenRun, TheScheduleEndDuringARunClosesAfterItsExitUnlessAClaimIsToShow) {
  const bool claim = GetParam();
  Configure();
  auto screen = Open();
  ASSERT_TRUE(screen);
  auto board = StartRun(*screen);
  ASSERT_TRUE(board);
  // Reached before the clock jumps, so the claim is already pending when the schedule ends.
  if (claim) Milestones()->IncreaseMilestoneCount();
  clock.Set(kEnd + 10);
  // The event is over during these frames, but the screen must not close beneath a board that is
  // still being played.
  host.StepFrames(30);
  ASSERT_TRUE(screen) << "kept under the running board";
  LeaveRun(board);
  // With nothing to claim, the postponed closing happens after the exit. With a claim the screen
  // has to stay, since the reward popup is still to come.
  if (!claim) {
    EXPECT_TRUE(host.StepUntil([&] { return !screen; }, 300)) << "closed after the exit";
    return;
  }
  ASSERT_TRUE(TakeReward()) << "the claim shown";
  EXPECT_TRUE(screen) << "kept to show the claim";
}

// testing::Bool() supplies false and true; the generator names them "Nothing" and "Happened", so a
// failing test's name tells which half broke.
INSTANTIATE_TEST_SUITE_P(DuringTheRun, TriviaScreenRun, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Happened" : "Nothing");
                         });

namespace {

// The whole road with the real board: every "trivia.*" event, name and payload, one a line.
// The clock stands still, so "time_left" and the run's question order are fixed.
// MG_UPDATE_GOLDEN=1 rewrites the stored file instead of comparing.
struct TriviaGoldenRun : TriviaScreenRun {
  static std::string GoldenPath() { return std::string(MG_TEST_DATA_DIR) + "/trivia-golden-run.txt"; }
  // The first milestone gives a ticket too, so the road reaches the wheel.
  static void TicketOnTheFirst(std::string& text) {
    // Extends the first matching reward to "gold": 10, "trivia_ticket": 1. As with the other edit,
    // a fixture without this text makes replace throw.
    const std::string gold = R"("gold": 10)";
    text.replace(text.find(gold), gold.size(), R"("gold": 10, "trivia_ticket": 1)");
  }
  std::string Record() {
    std::string lines;
    // Keeps the order of tracking, because the stored file is compared as one text and a swap of
    // two events has to show.
    for (const auto& e : tracker->Events)
      if (e.Name.rfind("trivia.", 0) == 0)
        lines += e.Name + " " + Attributes::JsonAttrSerializer().SerializeString(e.Data) + "\n";
    return lines;
  }
  Engyn::Ref<TriviaEndLevelPopupController> EndPopup() {
    auto top = stack->Top();
    return top ? Engyn::RefCast<TriviaEndLevelPopupController>(top->Controller)
               : Engyn::Ref<TriviaEndLevelPopupController>();
  }
  // Answers each question as it comes by validating its words, until the bucket's popup shows.
  bool PlayBucket(Engyn::Ref<BoardSceneController>& screen, std::vector<int32_t>& played) {
    // Gives false for a board of another mode, and for each wait below that runs out, so a stuck
    // board ends the test instead of hanging it.
    auto board = std::dynamic_pointer_cast<TriviaBoardController>(screen->BaseBoardController());
    if (!board) return false;
    for (int question = 0; question < 10; ++question) {
      if (!host.StepUntil([&] { return static_cast<bool>(board->Model().Level()); }, 300)) return false;
      // Kept as its own pointer: the comparison further down tells by it that the next question
      // has replaced this one.
      const auto level = board->Model().Level();
      played.push_back(level->Level());
      for (const WordData& word : level->Words()) {
        board->Reveal.WordValidationManager()->Validate(word.Word, true);
        // Waits until the model counts the word as found before sending the next, so the words are
        // taken one at a time.
        if (!host.StepUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300)) return false;
      }
      // After the last word either the next question arrives or the bucket's popup comes up. The
      // popup is asked for first below, since it ends the bucket; otherwise the loop goes on with
      // the new level.
      if (!host.StepUntil([&] { return EndPopup() || board->Model().Level() != level; }, 900)) return false;
      if (EndPopup()) return true;
    }
    return false;
  }
};

}  // namespace

// A plain test on a fixture that also carries a parameter interface, so nothing in it may call
// GetParam().
TEST_F(TriviaGoldenRun, OpenPlayABucketClaimSpinAndCloseTrackTheStoredEvents) {
  Configure(true, TicketOnTheFirst);
  auto screen = Open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(host.StepUntil([&] { return screen->ButtonsEnabled(); }, 300));
  // Presses the real button instead of calling the handler, so the connection between the two is
  // covered as well.
  screen->View()._questionsButton->OnClick().Invoke();
  Settle();
  host.Log().Clear();  // the bare fixture's board logs its missing board colours
  auto top = stack->Top();
  auto board =
      top ? Engyn::RefCast<BoardSceneController>(top->Controller) : Engyn::Ref<BoardSceneController>();
  ASSERT_TRUE(board) << "the questions button pushes the board";
  std::vector<int32_t> played;
  ASSERT_TRUE(PlayBucket(board, played)) << played.size() << " questions answered";
  EXPECT_EQ(played.size(), 4u) << "the first bucket's four questions";

  EndPopup()->Close();
  // The board reference turns false once the board is destroyed, which marks the return to the
  // screen.
  ASSERT_TRUE(host.StepUntil([&] { return !board; }, 600)) << "back on the screen";
  // The bare fixture's board lacks pictures and power-up costs: errors count from here.
  host.Log().Clear();
  ASSERT_TRUE(TakeReward()) << "the first milestone claimed";
  // This ticket comes from the edited fixture. Without it the screen would have no spin to offer
  // and the recorded road would end before the wheel.
  EXPECT_EQ(Tickets(), 1);
  ASSERT_TRUE(host.StepUntil([&] { return screen->ButtonsEnabled(); }, 300));
  ASSERT_EQ(screen->CurrentState(), State::Spin);
  ASSERT_TRUE(host.StepUntil([&] { return Shown(screen->View()._spinButton.Get()); }, 300));
  screen->View()._spinButton->OnClick().Invoke();
  ASSERT_TRUE(TakeReward()) << "the wheel's reward";
  EXPECT_EQ(Tickets(), 0);
  // Closed before the events are recorded, so anything tracked on closing belongs to the compared
  // text.
  screen->Close();
  ASSERT_TRUE(host.StepUntil([&] { return !screen; }, 300));
  EXPECT_TRUE(Errors().empty()) << Errors().front();

  const std::string recorded = Record();
  // Only the exact value "1" rewrites the file; unset or anything else compares.
  if (const char* update = std::getenv("MG_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Binary on writing and reading, so line ends stay single newlines on each platform and the
    // comparison is byte for byte.
    std::ofstream(GoldenPath(), std::ios::binary) << recorded;
    // Ends the test as skipped, so a run that rewrote the file is not reported as a successful
    // comparison.
    GTEST_SKIP() << "rewrote " << GoldenPath();
  }
  std::ifstream stored(GoldenPath(), std::ios::binary);
  ASSERT_TRUE(stored) << GoldenPath() << " missing: run with MG_UPDATE_GOLDEN=1";
  std::stringstream expected;
  expected << stored.rdbuf();
  EXPECT_EQ(recorded, expected.str());
}
