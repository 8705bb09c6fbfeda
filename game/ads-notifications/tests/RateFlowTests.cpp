// The game's rate prompt: its rules from the globals, the saved history, the tracked events, and the
// standard popup on a headless engine with the game's templates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/rating/AppRater.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/GameAppRaterConfig.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/RateTracker.hpp"
#include "game/ads-notifications/ui/GameAppRaterGUI.hpp"
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/ads-notifications/ui/RatePopupGenericController.hpp"
#include "game/ads-notifications/ui/RatePopupInserter.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::MakeAttr;

constexpr int64_t kDay = 86400;

// Level is read from a plain field, so a test can change it after the helper was built. The
// default of 15 equals rate_min_level in the tests that set one.
class Player : public Engyn::Object, public Base::IPlayerData {
 public:
  int32_t PlayerLevel = 15;
  std::string Id() const override { return "p-1"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return PlayerLevel; }
  double LevelProgress() const override { return 0; }
};

class Utils_ : public Hardware::FakeNativeUtils {
 public:
  bool Supports = false;
  int Dialogs = 0;
  // Runs at the very moment the store is asked to open, which lets a test look at the screen stack
  // just then.
  std::function<void()> OnReview;
  bool SupportsReviewDialog() override { return Supports; }
  void DisplayReviewDialog() override { ++Dialogs; }
  void OpenReview() override {
    // The base call keeps OpenReviewCalls counting; without it the tests that compare that number
    // would see 0.
    FakeNativeUtils::OpenReview();
    if (OnReview) OnReview();
  }
};

// Takes over the base's constructors unchanged, so a test builds an entry from a helper alone and
// drives it through Start and State.
class Inserter : public RatePopupInserter {
 public:
  using RatePopupInserter::RatePopupInserter;
};

// Only the first section carries test data; the others are empty or null. The text must hold a
// JSON object, because the result is used as a dictionary. The GameModel is a local, so callers
// rely on the returned pointer to keep the config usable.
std::shared_ptr<ConfigModel> Config(const std::string& globals) {
  auto game = std::make_shared<GameModel>();
  auto json = [](const std::string& t) { return Attributes::JsonAttrParser().ParseString(t)->AsDic(); };
  game->Config()->Init(json(globals), MakeAttr<AttrDic>(), json("{}"), MakeAttr<AttrDic>(),
                       MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
  return game->Config();
}

// Writes compact text, so expected strings must match in key order and have no spaces. It goes the
// opposite way from the Json of the rewarded-ads tests, which parses text.
std::string Json(const Attributes::AttrPtr<Attributes::Attr>& attr) {
  return Attributes::JsonAttrSerializer().SerializeString(attr);
}

TEST(GameAppRaterConfig, ReadsTheGlobalsAndMendsBadOnes) {
  struct Case {
    const char* globals;
    int32_t minLevel;
    int64_t time, timeRated;
    int32_t levels, levelsRated;
    bool old;
  };
  // Bad values are mended one by one and nothing is converted: the text "15" gives level 0, the
  // negative numbers and the list give 0, and the number 1 does not count as true for the switch.
  const Case cases[] = {
      {R"({"rate_min_level": 15, "rate_cooldown_time": 259200, "rate_cooldown_time_app_rated": 2592000,
           "rate_cooldown_levels": 30, "rate_cooldown_levels_app_rated": 200, "rate_use_old_system": true})",
       15, 259200, 2592000, 30, 200, true},
      {"{}", 0, 0, 0, 0, 0, false},
      {R"({"rate_min_level": "15", "rate_cooldown_time": -5, "rate_cooldown_levels": -1,
           "rate_use_old_system": 1, "rate_cooldown_time_app_rated": [3]})",
       0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    GameAppRaterConfig config(Config(c.globals));
    EXPECT_EQ(config.MinLevel, c.minLevel) << c.globals;
    EXPECT_EQ(config.CooldownTime, c.time) << c.globals;
    EXPECT_EQ(config.CooldownTimeAppRated, c.timeRated) << c.globals;
    EXPECT_EQ(config.CooldownLevels, c.levels) << c.globals;
    EXPECT_EQ(config.CooldownLevelsAppRated, c.levelsRated) << c.globals;
    EXPECT_EQ(config.UseOldSystem, c.old) << c.globals;
  }
}

