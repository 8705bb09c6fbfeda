// The desktop stand-ins under the real manager on the headless engine's fake clock: the fill, the
// placeholder overlay pushed and removed, the order of the network's reports, each development
// preference, and an overlay destroyed under its ad.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/desktop/DesktopAdPreferences.hpp"
#include "framework/ads/desktop/DesktopMediationNetwork.hpp"
#include "framework/ads/desktop/DesktopSurveyNetwork.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Ads;
using Strings = std::vector<std::string>;

// Each Desktop calls this, but the static initializer registers the types just once per process.
// The registry is static too, so it outlives every Desktop.
void RegisterTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterUiTypes(registry);
    Engyn::RegisterEventsTypes(registry);
    Engyn::RegisterControlsTypes(registry);
    GUIControl::RegisterGuiTypes(registry);
    RegisterAdsTypes(registry);
    return true;
  }();
  (void)done;
}

// The host is declared first, so it is built before the networks and the manager and destroyed
// after them, and the engine is still there while they go.
struct Desktop {
  Engyn::HeadlessHost host;
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Utils::UpdateCoroutineRunner>(scheduler);
  std::shared_ptr<DesktopMediationNetwork> mediation = std::make_shared<DesktopMediationNetwork>(runner);
  std::shared_ptr<DesktopSurveyNetwork> survey = std::make_shared<DesktopSurveyNetwork>(runner);
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(5);
  std::shared_ptr<LanternfoldAdsManager> ads;
  Strings reports;  // the network's reports, in order
  std::vector<Engyn::Subscription> subscriptions;

  explicit Desktop(DesktopAdPreferences preferences = {}) {
    RegisterTypes();
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
    // The preferences are set before the manager exists, because the survey wall starts loading as
    // soon as Enable runs and must already see them.
    mediation->SetPreferences(preferences);
    survey->SetPreferences(preferences);
    users->Local = std::make_shared<Login::LocalUser>();
    ads = std::make_shared<LanternfoldAdsManager>(mediation, survey, runner, 10.f);
    ads->IronSourceAppKey = "mediation-app-key-placeholder";
    ads->TapResearchAppKey = "survey-app-key-placeholder";
    ads->TapResearchPlacementId = "survey-placement-placeholder";
    ads->SetUserService(users);
    // The offer wall stays disabled here. The element type is spelled out so that each manager's
    // pointer converts to the common base.
    for (IAdTypeManager* kind : std::initializer_list<IAdTypeManager*>{
             &ads->RewardedVideos(), &ads->Interstitials(), &ads->Banners(), &ads->SurveyWall()})
      kind->SetEnable(true);
    // The opened, closed, rewarded and failed lines come straight from the network, the load
    // errors and survey rewards from the manager. Rewarded videos and interstitials share the
    // words "opened" and "closed", so a test plays one kind per Desktop.
    auto& e = mediation->Events();
    subscriptions.push_back(e.RewardedVideoOpened.Subscribe([this] { reports.push_back("opened"); }));
    subscriptions.push_back(e.RewardedVideoClosed.Subscribe([this] { reports.push_back("closed"); }));
    subscriptions.push_back(e.RewardedVideoRewarded.Subscribe(
        [this](const std::string& p) { reports.push_back("rewarded " + p); }));
    subscriptions.push_back(e.RewardedVideoShowFailed.Subscribe(
        [this](const std::string& m) { reports.push_back("failed " + m); }));
    subscriptions.push_back(e.InterstitialShowSucceeded.Subscribe([this] { reports.push_back("opened"); }));
    subscriptions.push_back(e.InterstitialClosed.Subscribe([this] { reports.push_back("closed"); }));
    subscriptions.push_back(ads->RewardedVideos().LoadError().Subscribe(
        [this](const std::string& m) { reports.push_back("load error " + m); }));
    subscriptions.push_back(ads->Interstitials().LoadError().Subscribe(
        [this](const std::string& m) { reports.push_back("load error " + m); }));
    subscriptions.push_back(ads->SurveyWall().GetRewardsSuccess().Subscribe(
        [this](int n) { reports.push_back("survey reward " + std::to_string(n)); }));
    // Enabled last, once the subscriptions are in place, so that no report made on the way is
    // missed.
    ads->Enable();
  }
  ~Desktop() {
    // The handlers write to reports through this, so they are dropped before the manager goes.
    subscriptions.clear();
    ads.reset();
  }
  // Frames of a tenth of a second: the engine, then the runner.
  void Pass(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 1.9 s gives 19 frames, and 0.04 s gives none.
    for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5); i < n; ++i) {
      // The engine steps first, so coroutines resumed by the scheduler's frame see the overlay as
      // it stands after that tenth of a second.
      host.Step(0.1);
      scheduler->Frame();
    }
  }
  // A rewarded video loaded and shown under "board_button".
  void PlayRewarded() {
    ads->RewardedVideos().Load("board_button");
    Pass(2.5);
    // A failed ASSERT leaves just this helper and not the test that called it, so the caller has
    // to check for the overlay itself.
    ASSERT_EQ(ads->RewardedVideos().State(), AdState::AVAILABLE);
    ads->RewardedVideos().Show("board_button");
  }
};

