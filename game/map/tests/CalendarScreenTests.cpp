// The calendar screen on its shipped template, headless on a fake local clock: what the selected
// day's puzzle offers, paying or watching for a replay, the board it pushes, the tutorial, back,
// and the days without a shipped puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/tests/ListedProducts.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"

namespace {

// The daily board the board screen plays.
const DailyPuzzleBoardController& DailyBoard(const BoardSceneController& screen) {
  // The cast is to a reference, so a board of another kind throws std::bad_cast and fails the test
  // instead of handing back a null.
  return dynamic_cast<const DailyPuzzleBoardController&>(*screen.BaseBoardController());
}

using namespace DailyTest;
using Lanternfold::GUIControl::UIStackController;
using State = CalendarController::SelectedPuzzleState;

// A rewarded-video manager whose offer, state and outcome the test sets.
struct FakeRewardedAds : RewardedAdsManager {
  // Drives both the offer and the ad state below, so the two cannot disagree: AVAILABLE when true,
  // IDLE when false.
  bool offered = false;
  bool gives = true;
  bool ShouldShowRewardedFeature(AdsSource) override { return offered; }
  AdState RewardedAdState(AdsSource) override { return offered ? AdState::AVAILABLE : AdState::IDLE; }
  // The outcome is raised inside this call, so a test can check what a reward or a failure did on
  // the very next line, without stepping frames.
  void PlayRewardedVideo(AdsSource) override {
    ++PlayRequests;
    if (gives)
      OnRewardGiven.Raise();
    else
      OnRewardFail.Raise();
  }
};

// The two prices differ on purpose of the checks: 30 can only come from the entry for today's
// puzzle and 60 only from the one for past days.
constexpr const char* kEconomy = R"({"daily_puzzle_repeat_cost": {"gold": 30},
                                     "daily_puzzle_old_repeat_cost": {"gold": 60}})";

