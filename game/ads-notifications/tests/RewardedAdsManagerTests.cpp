/*
 * Exercises the rewarded-ads manager from the network's events to the outcomes that features hear.
 * Start loads the game state and builds one rule per source; the tests then script the ads layer,
 * play videos and read back the state, the daily counts and the remaining videos. The rules decide
 * whether a source may play, some by a counter shared through the player's data, while the manager
 * keeps the single play in progress and its wait for a reward. The pinned clock drives the change
 * of day.
 */
#include <gtest/gtest.h>

#include "game/ads-notifications/CounterBasedRewardedSourceController.hpp"
#include "game/ads-notifications/GlobalRewardedSourceController.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/model/DateUtils.hpp"

using namespace RewardedTest;
using RewardState = RewardedAdsManager::RewardState;

namespace {

// The names are picked by the enum's numeric value, so the list must keep the order of RewardState
// and grow with it.
const char* Name(RewardState s) {
  static const char* names[] = {"IDLE", "SHOWING", "WAITING_FOR_REWARD", "REWARDED"};
  return names[static_cast<int>(s)];
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

}  // namespace

// One row per sequence of network events around a daily-puzzle video: "ready" (a video
// available), "play", "reward", "close" (the video leaves SHOWING), "wait N" (scaled seconds).
TEST_F(RewardedWorld, EachPlayEndsInOneOutcome) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::string outcomes;
    int videos;
    int counted;
    RewardState state;
  };
  // A reward may arrive up to 5 s after the close: at 4.8 s the manager still waits, at 5.2 s it
  // has failed. A reward at 3 s counts, and the further 3 s add no failure. A second play during
  // the wait fails without starting another video, and the time that follows adds no second
  // failure.
  const Case cases[] = {
      {"reward then close", {"ready", "play", "reward", "close"}, "given", 1, 1, RewardState::IDLE},
      {"close then reward at 3 s",
       {"ready", "play", "close", "wait 3", "reward", "wait 3"},
       "given",
       1,
       1,
       RewardState::IDLE},
      {"close then no reward",
       {"ready", "play", "close", "wait 4.8"},
       "",
       1,
       0,
       RewardState::WAITING_FOR_REWARD},
      {"close then no reward, 5 s", {"ready", "play", "close", "wait 5.2"}, "fail", 1, 0, RewardState::IDLE},
      {"a second play while unresolved",
       {"ready", "play", "close", "ready", "play", "wait 6"},
       "fail",
       1,
       0,
       RewardState::IDLE},
      {"a play while not available", {"play"}, "fail", 0, 0, RewardState::IDLE},
      {"a reward at 6 s, then a new play",
       {"ready", "play", "close", "wait 6", "reward", "ready", "play", "reward", "close"},
       "fail,given",
       2,
       1,
       RewardState::IDLE},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outcomes.clear();
    ads->Calls.clear();
    // The manager and the data are shared by all rows, so the counters are zeroed here to make the
    // expected count that of one row.
    loaded.data->Restart(DateUtils::NowLocal());
    for (const auto& step : c.steps) {
      if (step == "ready") ads->BecomeRewarded(AdState::AVAILABLE);
      if (step == "play") manager->PlayRewardedVideo(AdsSource::DailyPuzzle);
      if (step == "reward") ads->Reward();
      if (step == "close") ads->BecomeRewarded(AdState::IDLE);
      // Tests for the prefix, then reads the number after its five characters: "wait 4.8" gives
      // 4.8. A step that matches none of these words does nothing, so spelling matters in the
      // table.
      if (step.rfind("wait ", 0) == 0) Wait(std::stod(step.substr(5)));
    }
    EXPECT_EQ(Joined(outcomes), c.outcomes);
    EXPECT_EQ(ads->Plays(), c.videos);
    EXPECT_EQ(loaded.data->AdsRewardedDailyPuzzleCounter->Amount, c.counted)
        << "videos counted for the source";
    EXPECT_STREQ(Name(manager->State()), Name(c.state));
    // Leaves nothing pending for the next row.
    Wait(6);
    ads->BecomeRewarded(AdState::IDLE);
  }
}

