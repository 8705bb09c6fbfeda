// The map's game-type reminders on a fake clock: which reminders are queued, one per cooldown, the
// popup they open and where its go button leads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/GameTypeReminderPopupInserter.hpp"
#include "game/map/ui/GameTypeReminderPopupManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using DailyTest::DailyWorld;
using DailyTest::Json;
using Lanternfold::GUIControl::UIStackController;

// Timestamps and the reminder settings count in seconds, so the 172800 between reminders is two of
// these and the 86400 of cooldown is one.
constexpr int64_t kDay = 86'400;

// The duel mode on, as it will be once duels are played.
// The events as they will be once the player's level takes part in them.
class OpenEvents : public EventsModel {
 public:
  // Built from an empty attribute dictionary, so the model starts without events; SetEvents is
  // made public so that a test can put its own in.
  OpenEvents() : EventsModel(*Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>()) {}
  using EventsModel::SetEvents;

 protected:
  // Lifts the level condition. With the base class's answer the shipped events stay closed, and
  // the event test could not tell a running event from a finished one.
  bool PlayerLevelAllowsEvents() const override { return true; }
};

// The duel mode on, as it will be once duels are played; the events given, when given.
class DuelsOnReminderManager : public GameTypeReminderPopupManager {
  ENGYN_TYPE(DuelsOnReminderManager, (GameTypeReminderPopupManager))
 public:
  // Both switches are read again on each call to the manager, so a test may flip them between two
  // calls of Queued without building a new manager.
  bool DuelsOn = false;
  std::shared_ptr<const EventsModel> GivenEvents;

 protected:
  bool IsMultiplayerAvailable(const GameModel&, PlayerModel&) const override { return DuelsOn; }
  std::shared_ptr<const EventsModel> Events(const GameModel& game) const override {
    // A null GivenEvents falls back to the base class's events, so tests that never set it run
    // with the shipped ones.
    return GivenEvents ? GivenEvents : GameTypeReminderPopupManager::Events(game);
  }
};

// SetUp calls this before each test, but the static initialiser registers the component just once
// per process. The registry is static as well, so that it outlives the call.
void RegisterFakes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterComponent<DuelsOnReminderManager>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// Copies a manager's template fields (those named "_...") onto another manager.
template <class F>
struct SetField {
  // Run over the target's fields, this writes to the slot whose name and type both match. The type
  // test is done at compile time because an assignment between unrelated field types would not
  // compile; a field of the same name but another type is passed over silently.
  std::string name;
  const F& value;
  template <class G, class... Rest>
  void operator()(const char* n, G& slot, Rest&&...) {
    if constexpr (std::is_same_v<F, G>)
      if (name == n) slot = value;
  }
};
// The outer half of the copy: for each source field it starts a full SetField pass over the
// target, matching by name. The order of the fields on the two managers therefore does not matter.
struct FieldCopy {
  GameTypeReminderPopupManager* target;
  template <class F, class... Rest>
  void operator()(const char* name, F& field, Rest&&...) {
    if (name[0] != '_') return;
    SetField<F> set{name, field};
    target->Fields(set);
  }
};

// Start does the real set-up, with arguments that differ per test, so it has to run before Queued,
// Play or ShownPopup: until then manager is an empty reference and the player has no data.
struct ReminderPopups : ScreenTest::ScreenFixture {
  DailyWorld world;
  std::shared_ptr<PlayerGameTypeReminderModel> reminders;
  std::shared_ptr<PlayerDailyPuzzleModel> daily;
  Engyn::Ref<DuelsOnReminderManager> manager;
  PopupPool pool;
  bool started = false;

  void SetUp() override { RegisterFakes(); }