TEST(GameAppRaterHistory, ReadsWhatIsStoredAndNeverThrowsOnBadData) {
  struct Case {
    const char* stored;
    int64_t time;
    RateAction action;
    int32_t levels;
  };
  // Actions 9 and -1 match no known action and read as None; a negative or non-numeric count reads
  // as 0. A record that is a list and not a dictionary gives the defaults for every field.
  const Case cases[] = {
      {R"({"rate_last_time": 1767225600, "rate_last_action": 3, "rate_levels_last_rate": 4})", 1767225600,
       RateAction::Accepted, 4},
      {R"({"rate_last_time": 77})", 77, RateAction::None, 0},
      {R"({"rate_last_time": "x", "rate_last_action": 9, "rate_levels_last_rate": -4})", 0, RateAction::None,
       0},
      {R"({"rate_last_action": -1, "rate_levels_last_rate": [1]})", 0, RateAction::None, 0},
      {R"([1, 2, 3])", 0, RateAction::None, 0},
  };
  for (const Case& c : cases) {
    auto storage = std::make_shared<Attributes::FakeAttrStorage>();
    storage->Values[GameAppRaterHistory::StorageKey] = Attributes::JsonAttrParser().ParseString(c.stored);
    GameAppRaterHistory history(storage);
    // A non-zero start value shows that Load really writes the field: a row that expects 0 would
    // otherwise still hold 9.
    history.LevelsSinceLastRate = 9;
    EXPECT_NO_THROW(history.Load()) << c.stored;
    EXPECT_EQ(history.LastRateTimestamp, c.time) << c.stored;
    EXPECT_EQ(history.LastRateAction, c.action) << c.stored;
    EXPECT_EQ(history.LevelsSinceLastRate, c.levels) << c.stored;
  }
  // No record at all differs from a bad record: here Load changes nothing, so the count of 2 set
  // beforehand survives.
  auto empty = std::make_shared<Attributes::FakeAttrStorage>();
  GameAppRaterHistory untouched(empty);
  untouched.LevelsSinceLastRate = 2;
  untouched.Load();
  EXPECT_EQ(untouched.LevelsSinceLastRate, 2) << "no record leaves the fields as they are";
  // One call stores the time and the action and sets the level count back from 2 to 0, and it
  // saves at once with no separate call.
  untouched.OnPrompted(500, RateAction::Postponed_Support);
  EXPECT_EQ(empty->Text(GameAppRaterHistory::StorageKey),
            "{rate_last_time = 500, rate_last_action = 2, rate_levels_last_rate = 0}");
}

// The rules without a popup: the old system hands each prompt to the framework rater.
struct Rules : ::testing::Test {
  // Members are built in the order written: the scoped clock needs the fake clock, and the history
  // needs its storage, so neither pair can be swapped.
  std::shared_ptr<Engyn::FakeClock> fakeClock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock clock{fakeClock};
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<GameAppRaterHistory> history = std::make_shared<GameAppRaterHistory>(storage);
  std::shared_ptr<Player> player = std::make_shared<Player>();
  std::shared_ptr<ServerSync::FakeEventTracker> events = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<GameAppRaterConfig> config;
  std::shared_ptr<GameAppRaterHelper> helper;

  // Has to run before a test touches config or helper, which are null until then. The first and
  // last parts, the framework rater and the popup flow, stay null because these rules need
  // neither.
  void Make(const std::string& globals) {
    config = std::make_shared<GameAppRaterConfig>(Config(globals));
    helper = std::make_shared<GameAppRaterHelper>(
        GameAppRaterHelper::Parts{nullptr, config, history, player, nullptr});
  }
  void Prompted(RateAction action, int64_t agoSeconds, int32_t levels) {
    // OnPrompted sets the level count to 0, so the wanted count has to be written after it; in the
    // other order each case would run with 0 levels.
    history->OnPrompted(Utils::TimeUtils::Timestamp() - agoSeconds, action);
    history->LevelsSinceLastRate = levels;
  }
};

