// A trivia run in the real start-up, headless, over the feature's fixture table: the board takes
// the active bucket's questions one after another, a time-out opens the continue offer (its price
// doubling with every paid continue of the run), and the last answer opens the bucket-completed
// popup, which counts the bucket once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"
#include "game/modes/trivia/ui/TriviaModeHandlers.hpp"
#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Mossglyphs::Testing::FirstLevelDriver;

constexpr int64_t kScheduleStart = 1767614400;  // the fixture schedule's start

class Trivia : public Mossglyphs::Testing::AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootHeadlessUntilLoaded());
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    ASSERT_TRUE(driver->WaitForTitle());
    player = Services::Resolve<PlayerModel>();
    buckets = Services::Resolve<TriviaBucketManager>();
    ASSERT_TRUE(player && buckets);
    player->SetHighestLevelNotCompleted(3);  // the fixture's minimum level
    // The clock inside the fixture's schedule, from now on.
    clock = std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks +
                                               (kScheduleStart + 3 * 86400) * Engyn::Clock::TicksPerSecond);
    previousClock = Engyn::Clock::Set(clock);
    Lanternfold::Utils::TimeUtils::SetOffset(Lanternfold::Utils::TimeSpan(0));
    // The fixture's row in local time: the offline game has no server time.
    std::string text = Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) +
                                                               "/game/features/tests/data/trivia-table.json");
    text.replace(text.find("\"server\""), 8, "\"local\"");
    Services::Resolve<TriviaFeature>()->InitWithConfig(
        *ConfigParser::ParseGlobalJson(Lanternfold::Attributes::JsonAttrParser().ParseString(text)));
    auto schedule = Services::Resolve<FeatureScheduleManager<TriviaFeature>>();
    ASSERT_TRUE(schedule);
    // The game has loaded already: its schedules start as they would after the load.
    schedule->Start(Services::Resolve<TriviaFeatureScheduleModel>()->Schedules());
    schedule->Update();
    ASSERT_TRUE(schedule->IsScheduleRunning());
    ASSERT_TRUE(buckets->ActiveBucket());
  }
  void TearDown() override {
    screen = {};
    driver.reset();
    if (previousClock) Engyn::Clock::Set(previousClock);
  }

  // The board screen pushed with a new run, as the event's main screen does.
  void StartRun() {
    auto handlers = std::make_shared<TriviaModeHandlers>(buckets, ModeServices::FromRoot());
    ASSERT_TRUE(handlers->HasQuestions());
    auto prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
    ASSERT_TRUE(prefab);
    screen = UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *Services::Resolve<UIStackController>(), prefab,
        [&](BoardSceneController& s) { s.Init(0, {}, handlers, false); });
    ASSERT_TRUE(screen);
    board = std::dynamic_pointer_cast<TriviaBoardController>(screen->BaseBoardController());
    ASSERT_TRUE(board);
    ASSERT_TRUE(driver->WaitForWheel(*screen));
  }

  // Traces every word of the question in play, then waits for the next question (or `done`).
  void Answer(const std::function<bool()>& done) {
    const auto level = board->Model().Level();
    ASSERT_TRUE(level);
    ASSERT_TRUE(driver->WaitForWheel(*screen));
    for (const WordData& word : level->Words()) {
      ASSERT_TRUE(driver->TraceWord(*screen, word.Word)) << word.Word;
      ASSERT_TRUE(driver->WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300));
    }
    ASSERT_TRUE(driver->WaitUntil(done, 900));
  }
  void AnswerUntilQuestion(int32_t index) {
    Answer([&] {
      return screen->CurrentLevel == index && board->Model().Level() &&
             !board->Model().Level()->Words().empty() &&
             !board->Model().IsWordAlreadyFound(board->Model().Level()->Words().front().Word);
    });
  }
  // The countdown runs out; the continue offer opens.
  Engyn::Ref<TriviaPayOrVideoPopupController> TimeOut() {
    screen->TopBarArea.TimeLeftController->TimeEnded();
    return driver->WaitForShown<TriviaPayOrVideoPopupController>(900);
  }
  int64_t Gold() { return player->Resources().Get(QPResourcesUtils::ResourceType::GOLD); }

  std::unique_ptr<FirstLevelDriver> driver;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<TriviaBucketManager> buckets;
  std::shared_ptr<Engyn::FakeClock> clock;
  std::shared_ptr<Engyn::IClock> previousClock;
  Engyn::Ref<BoardSceneController> screen;
  std::shared_ptr<TriviaBoardController> board;
};

