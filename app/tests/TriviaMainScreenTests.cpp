// The trivia event's home in the real start-up over the shipped table: opened as the map's
// button does, two rounds played from it, the first milestone claimed, the wheel spun with the
// ticket of the second; and the screen drawn off-screen for review.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/TriviaMainScreenController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;
using State = TriviaScreenState;

constexpr int64_t kMonday = 1766966400;  // 2026-12-29 00:00 UTC, a Tuesday of the weekly row

// The tests share this fixture, and a derived class changes only how the game starts by overriding
// Boot. SetUp then brings either start to the same point: title shown, clock fixed, schedule
// running, a bucket active.
class TriviaHome : public Mossglyphs::Testing::OffscreenGame {
 protected:
  // Must leave `driver` set when it returns true, because SetUp uses it straight after.
  virtual bool Boot() {
    if (!BootHeadlessUntilLoaded()) return false;
    driver = std::make_unique<FirstLevelDriver>(game->Host());
    return true;
  }
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(driver->WaitForTitle());
    // UnixEpochTicks shifts Unix seconds onto the engine's tick scale. The extra 3600 puts the
    // time one hour past kMonday, inside the row rather than on its edge.
    clock = std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks +
                                               (kMonday + 3600) * Engyn::Clock::TicksPerSecond);
    // Set hands back the clock it replaces. It is kept so that TearDown can restore it, otherwise
    // later tests in the same process would run on the fake time.
    previousClock = Engyn::Clock::Set(clock);
    Lanternfold::Utils::TimeUtils::SetOffset(Lanternfold::Utils::TimeSpan(0));
    player = Services::Resolve<PlayerModel>();
    buckets = Services::Resolve<TriviaBucketManager>();
    ASSERT_TRUE(player && buckets);
    player->SetHighestLevelNotCompleted(5);
    // The weekly row of the shipped table, started as after a load at level 5.
    auto schedule = Services::Resolve<FeatureScheduleManager<TriviaFeature>>();
    // Clock and player level are set before this, so the schedule is evaluated against both. The
    // asserts below stop the test here if no row matches.
    schedule->Start(Services::Resolve<TriviaFeatureScheduleModel>()->Schedules());
    schedule->Update();
    ASSERT_TRUE(schedule->IsScheduleRunning());
    ASSERT_TRUE(buckets->ActiveBucket());
  }
  // GoogleTest calls this even when an assert in SetUp failed, so previousClock may still be null
  // if the clock was never swapped.
  void TearDown() override {
    home = {};
    driver.reset();
    if (previousClock) Engyn::Clock::Set(previousClock);
  }

  // As the map's trivia button does.
  void OpenHome() {
    auto icon = Services::Resolve<TriviaFeatureSagaMapIconComponent>();
    ASSERT_TRUE(icon);
    icon->OpenFeaturePopup();
    home = driver->WaitForShown<TriviaMainScreenController>(300);
    ASSERT_TRUE(home);
  }
  // A round from the home's questions button, every board traced, out through the round's popup.
  void PlayRound() {
    // The second round starts just after a reward popup, when the buttons may still be locked, so
    // each round waits for them before it clicks.
    ASSERT_TRUE(driver->WaitUntil([&] { return home->ButtonsEnabled(); }, 600));
    home->View()._questionsButton->OnClick().Invoke();
    Engyn::Ref<BoardSceneController> screen = driver->WaitForBoard();
    ASSERT_TRUE(screen);
    auto board = std::dynamic_pointer_cast<TriviaBoardController>(screen->BaseBoardController());
    ASSERT_TRUE(board);
    Engyn::Ref<TriviaEndLevelPopupController> done;
    // Questions 0 and 1 end when a different level appears, question 2 when the popup does. A
    // popup that comes early ends the loop too.
    for (int question = 0; question < 3 && !done; ++question) {
      ASSERT_TRUE(driver->WaitForWheel(*screen));
      // Kept from before the tracing, as the wait below detects the next question by comparing the
      // model's level with this one.
      const auto level = board->Model().Level();
      ASSERT_TRUE(level);
      for (const WordData& word : level->Words()) {
        ASSERT_TRUE(driver->TraceWord(*screen, word.Word)) << word.Word;
        // Each word has to be registered before the next is traced.
        ASSERT_TRUE(driver->WaitUntil([&] { return board->Model().IsWordAlreadyFound(word.Word); }, 300));
      }
      ASSERT_TRUE(driver->WaitUntil(
          [&] {
            // The assignment is intended: it keeps the popup for the loop condition and the Close
            // below. The wait of 1 is short so that every pass also gets to the level check, and
            // the popup goes first because no new level follows the last question.
            if ((done = driver->WaitForShown<TriviaEndLevelPopupController>(1))) return true;
            return board->Model().Level() && board->Model().Level() != level;
          },
          900));
    }
    ASSERT_TRUE(done) << "three questions make the round";
    done->Close();
    ASSERT_TRUE(driver->WaitUntil([&] { return !screen; }, 600)) << "back on the home";
  }
  // The reward popup of a claim or a spin, taken.
  void TakeReward() {
    Engyn::Ref<RewardInstantPopupController> reward = driver->WaitForShown<RewardInstantPopupController>(600);
    ASSERT_TRUE(reward);
    reward->Close();
    // Hidden, whether or not the popup is kept for later.
    ASSERT_TRUE(
        driver->WaitUntil([&] { return !reward || !reward->GetSceneObject().ActiveInHierarchy(); }, 600));
  }
  int64_t Gold() { return player->Resources().Get("gold"); }
  int64_t Tickets() { return player->Resources().Get("trivia_ticket"); }

  // The restart test replaces `player` and `buckets` midway, so the helpers read through these
  // fields on each call.
  std::unique_ptr<FirstLevelDriver> driver;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<TriviaBucketManager> buckets;
  std::shared_ptr<Engyn::FakeClock> clock;
  std::shared_ptr<Engyn::IClock> previousClock;
  Engyn::Ref<TriviaMainScreenController> home;
};