  // The reminders on with two days between, a cooldown of one day; the player at level 10.
  void Start(bool enabled = true, PlayerDailyPuzzleModel::FinishedMap finished = {},
             std::vector<int> puzzleDays = {28, 29, 30, 31}) {
    // The fake clock stands on 29 December 2026, so the default days cover yesterday, today and
    // the two days after.
    world.SetPuzzles(2026, 12, puzzleDays);
    auto settings =
        std::make_shared<GameTypeReminderModel>(Lanternfold::Attributes::JsonAttrParser().ParseString(
            std::string(R"([{"key": "game_type_reminder_enabled", "value": )") +
            (enabled ? "true" : "false") +
            R"(}, {"key": "game_type_reminder_time_between", "value": 172800},
              {"key": "game_type_reminder_cooldown", "value": 86400}])"));
    using namespace Lanternfold::Attributes;
    world.game->Config()->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr,
                               nullptr, settings, nullptr, nullptr);
    daily =
        std::make_shared<PlayerDailyPuzzleModel>(*Json("{}"), nullptr, std::move(finished), world.collection);
    // A new model holds no earlier reminder, so each Start also begins outside the cooldown.
    reminders = std::make_shared<PlayerGameTypeReminderModel>(*Json("{}"));
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    data.PlayerDailyPuzzleModel = daily;
    data.TutorialPopupsHistory = std::make_shared<TutorialPopupsHistoryModel>();
    world.player->Init(std::move(data));
    world.player->Sections.Register(reminders);
    world.player->SetHighestLevelNotCompleted(10);
    // Counts the calendar's tutorial as seen, since the go button test expects the calendar itself
    // on top of the stack.
    world.player->TutorialPopupsHistory()->VisitPopup(CalendarPopupTutorialController::HistoryId);
    // A second Start in the same test only renews the settings and the player's data. The root and
    // the manager stay, and they see the change because the game and player objects are the same
    // ones that were bound.
    if (started) return;
    started = true;
    // Has to be set before StartRoot, which builds the root with these bindings.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // Shares ownership with the stack's owner while pointing at the controller. The lambda
        // reads stack when the controller is resolved, not when the binding is made.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    // The shipped template's fields, on the manager that can switch duels on.
    auto shipped =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Map/GameTypeReminderPopupManager"));
    // A failed ASSERT leaves Start but not the test that called it, so errors after this one may
    // only follow from an empty manager.
    ASSERT_TRUE(shipped);
    manager = shipped->AddComponent<DuelsOnReminderManager>();
    auto original = shipped->GetComponent<GameTypeReminderPopupManager>();
    FieldCopy copy{manager.Get()};
    original->Fields(copy);
  }
  // Steps the clock back, stamps the play and steps forward again, so the current time is
  // unchanged afterwards. With daysAgo 3 the stamp lies 259200 seconds back, past the 172800
  // between reminders.
  void Play(GameType type, int64_t daysAgo) {
    world.clock->AdvanceWall(-daysAgo * static_cast<double>(kDay));
    world.player->Features.SetLastPlayedGameTypeTimeStamp(type);
    world.clock->AdvanceWall(daysAgo * static_cast<double>(kDay));
  }
  // Empties the pool first, so repeated calls do not add up, and leaves it filled, so that a test
  // can go on to read its entries or update it. Entries of other kinds are skipped.
  std::vector<std::string> Queued() {
    pool.Clear();
    manager->QueueAllPopups(pool);
    std::vector<std::string> titles;
    for (const auto& entry : pool.Entries())
      if (auto inserter = std::dynamic_pointer_cast<GameTypeReminderPopupInserter>(entry.second))
        titles.push_back(inserter->TitleKey());
    return titles;
  }
  // Gives an empty reference when the stack is empty and also when the screen on top is not a
  // reminder.
  Engyn::Ref<GameTypeReminderPopupController> ShownPopup() {
    auto top = stack->Top();
    return top ? top->Controller->GetSceneObject().GetComponent<GameTypeReminderPopupController>()
               : Engyn::Ref<GameTypeReminderPopupController>();
  }
};

const char* kDailyTitle = "game_type_reminder_popup_title_daily_puzzle";
const char* kDuelTitle = "game_type_reminder_popup_title_multiplayer";
const char* kEventTitle = "game_type_reminder_popup_title_event";

TEST_F(ReminderPopups, WhatIsQueuedFollowsTheSettingsThePlaysAndTodaysPuzzle) {
  Start(false);
  Play(GameType::DAILY_PUZZLE, 5);
  manager->DuelsOn = true;
  Play(GameType::MULTIPLAYER, 5);
  EXPECT_TRUE(Queued().empty()) << "the reminders are off";

  Start(true);
  // The plays stamped before the second Start must be gone here: at five days old they would
  // otherwise be due.
  EXPECT_TRUE(Queued().empty()) << "never played";
  Play(GameType::DAILY_PUZZLE, 1);
  Play(GameType::EVENT, 9);
  EXPECT_TRUE(Queued().empty()) << "played a day ago; no event runs";
  // The daily play is now 86400 + 86399 = 172799 seconds old, one below the limit. The next second
  // makes it 172800, which already counts as due.
  world.clock->AdvanceWall(kDay - 1);
  EXPECT_TRUE(Queued().empty()) << "one second short";
  world.clock->AdvanceWall(1);
  // The clock has reached the 30th by now, so this also needs the puzzle of that day from the
  // default list.
  EXPECT_EQ(Queued(), (std::vector<std::string>{kDailyTitle})) << "due from the time between on";

  Play(GameType::MULTIPLAYER, 3);
  manager->DuelsOn = false;
  EXPECT_EQ(Queued(), (std::vector<std::string>{kDailyTitle})) << "duels off";
  manager->DuelsOn = true;
  EXPECT_EQ(Queued(), (std::vector<std::string>{kDailyTitle, kDuelTitle}));
  // Reads the pool as the last Queued call left it, with the daily and the duel entry inside.
  for (const auto& entry : pool.Entries()) EXPECT_EQ(entry.first, 0);
}

