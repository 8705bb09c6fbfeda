/*
 * Puts the ranking screen in a complete small game, so that a test supplies no more than a
 * tournament and a ranking answer. The fixture's constructor fills the configuration, the player
 * and the calendar, then starts the root. A test next adds a running tournament or an ended
 * record, stores an answer and calls Open, which hands the screen the shared fake loader. From
 * there the test decides when a load is answered, and reads rows, cells and tracked events through
 * the helpers. Time comes from a fake clock set to kNow.
 */
#pragma once
// The tournament ranking screen over a real stack and the shipped templates: a calendar with one
// tournament look and reward table, the player's records and stored answer, a loader that answers
// when told, the tracking over a fake tracker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/tests/EventsTestSupport.hpp"
#include "game/events/ui/EventsRankingCellController.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/events/ui/EventsRankingListController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace RankingScreenTest {

using EventsTest::Json;
using Lanternfold::GUIControl::UIStackController;

inline constexpr int64_t kNow = EventsTest::EventsWorld::kNow;

// Answers its last Load only when told; counts loads and stops.
class FakeRankingLoader : public IEventsRankingLoader {
 public:
  // A second Load replaces a waiting callback without calling it, so Answer serves the latest
  // request.
  void Load(Callback successCallback) override {
    ++Loads;
    _pending = std::move(successCallback);
  }
  // Drops the waiting callback, so a later Answer returns false until the next Load.
  void Stop() override {
    ++Stops;
    _pending = nullptr;
  }
  // False when no load waits.
  bool Answer(const std::string& answer) {
    if (!_pending) return false;
    auto data = EventsRankingData::Deserialize(Json(answer)->AsDic(), nullptr);
    // Taken out of the field before it runs: a Load made from inside the callback then stores a
    // new callback that nothing here overwrites.
    auto callback = std::move(_pending);
    callback(*data);
    return true;
  }
  int Loads = 0;
  int Stops = 0;

 private:
  Callback _pending;
};

// An answer of `rows` entries "P1".."Pn" (points falling by 10 from 1000) with the player at `position`.
inline std::string Answer(int rows, int position, int playerPoints = -1) {
  // The entries are keyed "101", "102" and so on, apart from their places. A position outside 1 to
  // `rows` is still written to the user part but matches no row, so playerPoints then has no
  // effect.
  std::string ranking;
  for (int i = 1; i <= rows; ++i) {
    // The default of -1 keeps the formula, while 0 is a real override. Row 4 gets 1000 - 40 = 960
    // points, and the first row 990.
    const int points = i == position && playerPoints >= 0 ? playerPoints : 1000 - 10 * i;
    ranking += std::string(i > 1 ? "," : "") + "\"" + std::to_string(100 + i) + R"(":{"name":"P)" +
               std::to_string(i) + R"(","points":)" + std::to_string(points) + "}";
  }
  return R"({"ranking":{)" + ranking + R"(},"user":{"position":)" + std::to_string(position) + "}}";
}

