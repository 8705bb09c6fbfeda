// The ads manager: the set-up it gives the networks, who counts as anonymous, the background,
// the full-screen start and finish events, switched-off kinds, the rewarded load adapter and the
// offer wall's credits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/ads/AdsInstaller.hpp"
#include "framework/ads/FakedAdLoadAdapter.hpp"
#include "framework/ads/IronSourceRewardedVideoAvailability.hpp"
#include "framework/ads/tests/AdsTestKit.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace AdsTestKit;
using Strings = std::vector<std::string>;

// Enabling makes calls to two networks, and both lists are compared whole, so an extra, missing or
// swapped call fails the test. User id and consent must reach the mediation network before the
// first Init. Four kinds are initialised there under one key; the survey wall goes through its own
// network.
TEST(AdsManager, EnableSetsUpTheNetworksInOrder) {
  World w;
  // The expected SetConsent(true) depends on this flag: consent is the opposite of being
  // anonymous.
  w.users->Local->IsVideoAdsAnonymous = false;
  w.ads->Enable();
  EXPECT_TRUE(w.ads->IsEnabled());
  EXPECT_EQ(w.mediation->Calls,
            (Strings{"SetUserId(9876543210)", "SetConsent(true)", "ShouldTrackNetworkState(true)",
                     "SetAdaptersDebug(false)", "Init(mediation-key, REWARDED_VIDEO)",
                     "Init(mediation-key, INTERSTITIAL)", "Init(mediation-key, OFFERWALL)",
                     "Init(mediation-key, BANNER)"}));
  EXPECT_EQ(w.survey->Calls, (Strings{"Configure(survey-key)", "SetUniqueUserIdentifier(p-77)",
                                      "InitPlacement(survey-placement)"}));
  EXPECT_EQ(w.ads->RewardedVideos().State(), AdState::IDLE);
  EXPECT_EQ(w.ads->Interstitials().State(), AdState::IDLE);
  EXPECT_EQ(w.ads->Banners().State(), AdState::IDLE);
  // The two walls have no Load call in these tests. They start out LOADING and wait for their
  // network to report, while the three kinds above rest at IDLE until someone loads an ad.
  EXPECT_EQ(w.ads->OfferWall().State(), AdState::LOADING);
  EXPECT_EQ(w.ads->SurveyWall().State(), AdState::LOADING);
  // Each kind passed through INITIALIZING once; none raised a full-screen event.
  EXPECT_EQ(
      std::count(w.raised.begin(), w.raised.end(), "StateChanged(rewarded, UNINITIALIZED, INITIALIZING)"), 1);
  EXPECT_EQ(std::count(w.raised.begin(), w.raised.end(), "AdStarted"), 0);
  w.ads->Disable();
  EXPECT_FALSE(w.ads->IsEnabled());
  // Called after Disable on purpose: the integration check is still passed on to the network when
  // the manager is off.
  w.ads->ValidateIntegration();
  EXPECT_EQ(w.mediation->Calls.back(), "ValidateIntegration()");
}

// A missing key takes down just the kinds that depend on it. The manager itself still ends up
// enabled, and the kinds of the other network are initialised as usual.
TEST(AdsManager, MissingKeysLeaveTheirKindsUninitialisedWithOneLogEach) {
  struct Case {
    const char* mediationKey;
    const char* surveyKey;
    Strings errors;
  };
  // The errors are compared as an ordered list, so with both keys missing the mediation error has
  // to come before the survey one, each logged once.
  const Case cases[] = {
      {"", "survey-key", {LanternfoldAdsManager::MissingMediationKeyLog}},
      {"mediation-key", "", {LanternfoldAdsManager::MissingSurveyKeyLog}},
      {"", "", {LanternfoldAdsManager::MissingMediationKeyLog, LanternfoldAdsManager::MissingSurveyKeyLog}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mediationKey) + "/" + c.surveyKey);
    auto sink = std::make_shared<Engyn::CollectingLogSink>();
    // The sink is in place before the World is built, so errors logged during construction would
    // be counted too.
    Engyn::Testing::ScopedLogSink scoped(sink);
    World w;
    w.ads->IronSourceAppKey = c.mediationKey;
    w.ads->TapResearchAppKey = c.surveyKey;
    w.ads->Enable();
    EXPECT_EQ(sink->Messages(Engyn::LogType::Error), c.errors);
    // Dereferencing a C string gives its first character, which converts to true when the key has
    // any text.
    const bool mediation = *c.mediationKey, survey = *c.surveyKey;
    EXPECT_EQ(w.ads->RewardedVideos().State() == AdState::UNINITIALIZED, !mediation);
    EXPECT_EQ(w.ads->Banners().State() == AdState::UNINITIALIZED, !mediation);
    EXPECT_EQ(w.ads->SurveyWall().State() == AdState::UNINITIALIZED, !survey);
    EXPECT_TRUE(w.ads->IsEnabled());
  }
}

