// A trivia run in the real start-up, headless, over the feature's fixture table: the board takes
// the active bucket's questions one after another, a time-out opens the continue offer (its price
// doubling with every paid continue of the run), and the last answer opens the bucket-completed
// popup, which counts the bucket once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaLevelModel.hpp"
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
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Mossglyphs::Testing::FirstLevelDriver;

constexpr int64_t kScheduleStart = 1767614400;  // the fixture schedule's start

class Trivia : public Mossglyphs::Testing::OffscreenGame {
 protected:
  // A change of the fixture table's text before it is read.
  virtual void EditTable(std::string&) {}
  // The start-up, headless unless a test draws; whether it started.
  virtual bool Boot() {
    if (!BootHeadlessUntilLoaded()) return false;
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    return true;
  }

  void SetUp() override {
    ASSERT_TRUE(Boot());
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
    EditTable(text);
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
  std::vector<std::string> Errors() { return game->Host().Log().Messages(Engyn::LogType::Error); }
  size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  void Steps(int n) { game->Host().StepFrames(n); }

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

// The question's tiles live in the panel's area below it, for every question of the run: laid
// out in the campaign's area they ran up under the question.
TEST_F(Trivia, EachQuestionsTilesLieBelowTheQuestion) {
  StartRun();
  const auto& config = board->Config();
  ASSERT_TRUE(config && config->TriviaQuestionsPanelController && config->DefaultBackBoard);
  auto tiles = [](const Engyn::Ref<Engyn::RectTransform>& parent) {
    int count = 0;
    for (const auto& child : parent->Children())
      if (child && child->GetComponent<Tile>()) ++count;
    return count;
  };
  for (int32_t question = 0; question < 2; ++question) {
    SCOPED_TRACE(question);
    if (question > 0) AnswerUntilQuestion(question);
    EXPECT_GT(tiles(config->TriviaQuestionsPanelController->BackBoard()), 0);
    EXPECT_EQ(tiles(config->DefaultBackBoard), 0) << "the campaign's area runs under the question";
  }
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

// An interstitial network that starts a video whenever asked; its state changes come from the test.
class ScriptedInterstitial : public InterstitialAdsManager {
 public:
  bool PlayVideo(AdsSource, int32_t, int32_t) override {
    ++Plays;
    return true;
  }
  void OnLevelEnded(AdsSource) override {}
  int Plays = 0;
};

// Between two questions an interstitial starts; the board waits for it, or for the watchdog when it
// never shows, and goes on to the next question once, whatever the advert does after.
TEST_F(Trivia, TheInterstitialBetweenQuestionsGoesOnOnceOrAfterTheWatchdog) {
  enum class Advert { NeverShows, ShowsThenCloses, BoardLeft };
  for (const Advert advert : {Advert::NeverShows, Advert::ShowsThenCloses, Advert::BoardLeft}) {
    SCOPED_TRACE(static_cast<int>(advert));
    StartRun();
    auto ads = std::make_shared<ScriptedInterstitial>();
    board->Adverts.SetServices(ads, nullptr);
    const size_t errorsBefore = Count(Errors(), TriviaBoardController::WatchdogText);
    int played = 0;
    auto counting = board->OnVideoAdPlayed.Subscribe(Engyn::Action<>([&played] { ++played; }));
    Answer([&] { return board->WatchdogRunning(); });
    EXPECT_EQ(ads->Plays, 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(screen->CurrentLevel, 0) << "the next question waits for the advert";

    switch (advert) {
      case Advert::NeverShows:
        ASSERT_TRUE(driver->WaitUntil([&] { return screen->CurrentLevel == 1; }, 900));
        EXPECT_EQ(Count(Errors(), TriviaBoardController::WatchdogText), errorsBefore + 1);
        break;
      case Advert::ShowsThenCloses:
        board->OnVideoAdsStateUpdated(AdState::ABOUT_TO_SHOW, AdState::SHOWING);
        Steps(900);  // past the watchdog: a showing advert is not cut short
        EXPECT_EQ(screen->CurrentLevel, 0);
        board->OnVideoAdsStateUpdated(AdState::SHOWING, AdState::IDLE);
        ASSERT_TRUE(driver->WaitUntil([&] { return screen->CurrentLevel == 1; }, 300));
        board->OnVideoAdsStateUpdated(AdState::SHOWING, AdState::IDLE);  // a late repeat of the close
        Steps(120);
        EXPECT_EQ(screen->CurrentLevel, 1) << "one next question";
        EXPECT_EQ(Count(Errors(), TriviaBoardController::WatchdogText), errorsBefore);
        break;
      case Advert::BoardLeft: {
        counting.Reset();
        board.reset();
        screen->Exits.QuitLevelWithoutRemovingLives();
        ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600));
        Steps(900);
        EXPECT_EQ(Count(Errors(), TriviaBoardController::WatchdogText), errorsBefore) << "nothing resumed";
        continue;
      }
    }
    counting.Reset();
    screen->Exits.QuitLevelWithoutRemovingLives();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600));
  }
}

