/*
 * Drives the simulated ads manager frame by frame and checks the state changes it raises, the
 * waits between them and the loading overlay. Simulated builds the world: a configuration, a
 * coroutine runner, the service bindings, and handlers that write state and reward events to
 * record with their times. PlayOut takes one rewarded video and one interstitial through load,
 * play and close in a fresh world and returns that record. The first test compares such records,
 * where equal seeds must give equal text; the second calls the manager out of the usual order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/ads-notifications/tests/AdsWorld.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManagerEmpty.hpp"
#include "game/model/ConfigModel.hpp"

namespace {

using AdsTest::Name;
using Strings = std::vector<std::string>;

// The simulated manager on the engine's routines and scaled clock, with a configuration model
// whose ads table the test gives.
struct Simulated : ScreenTest::ScreenFixture {
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  Engyn::Ref<Lanternfold::Utils::EngynUpdateRunner> runner;
  std::shared_ptr<GameVideoAdsManagerEmpty> manager;
  std::vector<Engyn::Subscription> subscriptions;
  // "<time> rewarded IDLE>LOADING", "<time> reward": the time in scaled seconds since the start.
  Strings record;
  float start = 0;

  // The order matters: the table is parsed and extraBindings is filled before StartRoot, and the
  // manager is made only once the root has started. start is read before the handlers that depend
  // on it are attached.
  Simulated(int32_t seed, bool loading) {
    config->VideoAdsData()->Init(
        AdsTest::Table(std::string(R"({"videos_show_loading": )") + (loading ? "true" : "false") + "}"));
    runner = Engyn::SceneObject::Create("Runner")->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // stack is read when this lambda runs, not when the binding is written.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // The aliasing constructor shares ownership with Owner() but points at the component,
            // so no second reference count is made for it.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<ConfigModel>().ToInstance(config);
    };
    StartRoot();
    manager = std::make_shared<GameVideoAdsManagerEmpty>(seed);
    manager->SetCoroutineRunner(
        std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(runner.Owner(), runner.Get()));
    start = Engyn::Time::time();
    auto state = [this](std::string kind) {
      return [this, kind](AdState from, AdState to) { Note(kind + " " + Name(from) + ">" + Name(to)); };
    };
    subscriptions.push_back(manager->OnRewardedAdsStateUpdate().Subscribe(state("rewarded")));
    subscriptions.push_back(manager->OnInterstitialAdsStateUpdate().Subscribe(state("interstitial")));
    subscriptions.push_back(manager->OnRewardedVideoRewardCompleted().Subscribe([this] { Note("reward"); }));
  }
  // The handlers capture this and write to record, so they are dropped first; the manager then
  // goes while the runner and the base fixture still exist.
  ~Simulated() override {
    subscriptions.clear();
    manager.reset();
  }
  // Defined so that the fixture can be built as a plain local object, which lets PlayOut make a
  // fresh world per call.
  void TestBody() override {}
  // Times are kept as whole hundredths of a second: an event 3.207 s after start is written as
  // "321 ...". At divides by 100 again.
  void Note(const std::string& what) {
    const float t = Engyn::Time::time() - start;
    record.push_back(std::to_string(static_cast<int>(std::lround(t * 100))) + " " + what);
  }
  // Gives up at a limit of 60 * 30 = 1800, so a state that never comes fails the expectation
  // instead of hanging the test.
  bool Until(const std::function<bool()>& done) { return host.StepUntil(done, 60 * 30); }
  bool OverlayUp() const { return manager->LoadingOverlay() && !manager->LoadingOverlay()->Finished(); }
  // The time of a record line, in seconds.
  static float At(const std::string& line) { return std::stof(line.substr(0, line.find(' '))) / 100.f; }
};

// Load and play one of each; the overlay is up from the play until the video leaves the screen.
Strings PlayOut(int32_t seed, bool loading) {
  Simulated s(seed, loading);
  EXPECT_EQ(s.manager->SurveyWallState(), AdState::AVAILABLE);
  // The manager was given only a seed, so sharing the provider shows that it found the bound
  // ConfigModel.
  EXPECT_EQ(s.manager->VideoAdsDataProvider(), s.config->VideoAdsData());

  s.manager->LoadRewardedVideo(AdsSource::BoardButton);
  EXPECT_EQ(s.manager->RewardedAdsState(), AdState::LOADING);
  EXPECT_TRUE(s.Until([&] { return s.manager->RewardedAdsState() == AdState::AVAILABLE; }));
  s.manager->PlayRewardedVideo(AdsSource::BoardButton);
  EXPECT_EQ(s.OverlayUp(), loading);
  EXPECT_TRUE(s.Until([&] { return s.manager->RewardedAdsState() == AdState::SHOWING; }));
  EXPECT_EQ(s.OverlayUp(), loading) << "up while showing";
  // Waits for the reward line and not for IDLE, because the reward is raised after SHOWING>IDLE
  // and would otherwise be missed.
  EXPECT_TRUE(s.Until([&] { return !s.record.empty() && s.record.back().ends_with("reward"); }));
  EXPECT_FALSE(s.OverlayUp());

  s.manager->LoadInterstitialVideo(AdsSource::PushLevelEnd);
  EXPECT_TRUE(s.Until([&] { return s.manager->InterstitialAdState() == AdState::AVAILABLE; }));
  s.manager->PlayInterstitialVideo(AdsSource::PushLevelEnd);
  EXPECT_EQ(s.OverlayUp(), loading);
  EXPECT_TRUE(s.Until([&] { return s.manager->InterstitialAdState() == AdState::IDLE; }));
  EXPECT_FALSE(s.OverlayUp());
  // A finished overlay may stay on the stack for a while, so the stack gets some time to empty.
  EXPECT_TRUE(s.host.StepUntil([&] { return s.stack->Count() == 0; }, 120)) << "every overlay closed";
  return s.record;
}

TEST(GameVideoAdsManagerEmpty, PlaysOutTheStatesWithWaitsInTheirRangesTheSameForTheSameSeed) {
  const Strings first = PlayOut(7, true);
  const std::vector<std::string> kinds = {"rewarded IDLE>LOADING",
                                          "rewarded LOADING>AVAILABLE",
                                          "rewarded AVAILABLE>SHOWING",
                                          "rewarded SHOWING>IDLE",
                                          "reward",
                                          "interstitial IDLE>LOADING",
                                          "interstitial LOADING>AVAILABLE",
                                          "interstitial AVAILABLE>SHOWING",
                                          "interstitial SHOWING>IDLE"};
  // An assertion, because the loops below index first by the positions in kinds.
  ASSERT_EQ(first.size(), kinds.size()) << ::testing::PrintToString(first);
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_TRUE(first[i].ends_with(kinds[i])) << first[i];
  // Each wait in its range (a frame late at most); the reward comes right after the close.
  struct Wait {
    // Positions in kinds: 0 to 1 is the rewarded load, 2 to 3 the rewarded video, 5 to 6 and 7 to
    // 8 the same for the interstitial.
    size_t from, to;
    float min, max;
  };
  const float frame = 0.05f;
  for (const Wait& w :
       {Wait{0, 1, 3, 7}, Wait{2, 3, 1, 4}, Wait{3, 4, 0, 0}, Wait{5, 6, 5, 10}, Wait{7, 8, 4, 7}}) {
    const float waited = Simulated::At(first[w.to]) - Simulated::At(first[w.from]);
    // Both times are rounded to hundredths, so their difference can come out 0.01 s short; the
    // extra 0.001 absorbs float error. A wait of at least 3 s thus passes from 2.989 s.
    EXPECT_GE(waited, w.min - 0.011f) << first[w.from] << " .. " << first[w.to];
    EXPECT_LE(waited, w.max + frame) << first[w.from] << " .. " << first[w.to];
  }

  EXPECT_EQ(PlayOut(7, true), first) << "the same seed, the same run";
  // The lines are compared with their times, so the overlay may neither delay an event nor use up
  // a random draw that changes a wait.
  EXPECT_EQ(PlayOut(7, false), first) << "the overlay changes no time";
  EXPECT_NE(PlayOut(8, true), first);
}

TEST(GameVideoAdsManagerEmpty, PlaysWhateverTheStateAndALaterLoadEndsAvailable) {
  Simulated s(3, false);
  s.manager->PlayRewardedVideo(AdsSource::StorePopup);  // nothing loaded
  EXPECT_TRUE(s.Until([&] { return !s.record.empty() && s.record.back().ends_with("reward"); }));
  s.manager->LoadRewardedVideo(AdsSource::StorePopup);
  // Ten frames are far shorter than the least load wait of 3 s, so the second load starts while
  // the first is still waiting.
  s.host.StepFrames(10);
  s.manager->LoadRewardedVideo(AdsSource::StorePopup);
  // Seven lines: three from the play with nothing loaded, ending in the reward, then two starts
  // and two ends for the overlapping loads. The second load does not cancel the first.
  EXPECT_TRUE(s.Until([&] { return s.record.size() == 7; })) << ::testing::PrintToString(s.record);
  EXPECT_EQ(s.manager->RewardedAdsState(), AdState::AVAILABLE);
  EXPECT_TRUE(s.record[3].ends_with("rewarded IDLE>LOADING"));
  EXPECT_TRUE(s.record[4].ends_with("rewarded IDLE>LOADING")) << "the old state is always IDLE";
  // Banner and survey calls do nothing.
  s.manager->ShowBanner(AdsSource::LevelBanner);
  s.manager->HideBanner(AdsSource::LevelBanner);
  s.manager->ShowSurveyWall(AdsSource::RemoveAdsTemporarily);
  s.host.StepFrames(10);
  EXPECT_EQ(s.record.size(), 7u);
}

}  // namespace
