// The board of a level played while a tournament runs, drawn off-screen for review: the top bar
// shows the tournament's points in place of the level's travel points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "app/tests/TournamentTestSupport.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

class TournamentBoardShot : public Mossglyphs::Testing::OffscreenGame {};

// No back end takes part, so the tournament is put into the events model by hand. The order
// matters: the event is added, then its tutorial is marked, and only then is the board opened.
TEST_F(TournamentBoardShot, ThePointsOfAWordInTheTopBar) {
  BootOffscreen();
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto model = Services::Resolve<GameModel>();
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(model && model->EventsModel() && player);
  player->SetHighestLevelNotCompleted(6);
  // A tournament running now, in the calendar as a login's answer puts it, its tutorial seen.
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  // Starting a minute ago makes the event run already, and an hour remains for the test. It is
  // expected to be stored straight away, with no frames stepped in between.
  model->EventsModel()->AddEvent("weekly-1", now - 60, now + 3600, "default", "", "open");
  ASSERT_TRUE(model->EventsModel()->HasEventStored("weekly-1"));
  ASSERT_TRUE(Mossglyphs::Testing::MarkTournamentLevelTutorialSeen(*model, *player));

  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  // Taken as a copy, so it does not depend on the level's list while frames are stepped. One word
  // is enough to bring a point into the top bar.
  const WordData word = board->Model().Level()->Words().front();
  ASSERT_TRUE(driver.TraceWord(*screen, word.Word));
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // This counts the points of the level in play and is back at 0 once a level has been won,
        // so it has to be read while the level is still open.
        return QPResourcesUtils::GetResource(player.get(),
                                             QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS) > 0;
      },
      300))
      << "the word's point landed";
  // Thirty more frames keep the picture from being taken on the very frame the count changed.
  Frames(30);
  // Only the making of the picture is checked here; what it shows is left to whoever looks at it.
  EXPECT_FALSE(Shot("tournament-board.png").empty());
}

}  // namespace