// A board screen with nothing to play: the calendar's push and set-up are what is looked at.
constexpr const char* kBoardStub = R"({"root": {"name": "BoardStub", "components": [
  {"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "BoardSceneController"}]}})";

// Each test calls Start, then Open, then drives the calendar. Start may run again within one test:
// it re-initialises the same player with new records and gold while the root and its bindings
// stay. A loop over cases must therefore remove its calendar, and any board, from the stack before
// the next Start.
struct CalendarScreen : ScreenTest::ScreenFixture {
  DailyWorld world;
  std::shared_ptr<PlayerDailyPuzzleModel> daily;
  std::shared_ptr<FakeRewardedAds> ads = std::make_shared<FakeRewardedAds>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  Engyn::Ref<CalendarController> calendar;
  // Set by the first Start, so that the root is started once per test.
  bool started = false;

  CalendarScreen() {
    for (const char* sound : {"btn_main", "btn_close", "btn_shop"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    // Every tracked economy event lands in the vector above. Tests clear it after Start, so that
    // they count only what the calendar itself causes.
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    // Every day of December 2026 gets a puzzle, so any day a test selects has one.
    world.SetPuzzles(2026, 12, 1, 31);
  }

  // The configuration's globals and economy, the player's records and wallet, then the root.
  void Start(bool canRepeat, const std::string& economyJson = kEconomy,
             PlayerDailyPuzzleModel::FinishedMap records = {}, int64_t gold = 100, bool tutorialSeen = true) {
    using namespace Lanternfold::Attributes;
    // Builds a one-entry JSON object, such as {"can_repeat_daily_puzzle": true}, to go with the
    // case's economy.
    world.Configure(std::string(R"({"can_repeat_daily_puzzle": )") + (canRepeat ? "true" : "false") + "}",
                    economyJson);
    // One player for every case, set up again with the case's records.
    daily =
        std::make_shared<PlayerDailyPuzzleModel>(*Json("{}"), nullptr, std::move(records), world.collection);
    // The wallet and the tutorial history are new objects on each call, so neither gold nor a seen
    // tutorial carries over from the case before.
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    // The player shares the very model the fixture holds, so a check on daily sees what the
    // calendar recorded through the player.
    data.PlayerDailyPuzzleModel = daily;
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    world.player->Init(std::move(data));
    world.player->Resources().Set("gold", gold);
    // Without this visit the tutorial popup would come up over the calendar, and checks on the top
    // of the stack would find it instead.
    if (tutorialSeen)
      world.player->TutorialPopupsHistory()->VisitPopup(CalendarPopupTutorialController::HistoryId);
    // Later calls stop here. The container already holds this player, ads and tracking, and those
    // objects are kept, so only their contents needed renewing.
    if (started) return;
    started = true;
    // Has to be assigned before StartRoot, which sets up the container with these bindings.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      world.Bind(c);
      c.Bind<IGameProductProvider>().ToInstance(StoreTest::ListedProducts::OneItem());
      c.Bind<RewardedAdsManager>().ToInstance(ads);
      c.Bind<TrackingManager>().ToInstance(tracking);
      // The wallet's tracker comes from the same tracking manager whose Economy sink the
      // constructor set, so payments reach the economy vector.
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      // The shared pointer shares ownership with the stack's owner but points at the controller,
      // so the container never deletes the stack by itself.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  // The calendar pushed as the map pushes it, up and shown.
  void Open() {
    auto prefab = CalendarController::LoadPrefab();
    ASSERT_TRUE(prefab);
    calendar = UIStackControllerExtension::InstantiateAndPushView<CalendarController>(*stack, prefab);
    ASSERT_TRUE(calendar);
    // Replaces the board prefab before anything can be played, so a push brings up the bare stub
    // and no real board has to load.
    calendar->SetBoardScenePrefab(Engyn::DataFiles::ReadTemplate(kBoardStub, "BoardStub.tpl.json"));
    // Gives the show transition at most 120 frames. A calendar that never reaches Shown fails here
    // and not in a later, less clear check.
    ASSERT_TRUE(host.StepUntil(
        [&] { return calendar->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown; },
        120));
    // Leaves time for what follows the show transition: the tutorial test expects its popup on top
    // as soon as this method returns.
    host.StepFrames(30);
  }
  // Hands the cell straight to the grid's selection handler, without its button or a tap. Cells
  // without a puzzle are passed over, so asking for such a day reports a failure, and the test
  // goes on with the old selection.
  void Select(int day) {
    for (const auto& object : calendar->Filler()->SpawnedObjects()) {
      auto cell = object->GetComponent<CalendarDayController>();
      if (cell && cell->Puzzle() && cell->Puzzle()->Date().Day() == day) {
        calendar->Filler()->OnDaySelected(*cell);
        return;
      }
    }
    ADD_FAILURE() << "no cell for day " << day;
  }
  // A null reference counts as hidden. Only the object's own active flag is read, not that of its
  // parents.
  static bool Shown(const Engyn::Ref<Engyn::SceneObject>& o) { return o && o->ActiveSelf(); }
  // Adds up three booleans, giving 0 to 3. It does not check which stars are lit.
  int StarsShown() const {
    return Shown(calendar->Star(0)) + Shown(calendar->Star(1)) + Shown(calendar->Star(2));
  }
  // The id is both the map key and the record's own id, and must have the eight-digit form of
  // DateId, such as 20261229.
  static PlayerDailyPuzzleModel::FinishedMap Finished(const std::string& id, int stars) {
    PlayerDailyPuzzleModel::FinishedMap records;
    records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, true, false, true);
    return records;
  }
  // Steps 40 frames for the push to finish, then looks at the top of the stack. The result is null
  // when the stack is empty or its top is not a board screen, so callers assert on it first.
  Engyn::Ref<BoardSceneController> PushedBoard() {
    host.StepFrames(40);
    auto top = stack->Top();
    return top ? Engyn::Ref<BoardSceneController>(dynamic_cast<BoardSceneController*>(top->Controller.Get()))
               : Engyn::Ref<BoardSceneController>();
  }
};

// Each row sets the player up again and opens a new calendar. Recorded stars, the repeat switch,
// the video offer and whether the day is past together decide the state.
TEST_F(CalendarScreen, TheSelectedDaysStateDecidesTheGroupsTheCostAndTheStars) {
  struct Case {
    const char* name;
    int day;            // 29 is today
    int recordedStars;  // -1: never finished
    bool canRepeat, video;
    State state;
    // The group of buttons expected on screen. Exactly one of the four is true in each row.
    bool play, inactive, watch, pay;
    int64_t price;  // gold of the cost widget; 0 when none is set up
  };
  // A price may be set up while its group is hidden: the unfinished puzzle of today shows only
  // play but still carries 30, and the video rows carry 30 or 60. The rows with price 0 are the
  // UnReplayable ones.
  const std::vector<Case> cases{
      {"today unfinished", 29, -1, true, false, State::Free, true, false, false, false, 30},
      {"today three stars", 29, 3, true, false, State::UnReplayable, false, true, false, false, 0},
      {"today two stars, by cost", 29, 2, true, false, State::Replay, false, false, false, true, 30},
      {"today two stars, by video", 29, 2, true, true, State::Replay, false, false, true, false, 30},
      {"today one star, no repeats", 29, 1, false, false, State::UnReplayable, false, true, false, false, 0},
      {"past never played", 20, -1, true, false, State::PlayOldPuzzle, false, false, false, true, 60},
      {"past never played, by video", 20, -1, true, true, State::PlayOldPuzzle, false, false, true, false,
       60},
      {"past never played, no repeats", 20, -1, false, false, State::UnReplayable, false, true, false, false,
       0},
      {"past two stars", 20, 2, true, false, State::PlayOldPuzzle, false, false, false, true, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Day 29 gives 20261229. Appending the number works for two-digit days only, since a day such
    // as 5 would need a leading zero.
    const std::string id = "202612" + std::to_string(c.day);
    Start(c.canRepeat, kEconomy,
          c.recordedStars >= 0 ? Finished(id, c.recordedStars) : PlayerDailyPuzzleModel::FinishedMap{});
    // The offer is set before Open because the calendar picks the group for today while opening.
    // The load counter is reset as the ads object is shared by all rows.
    ads->offered = c.video;
    ads->LoadRequests = 0;
    Open();
    // The calendar opens with today selected, so only another day has to be chosen.
    if (c.day != 29) Select(c.day);
    EXPECT_EQ(calendar->CurrentState(), c.state);
    EXPECT_EQ(Shown(calendar->ActivePuzzleVisual()), c.play);
    EXPECT_EQ(Shown(calendar->InactivePuzzleVisual()), c.inactive);
    EXPECT_EQ(Shown(calendar->RepeatPuzzleVisual()), c.watch);
    EXPECT_EQ(Shown(calendar->PayedRepeatPuzzleVisual()), c.pay);
    // Checked both ways: a load must have been asked for when the watch group shows, and none at
    // all when it does not.
    EXPECT_EQ(ads->LoadRequests > 0, c.watch) << "a video is loaded while offered";
    // The cost is null when no price was set up, which the table writes as 0.
    const auto& cost = calendar->Cost()->Cost();
    EXPECT_EQ(cost ? cost->CostPool.Get("gold") : 0, c.price);
    // A row with -1 has no record, so the lower bound of 0 turns it into no stars.
    EXPECT_EQ(StarsShown(), std::max(c.recordedStars, 0));
    EXPECT_TRUE(Shown(calendar->WithSelectedPuzzle()));
    EXPECT_FALSE(Shown(calendar->WithoutSelectedPuzzle()));
    // The calendar goes before the next row's Start renews the player it reads. Its stack entry is
    // popped as well, and two frames let the removal run through.
    Engyn::Destroy(&calendar->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(CalendarScreen, AnotherDayRefreshesOnlyTheActionAreaAndTheGridKeepsItsSelection) {
  Start(true, kEconomy, Finished("20261222", 3));
  Open();
  // A copy, not a reference, so that the later comparison can tell whether the grid put other
  // cells in its list.
  const auto cells = calendar->Filler()->SpawnedObjects();
  Select(22);
  EXPECT_EQ(calendar->CurrentState(), State::UnReplayable);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(calendar->Filler()->SpawnedObjects(), cells) << "the grid is not refilled";
  ASSERT_TRUE(calendar->Filler()->CurrentlySelectedDay());
  EXPECT_EQ(calendar->Filler()->CurrentlySelectedDay()->Puzzle()->DateId(), "20261222");
  // Going back to today, which has no record, must clear the three stars that day 22 had lit.
  Select(29);
  EXPECT_EQ(calendar->CurrentState(), State::Free);
  EXPECT_EQ(StarsShown(), 0);
}

TEST_F(CalendarScreen, PayingRecordsTheReplayThenPushesTheBoardWithADailyBundle) {
  struct Case {
    int day;
    int64_t paid;
    const char* category;
  };
  // Today and a past day differ in price and in tracking category, so each shows that its own
  // branch was taken.
  for (const Case& c : {Case{29, 30, "repeat_daily_puzzle"}, Case{20, 60, "repeat_old_daily_puzzle"}}) {
    SCOPED_TRACE(c.day);
    const std::string id = "202612" + std::to_string(c.day);
    // Two stars leave the puzzle open to a paid replay. Today without a record would be Free and
    // three stars would be UnReplayable, neither of which shows the price.
    Start(true, kEconomy, Finished(id, 2));
    economy.clear();
    Open();
    if (c.day != 29) Select(c.day);
    ASSERT_TRUE(Shown(calendar->PayedRepeatPuzzleVisual()));
    calendar->Cost()->OnButtonPressed();
    // Recorded before the board comes: the finished record opened again, a past day paid for.
    int32_t stars = 0;
    // The finished flag must now be false, because the replay opened the record again. The stars
    // argument is only there to be filled in.
    EXPECT_FALSE(daily->IsDailyPuzzleFinished(world.Puzzle(2026, 12, c.day).get(), stars));
    // Only a past day is marked as paid: true for day 20, false for day 29.
    EXPECT_EQ(daily->IsDailyPuzzlePayed(world.Puzzle(2026, 12, c.day).get()), c.day != 29);
    // Start gave the default 100 gold, so 70 is left after paying 30 and 40 after paying 60.
    EXPECT_EQ(world.player->Resources().Get("gold"), 100 - c.paid);
    ASSERT_EQ(economy.size(), 1u);
    EXPECT_EQ(economy[0].Category, c.category);
    EXPECT_EQ(economy[0].Subcategory, id);
    // The first frames since the press are stepped here, so everything checked above happened
    // within the press itself.
    auto board = PushedBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(DailyBoard(*board).DailyPuzzle());
    EXPECT_EQ(DailyBoard(*board).DailyPuzzle()->DateId(), id);
    EXPECT_TRUE(std::dynamic_pointer_cast<DailyEventModeHandlers>(board->Handlers()));
    EXPECT_FLOAT_EQ(calendar->CalendarCanvas()->Alpha(), 0.f) << "the calendar faded out";
    // Taken down from the top: the board first, then the calendar beneath it.
    stack->PopImmediate();
    Engyn::Destroy(&calendar->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

// However the price is tapped while the board is on its way, one purchase is paid once and one
// board comes.
TEST_F(CalendarScreen, RepeatedTapsOnAReplaysPricePayOnceAndOpenOneBoard) {
  struct Case {
    const char* taps;
    int day;
    int64_t paid;
  };
  const Case cases[] = {{"double, 80 ms apart", 29, 30},   {"double, 80 ms apart", 20, 60},
                        {"triple, in one frame", 29, 30},  {"triple, in one frame", 20, 60},
                        {"late, under the board", 29, 30}, {"late, under the board", 20, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.taps) + " on day " + std::to_string(c.day));
    const std::string id = "202612" + std::to_string(c.day);
    // With 200 gold even three payments of 60 could be afforded, so a second purchase would show
    // up in the balance and not be stopped by an empty wallet.
    Start(true, kEconomy, Finished(id, 2), 200);
    economy.clear();
    Open();
    if (c.day != 29) Select(c.day);
    ASSERT_TRUE(Shown(calendar->PayedRepeatPuzzleVisual()));
    host.StepFrames(2);  // the price shown since this frame takes taps from the next
    const std::string taps = c.taps;
    // Searching from the end with position 0 can match only at the start, which makes this a
    // starts-with test on the case's name.
    if (taps.rfind("double", 0) == 0) {
      // These taps go through the button found by its path, so whatever blocks input on screen
      // takes part. The triple case calls the handler directly to get three presses into a single
      // frame.
      Tap(*calendar, "Actions/PayedRepeat");
      host.StepFrames(3);
      Tap(*calendar, "Actions/PayedRepeat");
    } else if (taps.rfind("triple", 0) == 0) {
      for (int i = 0; i < 3; ++i) calendar->Cost()->OnButtonPressed();
    } else {
      Tap(*calendar, "Actions/PayedRepeat");
    }
    auto board = PushedBoard();
    ASSERT_TRUE(board);
    if (taps.rfind("late", 0) == 0) {
      // The calendar's price, still on screen beneath the board's arrival.
      calendar->Cost()->OnButtonPressed();
      // Switches to the day that was not bought, whose price is set up too, so a second purchase
      // is tried both for the same puzzle and for another one.
      Select(c.day == 29 ? 20 : 29);
      calendar->Cost()->OnButtonPressed();
      host.StepFrames(40);
    }
    // Leaves 170 after today's puzzle and 140 after the past one, whatever the taps were.
    EXPECT_EQ(world.player->Resources().Get("gold"), 200 - c.paid);
    EXPECT_EQ(economy.size(), 1u) << "one tracked payment";
    int boards = 0;
    // Walks the whole stack, since a second board could also lie beneath the top one.
    for (const auto& node : stack->Stack())
      boards += node && node->Controller && dynamic_cast<BoardSceneController*>(node->Controller.Get());
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(DailyBoard(*board).DailyPuzzle()->DateId(), id);
    stack->PopImmediate();
    Engyn::Destroy(&calendar->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(CalendarScreen, TooLittleGoldOpensTheStoreAndLeavesThePuzzleAsItWas) {
  // Two stars make today's replay cost 30, and 10 gold cannot pay for it.
  Start(true, kEconomy, Finished("20261229", 2), 10);
  Open();
  calendar->Cost()->OnButtonPressed();
  host.StepFrames(5);
  ASSERT_TRUE(stack->Top());
  EXPECT_TRUE(dynamic_cast<StorePopupController*>(stack->Top()->Controller.Get()));
  int32_t stars = 0;
  // Still finished means that no replay was recorded before the wallet turned out too small.
  EXPECT_TRUE(daily->IsDailyPuzzleFinished(world.Puzzle(2026, 12, 29).get(), stars));
  EXPECT_EQ(world.player->Resources().Get("gold"), 10);
}

TEST_F(CalendarScreen, AWatchedVideoDoesAsPayingAndNoVideoShowsOneToast) {
  Start(true, kEconomy, Finished("20261220", 1));
  ads->offered = true;
  Open();
  Select(20);
  ASSERT_TRUE(Shown(calendar->RepeatPuzzleVisual()));
  // The fake raises the reward during this call, so the paid mark can be checked at once.
  calendar->PlayVideoAd();
  EXPECT_EQ(ads->PlayRequests, 1);
  EXPECT_TRUE(daily->IsDailyPuzzlePayed(world.Puzzle(2026, 12, 20).get()));
  EXPECT_EQ(world.player->Resources().Get("gold"), 100) << "a video costs nothing";
  auto board = PushedBoard();
  ASSERT_TRUE(board);
  EXPECT_EQ(DailyBoard(*board).DailyPuzzle()->DateId(), "20261220");
  // A second reward after the board has come. A handler still subscribed would act on it and could
  // push another board on top.
  ads->OnRewardGiven.Raise();
  host.StepFrames(40);
  EXPECT_EQ(stack->Top()->Controller, Engyn::Ref<Lanternfold::GUIControl::UIViewController>(board))
      << "the handlers went with the first reward";
}

TEST_F(CalendarScreen, AFailedOrMissingVideoChangesNothing) {
  Start(true, kEconomy, Finished("20261229", 2));
  Open();
  // First half: with no video available the press brings up a toast and no play request is made.
  ads->offered = false;
  calendar->PlayVideoAd();
  EXPECT_EQ(calendar->NotificationSpawner()->ShownCount(), 1);
  ASSERT_TRUE(calendar->NotificationSpawner()->Current());
  EXPECT_EQ(ads->PlayRequests, 0);
  host.StepFrames(150);
  EXPECT_FALSE(calendar->NotificationSpawner()->Current()) << "the toast goes after its time";
  // Second half: a video is available now, but playing it ends in failure.
  ads->offered = true;
  ads->gives = false;
  // Opening may already have asked for loads, so the check counts from here.
  const int loads = ads->LoadRequests;
  calendar->PlayVideoAd();
  EXPECT_EQ(ads->LoadRequests, loads + 1) << "a failed video is loaded again";
  int32_t stars = 0;
  // The record is still closed and the calendar still on top, so the failure neither opened a
  // replay nor pushed a board.
  EXPECT_TRUE(daily->IsDailyPuzzleFinished(world.Puzzle(2026, 12, 29).get(), stars));
  EXPECT_EQ(stack->Top()->Controller, Engyn::Ref<Lanternfold::GUIControl::UIViewController>(calendar));
}

TEST_F(CalendarScreen, AMissingCostEntryMakesItsReplayUnplayableWithAnErrorNamingIt) {
  struct Case {
    const char* economy;
    const char* missing;
    int day;
  };
  // Each economy holds just the price that the selected day does not use, so a price taken from
  // the wrong entry would show as a playable puzzle.
  for (const Case& c :
       {Case{R"({"daily_puzzle_old_repeat_cost": {"gold": 60}})", "daily_puzzle_repeat_cost", 29},
        Case{R"({"daily_puzzle_repeat_cost": {"gold": 30}})", "daily_puzzle_old_repeat_cost", 20}}) {
    SCOPED_TRACE(c.missing);
    Start(true, c.economy, Finished("202612" + std::to_string(c.day), 2));
    // Created after Start and anew for each case, so it holds only the errors of this case's
    // opening and selection.
    ModelTest::ScopedLogCapture log;
    Open();
    if (c.day != 29) Select(c.day);
    EXPECT_EQ(calendar->CurrentState(), State::UnReplayable);
    EXPECT_FALSE(Shown(calendar->PayedRepeatPuzzleVisual()));
    EXPECT_TRUE(Shown(calendar->InactivePuzzleVisual()));
    // The whole message is compared and must occur exactly once, so drawing the calendar may not
    // report it repeatedly.
    EXPECT_EQ(std::count(log.log->Errors.begin(), log.log->Errors.end(),
                         std::string("CalendarController: the economy has no entry \"") + c.missing + "\""),
              1);
    Engyn::Destroy(&calendar->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(CalendarScreen, TheTutorialShowsOnceWhenTheBarHasAppeared) {
  // No records, the default 100 gold, and a tutorial history without the calendar's visit.
  Start(true, kEconomy, {}, 100, false);
  Open();
  ASSERT_TRUE(stack->Top());
  EXPECT_TRUE(dynamic_cast<CalendarPopupTutorialController*>(stack->Top()->Controller.Get()));
  // The visit is recorded while the popup is still up, before it is closed. The id is spelled out
  // here, so changing HistoryId makes this check fail.
  EXPECT_TRUE(world.player->TutorialPopupsHistory()->HasAlreadyVisitedPopup("id_calendar_tutorial_popup"));
  stack->Top()->Controller->Close();
  host.StepFrames(40);
  EXPECT_EQ(stack->Top()->Controller, Engyn::Ref<Lanternfold::GUIControl::UIViewController>(calendar));
  // Makes the bar appear a second time by hand. That is the moment the tutorial waits for, and the
  // recorded visit has to keep it away.
  calendar->TopBarController()->TopBarView()->OnAppear();
  host.StepFrames(40);
  EXPECT_EQ(stack->Top()->Controller, Engyn::Ref<Lanternfold::GUIControl::UIViewController>(calendar))
      << "seen once";
}

TEST_F(CalendarScreen, BackFadesTheCalendarOutAndHidesIt) {
  Start(true);
  Open();
  calendar->TopBarController()->TopBarView()->OnBackPressed();
  host.StepFrames(3);
  EXPECT_EQ(stack->Top()->Controller, Engyn::Ref<Lanternfold::GUIControl::UIViewController>(calendar))
      << "still fading";
  host.StepFrames(60);
  // The stack may be empty once the calendar has gone, so the top is tested before its controller
  // is read.
  EXPECT_TRUE(!stack->Top() ||
              stack->Top()->Controller != Engyn::Ref<Lanternfold::GUIControl::UIViewController>(calendar));
  // Counts from the start of the test, so opening the calendar may not play this sound either.
  EXPECT_EQ(Played("btn_close"), 1);
}

}  // namespace

// Days with no shipped puzzle: the calendar opens on today with nothing to play, and says nothing.
namespace {

struct OutOfRange : ScreenTest::ScreenFixture {
  // Held by pointer because the date is given at construction, so another day needs another world.
  std::unique_ptr<DailyWorld> world;
  bool started = false;

  // The day's world with the shipped prices, and the root reading it.
  void Start(int year, int month, int day) {
    // Destroys the old world before the next is built. Assignment alone would construct the new
    // one first and have both alive for a moment.
    world.reset();
    world = std::make_unique<DailyWorld>(year, month, day);
    // The puzzles stay in December 2026 whatever day is asked for, which puts both of the test's
    // dates outside them.
    world->SetPuzzles(2026, 12, 1, 31);
    using namespace Lanternfold::Attributes;
    world->Configure();
    world->Model();
    world->player->TutorialPopupsHistory()->VisitPopup(CalendarPopupTutorialController::HistoryId);
    if (started) return;
    started = true;
    // Player and game are bound through methods that read the current world. The root is started
    // only once, so bound instances would remain those of the first world.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return world->player; });
      c.Bind<GameModel>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return world->game; });
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
};

TEST_F(OutOfRange, BeforeAndAfterTheShippedPuzzlesTheCalendarOpensOnTodayWithNothingToPlay) {
  // One day before the first puzzle, and two years after the last.
  for (auto [year, month, day] : {std::tuple{2026, 11, 30}, std::tuple{2028, 12, 30}}) {
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
    Start(year, month, day);
    ModelTest::ScopedLogCapture log;
    auto calendar = UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
        *stack, CalendarController::LoadPrefab());
    ASSERT_TRUE(calendar);
    host.StepFrames(60);
    // The calendar stays on today's own month and does not jump to one that has puzzles.
    EXPECT_EQ(calendar->DisplayDate().Year(), year);
    EXPECT_EQ(calendar->DisplayDate().Month(), month);
    EXPECT_FALSE(calendar->Filler()->SelectedPuzzle());
    EXPECT_TRUE(calendar->WithoutSelectedPuzzle()->ActiveSelf());
    EXPECT_FALSE(calendar->WithSelectedPuzzle()->ActiveSelf());
    EXPECT_FALSE(calendar->ActivePuzzleVisual()->ActiveSelf());
    EXPECT_FALSE(calendar->RepeatPuzzleVisual()->ActiveSelf());
    EXPECT_FALSE(calendar->PayedRepeatPuzzleVisual()->ActiveSelf());
    EXPECT_TRUE(calendar->InactivePuzzleVisual()->ActiveSelf());
    // Tested through the hierarchy, so a hidden parent would fail it too: the month's chests stay
    // visible without a puzzle.
    EXPECT_TRUE(calendar->MonthRewardBar()->GetSceneObject().ActiveInHierarchy());
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.log->Errors.empty()) << log.log->Errors.front();
    Engyn::Destroy(&calendar->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

}  // namespace