class RankingScreen : public ScreenTest::ScreenFixture {
 protected:
  RankingScreen() {
    using namespace Lanternfold::Attributes;
    // The minimum level of 3 lies below the level 5 given to the player further down. The refresh
    // of 90 s goes with StepPeriod, whose 400 frames of 0.25 s make 100 s: past one period, short
    // of two.
    game->Config()->Init(
        Json(R"({"event_player_minimum_level": 3, "event_ranking_refresh_seconds": 90})")->AsDic(),
        MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
        MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    game->Player()->Init(5, std::make_shared<ResourcePool>());
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = 5;
    // Both sections get their game before they are registered with the player, and before the
    // calendar is parsed.
    records->SetGame(game);
    ranking->SetGame(game);
    game->Player()->Sections.Register(records);
    game->Player()->Sections.Register(ranking);
    // Place 1 earns two packs, places 2 and 3 one, the others nothing.
    game->Parse(
        Json(R"({"events": {"events": [{"type": "TOURNAMENT", "id": "default", "config_name": "default",
        "blue_print": true, "starting_timestamp": 0, "duration": 0}],
      "tournament_events": [{"config_name": "default", "button_ranking_color": "#FFD54A",
        "event_big_icon": "Events/tournament_small_icon",
        "ranking_background_playing": "Events/ranking_background_playing",
        "ranking_background_finished": "Events/ranking_background_finished"}],
      "rewards_events": [{"config_name": "table", "rewards_segments": [1, [2, 3]],
        "rewards_visuals": [["", ""], [""]],
        "rewards": [[{"gold": 100}, {"hint_power_up": 2}], [{"gold": 30}]]}]}})"));
    for (const char* sound : {"btn_main"}) audio->Library()->sounds.push_back({sound, {}, "ui", false});
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(tracker);
      c.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
      // A method rather than an instance, so the stack is read when something asks for it and not
      // while the bindings are made. The pointer handed out shares the owner's lifetime.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    // Runs last, with the models, the sounds and the extra bindings in place.
    StartRoot();
  }
  // Members are destroyed after this body, so the views are popped while the loader, the models
  // and the clock they may use still exist.
  ~RankingScreen() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  // The tournament running now, ending in an hour.
  std::shared_ptr<TournamentEventModel> StartTournament() {
    // Started ten minutes ago. The look is the "default" blueprint and the rewards come from
    // "table", both parsed in the constructor. The event is then taken from the end of the
    // calendar's list.
    game->EventsModel()->AddEvent("weekly-1", kNow - 600, kNow + 3600, "default", "table", "open");
    return std::dynamic_pointer_cast<TournamentEventModel>(game->EventsModel()->Events().back());
  }
  // The record of a tournament that ended before now, not yet settled.
  std::shared_ptr<PlayerEventTournamentModel> EndedRecord(bool rewarded = false) {
    // This event is a local that never joins the calendar; the record made from it is what the
    // screen finds. Its RewardConfig has to name the parsed "table", or its places would have no
    // rewards to look up.
    TournamentEventModel ended(kNow - 7200, kNow - 60);
    ended.EventId = "weekly-0";
    ended.RewardConfig = "table";
    ended.EventBigIcon = "Events/tournament_small_icon";
    ended.EventBackgroundFinished = "Events/ranking_background_finished";
    auto record = std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(ended));
    // Set on each call, so a record of "weekly-0" that exists already goes back to the state asked
    // for. The tests that loop over cases depend on this.
    if (record) record->Rewarded = rewarded;
    return record;
  }
  void Store(const std::string& answer) { ranking->SetStoredEventRanking(Json(answer)->AsDic()); }

  Engyn::Ref<EventsRankingController> Open() {
    // The loader factory is set in the callback, while the screen is being created, so that its
    // first load already goes to the fake. The local `screen` hides the member: a test must assign
    // the result to the member, which Names and Cell read.
    auto screen = UIStackControllerExtension::InstantiateAndPushView<EventsRankingController>(
        *stack, EventsRankingController::LoadPrefab(),
        [this](EventsRankingController& s) { s.SetLoaderFactory([this] { return loader; }); }, true);
    Settle();
    host.StepFrames(2);
    return screen;
  }
  std::vector<std::string> Names() const {
    // The player's row is marked with a leading "*", so one comparison checks the order, the names
    // and the mark together.
    std::vector<std::string> names;
    for (const auto& row : screen->Parts().List->Rows())
      names.push_back((row.IsPlayer ? "*" : "") + row.UserData.Name);
    return names;
  }
  std::vector<std::string> Tracked(const std::string& name) const {
    // One element for each matching event, in the order tracked, so an event sent twice shows as
    // two elements.
    std::vector<std::string> positions;
    for (const auto& e : tracker->Events)
      if (e.Name == name)
        positions.push_back(e.Data->Get("events")->AsDic()->GetValue("player_position")->ToString());
    return positions;
  }
  static bool Shown(const Engyn::Ref<Engyn::SceneObject>& object) { return object && object->ActiveSelf(); }
  template <class C>
  static bool Shown(const Engyn::Ref<C>& component) {
    // A missing component counts as not shown, as a missing object does above.
    return component && component->GetSceneObject().ActiveSelf();
  }
  // The bound cell of a row; none when the row is out of view.
  EventsRankingCellController* Cell(int row) const {
    auto* holder =
        dynamic_cast<EventsRankingEntryViewsHolderUserData*>(screen->Parts().List->HolderOfItem(row));
    return holder ? holder->Cell().Get() : nullptr;
  }
  // Steps the refresh period (90 s) and a little more.
  void StepPeriod() { host.StepFrames(400, 0.25); }

  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerEventsModel> records = std::make_shared<PlayerEventsModel>();
  std::shared_ptr<PlayerEventRankingSection> ranking = std::make_shared<PlayerEventRankingSection>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<FakeRankingLoader> loader = std::make_shared<FakeRankingLoader>();
  // Seconds since the Unix epoch turned into the clock's ticks: the epoch's own tick count plus
  // kNow times the ticks in a second.
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  // Declared after `clock`, from which it is built, and so destroyed before it.
  Engyn::Testing::ScopedClock scopedClock{clock};
  // Empty until a test assigns what Open returns.
  Engyn::Ref<EventsRankingController> screen;
};

}  // namespace RankingScreenTest
