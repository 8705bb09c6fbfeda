// The duel lobby's victory chest and trophy milestone bar, from their shipped templates, under a
// fake clock: what each appearance animates and pays, and that a lobby left mid-flight pays each
// reward once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/MilestoneCellController.hpp"
#include "game/multiplayer/ui/MilestonesPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerChestController.hpp"
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Type = QPResourcesUtils::ResourceType;

// The amounts differ so that a wallet total names its sources: 20 gold is the chest, 50 the first
// milestone, 150 the third, and the second pays hints instead. With a single entry under rewards,
// the chest's reward is known in advance to be id 1. The cooldown is 14400 s, four hours.
inline const char* kTable = R"({"globals": [
    {"key": "victories_count_for_chest", "value": 3},
    {"key": "chest_cooldown_type", "value": "COOLDOWN"},
    {"key": "chest_cooldown_time", "value": 14400}],
  "rewards": [{"id": 1, "rewards": {"gold": 20}}],
  "milestones": [{"id": 1, "trophies": 100, "reward": {"gold": 50}},
                 {"id": 2, "trophies": 250, "reward": {"hint_power_up": 2}},
                 {"id": 3, "trophies": 500, "reward": {"gold": 150}}]})";

// Raises its outcome inside PlayRewardedVideo, so a test can check the chest right after pressing
// the button, with no frame in between. State and Gives are set by the test between presses; Loads
// counts the requests for a next video.
class OfferedVideos : public RewardedAdsManager {
 public:
  bool ShouldShowRewardedFeature(AdsSource) override { return true; }
  AdState RewardedAdState(AdsSource) override { return State; }
  void LoadRewardedVideo(AdsSource) override { ++Loads; }
  void PlayRewardedVideo(AdsSource) override {
    if (Gives)
      OnRewardGiven.Raise();
    else
      OnRewardFail.Raise();
  }
  AdState State = AdState::AVAILABLE;
  bool Gives = true;
  int Loads = 0;
};

struct Lobby : ScreenTest::ScreenFixture {
  DuelTest::DuelWorld world{kTable, 12, 0};
  std::shared_ptr<OfferedVideos> videos = std::make_shared<OfferedVideos>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<OfferManager> offers = std::make_shared<OfferManager>();
  Ref<Engyn::SceneObject> canvas;
  Ref<TopBarView> topBar;

  Lobby() {
    // Set before StartRoot, which starts the root these bindings are meant for. The lambda
    // captures this and binds the fixture's own objects, so what a test changes through world or
    // videos is what the widgets see.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // The aliasing constructor: the pointer shares the owner's reference count while
            // pointing at the controller, so no second owner would delete it. Being a method
            // binding, it reads stack when the controller is resolved, not when the binding is
            // made.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(world.duels);
      c.Bind<RewardedAdsManager>().ToInstance(std::static_pointer_cast<RewardedAdsManager>(videos));
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
      c.Bind<OfferManager>().ToInstance(offers);
    };
    StartRoot();
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
    auto bar =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"), &canvas->GetTransform());
    topBar = bar ? bar->GetComponent<TopBarView>() : Ref<TopBarView>();
    host.Step();
  }
  // Returns a value, so it cannot use ASSERT: a template that fails to load is reported with its
  // path and an empty Ref comes back. One frame is stepped before the widget is handed to the
  // test.
  template <class T>
  Ref<T> Widget(const char* path) {
    auto tpl = Engyn::Resources::Load<T>(path);
    EXPECT_TRUE(tpl) << path;
    auto widget = tpl ? Engyn::Instantiate(tpl, &canvas->GetTransform()) : Ref<T>();
    host.Step();
    return widget;
  }
  int64_t Wallet(Type type) const { return QPResourcesUtils::GetResource(world.player.get(), type); }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 0.3 s gives 18 frames, 4.5 s gives 270.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  // A path that finds nothing counts as not shown, so a false result means either hidden or
  // absent.
  static bool Shown(const Ref<Engyn::Transform>& t) { return t && t->GetSceneObject().ActiveSelf(); }
  Ref<Engyn::Transform> Find(Engyn::Component& c, const char* path) { return c.GetTransform().Find(path); }
  // Two victories of three, and a won duel's token.
  void TwoOfThreeAndAWin() {
    world.duels->SetVictoriesObjectiveForChest(3);
    world.duels->SetVictoriesAchievedForChest(2);
    world.duels->SetHasVictoryToken(true);
    // A timestamp of 0 lies far behind the fake clock, so the chest is not resting and the third
    // victory can fill it.
    world.duels->SetChestAvailabilityTimestamp(0);
  }
  // The gap between the two values is what the bar animates: 300 against 50 passes the milestones
  // at 100 and 250. The wallet's trophies are not touched.
  void Trophies(int32_t max, int32_t lastShown) {
    world.duels->MaxTrophies = max;
    world.duels->LastTrophiesShown = lastShown;
  }
  // The next and previous milestones are read at the moment of the call, so a second appearance
  // starts from whatever the first has claimed. The counter is held by reference and has to
  // outlive the animation.
  void PlayMilestones(MultiplayerMilestoneController& bar, int& finished) {
    bar.InitAndPlayAnim([&finished] { ++finished; }, topBar, world.duels->GetNextMilestone(),
                        world.duels->GetPreviousMilestoneTrophies());
  }
};

