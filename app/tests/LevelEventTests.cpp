// A ten-level event carried by the login's game data, through the real start-up against the local
// back end: the events popup over the campaign map, its play opening the event's map, level 1
// played there, and past the event's end its finished popup leaving the campaign map on top.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "app/tests/OfferPopupSteps.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/network/tests/backend/LevelEventFixture.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EventLevelModeHandlers.hpp"
#include "game/events/ui/EventsPopupController.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Utils::TimeUtils;
using Mossglyphs::Testing::FirstLevelDriver;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// Starts the whole game against a local back end whose login document has a level event merged
// into it, then drives it as a player would and checks the models and screens it reaches. The game
// data has to be served before the boot, because the event model the tests read is built from the
// login. From there each test gets its models and the screen stack through Services, moves the
// game on through a FirstLevelDriver, and polls the top of the stack with bounded waits. Engine
// references read as false once their object is gone, and several waits use that as their sign
// that a screen has closed.
class LevelEvent : public Mossglyphs::Testing::BackendGame {
 protected:
  // The shipped game data with the event fixture's tables, its event started a minute before the
  // back end's now; the event's end. With `eventPlayedDaysAgo`, the player's save says an event
  // was last played that many days before.
  int64_t ServeTheFixtureEvent(int eventPlayedDaysAgo = 0) {
    std::ifstream in(std::string(MG_SOURCE_DIR) + "/game/events/tests/data/level-event.json",
                     std::ios::binary);
    const std::string fixture{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Seconds on the back end's clock, which runs kServerAhead from this machine's. If the machine
    // read 1000000 and kServerAhead were 500, the event would start at 1000440.
    const int64_t start =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        Mossglyphs::Testing::kServerAhead - 60;
    std::string moved = fixture;
    // Matched as plain text, so the fixture must keep this exact spelling, with its one space
    // after the colon.
    const std::string dated = "\"starting_timestamp\": 1767222000";
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    // The failure is recorded and the function runs on, which is why the replacement below checks
    // again.
    EXPECT_NE(moved.find(dated), std::string::npos) << "the fixture's start";
    // Guards the duration constant below: the returned end is worked out from that constant and
    // not read from the fixture.
    EXPECT_NE(moved.find("\"duration\": 86400"), std::string::npos) << "the fixture's length";
    // replace throws when its position is npos, so a fixture without the expected date must skip
    // it. Only the first match is moved.
    if (const size_t at = moved.find(dated); at != std::string::npos)
      moved.replace(at, dated.size(), "\"starting_timestamp\": " + std::to_string(start));
    // One day in seconds, the same length as the fixture's event.
    const int64_t duration = 86400;
    Lanternfold::Attributes::JsonAttrParser parser;
    auto tables = parser.ParseString(moved);
    auto tableDic = tables->AsDic();
    auto document = parser.ParseString(Mossglyphs::Testing::ShippedGameDocument());
    auto config = document->AsDic()->Get("config");
    auto configDic = config->AsDic();
    // These two tables are replaced whole, unlike the events table, which is merged piece by piece
    // below.
    for (const char* table : {"events_levels_v2", "events_maps"}) configDic->Set(table, tableDic->Get(table));
    // The shipped tournament blueprints stay beside the fixture's rows.
    auto fixtureEvents = tableDic->Get("events");
    auto fixtureEventsDic = fixtureEvents->AsDic();
    auto shippedEvents = configDic->Get("events");
    auto shippedEventsDic = shippedEvents->AsDic();
    // The level events come from the fixture alone; just the rows of the events list are added to
    // the shipped ones.
    shippedEventsDic->Set("level_events", fixtureEventsDic->Get("level_events"));
    auto shippedRows = shippedEventsDic->Get("events");
    auto shippedRowsList = shippedRows->AsList();
    auto fixtureRows = fixtureEventsDic->Get("events");
    auto fixtureRowsList = fixtureRows->AsList();
    for (int32_t i = 0; i < fixtureRowsList->Count(); ++i) shippedRowsList->Add(fixtureRowsList->Get(i));
    // Zero, the default, leaves the user's part of the document as shipped.
    if (eventPlayedDaysAgo > 0) {
      auto user = document->AsDic()->Get("user");
      // start + 60 is the back end's now, so three days ago gives now - 259200. The int64_t makes
      // the multiplication 64 bits wide, whatever the number of days.
      user->AsDic()->Set(
          "game_type_last_played_time_stamp",
          parser.ParseString(R"({"event": )" +
                             std::to_string(start + 60 - int64_t{eventPlayedDaysAgo} * 86400) + "}"));
    }
    // Serialized last: the edits above were made through dictionaries and lists taken from this
    // document, and it is their sum that the login must carry.
    Serve(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(document));
    // The end on the back end's clock: its now at this call plus 86340 seconds, as a minute of the
    // day has already gone.
    return start + duration;
  }

  template <class T>
  Engyn::Ref<T> Top() const {
    // Null when the stack is empty or its top entry has no controller, so a wait's condition can
    // call this at every poll while screens come and go.
    auto top = Services::Resolve<Lanternfold::GUIControl::UIStackController>()->Top();
    return top && top->Controller ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }

  static std::string KeyOf(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
    if (!text) return "<none>";
    auto key = text->GetLocalizedTextKey();
    return key ? key->Key() : "";
  }

  static bool ShowsKey(const Engyn::Component& popup, const std::string& key) {
    // Looks through the popup's child texts for an exact key, so the check does not depend on the
    // language shown or on where in the popup the text sits.
    for (const auto& text :
         popup.GetSceneObject().GetComponentsInChildren<Lanternfold::Locale::LocalizedTextMesh>())
      if (KeyOf(text) == key) return true;
    return false;
  }

  static Engyn::Ref<NodeLevel> NodeOf(const MapViewController& map, int32_t level) {
    // Only the list's visible cells are searched, so an empty result means that none of those
    // holds the level.
    for (MapCellViewsHolder* holder : map.List()->VisibleHolders())
      if (Engyn::Ref<NodeLevel> node = holder->GetLevelNode(level)) return node;
    return {};
  }

  // The login's one event, running; null with the failure said otherwise.
  static std::shared_ptr<LevelEventModel> TheOneRunningEvent() {
    auto model = Services::Resolve<GameModel>();
    // The count is checked before front() is called below, which needs a list that is not empty.
    // Shipped tournament blueprints in the same table must therefore not turn up as events of
    // their own.
    if (!model || !model->EventsModel() || model->EventsModel()->Events().size() != 1u) {
      ADD_FAILURE() << "not exactly one event from the login's data";
      return nullptr;
    }
    // The cast gives null for any other kind of event, and that is reported with the same failure
    // as an event that is not running.
    auto event = std::dynamic_pointer_cast<LevelEventModel>(model->EventsModel()->Events().front());
    if (!event || !event->IsRunning()) {
      ADD_FAILURE() << "the event is not a running level event";
      return nullptr;
    }
    return event;
  }

  static bool Settled(const Engyn::Ref<MapViewController>& map) {
    // An empty or closed map counts as not settled, so this can be polled while a map is still
    // opening.
    return map && map->State() == ViewState::Shown && !map->Blocked();
  }
};

TEST_F(LevelEvent, PlaysAnEventLevelHeadless) {
  // The end is kept for the last part of the test, which moves the clock past it.
  const int64_t end = ServeTheFixtureEvent();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(player);
  auto event = TheOneRunningEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->NumberOfLevels(), 10);

  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  // A player at level 5 has had the board's tutorials, which the event's level 1 would replay.
  ASSERT_TRUE(Mossglyphs::Testing::RecordBoardTutorialsDone());
  // Kept for comparison: the event's map has the same controller class, so only the identity of
  // the object tells the two maps apart.
  Engyn::Ref<MapViewController> campaign = Mossglyphs::Testing::OpenMapAtLevel(driver, 5);
  ASSERT_TRUE(campaign);

