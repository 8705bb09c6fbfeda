/*
 * Draws one milestone row: its state, the friends it needs, its first reward and the progress
 * towards the next milestone. Setup reads the invited count and the last rewarded milestone from
 * the invite manager, ViewFor turns them into a state and a progress, and UpdateView applies both
 * to the widgets. Pressing collect just hands the reward to the callback from Setup; the row keeps
 * its state until it is set up again.
 */
#include "game/social/ui/InviteFriendsRewardDetail.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
template <class T>
void Show(const Engyn::Ref<T>& part, bool shown) {
  if (part) part->GetSceneObject().SetActive(shown);
}
}  // namespace

void InviteFriendsRewardDetail::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InviteFriendsRewardDetail>& d) {
  d.Field(&InviteFriendsRewardDetail::_inviteManager, Lanternfold::Dependency::OptionalDependency());
}

InviteFriendsRewardDetail::View InviteFriendsRewardDetail::ViewFor(int32_t count, int32_t last,
                                                                   int32_t amount, int32_t next,
                                                                   int32_t prev) {
  View view;
  // A milestone not yet reached keeps the default View.
  if (count < amount) return view;
  // Milestones are collected in order. With steps at 3, 5 and 10, ten friends and last 3, the row
  // for 3 is COLLECTED, 5 is TO_COLLECT because its prev equals last, and 10 is ACHIEVED until 5
  // has been collected.
  if (last >= amount)
    view.State = RewardState::COLLECTED;
  else if (prev == last)
    view.State = RewardState::TO_COLLECT;
  else
    view.State = RewardState::ACHIEVED;
  // Measures the way from this milestone to the next: 7 friends between 5 and 10 give 2 / 5 = 0.4.
  // A next of -1 skips it, and next > amount keeps the divisor above zero.
  if (next > 0 && count > amount && next > amount)
    view.Progress = static_cast<float>(count - amount) / static_cast<float>(next - amount);
  return view;
}

void InviteFriendsRewardDetail::Setup(std::shared_ptr<InviteReward> inviteReward, int32_t nextRewardInvites,
                                      int32_t prevRewardInvites,
                                      std::function<void(const std::shared_ptr<InviteReward>&)> onClaim) {
  _inviteReward = std::move(inviteReward);
  _onClaim = std::move(onClaim);
  Lanternfold::Dependency::Services::Inject(*this);
  int32_t count = 0, last = 0;
  // Without a manager both numbers stay 0, so a milestone that needs friends shows as not reached.
  if (_inviteManager) {
    const InviteHistoryModel& history = _inviteManager->InviteHistory();
    count = history.InvitedPlayersCount();
    last = history.LastRewardMilestone;
  }
  const int32_t amount = _inviteReward ? _inviteReward->InviteAmount() : 0;
  const View view = ViewFor(count, last, amount, nextRewardInvites, prevRewardInvites);
  // Stored before UpdateView, which takes the progress as an argument but reads the state from the
  // field.
  _state = view.State;
  UpdateView(view.Progress);
}

void InviteFriendsRewardDetail::UpdateView(float percentage) {
  _progress = percentage;
  const int32_t amount = _inviteReward ? _inviteReward->InviteAmount() : 0;
  if (_neededFriends) _neededFriends->SetText(Lanternfold::Utils::Format("{0:00}", amount));
  Show(_achievedImage, _state == RewardState::TO_COLLECT || _state == RewardState::ACHIEVED);
  Show(_completedImage, _state == RewardState::COLLECTED);
  Show(_collectButton, _state == RewardState::TO_COLLECT);
  // Sets the value without running the control's change listeners.
  if (_percentageCompleted) _percentageCompleted->SetValueWithoutNotify(percentage);
  // A collected row hides its reward, and an empty reward has no first element to draw.
  const bool showReward =
      _state != RewardState::COLLECTED && _inviteReward && !_inviteReward->Reward.IsEmpty();
  Show(_rewardAmount, showReward);
  Show(_rewardImage, showReward);
  if (!showReward) return;
  // Only the first resource is drawn, even when the reward holds several.
  const ResourcePool::Entry first = _inviteReward->Reward.FirstElement();
  if (_rewardAmount) _rewardAmount->SetText(std::to_string(first.second));
  if (_rewardImage)
    ResourceImages::ShowResourceInImage(*_rewardImage, first.first,
                                        QPResourcesUtils::ResourceIconSize::Small);
}

void InviteFriendsRewardDetail::OnCollectPressed() {
  // The button shows only in TO_COLLECT, but the state is checked here too, so a call in another
  // state claims nothing.
  if (_state != RewardState::TO_COLLECT || !_inviteReward) return;
  if (_onClaim) _onClaim(_inviteReward);
}
