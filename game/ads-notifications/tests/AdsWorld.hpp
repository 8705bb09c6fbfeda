/*
 * Builds a whole ads layer around the game's video ads manager so that a test can play the
 * networks' part by hand and read back what the manager did. The constructor only prepares the ads
 * layer and the bindings; Start fills the configuration, starts the root and resolves the manager,
 * so a test calls it before anything that uses the manager. From then on a test asks the manager
 * for ads, lets a scripted network answer, and compares the strings in raised, the network calls
 * and the tracked events. Forget empties those records between the steps of a test.
 */
#pragma once
// The game's video ads manager on a headless engine with the game's templates: the ads layer over
// the scripted networks, a recording tracker, a player whose music and wallet the test sets, the
// ads configuration read from a table, the screen stack (for the loading overlay) and the audio
// manager (for the music).
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/testing/ScriptedMediationNetwork.hpp"
#include "framework/ads/testing/ScriptedSurveyNetwork.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"

namespace AdsTest {

using Lanternfold::Ads::AdState;
using Lanternfold::Ads::Testing::ScriptedMediationNetwork;
using Lanternfold::Ads::Testing::ScriptedSurveyNetwork;

// The state's numeric value is the index, so the strings must stand in the order of the enum's
// values: a state inserted in the middle shifts the names after it, and one added past the seventh
// would read beyond the array.
inline const char* Name(AdState s) {
  static const char* names[] = {"UNINITIALIZED", "INITIALIZING",  "IDLE",   "LOADING",
                                "AVAILABLE",     "ABOUT_TO_SHOW", "SHOWING"};
  return names[static_cast<int>(s)];
}

// The text must hold a JSON object at its top, since the result is taken as a dictionary; "{}"
// gives a table without settings.
inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Table(const std::string& json) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic();
}

class FakePlayerData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "p-1"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 7; }
  double LevelProgress() const override { return 0; }
};

struct AdsWorld : ScreenTest::ScreenFixture {
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  // Members are initialised in the order of declaration: the scheduler has to stand before this
  // runner, and the runner and both networks before ads, which is built from them.
  std::shared_ptr<Lanternfold::Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::UpdateCoroutineRunner>(scheduler);
  std::shared_ptr<ScriptedMediationNetwork> mediation = std::make_shared<ScriptedMediationNetwork>();
  std::shared_ptr<ScriptedSurveyNetwork> survey = std::make_shared<ScriptedSurveyNetwork>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<FakePlayerData> playerData = std::make_shared<FakePlayerData>();
  std::shared_ptr<Lanternfold::Ads::LanternfoldAdsManager> ads =
      std::make_shared<Lanternfold::Ads::LanternfoldAdsManager>(mediation, survey, runner, 30.f);
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<VideoAdsModel> config = std::make_shared<VideoAdsModel>();
  // Null until Start resolves it, so the Ready helpers, Watch and OverlayUp can't be called
  // earlier.
  std::shared_ptr<GameVideoAdsManager> manager;
  // "rewarded IDLE>LOADING", "reward", "survey 7200" ... as the manager raised them.
  std::vector<std::string> raised;
  // The callbacks capture this fixture, so they may not outlive it; the destructor drops them
  // first.
  std::vector<Engyn::Subscription> subscriptions;