TEST_F(RewardedWorld, ALateRewardIsLoggedAndIgnored) {
  Start();
  ads->BecomeRewarded(AdState::AVAILABLE);
  manager->PlayRewardedVideo(AdsSource::PayOrVideoPopup);
  ads->BecomeRewarded(AdState::IDLE);
  // Runs past the 5 s limit, so the play has already failed when the reward comes.
  Wait(6);
  // Drops whatever was logged up to now, so that the check sees only the line for the ignored
  // reward.
  logs.log->Errors.clear();
  ads->Reward();
  EXPECT_EQ(logs.log->Errors, std::vector<std::string>{RewardedAdsManager::kIgnoredRewardLog});
  EXPECT_EQ(manager->State(), RewardState::IDLE);
}

TEST_F(RewardedWorld, StateChangesReachTheFeaturesAndLoadsAskOnlyWhenIdleAndAllowed) {
  Start();
  std::vector<std::string> seen;
  auto sub = manager->OnVideoAdsStateUpdate.Subscribe([&](AdState from, AdState to) {
    seen.push_back(std::to_string(int(from)) + ">" + std::to_string(int(to)));
  });
  ads->BecomeRewarded(AdState::LOADING);
  // The numbers are the enum values: 2 is IDLE and 3 is LOADING.
  EXPECT_EQ(Joined(seen), "2>3");

  ads->Calls.clear();
  manager->LoadRewardedVideo(AdsSource::DailyPuzzle);
  EXPECT_TRUE(ads->Calls.empty()) << "already loading";
  // Back to idle first, so that the next refusal can only come from the missing rule and not from
  // a load in progress.
  ads->BecomeRewarded(AdState::IDLE);
  manager->LoadRewardedVideo(AdsSource::Unknown);
  EXPECT_TRUE(ads->Calls.empty()) << "a source without a rule";
  manager->LoadRewardedVideo(AdsSource::DailyPuzzle);
  EXPECT_EQ(Joined(ads->Calls), "load DailyPuzzle");
}

TEST_F(RewardedWorld, TheBoardButtonAndTheStorePopupShareOneDailyCountUntilTheLocalDayChanges) {
  Start();
  ads->BecomeRewarded(AdState::AVAILABLE);
  for (int i = 0; i < 4; ++i) Watch(AdsSource::BoardButton);
  ads->BecomeRewarded(AdState::AVAILABLE);
  // Four videos watched at the board button leave 5 - 4 = 1 for the store popup, which draws on
  // the same counter.
  EXPECT_EQ(manager->GetRemainingAds(AdsSource::StorePopup), 1);
  EXPECT_EQ(manager->RewardedAdState(AdsSource::StorePopup), AdState::AVAILABLE);
  Watch(AdsSource::StorePopup);
  ads->BecomeRewarded(AdState::AVAILABLE);
  for (AdsSource source : {AdsSource::BoardButton, AdsSource::StorePopup}) {
    SCOPED_TRACE(Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
    // The network has a video ready, but a used-up source reports UNINITIALIZED so that its
    // feature offers nothing.
    EXPECT_EQ(manager->RewardedAdState(source), AdState::UNINITIALIZED);
    EXPECT_FALSE(manager->CanPlayRewardedVideo(source));
    EXPECT_FALSE(manager->ShouldShowRewardedFeature(source));
    EXPECT_EQ(manager->GetRemainingAds(source), 0);
  }
  EXPECT_EQ(loaded.data->PlayedVideoCount, 5);
  EXPECT_TRUE(manager->CanPlayRewardedVideo(AdsSource::DailyPuzzle)) << "its own count";

  pinned.clock->AdvanceWall(1.5 * 3600);  // 23:30 local: still the same day
  EXPECT_EQ(manager->RewardedAdState(AdsSource::BoardButton), AdState::UNINITIALIZED);
  // The local day has changed while the UTC day has not, so a reset by UTC date would fail here.
  // Nothing ran at midnight: asking for the state is what brings the new day in.
  pinned.clock->AdvanceWall(3600);  // 00:30 local, 23:30 UTC
  EXPECT_EQ(manager->RewardedAdState(AdsSource::BoardButton), AdState::AVAILABLE);
  EXPECT_EQ(manager->GetRemainingAds(AdsSource::StorePopup), 5);
  EXPECT_EQ(loaded.data->LastDateId, "20261230");
}

TEST_F(RewardedWorld, RemainingVideosPerSource) {
  Start();
  Watch(AdsSource::DailyPuzzle);
  Watch(AdsSource::PayOrVideoPopup);
  // The daily puzzle shows 3 - 1 = 2. A source without a limit reads 1 however often it is
  // watched, as the pay-or-video popup does after one video, and a source that offers no videos
  // reads 0.
  const std::pair<AdsSource, int> expected[] = {
      {AdsSource::DailyPuzzle, 2}, {AdsSource::MultiplayerChest, 3},     {AdsSource::TriviaRetry, 3},
      {AdsSource::BoardButton, 5}, {AdsSource::StorePopup, 5},           {AdsSource::PayOrVideoPopup, 1},
      {AdsSource::DailyGoal, 1},   {AdsSource::RemoveAdsTemporarily, 1}, {AdsSource::DailyReward, 0},
      {AdsSource::Unknown, 0},     {AdsSource::PushLevelEnd, 0},         {AdsSource::LevelBanner, 0},
  };
  for (const auto& [source, remaining] : expected)
    EXPECT_EQ(manager->GetRemainingAds(source), remaining)
        << Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source);
  EXPECT_FALSE(manager->GetRewardedSourceController(AdsSource::Unknown));
  EXPECT_TRUE(manager->ShouldShowRewardedFeature(AdsSource::DailyGoal)) << "an infinite source";
}

