#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/ResourceWidget.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

RewardFlight::RewardFlight(Engyn::Ref<::TopBarView> topBar, int left, std::function<void()> onFinish)
    : _topBar(topBar), _left(left), _onFinish(std::move(onFinish)) {}

void RewardFlight::Step() {
  if (_finished) return;
  if (--_left > 0) return;
  _finished = true;
  if (auto bar = _topBar.Lock()) bar->RestoreAllContainersParent();
  if (auto finish = std::move(_onFinish)) finish();
}

void RewardFlight::Settle() {
  if (_finished) return;
  _finished = true;
  _settled = true;
  _onFinish = nullptr;
  // A frame later: the counters may be in the middle of being destroyed with the popup.
  Engyn::WeakRef<::TopBarView> bar = _topBar;
  Engyn::tween::DelayedCall(0.f, [bar] {
    if (auto view = bar.Lock()) view->RestoreAllContainersParent();
  });
}

void RewardWidgetAnimationHelper::Animate(RewardsWidget& rewardsWidget,
                                          const std::shared_ptr<ResourcePool>& rewards,
                                          const Engyn::Ref<::TopBarView>& topBar,
                                          const Engyn::Ref<Engyn::Transform>& fakeTopBar,
                                          std::function<void()> onFinishAction) {
  if (!rewards || rewards->Count() == 0) {
    // Nothing to fly: the counters as they were and the finish at once.
    if (topBar) topBar->RestoreAllContainersParent();
    if (onFinishAction) onFinishAction();
    return;
  }
  // Copied: an arriving item may change the pool (the wallet's own, in a test).
  const std::vector<ResourcePool::Entry> entries = rewards->Entries();
  auto flight =
      std::make_shared<RewardFlight>(topBar, static_cast<int>(entries.size()), std::move(onFinishAction));
  rewardsWidget.SetFlight(flight);
  for (const auto& entry : entries) {
    const QPResourcesUtils::ResourceType type = QPResourcesUtils::ResourceNameToType(entry.first);
    Engyn::Ref<Engyn::Transform> destination;
    if (topBar) {
      if (const ResourceContainer* counter = topBar->GetResourceContainer(type)) {
        // The fake top bar copies the bar's place over the popup, so the counter keeps its spot.
        if (counter->Container && fakeTopBar) counter->Container->SetParent(fakeTopBar, false);
        if (counter->Icon)
          destination = Engyn::Ref<Engyn::Transform>(&counter->Icon->GetTransform());
        else if (counter->Container)
          destination = Engyn::Ref<Engyn::Transform>(counter->Container.Get());
      }
    }
    rewardsWidget.AnimateReward(type, destination,
                                [flight](const Engyn::Ref<ResourceWidget>&) { flight->Step(); });
  }
  if (rewardsWidget.Flight() == flight && flight->Finished()) rewardsWidget.SetFlight(nullptr);
}