// Stands in for an agreement service that says yes at once: the callback runs inside
// AcceptUserAgreement, so the test needs no waiting. In the table below, binding it is what makes
// the installer's anonymous default give way to the user's own setting.
class AcceptingAgreement : public Engyn::Object, public Login::IUserAgreementService {
 public:
  void LoadUserData(const Attributes::AttrPtr<Attributes::Attr>&) override {}
  void AcceptUserAgreement(int, std::function<void(bool)> callback) override { callback(true); }
};

TEST(AdsManager, WhoIsAnonymous) {
  enum class User { Anonymous, Personal, None };
  struct Case {
    bool installerDefault;
    bool agreementBound;
    User user;
    bool anonymous;
    const char* userId;
  };
  // The id is "0" just where the manager has to ask for a user and finds none. The second row also
  // has no user but keeps the full number, because the installer's default already answers the
  // question and nobody is asked.
  const Case cases[] = {
      {true, false, User::Personal, true, "9876543210"},  // the installer's default holds
      {true, false, User::None, true, "9876543210"},
      {true, true, User::Personal, false, "9876543210"},  // with an agreement the user decides
      {true, true, User::Anonymous, true, "9876543210"},
      {false, false, User::Personal, false, "9876543210"},
      {false, false, User::Anonymous, true, "9876543210"},
      {false, true, User::Personal, false, "9876543210"},
      {false, false, User::None, true, "0"},  // nobody to ask: anonymous, and no id given away
      {false, true, User::None, true, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.installerDefault ? "default anonymous" : "default personal") +
                 (c.agreementBound ? ", agreement" : "") + ", user " +
                 std::to_string(static_cast<int>(c.user)));
    auto sink = std::make_shared<Engyn::CollectingLogSink>();
    Engyn::Testing::ScopedLogSink scoped(sink);
    World w;  // its networks, runner and user, bound for the installer
    if (c.user == User::None)
      w.users->Local = nullptr;
    else
      w.users->Local->IsVideoAdsAnonymous = c.user == User::Anonymous;
    auto installer = Engyn::ScriptableObject::Create<AdsInstaller>();
    installer->ExtraSettings.UsersAreAnonymousByDefault = c.installerDefault;
    // The first key set is left blank and the second filled, since the second is the one the
    // installer reads here; the installer test further down tells the two apart by their values.
    installer->Environments = {{"Production", {}, {"mediation-key", "survey-key", "survey-placement", {}}}};
    Dependency::DependencyContainer container;
    container.Bind<IMediationNetwork>().ToInstance(w.mediation);
    container.Bind<ISurveyNetwork>().ToInstance(w.survey);
    container.Bind<Utils::ICoroutineRunner>().ToInstance(w.runner);
    container.Bind<Base::IPlayerData>().ToInstance(w.player);
    container.Bind<Login::IUserService>().ToInstance(w.users);
    container.Bind<AppEvents::IAppEvents>().ToInstance(w.appEvents);
    if (c.agreementBound)
      container.Bind<Login::IUserAgreementService>().ToInstance(std::make_shared<AcceptingAgreement>());
    installer->InstallBindings(container);
    installer->Initialize(container);
    auto ads = container.Resolve<IAdsManager>();
    // An ASSERT leaves the whole test function, so a failed resolve ends the remaining rows too
    // instead of dereferencing a null manager.
    ASSERT_TRUE(ads);
    ads->Enable();
    EXPECT_EQ(ads->IsAdsAnonymousUser(), c.anonymous);
    const std::string consent = std::string("SetConsent(") + (c.anonymous ? "false" : "true") + ")";
    // Guards the two index reads below. Only the first two calls matter in this test; the later
    // set-up calls are checked elsewhere.
    ASSERT_GE(w.mediation->Calls.size(), 2u);
    EXPECT_EQ(w.mediation->Calls[0], std::string("SetUserId(") + c.userId + ")");
    EXPECT_EQ(w.mediation->Calls[1], consent);
    // The user is looked up unless the anonymous default holds without an agreement. With default
    // true, no agreement and no user this is false, so no error is expected; with default false
    // and no user it is true, so exactly one is.
    const bool looksForUser = !(c.installerDefault && !c.agreementBound);
    EXPECT_EQ(sink->Count(Engyn::LogType::Error), looksForUser && c.user == User::None ? 1u : 0u);
    // The local handle is used after the container is disposed, which is how the test can see that
    // disposal switched the manager off.
    container.Dispose();
    EXPECT_FALSE(ads->IsEnabled()) << "the container disposes the manager";
  }
}