TEST_F(Rules, CooldownNeedsBothTimeAndLevels) {
  // Two pairs of limits: one day and 3 levels after a postponed prompt, ten days and 10 levels
  // after an accepted one. The last action picks the pair.
  Make(R"({"rate_min_level": 15, "rate_cooldown_time": 86400, "rate_cooldown_levels": 3,
           "rate_cooldown_time_app_rated": 864000, "rate_cooldown_levels_app_rated": 10})");
  struct Case {
    const char* name;
    RateAction action;
    int64_t ago;
    int32_t levels;
    bool ready;
  };
  // Both limits are inclusive: exactly one day (86400 s) with 3 levels is ready, and so are ten
  // days with 10 levels. Missing either half keeps the cooldown on, as with 90000 s but only 2
  // levels, or ten days but only 9 levels.
  const Case cases[] = {
      {"time only", RateAction::Postponed_Cancel, 90000, 2, false},
      {"levels only", RateAction::Postponed_Cancel, 3600, 3, false},
      {"both", RateAction::Postponed_Cancel, 90000, 3, true},
      {"both, from support", RateAction::Postponed_Support, kDay, 3, true},
      {"rated: the short pair is not enough", RateAction::Accepted, 90000, 3, false},
      {"rated: time only", RateAction::Accepted, 10 * kDay, 9, false},
      {"rated: both", RateAction::Accepted, 10 * kDay, 10, true},
  };
  for (const Case& c : cases) {
    Prompted(c.action, c.ago, c.levels);
    EXPECT_EQ(helper->IsRateReady(), c.ready) << c.name;
    EXPECT_EQ(helper->IsCooldownActive(), !c.ready) << c.name;
  }
  history->LastRateTimestamp = 0;
  EXPECT_TRUE(helper->IsRateReady()) << "never prompted";
  // The helper was built while the level was 15, so the level is read at each question. Level 15
  // passed in the ready rows above and 14 does not, so the minimum itself is enough.
  player->PlayerLevel = 14;
  EXPECT_FALSE(helper->IsRateReady()) << "below the minimum level";
}

TEST_F(Rules, OnlyFirstTimeLevelsAfterAFirstPromptCount) {
  Make(R"({"rate_cooldown_time": 86400, "rate_cooldown_levels": 3})");
  // With no prompt on record there is no cooldown to count towards, so a finished level leaves the
  // count at 0.
  helper->OnLevelCompleted(true);
  EXPECT_EQ(history->LevelsSinceLastRate, 0) << "before the first prompt";
  Prompted(RateAction::Postponed_Cancel, 0, 0);
  // 90000 s is past the 86400 s limit, so from here on only the level count holds the prompt back.
  fakeClock->Advance(90000);
  helper->OnLevelCompleted(true);
  helper->OnLevelCompleted(false);
  helper->OnLevelCompleted(true);
  // Three calls, of which the one with false is skipped: 2 levels, one short of the 3 required.
  EXPECT_EQ(history->LevelsSinceLastRate, 2) << "a replay is not counted";
  EXPECT_FALSE(helper->IsRateReady());
  helper->OnLevelCompleted(true);
  EXPECT_TRUE(helper->IsRateReady());
  // The count is saved as levels are completed, not only at a prompt: the prompt above stored 0,
  // and the record now holds 3.
  EXPECT_EQ(Json(storage->Values.at(GameAppRaterHistory::StorageKey)).find("\"rate_levels_last_rate\":3") !=
                std::string::npos,
            true);
}

TEST_F(Rules, TheOldSystemFinishesTheEntryAtOnce) {
  Make(R"({"rate_use_old_system": true})");
  Inserter entry(helper);
  EXPECT_EQ(entry.State(), PopupInserter::InternalState::WAITING);
  // With the old system there is no popup to wait for, so the entry goes from WAITING to DONE
  // within Start. No answer comes back either, so the prompt is recorded as Postponed_Cancel at
  // the current time, which starts the shorter cooldown.
  entry.Start();
  EXPECT_EQ(entry.State(), PopupInserter::InternalState::DONE);
  EXPECT_EQ(history->LastRateAction, RateAction::Postponed_Cancel);
  EXPECT_EQ(history->LastRateTimestamp, Utils::TimeUtils::Timestamp());
}

TEST_F(Rules, TheOldSystemAsksTheFrameworkRater) {
  Make(R"({"rate_use_old_system": true})");
  auto rater = std::make_shared<Rating::AppRater>();
  auto raterStorage = std::make_shared<Attributes::FakeAttrStorage>();
  rater->SetStorage(raterStorage);
  rater->Init();
  // Make leaves the rater null, so the helper is built again with a real one while the config made
  // above is kept.
  helper = std::make_shared<GameAppRaterHelper>(
      GameAppRaterHelper::Parts{rater, config, history, player, nullptr});
  player->PlayerLevel = 7;
  // GetUserLevel returns a callable, and the second pair of parentheses runs it. The level became
  // 7 after the helper was built, so the rater must ask the player each time and not keep a copy.
  EXPECT_EQ(rater->GetUserLevel()(), 7) << "the rater asks the player's level";
  // The rater does not prompt on this first ask, yet its own storage then holds a count of 1.
  EXPECT_FALSE(helper->TryDisplayRate());
  EXPECT_EQ(raterStorage->Values.at(Rating::AppRater::StorageKey)
                ->AsDic()
                ->Get(Rating::AppRater::Keys::EventsUntilPrompt)
                ->AsValue()
                ->ToInt(),
            1);
}