// A maximum that is 0, negative or not a number hides the feature; the bad ones say so once.
TEST_F(RewardedWorld, ACounterMaximumOfNothingHidesTheFeature) {
  struct Case {
    const char* value;
    size_t errors;
  };
  // A maximum of 0 or null is accepted quietly as nothing to watch; a negative number, a text and
  // a list each log one error. All five end with a limit that is reached before the first video.
  for (const auto& c : {Case{"0", 0}, Case{"-2", 1}, Case{"\"x\"", 1}, Case{"[3]", 1}, Case{"null", 0}}) {
    SCOPED_TRACE(c.value);
    ConfigModel config;
    config.Init(Json("{}"), Json("{}"), Json("{}"), Json("{}"), Json("{}"),
                Json(std::string(R"({"daily_puzzle_rewarded_ads_amount": )") + c.value + "}"), {}, {},
                nullptr, nullptr, nullptr, nullptr, nullptr);
    auto data = std::make_shared<PlayerVideoAdsData>("", 0);
    CounterBasedRewardedSourceController rule("daily_puzzle_rewarded_ads_amount",
                                              data->AdsRewardedDailyPuzzleCounter, data);
    logs.log->Errors.clear();
    // The maximum is read here and not in the constructor, so the log is cleared just before.
    rule.Init(&config);
    EXPECT_FALSE(rule.FeatureAvailable());
    EXPECT_TRUE(rule.MaxLimitReached());
    EXPECT_EQ(logs.log->Errors.size(), c.errors);
  }
  // The same setting seen through the manager: with a maximum of 0, even an available video leaves
  // the source hidden.
  Start(R"({"rewarded_videos_enabled": true, "rewarded_videos_board_button_enabled": true,
            "daily_puzzle_rewarded_ads_amount": 0})");
  ads->BecomeRewarded(AdState::AVAILABLE);
  EXPECT_FALSE(manager->ShouldShowRewardedFeature(AdsSource::DailyPuzzle));
  EXPECT_EQ(manager->RewardedAdState(AdsSource::DailyPuzzle), AdState::UNINITIALIZED);
}