  // The events popup, as the title's events entry opens it.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<EventsPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<EventsPopupController>(
          *stack, EventsPopupController::LoadPrefab());
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil([&] { return popup->State() == ViewState::Shown; }, 300));
  // The key is compared and not the displayed words, so a changed translation does not matter
  // here.
  EXPECT_EQ(KeyOf(popup->GetParts().StatusText), "event_available") << "the event runs";
  ASSERT_TRUE(popup->GetParts().PlayButton);
  EXPECT_TRUE(popup->GetParts().PlayButton->GetSceneObject().ActiveInHierarchy());

  driver.TapObject(popup->GetParts().PlayButton->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        auto map = Top<MapViewController>();
        // Without the comparison the wait could end on the campaign map, which lies under the
        // popup and is on top again once the popup closes.
        return map && map != campaign && Settled(map);
      },
      600))
      << "play opens the event's map";
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  EXPECT_FALSE(popup) << "the popup closed first";
  // The map's class says nothing about its mode; the cast succeeds only for a bundle made for
  // event levels.
  ASSERT_TRUE(dynamic_cast<EventLevelModeHandlers*>(map->Bundle().get())) << "the event's bundle";
  // Nothing of the event has been played yet, so its own count starts at 1 although the campaign
  // stands at 5.
  EXPECT_EQ(map->Bundle()->Definition().LevelProvider().NextLevel(), 1);
  Engyn::Ref<NodeLevel> one = NodeOf(*map, 1);
  Engyn::Ref<NodeLevel> two = NodeOf(*map, 2);
  ASSERT_TRUE(one && two) << "the event's nodes";
  EXPECT_TRUE(NodeOf(*map, 10)) << "its ten nodes";
  EXPECT_FALSE(NodeOf(*map, 11));
  ASSERT_TRUE(one->Label() && two->Label());
  // Colours come from the event's own visual data, so they show both that its style is applied and
  // which state each node is in.
  EXPECT_EQ(one->Label()->GetColor(), *event->EventVisual.NodeActiveTextColor) << "the player's node";
  EXPECT_EQ(two->Label()->GetColor(), *event->EventVisual.NodeBlockedTextColor) << "a node not reached";

  // Level 1, from its node.
  driver.TapObject(one->NodeButton()->GetSceneObject());
  Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // The same bundle object as the map's, not just one of the same type.
  EXPECT_EQ(screen->Handlers(), map->Bundle()) << "played under the event's bundle";
  {
    // The inner scope lets go of the shared board before play goes on, so the test does not keep
    // level 1's board alive when level 2 replaces it.
    std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
    ASSERT_TRUE(board && board->Model().Level());
    EXPECT_EQ(board->Model().Level()->Level(), 1);
  }
  const FirstLevelDriver::TracedWords traced = driver.TraceRemainingWords(*screen);
  // Failed holds the reason when a word could not be traced; empty means that all the remaining
  // words went through.
  ASSERT_TRUE(traced.Failed.empty()) << traced.Failed;
  Engyn::Ref<EndLevelPopupController> won = driver.WaitForEndPopup();
  ASSERT_TRUE(won);
  auto records = player->Section<PlayerEventsModel>();
  ASSERT_TRUE(records);
  // The player's progress in this one event is looked up by the event itself and kept apart from
  // the campaign's.
  auto record = std::dynamic_pointer_cast<PlayerEventLevelsModel>(records->GetPlayerEventModel(*event));
  ASSERT_TRUE(record);
  // The record holds the last completed level, while the level provider gives the one to play:
  // after this win they read 1 and 2.
  EXPECT_EQ(record->Level(), 1) << "level 1 done";
  EXPECT_EQ(player->HighestLevelNotCompleted(), 5) << "the campaign untouched";

  // Back on the event's map, level 2 is next.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return won && won->NextButton() && won->NextButton()->GetSceneObject().ActiveInHierarchy(); },
      900));
  driver.TapObject(won->NextButton()->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Next keeps the same board screen and puts a new board on it, so the board is fetched
        // afresh at each poll.
        auto board = screen ? screen->BaseBoardController() : nullptr;
        return board && board->Model().Level() && board->Model().Level()->Level() == 2;
      },
      600))
      << "Next plays level 2";
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // The helper returns true while it finds an offer to close, so the wait ends at the first poll
  // without one, at once when no offer came. An offer left on top would cover the back button.
  ASSERT_TRUE(driver.WaitUntil([] { return !Mossglyphs::Testing::CloseOfferPopupOnTop(); }, 300))
      << "the offer's popup put away";
  driver.TapObject(Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)
                       ->TopBarView()
                       ->BackButton->GetSceneObject());
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return !Mossglyphs::Testing::CloseOfferPopupOnTop() && !screen && Settled(map); }, 600))
      << "back on the event's map; on top: " << [] {
           // Runs only when the assertion fails, to name the screen that was in the way.
           auto top = Services::Resolve<Lanternfold::GUIControl::UIStackController>()->Top();
           return top && top->Controller ? top->Controller->GetSceneObject().Name() : std::string("none");
         }();
  EXPECT_EQ(map->Bundle()->Definition().LevelProvider().NextLevel(), 2);
  // Looked up again, since the references taken before the level need not be the nodes the list
  // shows now.
  one = NodeOf(*map, 1);
  two = NodeOf(*map, 2);
  ASSERT_TRUE(one && two);
  // Each node has moved on one state: level 1 from active to completed, level 2 from blocked to
  // active.
  EXPECT_EQ(one->Label()->GetColor(), *event->EventVisual.NodeTextColor) << "completed";
  EXPECT_EQ(two->Label()->GetColor(), *event->EventVisual.NodeActiveTextColor) << "the player's node now";

  // Past the end: the finished popup, whose close leaves the campaign map.
  game->Host().Clock().AdvanceWall(static_cast<double>(end - TimeUtils::Timestamp() + 1));
  // Declared outside the condition so that the popup the wait finds is still at hand afterwards.
  Engyn::Ref<ConfirmationPopupController> finished;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        finished = Top<ConfirmationPopupController>();
        return finished && finished->State() == ViewState::Shown;
      },
      300));
  EXPECT_TRUE(ShowsKey(*finished, "event_finished_title"));
  // Tapped once it has appeared.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));
  finished->Confirm();
  // Both halves are needed: the event's map has to be destroyed, not merely covered, and the top
  // must be the very campaign map opened at the beginning.
  ASSERT_TRUE(driver.WaitUntil([&] { return !map && Top<MapViewController>() == campaign; }, 600))
      << "the campaign map on top" << [&] {
           std::string out;
           // On failure, lists the whole stack by object name and says whether the event's map is
           // still alive.
           for (const auto& node : stack->Stack())
             if (node && node->Controller) out += node->Controller->GetSceneObject().Name() + " ";
           return out + (map ? " event map alive" : "");
         }();
  // Neither the event's level nor its end has moved the campaign.
  EXPECT_EQ(player->HighestLevelNotCompleted(), 5);
}