TEST(RateTracker, ReportsReasonsAndEndingsUnderRateData) {
  auto history = std::make_shared<GameAppRaterHistory>();
  auto events = std::make_shared<ServerSync::FakeEventTracker>();
  RateTracker tracker(history, events);
  // The reason for a start comes from the last action in the history, not from an argument. Both
  // kinds of postponing share reminder_short and an accepted prompt gives reminder_long, the same
  // split that the two cooldown pairs use.
  const std::pair<RateAction, const char*> starts[] = {{RateAction::None, "first_time"},
                                                       {RateAction::Postponed_Cancel, "reminder_short"},
                                                       {RateAction::Postponed_Support, "reminder_short"},
                                                       {RateAction::Accepted, "reminder_long"}};
  for (const auto& [action, reason] : starts) {
    // Must be set before the call, since the tracker reads the history when it reports.
    history->LastRateAction = action;
    tracker.TrackRateStart();
    EXPECT_EQ(events->Events.back().Name, "rate.start");
    EXPECT_EQ(Json(events->Events.back().Data),
              std::string("{\"rate_data\":{\"reason\":\"") + reason + "\"}}");
  }
  const std::pair<RateAction, const char*> ends[] = {{RateAction::Accepted, "store_rating"},
                                                     {RateAction::Postponed_Support, "contact_support"},
                                                     {RateAction::Postponed_Cancel, "cancel"},
                                                     {RateAction::None, ""}};
  for (const auto& [action, text] : ends) {
    // The ending is taken from the argument; the history still holds the last action of the loop
    // above and has no say here.
    tracker.TrackRateEnd(action);
    EXPECT_EQ(events->Events.back().Name, "rate.end");
    EXPECT_EQ(Json(events->Events.back().Data), std::string("{\"rate_data\":{\"action\":\"") + text + "\"}}");
  }
  tracker.TrackRateStep(RateStep::DislikeGame);
  EXPECT_EQ(Json(events->Events.back().Data), "{\"rate_data\":{\"step\":\"dislike_game\"}}");
}

TEST(GameAppRaterGUI, AsksInTheGamesWordsAndFailsToRateWithoutUtilities) {
  auto alert = std::make_shared<Alert::FakeAlertView>();
  auto gui = std::make_shared<GameAppRaterGUI>(nullptr, alert);
  auto utils = std::make_shared<Utils_>();
  gui->SetNativeUtils(utils);
  ASSERT_TRUE(gui->Show(true));
  ASSERT_EQ(alert->Shown().size(), 1u);
  EXPECT_EQ(alert->Shown()[0]->Title, "rate_title");
  // The order matters as well as the words: confirm, cancel, then later.
  EXPECT_EQ(alert->Shown()[0]->Buttons,
            (std::vector<std::string>{"rate_button_ok", "rate_button_cancel", "rate_button_later"}));
  gui->Rate();
  EXPECT_EQ(utils->OpenReviewCalls, 1);
  // Taking the utilities away makes Rate throw, so a caller cannot mistake a rating that never
  // opened for a finished one.
  gui->SetNativeUtils(nullptr);
  EXPECT_THROW(gui->Rate(), Engyn::InvalidOperationError);
  // Utilities are present this time, so the missing alert view alone makes Show return false; it
  // does not throw.
  auto failing = std::make_shared<GameAppRaterGUI>(nullptr, nullptr);
  failing->SetNativeUtils(utils);
  EXPECT_FALSE(failing->Show(false));
}

// The standard popup on the screen stack.
struct FlowTest : ScreenTest::ScreenFixture {
  std::shared_ptr<Engyn::FakeClock> fakeClock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock clock{fakeClock};
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  // Coroutines move on only when the scheduler is given a frame, which Step does; without it the
  // flow would stand still.
  std::shared_ptr<Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Utils::UpdateCoroutineRunner>(scheduler);
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<GameAppRaterHistory> history = std::make_shared<GameAppRaterHistory>(storage);
  std::shared_ptr<Player> player = std::make_shared<Player>();
  std::shared_ptr<ServerSync::FakeEventTracker> events = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<Utils_> utils = std::make_shared<Utils_>();
  std::shared_ptr<RateTracker> tracker = std::make_shared<RateTracker>(history, events);
  std::shared_ptr<RateUIFlowHelper> flow =
      std::make_shared<RateUIFlowHelper>(runner, nullptr, utils, tracker);
  std::shared_ptr<GameAppRaterHelper> helper;