TEST(DesktopMediationNetwork, ARewardedVideoFillsAfterTwoSecondsAndPlaysItsPlaceholder) {
  Desktop d;
  d.ads->RewardedVideos().Load("board_button");
  // At 1.9 s the two-second fill is still pending; the 0.6 s below takes the total to 2.5 s,
  // safely past it.
  d.Pass(1.9);
  EXPECT_EQ(d.ads->RewardedVideos().State(), AdState::LOADING);
  d.Pass(0.6);
  ASSERT_EQ(d.ads->RewardedVideos().State(), AdState::AVAILABLE);

  d.ads->RewardedVideos().Show("board_button");
  auto overlay = d.mediation->Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(d.ads->RewardedVideos().State(), AdState::SHOWING);
  EXPECT_EQ(overlay->PlacementText()->Text(), "Placement: board_button");
  // Steps the engine alone, without a runner frame. With 0.1 s of the five gone, the 4.9 s left is
  // shown rounded up, as 5.
  d.host.Step(0.1);
  EXPECT_EQ(overlay->CountdownText()->Text(), "Reward in 5");
  EXPECT_FALSE(overlay->CloseButton()->GetSceneObject().ActiveSelf()) << "no closing during the video";
  overlay->Close();
  EXPECT_TRUE(d.mediation->Overlay()) << "a close before the end does nothing";
  // Makes 5.1 s in all since the show, just past the five-second video, so the close button is now
  // active.
  d.Pass(5);
  EXPECT_EQ(overlay->CountdownText()->Text(), "Reward earned");
  EXPECT_TRUE(overlay->CloseButton()->GetSceneObject().ActiveSelf());
  overlay->CloseButton()->OnClick().Invoke();
  // The frame is there for the overlay's removal. The reports need none: the preference cases
  // below read them straight after Close.
  d.Pass(0.1);
  EXPECT_FALSE(d.mediation->Overlay());
  // The reference itself tests false once its object is destroyed, so a test can hold it across
  // the close.
  EXPECT_FALSE(overlay) << "the overlay's object is gone";
  // The reward is reported after the close, and the manager must accept it in that order.
  EXPECT_EQ(d.reports, (Strings{"opened", "closed", "rewarded board_button"}));
  EXPECT_EQ(d.ads->RewardedVideos().State(), AdState::IDLE);
  // The next video fills again.
  d.ads->RewardedVideos().Load("board_button");
  d.Pass(2.5);
  EXPECT_EQ(d.ads->RewardedVideos().State(), AdState::AVAILABLE);
}

