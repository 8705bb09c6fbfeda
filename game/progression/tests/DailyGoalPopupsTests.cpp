// The daily goal's popups on the shipped templates over a real stack: the four states, the bar,
// the countdown, the claim, the bonus video and the progress popup's timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/tests/DailyGoalPopupsTestSupport.hpp"
#include "game/progression/ui/DailyGoalTexts.hpp"

namespace {

using namespace DailyGoalPopupsTest;
using Lanternfold::Utils::TimeSpan;

// The fill slides in from the left: 0 is full, minus its width is empty. At 0.2 it stands at -(430
// - 30) * 0.8 = -320, while at 0 the 30 units are left out and it is wholly hidden. A fraction
// above 1 stays at the full position.
TEST(DailyGoalTexts, BarAndCountdown) {
  struct Case {
    float fraction, x;
  };
  // A 430-wide fill: 30 units show as soon as anything is done.
  for (const Case& c : {Case{0.f, -430.f}, Case{0.2f, -320.f}, Case{1.f, 0.f}, Case{1.5f, 0.f}})
    EXPECT_FLOAT_EQ(DailyGoalTexts::BarX(430.f, c.fraction), c.x) << c.fraction;
  // A target of 0 must give an empty bar instead of a division by zero.
  EXPECT_FLOAT_EQ(DailyGoalTexts::Fraction(3, 0), 0.f) << "no target";
  EXPECT_EQ(DailyGoalTexts::Countdown(TimeSpan::FromSeconds(3600)), "01:00:00");
  // 25 hours and 61 seconds are one day, 1 hour, 1 minute and 1 second; the day is dropped, not
  // added to the hours.
  EXPECT_EQ(DailyGoalTexts::Countdown(TimeSpan::FromSeconds(25 * 3600 + 61)), "01:01:01")
      << "hours within the day";
  EXPECT_EQ(DailyGoalTexts::Countdown(TimeSpan::FromSeconds(23 * 3600)), "23:00:00");
  EXPECT_EQ(DailyGoalTexts::Countdown(TimeSpan::FromSeconds(-5)), "00:00:00") << "a window that ended";
}

TEST_F(DailyGoalPopups, EachStateShowsItsParts) {
  Start(1);
  struct Case {
    ProgressState state;
    bool gotIt, level, close, progress, preview;
    std::string gotItText;
  };
  // COMPLETE is left to the tests below, as it needs a goal that has drawn its rewards. The video
  // button must stay hidden in these three states although a video is available.
  for (const Case& c : {Case{ProgressState::UNLOCK, true, false, true, true, false, "Got it"},
                        Case{ProgressState::IN_PROGRESS, false, true, true, true, false, "Got it"},
                        Case{ProgressState::PREVIEW, true, false, true, false, true, "Got it"}}) {
    auto popup = Open(c.state);
    ASSERT_TRUE(popup) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(*popup, "Panel/GotIt"), c.gotIt) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(*popup, "Panel/Level"), c.level) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(*popup, "Panel/Close"), c.close) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(*popup, "Panel/Progress"), c.progress) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(*popup, "Panel/PreviewDescription"), c.preview) << static_cast<int>(c.state);
    // Checked in each state, even in IN_PROGRESS where the button itself is hidden.
    EXPECT_EQ(Text(*popup, "Panel/GotIt/Label"), c.gotItText);
    EXPECT_EQ(Shown(*popup, "Panel/WatchAds"), false);
    // Clears the stack before the next state is opened, so the popups never overlap.
    stack->PopImmediate();
    host.StepFrames(2);
  }
  auto running = Open(ProgressState::IN_PROGRESS);
  EXPECT_EQ(Text(*running, "Panel/Level/Label"),
            "Level " + std::to_string(playerModel->HighestLevelNotCompleted()));
  EXPECT_EQ(Text(*running, "Panel/Progress/Text"), "1/5 levels completed");
  EXPECT_EQ(Text(*running, "Panel/Description"), "Complete 5 levels");
  // The frames stepped since 10:00 have used a little of the 22 hours, hence 21:59 and some
  // seconds. The seconds are cut off so the check doesn't hang on the exact frame count.
  EXPECT_EQ(Text(*running, "Panel/CountDown/EndsIn/Time").substr(0, 5), "21:59") << "ends tomorrow 08:00";
  // The width of the template's fill. One step of five leaves 0.8 of the way: -(700 - 30) * 0.8 =
  // -536.
  const float width = 700.f;
  EXPECT_NEAR(BarX(*running, "Panel/Progress/Fill"), -(width - 30.f) * 0.8f, 0.01f) << "1 of 5";
}