TEST(AdsManager, WithoutAUserServiceTheAdsRunAnonymousWithoutAnError) {
  // The offline game binds no user service.
  auto sink = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink scoped(sink);
  World w;
  // Having no service differs from having a service without a local user. Both give id 0 and no
  // consent, but the second logs one error, as the table above expects, while this one must stay
  // silent.
  w.ads->SetUserService(nullptr);
  w.ads->Enable();
  EXPECT_TRUE(w.ads->IsAdsAnonymousUser());
  ASSERT_GE(w.mediation->Calls.size(), 2u);
  EXPECT_EQ(w.mediation->Calls[0], "SetUserId(0)");
  EXPECT_EQ(w.mediation->Calls[1], "SetConsent(false)");
  EXPECT_EQ(sink->Count(Engyn::LogType::Error), 0u);
}

TEST(AdsInstaller, TheFirstEnvironmentsKeysAndTheSwitches) {
  // This World only lends its fake networks and its user; the manager under test is the one the
  // installer creates.
  World w(false, false);
  auto installer = Engyn::ScriptableObject::Create<AdsInstaller>();
  installer->Environments = {{"Production",
                              {"ios-key", "ios-survey", "ios-placement", {}},
                              {"android-key", "android-survey", "android-placement", {"whales"}}},
                             {"Staging", {}, {"other", "other", "other", {}}}};
  // Just these two switches are turned on, so the expected calls hold Init for INTERSTITIAL and
  // BANNER but none for rewarded videos or the offer wall.
  installer->ExtraSettings.EnableInterstitials = true;
  installer->ExtraSettings.EnableBanners = true;
  Dependency::DependencyContainer container;
  container.Bind<IMediationNetwork>().ToInstance(w.mediation);
  container.Bind<ISurveyNetwork>().ToInstance(w.survey);
  auto manager = installer->CreateAdManager(container);
  EXPECT_EQ(manager->IronSourceAppKey, "android-key");
  EXPECT_EQ(manager->TapResearchAppKey, "android-survey");
  EXPECT_EQ(manager->TapResearchPlacementId, "android-placement");
  // CreateAdManager is called directly here, so the test hands over the user service itself. It
  // must do so before Enable, which sends the id and consent as its first calls.
  manager->SetUserService(w.users);
  manager->Enable();
  EXPECT_EQ(w.mediation->Calls, (Strings{"SetUserId(9876543210)", "SetConsent(true)",
                                         "ShouldTrackNetworkState(true)", "SetAdaptersDebug(false)",
                                         "Init(android-key, INTERSTITIAL)", "Init(android-key, BANNER)"}));
  EXPECT_TRUE(w.survey->Calls.empty()) << "the survey wall is switched off";
  // With no environments there is no first entry to read, yet the installer must still return a
  // manager.
  installer->Environments.clear();
  auto keyless = installer->CreateAdManager(container);
  EXPECT_EQ(keyless->IronSourceAppKey, "");
}