  AdsWorld() {
    ads->IronSourceAppKey = "mediation-key";
    ads->TapResearchAppKey = "survey-key";
    ads->TapResearchPlacementId = "survey-placement";
    ads->SetPlayerData(playerData);
    ads->SetAppEvents(appEvents);
    ads->SetUserService(std::make_shared<Lanternfold::Login::FakeUserService>(42));
    ads->RewardedVideos().SetEnable(true);
    ads->Interstitials().SetEnable(true);
    ads->SurveyWall().SetEnable(true);
    ads->Banners().SetEnable(true);
    // Stored here and not yet run: the instances are captured through this, so a test can still
    // change the player or the configuration before Start.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // The pointer shares the ownership of the stack's owner while pointing at the stack
            // itself, so the container never deletes the controller separately from its scene
            // object.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<Lanternfold::Ads::IAdsManager>().ToInstance(ads);
      c.Bind<IVideoAdsDataProvider>().ToInstance(config);
      c.Bind<Lanternfold::Base::IPlayerData>().ToInstance(playerData);
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(tracker);
      c.Bind<GameVideoAdsManager>().ToSingle<GameVideoAdsManager>();
    };
  }
  // Subscriptions go before the manager, so nothing raised while it is torn down reaches callbacks
  // writing to raised. Both go while the base fixture is still whole.
  ~AdsWorld() override {
    subscriptions.clear();
    manager.reset();
  }

  // The ads table, the music switch, then the root; the manager is made (and initialised) by
  // its first resolve.
  void Start(const std::string& adsTable = "{}", bool music = true) {
    config->Init(Table(adsTable));
    player->Profile.Settings()->MusicEnabled = music;
    StartRoot();
    manager = Lanternfold::Dependency::Services::Resolve<GameVideoAdsManager>();
    // Watching starts after the resolve, so states raised while the manager is being made are
    // missing from raised. The errors logged during the start are dropped as well: a test sees
    // just those that follow Start.
    Watch();
    logs.log->Errors.clear();
  }
  void Watch() {
    // Makes one callback for each kind of ad. The kind is captured by value because the callback
    // lives on after Watch returns.
    auto state = [this](std::string kind) {
      return [this, kind](AdState from, AdState to) {
        raised.push_back(kind + " " + Name(from) + ">" + Name(to));
      };
    };
    subscriptions.push_back(manager->OnRewardedAdsStateUpdate().Subscribe(state("rewarded")));
    subscriptions.push_back(manager->OnInterstitialAdsStateUpdate().Subscribe(state("interstitial")));
    subscriptions.push_back(manager->OnBannerStateUpdate().Subscribe(state("banner")));
    subscriptions.push_back(manager->OnSurveyWallStateUpdate().Subscribe(state("survey")));
    subscriptions.push_back(
        manager->OnRewardedVideoRewardCompleted().Subscribe([this] { raised.push_back("reward"); }));
    subscriptions.push_back(manager->SurveyRewarded().Subscribe(
        [this](int32_t seconds) { raised.push_back("survey " + std::to_string(seconds)); }));
  }

  // The manager asks for the load first and the network reports a video second, the order of a
  // real load.
  void ReadyRewarded() {
    manager->LoadRewardedVideo(AdsSource::BoardButton);
    mediation->RewardedVideoAvailable(true);
  }
  void ReadyInterstitial() {
    manager->LoadInterstitialVideo(AdsSource::PushLevelEnd);
    mediation->InterstitialReady();
  }
  // No load is asked here. The placement's name has to equal the TapResearchPlacementId set in the
  // constructor.
  void ReadySurvey() { survey->PlacementReady({"survey-placement", true, 0}); }

  // Overlays on the stack now (pushed at once, taken off once closed).
  int Overlays() const {
    int n = 0;
    // A node may have no controller, which is tested before the cast; a controller of another type
    // casts to null and isn't counted.
    for (const auto& node : stack->Stack())
      if (node->Controller && dynamic_cast<LoadingBlockerController*>(node->Controller.Get())) ++n;
    return n;
  }
  // Asks the manager's own overlay and not the stack. It is false both when no overlay was made
  // and when the last one has finished.
  bool OverlayUp() const { return manager->LoadingOverlay() && !manager->LoadingOverlay()->Finished(); }
  // The manager's own events (the ads layer tracks its steps to the same tracker).
  std::vector<std::string> Tracked() const {
    std::vector<std::string> out;
    Lanternfold::Attributes::JsonAttrSerializer json;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // name with "ads." further in is left out. Each entry is the name, a space and the data as
    // JSON.
    for (const auto& e : tracker->Events)
      if (e.Name.rfind("ads.", 0) == 0) out.push_back(e.Name + " " + json.SerializeString(e.Data));
    return out;
  }
  // Clears the records only. The subscriptions, the ad states and the wallet stay as they are, so
  // the next checks continue from the current state.
  void Forget() {
    raised.clear();
    tracker->Events.clear();
    mediation->Calls.clear();
    survey->Calls.clear();
    logs.log->Errors.clear();
  }
};

}  // namespace AdsTest
