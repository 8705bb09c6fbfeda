// A tournament from announcement to ranking through the real start-up against the local back end's
// tournament service: announced at login, a won level's score stored by the back end and ranked
// among the fixture's players, the ranking screen at the new position, and the ranking stored in
// the save shown again by a start without a back end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "app/tests/TournamentGame.hpp"
#include "app/tests/TournamentTestSupport.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/tests/backend/TournamentService.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/events/ui/TournamentEventHandler.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Network::Testing::TournamentFixture;
using Lanternfold::Network::Testing::TournamentService;
using Mossglyphs::Testing::FirstLevelDriver;
using ResourceType = QPResourcesUtils::ResourceType;

using Tournament = Mossglyphs::Testing::TournamentGame;

// The ranking screen once its list holds `rows` rows.
Engyn::Ref<EventsRankingController> RankingWithRows(FirstLevelDriver& driver, size_t rows) {
  // A shown screen need not have its rows yet, so the list gets a second wait of up to 600. If
  // either wait runs out, the result is an empty Ref, which callers must assert on before using
  // it.
  Engyn::Ref<EventsRankingController> ranking = driver.WaitForShown<EventsRankingController>(300);
  if (!ranking) return {};
  if (!driver.WaitUntil([&] { return ranking->Parts().List && ranking->Parts().List->Rows().size() == rows; },
                        600))
    return {};
  return ranking;
}

