/*
 * Each World swaps the global clock for a fake one, wires an ads manager to scripted mediation and
 * survey networks, and subscribes to its events so that each adds one text line to raised. A test
 * drives the manager, moves time with Pass, and compares raised, TrackedLines and the networks'
 * call lists with expected text. Forget empties those records between phases and leaves the
 * manager as it is. The handlers hold the World's address, so it cannot be copied and its
 * destructor drops them first.
 */
#pragma once
// One ads manager over the scripted networks, with a recording tracker, a user, app events and a
// routine runner stepped by hand on a fake clock; every state change, event and tracked event is
// written down in order.
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/testing/ScriptedMediationNetwork.hpp"
#include "framework/ads/testing/ScriptedSurveyNetwork.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace AdsTestKit {

using namespace Lanternfold;
using namespace Lanternfold::Ads;
using Ads::Testing::ScriptedMediationNetwork;
using Ads::Testing::ScriptedSurveyNetwork;

// The enum's number is the index, so the table has to follow the order of AdState, 0 for
// UNINITIALIZED to 6 for SHOWING. There is no range check: a new state needs its entry here.
inline const char* Name(AdState s) {
  static const char* names[] = {"UNINITIALIZED", "INITIALIZING",  "IDLE",   "LOADING",
                                "AVAILABLE",     "ABOUT_TO_SHOW", "SHOWING"};
  return names[static_cast<int>(s)];
}

// The id and level are public so that a test can change them in mid-run. The level starts at 12,
// the default that Tracked expects.
class FakePlayerData : public Engyn::Object, public Base::IPlayerData {
 public:
  std::string PlayerId = "p-77";
  int32_t PlayerLevel = 12;
  std::string Id() const override { return PlayerId; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return PlayerLevel; }
  double LevelProgress() const override { return 0; }
};

// The tracked event as one line: its name and its data as JSON.
inline std::string Tracked(const std::string& name, const std::string& own, int level = 12) {
  // The part of the name before the first dot becomes the JSON key: "ads.start" with own {"a":1}
  // gives ads.start {"ads":{"a":1},"game":{"basic":{"level":12}}}. A name without a dot is used
  // whole, and own goes in unescaped, so it must already be JSON.
  const std::string prefix = name.substr(0, name.find('.'));
  return name + " {\"" + prefix + "\":" + own + ",\"game\":{\"basic\":{\"level\":" + std::to_string(level) +
         "}}}";
}

struct World {
  static constexpr float Timeout = 10.f;
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Keeps the clock that was set before, for the destructor to put back. The initializer reads
  // clock, so it must stay declared after it.
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Utils::UpdateCoroutineRunner>(scheduler);
  std::shared_ptr<ScriptedMediationNetwork> mediation = std::make_shared<ScriptedMediationNetwork>();
  std::shared_ptr<ScriptedSurveyNetwork> survey = std::make_shared<ScriptedSurveyNetwork>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(9876543210ULL);
  std::shared_ptr<AppEvents::FakeAppEvents> appEvents = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<FakePlayerData> player = std::make_shared<FakePlayerData>();
  std::shared_ptr<LanternfoldAdsManager> ads;
  // "StateChanged(<kind>, OLD, NEW)", "AdStarted", "LoadError(<kind>, text)", ...
  std::vector<std::string> raised;
  std::vector<Engyn::Subscription> subscriptions;

