#include "game/shell/ui/ButtonPressDispatcher.hpp"

#include <algorithm>

#include "game/shell/ui/ButtonPressListener.hpp"
#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

void ButtonPressDispatcher::AddListener(ButtonPressListener& listener) {
  const auto same = [&](const Engyn::Ref<ButtonPressListener>& l) { return l.Get() == &listener; };
  if (std::none_of(_listeners.begin(), _listeners.end(), same)) _listeners.emplace_back(&listener);
  _walk.reserve(_listeners.size());  // here rather than at the first hover, in a frame
}

void ButtonPressDispatcher::RemoveListener(ButtonPressListener& listener) {
  std::erase_if(_listeners, [&](const Engyn::Ref<ButtonPressListener>& l) { return l.Get() == &listener; });
}

template <class F>
void ButtonPressDispatcher::ForEachListener(F&& step) {
  // A copy: a listener's feedback may add, remove or destroy listeners. The outermost walk
  // copies into kept room, since a hover passes in and out of buttons every few frames; a walk
  // inside it (a listener's feedback sending an event here) takes its own copy. A listener that
  // is off shows nothing (it took its press back when it went off).
  const auto self = shared_from_this();  // the room stays while a listener destroys us
  std::vector<Engyn::Ref<ButtonPressListener>> nested;
  std::vector<Engyn::Ref<ButtonPressListener>>& listeners = _walking ? nested : _walk;
  listeners.assign(_listeners.begin(), _listeners.end());
  ++_walking;
  for (const Engyn::Ref<ButtonPressListener>& listener : listeners)
    if (listener && listener->IsActiveAndEnabled()) step(*listener.Get());
  --_walking;
  listeners.clear();
}

template <class T>
void ButtonPressDispatcher::PassToParent(Engyn::PointerEventData& eventData,
                                         void (*function)(T&, Engyn::BaseEventData&)) {
  if (_swallowEvents || IsDestroyed()) return;
  Engyn::Transform* parent = GetTransform().Parent();
  if (!parent) return;
  Engyn::EventExecutor::Plain().ExecuteHierarchy<T>(&parent->GetSceneObject(), eventData, function);
}

void ButtonPressDispatcher::OnPointerDown(Engyn::PointerEventData& eventData) {
  ForEachListener([](ButtonPressListener& l) { l.OnPointerDown(); });
  PassToParent<Engyn::IPointerDownHandler>(eventData, &Engyn::EventExecutor::pointerDownHandler);
}

void ButtonPressDispatcher::OnPointerUp(Engyn::PointerEventData& eventData) {
  ForEachListener([](ButtonPressListener& l) { l.OnPointerUp(); });
  PassToParent<Engyn::IPointerUpHandler>(eventData, &Engyn::EventExecutor::pointerUpHandler);
}

void ButtonPressDispatcher::OnPointerEnter(Engyn::PointerEventData& eventData) {
  ForEachListener([](ButtonPressListener& l) { l.OnPointerEnter(); });
  PassToParent<Engyn::IPointerEnterHandler>(eventData, &Engyn::EventExecutor::pointerEnterHandler);
}

void ButtonPressDispatcher::OnPointerExit(Engyn::PointerEventData& eventData) {
  ForEachListener([](ButtonPressListener& l) { l.OnPointerExit(); });
  PassToParent<Engyn::IPointerExitHandler>(eventData, &Engyn::EventExecutor::pointerExitHandler);
}
