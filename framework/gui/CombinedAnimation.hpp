#pragma once
#include <memory>
#include <vector>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Runs its parts side by side; ends one frame after the longest one.
class CombinedAnimation : public UIViewAnimation {
 public:
  explicit CombinedAnimation(std::vector<std::shared_ptr<UIViewAnimation>> animations)
      : _animations(std::move(animations)) {}

  // Loads every part, skipping empty entries.
  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  std::vector<std::shared_ptr<UIViewAnimation>> _animations;
};

// The parts are stored as the factories of the simple animations; each Create makes them anew.
class CombinedAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(CombinedAnimationFactory, (UIViewAnimationFactory))
 public:
  static constexpr const char* EmptyText =
      "Combined UIViewAnimation needs some simple animations to work properly";

  std::vector<Engyn::Ref<UIViewAnimationFactory>> Animations;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Animations", Animations);
  }

  // Throws InvalidOperationError with no parts.
  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