// The rewarded video continues a run once; the next time-out of the run offers the payment only,
// and a new run offers the video again.
TEST_F(Trivia, TheVideoContinuesOncePerRun) {
  player->Resources().Set("gold", 500);
  auto rewarded = Services::Resolve<RewardedAdsManager>();
  ASSERT_TRUE(rewarded);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    StartRun();
    EXPECT_FALSE(board->PlayedRetryVideo());
    auto offer = TimeOut();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->VideoButton()->GetSceneObject().ActiveSelf()) << "each run may use it once";
    const float bothPayY =
        offer->PayButton()->GetSceneObject().GetComponent<Engyn::RectTransform>()->AnchoredPosition().y;
    if (run == 1) break;
    const int32_t timedOut = board->Model().Level()->Level();
    offer->GetConfig().DecisionCallback(PayOrVideoPopupController::Decision::WatchVideo);
    offer->HideImmediate(true);
    EXPECT_TRUE(board->PlayedRetryVideo());
    EXPECT_EQ(Gold(), 500) << "the video is free";
    ASSERT_TRUE(driver->WaitUntil([&] { return board->Model().Level()->Level() != timedOut; }, 300));
    EXPECT_EQ(screen->CurrentLevel, 0);
    EXPECT_EQ(board->CurrentQuestionResult(), BoardResult::Failure)
        << "the replaced question keeps its result";
    offer = TimeOut();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->VideoButton()->GetSceneObject().ActiveSelf()) << "used in this run";
    // The pay button alone takes the middle of the two places.
    const float payY =
        offer->PayButton()->GetSceneObject().GetComponent<Engyn::RectTransform>()->AnchoredPosition().y;
    const float videoY =
        offer->VideoButton()->GetSceneObject().GetComponent<Engyn::RectTransform>()->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(payY, (bothPayY + videoY) / 2.f);
    EXPECT_EQ(offer->GetConfig().ResourceCost()->Get("gold"), 50);
    offer->Close();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600));
  }
}

// The fixture's harder questions untimed.
class TriviaUntimed : public Trivia {
 protected:
  void EditTable(std::string& text) override {
    for (size_t at = text.find("\"time\": 40"); at != std::string::npos; at = text.find("\"time\": 40", at))
      text.replace(at, 10, "\"time\": 0");
  }
};

TEST_F(TriviaUntimed, AQuestionOfTimeZeroHasNoCountdown) {
  StartRun();
  std::set<int64_t> times;
  for (int32_t index = 0; index < board->TotalQuestions(); ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(driver->WaitUntil([&] { return screen->CurrentLevel == index; }, 300));
    const auto* question = dynamic_cast<const TriviaLevelModel*>(board->Model().Level().get());
    ASSERT_TRUE(question);
    times.insert(question->Time());
    EXPECT_EQ(screen->TopBarArea.TimeLeftController->GetSceneObject().ActiveSelf(), question->Time() > 0)
        << question->Time();
    if (index + 1 < board->TotalQuestions()) AnswerUntilQuestion(index + 1);
  }
  EXPECT_TRUE(times.contains(0) && times.contains(30)) << "both kinds in the run";
}

// Every question a board of two words, "cat" across and "act" down.
class TriviaTwoWords : public Trivia {
 protected:
  void EditTable(std::string& text) override {
    static const std::regex data(R"("data": \{[^{}]*\})");
    text = std::regex_replace(
        text, data,
        R"("data": {"letters": ["c", "a", "t"], "board": [["c", "a", "t"], ["", "c", ""], ["", "t", ""]]})");
  }
  // Traces the word, then runs the countdown out while its reveal still plays.
  void TimeOutDuringReveal(const std::string& word) {
    ASSERT_TRUE(driver->TraceWord(*screen, word)) << word;
    ASSERT_TRUE(driver->WaitUntil([&] { return board->Reveal.WordFoundAnimPlaying(); }, 30)) << word;
    screen->TopBarArea.TimeLeftController->TimeEnded();
  }
};

TEST_F(TriviaTwoWords, ATimeOutDuringARevealCountsOnlyIfTheWordDidNotWin) {
  StartRun();
  ASSERT_EQ(board->Model().Level()->Words().size(), 2u);
  const std::string first = board->Model().Level()->Words()[0].Word;
  const std::string last = board->Model().Level()->Words()[1].Word;

  // The last word's reveal wins the question: the time-out no longer counts.
  ASSERT_TRUE(driver->TraceWord(*screen, first));
  ASSERT_TRUE(driver->WaitUntil(
      [&] { return board->Model().IsWordAlreadyFound(first) && !board->Reveal.WordFoundAnimPlaying(); },
      300));
  TimeOutDuringReveal(last);
  ASSERT_TRUE(driver->WaitUntil([&] { return screen->CurrentLevel == 1; }, 900)) << "on to the next question";
  EXPECT_FALSE(Engyn::SceneObject::FindFirstComponent<TriviaPayOrVideoPopupController>());

  // A word that leaves the question open: once its reveal ends, the time-out fails it.
  ASSERT_TRUE(driver->WaitForWheel(*screen));
  TimeOutDuringReveal(board->Model().Level()->Words()[0].Word);
  EXPECT_FALSE(Engyn::SceneObject::FindFirstComponent<TriviaPayOrVideoPopupController>()) << "not during it";
  auto offer = driver->WaitForShown<TriviaPayOrVideoPopupController>(900);
  ASSERT_TRUE(offer) << "re-checked after the reveal";
  EXPECT_EQ(screen->CurrentLevel, 1);
  offer->Close();
  ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600));
}

// A question of the run drawn off-screen for review: the question above the board, the run's bar
// and the countdown.
class TriviaOffscreen : public Trivia {
 protected:
  bool Boot() override {
    BootOffscreen();
    if (!sdl) return false;
    driver = std::make_unique<FirstLevelDriver>(SdlDriver());
    // Until the game has loaded, as the headless start waits.
    testing::internal::CaptureStdout();
    const bool loaded = driver->WaitUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    return loaded;
  }
};

TEST_F(TriviaOffscreen, OffscreenShots) {
  StartRun();
  AnswerUntilQuestion(1);
  Frames(60);
  EXPECT_EQ(screen->CurrentLevel, 1);
  ASSERT_FALSE(Shot("trivia-question.png").empty());
}

}  // namespace
