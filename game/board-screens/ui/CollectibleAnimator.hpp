#pragma once
#include <functional>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The item's tick and shrink-away: at most one animation runs, and starting another completes it
// first (its end action included).
class CollectibleAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(CollectibleAnimator, (Engyn::Behaviour))
 public:
  static constexpr float kDisableDuration = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_visualsContainers", _visualsContainers);
  }

  void PlayIdle();
  void PlayTick();
  // Every visuals container scales to 0 together; onAnimEnd (optional) runs when it completes.
  void PlayDisable(std::function<void()> onAnimEnd);
  // Completes the running animation at once, then forgets it.
  void StopAnimation();

  // The running animation; none when idle.
  const Engyn::tween::SequencePtr& Animation() const { return _animation; }
  const std::vector<Engyn::Ref<Engyn::RectTransform>>& VisualsContainers() const {
    return _visualsContainers;
  }
  void SetVisualsContainers(std::vector<Engyn::Ref<Engyn::RectTransform>> containers) {
    _visualsContainers = std::move(containers);
  }

 protected:
  void OnDestroy() override;

 private:
  Engyn::tween::SequencePtr _animation;
  std::vector<Engyn::Ref<Engyn::RectTransform>> _visualsContainers;
};
