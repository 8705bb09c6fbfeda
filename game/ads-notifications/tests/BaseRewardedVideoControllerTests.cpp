/*
 * Checks what a popup offering a rewarded video does with the outcome of its video: credit the
 * configured gold, report a failure, or nothing once it is destroyed. A small subclass notes each
 * hook the base calls, while the real economy manager changes the wallet and sends its tracking to
 * a sink. Every test opens the popup with an economy table, then drives the scripted ads through
 * their states by hand. A video counts as finished when the reward has been raised and the state
 * has gone back to idle, in that order.
 */
#include <gtest/gtest.h>

#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/ads-notifications/ui/BaseRewardedVideoController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/EconomyManager.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace RewardedTest;

namespace {

// Records what the base asks of a popup.
class VideoOffer : public BaseRewardedVideoController {
  ENGYN_TYPE(VideoOffer, (BaseRewardedVideoController))
 public:
  // The hooks in the order of their calls, so a test can check both how often and when each came.
  std::vector<std::string> Seen;

 protected:
  void DoInitializeServices() override { Seen.push_back("init"); }
  void OnRewardGiven() override { Seen.push_back("given"); }
  void OnRewardFail() override { Seen.push_back("fail"); }
  void DoUpdateView() override { Seen.push_back("view"); }
};

struct RewardedPopup : RewardedWorld {
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> tracked;
  Engyn::Ref<VideoOffer> popup;

  // The table, the sink and the bindings must be in place before Start, which builds the root from
  // them; the popup comes after, as it needs the services.
  void Open(const std::string& economyTable) {
    economy = economyTable;
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { tracked.push_back(d); });
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<IEconomyManager>().ToSingle<EconomyManager>();
      c.Bind<ConfigModel>().ToInstance(loaded.game->Config());
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    Start();
    popup = Engyn::SceneObject::Create("Offer")->AddComponent<VideoOffer>();
    // Set before the step below, so the popup has its source by the time it starts.
    popup->SetSource(AdsSource::PayOrVideoPopup);
    host.Step();
  }
  int64_t Gold() const { return loaded.player->Resources().Get("gold"); }
  bool RewardPopupShown() const {
    // Searches the whole stack, as the reward popup needn't be on top.
    for (const auto& node : stack->Stack())
      if (node->Controller && dynamic_cast<RewardInstantPopupController*>(node->Controller.Get()))
        return true;
    return false;
  }
};

}  // namespace

TEST_F(RewardedPopup, TheRewardPoolIsCreditedOnceWithItsTracking) {
  Open(R"({"videoads_pull_reward": {"gold": 25}})");
  EXPECT_EQ(popup->Seen, std::vector<std::string>{"init"}) << "once, at start";
  EXPECT_EQ(popup->GoldRewardAmount(), 25);
  // It carries the same source as the popup's own video, so the source can't be what tells the two
  // apart.
  Watch(AdsSource::PayOrVideoPopup);  // another feature's video: not this popup's
  ads->BecomeRewarded(AdState::AVAILABLE);
  popup->PlayVideoAd();
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  // A later video from elsewhere must not be credited by the popup either: the wallet stays at 25,
  // with one tracked entry.
  Watch(AdsSource::PayOrVideoPopup);
  EXPECT_EQ(Gold(), 25);
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].Category, "rewarded_video_ad");
  EXPECT_EQ(tracked[0].Amount, 25);
  EXPECT_EQ(std::count(popup->Seen.begin(), popup->Seen.end(), "given"), 1);
  // The reward popup is looked for only after some frames, since it may not be on the stack at
  // once.
  host.StepFrames(2);
  EXPECT_TRUE(RewardPopupShown());
}

// The table has no "videoads_pull_reward", so the amount is 0. The video is still watched to its
// end, but the popup gets the fail hook, and neither wallet, tracking nor reward popup follows.
TEST_F(RewardedPopup, WithoutARewardPoolTheRewardFails) {
  Open("{}");
  EXPECT_EQ(popup->GoldRewardAmount(), 0);
  ads->BecomeRewarded(AdState::AVAILABLE);
  popup->PlayVideoAd();
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  EXPECT_EQ(popup->Seen.back(), "fail");
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(tracked.empty());
  host.StepFrames(2);
  EXPECT_FALSE(RewardPopupShown());
}

TEST_F(RewardedPopup, APopupDestroyedBeforeTheRewardCreditsNothing) {
  Open(R"({"videoads_pull_reward": {"gold": 25}})");
  ads->BecomeRewarded(AdState::AVAILABLE);
  popup->PlayVideoAd();
  Engyn::Destroy(&popup->GetSceneObject());
  // The step lets the destruction take effect before the reward is raised.
  host.Step();
  ads->Reward();
  ads->BecomeRewarded(AdState::IDLE);
  EXPECT_EQ(outcomes, std::vector<std::string>{"given"}) << "the manager's outcome still comes";
  EXPECT_EQ(Gold(), 0);
}

TEST_F(RewardedPopup, TheViewFollowsTheVideoState) {
  Open("{}");
  ads->BecomeRewarded(AdState::LOADING);
  popup->UpdateView();
  // One view comes from the state change and one from the direct call; the init stands first.
  EXPECT_EQ(popup->Seen, (std::vector<std::string>{"init", "view", "view"}));
}
