/*
 * Declares a component that holds one localized label, whose text is chosen by weekday number
 * through Setup.
 */
#pragma once
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// One weekday's name over the calendar's columns.
class WeekDayController : public Engyn::Behaviour {
  ENGYN_TYPE(WeekDayController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_label", _label);
  }

  // Sunday is 0: "day_sunday" … "day_saturday".
  void Setup(int weekDay);
  // The text component inside the localized label, or an empty reference when _label is unset, so
  // test it before use.
  Engyn::Ref<Engyn::TextLabel> DayNameLabel() const;
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Label() const { return _label; }

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _label;
};