TEST_F(Lobby, WithoutAVictoryTheChestShowsAndTheLobbyGoesOnAtOnce) {
  world.duels->SetVictoriesObjectiveForChest(3);
  world.duels->SetVictoriesAchievedForChest(1);
  auto chest = Widget<MultiplayerChestController>("Multiplayer/MultiplayerChest");
  ASSERT_TRUE(chest);
  chest->Init(topBar);
  EXPECT_TRUE(Shown(Find(*chest, "Available")));
  EXPECT_FALSE(Shown(Find(*chest, "Unavailable")));
  int finished = 0;
  chest->PlayAnim([&finished] { ++finished; });
  // No frame has run since PlayAnim, so without a token the callback comes from within the call
  // itself. The three seconds that follow show that nothing is counted or paid later either.
  EXPECT_EQ(finished, 1);
  Seconds(3);
  EXPECT_EQ(world.duels->VictoriesAchievedForChest(), 1);
  EXPECT_EQ(Wallet(Type::GOLD), 0);
}

TEST_F(Lobby, TheThirdVictoryFillsTheChestPaysItAndRestsAfterFiveSeconds) {
  TwoOfThreeAndAWin();
  auto chest = Widget<MultiplayerChestController>("Multiplayer/MultiplayerChest");
  chest->Init(topBar);
  EXPECT_EQ(chest->Reward().Id, 1);
  int finished = 0;
  chest->PlayAnim([&finished] { ++finished; });
  // The token turns 2 of 3 into 3 of 3, the reward is paid and the count returns to 0, all before
  // the callback. The chest's change to its countdown comes after it, and is timed from here.
  ASSERT_TRUE(host.StepUntil([&] { return finished > 0; }, 600));
  EXPECT_EQ(Wallet(Type::GOLD), 20);
  EXPECT_FALSE(world.duels->HasVictoryToken());
  EXPECT_EQ(world.duels->VictoriesAchievedForChest(), 0);
  const int64_t now = DuelTest::Utc(2026, 1, 1, 12);
  // Noon plus 14400 s is 16:00; the 60 s of tolerance cover the time the animation itself takes on
  // the clock.
  EXPECT_NEAR(static_cast<double>(world.duels->ChestAvailabilityTimestamp()), now + 14400, 60);
  Seconds(4.5);
  EXPECT_TRUE(Shown(Find(*chest, "Available"))) << "the opened chest stays";
  // 5.5 s after the callback in all, so the two checks place the change between 4.5 and 5.5 s.
  Seconds(1);
  EXPECT_FALSE(Shown(Find(*chest, "Available")));
  EXPECT_TRUE(Shown(Find(*chest, "Unavailable"))) << "then the countdown";
  auto counter = Find(*chest, "Unavailable/Counter")->GetSceneObject().GetComponent<CounterComponent>();
  EXPECT_NEAR(counter->EndTimestamp(), static_cast<double>(world.duels->ChestAvailabilityTimestamp()), 1);
  Seconds(2);
  EXPECT_EQ(Wallet(Type::GOLD), 20) << "paid once";
}

