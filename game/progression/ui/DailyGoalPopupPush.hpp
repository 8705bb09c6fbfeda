#pragma once
#include <functional>

#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace DailyGoalPopupPush {

enum class InitOrder { BeforePush, AfterPush };

// A copy of the template pushed on the stack over the screens and initialised, before the push
// (its appearance sees what it shows) or after it (an Init may close it at once); none without a
// template or its component.
template <class T>
Engyn::Ref<T> PushCopy(Lanternfold::GUIControl::UIStackController& stack,
                       const Engyn::Ref<Engyn::SceneObject>& tpl, const std::function<void(T&)>& init,
                       InitOrder order) {
  if (!tpl) return {};
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(tpl);
  Engyn::Ref<T> popup = copy ? copy->GetComponent<T>() : Engyn::Ref<T>();
  if (!popup) return {};
  if (order == InitOrder::BeforePush) init(*popup);
  stack.Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup));
  if (order == InitOrder::AfterPush) init(*popup);
  return popup;
}

}  // namespace DailyGoalPopupPush