TEST(DesktopMediationNetwork, EachDevelopmentPreference) {
  struct Case {
    const char* name;
    // A case names the preferences it changes; the others keep their defaults.
    DesktopAdPreferences preferences;
    Strings reports;  // after the load, a show and a close, then 10 s more
    // Whether the reward is already reported when Close returns, before another frame runs.
    bool rewardAtClose;
  };
  const Case cases[] = {
      {"no fill", {.NoFill = true}, {"load error Timeout while trying to load"}, false},
      {"the show fails", {.ShowFails = true}, {"failed The test ad failed to show"}, false},
      {"the reward 3 s late", {.RewardLateSeconds = 3}, {"opened", "closed", "rewarded board_button"}, false},
      {"no reward", {.NoReward = true}, {"opened", "closed"}, false},
      {"all as usual", {}, {"opened", "closed", "rewarded board_button"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desktop d(c.preferences);
    d.ads->RewardedVideos().Load("board_button");
    d.Pass(2.5);
    // Called even when nothing was filled. The expected list for "no fill" shows that such a show
    // adds no report of its own.
    d.ads->RewardedVideos().Show("board_button");
    // There is no overlay when the load got no fill or the show failed, so those two cases go
    // straight to the last wait.
    if (auto overlay = d.mediation->Overlay()) {
      // 5.1 s is past the end of the video, so the Close below counts.
      d.Pass(5.1);
      overlay->Close();
      // The emptiness check comes first because back() on an empty vector is undefined.
      const bool rewarded = !d.reports.empty() && d.reports.back().starts_with("rewarded");
      EXPECT_EQ(rewarded, c.rewardAtClose);
      if (c.preferences.RewardLateSeconds > 0) {
        // 2.8 s is still short of the three-second delay; the ten seconds further down bring the
        // late reward in.
        d.Pass(2.8);
        EXPECT_FALSE(d.reports.back().starts_with("rewarded")) << "not before its time";
      }
    }
    // For "no fill" this makes 12.5 s since the load, past the manager's ten-second timeout, which
    // is what ends that load. For "no reward" it shows that nothing arrives late.
    d.Pass(10);
    EXPECT_EQ(d.reports, c.reports);
    EXPECT_FALSE(d.mediation->Overlay());
  }
}

TEST(DesktopMediationNetwork, AnInterstitialPlaysThreeSecondsAndNoFillFailsItsLoad) {
  {
    Desktop d;
    d.ads->Interstitials().Load("level_start");
    d.Pass(2.5);
    ASSERT_EQ(d.ads->Interstitials().State(), AdState::AVAILABLE);
    d.ads->Interstitials().Show("level_start");
    auto overlay = d.mediation->Overlay();
    ASSERT_TRUE(overlay);
    d.host.Step(0.1);
    EXPECT_EQ(overlay->CountdownText()->Text(), "Ad ends in 3");
    // 3.1 s in all since the show, past the three-second ad, so Close is accepted.
    d.Pass(3);
    overlay->Close();
    EXPECT_EQ(d.reports, (Strings{"opened", "closed"}));
    EXPECT_EQ(d.ads->Interstitials().State(), AdState::IDLE);
  }
  {
    Desktop d({.NoFill = true});
    d.ads->Interstitials().Load("level_start");
    d.Pass(2.5);
    // Unlike a rewarded video, which waits for the manager's timeout, an interstitial without fill
    // has its load failed within the 2.5 s, with the network's own text.
    EXPECT_EQ(d.reports, Strings{"load error No fill"});
    EXPECT_EQ(d.ads->Interstitials().State(), AdState::IDLE);
  }
}

TEST(DesktopMediationNetwork, AnOverlayDestroyedUnderItsAdEndsTheAdWithoutAReward) {
  Desktop d;
  d.PlayRewarded();
  auto overlay = d.mediation->Overlay();
  ASSERT_TRUE(overlay);
  d.Pass(2);
  // Removes the object without going through Close, two seconds into a five-second video.
  Engyn::Destroy(&overlay->GetSceneObject());  // the screen under it closed mid-video
  // Two frames for the network to notice the loss. It has to report "closed" all the same, or the
  // manager would stay in SHOWING.
  d.Pass(0.2);
  EXPECT_EQ(d.reports, (Strings{"opened", "closed"}));
  EXPECT_EQ(d.ads->RewardedVideos().State(), AdState::IDLE);
  EXPECT_FALSE(d.mediation->Overlay());
  d.Pass(10);  // nothing touches the overlay after
  EXPECT_EQ(d.reports, (Strings{"opened", "closed"}));
}

TEST(DesktopMediationNetwork, TheBannerIsAGreyStripDockedOnATopCanvas) {
  Desktop d;
  d.ads->Banners().SetPosition(BannerPosition::BOTTOM);
  d.ads->Banners().Load("level_banner");
  d.Pass(2.5);
  // A banner shows itself once loaded: the state goes to SHOWING with no call to Show.
  ASSERT_EQ(d.ads->Banners().State(), AdState::SHOWING);
  auto banner = d.mediation->Banner();
  ASSERT_TRUE(banner);
  EXPECT_TRUE(banner->ActiveSelf());
  auto canvas = banner->GetComponent<Engyn::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->SortingOrder(), DesktopMediationNetwork::BannerSortingOrder);
  // The canvas sits on the banner's root object and the grey strip is its first child, so the size
  // and anchors are read from the child.
  auto strip = banner->GetTransform().GetChild(0).GetSceneObject().GetComponent<Engyn::RectTransform>();
  EXPECT_EQ(strip->SizeDelta(), Engyn::Vector2(320, 50));
  // An anchor of 0.5 across and 0 up is the bottom centre, as BannerPosition::BOTTOM asks.
  EXPECT_EQ(strip->AnchorMin(), Engyn::Vector2(0.5f, 0));
  // Hide just deactivates the object, so Show can bring the same one back; Destroy is what removes
  // it.
  d.ads->Banners().Hide("level_banner");
  EXPECT_FALSE(banner->ActiveSelf());
  d.ads->Banners().Show("level_banner");
  EXPECT_TRUE(banner->ActiveSelf());
  d.ads->Banners().Destroy("level_banner");
  d.Pass(0.1);
  EXPECT_FALSE(d.mediation->Banner());
}

TEST(DesktopSurveyNetwork, APlacementAfterASecondAndTheCompleteButtonRewardsOne) {
  Desktop d;
  // No test code calls Load: enabling the manager starts the first survey load by itself.
  EXPECT_EQ(d.ads->SurveyWall().State(), AdState::LOADING);
  d.Pass(1.5);
  ASSERT_EQ(d.ads->SurveyWall().State(), AdState::AVAILABLE);
  d.ads->SurveyWall().Show("survey_button");
  auto overlay = d.survey->Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(d.ads->SurveyWall().State(), AdState::SHOWING);
  EXPECT_TRUE(overlay->CompleteButton()->GetSceneObject().ActiveSelf());
  overlay->Complete();
  d.Pass(0.1);
  EXPECT_FALSE(d.survey->Overlay());
  EXPECT_EQ(d.reports, Strings{"survey reward 1"});
  // Completing a survey uses up its placement, and the wall starts loading the next one without
  // being asked.
  EXPECT_EQ(d.ads->SurveyWall().State(), AdState::LOADING);
  d.Pass(1.5);
  EXPECT_EQ(d.ads->SurveyWall().State(), AdState::AVAILABLE) << "a fresh placement";
}

TEST(DesktopAdPreferences, BadValuesReadAsTheirDefaults) {
  struct Case {
    const char* text;
    double number;
  };
  // ParseNumber gives -1 for text it does not accept in full, here a leading space, an overflow
  // such as 1e999, nan and the empty string. The text "-1" gives the same value, so a negative
  // result means that there is no usable number.
  const Case numbers[] = {{"0", 0}, {"1", 1},      {"2.5", 2.5}, {"x", -1},  {"-1", -1},
                          {"", -1}, {"1e999", -1}, {" 1", -1},   {"nan", -1}};
  for (const auto& c : numbers) EXPECT_EQ(DesktopAdPreferences::ParseNumber(c.text), c.number) << c.text;

  Engyn::Prefs prefs;
  // The four keys are stored as string, int and float on purpose, because Read has to accept a
  // preference whichever way it was saved.
  prefs.SetString(DesktopAdPreferences::NoFillKey, "1");
  prefs.SetInt(DesktopAdPreferences::ShowFailsKey, -3);
  prefs.SetString(DesktopAdPreferences::RewardLateSecondsKey, "later");
  prefs.SetFloat(DesktopAdPreferences::NoRewardKey, 1.f);
  DesktopAdPreferences read = DesktopAdPreferences::Read(prefs);
  EXPECT_TRUE(read.NoFill);
  // A negative number does not switch a flag on: -3 reads as false.
  EXPECT_FALSE(read.ShowFails);
  EXPECT_EQ(read.RewardLateSeconds, 0.f);
  EXPECT_TRUE(read.NoReward);
  prefs.SetString(DesktopAdPreferences::RewardLateSecondsKey, "4.5");
  // 4.5 has an exact float value, so comparing with EXPECT_EQ is sound.
  EXPECT_EQ(DesktopAdPreferences::Read(prefs).RewardLateSeconds, 4.5f);
}

}  // namespace
