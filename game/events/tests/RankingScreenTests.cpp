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

namespace {

using EventsTest::Json;
using Lanternfold::GUIControl::UIStackController;
using State = EventsRankingController::EventState;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

constexpr int64_t kNow = EventsTest::EventsWorld::kNow;

// Answers its last Load only when told; counts loads and stops.
class FakeRankingLoader : public IEventsRankingLoader {
 public:
  void Load(Callback successCallback) override {
    ++Loads;
    _pending = std::move(successCallback);
  }
  void Stop() override {
    ++Stops;
    _pending = nullptr;
  }
  // False when no load waits.
  bool Answer(const std::string& answer) {
    if (!_pending) return false;
    auto data = EventsRankingData::Deserialize(Json(answer)->AsDic(), nullptr);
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
std::string Answer(int rows, int position, int playerPoints = -1) {
  std::string ranking;
  for (int i = 1; i <= rows; ++i) {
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
    game->Config()->Init(
        Json(R"({"event_player_minimum_level": 3, "event_ranking_refresh_seconds": 90})")->AsDic(),
        MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
        MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    game->Player()->Init(5, std::make_shared<ResourcePool>());
    game->Player()->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = 5;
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
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  ~RankingScreen() override {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }

  // The tournament running now, ending in an hour.
  std::shared_ptr<TournamentEventModel> StartTournament() {
    game->EventsModel()->AddEvent("weekly-1", kNow - 600, kNow + 3600, "default", "table", "open");
    return std::dynamic_pointer_cast<TournamentEventModel>(game->EventsModel()->Events().back());
  }
  // The record of a tournament that ended before now, not yet settled.
  std::shared_ptr<PlayerEventTournamentModel> EndedRecord(bool rewarded = false) {
    TournamentEventModel ended(kNow - 7200, kNow - 60);
    ended.EventId = "weekly-0";
    ended.RewardConfig = "table";
    ended.EventBigIcon = "Events/tournament_small_icon";
    ended.EventBackgroundFinished = "Events/ranking_background_finished";
    auto record = std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(ended));
    if (record) record->Rewarded = rewarded;
    return record;
  }
  void Store(const std::string& answer) { ranking->SetStoredEventRanking(Json(answer)->AsDic()); }

  Engyn::Ref<EventsRankingController> Open() {
    auto screen = UIStackControllerExtension::InstantiateAndPushView<EventsRankingController>(
        *stack, EventsRankingController::LoadPrefab(),
        [this](EventsRankingController& s) { s.SetLoaderFactory([this] { return loader; }); }, true);
    Settle();
    host.StepFrames(2);
    return screen;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& row : screen->Parts().List->Rows())
      names.push_back((row.IsPlayer ? "*" : "") + row.UserData.Name);
    return names;
  }
  std::vector<std::string> Tracked(const std::string& name) const {
    std::vector<std::string> positions;
    for (const auto& e : tracker->Events)
      if (e.Name == name)
        positions.push_back(e.Data->Get("events")->AsDic()->GetValue("player_position")->ToString());
    return positions;
  }
  static bool Shown(const Engyn::Ref<Engyn::SceneObject>& object) { return object && object->ActiveSelf(); }
  template <class C>
  static bool Shown(const Engyn::Ref<C>& component) {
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
  std::shared_ptr<Engyn::FakeClock> clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kNow * Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  Engyn::Ref<EventsRankingController> screen;
};

TEST_F(RankingScreen, RunningItStartsFromTheStoredAnswerThenRefreshesOnlyWhileShown) {
  StartTournament();
  Store(Answer(3, 2));
  screen = Open();
  ASSERT_TRUE(screen);
  // The stored answer at once, the player's row marked; the opening tracked with its position.
  EXPECT_EQ(screen->RankingState(), State::RUNNING);
  EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "*P2", "P3"}));
  EXPECT_EQ(Tracked("events.ranking.open"), std::vector<std::string>{"2"});
  EXPECT_EQ(screen->Parts().PositionLabel->Text(), "#2");
  EXPECT_TRUE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_TRUE(screen->Parts().TimeLeftCounter->IsCounting());
  for (const auto& button : {screen->Parts().ClaimButton, screen->Parts().ContinueButton})
    EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(Shown(screen->Parts().EndEventContainer));
  EXPECT_EQ(screen->Parts().List->ScrollPosition(), 0.f);
  EXPECT_EQ(loader->Loads, 1);

