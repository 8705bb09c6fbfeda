// The day's daily puzzle played through the real start-up: the shipped puzzle of the fake
// clock's day opened in the board screen with the daily bundle, as the calendar opens it, every
// word traced on the wheel, the butterfly points, the stars, the saved record and the daily end
// popup; and the same road in the off-screen window, with the review shot daily.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/DailyGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
#include "game/modes/daily/DailyPuzzleRules.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using ResourceType = QPResourcesUtils::ResourceType;

class DailyBoard : public DailyGame {
 protected:
  // The puzzle of the clock's day, opened over the title in the board screen with the daily
  // bundle.
  void OpenToday() {
    auto gameModel = Services::Resolve<GameModel>();
    ASSERT_TRUE(gameModel && gameModel->DailyPuzzles());
    puzzle = gameModel->DailyPuzzles()->GetPuzzleForDay(DateUtils::NowLocal());
    ASSERT_TRUE(puzzle) << "a shipped puzzle for the day " << DateUtils::DateId(DateUtils::NowLocal()) << " "
                        << gameModel->DailyPuzzles()->HasPuzzles();
    ASSERT_EQ(puzzle->DateId(), "20261229");
    bundle = std::make_shared<DailyEventModeHandlers>(puzzle);
    auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
    ASSERT_TRUE(stack && prefab);
    Lanternfold::Utils::RandomUtils::InitState(29);
    screen = UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *stack, prefab, [this](BoardSceneController& s) {
          s.Init(BoardSceneController::kDailyPuzzleLevel, {}, bundle, false);
        });
    ASSERT_TRUE(screen);
    board = std::dynamic_pointer_cast<DailyPuzzleBoardController>(screen->BaseBoardController());
    ASSERT_TRUE(board);
  }
  void TearDown() override {
    screen = {};
    board.reset();
    RestoreClock();
  }
  TopBarView& Bar() { return *Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)->TopBarView(); }
  int64_t Owned(ResourceType type) const { return player->Resources().Get(type); }

  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<DailyPuzzleModel> puzzle;
  std::shared_ptr<GameModeScreen> bundle;
  Engyn::Ref<BoardSceneController> screen;
  std::shared_ptr<DailyPuzzleBoardController> board;
};

TEST_F(DailyBoard, PlaysTheDaysPuzzleHeadless) {
  ASSERT_TRUE(BootHeadlessOnTheDay());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  player = Services::Resolve<PlayerModel>();
  const auto& progress = player->Features.GetPlayerDailyPuzzleModel();
  ASSERT_TRUE(progress);
  const int64_t starsBefore = Owned(ResourceType::STAR);
  OpenToday();
  ASSERT_TRUE(driver.WaitForWheel(*screen));

  // The daily board and its bar.
  EXPECT_TRUE(std::dynamic_pointer_cast<DailyPuzzleGameModeManager>(board->Model().GameModeManager()));
  EXPECT_TRUE(Bar().ButterflyPointsContainer()->ActiveInHierarchy());
  EXPECT_FALSE(Bar()
                   .GetResourceContainer(ResourceType::CURRENT_LEVEL_TRAVEL_POINTS)
                   ->Container->GetSceneObject()
                   .ActiveSelf());
  EXPECT_FALSE(Bar().BonusWordsButton->GetSceneObject().ActiveSelf());
  auto bar = Bar().ButterflyPointsContainer()->GetComponent<ButterflyPointsContanier>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Thresholds(), puzzle->WordsPerReward());
  ASSERT_TRUE(board->GetStarTile()) << "the butterfly on the board";
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), 0);

  // Every word traced; each caught butterfly flies to the bar and scores, the next one placed.
  const std::vector<WordData> words = board->Model().Level()->Words();
  Engyn::Ref<DailyPuzzleEndLevelPopupController> popup;
  std::vector<std::string> validated;
  auto validatedSubscription = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
      [&](WordValidationResult r, bool, const std::string& w) {
        validated.push_back(w + " " + ToString(r));
      });
  for (const WordData& word : words) {
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    ASSERT_TRUE(driver.WaitForWheel(*screen)) << word.Word;
    ASSERT_TRUE(driver.TraceWord(*screen, word.Word)) << word.Word;
    ASSERT_TRUE(driver.WaitUntil([&] { return FirstLevelDriver::WordShown(*board, word); }, 300))
        << word.Word << ": shown " << FirstLevelDriver::WordShown(*board, word) << ", revealing "
        << board->Reveal.WordFoundAnimPlaying() << ", last validated "
        << (validated.empty() ? "-" : validated.back()) << ", top "
        << Services::Resolve<Lanternfold::GUIControl::UIStackController>()
               ->Top()
               ->Controller->GetSceneObject()
               .Name();
    EXPECT_EQ(bar->Points(), Owned(ResourceType::BUTTERFLY_POINTS)) << "the bar follows";
  }
  EXPECT_EQ(board->Model().GetRemainingWordsToFind(), 0);
  EXPECT_EQ(Owned(ResourceType::CURRENT_LEVEL_TRAVEL_POINTS), 0) << "no travel points";
  EXPECT_TRUE(board->Model().BonusWordsList().empty());

  // The end: the stars of the points, the last butterfly's among them, added and recorded before
  // the daily popup shows them.
  popup = driver.WaitForShown<DailyPuzzleEndLevelPopupController>(900);
  ASSERT_TRUE(popup) << "the daily end popup";
  const int64_t scored = Owned(ResourceType::BUTTERFLY_POINTS);
  EXPECT_GT(scored, 0) << "butterflies were caught";
  const int32_t stars = DailyPuzzleRules::Stars(*puzzle, scored);
  EXPECT_EQ(popup->Stars(), stars);
  EXPECT_EQ(popup->DailyPuzzle(), puzzle);
  EXPECT_EQ(Owned(ResourceType::STAR) - starsBefore, stars);
  const auto record = progress->GetFinishedDailyPuzzleModel("20261229");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->AchievedRewards, stars);
  EXPECT_TRUE(record->Finished);
  EXPECT_FALSE(record->Repeating) << "a first completion";
  game->Host().StepFrames(120);
  EXPECT_EQ(Owned(ResourceType::BUTTERFLY_POINTS), scored) << "no butterfly scored after the end";
}

TEST_F(DailyBoard, OffscreenShots) {
  BootOffscreenOnTheDay();
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  ASSERT_TRUE(driver.WaitForTitle());
  player = Services::Resolve<PlayerModel>();
  OpenToday();
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  // A word other than the butterfly's traced: the bar takes its points, the butterfly's word
  // shows its first letter.
  const std::string starred = board->StarredWord() ? board->StarredWord()->Word : "";
  const std::vector<WordData> words = board->Model().Level()->Words();
  const WordData* traced = nullptr;
  for (const auto& word : words)
    if (word.Word != starred) {
      traced = &word;
      break;
    }
  ASSERT_TRUE(traced);
  ASSERT_TRUE(driver.TraceWord(*screen, traced->Word));
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return FirstLevelDriver::WordShown(*board, *traced) && !board->Reveal.WordFoundAnimPlaying(); },
      300));
  Frames(90);  // any butterfly caught on the way has landed and the next one shows
  // The bar names the day.
  auto label = Bar().LevelLabel() ? Bar().LevelLabel()->GetSceneObject().GetComponent<Engyn::TextLabel>()
                                  : Engyn::Ref<Engyn::TextLabel>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), "December 29");
  const auto path = Shot("daily.png");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(board->GetStarTile()) << "a butterfly on the board in the shot";
}

}  // namespace
