#pragma once
#include <vector>

#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ButtonPressListener;

// Takes the pointer's down, up, enter and exit on a button's object and hands each to the
// listeners registered with it, in registration order. Unless it swallows them, each event then
// goes on to the first parent that takes its kind (a scroll view the button sits in).
class ButtonPressDispatcher : public Engyn::Behaviour,
                              public Engyn::IPointerDownHandler,
                              public Engyn::IPointerUpHandler,
                              public Engyn::IPointerEnterHandler,
                              public Engyn::IPointerExitHandler {
  ENGYN_TYPE(ButtonPressDispatcher, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_swallowEvents", _swallowEvents);
  }

  // Each listener at most once.
  void AddListener(ButtonPressListener& listener);
  void RemoveListener(ButtonPressListener& listener);
  const std::vector<Engyn::Ref<ButtonPressListener>>& Listeners() const { return _listeners; }

  bool SwallowEvents() const { return _swallowEvents; }
  void SetSwallowEvents(bool swallow) { _swallowEvents = swallow; }

  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void OnPointerUp(Engyn::PointerEventData& eventData) override;
  void OnPointerEnter(Engyn::PointerEventData& eventData) override;
  void OnPointerExit(Engyn::PointerEventData& eventData) override;

 private:
  template <class F>
  void ForEachListener(F&& step);
  template <class T>
  void PassToParent(Engyn::PointerEventData& eventData, void (*function)(T&, Engyn::BaseEventData&));

  std::vector<Engyn::Ref<ButtonPressListener>> _listeners;
  std::vector<Engyn::Ref<ButtonPressListener>> _walk;  // the outermost walk's copy
  int _walking = 0;
  bool _swallowEvents = true;
};