  // The back end's answer replaces it.
  ASSERT_TRUE(loader->Answer(Answer(30, 10)));
  EXPECT_EQ(screen->Parts().PositionLabel->Text(), "#10");
  ASSERT_EQ(screen->Parts().List->Rows().size(), 30u);
  EXPECT_TRUE(screen->Parts().List->Rows()[9].IsPlayer);
  // The player's row is the fourth from the top.
  EXPECT_FLOAT_EQ(screen->Parts().List->ScrollPosition(), screen->Parts().List->ItemStart(7));

  // One period later the next load; the same place again leaves the player's own scrolling alone.
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
  screen->Parts().List->ScrollTo(20);
  const float scrolled = screen->Parts().List->ScrollPosition();
  ASSERT_TRUE(loader->Answer(Answer(30, 10)));
  EXPECT_FLOAT_EQ(screen->Parts().List->ScrollPosition(), scrolled);

  // Hidden under another screen, it loads no more.
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *stack, ConfirmationPopupController::LoadTemplate(),
      [](ConfirmationPopupController& over) { over.IsFullScreen = true; }, true);
  Settle();
  StepPeriod();
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
}

TEST_F(RankingScreen, RowsShowMedalsForTheFirstThreeAndWhatEachPlaceEarns) {
  StartTournament();
  Store(Answer(5, 4));
  screen = Open();
  ASSERT_TRUE(screen);
  struct Row {
    int index;
    bool medal;
    bool main;
    bool secondary;
    const char* mainAmount;
    const char* secondaryAmount;
  };
  // Place 1's two packs: pack 1 in the main slot, pack 0 in the secondary one.
  const Row rows[] = {
      {0, true, true, true, "2", "100"},
      {2, true, true, false, "30", ""},
      {3, false, false, false, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EventsRankingCellController* cell = Cell(r.index);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Shown(cell->PositionMedal()), r.medal);
    EXPECT_EQ(Shown(cell->PositionContainer()), !r.medal);
    EXPECT_EQ(cell->PositionField()->Text(), std::to_string(r.index + 1));
    EXPECT_EQ(Shown(cell->RewardContainer()), r.main);
    EXPECT_EQ(Shown(cell->SecondaryRewardContainer()), r.secondary);
    if (r.main) {
      EXPECT_EQ(cell->RewardAmount()->Text(), r.mainAmount);
    }
    if (r.secondary) {
      EXPECT_EQ(cell->SecondaryRewardAmount()->Text(), r.secondaryAmount);
    }
  }
  // The player's row in the player's colours.
  EXPECT_NE(Cell(3)->Background()->GetColor(), Cell(2)->Background()->GetColor());
  EXPECT_EQ(Cell(3)->NameLabel()->Text(), "P4");
  EXPECT_EQ(Cell(3)->PointsLabel()->Text(), "960");
}