  explicit World(bool enableAll = true, bool withTracker = true) {
    users->Local = std::make_shared<Login::LocalUser>();
    ads = std::make_shared<LanternfoldAdsManager>(mediation, survey, runner, Timeout);
    ads->IronSourceAppKey = "mediation-key";
    ads->TapResearchAppKey = "survey-key";
    ads->TapResearchPlacementId = "survey-placement";
    ads->SetPlayerData(player);
    ads->SetUserService(users);
    ads->SetAppEvents(appEvents);
    // Without a tracker the manager gets none, but the member still exists, so TrackedLines and
    // Forget can be called either way.
    if (withTracker) ads->SetEventTracker(tracker);
    // The kinds are enabled before Watch subscribes, so a state change raised by enabling is not
    // in raised. The manager's own Enable is left to the test.
    if (enableAll) {
      ads->RewardedVideos().SetEnable(true);
      ads->Interstitials().SetEnable(true);
      ads->OfferWall().SetEnable(true);
      ads->SurveyWall().SetEnable(true);
      ads->Banners().SetEnable(true);
    }
    Watch("rewarded", ads->RewardedVideos());
    Watch("interstitial", ads->Interstitials());
    Watch("offerwall", ads->OfferWall());
    Watch("survey", ads->SurveyWall());
    Watch("banner", ads->Banners());
    subscriptions.push_back(ads->RewardedVideos().LoadError().Subscribe(Text("LoadError(rewarded")));
    subscriptions.push_back(ads->Interstitials().LoadError().Subscribe(Text("LoadError(interstitial")));
    subscriptions.push_back(ads->Banners().LoadError().Subscribe(Text("LoadError(banner")));
    subscriptions.push_back(ads->RewardedVideos().GiveReward().Subscribe(Text("GiveReward(rewarded")));
    subscriptions.push_back(ads->AdStarted().Subscribe([this] { raised.push_back("AdStarted"); }));
    subscriptions.push_back(ads->AdFinished().Subscribe([this] { raised.push_back("AdFinished"); }));
    for (auto [name, wall] :
         {std::pair<const char*, IOfferWallAdTypeManager*>{"offerwall", &ads->OfferWall()},
          std::pair<const char*, IOfferWallAdTypeManager*>{"survey", &ads->SurveyWall()}}) {
      // An owned copy that the handler captures by value, so it does not depend on the loop
      // variable. Three survey credits read "GetRewardsSuccess(survey, 3)".
      const std::string kind = name;
      subscriptions.push_back(wall->GetRewardsSuccess().Subscribe([this, kind](int32_t credits) {
        raised.push_back("GetRewardsSuccess(" + kind + ", " + std::to_string(credits) + ")");
      }));
      subscriptions.push_back(wall->GetRewardsError().Subscribe(Text("GetRewardsError(" + kind)));
    }
  }
  ~World() {
    // The handlers go first, so nothing raised while the manager is torn down is written to
    // raised. The manager goes before the runner it was given, and the old clock returns last.
    subscriptions.clear();
    ads.reset();
    runner.reset();
    Engyn::Clock::Set(previous);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void Watch(const std::string& kind, IAdTypeManager& manager) {
    subscriptions.push_back(manager.StateChanged().Subscribe([this, kind](AdState from, AdState to) {
      raised.push_back("StateChanged(" + kind + ", " + Name(from) + ", " + Name(to) + ")");
    }));
    subscriptions.push_back(manager.ShowError().Subscribe(Text("ShowError(" + kind)));
  }
  // The head comes with its parenthesis still open and the handler closes it: "LoadError(banner"
  // with the text "No fill" gives "LoadError(banner, No fill)".
  std::function<void(const std::string&)> Text(std::string head) {
    return [this, head](const std::string& text) { raised.push_back(head + ", " + text + ")"); };
  }

  // Real seconds pass, one frame of a tenth of a second at a time.
  void Pass(double seconds) {
    // Taking 0.1 from 1.0 ten times leaves about 1.4e-16, not zero; the 1e-9 bound stops that
    // remainder from running an eleventh frame. 0.25 runs frames of 0.1, 0.1 and 0.05.
    for (double left = seconds; left > 1e-9; left -= 0.1) {
      // The clock moves before the frame, so what runs in the frame already sees the new time.
      clock->Advance(std::min(0.1, left));
      scheduler->Frame();
    }
  }
  std::vector<std::string> TrackedLines() const {
    std::vector<std::string> out;
    Attributes::JsonAttrSerializer json;
    for (const auto& e : tracker->Events) out.push_back(e.Name + " " + json.SerializeString(e.Data));
    return out;
  }
  void Forget() {
    raised.clear();
    tracker->Events.clear();
    mediation->Calls.clear();
    survey->Calls.clear();
  }
};

}  // namespace AdsTestKit
