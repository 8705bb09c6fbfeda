// A level played while a tournament runs, through the real start-up against the local back end:
// every word found is a point that flies into the top bar, and the won level queues the new score,
// flushed, and reads the ranking before and after the back end's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "app/tests/TournamentGame.hpp"
#include "app/tests/TournamentTestSupport.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/tests/backend/TournamentRoute.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/events/ui/TournamentEventHandler.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;
using ResourceType = QPResourcesUtils::ResourceType;

using Tournament = Mossglyphs::Testing::TournamentGame;

TEST_F(Tournament, AWonLevelReportsItsScoreHeadless) {
  const int64_t start = ServeWeeklyTournament();
  Lanternfold::Network::Testing::TournamentRoute tournaments(*server, R"({"registered": ["weekly-1"],
                  "ranking": {"a": {"name": "Ana", "points": 90}, "b": {"name": "Bo", "points": 40},
                              "me": {"name": "Me", "points": 0}},
                  "user": {"position": 3}})");

  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto model = Services::Resolve<GameModel>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(model && model->EventsModel() && player);
  // Started after the login, as the registration query needs the session.
  const int64_t ahead = start - Lanternfold::Utils::TimeUtils::Timestamp();
  ASSERT_GT(ahead, 0) << "the load took longer than the wait";
  game->Host().Clock().AdvanceWall(static_cast<double>(ahead + 1));
  ASSERT_TRUE(StepUntil([&] { return model->EventsModel()->HasEventStored("weekly-1"); }));
  player->SetHighestLevelNotCompleted(6);
  // The tutorial popup of a first tournament level would cover the wheel.
  ASSERT_TRUE(Mossglyphs::Testing::MarkTournamentLevelTutorialSeen(*model, *player));

  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  auto handler = std::dynamic_pointer_cast<TournamentEventHandler>(screen->Handlers());
  ASSERT_TRUE(handler) << "the title's level is played under the tournament's bundle";
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), 6);
  const int64_t before = QPResourcesUtils::GetResource(player.get(), ResourceType::EVENT_POINTS);

  int64_t words = 0;
  for (const WordData& word : board->Model().Level()->Words()) {
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300))
        << word.Word;
    ++words;
  }
  ASSERT_GT(words, 0);
  ASSERT_TRUE(driver.WaitForEndPopup());
  const int64_t score = QPResourcesUtils::GetResource(player.get(), ResourceType::EVENT_POINTS);
  EXPECT_GE(score - before, words) << "at least a point a traced word, each landed";
  EXPECT_EQ(QPResourcesUtils::GetResource(player.get(), ResourceType::CURRENT_LEVEL_EVENT_POINTS), 0);

  const std::string command = "\"tournament.score.update\"";
  // Flushed: the packet goes with the queue's next send, whatever else waits in it.
  ASSERT_TRUE(StepUntil([&] { return Packets().find(command) != std::string::npos; }, 2400)) << Packets();
  const std::string packets = Packets();
  const std::string sent = packets.substr(packets.find(command));
  EXPECT_NE(sent.find("\"tournament_id\":\"weekly-1\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("\"score\":" + std::to_string(score)), std::string::npos) << sent;
  ASSERT_TRUE(StepUntil([&] { return handler->Report().NewPosition().has_value(); }, 600));
  ASSERT_TRUE(handler->Report().LastPosition());
  EXPECT_EQ(*handler->Report().LastPosition(), 3.f);
  EXPECT_EQ(*handler->Report().NewPosition(), 3.f);

  // The map's ranking button: the map fades, then the ranking shows the group at the new position.
  Engyn::Ref<MapViewController> map = Mossglyphs::Testing::OpenMapAtLevel(driver, 7);
  ASSERT_TRUE(map);
  Engyn::Ref<Engyn::Transform> button =
      map->GetSceneObject().GetTransform().Find("RightButtons/EventsRankingButton");
  ASSERT_TRUE(button);
  driver.TapObject(button->GetSceneObject());
  Engyn::Ref<EventsRankingController> ranking = driver.WaitForShown<EventsRankingController>(300);
  ASSERT_TRUE(ranking);
  // Started from the stored answer, then the back end's.
  ASSERT_TRUE(StepUntil([&] { return ranking->RankingState() == EventsRanking::EventState::RUNNING; }, 60));
  ASSERT_TRUE(StepUntil([&] { return ranking->Parts().List->Rows().size() == 3u; }, 600));
  ASSERT_TRUE(ranking->Ranking());
  EXPECT_EQ(ranking->Ranking()->PlayerPosition, 3);
  EXPECT_EQ(ranking->Parts().PositionLabel->Text(), "#3");
  EXPECT_TRUE(ranking->Parts().List->Rows()[2].IsPlayer);
}

}  // namespace