TEST_F(RankingScreen, AFinishedTournamentIsClaimedOnceThenTheFinalMessageClosesTheScreen) {
  auto record = EndedRecord();
  Store(Answer(3, 1));
  screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_EQ(loader->Loads, 0);  // a record to settle is judged by the stored answer
  EXPECT_TRUE(Shown(screen->Parts().ClaimButton));
  EXPECT_FALSE(Shown(screen->Parts().ContinueButton));
  EXPECT_TRUE(Shown(screen->Parts().EndEventContainer));
  EXPECT_FALSE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_TRUE(Shown(screen->Parts().MultiRewardContainer));
  EXPECT_FALSE(Shown(screen->Parts().RewardContainer));
  EXPECT_EQ(screen->Parts().MultiRewardAmounts[0]->Text(), "100");
  EXPECT_EQ(screen->Parts().MultiRewardAmounts[1]->Text(), "2");
  EXPECT_EQ(screen->Parts().RewardPosition->Text(), "#1");
  // The panel takes the layout with the buttons.
  EXPECT_EQ(screen->Parts().WhiteBackground->SizeDelta(), screen->Parts().RectWithButton->SizeDelta());

  Tap(*screen, "Claim");
  screen->ClaimReward();  // a second press before anything else changes
  Settle();
  EXPECT_EQ(game->Player()->Resources().Get("gold"), 100);
  EXPECT_EQ(game->Player()->Resources().Get("hint_power_up"), 2);
  EXPECT_TRUE(record->Rewarded);
  EXPECT_EQ(screen->RankingState(), State::REWARD_GIVEN);
  EXPECT_FALSE(Shown(screen->Parts().ClaimButton));
  EXPECT_EQ(Tracked("events.price_collected"), std::vector<std::string>{"1"});
  // Settled: the next save drops it.
  auto save = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  records->Serialize(*save);
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(save).find("weekly-0"),
            std::string::npos);

  // The reward popup (which closes itself once its lines have shown), then the final message, then
  // the screen closes.
  ASSERT_TRUE(UIStackControllerExtension::GetStackedComponent<RewardInstantPopupController>(*stack));
  ASSERT_TRUE(host.StepUntil(
      [&] { return !UIStackControllerExtension::GetStackedComponent<RewardInstantPopupController>(*stack); },
      900));
  Settle();
  host.StepFrames(3);
  auto message = UIStackControllerExtension::GetStackedComponent<ConfirmationPopupController>(*stack);
  ASSERT_TRUE(message);
  EXPECT_TRUE(stack->Top()->Controller.Get() == message.Get());
  ASSERT_TRUE(host.StepUntil([&] { return message->State() == ViewState::Shown; }, 300));
  message->Confirm();
  Settle();
  host.StepFrames(3);
  Settle();
  EXPECT_EQ(screen->State(), ViewState::Hidden);
  EXPECT_EQ(game->Player()->Resources().Get("gold"), 100);
}

TEST_F(RankingScreen, APlaceThatEarnsNothingSettlesTheRecordAtOnce) {
  struct Case {
    const char* name;
    int position;
    int points;
    bool claim;
  };
  const Case cases[] = {
      {"a rewarded place", 2, 500, true},
      {"a place past the table", 4, 500, false},
      {"a rewarded place without points", 1, 0, false},
      {"no position in the answer", 0, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = EndedRecord();
    Store(Answer(5, c.position, c.points));
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shown(screen->Parts().ClaimButton), c.claim);
    EXPECT_EQ(Shown(screen->Parts().ContinueButton), !c.claim);
    EXPECT_EQ(record->Rewarded, !c.claim);
    EXPECT_EQ(screen->RankingState(), State::FINISHED);
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(RankingScreen, ARewardedRecordShowsNoButtons) {
  EndedRecord(true);
  StartTournament();
  Store(Answer(3, 1));
  screen = Open();
  ASSERT_TRUE(screen);
  // A settled record is not one to handle: the running tournament shows.
  EXPECT_EQ(screen->RankingState(), State::RUNNING);
  EXPECT_EQ(loader->Loads, 1);
}

TEST_F(RankingScreen, WhenTheCountdownEndsTheEndedTournamentsRecordIsShownOnceTheRankingAnswers) {
  auto tournament = StartTournament();
  auto record =
      std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(*tournament));
  ASSERT_TRUE(record);
  Store(Answer(3, 3));
  screen = Open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(loader->Answer(Answer(3, 3)));
  ASSERT_EQ(loader->Loads, 1);

  clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + (kNow + 3601) * Engyn::Clock::TicksPerSecond);
  host.StepFrames(80);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_FALSE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_EQ(loader->Loads, 2);
  // Until the final ranking answers nothing is judged: the record is not settled on the old one.
  EXPECT_FALSE(screen->Record());
  EXPECT_FALSE(record->Rewarded);

  ASSERT_TRUE(loader->Answer(Answer(3, 2)));
  EXPECT_EQ(screen->Record(), record);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_TRUE(Shown(screen->Parts().ClaimButton));
  EXPECT_EQ(screen->Parts().RewardPosition->Text(), "#2");
  // Finished: the refresh loads no more.
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
}

}  // namespace