// A player who played an event three days ago is reminded of the running one on the campaign map;
// the reminder's go opens the event's map.
TEST_F(LevelEvent, TheMapsReminderOpensTheRunningEventHeadless) {
  // Three days puts the last event play 259200 seconds before the back end's now. The returned end
  // is not needed here, as this event stays running.
  ServeTheFixtureEvent(3);
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto event = TheOneRunningEvent();
  ASSERT_TRUE(event);

  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  // At the event reminder's level.
  Engyn::Ref<MapViewController> campaign = Mossglyphs::Testing::OpenMapAtLevel(driver, 15);
  ASSERT_TRUE(campaign);
  Engyn::Ref<GameTypeReminderPopupController> reminder;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Assigned at each poll, so when the wait succeeds this holds the popup that was seen as
        // shown.
        reminder = Top<GameTypeReminderPopupController>();
        return reminder && reminder->State() == ViewState::Shown;
      },
      600))
      << "the event's reminder on the map";
  EXPECT_EQ(KeyOf(reminder->TitleText()), "game_type_reminder_popup_title_event");
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  // The popup can be in its shown state while the stack is still busy with the push, so the tap
  // waits for the stack to be idle.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return stack->CurrentAction() == Lanternfold::GUIControl::UIStackActionType::None; }, 300));

  // The path starts from the popup's own place in the scene, so it finds the button wherever the
  // popup was put.
  driver.TapPath(FirstLevelDriver::PathOf(reminder->GetSceneObject()) + "/Panel/Go");
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        auto map = Top<MapViewController>();
        // The campaign map is a MapViewController too, so it has to be ruled out here as well.
        return map && map != campaign && Settled(map);
      },
      600))
      << "go opens the event's map";
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(dynamic_cast<EventLevelModeHandlers*>(map->Bundle().get())) << "the event's bundle";
  EXPECT_EQ(map->Bundle()->Definition().LevelProvider().NextLevel(), 1);
  // The first and the last of the event's ten levels.
  EXPECT_TRUE(NodeOf(*map, 1) && NodeOf(*map, 10)) << "the event's nodes";
}