TEST_F(Lobby, AVideoRewardLongerThanTheWaitMakesTheChestAvailableAtOnce) {
  auto ads = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  // The wait set below is two hours, 7200 s from noon to 14:00. Taking 99999 s off puts the
  // timestamp more than a day in the past, so one video is enough.
  ads->Set("multiplayer_chest_ads_cooldown_reduction",
           Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrLong>(int64_t{99999}));
  auto empty = [] { return Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(); };
  world.game->Config()->Init(empty(), empty(), empty(), empty(), empty(), ads, {}, {}, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
  world.duels->SetVictoriesObjectiveForChest(3);
  world.duels->SetChestAvailabilityTimestamp(DuelTest::Utc(2026, 1, 1, 14));
  auto chest = Widget<MultiplayerChestController>("Multiplayer/MultiplayerChest");
  chest->Init(topBar);
  ASSERT_TRUE(Shown(Find(*chest, "Unavailable")));
  EXPECT_TRUE(Shown(Find(*chest, "Unavailable/Video")));
  // Showing a resting chest already asks for a video, before any press.
  EXPECT_EQ(videos->Loads, 1);

  videos->Gives = false;
  chest->OnPressVideoAd();
  EXPECT_TRUE(Shown(Find(*chest, "Unavailable"))) << "no reward, no change";
  EXPECT_EQ(videos->Loads, 2) << "the next video is loaded";

  videos->State = AdState::IDLE;
  // Gives is turned on while the state is IDLE, so a video played in spite of the state would open
  // the chest and fail the next check.
  videos->Gives = true;
  chest->OnPressVideoAd();
  EXPECT_TRUE(Shown(Find(*chest, "Unavailable"))) << "no video to play";

  videos->State = AdState::AVAILABLE;
  chest->OnPressVideoAd();
  EXPECT_TRUE(Shown(Find(*chest, "Available")));
  EXPECT_FALSE(Shown(Find(*chest, "Unavailable")));
}

TEST_F(Lobby, TwoPassedMilestonesFillOneAfterTheOtherAndPayBoth) {
  // From 50 to 300 the bar passes 100 and 250 but not 500, so two milestones are paid and the
  // third stays open, which is why Congrats is hidden at the end.
  Trophies(300, 50);
  auto bar = Widget<MultiplayerMilestoneController>("Multiplayer/MultiplayerMilestone");
  int finished = 0;
  PlayMilestones(*bar, finished);
  std::vector<int> claimFrames;
  // Stepped one frame at a time, for at most 12 seconds, to note the frame in which the claimed
  // list grows. Two claims within one frame would leave a single entry and fail the size check
  // below.
  for (int frame = 0; frame < 60 * 12 && finished == 0; ++frame) {
    const size_t before = world.duels->MilestonesRewardClaimed().size();
    host.StepFrames(1, 1.0 / 60);
    if (world.duels->MilestonesRewardClaimed().size() != before) claimFrames.push_back(frame);
  }
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(claimFrames.size(), 2u);
  EXPECT_GE(claimFrames[1] - claimFrames[0], 60) << "the next bar at least a second after the reveal";
  EXPECT_EQ(world.duels->MilestonesRewardClaimed(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Wallet(Type::GOLD), 50);
  EXPECT_EQ(Wallet(Type::POWER_UP_HINT), 2);
  // The total shown has caught up with the maximum, which leaves the next appearance no gap to
  // animate.
  EXPECT_EQ(world.duels->LastTrophiesShown, 300);
  EXPECT_FALSE(Shown(Find(*bar, "Congrats")));
}

TEST_F(Lobby, EveryMilestoneClaimedShowsTheCongratulationAndNoBar) {
  Trophies(900, 900);
  // 900 lies beyond the last milestone at 500, and claiming all three leaves no next one for the
  // bar to fill towards.
  for (const auto& m : world.Config().MilestonesData()) world.duels->OnMilestoneClaimed(m);
  auto bar = Widget<MultiplayerMilestoneController>("Multiplayer/MultiplayerMilestone");
  int finished = 0;
  PlayMilestones(*bar, finished);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Shown(Find(*bar, "Congrats")));
  EXPECT_FALSE(Shown(Find(*bar, "Title")));
  EXPECT_FALSE(Shown(Find(*bar, "Progress")));
}

// The lobby destroyed at each moment of the chest's and the milestone's animation: each reward
// reaches the wallet once, over this appearance and the next.
TEST(DuelLobby, ALobbyLeftMidAnimationPaysEachRewardOnce) {
  // A plain TEST, because each moment needs a world of its own and a fixture is built once per
  // test. The moments fall on frames 18, 81, 90, 108 and 132 of the animations.
  for (double leaveAfter : {0.3, 1.35, 1.5, 1.8, 2.2}) {
    SCOPED_TRACE(leaveAfter);
    struct World : Lobby {
      // The fixture derives from the gtest Test class, whose TestBody is pure virtual; the empty
      // override lets it be created as a local object.
      void TestBody() override {}
    } w;
    w.TwoOfThreeAndAWin();
    // 120 passes only the milestone at 100, so exactly one claim, id 1, and its 50 gold are due.
    w.Trophies(120, 50);
    auto chest = w.Widget<MultiplayerChestController>("Multiplayer/MultiplayerChest");
    auto bar = w.Widget<MultiplayerMilestoneController>("Multiplayer/MultiplayerMilestone");
    chest->Init(w.topBar);
    int finished = 0;
    chest->PlayAnim([] {});
    w.PlayMilestones(*bar, finished);
    w.Seconds(leaveAfter);
    Engyn::Destroy(&chest->GetSceneObject());
    Engyn::Destroy(&bar->GetSceneObject());
    // Time goes on with neither widget alive, so a payment still pending from the destroyed ones
    // would land here and show in the total.
    w.Seconds(3);
    // The next appearance.
    auto chest2 = w.Widget<MultiplayerChestController>("Multiplayer/MultiplayerChest");
    auto bar2 = w.Widget<MultiplayerMilestoneController>("Multiplayer/MultiplayerMilestone");
    // The new widgets share the same player state: a reward already paid must not come again, and
    // one not yet paid is made good now.
    chest2->Init(w.topBar);
    chest2->PlayAnim([] {});
    w.PlayMilestones(*bar2, finished);
    w.Seconds(8);
    // Each error gives its own total: a lost chest leaves 50, a lost milestone 20, a chest paid
    // twice 90, a milestone paid twice 120.
    EXPECT_EQ(w.Wallet(Type::GOLD), 20 + 50) << "the chest's 20 and the first milestone's 50, once each";
    EXPECT_FALSE(w.world.duels->HasVictoryToken());
    EXPECT_EQ(w.world.duels->MilestonesRewardClaimed(), std::vector<int32_t>{1});
  }
}

TEST_F(Lobby, TheMilestonesPopupListsHighestFirstWithTheNextFocused) {
  world.duels->OnMilestoneClaimed(world.Config().MilestonesData()[0]);
  // Starts at -1, which is no row, so the 1 checked below must have been written by Cells through
  // the reference.
  int focus = -1;
  auto cells = MilestonesPopupController::Cells(world.Config(), *world.duels, focus);
  using State = MilestoneCellData::MilestoneState;
  // The cells come lowest first, 100, 250, 500, and the popup turns them round. The next
  // milestone, index 1 of 3, is therefore row 3 - 1 - 1 = 1 on screen.
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].State, State::COMPLETED);
  EXPECT_EQ(cells[1].State, State::NEXT);
  EXPECT_EQ(cells[2].State, State::TO_COMPLETE);
  EXPECT_EQ(focus, 1) << "the next milestone's row in the list shown highest first";

  auto tpl = Engyn::Resources::Load<MilestonesPopupController>("MilestonesPopup");
  ASSERT_TRUE(tpl) << ::testing::PrintToString(host.Log().Messages(Engyn::LogType::Error));
  auto popup = Engyn::Instantiate(tpl, &canvas->GetTransform());
  host.Step();
  popup->FillList();
  host.StepFrames(2);
  auto list = popup->GetComponentInChildren<MilestonesListController>(true);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Rows().size(), 3u);
  // The reversed order: row 0 holds the 500 of the last cell and row 2 the 100 of the first.
  EXPECT_EQ(list->Rows()[0].MilestoneData.Trophies, 500);
  EXPECT_EQ(list->Rows()[2].MilestoneData.Trophies, 100);
  EXPECT_EQ(list->Focused(), 1);
}

}  // namespace