TEST_F(Trivia, PlaysABucketHeadless) {
  player->Resources().Set("gold", 500);
  StartRun();
  const auto& panel = screen->BoardArea.TriviaQuestionsPanel;
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(panel->ProgressBar() && panel->ProgressBarAnimated());
  EXPECT_EQ(panel->ProgressBar()->MaxValue, 4);
  EXPECT_EQ(panel->ProgressBar()->CurrentValue, 0.f);
  EXPECT_TRUE(screen->TopBarArea.TimeLeftController->GetSceneObject().ActiveSelf()) << "a timed question";

  AnswerUntilQuestion(1);
  EXPECT_EQ(panel->ProgressBar()->CurrentValue, 1.f);
  AnswerUntilQuestion(2);

  // The third runs out of time: 50 gold to continue.
  auto offer = TimeOut();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->GetConfig().ResourceCost()->Get("gold"), 50);
  ASSERT_TRUE(offer->ProgressBar());
  EXPECT_EQ(offer->ProgressBar()->CurrentValue, 2.f);
  EXPECT_EQ(offer->ProgressBar()->MaxValue, 4);
  // Rewarded videos are on for the trivia retry, but offline none loads: the button waits, unusable.
  EXPECT_TRUE(offer->VideoButton()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(offer->VideoButton()->Interactable()) << "offline: no video loads";
  const int32_t timedOut = board->Model().Level()->Level();
  offer->PayResource();
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(board->CurrentQuestionRetries(), 1);
  ASSERT_TRUE(driver->WaitUntil([&] { return board->Model().Level()->Level() != timedOut; }, 300))
      << "a new question in the slot";
  EXPECT_EQ(screen->CurrentLevel, 2) << "the index stays";

  AnswerUntilQuestion(3);
  // The last one runs out too: the price has doubled.
  offer = TimeOut();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->GetConfig().ResourceCost()->Get("gold"), 100);
  offer->PayResource();
  EXPECT_EQ(Gold(), 350);

  const int32_t bucketBefore = buckets->BucketIndex();
  Engyn::Ref<TriviaEndLevelPopupController> done;
  Answer([&] { return static_cast<bool>(done = driver->WaitForShown<TriviaEndLevelPopupController>(1)); });
  ASSERT_TRUE(done);
  EXPECT_EQ(buckets->BucketIndex(), bucketBefore + 1) << "counted when the popup is set up";
  ASSERT_TRUE(done->ProgressBar());
  EXPECT_EQ(done->ProgressBar()->CurrentValue, 4.f);
  EXPECT_EQ(done->ProgressBar()->MaxValue, 4);
  done->Close();
  done->Close();
  EXPECT_EQ(buckets->BucketIndex(), bucketBefore + 1) << "once, whatever is pressed";
  ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600)) << "the board is left";
}

TEST_F(Trivia, GivingUpLeavesWithTheBucketNotCounted) {
  StartRun();
  AnswerUntilQuestion(1);
  AnswerUntilQuestion(2);
  auto offer = TimeOut();
  ASSERT_TRUE(offer);
  const int32_t bucketBefore = buckets->BucketIndex();
  offer->Close();
  ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600)) << "back to the caller";
  EXPECT_EQ(buckets->BucketIndex(), bucketBefore);
  EXPECT_FALSE(Engyn::SceneObject::FindFirstComponent<TriviaEndLevelPopupController>());
}

TEST_F(Trivia, LeavingAsksFromTheSecondQuestionWithTheAnsweredCount) {
  StartRun();
  AnswerUntilQuestion(1);
  AnswerUntilQuestion(2);
  screen->Exits.QuitLevelPlayerDriven();
  auto confirm = driver->WaitForShown<ConfirmationPopupController>(120);
  ASSERT_TRUE(confirm);
  ASSERT_TRUE(screen) << "nothing left before the answer";
  confirm->ConfirmSecondAction();
  ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600));
}

}  // namespace
