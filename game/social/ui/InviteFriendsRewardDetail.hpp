#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IInviteManager;
class InviteReward;

// One milestone row of the invite-friends popup: how many friends it needs, the way to the next
// milestone, its reward, and the collect button while it is the next one to claim.
class InviteFriendsRewardDetail : public Engyn::Behaviour {
  ENGYN_TYPE(InviteFriendsRewardDetail, (Engyn::Behaviour))
 public:
  enum class RewardState : int32_t { TODO = 0, TO_COLLECT = 1, ACHIEVED = 2, COLLECTED = 3 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_neededFriends", _neededFriends);
    v("_percentageCompleted", _percentageCompleted);
    v("_rewardAmount", _rewardAmount);
    v("_rewardImage", _rewardImage);
    v("_achievedImage", _achievedImage);
    v("_completedImage", _completedImage);
    v("_collectButton", _collectButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnCollectPressed", &InviteFriendsRewardDetail::OnCollectPressed);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InviteFriendsRewardDetail>& d);

  struct View {
    RewardState State = RewardState::TODO;
    float Progress = 0;
  };
  // The row's state for `count` invited players and the last claimed milestone `last`; `next` is
  // the following milestone's amount (-1 for the last one), `prev` the one before (0 for the first).
  static View ViewFor(int32_t count, int32_t last, int32_t amount, int32_t next, int32_t prev);

  void Setup(std::shared_ptr<InviteReward> inviteReward, int32_t nextRewardInvites, int32_t prevRewardInvites,
             std::function<void(const std::shared_ptr<InviteReward>&)> onClaim);
  void UpdateView(float percentage);
  void OnCollectPressed();

  RewardState State() const { return _state; }
  const std::shared_ptr<InviteReward>& Reward() const { return _inviteReward; }
  float Progress() const { return _progress; }

 private:
  Engyn::Ref<Engyn::TextLabel> _neededFriends;
  Engyn::Ref<Engyn::Slider> _percentageCompleted;
  Engyn::Ref<Engyn::TextLabel> _rewardAmount;
  Engyn::Ref<Engyn::Image> _rewardImage;
  Engyn::Ref<Engyn::Image> _achievedImage;
  Engyn::Ref<Engyn::Image> _completedImage;
  Engyn::Ref<Engyn::Button> _collectButton;
  std::shared_ptr<InviteReward> _inviteReward;
  std::function<void(const std::shared_ptr<InviteReward>&)> _onClaim;
  RewardState _state = RewardState::TODO;
  float _progress = 0;
  std::shared_ptr<IInviteManager> _inviteManager;
};
