/*
 * Tests the controller that trades a rewarded video or a survey for a period without ads, and the
 * timer row that hosts it. A scripted ads layer plays the network: a test moves its states and
 * raises rewards, the controller answers with a resource pool and an origin, and a view handler
 * credits the wallet. The fixtures differ in who credits: TimedRemoval subscribes a handler
 * itself, while TimerRow leaves that to the timer widget. Many checks guard against a reward being
 * credited twice or to the wrong feature.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

#include "game/ads-notifications/AdsReminderConfigProvider.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/ads-notifications/ui/RemoveAdsTemporarilyController.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/NoAdsTimerWidget.hpp"

using namespace RewardedTest;
using ResourceType = QPResourcesUtils::ResourceType;

namespace {

// The survey wall as the test moves it.
class SurveyAds : public ScriptedGameAds {
 public:
  AdState SurveyWallState() const override { return Survey; }
  // Only notes the call. The state stays as it is and no reward follows until the test raises one.
  void ShowSurveyWall(AdsSource source) override {
    Calls.push_back("survey " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  void BecomeSurvey(AdState next) {
    const AdState old = Survey;
    // The new state is stored before the event goes out, so a listener that reads SurveyWallState
    // from its handler sees the new value and not the old one.
    Survey = next;
    OnSurveyWallStateUpdate().Raise(old, next);
  }
  AdState Survey = AdState::IDLE;
};

// The controller in a view that credits what it raises, as the settings' row does.
struct TimedRemoval : RewardedWorld {
  std::shared_ptr<SurveyAds> survey = std::make_shared<SurveyAds>();
  std::shared_ptr<AdsReminderConfigProvider> config;
  Engyn::Ref<RemoveAdsTemporarilyController> controller;
  std::vector<std::string> origins;
  int buttonUpdates = 0;
  std::vector<Engyn::Subscription> viewSubscriptions;

  TimedRemoval() {
    // Both pointers name one object: ads drives the video side and survey the survey side. It has
    // to be in place before Start.
    ads = survey;
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // Looked at only when the bindings are made, so Open must create the provider before it
      // calls Start. Without a provider nothing is bound, which is a case of its own in the
      // seconds test.
      if (config)
        c.Bind<IAdsReminderConfigProvider>().ToInstance(
            std::static_pointer_cast<IAdsReminderConfigProvider>(config));
    };
  }
  // The handlers hold this and write to the fixture's members, so they are dropped before any
  // member is destroyed.
  ~TimedRemoval() override { viewSubscriptions.clear(); }

  void Open(const std::string& reminderTable = "") {
    if (!reminderTable.empty()) {
      config = std::make_shared<AdsReminderConfigProvider>();
      config->Parse(*Json(reminderTable));
    }
    Start();
    controller = Engyn::SceneObject::Create("NoAdsRow")->AddComponent<RemoveAdsTemporarilyController>();
    // The controller only announces what was earned; the wallet changes because this handler calls
    // GiveReward. Without it Timed would stay at 0.
    viewSubscriptions.push_back(
        controller->GiveRewardSuccess.Subscribe([this](const ResourcePool& pool, const std::string& origin) {
          origins.push_back(origin);
          QPResourcesUtils::GiveReward(*loaded.player, pool, origin, "", EconomyTracking::FromRoot());
        }));
    viewSubscriptions.push_back(controller->UpdateButtonStatus.Subscribe([this] { ++buttonUpdates; }));
  }
  int64_t Timed() const { return loaded.player->Resources().Get(ResourceType::TIMED_NO_ADS); }
  // Plays through the controller, where Watch goes through the manager for a named source. The
  // reward comes before the video closes, so no waiting time is involved.
  void WatchOwn() {
    ads->BecomeRewarded(AdState::AVAILABLE);
    controller->ShowAd();
    ads->Reward();
    ads->BecomeRewarded(AdState::IDLE);
  }
};

}  // namespace

namespace {

struct Seconds {
  const char* name;
  const char* table;
  int64_t seconds;
};

struct TimedRemovalSeconds : TimedRemoval, ::testing::WithParamInterface<Seconds> {};

}  // namespace

TEST_P(TimedRemovalSeconds, AVideoGivesTheConfiguredAdFreeTimeOnce) {
  Open(GetParam().table);
  // Creating the controller is enough to request a video; nothing was tapped yet.
  EXPECT_EQ(ads->Calls.front(), "load RemoveAdsTemporarily") << "a video asked for at once";
  WatchOwn();
  EXPECT_EQ(origins, std::vector<std::string>{"remove_ads_temporarily_rewarded"});
  EXPECT_EQ(Timed(), GetParam().seconds);
  // NO_ADS reads as 1 while timed seconds remain: it answers whether ads are off, not for how
  // long.
  EXPECT_EQ(QPResourcesUtils::GetResource(loaded.player.get(), ResourceType::NO_ADS), 1);
  EXPECT_EQ(ads->Calls.back(), "load RemoveAdsTemporarily") << "the next video";
  Watch(AdsSource::PayOrVideoPopup);
  EXPECT_EQ(Timed(), GetParam().seconds) << "another feature's video gives nothing here";
}

// The default of 3600 s is reached in two ways, with no settings bound and with settings that lack
// the key; a given 900 replaces it.
INSTANTIATE_TEST_SUITE_P(
    Settings, TimedRemovalSeconds,
    ::testing::Values(Seconds{"NoSettingsBound", "", 3600},
                      Seconds{"KeyAbsent", R"({"amount_ads_between_ads_reminder": 2})", 3600},
                      Seconds{"KeyGiven", R"({"no_ads_seconds_for_rewarded_ad": 900})", 900}),
    [](const ::testing::TestParamInfo<Seconds>& info) { return info.param.name; });

// A play that fails during the call is heard; the next outcome is another feature's.
TEST_F(TimedRemoval, AFailureDuringThePlayLeavesNoHandlerForTheNextReward) {
  Open();
  ads->BecomeRewarded(AdState::AVAILABLE);
  manager->PlayRewardedVideo(AdsSource::PayOrVideoPopup);
  // Closed before its reward came: the manager waits for it, and a new play fails at once.
  ads->BecomeRewarded(AdState::AVAILABLE);
  const int32_t loads = manager->LoadRequests;
  // The manager still waits for the other feature's reward, so the failure is raised before ShowAd
  // returns. A handler attached after the play would miss it, and one left attached would claim
  // the next reward.
  controller->ShowAd();
  EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
  EXPECT_EQ(manager->LoadRequests, loads + 1) << "asked again after the failure";
  // The failed play also ended the manager's wait, so this one runs normally and is given, to the
  // other feature only.
  Watch(AdsSource::PayOrVideoPopup);
  ASSERT_EQ(outcomes, (std::vector<std::string>{"fail", "given"}));
  EXPECT_TRUE(origins.empty());
  EXPECT_EQ(Timed(), 0);
}

TEST_F(TimedRemoval, TheSurveyRewardsOnceWithItsSeconds) {
  Open();
  survey->BecomeSurvey(AdState::AVAILABLE);
  controller->ShowSurvey();
  EXPECT_EQ(ads->Calls.back(), "survey RemoveAdsTemporarily");
  // The length comes with the event and not from the settings. The second raise finds no handler
  // left to credit it, so the wallet holds 7200 and not 14400.
  ads->SurveyRewarded().Raise(7200);
  ads->SurveyRewarded().Raise(7200);
  EXPECT_EQ(origins, std::vector<std::string>{"remove_ads_temporarily_survey"});
  EXPECT_EQ(Timed(), 7200);
}

TEST_F(TimedRemoval, ButtonsRefreshOnChangesThatTouchAvailable) {
  Open();
  struct Case {
    const char* name;
    bool rewarded;
    AdState next;
    int updates;
  };
  // Each row starts from the state the previous one left, so the order is part of the test. A
  // refresh comes when the old or the new state is AVAILABLE: loading to available gives 1,
  // showing to idle gives 0.
  const Case cases[] = {
      {"video idle to loading", true, AdState::LOADING, 0},
      {"video loading to available", true, AdState::AVAILABLE, 1},
      {"video available to showing", true, AdState::SHOWING, 1},
      {"video showing to idle", true, AdState::IDLE, 0},
      {"survey idle to available", false, AdState::AVAILABLE, 1},
      {"survey available to idle", false, AdState::IDLE, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buttonUpdates = 0;
    if (c.rewarded)
      ads->BecomeRewarded(c.next);
    else
      survey->BecomeSurvey(c.next);
    EXPECT_EQ(buttonUpdates, c.updates);
  }
  buttonUpdates = 0;
  // The table ends with both the video and the survey idle, so each tap gives one refresh, two in
  // all, and no play.
  controller->ShowAd();
  controller->ShowSurvey();
  EXPECT_EQ(buttonUpdates, 2) << "a tap with nothing available only refreshes";
  EXPECT_EQ(ads->Plays(), 0);
}

namespace {

// The wallet changes as the economy tracking hears of them.
class EconomyRecord : public Engyn::Object, public IEconomyTracker {
 public:
  // The origin of a reward arrives here as the category, which is why the expected lines read
  // resource, origin, amount.
  void TrackEconomy(const EconomyTrackData& change) override {
    Changes.push_back(change.Resource + " " + change.Category + " " + std::to_string(change.Amount));
  }
  std::vector<std::string> Changes;
};

// Points the timer at the row's controller, as the settings popup's template does.
struct RemoveAdsField {
  Engyn::Ref<RemoveAdsTemporarilyController> value;
  template <class F, class... Rest>
  void operator()(std::string_view name, F& field, Rest&&...) {
    // The type test happens at compile time, because the assignment would not compile for fields
    // of other types. The name is then compared at run time to pick the right one among fields of
    // this type.
    if constexpr (std::is_same_v<F, Engyn::Ref<RemoveAdsTemporarilyController>>)
      if (name == "_removeAds") field = value;
  }
};

// The settings popup's no-ads row: the timer hosts the controller and credits what it earns.
struct TimerRow : TimedRemoval {
  std::shared_ptr<EconomyRecord> economy = std::make_shared<EconomyRecord>();
  Engyn::Ref<NoAdsTimerWidget> timer;

  TimerRow() {
    // Replaces the bindings set by TimedRemoval, so no reminder settings are bound here and a
    // video is worth the default 3600 s.
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IEconomyTracker>().ToInstance(std::static_pointer_cast<IEconomyTracker>(economy));
    };
  }
  // Takes the place of Open, whose handler would credit each reward a second time beside the
  // timer's.
  void OpenRow() {
    Start();
    auto row = Engyn::SceneObject::Create("NoAdsTimer");
    controller = row->AddComponent<RemoveAdsTemporarilyController>();
    timer = row->AddComponent<NoAdsTimerWidget>();
    RemoveAdsField field{controller};
    // The controller reference is filled in before OnAppear, so that the timer has it when the row
    // appears.
    timer->Fields(field);
    timer->OnAppear();
  }
};

}  // namespace

// A failed play credits nothing, not even the next feature's reward; each own video and survey
// credits once, under its own origin, and the row shows again once there is time left.
TEST_F(TimerRow, TheRowCreditsEachEarnedPeriodOnceWithItsOrigin) {
  OpenRow();
  EXPECT_FALSE(timer->GetSceneObject().ActiveSelf()) << "no time left: the row hides";
  ads->BecomeRewarded(AdState::AVAILABLE);
  manager->PlayRewardedVideo(AdsSource::PayOrVideoPopup);
  ads->BecomeRewarded(AdState::AVAILABLE);
  // Fails at once because the earlier play is unresolved; the video watched next belongs to the
  // other feature, so the economy must hear of nothing.
  controller->ShowAd();
  ASSERT_EQ(outcomes, std::vector<std::string>{"fail"});
  Watch(AdsSource::PayOrVideoPopup);
  EXPECT_TRUE(economy->Changes.empty());
  EXPECT_EQ(Timed(), 0);

  WatchOwn();
  survey->BecomeSurvey(AdState::AVAILABLE);
  controller->ShowSurvey();
  ads->SurveyRewarded().Raise(1800);
  ads->SurveyRewarded().Raise(1800);
  EXPECT_EQ(economy->Changes, (std::vector<std::string>{"timed_no_ads remove_ads_temporarily_rewarded 3600",
                                                        "timed_no_ads remove_ads_temporarily_survey 1800"}));
  // 3600 s from the video plus 1800 s from the survey; the repeated survey event adds nothing.
  EXPECT_EQ(Timed(), 5400);
  EXPECT_TRUE(timer->GetSceneObject().ActiveSelf()) << "the time earned is shown";
}
