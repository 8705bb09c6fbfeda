/*
 * Declares a selectable gift box that turns its button click and its animator's finished highlight
 * into indexed events. An owner can thus listen to several boxes with one handler and tell them
 * apart by the number given to Init.
 */
#pragma once
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class RewardPackAnimator;
class RewardSpawner;

// One gift box to choose from, by its index among the boxes of a popup.
class RewardPackController : public Engyn::Behaviour {
  ENGYN_TYPE(RewardPackController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rewardAnimator", _rewardAnimator);
    v("_rewardSpawner", _rewardSpawner);
    v("_selectButton", _selectButton);
  }

  Engyn::Event<int> OnSelected;
  // Passes on the animator's event with the index added.
  Engyn::Event<int> OnHighlightCompleted;

  void Init(int index, float delayMultiplier);
  void DoHighlight();
  void DoHide();
  void Hide();
  // Handed out for the owner to use; this class does not call the spawner itself.
  const Engyn::Ref<RewardSpawner>& GetRewardSpawner() const { return _rewardSpawner; }
  const Engyn::Ref<RewardPackAnimator>& Animator() const { return _rewardAnimator; }
  const Engyn::Ref<Engyn::Button>& SelectButton() const { return _selectButton; }
  int PackIndex() const { return _packIndex; }

 protected:
  // Ends the subscription, whose callback captures this, so that the animator cannot call a
  // destroyed controller.
  void OnDestroy() override { _highlightSubscription.Reset(); }

 private:
  Engyn::Ref<RewardPackAnimator> _rewardAnimator;
  Engyn::Ref<RewardSpawner> _rewardSpawner;
  Engyn::Ref<Engyn::Button> _selectButton;
  int _packIndex = 0;
  Engyn::Subscription _highlightSubscription;
};