TEST_F(RewardedWorld, TheBoardButtonSwitchAndTheVideoSwitchGateEverySource) {
  Start(R"({"rewarded_videos_enabled": true, "rewarded_videos_board_button_enabled": false,
            "daily_puzzle_rewarded_ads_amount": 3, "multiplayer_chest_ads_amount": 3})");
  ads->BecomeRewarded(AdState::AVAILABLE);
  for (AdsSource source : {AdsSource::DailyPuzzle, AdsSource::MultiplayerChest, AdsSource::PayOrVideoPopup,
                           AdsSource::DailyGoal, AdsSource::BoardButton}) {
    SCOPED_TRACE(Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
    EXPECT_FALSE(manager->ShouldShowRewardedFeature(source));
    // Turning off the board button hides every feature in the list, yet only the button's own rule
    // refuses to play. The two questions are separate, and a caller that asks CanPlayRewardedVideo
    // alone would not notice the switch.
    EXPECT_EQ(manager->CanPlayRewardedVideo(source), source != AdsSource::BoardButton) << "the limit alone";
  }
}

TEST_F(RewardedWorld, TheBoardButtonIsOfferedFromItsLevel) {
  Start(kRewardedAds, 4);
  EXPECT_FALSE(manager->ShouldShowRewardedFeature(AdsSource::BoardButton));
  // One level up, from 4 to 5, is enough, and no new load is needed: the rule reads the player's
  // level when asked.
  loaded.player->SetHighestLevelNotCompleted(5);
  EXPECT_TRUE(manager->ShouldShowRewardedFeature(AdsSource::BoardButton));
  EXPECT_TRUE(manager->ShouldShowRewardedFeature(AdsSource::DailyPuzzle)) << "not a level rule";
}

TEST_F(RewardedWorld, VideosOffOrNoAdsLayerPlayNothing) {
  Start(R"({"rewarded_videos_enabled": false, "rewarded_videos_board_button_enabled": true})");
  ads->BecomeRewarded(AdState::AVAILABLE);
  EXPECT_FALSE(manager->CanPlayRewardedVideo(AdsSource::PayOrVideoPopup));
  EXPECT_FALSE(manager->ShouldShowRewardedFeature(AdsSource::PayOrVideoPopup));

  RewardedAdsManager alone;  // never loaded: no rule, no network
  int fails = 0;
  auto sub = alone.OnRewardFail.Subscribe([&] { ++fails; });
  // Even without rules or a network a play ends in exactly one failure, so a feature that waits
  // for an outcome is not left hanging.
  alone.PlayRewardedVideo(AdsSource::PayOrVideoPopup);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(alone.RewardedAdState(AdsSource::PayOrVideoPopup), AdState::UNINITIALIZED);
  EXPECT_EQ(alone.GetRemainingAds(AdsSource::DailyReward), 0);
}

// A restart takes the manager off the network until the next load rebuilds its rules.
TEST_F(RewardedWorld, AGameRestartUnsubscribesUntilTheNextLoad) {
  Start();
  ads->BecomeRewarded(AdState::AVAILABLE);
  appEvents->TriggerGameWillRestart();
  // The play still reaches SHOWING, but the manager no longer hears the reward or the close. It
  // never enters the wait either, so the 6 s bring no failure.
  manager->PlayRewardedVideo(AdsSource::DailyPuzzle);
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  Wait(6);
  EXPECT_EQ(manager->State(), RewardState::SHOWING) << "heard nothing";
  EXPECT_TRUE(outcomes.empty());

  // Holding the old rule keeps its memory in use, so the rebuilt one cannot land on the same
  // address and look unchanged.
  auto before = manager->GetRewardedSourceController(AdsSource::DailyPuzzle);
  appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(manager->State(), RewardState::IDLE);
  EXPECT_NE(manager->GetRewardedSourceController(AdsSource::DailyPuzzle), before) << "rebuilt";
  Watch(AdsSource::DailyPuzzle);
  // Handlers left over from the first load would report the reward twice, as "given,given".
  EXPECT_EQ(Joined(outcomes), "given") << "one handler each, however many loads";
}
