// A duel against the bot played through the real start-up: the match's bundle opens the shipped
// board screen as a match start does, the player traces words on the wheel while the bot plays
// on the scene's frames, and the match ends with every word taken and the result recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/duel/ui/MultiplayerModeHandlers.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;

// Runs one whole bot match in a single test, from building the match and its mode handlers to
// leaving the result popup. The handlers travel into the board screen through its Init call, and
// the test then reads the board, its model and the offline controller back out of that screen. The
// match object is the shared state: the tracing loop and the final wait both watch its Result.
// Scores come from the offline controller and are checked again as trophies in the popup.
class Duel : public AppTest {};

// A duel board of the shipped content, else the player's campaign level.
std::shared_ptr<LevelModel> DuelLevel() {
  auto game = Services::Resolve<GameModel>();
  if (game && game->MultiplayerModel() && game->MultiplayerModel()->Levels())
    for (const auto& [number, variants] : game->MultiplayerModel()->Levels()->Levels())
      if (!variants.empty() && variants.front()) return variants.front();
  auto levels = Services::Resolve<LevelManager>();
  return levels && levels->Levels() ? levels->Levels()->GetLevel(1, 0) : nullptr;
}

TEST_F(Duel, PlaysABotDuelHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  auto duels = Services::Resolve<PlayerMultiplayerModel>();
  ASSERT_TRUE(player && duels);
  duels->CurrentGame.MinTimer = 4;
  duels->CurrentGame.MaxTimer = 6;
  // Kept so that the later check is on the difference of one game, whatever count the player
  // starts with.
  const int32_t gamesBefore = duels->GameCount();

  auto match = std::make_shared<MatchInfo>(player);
  match->PlayWithBot(false);
  match->SetLevelModel(DuelLevel());
  ASSERT_TRUE(match->LevelModel());
  auto bundle = std::make_shared<MultiplayerModeHandlers>(match);
  auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
  ASSERT_TRUE(prefab);
  auto screen = UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *Services::Resolve<Lanternfold::GUIControl::UIStackController>(), prefab,
      [&](BoardSceneController& s) { s.Init(match->LevelModel()->Level(), {}, bundle, false); });
  ASSERT_TRUE(screen);
  // The cast doubles as a check that the mode handlers made the screen build a duel board.
  auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board) << "the duel's board kind";
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  auto manager = std::dynamic_pointer_cast<MultiplayerOfflineController>(board->Model().GameModeManager());
  ASSERT_TRUE(manager) << "the bot match";

  // The player traces a word now and then; the bot plays between.
  const std::vector<WordData> words = board->Model().Level()->Words();
  for (const WordData& word : words) {
    // The bot can take the last open word between two of the player's turns, which leaves nothing
    // to trace.
    if (match->Result != BoardResult::None) break;
    // The condition is never true, so this wait runs to its limit of 90 and its false result is
    // ignored; it exists to give the bot frames to play in.
    driver.WaitUntil([] { return false; }, 90);
    // Asked after the wait, because the bot may have found this word during it.
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    ASSERT_TRUE(driver.WaitForWheel(*screen)) << word.Word;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
  }
  // The player's loop may end before the match has its result, so the end is awaited on Result and
  // not on the last traced word.
  ASSERT_TRUE(driver.WaitUntil([&] { return match->Result != BoardResult::None; }, 3000))
      << "found " << board->Model().WordsFound().size() << " of " << words.size() << ", scores "
      << manager->Scores()[0] << ":" << manager->Scores()[1];
  EXPECT_EQ(board->Model().GetRemainingWordsToFind(), 0);
  EXPECT_GT(manager->Scores()[0], 0) << "the player's words";
  EXPECT_GT(manager->Scores()[1], 0) << "the bot's words";
  EXPECT_EQ(manager->PendingScoreToReward(), 0);
  const auto& s = manager->Scores();
  // Derived from the scores alone: 30 to 20 must be Success, 20 to 30 Failure and 20 to 20 Draw.
  EXPECT_EQ(match->Result, s[0] > s[1]   ? BoardResult::Success
                           : s[0] < s[1] ? BoardResult::Failure
                                         : BoardResult::Draw);
  EXPECT_EQ(duels->GameCount(), gamesBefore + 1);

  // The result popup: the scores count up, the bar swings, the trophies fly; next leaves.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<MultiplayerEndLevelPopupController> popup;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Reassigned on each poll, so popup stays empty while the stack is empty or another kind
        // of view is on top.
        popup = stack->Top() ? Engyn::RefCast<MultiplayerEndLevelPopupController>(stack->Top()->Controller)
                             : Engyn::Ref<MultiplayerEndLevelPopupController>();
        return static_cast<bool>(popup);
      },
      600))
      << "the duel's result popup on top";
  // With a score of 30 and a win bonus of 5, a win expects 35 trophies; a loss or a draw expects
  // 30.
  EXPECT_EQ(popup->TrophiesToGive(),
            s[0] + (match->Result == BoardResult::Success
                        ? Services::Resolve<GameModel>()->MultiplayerModel()->Settings().WinBonusTrophies
                        : 0));
  auto next = popup->GetTransform().Find("Panel/Next");
  ASSERT_TRUE(next);
  ASSERT_TRUE(driver.WaitUntil([&] { return next->GetSceneObject().ActiveSelf(); }, 600))
      << "after the burst";
  popup->Exit();
  // The board counts as left once its object is gone, the stack is empty or another controller is
  // on top. The empty-stack test must precede the last one, which dereferences the top.
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return !screen || !stack->Top() || stack->Top()->Controller.Get() != screen.Get(); }, 600))
      << "the board is left";
}

}  // namespace