TEST_F(DailyGoalPopups, TheLevelButtonRunsTheCloseActionAndThePreviewCountsToTheNextStart) {
  Start(1);
  int closes = 0;
  auto popup = Open(ProgressState::IN_PROGRESS, [&] { ++closes; });
  Tap(*popup, "Panel/Level");
  // Half a second at 60 frames a second, enough for the popup to close and leave the stack.
  host.StepFrames(30);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(OnStack(popup));
  // Before 08:00 the next start is still today, one hour away. The running goal's own end, 08:00
  // tomorrow, plays no part in this state.
  At(7);
  auto early = Open(ProgressState::PREVIEW);
  EXPECT_EQ(Text(*early, "Panel/CountDown/NextGoal/Time").substr(0, 5), "00:59");
  EXPECT_TRUE(Shown(*early, "Panel/CountDown/NextGoal"));
  EXPECT_FALSE(Shown(*early, "Panel/CountDown/EndsIn"));
  stack->PopImmediate();
  // Past 08:00 the next start moves to tomorrow, 23 hours ahead.
  At(9);
  auto late = Open(ProgressState::PREVIEW);
  EXPECT_EQ(Text(*late, "Panel/CountDown/NextGoal/Time").substr(0, 5), "22:59") << "tomorrow 08:00";
}

TEST_F(DailyGoalPopups, TheWatchAdsLabelAndWhenTheButtonShows) {
  struct Case {
    std::string bonus, globals;
    bool offline;
    AdState state;
    bool shown;
    std::string label;
  };
  const std::string on = R"(, {"key": "enable_double_reward", "value": true})";
  const std::string off = R"(, {"key": "enable_double_reward", "value": false})";
  // The "double" text needs a bonus equal to the base reward of 30 gold with weight 1; a different
  // weight alone already makes it a "bonus". The last three cases each spoil one condition for the
  // button: the setting, the session or the video's state.
  for (const Case& c : {Case{R"({"gold": 30, "weight": 1})", on, false, AdState::AVAILABLE, true,
                             "Watch a video to double it"},
                        Case{R"({"gold": 30, "weight": 2})", on, false, AdState::AVAILABLE, true,
                             "Watch a video for a bonus"},
                        Case{R"({"gold": 45, "weight": 1})", on, false, AdState::AVAILABLE, true,
                             "Watch a video for a bonus"},
                        Case{R"({"gold": 30, "weight": 1})", off, false, AdState::AVAILABLE, false, ""},
                        Case{R"({"gold": 30, "weight": 1})", on, true, AdState::AVAILABLE, false, ""},
                        Case{R"({"gold": 30, "weight": 1})", on, false, AdState::LOADING, false, ""}}) {
    SCOPED_TRACE(c.bonus + c.globals);
    // Must come before Start and Set, which bake it into the table.
    Goals::Bonus = c.bonus;
    videos->State = c.state;
    session->SetSession(c.offline ? Lanternfold::Connectivity::SessionMode::Offline
                                  : Lanternfold::Connectivity::SessionMode::Online);
    // Only the first pass runs this, since the root is started once per test; later passes just
    // swap the table, the session and the video's state.
    if (!goal) Start(4, c.globals);
    goals->Set(c.globals);
    // Each pass needs an unclaimed goal one step short of its target, because completing it claims
    // it and draws the pools from the current table. Open hands this one to the popup; the
    // player's section keeps the one from Start.
    goal = std::make_shared<DailyGoalProgressModel>(
        Lanternfold::Attributes::JsonAttrParser()
            .ParseString(R"({"id": 1, "progress": 4, "start_time": )" + std::to_string(kJan1 + 8 * 3600) +
                         R"(, "end_time": )" + std::to_string(kJan1 + 32 * 3600) + "}")
            ->AsDic()
            .get(),
        goals, playerModel.get());
    Complete();
    auto popup = Open(ProgressState::COMPLETE);
    EXPECT_EQ(Shown(*popup, "Panel/WatchAds"), c.shown);
    // The cases without a button carry an empty label that is never compared.
    if (c.shown) {
      EXPECT_EQ(Text(*popup, "Panel/WatchAds/Label"), c.label);
    }
    stack->PopImmediate();
    host.StepFrames(2);
  }
  Goals::Bonus = R"({"gold": 30, "weight": 1})";
}

