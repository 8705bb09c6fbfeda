/*
 * Feeds scripted mediation and survey events to GameVideoAdsManager and checks what reaches the
 * networks, the game, the music and the loading overlay. AdsWorld holds the shared state: a test
 * starts it with a table, calls the manager as the game would, fires the network events itself,
 * and then reads the recorded calls, raised events, logs and audio. Firing the events by hand lets
 * a video be held between its play, its opening and its close. Forget drops what was recorded so
 * far, so that a later comparison covers only the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/ads-notifications/tests/AdsWorld.hpp"

namespace {

using AdsTest::AdsWorld;
using Strings = std::vector<std::string>;
using Type = QPResourcesUtils::ResourceType;

// Matches a whole line exactly and ignores order and repeats; tests that care about those compare
// the full list instead.
bool Has(const Strings& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The empty TestBody lets a test create the world as a local object, and so a new one for each
// table row.
struct Manager : AdsWorld {
  void TestBody() override {}
};

TEST(GameVideoAdsManager, EachSourceIsSentUnderItsPlacement) {
  const std::vector<std::pair<AdsSource, const char*>> cases = {
      {AdsSource::Unknown, "unknown"},
      {AdsSource::StorePopup, "store_popup"},
      {AdsSource::BoardButton, "board_button"},
      {AdsSource::PushLevelEnd, "push_level_end"},
      {AdsSource::PushLevelEndMultiplayer, "push_level_end_multiplayer"},
      {AdsSource::PushLevelEndTrivia, "push_level_end_trivia"},
      {AdsSource::LevelBanner, "level_banner"},
      {AdsSource::DailyPuzzle, "daily_puzzle"},
      {AdsSource::DailyReward, "daily_reward"},
      {AdsSource::MultiplayerChest, "multiplayer_chest"},
      {AdsSource::RemoveAdsTemporarily, "remove_ads_temporarily"},
      {AdsSource::PayOrVideoPopup, "pay_or_video_popup"},
      {AdsSource::TriviaRetry, "trivia_retry"},
      {AdsSource::DailyGoal, "daily_goal"},
  };
  for (const auto& [source, text] : cases) EXPECT_EQ(GameVideoAdsManager::Placement(source), text);

  // What the networks are given.
  Manager w;
  w.Start(R"({"videos_show_loading": false})");
  w.mediation->RewardedVideoAvailable(true);
  // Load and play name different sources on purpose: the placement sent with the show must be the
  // one from the play call, multiplayer_chest and not daily_goal.
  w.manager->LoadRewardedVideo(AdsSource::DailyGoal);
  w.manager->PlayRewardedVideo(AdsSource::MultiplayerChest);
  w.manager->LoadInterstitialVideo(AdsSource::PushLevelEndTrivia);
  w.mediation->InterstitialReady();
  w.manager->PlayInterstitialVideo(AdsSource::PushLevelEndMultiplayer);
  EXPECT_TRUE(Has(w.mediation->Calls, "ShowRewardedVideo(multiplayer_chest)"));
  EXPECT_TRUE(Has(w.mediation->Calls, "ShowInterstitial(push_level_end_multiplayer)"));
}

// ---- Music and the loading overlay ---------------------------------------------------------------

struct MusicAndOverlay : AdsWorld, ::testing::WithParamInterface<std::tuple<bool, bool>> {
  // Both are initialised before the constructor body, which needs them for Start.
  bool music = std::get<0>(GetParam());
  bool loading = std::get<1>(GetParam());

  MusicAndOverlay() {
    Start(std::string(R"({"videos_show_loading": )") + (loading ? "true" : "false") + "}", music);
  }

  // After a video: music playing, no overlay up or on the stack, no start being measured.
  void ExpectFinished(const char* what) {
    // Names the step in each failure message, since one test calls this helper several times.
    SCOPED_TRACE(what);
    EXPECT_FALSE(audio->Paused());
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(manager->LoadStartTime(), 0);
    // The overlay must be finished at once, but leaving the stack may take longer, hence the
    // stepping after the immediate checks.
    ASSERT_TRUE(host.StepUntil([&] { return Overlays() == 0; }, 120));
  }
  void ExpectStarted(const char* what) {
    SCOPED_TRACE(what);
    // With music off there is nothing to pause, so Paused() has to stay false; it equals the
    // parameter in both cases.
    EXPECT_EQ(audio->Paused(), music);
    EXPECT_EQ(Overlays(), loading ? 1 : 0);
    EXPECT_EQ(OverlayUp(), loading);
  }
  // The tracked line must match character for character, so the time is given in whole
  // milliseconds.
  std::string LoadTime(int ms) const {
    return "ads.start_load_time {\"ads\":{\"milliseconds\":" + std::to_string(ms) + "}}";
  }
};

TEST_P(MusicAndOverlay, ARewardedVideoPausesOnceCoversOnceAndRestoresOnClose) {
  ReadyRewarded();
  manager->PlayRewardedVideo(AdsSource::BoardButton);
  // 0.25 s and the later 0.125 s are exact in binary, so the expected sum is exactly 375 ms.
  host.Clock().AdvanceWall(0.25);
  manager->PlayRewardedVideo(AdsSource::BoardButton);  // a second tap: still one overlay
  ExpectStarted("playing");
  host.Clock().AdvanceWall(0.125);
  mediation->RewardedVideoOpened();
  // The measurement runs from the first tap to the opening: 250 + 125 = 375 ms. Had the second tap
  // restarted it, the value would be 125. Without the overlay nothing is measured or tracked.
  EXPECT_EQ(Tracked(), loading ? Strings{LoadTime(375)} : Strings{});
  mediation->RewardedVideoRewarded("board_button");
  mediation->RewardedVideoClosed();
  EXPECT_EQ(Tracked().size(), loading ? 1u : 0u) << "tracked once";
  EXPECT_TRUE(Has(raised, "reward"));
  ExpectFinished("closed");
}

TEST_P(MusicAndOverlay, AnInterstitialPausesAndRestoresOnCloseAndNoneAvailableTouchesNothing) {
  manager->PlayInterstitialVideo(AdsSource::PushLevelEnd);
  // Compares the whole error list, so the refused play has to log exactly one line.
  EXPECT_EQ(logs.log->Errors, Strings{GameVideoAdsManager::kNoInterstitialLog});
  EXPECT_FALSE(audio->Paused());
  EXPECT_EQ(Overlays(), 0);
  EXPECT_FALSE(Has(mediation->Calls, "ShowInterstitial(push_level_end)"));

  ReadyInterstitial();
  // The refused play above must leave nothing behind that would disturb this one, such as a pause
  // or a running measurement.
  manager->PlayInterstitialVideo(AdsSource::PushLevelEnd);
  ExpectStarted("playing");
  host.Clock().AdvanceWall(1.5);
  mediation->InterstitialShowSucceeded();
  // 1.5 s between the play and the successful show gives 1500 ms.
  EXPECT_EQ(Tracked(), loading ? Strings{LoadTime(1500)} : Strings{});
  EXPECT_EQ(manager->InterstitialAdState(), AdState::SHOWING);
  mediation->InterstitialClosed();
  EXPECT_EQ(manager->InterstitialAdState(), AdState::IDLE);
  ExpectFinished("closed");
}

TEST_P(MusicAndOverlay, AFailedShowOfEitherKindFinishesTheVideoAtOnce) {
  ReadyRewarded();
  manager->PlayRewardedVideo(AdsSource::StorePopup);
  // Fails before any opened event, so the failure itself has to end the pause, the overlay and the
  // measurement; no close event follows.
  mediation->RewardedVideoShowFailed("no fill");
  ExpectFinished("rewarded failed before it showed");

  ReadyInterstitial();
  manager->PlayInterstitialVideo(AdsSource::PushLevelEnd);
  ExpectStarted("interstitial playing");
  mediation->InterstitialShowFailed("no fill");
  EXPECT_EQ(manager->InterstitialAdState(), AdState::IDLE);
  ExpectFinished("interstitial failed before it showed");

  // Failing once on screen: one resume, and the next video measures its own start.
  ReadyInterstitial();
  // The failure before put the state back to IDLE, which is why the interstitial was made ready
  // again first.
  manager->PlayInterstitialVideo(AdsSource::PushLevelEnd);
  mediation->InterstitialShowSucceeded();
  mediation->InterstitialShowFailed("crashed");
  ExpectFinished("interstitial failed on screen");
  // Three videos were played but only the last one reached the screen, so at most one load time is
  // tracked; the two early failures add none.
  EXPECT_TRUE(Tracked().size() == (loading ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(MusicTimesOverlay, MusicAndOverlay,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                           // The names must be unique among the four combinations and may hold
                           // only letters, digits and underscores, as GoogleTest requires.
                           return std::string(std::get<0>(info.param) ? "MusicOn" : "MusicOff") +
                                  (std::get<1>(info.param) ? "Loading" : "NoLoading");
                         });

// ---- Banner ----------------------------------------------------------------------------------------

TEST(GameVideoAdsManager, ABannerLoadsWhenIdleShowsWhenAvailableAndNeverReachesAProtectedPlayer) {
  enum class Protection { None, NoAds, TimedNoAds };
  // reach brings the banner into its starting state before protection is granted. calls lists only
  // what the final ShowBanner sends, and after is the state it leaves.
  struct Case {
    const char* name;
    Protection protection;
    std::function<void(Manager&)> reach;
    AdState after;
    Strings calls;
  };
  // One ShowBanner plus the network's loaded event takes the banner from IDLE to SHOWING.
  auto showing = [](Manager& w) {
    w.manager->ShowBanner(AdsSource::LevelBanner);
    w.mediation->BannerLoaded();
  };
  const std::vector<Case> cases = {
      {"idle: loads, then shows by itself",
       Protection::None,
       [](Manager&) {},
       AdState::LOADING,
       {"LoadBanner(SMART, BOTTOM, level_banner)"}},
      {"available: shows",
       Protection::None,
       [showing](Manager& w) {
         showing(w);
         // Hiding keeps the banner loaded, so it falls back to AVAILABLE and the next ShowBanner
         // can display it without a new load.
         w.manager->HideBanner(AdsSource::LevelBanner);
       },
       AdState::SHOWING,
       {"DisplayBanner()"}},
      {"loading: nothing",
       Protection::None,
       [](Manager& w) { w.manager->ShowBanner(AdsSource::LevelBanner); },
       AdState::LOADING,
       {}},
      {"showing: nothing", Protection::None, showing, AdState::SHOWING, {}},
      {"no ads, idle: never loads", Protection::NoAds, [](Manager&) {}, AdState::IDLE, {}},
      {"no ads, showing: hidden", Protection::NoAds, showing, AdState::AVAILABLE, {"HideBanner()"}},
      {"timed no ads, showing: hidden",
       Protection::TimedNoAds,
       showing,
       AdState::AVAILABLE,
       {"HideBanner()"}},
      {"timed no ads, idle: never loads", Protection::TimedNoAds, [](Manager&) {}, AdState::IDLE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Manager w;
    w.Start();
    c.reach(w);
    // Granted only after reach, so that a banner can already be on screen when the player becomes
    // protected. ShowBanner must then take it down and leave it AVAILABLE.
    if (c.protection == Protection::NoAds) QPResourcesUtils::SetResource(*w.player, Type::NO_ADS, 1);
    if (c.protection == Protection::TimedNoAds)
      QPResourcesUtils::SetResource(*w.player, Type::TIMED_NO_ADS, 90);
    EXPECT_EQ(w.manager->PlayerHasAdsProtection(), c.protection != Protection::None);
    // Drops the load and display calls made by reach, so the comparison below sees only the last
    // ShowBanner.
    w.Forget();
    w.manager->ShowBanner(AdsSource::LevelBanner);
    EXPECT_EQ(w.mediation->Calls, c.calls);
    EXPECT_EQ(w.ads->Banners().State(), c.after);
  }

  // A loaded banner goes on screen without a second call; the states reach the game.
  Manager w;
  w.Start();
  EXPECT_EQ(w.ads->Banners().Position(), Lanternfold::Ads::BannerPosition::BOTTOM);
  showing(w);
  EXPECT_EQ(w.ads->Banners().State(), AdState::SHOWING);
  // The whole list in order: a loaded banner passes through ABOUT_TO_SHOW before SHOWING, and each
  // change is raised once.
  EXPECT_EQ(w.raised, (Strings{"banner IDLE>LOADING", "banner LOADING>AVAILABLE",
                               "banner AVAILABLE>ABOUT_TO_SHOW", "banner ABOUT_TO_SHOW>SHOWING"}));
}

// ---- Survey wall -----------------------------------------------------------------------------------

TEST(GameVideoAdsManager, TheSurveyWallPausesTheMusicAndItsRewardBecomesSecondsOfAdFreeTime) {
  Manager w;
  w.Start();
  w.manager->ShowSurveyWall(AdsSource::RemoveAdsTemporarily);
  // With no survey ready the call logs one error and stops before the music or the network is
  // touched.
  EXPECT_EQ(w.logs.log->Errors, Strings{GameVideoAdsManager::kNoSurveyLog});
  EXPECT_FALSE(w.audio->Paused());
  EXPECT_FALSE(Has(w.survey->Calls, "ShowSurveyWall(survey-placement)"));

  w.ReadySurvey();
  EXPECT_EQ(w.manager->SurveyWallState(), AdState::AVAILABLE);
  w.Forget();
  w.manager->ShowSurveyWall(AdsSource::RemoveAdsTemporarily);
  EXPECT_TRUE(w.audio->Paused());
  EXPECT_EQ(w.Overlays(), 0) << "no overlay over the wall";
  EXPECT_EQ(w.survey->Calls, Strings{"ShowSurveyWall(survey-placement)"});
  w.survey->SurveyWallOpened({"survey-placement", true, 0});
  EXPECT_EQ(w.manager->SurveyWallState(), AdState::SHOWING);
  w.survey->SurveyWallDismissed({"survey-placement", true, 0});
  EXPECT_FALSE(w.audio->Paused());
  // Dismissing the wall leads to LOADING and not to IDLE, unlike a closed video.
  EXPECT_TRUE(Has(w.raised, "survey SHOWING>LOADING"));

  // The amount counts hours and the raised value is in seconds, held to the int32 maximum. 596523
  // hours would still fit as 2147482800; one hour more is 2147486400 and is cut to 2147483647.
  // Zero and negative amounts raise nothing and log one error.
  struct Case {
    int32_t amount;
    Strings raised;
    size_t errors;
  };
  const std::vector<Case> cases = {
      {2, {"survey 7200"}, 0},
      {1, {"survey 3600"}, 0},
      {0, {}, 1},
      {-1, {}, 1},
      {std::numeric_limits<int32_t>::min(), {}, 1},
      {596524, {"survey 2147483647"}, 0},  // 596524 × 3600 passes 2^31 − 1
      {std::numeric_limits<int32_t>::max(), {"survey 2147483647"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // The same world serves all rows, so the events and errors of the previous row have to go
    // first.
    w.Forget();
    w.survey->RewardReceived({"survey-placement", c.amount});
    EXPECT_EQ(w.raised, c.raised);
    EXPECT_EQ(w.logs.log->Errors.size(), c.errors);
  }
}

// ---- Init --------------------------------------------------------------------------------------

TEST(GameVideoAdsManager, ASecondInitLeavesOneHandlerPerEvent) {
  Manager w;
  w.Start(R"({"videos_show_loading": false})");
  // The other tests call only Start before using the manager, so these two calls are extra. A
  // handler left over from an earlier Init would show up as a repeated line in raised.
  w.manager->Init();
  w.manager->Init();
  w.ReadyRewarded();
  w.manager->PlayRewardedVideo(AdsSource::BoardButton);
  w.mediation->RewardedVideoOpened();
  w.mediation->RewardedVideoRewarded("board_button");
  w.mediation->RewardedVideoClosed();
  w.ReadyInterstitial();
  w.ReadySurvey();
  // 3 hours give 3 * 3600 = 10800 s, raised once below.
  w.survey->RewardReceived({"survey-placement", 3});
  // No loaded event is fired, so the banner's part of the list ends at LOADING.
  w.manager->ShowBanner(AdsSource::LevelBanner);
  EXPECT_EQ(w.raised,
            (Strings{"rewarded IDLE>LOADING", "rewarded LOADING>AVAILABLE",
                     "rewarded AVAILABLE>ABOUT_TO_SHOW", "rewarded ABOUT_TO_SHOW>SHOWING", "reward",
                     "rewarded SHOWING>IDLE", "interstitial IDLE>LOADING", "interstitial LOADING>AVAILABLE",
                     "survey LOADING>AVAILABLE", "survey 10800", "banner IDLE>LOADING"}));
  EXPECT_FALSE(w.audio->Paused()) << "paused once, resumed once";
}

}  // namespace