TEST(AdsManager, FollowsTheAppIntoAndOutOfTheBackground) {
  World w;
  // Enable is never called in this test: pause and resume are forwarded even while the manager is
  // off. Going to the background sends true, coming back sends false.
  w.appEvents->TriggerWillGoBackground();
  w.appEvents->TriggerWasOnBackground();
  EXPECT_EQ(w.mediation->Calls, (Strings{"OnApplicationPause(true)", "OnApplicationPause(false)"}));
  // A new app-events service takes the handlers from the old one.
  auto other = std::make_shared<AppEvents::FakeAppEvents>();
  w.ads->SetAppEvents(other);
  w.mediation->Calls.clear();
  // The old service is still alive and can still fire, so an empty call list proves that its
  // handlers were really removed.
  w.appEvents->TriggerWillGoBackground();
  EXPECT_TRUE(w.mediation->Calls.empty());
  other->TriggerWillGoBackground();
  EXPECT_EQ(w.mediation->Calls, Strings{"OnApplicationPause(true)"});
}

TEST(AdsManager, AdStartedAndAdFinishedFollowTheFullScreenKinds) {
  struct Case {
    const char* name;
    std::function<void(World&)> run;
    Strings events;
  };
  const Case cases[] = {
      {"an interstitial shown and closed",
       [](World& w) {
         // An interstitial is loaded first and reported ready afterwards. The rewarded rows below
         // do it the other way round: the video is already available, so their Load finishes
         // within the call and Show can follow at once.
         w.ads->Interstitials().Load("l");
         w.mediation->InterstitialReady();
         w.ads->Interstitials().Show("l");
         w.mediation->InterstitialShowSucceeded();
         w.mediation->InterstitialClosed();
       },
       {"AdStarted", "AdFinished"}},
      {"a rewarded video that fails on screen",
       [](World& w) {
         w.mediation->RewardedVideoAvailable(true);
         w.ads->RewardedVideos().Load("b");
         w.ads->RewardedVideos().Show("b");
         w.mediation->RewardedVideoOpened();
         w.mediation->RewardedVideoShowFailed("x");
       },
       {"AdStarted", "AdFinished"}},
      {"a rewarded video that fails before it shows",
       [](World& w) {
         // The network never reports the video as opened, yet AdStarted is expected. The start is
         // therefore tied to Show, and a failure before anything appears must still raise
         // AdFinished, so listeners that paused on the start can resume.
         w.mediation->RewardedVideoAvailable(true);
         w.ads->RewardedVideos().Load("b");
         w.ads->RewardedVideos().Show("b");
         w.mediation->RewardedVideoShowFailed("x");
       },
       {"AdStarted", "AdFinished"}},
      {"a banner's whole life",
       [](World& w) {
         // Banners are not full-screen, so loading, hiding, showing and destroying one must raise
         // neither event.
         w.ads->Banners().Load("b");
         w.mediation->BannerLoaded();
         w.ads->Banners().Hide("b");
         w.ads->Banners().Show("b");
         w.ads->Banners().Destroy("b");
       },
       {}},
      {"the survey wall",
       [](World& w) {
         w.survey->PlacementReady({"survey-placement", true, 0});
         w.ads->SurveyWall().Show("s");
         w.survey->SurveyWallOpened({"survey-placement", true, 0});
         w.survey->SurveyWallDismissed({"survey-placement", true, 0});
       },
       {"AdStarted", "AdFinished"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.ads->Enable();
    // Drops what Enable recorded, so the row is judged by its own steps alone.
    w.Forget();
    c.run(w);
    Strings events;
    // Other events are filtered out but the order is kept, so a finish before its start, or a
    // second finish, fails the row.
    for (const auto& r : w.raised)
      if (r == "AdStarted" || r == "AdFinished") events.push_back(r);
    EXPECT_EQ(events, c.events);
  }
}

TEST(AdsManager, ASwitchedOffKindIgnoresEverything) {
  // The first constructor argument switches the kinds off. Enable still runs, so the test covers
  // both the caller's requests and the networks' reports reaching kinds that were never
  // initialised.
  World w(false);
  w.ads->Enable();
  w.Forget();
  w.ads->RewardedVideos().Load("b");
  w.mediation->RewardedVideoAvailable(true);
  w.ads->RewardedVideos().Show("b");
  w.mediation->RewardedVideoOpened();
  w.mediation->RewardedVideoClosed();
  w.ads->Interstitials().Load("i");
  w.mediation->InterstitialReady();
  w.ads->Interstitials().Show("i");
  w.ads->Banners().Load("bn");
  w.mediation->BannerLoaded();
  w.ads->Banners().Hide("bn");
  w.ads->Banners().Destroy("bn");
  w.mediation->OfferwallAvailable(true);
  w.ads->OfferWall().Show("o");
  w.ads->OfferWall().GetRewards("o");
  w.survey->PlacementReady({"survey-placement", true, 0});
  w.ads->SurveyWall().Show("s");
  w.survey->SurveyWallOpened({"survey-placement", true, 0});
  w.survey->RewardReceived({"survey-placement", 3});
  // Going past the timeout would expose a load timer that had been started by mistake, through its
  // late failure event.
  w.Pass(World::Timeout + 1);
  // The list type is spelled out so that the five managers are all handled as pointers to their
  // common base.
  for (IAdTypeManager* kind :
       std::initializer_list<IAdTypeManager*>{&w.ads->RewardedVideos(), &w.ads->Interstitials(),
                                              &w.ads->Banners(), &w.ads->OfferWall(), &w.ads->SurveyWall()})
    EXPECT_EQ(kind->State(), AdState::UNINITIALIZED);
  EXPECT_EQ(w.raised, Strings{});
  EXPECT_EQ(w.TrackedLines(), Strings{});
  EXPECT_EQ(w.mediation->Calls, Strings{});
  EXPECT_EQ(w.survey->Calls, Strings{});
}

TEST(AdsManager, WithoutATrackerNothingIsTrackedAndNothingFails) {
  // The second argument leaves the tracker out of the manager. The World's own tracker still
  // exists and must stay empty, while the show gets as far as ABOUT_TO_SHOW.
  World w(true, false);
  w.ads->Enable();
  w.ads->Interstitials().Load("l");
  w.mediation->InterstitialReady();
  w.ads->Interstitials().Show("l");
  EXPECT_EQ(w.ads->Interstitials().State(), AdState::ABOUT_TO_SHOW);
  EXPECT_TRUE(w.tracker->Events.empty());
}

// ---- The rewarded load adapter -------------------------------------------------------------------

struct RecordingDelegate : IAdLoadDelegate {
  // Both callbacks write to one list, so the tests can check their order and number as well as the
  // error text.
  Strings calls;
  void LoadFinished() override { calls.push_back("LoadFinished"); }
  void LoadFailed(const std::string& error) override { calls.push_back("LoadFailed(" + error + ")"); }
};

// Member order matters. The base supplies the network and runner before the adapter is built, and
// the delegate is declared before the adapter, which gets a plain pointer to it, so the delegate
// is destroyed after it. The adapter's timeout is 5 seconds.
struct AdapterWorld : World {
  RecordingDelegate loadDelegate;
  FakedAdLoadAdapter adapter{std::make_shared<IronSourceRewardedVideoAvailability>(*mediation), runner, 5.f};
  AdapterWorld() { adapter.SetDelegate(&loadDelegate); }
};

TEST(FakedAdLoadAdapter, AVideoAlreadyThereFinishesTheLoadInTheCall) {
  AdapterWorld w;
  w.mediation->RewardedVideoAvailable(true);
  // No time passes in this test, so the result must come from Load itself, not from a later check
  // by the runner.
  w.adapter.Load("b");
  EXPECT_EQ(w.loadDelegate.calls, Strings{"LoadFinished"});
  EXPECT_FALSE(w.adapter.IsWaiting());
}

TEST(FakedAdLoadAdapter, TheTimeoutAndAVideoJustBeforeIt) {
  struct Case {
    const char* name;
    double availableAt;  // seconds after the load; < 0: never
    Strings calls;
  };
  // Each row covers 7 seconds in all. At 4.9 the video beats the 5-second limit, and the remaining
  // 2.1 seconds must not add a timeout. At 5.5 the load has already failed, and the late video
  // must not add a LoadFinished.
  const Case cases[] = {
      {"never", -1, {"LoadFailed(Timeout while trying to load)"}},
      {"a moment before the timeout", 4.9, {"LoadFinished"}},
      {"after the timeout", 5.5, {"LoadFailed(Timeout while trying to load)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdapterWorld w;
    w.adapter.Load("b");
    double passed = 0;
    // Zero would be a valid time, so only a negative value means never.
    if (c.availableAt >= 0) {
      w.Pass(c.availableAt);
      passed = c.availableAt;
      w.mediation->RewardedVideoAvailable(true);
    }
    w.Pass(7 - passed);
    EXPECT_EQ(w.loadDelegate.calls, c.calls);
    EXPECT_FALSE(w.adapter.IsWaiting());
  }
}

TEST(FakedAdLoadAdapter, ASecondLoadWhileOneRunsFailsAndTheFirstGoesOn) {
  AdapterWorld w;
  w.adapter.Load("b");
  // The refusal goes to the same delegate as the running load, so the caller sees a LoadFailed
  // although the first load is still waiting and can finish later.
  w.adapter.Load("c");
  EXPECT_EQ(w.loadDelegate.calls, Strings{"LoadFailed(There's another load in progress)"});
  EXPECT_TRUE(w.adapter.IsWaiting());
  w.mediation->RewardedVideoAvailable(true);
  EXPECT_EQ(w.loadDelegate.calls, (Strings{"LoadFailed(There's another load in progress)", "LoadFinished"}));
  // Six seconds is past the 5-second limit, so a wait left running after the success would add a
  // third call here.
  w.Pass(6);
  EXPECT_EQ(w.loadDelegate.calls.size(), 2u) << "the stopped wait has no timeout";
}

// ---- Offer-wall credits ----------------------------------------------------------------------------

TEST(OfferWall, CreditsAreReadFromTheAnswer) {
  struct Case {
    const char* answer;
    Strings raised;
    bool trackedRewarded;
  };
  // Credits may be text or a number, but the text must be a whole number to its end: "7x" is
  // refused rather than read as 7. 99999999999 is larger than a 32-bit int can hold (2147483647)
  // and must give an error, not a wrapped amount. A missing field gives the same error.
  const Case cases[] = {
      {R"({"credits": "7"})", {"GetRewardsSuccess(offerwall, 7)"}, true},
      {R"({"credits": 12})", {"GetRewardsSuccess(offerwall, 12)"}, true},
      {R"({"credits": "x"})",
       {"GetRewardsError(offerwall, The offer wall's credits could not be read)"},
       false},
      {R"({"credits": "7x"})",
       {"GetRewardsError(offerwall, The offer wall's credits could not be read)"},
       false},
      {R"({"credits": "99999999999"})",
       {"GetRewardsError(offerwall, The offer wall's credits could not be read)"},
       false},
      {R"({"other": "7"})",
       {"GetRewardsError(offerwall, The offer wall's credits could not be read)"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    World w;
    w.ads->Enable();
    // The answer carries no placement, so "store" in the tracked line can only come from this
    // call. The request is also sent while the wall is still LOADING, as no availability was
    // reported.
    w.ads->OfferWall().GetRewards("store");
    EXPECT_EQ(w.mediation->Calls.back(), "GetOfferwallCredits()");
    w.Forget();
    Attributes::JsonAttrParser parser;
    w.mediation->OfferwallCredited(parser.ParseString(c.answer)->AsDic());
    EXPECT_EQ(w.raised, c.raised);
    // A reward is tracked only when the credits could be read; an unreadable answer raises its
    // error and leaves no tracking line.
    EXPECT_EQ(w.TrackedLines(), c.trackedRewarded
                                    ? Strings{Tracked("ads_offerwall.rewarded",
                                                      "{\"provider_id\":\"ultra\",\"placement\":\"store\"}")}
                                    : Strings{});
  }
}

TEST(OfferWall, ACreditsFailureReachesTheCaller) {
  World w;
  w.ads->Enable();
  w.ads->OfferWall().GetRewards("store");
  w.Forget();
  // The network's own text is passed on unchanged, unlike an unreadable answer, which gets a fixed
  // message. Nothing is tracked for it.
  w.mediation->OfferwallGetCreditsFailed("offline");
  EXPECT_EQ(w.raised, Strings{"GetRewardsError(offerwall, offline)"});
  EXPECT_TRUE(w.tracker->Events.empty());
}

}  // namespace
