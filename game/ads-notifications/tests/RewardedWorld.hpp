/*
 * Drives a RewardedAdsManager end to end without a real ad network. Start loads the configuration
 * and player, starts the services root, resolves the manager and raises the game-loaded event, in
 * that order. From then on a test moves ScriptedGameAds through its states and reads the results
 * in two places: Calls shows what was asked of the network, outcomes shows what the manager
 * announced. Time has two separate sources, the pinned device clock for dates and stepped engine
 * frames for waits. A test that needs other bindings or economy values sets those fields before
 * Start, which is when they are read.
 */
#pragma once
// The ad rules over a scripted game ads manager: the rewarded-video manager resolved from a
// services root with the loaded game's configuration and player, the engine's routine runner for
// the late-reward wait, a fake device clock in a fixed zone for the local day.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"

namespace RewardedTest {

// The parse result and its dictionary view are used unchecked, so the text has to be a JSON
// object.
inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic();
}

// The network as the test moves it: every state change raises the manager's event.
class ScriptedGameAds : public Engyn::Object, public IGameVideoAdsManager {
 public:
  AdState InterstitialAdState() const override { return Interstitial; }
  AdState SurveyWallState() const override { return AdState::UNINITIALIZED; }
  AdState RewardedAdsState() const override { return Rewarded; }
  std::shared_ptr<IVideoAdsDataProvider> VideoAdsDataProvider() const override { return Provider; }
  Engyn::Event<>& OnRewardedVideoRewardCompleted() override { return _rewardCompleted; }
  StateUpdateEvent& OnRewardedAdsStateUpdate() override { return _rewarded; }
  StateUpdateEvent& OnInterstitialAdsStateUpdate() override { return _interstitial; }
  StateUpdateEvent& OnBannerStateUpdate() override { return _banner; }
  StateUpdateEvent& OnSurveyWallStateUpdate() override { return _survey; }
  Engyn::Event<int32_t>& SurveyRewarded() override { return _surveyRewarded; }
  // Only the request is recorded. The state stays as it was until the test moves it, so a test
  // decides when, or whether, a load succeeds.
  void LoadRewardedVideo(AdsSource source) override {
    Calls.push_back("load " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  // The video shows at once.
  void PlayRewardedVideo(AdsSource source) override {
    // Recorded before the state moves, so a handler of the SHOWING event already finds this play
    // in Calls. The event is raised inside this call, and its handlers run before the caller gets
    // control back.
    Calls.push_back("play " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
    BecomeRewarded(AdState::SHOWING);
  }
  void LoadInterstitialVideo(AdsSource source) override {
    Calls.push_back("load interstitial " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  // Unlike the rewarded play this leaves the state alone; a test that wants the interstitial
  // showing calls BecomeInterstitial itself.
  void PlayInterstitialVideo(AdsSource source) override {
    Calls.push_back("play interstitial " + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source));
  }
  void ShowBanner(AdsSource) override {}
  void HideBanner(AdsSource) override {}
  void ShowSurveyWall(AdsSource) override {}

  // The field is set before the event goes out, so a handler that asks RewardedAdsState gets the
  // new state and not the old one. Nothing compares the two: moving to the current state raises
  // the event again with old equal to next.
  void BecomeRewarded(AdState next) {
    const AdState old = Rewarded;
    Rewarded = next;
    _rewarded.Raise(old, next);
  }
  void BecomeInterstitial(AdState next) {
    const AdState old = Interstitial;
    Interstitial = next;
    _interstitial.Raise(old, next);
  }
  // Independent of the state: the reward can be raised while the video shows, after it has closed,
  // or with no play at all, which is how a late reward is scripted.
  void Reward() { _rewardCompleted.Raise(); }
  // Counts the entries that begin with "play ", so "play interstitial ..." entries count along
  // with the rewarded ones, and neither kind of load does.
  int Plays() const {
    int n = 0;
    for (const auto& call : Calls) n += call.rfind("play ", 0) == 0;
    return n;
  }

  // Assigning these two directly changes what the getters answer without raising an event, which
  // suits a state that should hold before the manager starts listening.
  AdState Rewarded = AdState::IDLE;
  AdState Interstitial = AdState::IDLE;
  // Null until RewardedWorld::Start points it at the configuration's ads data.
  std::shared_ptr<IVideoAdsDataProvider> Provider;
  std::vector<std::string> Calls;

 private:
  Engyn::Event<> _rewardCompleted;
  StateUpdateEvent _rewarded, _interstitial, _banner, _survey;
  Engyn::Event<int32_t> _surveyRewarded;
};

class LevelledPlayerData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "p-1"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return PlayerLevel; }
  double LevelProgress() const override { return 0; }
  // Read at each Level call, so a change shows at once to whoever already holds the object.
  int32_t PlayerLevel = 1;
};

// 2026-12-29 22:00 local time, an hour east of UTC.
constexpr int64_t kStartUnixSeconds = 1'798'578'000;
// With the zone an hour ahead, local midnight is 7200 seconds after the start, when it is still
// 23:00 in UTC. A day counted in UTC would turn an hour later, so the two can be told apart.
constexpr int64_t kZoneSeconds = 3600;

// The device clock and zone pinned while it lives.
struct PinnedClock {
  // The order of the members matters: they are initialised top to bottom, and the initialiser of
  // previous is what installs the fake clock, so clock has to be built before it.
  Lanternfold::Utils::ScopedLocalOffset zone{kZoneSeconds};
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks + kStartUnixSeconds * Engyn::Clock::TicksPerSecond);
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  // The body runs before the members are destroyed, so the former clock is back before the zone
  // offset is released.
  ~PinnedClock() { Engyn::Clock::Set(previous); }
};

// The configuration's ads table and the player's level and ads data, as a loaded game has them.
struct LoadedGame {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<PlayerVideoAdsData> data = std::make_shared<PlayerVideoAdsData>("", 0);

