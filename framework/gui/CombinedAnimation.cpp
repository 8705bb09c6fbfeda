/*
 * Steps several animations together, one step of each per frame, and builds such a group from a
 * list of factories.
 */
#include "framework/gui/CombinedAnimation.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GUIControl {

void CombinedAnimation::Load(Engyn::SceneObject& object) {
  for (const auto& a : _animations)
    if (a) a->Load(object);
}

Engyn::Routine CombinedAnimation::Animate() {
  std::vector<Engyn::Routine> running;
  for (const auto& a : _animations)
    if (a) running.push_back(a->Animate());
  for (;;) {
    // Tested before the yield, so a group with no usable parts ends on its first step without
    // costing a frame.
    if (running.empty()) co_return;
    // Runs backwards so that erasing a finished part does not shift those still to be stepped.
    for (size_t i = running.size(); i-- > 0;)
      if (!running[i].MoveNext()) running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    co_yield nullptr;
  }
}

std::shared_ptr<UIViewAnimation> CombinedAnimationFactory::Create() {
  if (Animations.empty()) throw Engyn::InvalidOperationError(EmptyText);
  std::vector<std::shared_ptr<UIViewAnimation>> parts;
  for (const auto& f : Animations) parts.push_back(f ? f->Create() : nullptr);
  return std::make_shared<CombinedAnimation>(std::move(parts));
}

}  // namespace Lanternfold::GUIControl