TEST_F(Tournament, ScoreReachesTheRanking) {
  // Opens 10 s after the back end's start (the registration needs the login's session).
  const int64_t serverNow =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() +
      Mossglyphs::Testing::kServerAhead;
  // The start and end in the text are offsets from serverNow, so 10 and 3610 make a tournament one
  // hour long, and fixture.start is an absolute time. The two players' points bracket the result:
  // a score from 2 to 899 puts the player second, between 900 and 1.
  const TournamentFixture fixture = TournamentFixture::Parse(
      R"({"tournaments": {"id": "weekly-3", "start": 10, "end": 3610, "status": "open", "preview_time": 600},
          "players": {"901": {"name": "Ana", "points": 900}, "902": {"name": "Bo", "points": 1}}})",
      serverNow);
  // The same fixture goes into the served game document and into the service below, so the
  // tournament the game is told of is the one that takes its score. It has to be served before the
  // boot, which reads it.
  Serve(fixture.WithEntry(Mossglyphs::Testing::ShippedGameDocument()));
  auto service = std::make_unique<TournamentService>(*server, *packets, login->Accounts(), fixture);
  // Whatever ends the test, nothing is served once the service goes.
  struct AtEnd {
    // A failed ASSERT returns from the test at once, so the clean-up sits in a destructor. Locals
    // are destroyed in reverse order: this one goes before the service declared above it, and
    // after the driver and the model handles declared below it.
    std::function<void()> run;
    ~AtEnd() { run(); }
  } stopFirst{[this] {
    // The game is dropped before the server stops, so it is not left running against a stopped
    // server.
    game.reset();
    server->Stop();
  }};

  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto model = Services::Resolve<GameModel>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(model && model->EventsModel() && player);
  // The back end files scores under the user id it gave at login. The id is kept here to ask the
  // service for this player's score later.
  const std::string me = Logins().at(0).userId;
  // Only what is left of the ten seconds after loading is skipped, plus one second to land past
  // the start. With 7 s left, for example, the wall clock moves 8 s. A value of zero or less means
  // the tournament opened during the load.
  const int64_t ahead = fixture.start - Lanternfold::Utils::TimeUtils::Timestamp();
  ASSERT_GT(ahead, 0) << "the load took longer than the wait";
  game->Host().Clock().AdvanceWall(static_cast<double>(ahead + 1));
  ASSERT_TRUE(StepUntil([&] { return model->EventsModel()->HasEventStored("weekly-3"); }))
      << "the login's tournament is announced";
  // The title's Play opens the highest level not completed, so this has to be set before
  // PlayFromTitle. Winning level 6 is also why the map is opened at level 7 further down.
  player->SetHighestLevelNotCompleted(6);
  // This looks up the running event, so it returns false until the wait above has seen the
  // tournament stored.
  ASSERT_TRUE(Mossglyphs::Testing::MarkTournamentLevelTutorialSeen(*model, *player));

  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  // The cast gives null when the board was opened with handlers of another kind, so this also
  // checks that the level is played as part of the tournament. The handler is kept for its points
  // report.
  auto handler = std::dynamic_pointer_cast<TournamentEventHandler>(screen->Handlers());
  ASSERT_TRUE(handler);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  for (const WordData& word : board->Model().Level()->Words()) {
    // Words found before their turn are skipped. Each traced word is waited for before the next
    // trace begins, so one trace never runs into the handling of another.
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300))
        << word.Word;
  }
  ASSERT_TRUE(driver.WaitForEndPopup());
  // Read only once the end popup is up, so the total covers the whole level. The same value is
  // then expected in the service, in the ranking and in the stored ranking.
  const int64_t score = QPResourcesUtils::GetResource(player.get(), ResourceType::EVENT_POINTS);
  ASSERT_GT(score, 1) << "enough to pass the fixture's last player";

  // The back end keeps the score the won level sent, and the points report learns the new place.
  ASSERT_TRUE(StepUntil([&] { return service->Score(me) == score; }, 2400)) << Packets();
  // The report has no new position until an answer to the sent score has come in, so the optional
  // is waited for before it is read. Positions count from 1: one player above makes it 2.
  ASSERT_TRUE(StepUntil([&] { return handler->Report().NewPosition().has_value(); }, 600));
  EXPECT_EQ(*handler->Report().NewPosition(), 2.f);

  Engyn::Ref<MapViewController> map = Mossglyphs::Testing::OpenMapAtLevel(driver, 7);
  ASSERT_TRUE(map);
  Engyn::Ref<Engyn::Transform> button =
      map->GetSceneObject().GetTransform().Find("RightButtons/EventsRankingButton");
  ASSERT_TRUE(button);
  driver.TapObject(button->GetSceneObject());
  // Three rows are the fixture's two players and the player.
  Engyn::Ref<EventsRankingController> ranking = RankingWithRows(driver, 3);
  ASSERT_TRUE(ranking);
  // The row count alone does not show that the ranking is current, as the screen can start from a
  // stored answer. The position is therefore waited for separately before the label and the rows
  // are compared.
  ASSERT_TRUE(StepUntil([&] { return ranking->Ranking() && ranking->Ranking()->PlayerPosition == 2; }, 600));
  EXPECT_EQ(ranking->Parts().PositionLabel->Text(), "#2");
  // Rows count from 0 while positions count from 1, so position 2 is rows[1]. This is a reference
  // into the screen's own list, and no frames are stepped while it is in use.
  const auto& rows = ranking->Parts().List->Rows();
  EXPECT_FALSE(rows[0].IsPlayer);
  EXPECT_TRUE(rows[1].IsPlayer) << "between the fixture's two players";
  EXPECT_FALSE(rows[2].IsPlayer);
  // The size is asserted first because the lines below index up to 2.
  ASSERT_EQ(ranking->Ranking()->GeneralRankingData.size(), 3u);
  EXPECT_EQ(ranking->Ranking()->GeneralRankingData[0].Name, "Ana");
  EXPECT_EQ(ranking->Ranking()->GeneralRankingData[1].Points, score);
  EXPECT_EQ(ranking->Ranking()->GeneralRankingData[2].Name, "Bo");

  // A start without a back end: the screen shows the ranking the save kept.
  EndGame();
  // Cleared after the first game has ended and before the next one starts, so the log checked at
  // the end holds only the second start's requests.
  server->ClearLog();
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver offline(game->Host());
  ASSERT_TRUE(offline.WaitForTitle());
  // The stack belongs to the second start and is resolved anew. Pushing the screen directly avoids
  // opening a board or the map on the way to it.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(stack);
  ASSERT_TRUE(UIStackControllerExtension::InstantiateAndPushView<EventsRankingController>(
      *stack, EventsRankingController::LoadPrefab()));
  Engyn::Ref<EventsRankingController> stored = RankingWithRows(offline, 3);
  ASSERT_TRUE(stored);
  ASSERT_TRUE(stored->Ranking());
  // These are the values of the first run, compared with what a fresh start shows: the place and
  // the score must both have survived in the save.
  EXPECT_EQ(stored->Ranking()->PlayerPosition, 2);
  EXPECT_EQ(stored->Ranking()->GeneralRankingData[1].Points, score);
  EXPECT_TRUE(stored->Parts().List->Rows()[1].IsPlayer);
  // The right numbers alone would not prove where they came from. The log must also hold no
  // ranking query and no login; an empty log passes.
  for (const auto& r : server->Log()) {
    EXPECT_NE(r.path, "query/tournament.ranking") << "the ranking came from the save";
    EXPECT_NE(r.path, Lanternfold::Network::Testing::LocalBackend::LoginPath);
  }
}

}  // namespace