// The event `scripts/play --local-backend --fixtures app/tests/data/local-backend-events` serves: the
// tool's own merge of its fixture into the shipped game data, timed from the back end's start.
TEST_F(LevelEvent, TheLocalBackendsEventFixtureRunsItsEventFromTheStart) {
  std::ifstream in(std::string(MG_SOURCE_DIR) + "/app/tests/data/local-backend-events/events.json",
                   std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // No minute is taken off here, unlike in ServeTheFixtureEvent: the fixture gives its times
  // relative to the back end's start, and the parser turns them into timestamps.
  const int64_t startedAt =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() +
      Mossglyphs::Testing::kServerAhead;
  const auto fixture = Lanternfold::Network::Testing::LevelEventFixture::Parse(text, startedAt);
  // The merge yields the finished document as text, ready to be served as it is.
  Serve(fixture.WithEvents(Mossglyphs::Testing::ShippedGameDocument()));
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  // The fixture's event beside the shipped blueprint.
  auto event = TheOneRunningEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->NumberOfLevels(), 10);

  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  // Only the opening matters; the events popup is pushed over this map.
  ASSERT_TRUE(Mossglyphs::Testing::OpenMapAtLevel(driver, 5));
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<EventsPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<EventsPopupController>(
          *stack, EventsPopupController::LoadPrefab());
  ASSERT_TRUE(popup);
  ASSERT_TRUE(driver.WaitUntil([&] { return popup->State() == ViewState::Shown; }, 300));
  // Available at once, with no clock moved: the event must already be running when the back end
  // starts.
  EXPECT_EQ(KeyOf(popup->GetParts().StatusText), "event_available") << "the event runs";
}

}  // namespace
