#pragma once
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Puts a daily-puzzle button into an area of its screen: when its screen asks for it, else when the
// screen starts (and then sets the button up, as no screen's appearance has reached it).
class CalendarButtonSpawner : public Engyn::Behaviour {
  ENGYN_TYPE(CalendarButtonSpawner, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_buttonArea", _buttonArea);
    v("_calendarButtonPrefab", _calendarButtonPrefab);
  }

  // The button made; none before the screen starts.
  const Engyn::Ref<CalendarButtonController>& Button() const { return _button; }
  // Makes the button once (later calls give the same one); none without a template or an area.
  const Engyn::Ref<CalendarButtonController>& Spawn();

 protected:
  void Start() override;

 private:
  Engyn::Ref<Engyn::RectTransform> _buttonArea;
  Engyn::Ref<CalendarButtonController> _calendarButtonPrefab;
  Engyn::Ref<CalendarButtonController> _button;
};
