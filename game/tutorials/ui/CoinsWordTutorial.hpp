/*
 * Declares a tutorial step set up with one kind of collectible and a canvas for its elements, both
 * reached through Fields. Validated words and a completed level have no effect on it, since both
 * hooks are empty; ButtonClicked, registered by name in Methods, is the call a button can reach.
 */
#pragma once
#include <vector>

#include "game/model/BaseCollectibleModel.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Engyn {
class Canvas;
class Transform;
}  // namespace Engyn
class ICollectible;

// The coin word: the board's collectibles of one kind shown above the overlay until its button
// is pressed.
class CoinsWordTutorial : public TutorialStep {
  ENGYN_TYPE(CoinsWordTutorial, (TutorialStep))
 public:
  static constexpr const char* kNoCollectibles =
      "Coins Word Tutorial - num of collectibles is 0. This tutorial should not even start.";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectibleType", _collectibleType);
    v("_elementsCanvas", _elementsCanvas);
  }
  template <class M>
  static void Methods(M& m) {
    m("ButtonClicked", &CoinsWordTutorial::ButtonClicked);
  }

  void ButtonClicked();
  void OnWordValidated(WordValidationResult) override {}
  void OnLevelCompleted() override {}

  size_t LiftedCount() const { return _collectibles.size(); }

 protected:
  void CustomInit() override;

 private:
  BaseCollectibleModel::CollectibleType _collectibleType = BaseCollectibleModel::CollectibleType::RESOURCE;
  Engyn::Ref<Engyn::Canvas> _elementsCanvas;
  // Run time.
  Engyn::WeakRef<Engyn::Transform> _previousParent;
  // Weak, so the step does not keep the collectibles alive. LiftedCount counts the references,
  // including those whose collectible has since gone.
  std::vector<Engyn::WeakRef<ICollectible>> _collectibles;
};
