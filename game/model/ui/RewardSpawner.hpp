/*
 * Declares the link between a reward pool, the widget that shows it and the box it flies out of.
 * The references come from the template through Fields, except _widget, which SetReward creates.
 */
#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class ResourcePool;
class RewardPackAnimator;
class RewardsWidgetView;

// Puts a box's reward in place and opens the box.
class RewardSpawner : public Engyn::Behaviour {
  ENGYN_TYPE(RewardSpawner, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_dailyRewardPackAnimator", _dailyRewardPackAnimator);
    v("_widgetViewTemplate", _widgetViewTemplate);
    v("_rewardContainer", _rewardContainer);
    v("_openRewardPosition", _openRewardPosition);
    v("_topRewardPosition", _topRewardPosition);
    v("_finalRewardPosition", _finalRewardPosition);
  }

  void SetReward(const ResourcePool& reward);
  const Engyn::Ref<RewardsWidgetView>& Widget() const { return _widget; }

 private:
  Engyn::Ref<RewardPackAnimator> _dailyRewardPackAnimator;
  Engyn::Ref<RewardsWidgetView> _widgetViewTemplate;
  // Parent for the created widget; the spawner's own transform is used when this is unset.
  Engyn::Ref<Engyn::Transform> _rewardContainer;
  // The three points of the flight, in order: where the reward appears, its peak and its resting
  // place.
  Engyn::Ref<Engyn::Transform> _openRewardPosition;
  Engyn::Ref<Engyn::Transform> _topRewardPosition;
  Engyn::Ref<Engyn::Transform> _finalRewardPosition;
  Engyn::Ref<RewardsWidgetView> _widget;
};
