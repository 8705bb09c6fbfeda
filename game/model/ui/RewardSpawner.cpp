/*
 * Creates the reward widget on first use, fills it, hands it to the box's animator and starts the
 * opening.
 */
#include "game/model/ui/RewardSpawner.hpp"

#include "game/model/ui/RewardPackAnimator.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

void RewardSpawner::SetReward(const ResourcePool& reward) {
  // Later calls reuse the same widget and only refresh its content.
  if (!_widget && _widgetViewTemplate) {
    Engyn::Transform* container =
        _rewardContainer ? _rewardContainer.Get() : &GetSceneObject().GetTransform();
    _widget = Engyn::Instantiate(_widgetViewTemplate, container, false);
  }
  if (!_widget) return;
  // Positions come before PlayHighlight, which reads them while building the widget's moves.
  _widget->SetRewardPositions(_openRewardPosition, _topRewardPosition, _finalRewardPosition);
  _widget->Init(reward);
  if (_dailyRewardPackAnimator) {
    _dailyRewardPackAnimator->SetDailyRewardResourceView(_widget);
    _dailyRewardPackAnimator->PlayHighlight();
  }
}