  FlowTest() {
    // Set before StartRoot, which builds the root with these bindings. The method binding looks up
    // the stack only when something asks for it. The shared pointer it returns shares the owner's
    // lifetime while pointing at the controller, so the controller is not deleted twice.
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    // Only the minimum level is given, so both cooldowns are 0 and a prompt can follow another at
    // once.
    auto config = std::make_shared<GameAppRaterConfig>(Config(R"({"rate_min_level": 15})"));
    helper = std::make_shared<GameAppRaterHelper>(
        GameAppRaterHelper::Parts{nullptr, config, history, player, flow});
  }
  // Each round moves the engine and then the coroutines. Both are needed: the popup lives on the
  // host, while the flow that waits for it runs on the scheduler.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Step();
      scheduler->Frame();
    }
  }
  // Gives an empty reference both for an empty stack and for a top popup of another type, since
  // the cast yields null there. A false result therefore means that no confirmation popup is on
  // top, not that the stack is empty.
  Engyn::Ref<ConfirmationImagePopupController> Top() {
    auto top = stack->Top();
    return top ? Engyn::Ref<ConfirmationImagePopupController>(
                     dynamic_cast<ConfirmationImagePopupController*>(top->Controller.Get()))
               : Engyn::Ref<ConfirmationImagePopupController>();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events->Events) names.push_back(e.Name + " " + Json(e.Data));
    return names;
  }
};

TEST_F(FlowTest, ConfirmOpensTheStoreOnlyAfterThePopupLeft) {
  Inserter entry(helper);
  ASSERT_EQ(entry.State(), PopupInserter::InternalState::WAITING);
  entry.Start();
  Step(30);
  auto popup = Top();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->GetSceneObject().GetComponent<RatePopupStandardController>());
  EXPECT_EQ(entry.State(), PopupInserter::InternalState::PROCESSING);
  // Starts as true so that the check below also fails if the store is never opened and the
  // callback never runs.
  bool popupOnStack = true;
  // Holds the popup's bare address and only compares it, never reads through it, so the popup may
  // already be destroyed when this runs.
  utils->OnReview = [this, &popupOnStack, view = popup.Get()] {
    popupOnStack = false;
    // Looks through the whole stack, because a popup covered by another one would be missed by a
    // look at the top alone.
    for (const auto& node : stack->Stack())
      if (node && node->Controller.Get() == view) popupOnStack = true;
  };
  popup->Confirm();
  // Confirm only starts the closing; the review opens in a later frame, once the popup is off the
  // stack.
  EXPECT_EQ(utils->OpenReviewCalls, 0);
  Step(120);
  EXPECT_EQ(utils->OpenReviewCalls, 1);
  EXPECT_FALSE(popupOnStack) << "the store opened while the popup was on the stack";
  EXPECT_FALSE(Top()) << "the popup has left";
  // The start reports first_time because the history had no action at that moment; Accepted is
  // written only with the answer.
  EXPECT_EQ(Names(), (std::vector<std::string>{"rate.start {\"rate_data\":{\"reason\":\"first_time\"}}",
                                               "rate.end {\"rate_data\":{\"action\":\"store_rating\"}}"}));
  EXPECT_EQ(history->LastRateAction, RateAction::Accepted);
  EXPECT_EQ(entry.State(), PopupInserter::InternalState::DONE);
}

TEST_F(FlowTest, ClosingPostponesLikeTheSecondButton) {
  for (bool second : {true, false}) {
    // The first round leaves a prompt time and events behind. Both are cleared, so that the second
    // round starts as never prompted and its last event is its own. The entry is new as well,
    // since a used one ends in DONE.
    history->LastRateTimestamp = 0;
    events->Events.clear();
    Inserter entry(helper);
    entry.Start();
    Step(30);
    auto popup = Top();
    ASSERT_TRUE(popup);
    // The two ways out must leave the same trace: the cancel ending, a postponed history and no
    // store.
    if (second)
      popup->ConfirmSecondAction();
    else
      popup->Close();
    Step(90);
    EXPECT_EQ(history->LastRateAction, RateAction::Postponed_Cancel) << second;
    EXPECT_EQ(Names().back(), "rate.end {\"rate_data\":{\"action\":\"cancel\"}}") << second;
    EXPECT_EQ(utils->OpenReviewCalls, 0);
    EXPECT_EQ(entry.State(), PopupInserter::InternalState::DONE) << second;
  }
  // The prompt was recorded a moment ago, but with cooldowns of 0 seconds and 0 levels it is
  // already over.
  EXPECT_TRUE(helper->IsRateReady()) << "no cooldown configured: ready again";
}

}  // namespace
