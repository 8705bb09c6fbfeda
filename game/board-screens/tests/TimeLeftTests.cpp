// The level timer against a board of its own: colour, warning ticks, the saved time, a resumed
// level out of time, the replay offer, success and the levels without time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"

namespace {

using namespace BoardScreensTest;

// Runs the level timer against a level, a game mode and a board whose answers the tests set
// through plain fields. Load puts a level of the given length into the board's model and hands the
// board to the timer; Run then steps the engine and notes each warning sound as it is played. The
// board only counts failures and replay offers and keeps the offer's two callbacks, so a test
// answers the offer itself. A saved level or a mode setting has to be in place before Load.
class TimedLevel : public LevelModel {
 public:
  // The one-letter data is there only to build the base class; the time limit comes from the
  // argument, and 0 stands for a level without time.
  TimedLevel(int64_t seconds)
      : LevelModel(
            *Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"data":{"letters":["a"]}})")->AsDic(),
            1),
        _seconds(seconds) {}
  int64_t Time() const override { return _seconds; }

 private:
  int64_t _seconds;
};

// The overrides read public fields on every call, so a test can change the mode between two loads
// without building a new one.
class Mode : public ClassicGameModeManager {
 public:
  using ClassicGameModeManager::ClassicGameModeManager;
  bool DisableTimeMode() const override { return Disabled; }
  int32_t GetExtraTimeAfterReplaying() const override { return ExtraTime; }
  bool Disabled = false;
  int32_t ExtraTime = 0;
};

// A board whose saved level, failure and replay offer the test sees.
class TimedBoard : public BoardTest::FakeBoard {
 public:
  // Null until a test sets it, and the level then starts with its full time.
  std::shared_ptr<SavedLevelModel> SavedLevelData() const override { return Saved; }
  void FailLevel() override { ++Failures; }
  // Runs neither callback: the test calls No or Yes when it wants the answer given. A second offer
  // replaces the callbacks of the first.
  void ShowReplayTimePopup(std::function<void()> no, std::function<void()> yes) override {
    ++ReplayOffers;
    No = std::move(no);
    Yes = std::move(yes);
  }
  void RaiseSuccess() { LevelEnd.OnLevelSuccessBeforeAnimations().Raise(); }

  std::shared_ptr<SavedLevelModel> Saved;
  int Failures = 0;
  int ReplayOffers = 0;
  std::function<void()> No, Yes;
};

struct TimerTest : Fixture {
  Ref<TimeLeftController> timer = Spawn<TimeLeftController>("Board/LevelTimer");
  std::shared_ptr<TimedBoard> board = std::make_shared<TimedBoard>();
  // Declared after the board because its initializer uses the board's model, and members are built
  // in the order of declaration.
  std::shared_ptr<Mode> mode = std::make_shared<Mode>(board->Model());

  TimerTest() {
    board->Model().SetGameModeManager(mode);
    host.Step();
  }
  // The level goes into the model first, as the timer is given only the board.
  void Load(int64_t seconds) {
    board->Model().SetLevel(std::make_shared<TimedLevel>(seconds));
    timer->OnLevelLoaded(board);
  }
  bool Shown() const { return timer->GetSceneObject().ActiveSelf(); }
  // The whole seconds left at each warning, and its volume.
  std::vector<std::pair<int64_t, float>> warnings;
  void Run(float seconds) {
    const float start = Engyn::Time::time();
    // Starting at the present count leaves out sounds from before this run. New calls are read
    // straight after the frame that made them, so SecondsLeft still belongs to that warning; the
    // cast drops the fraction, making 4.98 a 4.
    size_t seen = Engyn::CurrentAudioBackend().Calls().size();
    while (Engyn::Time::time() - start < seconds) {
      host.Step();
      const auto& calls = Engyn::CurrentAudioBackend().Calls();
      for (; seen < calls.size(); ++seen)
        if (calls[seen].op == "play" && calls[seen].clip == TimeLeftController::WarningSound)
          warnings.push_back({static_cast<int64_t>(timer->Counter()->SecondsLeft()), calls[seen].volume});
    }
  }
};

TEST_F(TimerTest, TheLastCallColourAndTheWarningsOnceASecond) {
  Load(15);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(timer->LastCall());
  // The counter reports once a second: the colour is normal while it reports more than 10 s
  // left and turns with the first report at or below it.
  int wrong = 0;
  host.StepUntil(
      [&] {
        // Mismatches are counted and checked once afterwards, so a wrong colour gives one failure
        // and not one for each frame.
        if (timer->LastCall() != (timer->Counter()->SecondsLeft() <= 10.0)) ++wrong;
        return timer->LastCall();
      },
      2000);
  EXPECT_EQ(wrong, 0);
  // Reports come a second apart, so the first one at or below 10 must still be above 9.
  EXPECT_GT(timer->Counter()->SecondsLeft(), 9.0);
  EXPECT_EQ(timer->FillerImage()->GetColor(), Engyn::Color(0.7058824f, 0.30588236f, 0.30588236f, 1.f));
  EXPECT_TRUE(warnings.empty());
  // At most 10 s are left here, so 10.5 s carries the counter past zero and takes in the warning
  // at 0.
  Run(10.5f);
  ASSERT_EQ(warnings.size(), 5u) << "at 4, 3, 2, 1 and 0 whole seconds";
  for (size_t i = 0; i < warnings.size(); ++i) {
    EXPECT_EQ(warnings[i].first, 4 - static_cast<int64_t>(i));
    EXPECT_FLOAT_EQ(warnings[i].second, TimeLeftController::WarningVolume);
  }
  int stops = 0;
  for (const auto& call : Engyn::CurrentAudioBackend().Calls())
    if (call.op == "stop" && call.clip == TimeLeftController::WarningSound) ++stops;
  // Five warnings make four stops, because the first has no earlier copy to end.
  EXPECT_EQ(stops, 4) << "the previous copy stopped before each later one";
  EXPECT_LE(audio->PlayingCount(TimeLeftController::WarningSound), 1);
  EXPECT_EQ(board->ReplayOffers, 1) << "time over asks for more";
}