TEST_F(TriviaHome, MainScreenRunHeadless) {
  OpenHome();
  EXPECT_EQ(home->CurrentState(), State::NoSpin);
  ASSERT_TRUE(home->Theme());
  EXPECT_EQ(home->Theme()->Cost(), "trivia_ticket") << "the event's own wheel";
  // Gold is compared with this starting value, so the wallet's initial amount does not matter.
  const int64_t gold = Gold();

  PlayRound();
  TakeReward();
  EXPECT_EQ(Gold(), gold + 30) << "the first milestone";
  // The first milestone paid gold and no ticket, so the wheel stays unavailable.
  EXPECT_EQ(home->CurrentState(), State::NoSpin);

  PlayRound();
  TakeReward();
  EXPECT_EQ(Tickets(), 1) << "the second milestone's ticket";
  EXPECT_EQ(home->CurrentState(), State::Spin);
  ASSERT_TRUE(driver->WaitUntil([&] { return home->ButtonsEnabled(); }, 600)) << "the wheel unlocked";
  home->View()._spinButton->OnClick().Invoke();
  TakeReward();
  // The spin costs the one ticket, 1 to 0, which also returns the screen to NoSpin. What the wheel
  // paid is not checked.
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(home->CurrentState(), State::NoSpin);
  home->Close();
  ASSERT_TRUE(driver->WaitUntil([&] { return !home; }, 300));
}

// Two rounds played from the home, both claims taken, the ticket spun: the progress is saved,
// and after a restart the same bucket, claims and wallet come back.
TEST_F(TriviaHome, TheProgressSurvivesARestart) {
  // Starting from none makes the final count exact: 0, plus 1 from the second milestone, minus 1
  // for the spin.
  player->Resources().Set("trivia_ticket", 0);
  OpenHome();
  PlayRound();
  TakeReward();
  PlayRound();
  TakeReward();
  ASSERT_TRUE(driver->WaitUntil([&] { return home->ButtonsEnabled(); }, 600));
  home->View()._spinButton->OnClick().Invoke();
  TakeReward();
  home->Close();
  ASSERT_TRUE(driver->WaitUntil([&] { return !home; }, 300));
  // Plain copies taken once the spin is paid and the home closed, so they hold the final state to
  // compare after the restart.
  const int32_t bucket = buckets->BucketIndex();
  const int32_t claimed = buckets->FeatureMilestonesManager()->MilestoneStorageData().MilestoneGoalClaimed;
  const int64_t gold = Gold();
  // One claim per round. Without this check, a run that claimed nothing would still match itself
  // after the restart.
  ASSERT_EQ(claimed, 2);
  auto events = Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
  ASSERT_TRUE(events);
  int loads = 0;
  // Added after the first load and before the restart, so `loads` reaches 1 only through the
  // restart's own load.
  events->GameWasLoaded().Add(0, [&] { ++loads; });
  Lanternfold::AppEvents::AppEventsExtension::RestartGame(*events);
  ASSERT_TRUE(driver->WaitUntil([&] { return loads == 1; }, 900));
  // The condition is never true, so this simply lets the game run on for the full wait after
  // loading. The result is ignored on purpose.
  driver->WaitUntil([] { return false; }, 10);
  // Resolved again, since the old pointers could still show the values from before the restart and
  // prove nothing about the save.
  player = Services::Resolve<PlayerModel>();
  buckets = Services::Resolve<TriviaBucketManager>();
  ASSERT_TRUE(player && buckets);
  EXPECT_EQ(buckets->BucketIndex(), bucket);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Tickets(), 0);
  // The fake clock is still in place, so the time still falls in the same row. The test does not
  // start the schedule itself this time.
  ASSERT_TRUE(buckets->FeatureMilestonesManager()) << "the schedule runs again";
  EXPECT_EQ(buckets->FeatureMilestonesManager()->MilestoneStorageData().MilestoneGoalClaimed, claimed);
}

// The home drawn off-screen at 540 x 960, with a ticket waiting.
class TriviaHomeOffscreen : public TriviaHome {
 protected:
  bool Boot() override {
    BootOffscreen();
    if (!sdl) return false;
    driver = std::make_unique<FirstLevelDriver>(SdlDriver());
    // The capture has to be ended by GetCapturedStdout, so the outcome is stored in `loaded` and
    // returned only after that.
    testing::internal::CaptureStdout();
    const bool loaded = driver->WaitUntil(
        [] {
          // Each check first runs the terminal's per-frame step, then reads whether the load is
          // reported.
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    return loaded;
  }
};

TEST_F(TriviaHomeOffscreen, OffscreenShots) {
  // Set before the home opens, so the screen is built with the ticket already in the wallet.
  player->Resources().Set("trivia_ticket", 1);
  OpenHome();
  ASSERT_TRUE(driver->WaitUntil([&] { return home->ButtonsEnabled(); }, 600));
  Frames(30);
  // Checks only that a picture was produced; its content is left to the person looking at it.
  ASSERT_FALSE(Shot("trivia-screen.png").empty());
}

}  // namespace