  // Both arguments are JSON objects as text. The economy table goes in second place and the ads
  // table in sixth; the other arguments are empty or null, so nothing else of the configuration
  // can be relied on in these tests.
  void Configure(const std::string& ads, const std::string& economy = "{}") {
    using Lanternfold::Attributes::AttrDic;
    using Lanternfold::Attributes::MakeAttr;
    game->Config()->Init(MakeAttr<AttrDic>(), Json(economy), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), Json(ads), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  // Builds a player with one language, whose key "en" matches the campaign language, and with the
  // no_ads resource at 1 or 0. The same ads data object is handed over on each call, so a test can
  // change the level or the resource midway without swapping that object.
  void Level(int32_t level, bool noAds = false) {
    LanguagesProgressionData::Records records;
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    records.emplace_back("en", record);
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    d.Resources = std::make_shared<ResourcePool>(ResourcePool{{"no_ads", noAds ? 1 : 0}});
    d.PlayerVideosAdsData = data;
    player->Init(std::move(d));
  }
};

// Rewarded videos enabled, 3 daily-puzzle videos and 5 board-and-store videos a day from level 5.
constexpr const char* kRewardedAds = R"({"rewarded_videos_enabled": true,
    "rewarded_videos_board_button_enabled": true, "rewarded_videos_board_button_min_level": 5,
    "rewarded_videos_board_and_store_max_per_day": 5, "daily_puzzle_rewarded_ads_amount": 3,
    "multiplayer_chest_ads_amount": 3, "trivia_daily_retry_amount": 3})";

struct RewardedWorld : ScreenTest::ScreenFixture {
  // First of the members, so the capture is in place while the others are built and is the last of
  // them to go.
  ModelTest::ScopedLogCapture logs;
  PinnedClock pinned;
  LoadedGame loaded;
  std::shared_ptr<ScriptedGameAds> ads = std::make_shared<ScriptedGameAds>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  Engyn::Ref<Engyn::SceneObject> runnerObject;
  std::shared_ptr<RewardedAdsManager> manager;
  // "given" and "fail", in the order raised.
  std::vector<std::string> outcomes;
  std::vector<Engyn::Subscription> subscriptions;
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;
  std::string economy = "{}";

  RewardedWorld() {
    // Spawned before the bindings below are run, since they take the runner component from this
    // object.
    runnerObject = Engyn::Build("Runner").Add<Lanternfold::Utils::EngynUpdateRunner>().Spawn();
    // Stored now and run later for the root, so it sees the fields as they are then. The captured
    // pointer ties it to this fixture's lifetime.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IGameVideoAdsManager>().ToInstance(std::static_pointer_cast<IGameVideoAdsManager>(ads));
      c.Bind<PlayerModel>().ToInstance(loaded.player);
      c.Bind<GameModel>().ToInstance(loaded.game);
      // Resolves to the player bound above, so the manager's ads data and the player's are one and
      // the same.
      c.Bind<IPlayerVideoAdsDataProvider>().ToLookup<PlayerModel>();
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(appEvents);
      // A shared pointer with an empty owner: it points at the component but never deletes it. The
      // scene object owns the runner, and runnerObject has to outlive whoever resolves this.
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(
          std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(
              std::shared_ptr<void>(),
              runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get()));
      c.Bind<RewardedAdsManager>().ToSingle<RewardedAdsManager>();
      // Last, and looked at only when the bindings run, so a test may fill it at any time before
      // Start.
      if (moreBindings) moreBindings(c);
    };
  }
  ~RewardedWorld() override {
    // The handlers write to outcomes, so they are cut off first, then this reference to the
    // manager goes, all while the other members still exist.
    subscriptions.clear();
    manager.reset();
  }

  // The ads table and level, then the root and a game load.
  void Start(const std::string& adsTable = kRewardedAds, int32_t level = 10) {
    // Configuration and player come before the root, so whatever is resolved from it finds them
    // filled. The provider is taken after Configure, which is what loads the ads table.
    loaded.Configure(adsTable, economy);
    loaded.Level(level);
    ads->Provider = loaded.game->Config()->VideoAdsData();
    StartRoot();
    manager = Lanternfold::Dependency::Services::Resolve<RewardedAdsManager>();
    appEvents->TriggerGameWasLoaded();
    // Subscribed after the game load, so outcomes holds only what is raised from here on.
    subscriptions.push_back(manager->OnRewardGiven.Subscribe([this] { outcomes.push_back("given"); }));
    subscriptions.push_back(manager->OnRewardFail.Subscribe([this] { outcomes.push_back("fail"); }));
  }
  // Scaled engine seconds, a tenth at a time.
  void Wait(double seconds) { host.StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
  // A video of the source watched to its reward.
  void Watch(AdsSource source) {
    ads->BecomeRewarded(AdState::AVAILABLE);
    manager->PlayRewardedVideo(source);
    ads->Reward();
    ads->BecomeRewarded(AdState::IDLE);
  }
};

}  // namespace RewardedTest
