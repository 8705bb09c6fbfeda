// What shared board, board-screen and shell code asks of each mode: the traits a mode's board
// kind sets on the board's model, one row per mode. The giant and growing levels play on the
// campaign's board, and a duel on the campaign family's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"

namespace {

// Runs StartRoot() ahead of the test body, so it precedes the construction of each controller, the
// trivia one among them, which injects its services in its constructor.
struct ModeTraits : ScreenTest::ScreenFixture {
  void SetUp() override { StartRoot(); }
};

// Builds one controller per row and compares the five traits found on its board model. Init is not
// called, so this covers what construction alone leaves there.
TEST_F(ModeTraits, EachModesBoardKindSetsItsTraits) {
  using Make = std::function<std::shared_ptr<BaseBoardController>()>;
  const Make campaign = [] { return std::make_shared<NormalBoardController>(nullptr, nullptr, false); };
  // The rows fill these fields by position. Swapping two of the flags still compiles, but then
  // checks the wrong trait.
  struct Case {
    const char* mode;
    // A factory instead of a finished controller: each one is made inside the loop, under its own
    // trace, and released at the end of its row.
    Make make;
    bool hintButtonsSwitch, continuesOnBoard, costsALifeOnQuit, showsDailyGoalProgress, blocksBoardAtLevelEnd;
  };
  const Case cases[] = {
      {"campaign", campaign, false, true, true, true, true},
      {"infinite", [] { return std::make_shared<NormalBoardController>(nullptr, nullptr, true); }, false,
       true, true, true, true},
      {"daily", [] { return std::make_shared<DailyPuzzleBoardController>(nullptr, nullptr, nullptr); }, true,
       false, false, false, true},
      {"trivia", [] { return std::make_shared<TriviaBoardController>(nullptr, nullptr); }, false, true, true,
       false, false},
      {"giant", campaign, false, true, true, true, true},
      {"growing", campaign, false, true, true, true, true},
      {"duel",
       [] {
         return std::make_shared<MultiplayerBoardController>(std::make_shared<MatchInfo>(), nullptr, nullptr);
       },
       false, true, true, true, true},
  };
  for (const Case& c : cases) {
    // Adds the mode's name to a failure message, as the expectations are the same lines for each
    // row.
    SCOPED_TRACE(c.mode);
    const std::shared_ptr<BaseBoardController> board = c.make();
    const GameModeTraits& traits = board->Model().ModeTraits();
    // EXPECT rather than ASSERT, so one wrong trait does not hide the others or the modes that
    // follow.
    EXPECT_EQ(traits.HasHintButtonsSwitch, c.hintButtonsSwitch);
    EXPECT_EQ(traits.ContinuesOnBoard, c.continuesOnBoard);
    EXPECT_EQ(traits.CostsALifeOnQuit, c.costsALifeOnQuit);
    EXPECT_EQ(traits.ShowsDailyGoalProgress, c.showsDailyGoalProgress);
    EXPECT_EQ(traits.BlocksBoardAtLevelEnd, c.blocksBoardAtLevelEnd);
  }
}

}  // namespace
