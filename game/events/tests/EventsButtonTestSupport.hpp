/*
 * Sets up a complete world for tests of the events button, in which time, session and ranking
 * answers are in the test's hands. The constructor fills the game, registers the bindings and
 * starts the root; a test then adds events or records, makes the button and moves time with Pass.
 * The objects bound in the container are the fixture's own members, so what a test changes in them
 * is what the button sees. Event times are counted from kNow plus elapsed, which has to follow the
 * faked wall clock.
 */
#pragma once
// The events button over a real stack, the shipped templates and the wall clock: a calendar with
// the tournament look, the player's records, a session that can go offline, a loader that answers
// when told and the tracking over a fake tracker.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/tests/RankingScreenTestSupport.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace EventsButtonTest {

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;
using RankingScreenTest::Answer;
using RankingScreenTest::FakeRankingLoader;
using RankingScreenTest::kNow;

class EventsButtonWorld : public ScreenTest::ScreenFixture {
 protected:
  EventsButtonWorld() {
    using namespace Lanternfold::Attributes;
    game->Config()->Init(
        EventsTest::Json(R"({"event_player_minimum_level": 3, "event_ranking_refresh_seconds": 90})")
            ->AsDic(),
        MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
        MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Level 5 is above the event_player_minimum_level of 3 configured just before, so the level
    // does not keep events away.
    game->Player()->Init(5, std::make_shared<ResourcePool>());
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = 5;
    game->Player()->SetName("Fern");
    records->SetGame(game);
    ranking->SetGame(game);
    game->Player()->Sections.Register(records);
    game->Player()->Sections.Register(ranking);
    // The only calendar entry is a blueprint with no start or duration of its own. StartTournament
    // refers to it by the name default and supplies the times.
    game->Parse(EventsTest::Json(R"({"events": {"events": [{"type": "TOURNAMENT", "id": "default",
        "config_name": "default", "blue_print": true, "starting_timestamp": 0, "duration": 0,
        "banner": "Events/tournament_banner", "ribbon_text": "event_ribbon_tournament"}],
      "tournament_events": [{"config_name": "default", "button_ranking_color": "#FFD54A",
        "event_title": "tid_tournament_title", "event_big_icon": "Events/tournament_big_icon",
        "event_ribbon": "Events/tournament_ribbon", "show_ranking_position": true}]},
      "mainscreen_buttons": {"mainscreen_buttons": [{"id": "tournaments", "bg_bundle": ""}]}})"));
    for (const char* sound : {"btn_main"}) audio->Library()->sounds.push_back({sound, {}, "ui", false});
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerEventsModel>().ToInstance(records);
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(tracker);
      c.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      Lanternfold::Dependency::EngynDependencyContainerExtensions::BindEngynComponent<
          Lanternfold::Utils::EngynUpdateRunner>(c);
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToLookup<Lanternfold::Utils::EngynUpdateRunner>();
      // Shares ownership with the stack's owner but points at the controller, so the container
      // creates no second stack and does not delete this one on its own.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  // Empties the stack and steps two frames while the clock, the records and the other members
  // still exist, since they are destroyed only after this body.
  ~EventsButtonWorld() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  // The shipped button, its ranking loads answered by `loader`, after its first appearance.
  Engyn::Ref<EventsButtonController> MakeButton() {
    auto prefab = Engyn::Resources::Load<Engyn::SceneObject>("Events/EventsButton");
    if (!prefab) return {};
    auto button = Engyn::Instantiate(prefab)->GetComponent<EventsButtonController>();
    if (!button) return button;
    // The factory has to be in place before OnAppeared, so that loads begun there reach the fake.
    // It reads loader at each call, so a test may swap the loader between loads.
    button->SetLoaderFactory([this] { return loader; });
    button->OnAppeared();
    host.StepFrames(2);
    return button;
  }
  // The times are relative to the moved clock. By default the tournament began 600 seconds ago
  // and, lasting 4200, ends in 3600. After Pass(100), a startIn of 50 gives kNow + 150, still 50
  // seconds ahead.
  std::shared_ptr<TournamentEventModel> StartTournament(int64_t startIn = -600, int64_t lasts = 4200) {
    game->EventsModel()->AddEvent("weekly-1", kNow + elapsed + startIn, kNow + elapsed + startIn + lasts,
                                  "default", "table", "open");
    return FindEvent("weekly-1");
  }
  std::shared_ptr<TournamentEventModel> FindEvent(const std::string& id) const {
    // Null when no event has the identifier, and also when the one found is not a tournament.
    for (const auto& event : game->EventsModel()->Events())
      if (event->EventId == id) return std::dynamic_pointer_cast<TournamentEventModel>(event);
    return nullptr;
  }
  std::shared_ptr<PlayerEventTournamentModel> RecordOf(const EventModel& event) {
    return std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(event));
  }
  // The record of a tournament that ended before now, not yet settled.
  std::shared_ptr<PlayerEventTournamentModel> EndedRecord() {
    // This event is never added to the calendar; it only serves to get a record. It ended 60
    // seconds before kNow, and its identifier differs from the weekly-1 that StartTournament uses,
    // so the two records stay apart.
    TournamentEventModel ended(kNow - 7200, kNow - 60);
    ended.EventId = "weekly-0";
    ended.EventBigIcon = "Events/tournament_big_icon";
    return RecordOf(ended);
  }
  void StartLevelEvent() {
    // Counted from kNow alone, so the event runs until 3600 seconds have been passed in total.
    game->EventsModel()->AddEvent(std::make_shared<LevelEventModel>("spring", kNow - 60, kNow + 3600));
  }
  // Moves the wall clock and lets the polls run.
  void Pass(int64_t seconds) {
    // The clock and elapsed have to move by the same amount, or events started later would get
    // wrong times. The frames come last, so the polls already see the new time.
    clock->AdvanceWall(static_cast<double>(seconds));
    elapsed += seconds;
    host.StepFrames(4, 0.1f);
  }
  template <class T>
  Engyn::Ref<T> Top() const {
    // An empty stack or an entry without a controller gives an empty reference, which a test can
    // check instead of crashing.
    auto top = stack->Top();
    return top && top->Controller ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }
  static std::string KeyOf(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
    if (!text) return "<none>";
    auto key = text->GetLocalizedTextKey();
    return key ? key->Key() : "";
  }
  template <class C>
  static bool Shown(const Engyn::Ref<C>& component) {
    // Asks for the state in the hierarchy, so a component under a hidden parent does not count as
    // shown.
    return component && component->GetSceneObject().ActiveInHierarchy();
  }

  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<PlayerEventRankingSection> ranking = std::make_shared<PlayerEventRankingSection>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<FakeRankingLoader> loader = std::make_shared<FakeRankingLoader>();
  // The fake clock counts in ticks, so kNow, in Unix seconds, is scaled and added to the ticks of
  // the Unix epoch.
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  // Declared after clock because members are initialised in order and it needs the clock made. The
  // constructor's body runs later still, so the calendar is parsed under the faked time.
  Engyn::Testing::ScopedClock scopedClock{clock};
  int64_t elapsed = 0;
};

}  // namespace EventsButtonTest
