#pragma once
// The invite popups over the social screens' stack and the shipped templates: a fake invite manager,
// a share controller the test answers, an economy with the invite reward, and milestones set as
// configuration.
#include <memory>
#include <string>
#include <vector>

#include "game/model/IEconomyManager.hpp"
#include "game/social/IShareController.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/social/tests/ShareTestSupport.hpp"
#include "game/social/tests/SocialScreensSupport.hpp"

namespace InviteScreenTest {

class AnsweredShare : public Engyn::Object, public IShareController {
 public:
  void Share(ShareType type) override { Shares.push_back(type); }
  void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper*) override { Shares.push_back(type); }
  std::vector<ShareType> Shares;
};

class InviteEconomy : public Engyn::Object, public IEconomyManager {
 public:
  bool TryGetReward(QPEconomy::RewardType rewardType, ResourcePool& reward) override {
    if (rewardType != QPEconomy::RewardType::InviteFriendReward || !HasInviteReward) return false;
    reward = InviteReward;
    return true;
  }
  bool ApplyReward(QPEconomy::RewardType) override { return false; }
  std::string GetGoldRewardAmount(QPEconomy::RewardType) override { return ""; }
  void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper>) override {}
  ResourcePool InviteReward{{"gold", 50}};
  bool HasInviteReward = true;
};

struct InviteScreens : SocialScreenTest::SocialScreens {
  std::shared_ptr<ShareTest::FakeInviteManager> invites = std::make_shared<ShareTest::FakeInviteManager>();
  std::shared_ptr<AnsweredShare> share = std::make_shared<AnsweredShare>();
  std::shared_ptr<InviteEconomy> economy = std::make_shared<InviteEconomy>();

  InviteScreens() {
    auto social = extraBindings;
    extraBindings = [this, social](Lanternfold::Dependency::IBindingContainer& c) {
      social(c);
      c.Bind<IInviteManager>().ToInstance(invites);
      c.Bind<IShareController>().ToInstance(share);
      c.Bind<IEconomyManager>().ToInstance(economy);
    };
  }
  // The globals, with the milestone table as configured; the milestones are read again.
  void Configure(const std::string& milestones, const std::string& more = "") {
    SocialTest::SetGlobals(*game, R"("invite_friends_milestones": )" + milestones +
                                      R"(, "invite_friends_no_ads_replacement": {"gold": 300})" + more);
    game->Parse(SocialTest::Json("{}"));
  }
};

}  // namespace InviteScreenTest