// Only a running event is recalled: none without events, nor for one still to come or finished.
TEST_F(ReminderPopups, TheEventReminderRecallsOnlyARunningEvent) {
  Start(true);
  Play(GameType::EVENT, 3);
  EXPECT_TRUE(Queued().empty()) << "the shipped events take no level part yet";
  auto events = std::make_shared<OpenEvents>();
  manager->GivenEvents = events;
  // The model is there but holds no event, which must count the same as no running event.
  EXPECT_TRUE(Queued().empty()) << "no event";
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  // The test keeps this pointer and moves the event's times through it; each Queued call has to
  // judge the event afresh.
  auto event = std::make_shared<LevelEventModel>("", now + kDay, now + 2 * kDay);
  events->SetEvents({event});
  EXPECT_TRUE(Queued().empty()) << "an event still to come";
  event->StartTimestamp = now - kDay;
  event->EventTrophy = "trophy_levels";
  EXPECT_EQ(Queued(), (std::vector<std::string>{kEventTitle})) << "a running event";
  // An end equal to the current time already counts as finished.
  event->EndTimestamp = now;
  EXPECT_TRUE(Queued().empty()) << "a finished event";
  // The event runs again, so the recent play is the only reason left for an empty queue.
  event->EndTimestamp = now + 2 * kDay;
  Play(GameType::EVENT, 1);
  EXPECT_TRUE(Queued().empty()) << "played a day ago";
}

TEST_F(ReminderPopups, NoDailyReminderWithoutTodaysPuzzleOrOnceItIsFinished) {
  PlayerDailyPuzzleModel::FinishedMap finished;
  finished["20261229"] = std::make_shared<FinishedDailyPuzzleModel>("20261229", 3, true, false, true);
  // Leaves out the 30th on purpose, for the step one day ahead.
  Start(true, finished, {28, 29});
  Play(GameType::DAILY_PUZZLE, 3);
  EXPECT_TRUE(Queued().empty()) << "today's puzzle is finished";
  world.AdvanceDays(1);
  EXPECT_TRUE(Queued().empty()) << "no puzzle on the 30th";
  world.AdvanceDays(-1);
  // The control case: the same play age with an unfinished puzzle does queue the reminder, so the
  // empty results above came from the puzzle and not from the play.
  Start(true);
  Play(GameType::DAILY_PUZZLE, 3);
  EXPECT_EQ(Queued(), (std::vector<std::string>{kDailyTitle}));
}

TEST_F(ReminderPopups, TwoDueRemindersShowOnePerCooldownAndGoOpensTheCalendar) {
  Start(true);
  manager->DuelsOn = true;
  Play(GameType::DAILY_PUZZLE, 3);
  Play(GameType::MULTIPLAYER, 3);
  ASSERT_EQ(Queued().size(), 2u);
  // Works on the pool that Queued has just filled. One update opens the first entry, and Settle
  // lets the popup arrive before it is read.
  pool.Update();
  Settle();
  auto popup = ShownPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TitleText()->GetLocalizedTextKey()->Key(), kDailyTitle);
  EXPECT_EQ(popup->TitleText()->Text(), "Today's puzzle");
  EXPECT_TRUE(popup->IconImage()->GetSprite() == manager->AtlasSprite("DailyPuzzle_Icon"));
  EXPECT_FALSE(popup->TrophyImage()->GetSceneObject().ActiveSelf()) << "no trophy name";
  // Showing the popup is what stamps the reminder, before any button is pressed. The cooldown that
  // follows holds for the other game types too, which is why the duel has to wait.
  EXPECT_EQ(reminders->GetLastReminded(GameType::DAILY_PUZZLE), Lanternfold::Utils::TimeUtils::Timestamp());
  EXPECT_TRUE(reminders->InCooldown());

  popup->OnClickGo();
  Settle();
  ASSERT_TRUE(stack->Top());
  EXPECT_TRUE(stack->Top()->Controller->GetSceneObject().GetComponent<CalendarController>())
      << "the calendar";
  for (int i = 0; i < 30; ++i) pool.Update();
  // The one screen is the calendar: go has closed the reminder, and thirty updates have not opened
  // the next.
  EXPECT_EQ(stack->Count(), 1) << "the duel reminder waits out the cooldown";
  // Zero means never reminded; a reminder that is only waiting must not be stamped.
  EXPECT_EQ(reminders->GetLastReminded(GameType::MULTIPLAYER), 0);

  // The next day's appearance refills the queue; the duel comes now, the daily one is not due.
  world.AdvanceDays(1);
  EXPECT_EQ(Queued(), (std::vector<std::string>{kDuelTitle}));
}

TEST_F(ReminderPopups, TheThreePopupsAreMadeOnceAsInactiveChildren) {
  Start(true);
  auto daily1 = manager->Popup(GameType::DAILY_PUZZLE);
  ASSERT_TRUE(daily1);
  // Asking again has to return the same popup instead of making a second one.
  EXPECT_TRUE(manager->Popup(GameType::DAILY_PUZZLE) == daily1);
  EXPECT_FALSE(manager->Popup(GameType::EVENT) == daily1);
  EXPECT_FALSE(manager->Popup(GameType::TRIVIA)) << "no reminder popup for trivia";
  EXPECT_FALSE(daily1->GetSceneObject().ActiveSelf());
  // As children of the manager the popups stay with it until they are shown.
  EXPECT_EQ(daily1->GetTransform().Parent(), &manager->GetTransform());
}

}  // namespace