TEST_F(TimerTest, TheSavedLevelKeepsTheSecondsLeftAndResumesFromThem) {
  board->Saved = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0);
  board->Saved->RemainingTime = 40;
  Load(60);
  EXPECT_FLOAT_EQ(timer->LevelTime(), 60.f) << "the bar measures the level's full time";
  // The bar fills with the time used: 40 of 60 s left gives 1 - 40/60, about 0.33.
  EXPECT_NEAR(timer->FillerImage()->FillAmount(), 1.f - 40.f / 60.f, 1e-4f);
  // Written at each report, a second apart, counting down by one.
  std::vector<int64_t> saved{board->Saved->RemainingTime};
  std::vector<float> times{Engyn::Time::time()};
  host.StepUntil(
      [&] {
        if (saved.back() != board->Saved->RemainingTime) {
          saved.push_back(board->Saved->RemainingTime);
          times.push_back(Engyn::Time::time());
        }
        return saved.size() == 4;
      },
      400);
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_LE(saved[1], 39);
  for (size_t i = 2; i < saved.size(); ++i) {
    EXPECT_EQ(saved[i], saved[i - 1] - 1);
    // Reports fall on frames, so the gap may be off by a frame and a half at 1/60 s each.
    EXPECT_NEAR(times[i] - times[i - 1], 1.f, 1.5f / 60.f);
  }
  EXPECT_EQ(board->Failures, 0);
}

TEST_F(TimerTest, AResumedLevelWithNoTimeLeftFailsAtOnce) {
  board->Saved = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0);
  board->Saved->RemainingTime = 0;
  Load(60);
  // The failure comes from Load itself, before any frame. The run after it shows that it is not
  // repeated and that, unlike time running out in play, it brings no replay offer.
  EXPECT_EQ(board->Failures, 1);
  Run(2.f);
  EXPECT_EQ(board->Failures, 1);
  EXPECT_EQ(board->ReplayOffers, 0);
}

TEST_F(TimerTest, TimeOverOffersAReplay) {
  struct Case {
    const char* name;
    bool yes;
    int32_t extraTime;
    float restartsWith;  // the counter's seconds after yes
  };
  const Case cases[] = {
      {"no fails the level", false, 30, 0.f},
      {"yes with extra time", true, 30, 30.f},
      {"yes without extra time restarts the full time", true, 0, 5.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one board, so its counts would otherwise carry over.
    board->Failures = board->ReplayOffers = 0;
    mode->ExtraTime = c.extraTime;
    Load(5);
    Run(5.2f);
    ASSERT_EQ(board->ReplayOffers, 1);
    if (!c.yes) {
      board->No();
      EXPECT_EQ(board->Failures, 1);
      continue;
    }
    board->Yes();
    EXPECT_EQ(board->Failures, 0);
    // When 5 s are given again the counter is already under the 10 s limit, yet the colour is
    // normal, since it turns only with a report.
    EXPECT_FALSE(timer->LastCall());
    // Extra time becomes the new full length of the bar: after 30 s are granted on the 5 s level,
    // LevelTime is 30 and the fill starts again at 0.
    EXPECT_FLOAT_EQ(timer->LevelTime(), c.restartsWith);
    EXPECT_FLOAT_EQ(timer->FillerImage()->FillAmount(), 0.f);
    EXPECT_NEAR(timer->Counter()->SecondsLeft(), c.restartsWith, 1.f);
    Run(1.f);
    EXPECT_TRUE(timer->Counter()->IsCounting());
  }
}

TEST_F(TimerTest, SuccessStopsItAndLevelsWithoutTimeHideIt) {
  Load(30);
  board->RaiseSuccess();
  EXPECT_FALSE(timer->Counter()->IsCounting());
  for (bool disabled : {false, true}) {
    mode->Disabled = disabled;
    // The two passes separate the reasons for hiding: first 0 s with the mode allowing time, then
    // 30 s with the mode disabling it.
    Load(disabled ? 30 : 0);
    EXPECT_FALSE(Shown()) << (disabled ? "the mode disables it" : "no time");
  }
  // Loaded twice: one subscription each, so success reaches it once.
  mode->Disabled = false;
  Load(30);
  Load(30);
  EXPECT_TRUE(Shown());
}

TEST_F(TimerTest, TheFillStaysInRangeWithMoreTimeThanTheLevel) {
  board->Saved = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0);
  board->Saved->RemainingTime = 90;  // bought on top of a 60 s level
  Load(60);
  // Unclamped, the fill would be 1 - 90/60, or -0.5.
  EXPECT_FLOAT_EQ(timer->FillerImage()->FillAmount(), 0.f);
  Run(1.f);
  EXPECT_GE(timer->FillerImage()->FillAmount(), 0.f);
  EXPECT_LE(timer->FillerImage()->FillAmount(), 1.f);
}

}  // namespace