TEST_F(DailyGoalPopups, TheBonusIsPaidOnceOnlyForThisPopupsVideoAndTrackedWhenPaid) {
  // Differs from the base reward of 30, so the wallet tells which of the two was paid.
  Goals::Bonus = R"({"gold": 60, "weight": 1})";
  Start(4);
  Complete();
  EXPECT_EQ(playerModel->Resources().Get("gold"), 30) << "the base reward came with the step";
  auto popup = Open(ProgressState::COMPLETE);
  // The popup must have taken its rewards while opening: the bonus is still paid below, after the
  // goal has forgotten its last step.
  goal->ResetLastRewardResource();  // as the board does right after opening
  // Raised before the button was tapped, so this popup has no video pending and must ignore it.
  videos->OnRewardGiven.Raise();
  EXPECT_EQ(playerModel->Resources().Get("gold"), 30) << "another feature's video pays nothing here";
  Tap(*popup, "Panel/WatchAds");
  Tap(*popup, "Panel/WatchAds");
  EXPECT_EQ(videos->Played.size(), 1u) << "the button waits while a video is pending";
  EXPECT_TRUE(Events("daily_goal.progress").empty()) << "nothing is reported before the video pays";
  // Raised twice for one video: 30 + 60 gives 90, where paying both times would give 150.
  videos->OnRewardGiven.Raise();
  videos->OnRewardGiven.Raise();
  EXPECT_EQ(playerModel->Resources().Get("gold"), 90) << "the bonus, without its weight, once";
  ASSERT_EQ(Events("daily_goal.progress").size(), 1u);
  EXPECT_NE(Events("daily_goal.progress")[0].find("60"), std::string::npos)
      << Events("daily_goal.progress")[0];
  EXPECT_TRUE(popup->ShowsBonusReward());
  // 270 frames are 4.5 seconds: the 4 seconds of waiting and half a second for the closing itself.
  host.StepFrames(60 * 4 + 30);
  EXPECT_FALSE(OnStack(popup)) << "closed 4 s after the completion group";
  Goals::Bonus = R"({"gold": 30, "weight": 1})";
}

TEST_F(DailyGoalPopups, AFailedVideoLeavesTheClaimAndTheClaimClosesLater) {
  Start(4);
  Complete();
  auto popup = Open(ProgressState::COMPLETE);
  Tap(*popup, "Panel/WatchAds");
  // A failure ends the pending video without paying, and the popup stays in the same state with
  // both ways on still open.
  videos->OnRewardFail.Raise();
  EXPECT_EQ(playerModel->Resources().Get("gold"), 30);
  EXPECT_TRUE(Shown(*popup, "Panel/WatchAds")) << "the video is still on offer";
  EXPECT_EQ(popup->State(), ProgressState::COMPLETE);
  // The claim reports the goal and starts the completion; its 30 gold was already paid by the
  // completing step.
  Tap(*popup, "Panel/GotIt");
  EXPECT_EQ(popup->LastGroup(), "Complete");
  ASSERT_EQ(Events("daily_goal.progress").size(), 1u) << "the claim";
  // Brackets the 4 second wait: still on the stack after 3 seconds, gone after 5.
  host.StepFrames(60 * 3);
  EXPECT_TRUE(OnStack(popup)) << "still playing the completion";
  host.StepFrames(60 * 2);
  EXPECT_FALSE(OnStack(popup));
  EXPECT_EQ(playerModel->Resources().Get("gold"), 30) << "claiming gives nothing more";
}

