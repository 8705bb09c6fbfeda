/*
 * Shows the day's subscription rewards as a row of widgets and runs the caller's close action when
 * they are claimed. The caller loads the template and gives the action to Init; OnStart then fills
 * the container from the subscriptions manager. The claim button and Close both end in
 * OnPressClaim, so Init has to come before either of them.
 */
#include "game/store/ui/SubscriptionsDailyRewardPopup.hpp"

#include "framework/dependency/Services.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void SubscriptionsDailyRewardPopup::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SubscriptionsDailyRewardPopup>& d) {
  // Optional: without a manager the popup still opens, with an empty reward row, and can still be
  // claimed.
  d.Field(&SubscriptionsDailyRewardPopup::_subscriptionsManager,
          Lanternfold::Dependency::OptionalDependency());
}

Engyn::Ref<SubscriptionsDailyRewardPopup> SubscriptionsDailyRewardPopup::LoadPrefab() {
  return Engyn::Resources::Load<SubscriptionsDailyRewardPopup>(TemplateName);
}

void SubscriptionsDailyRewardPopup::Init(std::function<void()> onClose) {
  _onClose = std::move(onClose);
}

void SubscriptionsDailyRewardPopup::OnAwake() {
  UIViewController::OnAwake();
  if (_claimButton) {
    // Cleared first, so one press runs the claim through a single listener.
    _claimButton->OnClick().RemoveAllListeners();
    _claimButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &SubscriptionsDailyRewardPopup::OnPressClaim));
  }
}

void SubscriptionsDailyRewardPopup::OnStart() {
  UIViewController::OnStart();
  UpdateRewardsData();
}

void SubscriptionsDailyRewardPopup::UpdateRewardsData() {
  if (!_rewardsContainer) return;
  // Destroyed only at the frame's end: hidden and taken out now, so the count below is of this
  // fill's widgets alone.
  for (int i = _rewardsContainer->ChildCount() - 1; i >= 0; --i) {
    // Counting down matters because unparenting takes the child out of the container: with three
    // children the indices 2, 1, 0 stay valid, while counting up would skip some.
    Engyn::SceneObject& child = _rewardsContainer->GetChild(i).GetSceneObject();
    child.SetActive(false);
    child.GetTransform().SetParent(nullptr, false);
    Engyn::Destroy(&child);
  }
  _widgets.clear();
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_subscriptionsManager || !_rewardWidgetPrefab) return;
  const ResourcePool shown = _subscriptionsManager->DailyRewardsShown();
  for (const auto& [name, amount] : shown.Entries()) {
    // Counts widgets made, not entries read, so an entry whose widget fails takes no place. With
    // six entries and no failures, four are shown and the loop stops at the fifth.
    if (_rewardsContainer->ChildCount() >= MaxShownRewards) break;
    Engyn::Ref<SimpleResourceWidget> widget =
        Engyn::Instantiate(_rewardWidgetPrefab, _rewardsContainer.Get(), false);
    if (!widget) continue;
    widget->Setup(QPResourcesUtils::ResourceNameToType(name), name, amount,
                  SimpleResourceWidget::Format::None);
    widget->GetSceneObject().SetActive(true);
    _widgets.push_back(widget);
  }
}

void SubscriptionsDailyRewardPopup::OnPressClaim() {
  if (_claimed) return;
  // Set before the action runs, so an action that closes this popup again returns at the check
  // above.
  _claimed = true;
  if (auto onClose = std::move(_onClose)) onClose();
  // The base is named on purpose: this class's own Close leads back here and would stop at the
  // _claimed check.
  UIViewController::Close();
  SoundPlayer::Play("btn_close");
}