TEST_F(DailyGoalPopups, TheProgressPopupsTimers) {
  Start(1);
  // The popup animates the goal's last step, so the step has to be made before the push.
  goal->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  auto popup = DailyGoalProgressPopupController::Push(*stack, Template("DailyGoalProgressPopup"), nullptr,
                                                      goal, false);
  ASSERT_TRUE(popup);
  EXPECT_EQ(Text(*popup, "Panel/Progress/Text"), "1/5 levels completed") << "the step before, first";
  EXPECT_NEAR(BarX(*popup, "Panel/Progress/Fill"), -(700.f - 30.f) * 0.8f, 0.01f);
  EXPECT_FALSE(Shown(*popup, "Dim"));
  // 80 frames, about 1.3 seconds: past the bar's delay of one second but short of the 2 second
  // close.
  host.StepFrames(60 + 20);
  EXPECT_EQ(Text(*popup, "Panel/Progress/Text"), "2/5 levels completed") << "after the bar's second";
  // Two of five is -670 * 0.6 = -402; the wider tolerance leaves room for a bar that is still
  // settling.
  EXPECT_NEAR(BarX(*popup, "Panel/Progress/Fill"), -(700.f - 30.f) * 0.6f, 0.5f);
  // A second step while open restarts the bar's delay and the close timer (2 s).
  goal->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  // Initialises the popup that is already open, which goes back to showing the state before the
  // new step.
  popup->Init(nullptr, goal, false);
  EXPECT_EQ(Text(*popup, "Panel/Progress/Text"), "2/5 levels completed");
  // Some 2.8 seconds have passed since the push by now, so it would be gone had the first close
  // timer kept running.
  host.StepFrames(60 + 30);
  EXPECT_TRUE(OnStack(popup)) << "1.5 s after the second Init";
  EXPECT_EQ(Text(*popup, "Panel/Progress/Text"), "3/5 levels completed");
  host.StepFrames(60);
  EXPECT_FALSE(OnStack(popup)) << "closed 2 s after the second Init";

  // Without a step it closes at once; the back key never closes it.
  auto again = DailyGoalProgressPopupController::Push(*stack, Template("DailyGoalProgressPopup"), nullptr,
                                                      goal, false);
  EXPECT_FALSE(again->OnBeforeClose());
  // Forgets the last step, which leaves this Init with nothing to show.
  goal->ResetLastRewardResource();
  again->Init(nullptr, goal, false);
  host.StepFrames(30);
  EXPECT_FALSE(OnStack(again));
}

TEST_F(DailyGoalPopups, AMissingFadeTimeClosesTheProgressPopupInItsFirstFrame) {
  // Replaces Start's default settings, so neither toast time is in the table and the popup has no
  // time to stay.
  Start(1, R"(, {"key": "enable_double_reward", "value": true})");
  goal->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  int closes = 0;
  auto popup = DailyGoalProgressPopupController::Push(
      *stack, Template("DailyGoalProgressPopup"), [&] { ++closes; }, goal, true);
  ASSERT_TRUE(popup);
  // No frame has been stepped since Push, so the close action ran inside that call.
  EXPECT_EQ(closes, 1) << "closed in the frame it was initialised";
  host.StepFrames(30);
  EXPECT_FALSE(OnStack(popup));
  // Leaving the stack afterwards must not run the close action a second time.
  EXPECT_EQ(closes, 1);
}

TEST_F(DailyGoalPopups, TheCompletingStepDimsAndPlaysTheCompletion) {
  Start(4);
  // Has to come before the push: the popup finds the completing step as the goal's last one and
  // takes the longer fade time.
  Complete();
  auto popup = DailyGoalProgressPopupController::Push(*stack, Template("DailyGoalProgressPopup"), nullptr,
                                                      goal, false);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsCompleted());
  EXPECT_TRUE(Shown(*popup, "Dim")) << "a completing step dims the board";
  // 2.5 seconds is past the 2 of an ordinary step but within the 3 set for a completed goal; one
  // more second goes beyond both.
  host.StepFrames(60 * 2 + 30);
  EXPECT_TRUE(OnStack(popup)) << "3 s when complete";
  host.StepFrames(60);
  EXPECT_FALSE(OnStack(popup));
}

}  // namespace
